// The MP4 reader: walks the atoms along "moov", "udta", "meta" and "ilst" and
// turns each metadata item into values (frametable.cpp maps the item names);
// an item no frame index takes is kept whole for the writer to put back.
//
// An atom shorter than its header (a size of 0, or 1 for the 64-bit form), or
// of a type the walk does not know, ends the walk there, keeping what it
// stored; so does the end of the file. Reads stop at the end of the file, so
// an atom that claims more than there is gives what there is.
#include "media/audioinfo.h"

#include "base/records/bmstream.h"
#include "media/framerows.h"
#include "media/mp4atom.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::Ref;

namespace {

// The big-endian number of `width` bytes at `at` of the value; bytes the
// value does not hold count as 0.
std::int64_t number(const QByteArray& value, qsizetype at, int width)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < width; ++i)
        bits = bits << 8 | (at + i < value.size() ? std::uint8_t(value[at + i]) : 0);
    if (width == 2)
        return std::int16_t(bits);
    return std::int32_t(bits);
}

class Walk {
public:
    Walk(AudioInfoBaseClass& tags, bmStream& stream) : tags_(tags), stream_(stream), length_(stream.Length()) {}

    void run()
    {
        for (std::int64_t at = 0; at < length_;) {
            mp4::Atom atom;
            if (!header(at, atom, true))
                return;
            if (mp4::isType(atom.type, "moov") && !children(atom, 1))
                return;
            at = atom.end();
            platform::YieldToNextThread();
        }
    }

private:
    // The atom at `at`; false ends the walk.
    bool header(std::int64_t at, mp4::Atom& atom, bool known)
    {
        stream_.SetPosition(at);
        atom.start = at;
        atom.size = stream_.ReadULong();
        atom.type = stream_.Read(4);
        if (atom.size < 8 || atom.type.size() < 4)
            return false;
        return !known || AudioInfoBaseClass::IsKnownAACAtom(QString::fromLatin1(atom.type));
    }

    // The children of "moov" (depth 1), "udta" (2) and "meta" (3).
    bool children(const mp4::Atom& parent, int depth)
    {
        std::int64_t at = parent.start + 8;
        if (depth == 3) {
            tags_.tagsize = parent.size;
            at += 4; // version and flags
        }
        while (at < parent.end()) {
            mp4::Atom atom;
            if (!header(at, atom, true))
                return false;
            if (depth == 1 && mp4::isType(atom.type, "udta") && !children(atom, 2))
                return false;
            if (depth == 2 && mp4::isType(atom.type, "meta") && !children(atom, 3))
                return false;
            if (depth == 3 && mp4::isType(atom.type, "ilst")) {
                if (!items(atom))
                    return false;
                tags_.tagversion = -1;
            }
            at = atom.end();
            platform::YieldToNextThread();
        }
        return true;
    }

    bool items(const mp4::Atom& list)
    {
        for (std::int64_t at = list.start + 8; at < list.end();) {
            mp4::Atom item;
            if (!header(at, item, false))
                return false;
            const std::int64_t index = AudioInfoBaseClass::Get_IDNum(platform::DecodeText(item.type, platform::TextEncoding::MacRoman), -1);
            QByteArray value;
            if (index == -1) {
                stream_.SetPosition(item.start + 8);
                value = stream_.Read(item.size - 8);
            } else if (!itemValue(item, int(index), value)) {
                return false;
            }
            store(item, int(index), value);
            at = item.end();
            platform::YieldToNextThread();
        }
        return true;
    }

    // Decodes the item's "data" children; the last one gives the value.
    bool itemValue(const mp4::Atom& item, int index, QByteArray& value)
    {
        for (std::int64_t at = item.start + 8; at < item.end();) {
            mp4::Atom data;
            if (!header(at, data, true))
                return false;
            const std::int64_t indicator = data.size >= 12 ? std::int64_t(stream_.ReadULong()) : 0;
            stream_.SetPosition(data.start + 16);
            const QByteArray payload = data.size > 16 ? stream_.Read(data.size - 16) : QByteArray();
            switch (index) {
            case PictureRow:
                picture(payload, indicator);
                break;
            case TrackRow:
            case DiscRow: {
                const std::int64_t number32 = number(payload, 0, 4);
                const std::int64_t count = number(payload, 4, 2);
                value = QByteArray::number(number32);
                if (count != 0)
                    value += '/' + QByteArray::number(count);
                break;
            }
            case CompilationRow:
                stream_.SetPosition(data.end() - 1);
                value = QByteArray::number(AudioInfoBaseClass::BToInt(stream_.ReadBoolean()));
                break;
            case BpmRow:
                value = QByteArray::number(number(payload, 0, 2));
                break;
            case AudioInfoBaseClass::NumericGenreRow:
                value = AudioInfoBaseClass::Get_v1GenreString(number(payload, 0, 2) - 1).toUtf8();
                break;
            default:
                value = payload;
            }
            at = data.end();
            platform::YieldToNextThread();
        }
        return true;
    }

    void picture(const QByteArray& bytes, std::int64_t indicator)
    {
        std::int64_t& count = tags_.framedatacount[PictureRow];
        if (count >= AudioInfoBaseClass::PictureRows)
            return;
        tags_.framedata[PictureRow][count] = bytes;
        if (indicator == 14)
            tags_.apicdata[count].kind = QStringLiteral("PNG");
        else if (indicator == 13)
            tags_.apicdata[count].kind = QStringLiteral("JPG");
        ++count;
    }

    void store(const mp4::Atom& item, int index, const QByteArray& value)
    {
        if (index == -1) {
            tags_.unknownframedata.push_back(value);
            tags_.unknownframeid.push_back(item.type);
            tags_.unknownframeencoding.push_back(-1);
        } else if (index != PictureRow) {
            std::int64_t& count = tags_.framedatacount[index];
            if (count >= AudioInfoBaseClass::FrameValues)
                return;
            tags_.framedata[index][count] = value;
            tags_.framedatalang[index][0].clear();
            ++count;
        }
    }

    AudioInfoBaseClass& tags_;
    bmStream& stream_;
    std::int64_t length_;
};

constexpr const char* knownAtoms[] = {
    "cmov", "cmvd", "co64", "ctts", "dcom", "edts", "elst", "esds", "free", "ftyp", "gmhd", "iods",
    "junk", "mdat", "mdhd", "mdia", "minf", "moov", "mvhd", "pict", "pnot", "rdrf", "rmcd", "rmcs",
    "rmda", "rmdr", "rmqu", "rmra", "rmvc", "skip", "smhd", "stbl", "stco", "stsc", "stsd", "stss",
    "stsz", "stts", "tkhd", "trak", "uuid", "vmhd", "wide", "udta", "meta", "hdlr", "ilst", "DATA",
};

} // namespace

bool AudioInfoBaseClass::IsKnownAACAtom(const QString& name)
{
    for (const char* known : knownAtoms)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void AudioInfoBaseClass::Read_AAC()
{
    if (!thefile || !IsAAC())
        return;
    const auto stream = platform::New<bmStream>(thefile, false, nullptr);
    filesize = stream->Length();
    Walk(*this, *stream).run();
    stream->Close();
}
