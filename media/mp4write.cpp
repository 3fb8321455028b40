// The MP4 writer: a new movie-level "udta" (one "meta" with a metadata
// handler and the item list) takes the old one's place, or follows the last
// "trak" when there is none; the "moov" size and every "stco" chunk offset
// behind it move by the change in size.
//
// Only the layouts the program writes itself are rewritten: 32-bit atom
// sizes and "stco" tables. A file with 64-bit sizes, "co64" tables or movie
// fragments ("moof", whose offsets would be left behind), or whose atoms do
// not nest within their parents, is refused with an error and left as it is.
#include "media/audioinfo.h"

#include "base/files/contentcompare.h"
#include "base/files/safereplace.h"
#include "media/mp4atom.h"
#include "media/tagfilecopy.h"
#include "platform/binarystream.h"
#include "platform/memoryblock.h"
#include "platform/thread.h"

#include <optional>

using platform::BinaryStream;
using platform::MemoryBlock;
using platform::Ref;

namespace {

// The head is the "udta" header (8), the "meta" header with its version and flags (12), the "hdlr"
// atom (33) and the "ilst" header (8).
constexpr int headSize = 61;

// What the scan finds: the structure flags (numbered as the check codes),
// "moov", the place of the new "udta", and the chunk offsets.
struct Scan {
    // Flags 0 to 4 must all be set before the file is rewritten. They are shared by all tracks, so
    // each one tells that some "trak" had the atom. Flag 5 only records a "udta".
    bool flags[6] = {};
    std::optional<mp4::Atom> moov;
    std::int64_t udtaStart = 0;
    std::int64_t udtaSize = 0;
    bool hasUdta = false;
    std::int64_t lastTrakEnd = 0;
    // The position is that of the table entry in the source file, not of the chunk, so it can
    // serve directly as a key of the patches.
    std::vector<std::pair<std::int64_t, std::uint32_t>> offsets; // position, value
    QString error;

    // Returning false lets a check store its message and leave in one statement.
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }
};

// Walks the atoms without changing the file and collects in Scan what Write_AAC needs. Both run
// and level step from atom to atom through header, which seeks to an absolute position each time,
// so a descent into children need not restore the stream's place. A false result passes straight
// up to run's caller, with the message already in Scan.
class Scanner {
public:
    Scanner(BinaryStream& stream, Scan& scan) : stream_(stream), scan_(scan) {}

    bool run()
    {
        const std::int64_t length = stream_.Length();
        for (std::int64_t at = 0; at < length;) {
            mp4::Atom atom;
            if (!header(at, length, atom))
                return false;
            if (mp4::isType(atom.type, "moof"))
                return scan_.fail(QStringLiteral("Write_AAC: fragmented files are not supported"));
            if (mp4::isType(atom.type, "moov")) {
                // Scan has room for one "moov", and only that one's size gets patched, so a second
                // is refused.
                if (scan_.moov)
                    return scan_.fail(QStringLiteral("Write_AAC: more than one moov atom"));
                scan_.moov = atom;
                if (!level(atom, 1))
                    return false;
            }
            at = atom.end();
            platform::YieldToNextThread();
        }
        return true;
    }

private:
    // The limit is the parent's end, or the file's length at the top level. A child at 900 with
    // size 120 ends at 1020 and is refused in a parent ending at 1000. The minimum of 8 also
    // guarantees that the loops move forward.
    bool header(std::int64_t at, std::int64_t limit, mp4::Atom& atom)
    {
        stream_.SetPosition(at);
        atom.start = at;
        atom.size = stream_.ReadUInt32();
        atom.type = stream_.Read(4);
        // Size 1 announces a 64-bit size in MP4. It is tested ahead of the minimum, which would
        // otherwise report such a file as damaged.
        if (atom.size == 1)
            return scan_.fail(QStringLiteral("Write_AAC: 64-bit atom sizes are not supported"));
        if (atom.size < 8 || atom.end() > limit || atom.type.size() < 4)
            return scan_.fail(QStringLiteral("Write_AAC: damaged atom structure"));
        return true;
    }

    // The children of moov (level 1), trak (2), mdia (3), minf (4), stbl (5).
    bool level(const mp4::Atom& parent, int depth)
    {
        // Apart from "co64", a type counts only at its own depth, so a "udta" inside a "trak" is
        // not taken for the movie-level one that gets replaced.
        for (std::int64_t at = parent.start + 8; at < parent.end();) {
            mp4::Atom atom;
            if (!header(at, parent.end(), atom))
                return false;
            if (mp4::isType(atom.type, "co64"))
                return scan_.fail(QStringLiteral("Write_AAC: 64-bit chunk offsets (co64) are not supported"));
            if (depth == 1 && mp4::isType(atom.type, "trak")) {
                scan_.flags[0] = true;
                if (!level(atom, 2))
                    return false;
                scan_.lastTrakEnd = atom.end();
            } else if (depth == 1 && mp4::isType(atom.type, "udta")) {
                scan_.flags[5] = scan_.hasUdta = true;
                scan_.udtaStart = atom.start;
                scan_.udtaSize = atom.size;
            } else if (depth == 2 && mp4::isType(atom.type, "mdia")) {
                scan_.flags[1] = true;
                if (!level(atom, 3))
                    return false;
            } else if (depth == 3 && mp4::isType(atom.type, "minf")) {
                scan_.flags[2] = true;
                if (!level(atom, 4))
                    return false;
            } else if (depth == 4 && mp4::isType(atom.type, "stbl")) {
                scan_.flags[3] = true;
                if (!level(atom, 5))
                    return false;
            } else if (depth == 5 && mp4::isType(atom.type, "stco")) {
                scan_.flags[4] = true;
                if (!chunkOffsets(atom))
                    return false;
            }
            at = atom.end();
            platform::YieldToNextThread();
        }
        return true;
    }

    bool chunkOffsets(const mp4::Atom& table)
    {
        // Behind the 8-byte header come 4 bytes of version and flags, then the entry count at 12
        // and the entries from 16 on.
        stream_.SetPosition(table.start + 12);
        const std::int64_t count = stream_.ReadUInt32();
        // Checked before the read, so a false count cannot ask for more than the table holds: 3
        // entries need at least 28 bytes. The 64-bit count keeps the product from overflowing.
        if (16 + 4 * count > table.size)
            return scan_.fail(QStringLiteral("Write_AAC: damaged atom structure"));
        const QByteArray entries = stream_.Read(4 * count);
        if (entries.size() != 4 * count)
            return scan_.fail(QStringLiteral("Write_AAC: damaged atom structure"));
        for (std::int64_t i = 0; i < count; ++i) {
            const auto* at = reinterpret_cast<const std::uint8_t*>(entries.constData() + 4 * i);
            // The first byte is cast because as a plain int a value of 128 or more would be
            // shifted into the sign bit. Bytes 0, 1, 2, 3 give 66051.
            const std::uint32_t value = std::uint32_t(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
            scan_.offsets.emplace_back(table.start + 16 + 4 * i, value);
        }
        return true;
    }

    BinaryStream& stream_;
    Scan& scan_;
};

} // namespace

// The codes are the indexes of Scan::flags; any other code gives a null string.
QString AudioInfoBaseClass::GetAACErrorString(std::int64_t code)
{
    switch (code) {
    case 0: return QStringLiteral("Write_AAC: No trak atom found");
    case 1: return QStringLiteral("Write_AAC: No mdia atom found");
    case 2: return QStringLiteral("Write_AAC: No minf atom found");
    case 3: return QStringLiteral("Write_AAC: No stbl atom found");
    case 4: return QStringLiteral("Write_AAC: No stco atom found");
    case 5: return QStringLiteral("Write_AAC: No udta atom found");
    default: return {};
    }
}

void AudioInfoBaseClass::Write_AAC()
{
    // The new "udta": "meta" with "hdlr" ("mdir") and "ilst", the items
    // appended behind the 61-byte head.
    Ref<MemoryBlock> block = Globals::dnewblock(headSize);
    if (!block)
        platform::throwMissingObject();
    // This must precede the first number: the sizes here and those Write_AAC_Meta adds to the same
    // block are big-endian in MP4.
    block->SetLittleEndian(false);
    block->SetStringValue(4, "udta");
    block->SetStringValue(12, "meta");
    block->SetUInt32Value(20, 33);
    block->SetStringValue(24, "hdlr");
    block->SetStringValue(36, "mdir");
    block->SetStringValue(40, "appl");
    block->SetStringValue(57, "ilst");
    Write_AAC_Meta(block);
    // Only now are the items in the block and the three open sizes known. With 100 bytes of items
    // the total is 161, "ilst" gets 108 and "meta" 153.
    const std::int64_t total = block->Size();
    block->SetUInt32Value(0, std::uint32_t(total));
    block->SetUInt32Value(53, std::uint32_t(total - 53));
    block->SetUInt32Value(8, std::uint32_t(total - 8));

    if (!thefile || !IsAAC())
        return;
    const Ref<BinaryStream> source = BinaryStream::Open(*thefile);
    if (!source) {
        reportError(QStringLiteral("Write_AAC: the file cannot be opened"));
        return;
    }
    Scan scan;
    if (!Scanner(*source, scan).run()) {
        reportError(scan.error);
        return;
    }
    // A file without "moov" passes the scan but fails here on flag 0, which only the walk inside
    // "moov" sets; beyond this loop scan.moov therefore holds a value.
    for (int code = 0; code < 5; ++code) {
        if (!scan.flags[code]) {
            reportError(GetAACErrorString(code));
            return;
        }
    }

    // Without a "udta" the old length is 0, so the same arithmetic inserts the block instead of
    // replacing something. The change is negative when the new tags are shorter: 161 over 400
    // gives -239.
    const std::int64_t start = scan.hasUdta ? scan.udtaStart : scan.lastTrakEnd;
    const std::int64_t old = scan.hasUdta ? scan.udtaSize : 0;
    const std::int64_t change = total - old;
    tagfilecopy::Patches patches;
    const std::int64_t moovSize = scan.moov->size + change;
    if (moovSize > UINT32_MAX || total > UINT32_MAX) {
        reportError(QStringLiteral("Write_AAC: the tags do not fit a 32-bit atom"));
        return;
    }
    patches[scan.moov->start] = std::uint32_t(moovSize);
    for (const auto& [position, value] : scan.offsets) {
        // Data in front of the replaced range keeps its place. With the range at 5000, an old size
        // of 400 and a change of 100, an offset of 3000 stays and 9000 becomes 9100.
        if (value <= start + old)
            continue;
        const std::int64_t moved = value + change;
        if (moved > UINT32_MAX) {
            reportError(QStringLiteral("Write_AAC: chunk offsets would need 64 bits"));
            return;
        }
        patches[position] = std::uint32_t(moved);
    }

    FileReplacement replacement(thefile);
    const Ref<BinaryStream>& output = replacement.stream();
    // The chain stops at the first failure. Both copies look patches up by source position, so
    // table entries behind the new block are still found although their place in the output has
    // shifted.
    const bool written = output && tagfilecopy::copyRange(*source, *output, 0, start, patches) &&
                         (output->Write(block->Bytes()), output->LastErrorCode() == 0) &&
                         tagfilecopy::copyRange(*source, *output, start + old, source->Length(), patches);
    // Closed before the commit renames over the file, since Windows can refuse to replace a file
    // that is still open.
    source->Close();
    if (!written || !tagfilecopy::commit(replacement, *thefile)) {
        replacement.Discard();
        reportError(QStringLiteral("Write_AAC: the new file could not be written; the file is unchanged"));
    }
}
