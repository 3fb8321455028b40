// The ID3 writer of MPEG files: with write_tagversion 2, 3 or 4 a new ID3v2
// tag in front of the audio (in place of the old tag), with 1 or 11 a new
// ID3v1 or ID3v1.1 block at the end (in place of an old block). The file is
// rebuilt beside itself and renamed over the old one, so a failed write
// leaves it as it was.
#include "media/audioinfo.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/contentcompare.h"
#include "base/files/safereplace.h"
#include "media/tagfilecopy.h"
#include "media/tagnumbers.h"
#include "platform/binarystream.h"
#include "platform/memoryblock.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::BinaryStream;
using platform::MemoryBlock;
using platform::Ref;

namespace {

const char* const failureMessage = "Unable to update song info to the audio file. The audio file might be open in "
                                   "other applications or loaded to the decks of Zembrio.";

} // namespace

// Takes the frame's first value only. A shorter text is filled with zero bytes up to the fixed
// width, and a frame outside the switch gives an empty array.
QByteArray AudioInfoBaseClass::Write_ConvertStringv1(std::int64_t frame) const
{
    int width = 0;
    switch (frame) {
    case 41: case 54: case 25: width = 30; break;
    case 83: width = 4; break;
    // ID3v1.1 gives up the comment's last two bytes to a zero byte and the track number. Either
    // way the block adds up: 3 + 3 * 30 + 4 + 30 + 1 = 128.
    case 3: width = write_tagversion == 11 ? 28 : 30; break;
    default: return {};
    }
    QByteArray field = platform::EncodeText(QString::fromUtf8(framedata[frame][0]), platform::TextEncoding::WindowsLatin1);
    // Cut after encoding, so the width counts stored bytes and the fill count below cannot turn
    // negative.
    field.truncate(width);
    field.append(QByteArray(width - field.size(), '\0'));
    return field;
}

void AudioInfoBaseClass::Write_ID3()
{
    if (!thefile)
        return;
    if (IsAAC()) {
        Write_AAC();
        return;
    }
    const bool v1 = write_tagversion == 1 || write_tagversion == 11;
    const bool v2 = write_tagversion >= 2 && write_tagversion <= 4;
    if (!v1 && !v2)
        return;
    // The error is reported in either case; noalertsval only holds back the message box.
    const auto fail = [this] {
        const QString message = QString::fromLatin1(failureMessage);
        if (!noalertsval)
            Globals::MsgBoxSkin(message);
        reportError(message);
    };
    const Ref<BinaryStream> source = BinaryStream::Open(*thefile);
    if (!source) {
        fail();
        return;
    }
    const std::int64_t length = source->Length();

    QByteArray front;          // what comes before the copied bytes
    std::int64_t from = 0, to = length;
    QByteArray back;           // what follows them
    std::int64_t newTagSize = 0;
    if (v1) {
        // An old block is left out of the copied range, or the new one would land behind it as a
        // second block.
        if (length >= 128) {
            source->SetPosition(length - 128);
            if (platform::TextEquals(QString::fromLatin1(source->Read(3)), QStringLiteral("TAG")))
                to = length - 128;
        }
        back = "TAG";
        for (const int frame : {41, 54, 25, 83, 3})
            back += Write_ConvertStringv1(frame);
        if (write_tagversion == 11) {
            trackindex = tagnumbers::truncated(platform::Val(QString::fromUtf8(framedata[61][0])));
            // readId3v1 tests for this zero byte, three bytes before the end, to tell ID3v1.1 from
            // a 30-byte comment.
            back.append('\0').append(char(trackindex & 0xFF));
        }
        genreindex = Get_v1GenreIndex(QString::fromUtf8(framedata[28][0]));
        back.append(char(genreindex & 0xFF));
        newTagSize = 128;
    } else {
        // The audio starts behind the tag the file was read with.
        if (tagversion != 0 && tagversion != 1 && tagversion != 11)
            from = std::min(tagsize + 10, length);
        // The first ten bytes are kept for the tag header, which is filled in last because it
        // holds the size of everything behind it.
        Ref<MemoryBlock> tag = Globals::dnewblock(10);
        if (!tag)
            platform::throwMissingObject();
        tag->SetLittleEndian(false);
        for (int frame = 0; frame <= 92; ++frame) {
            for (int slot = FrameValues - 1; slot >= 0; --slot)
                Write_Data(frame, slot, false, tag, tag->Size());
            platform::YieldToNextThread();
        }
        // Written only when the version stays the same: ID3v2.2 frame headers have three-byte
        // identifiers and sizes, later ones four, and 2.4 codes its sizes differently. Entry 0 is
        // left out.
        if (write_tagversion == tagversion)
            for (std::size_t k = 1; k < unknownframedata.size(); ++k)
                Write_Data(std::int64_t(k), 0, true, tag, tag->Size());
        newTagSize = tag->Size() - 10;
        // The header's size field has four bytes of seven bits each, so 0xFFFFFFF is the largest
        // size it can state.
        if (newTagSize > 0xFFFFFFF) {
            fail();
            return;
        }
        tag->SetStringValue(0, "ID3");
        tag->SetUInt8Value(3, std::uint8_t(write_tagversion));
        // Seven bits to a byte, highest first: a size of 300 becomes 0, 0, 2, 44, since 2 * 128 +
        // 44 = 300.
        for (int i = 0; i < 4; ++i)
            tag->SetUInt8Value(6 + i, std::uint8_t(newTagSize >> (21 - 7 * i) & 0x7F));
        front = tag->Bytes();
    }

    FileReplacement replacement(thefile);
    const Ref<BinaryStream>& output = replacement.stream();
    bool written = bool(output);
    if (written) {
        output->Write(front);
        // An error in the front part skips the copy; the error code is asked again after the last
        // write.
        written = output->LastErrorCode() == 0 && tagfilecopy::copyRange(*source, *output, from, to);
        output->Write(back);
        written = written && output->LastErrorCode() == 0;
    }
    // Closed before the commit, which puts the new file in the place of the one being read here.
    source->Close();
    if (!written || !tagfilecopy::commit(replacement, *thefile)) {
        replacement.Discard();
        fail();
        return;
    }
    // Set only after the commit, so a failed write leaves them describing the old tag. The next
    // ID3v2 write finds the audio with them: behind a tag of size 300 it starts at byte 310.
    tagversion = write_tagversion;
    tagsize = newTagSize;
}
