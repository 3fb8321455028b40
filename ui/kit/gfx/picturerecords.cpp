// The picture records of base/records/records.h (RPocture, WPocture,
// RPoctureNH): they code pictures as PNG bytes through the toolkit's picture
// wrappers, so they are defined here beside the picture type.
#include "base/records/records.h"

#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"

#include <QtGlobal>

using platform::BinaryStream;
using platform::Ref;

namespace writers {

namespace {

Ref<Pocture> pictureOf(const QByteArray& png)
{
    return png.isEmpty() ? nullptr : mbsrep::PNGStringToPictureMBSv(png, 0);
}

} // namespace

Ref<Pocture> RPocture(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, pictureVersion, -1) == 0)
        return nullptr;
    return pictureOf(ReadData(stream));
}

void WPocture(const Ref<bmStream>& stream, const Ref<Pocture>& picture)
{
    const std::int64_t endOffset = writeheader(stream, pictureVersion);
    if (picture) {
        const QByteArray png = mbsrep::PictureToPNGStringMBSv(picture, 0);
        stream->writeint32(png.size());
        stream->Write(png);
    } else {
        stream->writeint32(0);
    }
    writenewPos(stream, endOffset);
}

Ref<Pocture> RPoctureNH(const Ref<BinaryStream>& stream)
{
    const qint32 count = stream->ReadInt32();
    requireBytes(*stream, count);
    return pictureOf(stream->Read(count));
}

} // namespace writers
