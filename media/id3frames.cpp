// ID3v2 frame assembly: one frame at a time appended to a tag being built in
// a memory block, in the layout of write_tagversion (2, 3 or 4): the
// identifier, the size (24-bit, 32-bit or sync-safe), the flags of versions
// 3 and 4, and the content behind its encoding byte. Text that needs more
// than ASCII is written as UTF-16 behind a big-endian byte order mark, other
// text as Windows Latin-1; binary content as it is.
#include "media/audioinfo.h"

#include "media/framerows.h"
#include "media/tagblock.h"
#include "platform/exceptions.h"
#include "platform/memoryblock.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::MemoryBlock;
using platform::Ref;

namespace {

void setSyncSafe(MemoryBlock& block, qint64 at, std::int64_t value)
{
    for (int i = 0; i < 4; ++i)
        block.SetUInt8Value(at + i, std::uint8_t(value >> (21 - 7 * i) & 0x7F));
}

// Appends the frame size (and the flags of versions 3 and 4).
void appendSize(MemoryBlock& block, std::int64_t version, std::int64_t size)
{
    if (version == 2) {
        const qint64 at = tagblock::grow(block, 3);
        for (int i = 0; i < 3; ++i)
            block.SetUInt8Value(at + i, std::uint8_t(size >> (16 - 8 * i)));
    } else if (version == 3 || version == 4) {
        const qint64 at = tagblock::grow(block, 6);
        if (version == 3)
            block.SetUInt32Value(at, std::uint32_t(size));
        else
            setSyncSafe(block, at, size);
    }
}

// UTF-16 content: the frame's value holds more than ASCII. Binary content is
// bytes, never text.
bool needsUtf16(const QByteArray& content, std::int64_t encodingKind)
{
    return encodingKind != -1 && AudioInfoBaseClass::IsUnicode(QString::fromUtf8(content));
}

// The format field of a picture frame: "JPG"/"PNG" in version 2, the MIME
// type and its zero byte in versions 3 and 4; empty for another kind.
QByteArray pictureFormat(const QString& kind, std::int64_t version)
{
    const bool jpeg = platform::TextEquals(kind, QStringLiteral("JPG"));
    if (!jpeg && !platform::TextEquals(kind, QStringLiteral("PNG")))
        return {};
    if (version == 2)
        return jpeg ? "JPG" : "PNG";
    return QByteArray(jpeg ? "image/jpg" : "image/png").append('\0');
}

} // namespace

void AudioInfoBaseClass::Write_Data(std::int64_t frame, std::int64_t slot, bool preserved, Ref<MemoryBlock>& block,
                                    std::int64_t) const
{
    if (!block)
        platform::throwMissingObject();
    if (preserved) {
        if (frame < 0 || std::size_t(frame) >= unknownframedata.size() || std::size_t(frame) >= unknownframeid.size())
            throw platform::OutOfRangeException("tag frame index out of range");
        const QByteArray& content = unknownframedata[frame];
        const QByteArray& id = unknownframeid[frame];
        if (content.isEmpty() || id.isEmpty())
            return;
        const std::int64_t encoding =
            std::size_t(frame) < unknownframeencoding.size() ? unknownframeencoding[frame] : 0;
        block->SetStringValue(tagblock::grow(*block, id.size()), id);
        Write_DataSub(content, block, encoding, {});
        return;
    }
    if (frame < 0 || frame >= FrameRows || slot < 0 || slot >= FrameValues)
        throw platform::OutOfRangeException("tag frame index out of range");
    const QByteArray& value = framedata[frame][slot];
    if (value.isEmpty())
        return;
    const QByteArray id = Get_ID(frame, write_tagversion).toLatin1();
    if (id.isEmpty())
        return;
    if (frame == PictureRow) {
        // A picture of another format, or one too large for the version's
        // size field, is left out.
        if (slot >= PictureRows)
            return;
        const QByteArray format = pictureFormat(apicdata[slot].kind, write_tagversion);
        const std::int64_t body = value.size() + format.size() + apicdata[slot].description.size() + 3;
        const std::int64_t limit = write_tagversion == 2 ? 0xFFFFFF : write_tagversion == 4 ? 0xFFFFFFF : 0xFFFFFFFF;
        if (format.isEmpty() || body > limit)
            return;
        const qint64 position = tagblock::grow(*block, id.size());
        block->SetStringValue(position, id);
        Write_Pocture(block, frame, slot, position + id.size());
        return;
    }
    block->SetStringValue(tagblock::grow(*block, id.size()), id);
    Write_DataSub(value, block, Get_Encoding(frame), framedatalang[frame][slot]);
}

void AudioInfoBaseClass::Write_DataSub(const QByteArray& content, Ref<MemoryBlock>& block, std::int64_t encodingKind,
                                       const QByteArray& language) const
{
    if (!block)
        platform::throwMissingObject();
    const bool utf16 = needsUtf16(content, encodingKind);
    const std::int64_t units = QString::fromUtf8(content).size();
    const std::int64_t g = language.size();
    std::int64_t room = 0;
    if (encodingKind == 1 || utf16)
        room = 2 * units + 3 + g;
    else if (encodingKind == 0 || encodingKind == -1)
        room = content.size() + 1 + g;
    if (!language.isEmpty())
        room += utf16 ? 2 : 1; // the empty description's terminator
    if (write_tagversion < 2 || write_tagversion > 4)
        return;
    appendSize(*block, write_tagversion, room);
    const qint64 at = tagblock::grow(*block, room);
    Write_ConvertString(content, block, at, encodingKind, language);
}

void AudioInfoBaseClass::Write_ConvertString(const QByteArray& content, const Ref<MemoryBlock>& block,
                                             std::int64_t offset, std::int64_t encodingKind,
                                             const QByteArray& language) const
{
    if (!block)
        return;
    MemoryBlock& out = *block;
    // The language and the empty description that follows it.
    std::int64_t n = language.isEmpty() ? 0 : language.size() + 1;
    const bool writeLanguage = language.size() == 3 || (encodingKind == -1 && !language.isEmpty());
    if (needsUtf16(content, encodingKind)) {
        out.SetUInt8Value(offset, 1);
        if (n > 0) {
            if (writeLanguage && language.size() == 3)
                out.SetStringValue(offset + 1, language);
            // A UTF-16 description ends at two zero bytes.
            ++n;
        }
        out.SetUInt8Value(offset + n + 1, 0xFE);
        out.SetUInt8Value(offset + n + 2, 0xFF);
        const QString text = QString::fromUtf8(content);
        std::int64_t at = offset + n + 3;
        for (const QChar unit : text) {
            out.SetUInt8Value(at++, std::uint8_t(unit.unicode() >> 8));
            out.SetUInt8Value(at++, std::uint8_t(unit.unicode() & 0xFF));
            platform::YieldToNextThread();
        }
        return;
    }
    out.SetUInt8Value(offset, 0);
    if (writeLanguage)
        out.SetStringValue(offset + 1, language.left(3));
    if (encodingKind == -1)
        out.SetStringValue(offset + n + 1, content);
    else
        out.SetStringValue(offset + n + 1,
                           platform::EncodeText(QString::fromUtf8(content), platform::TextEncoding::WindowsLatin1));
}

void AudioInfoBaseClass::Write_Pocture(Ref<MemoryBlock>& block, std::int64_t, std::int64_t index, std::int64_t) const
{
    if (!block)
        platform::throwMissingObject();
    if (index < 0 || index >= PictureRows)
        throw platform::OutOfRangeException("tag frame index out of range");
    const QByteArray format = pictureFormat(apicdata[index].kind, write_tagversion);
    const QByteArray description = apicdata[index].description.toLatin1();
    const QByteArray& picture = framedata[PictureRow][index];
    const std::int64_t body = description.size() + picture.size() + format.size() + 3;
    if (write_tagversion < 2 || write_tagversion > 4)
        return;
    appendSize(*block, write_tagversion, body);
    const qint64 at = tagblock::grow(*block, body);
    block->SetUInt8Value(at, 0);
    block->SetStringValue(at + 1, format);
    block->SetUInt8Value(at + 1 + format.size(), std::uint8_t(apicdata[index].type & 0xFF));
    block->SetStringValue(at + 2 + format.size(), description);
    block->SetUInt8Value(at + 2 + format.size() + description.size(), 0);
    block->SetStringValue(at + 3 + format.size() + description.size(), picture);
}
