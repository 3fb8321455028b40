// The AIFF writer: the values as an ID3v2 tag of write_tagversion in the
// file's "ID3 " chunk. The new file holds every other chunk as it was, the
// new "ID3 " chunk in place of the old one (or last, when there was none),
// a pad byte behind every chunk of odd length, and a FORM size that counts
// them all.
#include "media/audioinfo.h"

#include "base/files/contentcompare.h"
#include "base/files/safereplace.h"
#include "media/tagfilecopy.h"
#include "platform/binarystream.h"
#include "platform/memoryblock.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <vector>

using platform::BinaryStream;
using platform::MemoryBlock;
using platform::Ref;

namespace {

struct Chunk {
    std::int64_t start = 0;
    std::int64_t size = 0; // of the data
    bool isTag = false;
};

bool isTagChunk(const QByteArray& id)
{
    return QString::fromLatin1(id).compare(QLatin1String("ID3 "), Qt::CaseInsensitive) == 0;
}

// The chunks behind the FORM header, to the end of the file (also past a
// FORM size that says less). False when one passes the end of the file or
// bytes are left that hold no chunk.
bool chunksOf(BinaryStream& stream, std::vector<Chunk>& chunks)
{
    const std::int64_t length = stream.Length();
    std::int64_t at = 12;
    while (at + 8 <= length) {
        stream.SetPosition(at);
        const QByteArray id = stream.Read(4);
        const std::int64_t size = stream.ReadUInt32();
        if (at + 8 + size > length)
            return false;
        chunks.push_back({at, size, isTagChunk(id)});
        // The pad byte of a last chunk of odd length may be missing.
        at = std::min(at + 8 + size + (size & 1), length);
        platform::YieldToNextThread();
    }
    return at == length;
}

} // namespace

void AudioInfoBaseClass::Write_AIFF()
{
    if (!thefile)
        return;
    const Ref<BinaryStream> source = BinaryStream::Open(*thefile);
    if (!source) {
        reportError(QStringLiteral("Write_AIFF: the file cannot be opened"));
        return;
    }
    if (write_tagversion < 2 || write_tagversion > 4)
        return;

    Ref<MemoryBlock> tag = Globals::dnewblock(10);
    if (!tag)
        platform::throwMissingObject();
    tag->SetLittleEndian(false);
    for (int frame = 0; frame <= 92; ++frame) {
        for (int slot = 0; slot < FrameValues; ++slot)
            Write_Data(frame, slot, false, tag, tag->Size());
        platform::YieldToNextThread();
    }
    if (write_tagversion == tagversion)
        for (std::size_t k = 1; k < unknownframedata.size(); ++k)
            Write_Data(std::int64_t(k), 0, true, tag, tag->Size());
    const std::int64_t frames = tag->Size() - 10;
    tag->SetStringValue(0, "ID3");
    tag->SetUInt8Value(3, std::uint8_t(write_tagversion));
    for (int i = 0; i < 4; ++i)
        tag->SetUInt8Value(6 + i, std::uint8_t(frames >> (21 - 7 * i) & 0x7F));
    const std::int64_t tagLength = tag->Size();

    const QByteArray head = source->Read(12);
    const QByteArray form = head.mid(8, 4);
    if (!head.startsWith("FORM") || (form != "AIFF" && form != "AIFC")) {
        reportError(QStringLiteral("Write_AIFF: not an AIFF file"));
        return;
    }
    std::vector<Chunk> chunks;
    if (!chunksOf(*source, chunks)) {
        reportError(QStringLiteral("Write_AIFF: damaged chunk structure"));
        return;
    }
    if (frames > 0xFFFFFFF) {
        reportError(QStringLiteral("Write_AIFF: the tags are too large"));
        return;
    }

    // The new chunk: "ID3 ", its length, the tag and a pad byte when odd.
    QByteArray tagChunk("ID3 ");
    tagChunk.append(char(tagLength >> 24)).append(char(tagLength >> 16)).append(char(tagLength >> 8)).append(char(tagLength));
    tagChunk.append(tag->Bytes());
    if (tagLength & 1)
        tagChunk.append('\0');
    std::int64_t total = 12 + tagChunk.size();
    for (const Chunk& chunk : chunks)
        if (!chunk.isTag)
            total += 8 + chunk.size + (chunk.size & 1);
    if (total - 8 > UINT32_MAX) {
        reportError(QStringLiteral("Write_AIFF: the file would be too large"));
        return;
    }

    FileReplacement replacement(thefile);
    const Ref<BinaryStream>& output = replacement.stream();
    bool written = bool(output);
    if (written) {
        output->Write("FORM");
        output->WriteUInt32(std::uint32_t(total - 8));
        output->Write(form);
    }
    bool tagWritten = false;
    for (const Chunk& chunk : chunks) {
        if (!written)
            break;
        if (chunk.isTag) {
            if (!tagWritten)
                output->Write(tagChunk);
            tagWritten = true;
            continue;
        }
        written = tagfilecopy::copyRange(*source, *output, chunk.start, chunk.start + 8 + chunk.size);
        if (chunk.size & 1)
            output->WriteUInt8(0);
    }
    if (written && !tagWritten)
        output->Write(tagChunk);
    written = written && output->LastErrorCode() == 0;
    source->Close();
    if (!written || !tagfilecopy::commit(replacement, *thefile)) {
        replacement.Discard();
        reportError(QStringLiteral("Write_AIFF: the new file could not be written; the file is unchanged"));
        return;
    }
    tagversion = write_tagversion;
    tagsize = tagLength - 10;
}
