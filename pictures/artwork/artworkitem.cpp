// The artwork item: writing and reading its record of the artworks file,
// its picture at a display size, its copy and its comparison signature.
//
// Record (little-endian, version 101): int32 record length L (this field
// included), int32 version, uint16-counted UTF-8 album name, int32 picture
// length and the PNG picture, then three times an int32 length and the PNG
// thumbnail of 512, 256 and 128 pixels. Records below version 101 end after
// the picture; records above it are passed by their length.
#include "model/library/zembrioartworkitem.h"

#include "base/records/records.h"
#include "pictures/artwork/artworkcache.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "pictures/pictureoperations.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/gui/picture.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t thumbnailSizes[4] = {0, 512, 256, 128};

// The thumbnail index for a display size: 0 the full picture.
int thumbnailIndex(std::int64_t size)
{
    if (size == -1 || size >= 512)
        return 0;
    if (size >= 256)
        return 1;
    if (size >= 129)
        return 2;
    return 3;
}

std::int64_t generationNow()
{
    const Ref<zembrioartworksfile>& store = Module1::zembrioartworksp;
    return store ? store->filegeneration() : 0;
}

} // namespace

bool zembrioartworkitem::filewrite(const Ref<platform::BinaryStream>& stream)
{
    if (!stream || (!s_loaded_p && s_loaded_data.isEmpty()))
        return false;
    // The thumbnails are drawn from the picture; encoded bytes alone are
    // decoded for them, and bytes that give no picture write nothing.
    Ref<Pocture> picture = s_loaded_p ? s_loaded_p : DatatoPocture(s_loaded_data);
    if (!picture)
        return false;
    const QByteArray data = s_loaded_data.isEmpty() ? getdata(picture) : s_loaded_data;
    QByteArray thumbs[4];
    for (int i = 1; i <= 3; ++i)
        thumbs[i] = getdata(pictures::operations().Resize(picture, thumbnailSizes[i], thumbnailSizes[i]));

    const std::int64_t start = stream->Length();
    stream->SetPosition(start);
    streamposition = start;
    stream->WriteInt32(0);
    stream->WriteInt32(zembrioartworksfile::recordversion);
    writers::WriteString(stream, album);
    datalen = data.size();
    stream->WriteInt32(std::int32_t(datalen));
    dataposition = stream->Position();
    stream->Write(data);
    for (int i = 1; i <= 3; ++i) {
        stream->WriteInt32(std::int32_t(thumbs[i].size()));
        thdataposition[size_t(i)] = stream->Position();
        thdatalen[size_t(i)] = thumbs[i].size();
        stream->Write(thumbs[i]);
    }
    const std::int64_t end = stream->Position();
    stream->SetPosition(start);
    stream->WriteInt32(std::int32_t(end - start));
    stream->SetPosition(end);
    stream->Flush();
    filegeneration = generationNow();
    return true;
}

QByteArray zembrioartworkitem::getdata(const Ref<Pocture>& picture) const
{
    const Ref<Pocture>& source = picture ? picture : s_loaded_p;
    if (!source)
        platform::throwMissingObject();
    return pictures::operations().ToPNG(source);
}

bool zembrioartworkitem::fileread(const Ref<platform::BinaryStream>& stream)
{
    recordreadresult = ReadResult::Damaged;
    const std::int64_t length = stream->Length();
    const std::int64_t start = stream->Position();
    streamposition = start;
    // A length that cannot cover its own two fields, or that passes the end
    // of the file, ends the read: the record is damaged or was cut short.
    if (length - start < 8)
        return false;
    const std::int64_t recordlength = stream->ReadInt32();
    const std::int32_t version = stream->ReadInt32();
    if (recordlength < 8 || start + recordlength > length)
        return false;
    if (version > zembrioartworksfile::recordversion) {
        stream->SetPosition(start + recordlength);
        recordreadresult = ReadResult::Skipped;
        return false;
    }
    // A field length that is negative or passes the end also ends the read.
    const auto skip = [&](std::int64_t count) {
        if (count < 0 || stream->Position() + count > length)
            return false;
        stream->SetPosition(stream->Position() + count);
        return true;
    };
    if (length - stream->Position() < 2)
        return false;
    album = writers::ReadString(stream);
    if (stream->LastErrorCode() != 0 || length - stream->Position() < 4)
        return false;
    datalen = stream->ReadInt32();
    dataposition = stream->Position();
    if (!skip(datalen))
        return false;
    if (version == zembrioartworksfile::recordversion) {
        for (size_t i = 1; i <= 3; ++i) {
            if (length - stream->Position() < 4)
                return false;
            thdatalen[i] = stream->ReadInt32();
            thdataposition[i] = stream->Position();
            if (!skip(thdatalen[i]))
                return false;
        }
    }
    filegeneration = generationNow();
    recordreadresult = ReadResult::Used;
    return true;
}

Ref<Pocture> zembrioartworkitem::getimage(std::int64_t size)
{
    if (s_loaded_p)
        return s_loaded_p;
    // Positions of a file the store has since replaced name other pictures
    // in the new one (and, through the cache, under the same ids).
    const bool fromFile = s_loaded_data.isEmpty();
    if (fromFile && (filegeneration == 0 || filegeneration != generationNow()))
        return nullptr;
    if (size != -1) {
        if (Ref<Pocture> cached = ArtworkModule::ramloadedartworks_get(artworkID(), size))
            return cached;
    }
    QByteArray bytes = s_loaded_data;
    if (fromFile) {
        const size_t index = size_t(thumbnailIndex(size));
        const bool full = index == 0 || thdatalen[index] == 0;
        const std::int64_t position = full ? dataposition : thdataposition[index];
        const std::int64_t count = full ? datalen : thdatalen[index];
        const Ref<platform::BinaryStream> stream = Module1::zembrioartworksp->streamget(false);
        if (!stream || count <= 0)
            return nullptr;
        stream->SetPosition(position);
        bytes = stream->Read(count);
        if (bytes.size() != count)
            return nullptr;
    }
    Ref<Pocture> picture = DatatoPocture(bytes);
    if (picture && size != -1)
        ArtworkModule::ramloadedartworks_add(artworkID(), picture, size);
    return picture;
}

Ref<Pocture> zembrioartworkitem::DatatoPocture(const QByteArray& data)
{
    return data.isEmpty() ? nullptr : pictures::operations().FromPNG(data);
}

void zembrioartworkitem::Compare_createarray(const Ref<Pocture>& picture)
{
    comparearray_created = true;
    comparearray.clear();
    const QImage image = pictures::operations().Image(picture);
    const int width = image.width();
    const int height = image.height();
    comparearray.reserve(size_t(std::max(width, 0)));
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = image.pixel(x, std::min(height - 1, x));
        comparearray.push_back(qRed(pixel) + qGreen(pixel) + qBlue(pixel));
    }
}

bool zembrioartworkitem::Compare(const std::vector<std::int64_t>& signature)
{
    if (!comparearray_created) {
        // A picture that cannot be had builds an empty signature, which
        // matches no picture.
        comparearray_created = true;
        if (const Ref<Pocture> own = getimage(-1))
            Compare_createarray(own);
    }
    if (comparearray.empty() || comparearray.size() != signature.size())
        return false;
    for (size_t i = 0; i < signature.size(); ++i) {
        if (std::abs(comparearray[i] - signature[i]) > 15)
            return false;
    }
    return true;
}

bool zembrioartworkitem::Compare(const Ref<Pocture>& picture)
{
    zembrioartworkitem probe;
    probe.Compare_createarray(picture);
    return Compare(probe.comparearray);
}
