// The MP4 metadata items of the values: one item per value of thirteen
// fields in a fixed order, one "covr" item with every picture, then the
// items the reader kept unmapped, byte for byte.
#include "media/audioinfo.h"

#include "media/framerows.h"
#include "media/tagblock.h"
#include "media/tagnumbers.h"
#include "platform/memoryblock.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::MemoryBlock;
using platform::Ref;

namespace {

// The numbers index the rows of framedata, and the items come out in this sequence. Rows 61, 58,
// 26 and 92 hold numbers and have branches of their own below; the others are written as text
// under the code Get_ID gives.
constexpr int itemOrder[] = {25, 54, 3, 83, 41, 28, 61, 58, 27, 0, 26, 29, 92};

// The item header and the "data" header of an item of that size.
qint64 beginItem(MemoryBlock& block, qint64 size, const QByteArray& code, std::uint32_t typeWord)
{
    // The size passed in counts the 24 header bytes as well as the payload, and the inner "data"
    // size leaves out the outer 8. An item of 26 bytes gets 26 outside, 18 inside and 2 payload
    // bytes at the returned offset.
    const qint64 at = tagblock::grow(block, size);
    block.SetUInt32Value(at, std::uint32_t(size));
    block.SetStringValue(at + 4, code);
    block.SetUInt32Value(at + 8, std::uint32_t(size - 8));
    block.SetStringValue(at + 12, "data");
    block.SetUInt32Value(at + 16, typeWord);
    block.SetUInt32Value(at + 20, 0);
    return at + 24;
}

std::int64_t wholeValue(const QString& text) { return tagnumbers::truncated(platform::Val(text)); }

} // namespace

// Items are appended at the block's end, so the caller must have built the head and set big-endian
// order first, and must fill in the enclosing sizes afterwards.
void AudioInfoBaseClass::Write_AAC_Meta(const Ref<MemoryBlock>& block) const
{
    if (!block)
        return;
    MemoryBlock& out = *block;
    for (const int row : itemOrder) {
        for (int slot = 0; slot < FrameValues; ++slot) {
            const QByteArray& value = framedata[row][slot];
            // An empty slot is passed over without ending the row, so a value in a later slot is
            // still written.
            if (value.isEmpty())
                continue;
            const QString text = QString::fromUtf8(value);
            if (row == 61 || row == 58) {
                // "n" or "n/c"; the count ends at a second "/".
                const qsizetype slash = text.indexOf(QLatin1Char('/'));
                const QString numberText = slash < 0 ? text : text.left(slash);
                const QString countText = slash < 0 ? QString() : text.mid(slash + 1).section(QLatin1Char('/'), 0, 0);
                const bool track = row == 61;
                // The payload is a 4-byte number followed by a 2-byte count, the widths the reader
                // takes back: 8 bytes for "trkn" (32 - 24) and 6 for "disk" (30 - 24).
                const qint64 at = beginItem(out, track ? 32 : 30, track ? "trkn" : "disk", 0);
                out.SetUInt32Value(at, std::uint32_t(wholeValue(numberText)));
                out.SetUInt16Value(at + 4, std::uint16_t(wholeValue(countText)));
            } else if (row == 26) {
                const qint64 at = beginItem(out, 26, "tmpo", 21);
                out.SetUInt16Value(at, std::uint16_t(wholeValue(text)));
            } else if (row == 92) {
                const qint64 at = beginItem(out, 25, "cpil", 21);
                out.SetUInt8Value(at, std::uint8_t(wholeValue(text)));
            } else {
                const QByteArray code = platform::EncodeText(Get_ID(row, -1), platform::TextEncoding::MacRoman);
                // This test stands before beginItem because that call grows the block; a row
                // without a code must not leave a header behind.
                if (code.isEmpty())
                    continue;
                const qint64 at = beginItem(out, 24 + value.size(), code, 1);
                out.SetStringValue(at, value);
            }
            platform::YieldToNextThread();
        }
    }

    if (!framedata[PictureRow][0].isEmpty()) {
        // The "covr" size is known only after the last picture, so its 8 header bytes are reserved
        // now. The place is kept as an offset, which still holds when the block grows.
        const qint64 cover = tagblock::grow(out, 8);
        out.SetStringValue(cover + 4, "covr");
        std::uint32_t sum = 0;
        for (int n = 0; n < PictureRows; ++n) {
            const QByteArray& bytes = framedata[PictureRow][n];
            if (bytes.isEmpty())
                continue;
            const QString& kind = apicdata[n].kind;
            const std::uint32_t typeWord = platform::TextEquals(kind, QStringLiteral("png"))   ? 14
                                           : platform::TextEquals(kind, QStringLiteral("jpg")) ? 13
                                                                                               : 0;
            const qint64 at = tagblock::grow(out, 16 + bytes.size());
            out.SetUInt32Value(at, std::uint32_t(16 + bytes.size()));
            out.SetStringValue(at + 4, "data");
            out.SetUInt32Value(at + 8, typeWord);
            out.SetUInt32Value(at + 12, 0);
            out.SetStringValue(at + 16, bytes);
            sum += std::uint32_t(16 + bytes.size());
            platform::YieldToNextThread();
        }
        // Pictures of 100 and 200 bytes add 116 and 216 to the sum, and the 8 header bytes make
        // the size 340.
        out.SetUInt32Value(cover, sum + 8);
    }

    for (std::size_t k = 1; k < unknownframedata.size(); ++k) {
        const QByteArray& body = unknownframedata[k];
        const QByteArray& code = k < unknownframeid.size() ? unknownframeid[k] : QByteArray();
        // The reader keeps the body without its 8-byte header, so the size field and the code are
        // added back: a body of 20 with a four-byte code gives 28.
        const qint64 size = body.size() + code.size() + 4;
        const qint64 at = tagblock::grow(out, size);
        out.SetUInt32Value(at, std::uint32_t(size));
        out.SetStringValue(at + 4, code);
        out.SetStringValue(at + 4 + code.size(), body);
        platform::YieldToNextThread();
    }
}
