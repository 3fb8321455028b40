// The ID3 reader: an ID3v2.2, 2.3 or 2.4 tag at the start of the file (of an
// AIFF file: the tag in its "ID3 " chunk), else an ID3v1 or ID3v1.1 block in
// the file's last 128 bytes.
//
// Frames are found by their identifiers (frametable.cpp); a frame whose
// identifier is unknown, or that would end beyond the tag, is passed over by
// a byte-wise scan. Texts are decoded by the frame's encoding byte: 0
// ISO-8859-1, 1 UTF-16 behind a byte order mark, 2 UTF-16 big-endian, 3 UTF-8.
#include "media/audioinfo.h"

#include "base/files/contentcompare.h"
#include "base/records/bmstream.h"
#include "media/framerows.h"
#include "media/tagnumbers.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr int MaxId3Values = 11;

bool isUtf16(int encoding) { return encoding == 1 || encoding == 2; }

// UTF-16 units as UTF-8 text; a unit left without its partner is dropped.
QByteArray utf16ToUtf8(const QByteArray& bytes, bool littleEndian)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = std::uint8_t(bytes[littleEndian ? i + 1 : i]);
        const auto lo = std::uint8_t(bytes[littleEndian ? i : i + 1]);
        text.append(QChar(char16_t(hi << 8 | lo)));
    }
    return text.toUtf8();
}

// The text of a frame's bytes in the frame's encoding, as UTF-8. A byte order
// mark sets the byte order of UTF-16 (encoding 1) and is dropped; one later
// in the text stays as the character U+FEFF. An encoding byte of no known
// encoding reads the bytes as UTF-16 behind a mark, else as ISO-8859-1.
QByteArray decodeText(const QByteArray& bytes, int encoding)
{
    const bool markLE = bytes.startsWith("\xFF\xFE");
    const bool markBE = bytes.startsWith("\xFE\xFF");
    switch (encoding) {
    case 0:
        return QString::fromLatin1(bytes).toUtf8();
    case 1:
        return utf16ToUtf8(markLE || markBE ? bytes.mid(2) : bytes, markLE);
    case 2:
        return utf16ToUtf8(bytes, false);
    case 3:
        return bytes;
    default:
        if (markLE || markBE)
            return utf16ToUtf8(bytes.mid(2), markLE);
        return QString::fromLatin1(bytes).toUtf8();
    }
}

// Where a terminated string that starts at `from` ends: its terminator's
// offset (two aligned zero bytes in UTF-16, else one zero byte), or -1.
qsizetype terminatorAt(const QByteArray& bytes, qsizetype from, int encoding)
{
    if (!isUtf16(encoding))
        return bytes.indexOf('\0', from);
    for (qsizetype i = from; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return i;
    return -1;
}

QByteArray trimZeros(QByteArray value)
{
    qsizetype end = value.size();
    while (end > 0 && value[end - 1] == '\0')
        --end;
    qsizetype start = 0;
    while (start < end && value[start] == '\0')
        ++start;
    return value.mid(start, end - start);
}

// A bracketed genre number, "(17)" or "(17)Rock", becomes the genre's name.
QByteArray genreName(const QByteArray& value)
{
    const QString text = QString::fromUtf8(value);
    if (!text.startsWith(QLatin1Char('(')))
        return value;
    const QString inside = platform::Mid(text, 2, platform::Len(text) - 2);
    return AudioInfoBaseClass::Get_v1GenreString(tagnumbers::truncated(platform::Val(inside))).toUtf8();
}

// The URL frames of ID3v2.3 and 2.4 (WCOM to WPUB) carry no encoding byte.
bool isUrlFrame(std::int64_t index, std::int64_t version) { return version >= 3 && index >= 74 && index <= 81; }

} // namespace

void AudioInfoBaseClass::Read_ID3()
{
    if (!thefile)
        return;
    if (IsAAC()) {
        Read_AAC();
        return;
    }
    const auto stream = platform::New<bmStream>(thefile, false, nullptr);
    filesize = stream->Length();
    const QByteArray head = stream->Read(4);
    if (platform::TextEquals(QString::fromLatin1(head.left(3)), QStringLiteral("ID3"))) {
        readId3v2(stream, 0, filesize);
    } else if (head == "FORM") {
        // An AIFF file keeps its tag in an "ID3 " chunk; the chunks are
        // walked to the end of the file, also past a FORM size that says
        // less. Without such a chunk only an ID3v1 block is looked for.
        bool found = false;
        for (std::int64_t at = 12; !found && at + 8 <= filesize;) {
            stream->SetPosition(at);
            const QByteArray id = stream->Read(4);
            const std::int64_t size = stream->ReadULong();
            const std::int64_t data = at + 8;
            if (platform::TextEquals(QString::fromLatin1(id), QStringLiteral("ID3 "))) {
                found = true;
                if (platform::TextEquals(QString::fromLatin1(stream->Read(3)), QStringLiteral("ID3")))
                    readId3v2(stream, data, std::min(data + size, filesize));
            }
            at = data + size + (size & 1);
            platform::YieldToNextThread();
        }
        if (!found)
            readId3v1(*stream);
    } else {
        readId3v1(*stream);
    }
    stream->Close();
}

// The tag whose header begins at `base`, read no further than `limit`.
void AudioInfoBaseClass::readId3v2(const Ref<bmStream>& streamRef, std::int64_t base, std::int64_t limit)
{
    bmStream& stream = *streamRef;
    stream.SetPosition(base + 3);
    const std::int64_t version = stream.readUint8();
    stream.readUint8(); // revision
    const std::int64_t flags = stream.readUint8();
    const std::int64_t sizeField = stream.ReadULong();
    tagversion = write_tagversion = version;
    tagsize = libpaths::SyncSafeInt(sizeField);
    // Frames of a cut tag end at the end of the file.
    const std::int64_t tagEnd = std::min(base + 10 + tagsize, limit);
    if (tagsize <= 0 || version < 2 || version > 4)
        return;

    if (flags & 0x40) {
        // The extended header: ID3v2.4 gives a sync-safe size that counts
        // its own four bytes, ID3v2.3 (and 2.2) a plain size that does not.
        const std::int64_t start = stream.Position();
        const std::int64_t field = stream.ReadULong();
        const std::int64_t end = version == 4 ? start + libpaths::SyncSafeInt(field) : start + 4 + field;
        if (version == 4 && end < start + 4)
            return;
        if (end > tagEnd)
            return;
        stream.SetPosition(end);
    }

    const std::int64_t length = stream.Length();
    std::int64_t resume = base;
    while (stream.Position() < tagEnd) {
        // The frame header and the frame's first data byte.
        const std::int64_t start = stream.Position();
        QByteArray id;
        std::int64_t size = 0;
        if (version == 2) {
            id = stream.Read(3);
            const QByteArray field = stream.Read(3);
            if (field.size() == 3)
                size = std::int64_t(std::uint8_t(field[0])) << 16 | std::uint8_t(field[1]) << 8 | std::uint8_t(field[2]);
        } else {
            id = stream.Read(4);
            const std::int64_t field = stream.ReadULong();
            // An ID3v2.3 size with its top bit set is a size beyond any tag,
            // never a negative one.
            size = version == 4 ? libpaths::SyncSafeInt(field) : field;
            stream.readUint8(); // flags
            stream.readUint8();
        }
        const int encoding = stream.readUint8();
        if (stream.Position() > length || stream.Position() > tagEnd)
            break;

        const std::int64_t index = Get_IDNum(QString::fromLatin1(id), version);
        const std::int64_t first = stream.Position() - 1;
        if (index == -1 || size < 1 || first + size > tagEnd) {
            // Passed over: the scan goes on one byte further on.
            ++resume;
            stream.SetPosition(resume);
            platform::YieldToNextThread();
            continue;
        }
        resume = start + size;
        const std::int64_t frameEnd = first + size;

        if (index == PictureRow) {
            Read_Pocture(streamRef, size - 1);
            stream.SetPosition(frameEnd);
            platform::YieldToNextThread();
            continue;
        }

        QByteArray content = stream.Read(size - 1);
        int textEncoding = encoding;
        if (isUrlFrame(index, version)) {
            content.prepend(char(encoding));
            textEncoding = 0;
        }
        QByteArray value;
        const int row = int(index);
        if (index == CommentRow || index == LyricsSyncRow || index == LyricsRow) {
            const std::int64_t slot = std::min<std::int64_t>(framedatacount[row], FrameValues - 1);
            framedatalang[row][slot] = content.left(3);
            if (index == LyricsRow) {
                value = decodeText(content.mid(3), textEncoding);
            } else {
                const qsizetype end = terminatorAt(content, 3, textEncoding);
                const QByteArray description = content.mid(3, end < 0 ? -1 : end - 3);
                if (QString::fromUtf8(decodeText(description, textEncoding))
                        .compare(QLatin1String("iTunNORM"), Qt::CaseInsensitive) == 0)
                    iTunNormIndex = framedatacount[row] + 1;
                if (end >= 0)
                    value = decodeText(content.mid(end + (isUtf16(textEncoding) ? 2 : 1)), textEncoding);
            }
        } else if (Get_Encoding(index) == -1 && index != 92) {
            value = content; // binary: kept as it is
        } else {
            value = decodeText(content, textEncoding);
        }
        if (index == GenreRow)
            value = genreName(value);
        storeValue(row, trimZeros(value), MaxId3Values);

        // Padding after the frame is passed over, within the tag.
        while (stream.Position() < tagEnd) {
            if (stream.readUint8() != 0) {
                stream.SetPosition(stream.Position() - 1);
                break;
            }
        }
        platform::YieldToNextThread();
    }
}

void AudioInfoBaseClass::readId3v1(bmStream& stream)
{
    const std::int64_t length = stream.Length();
    if (length < 128)
        return;
    stream.SetPosition(length - 128);
    if (!platform::TextEquals(QString::fromLatin1(stream.Read(3)), QStringLiteral("TAG")))
        return;
    tagversion = 1;
    const auto field = [&](std::int64_t count) { return QString::fromLatin1(Read_ClearNulls(stream.Read(count))).toUtf8(); };
    framedata[41][0] = field(30);
    framedata[54][0] = field(30);
    framedata[25][0] = field(30);
    framedata[83][0] = field(4);
    stream.SetPosition(length - 3);
    if (stream.readUint8() == 0) {
        stream.SetPosition(length - 31);
        framedata[CommentRow][0] = field(28);
        stream.readUint8();
        framedata[TrackRow][0] = QByteArray::number(stream.readUint8());
        tagversion = 11;
    } else {
        stream.SetPosition(length - 31);
        framedata[CommentRow][0] = field(30);
    }
    stream.SetPosition(length - 1);
    genreindex = stream.readUint8();
    framedata[GenreRow][0] = Get_v1GenreString(genreindex).toUtf8();
}
