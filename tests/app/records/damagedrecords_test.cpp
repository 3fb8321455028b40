// Damaged and foreign input: end offsets of 0, negative, backwards and past
// the end, huge counts, negative lengths and truncated files are rejected
// as damaged records, each well under a second, without reading, seeking or
// allocating outside the data (the sanitizer build checks the latter).
#include "base/records/columnrecords.h"
#include "base/records/dictrecords.h"
#include "base/records/keyrecords.h"
#include "base/records/midirecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "model/effects/effm.h"
#include "base/records/p662.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"

using platform::New;
using platform::Ref;

namespace {

// Still fits a signed 32-bit field, whose limit is 2147483647. The readers therefore meet a large
// positive count and not one that has wrapped to a negative number.
constexpr std::int64_t huge = 2000000000;
// In seconds. A reader that went through the claimed items one by one, or made room for them
// beforehand, would be likely to miss this.
constexpr double quickly = 1.0;

// One damaged input with the reader that must refuse it. `what` goes into the trace, so a failure
// names its case.
struct Damage {
    const char* what;
    QByteArray bytes;
    std::function<void(const Ref<bmStream>&)> read;
};

// A refused record (a version above the reader's) with that end offset.
QByteArray refusedWithEnd(std::int64_t end) { return RecordBytes().i32(0).header(999, end).i32(0).bytes; }

// Steps over the four bytes written in front of the record. With the record starting at 4 and not
// at 0, an end offset can be positive and still lie before the record.
void readAfterPrefix(const Ref<bmStream>& st, const std::function<void(const Ref<bmStream>&)>& read)
{
    st->SetPosition(4);
    read(st);
}

// Shared by the cases about end offsets. The refused record takes 16 bytes with its prefix: 4 of
// prefix, 8 of header and 4 of content. So an end offset of 8 falls inside the header, 2 falls
// before the record and 1000 lies past the data.
const auto readKeys = [](const Ref<bmStream>& st) { readAfterPrefix(st, [](const Ref<bmStream>& s) { writers::RKeys(s); }); };

} // namespace

// Takes the readers one at a time on data held in memory. Each must end in DamagedRecordException;
// another exception type or a normal return fails the case.
TEST(DamagedRecords, BadEndOffsetsHugeCountsAndNegativeLengthsAreRejected)
{
    // The sizes in the headers are true unless the case is about them, so that a reader gets past
    // the header and meets the bad count or length itself. A header of 8 bytes and a count of 4
    // give the end offset 12; two more 4-byte fields give 20.
    const Damage cases[] = {
        {"end offset 0", refusedWithEnd(0), readKeys},
        {"negative end offset", refusedWithEnd(-5), readKeys},
        {"end offset inside the header", refusedWithEnd(8), readKeys},
        {"end offset behind the record", refusedWithEnd(2), readKeys},
        {"end offset past the end", refusedWithEnd(1000), readKeys},
        {"no marker, end offset past the end", RecordBytes().i32(0).header(670, huge, 1234).bytes, readKeys},
        {"no record at the end of the data", RecordBytes().i32(0).bytes, readKeys},
        {"refused placement item inside a set",
         RecordBytes().record(100, [](RecordBytes& b) { b.i32(1).text("set").i32(3).header(5, 0); }).bytes,
         [](const Ref<bmStream>& st) { writers::rDevPlacementArr(st); }},
        {"huge column count", RecordBytes().header(667, 12).i32(huge).bytes,
         [](const Ref<bmStream>& st) { writers::RColumnStore(st); }},
        {"huge name count", RecordBytes().header(667, 20).i32(1).i32(huge).i32(0).bytes,
         [](const Ref<bmStream>& st) { writers::RColumnStore(st); }},
        {"huge dictionary count", RecordBytes().header(667, 12).i32(huge).bytes,
         [](const Ref<bmStream>& st) { writers::RDictString(st, 7); }},
        {"huge placement set count", RecordBytes().header(100, 12).i32(huge).bytes,
         [](const Ref<bmStream>& st) { writers::rDevPlacementArr(st); }},
        {"huge placement item count", RecordBytes().header(100, 20).i32(1).text("").i32(huge).bytes,
         [](const Ref<bmStream>& st) { writers::rDevPlacementArr(st); }},
        {"negative data length", RecordBytes().i32(-3).raw("abc").bytes, [](const Ref<bmStream>& st) { writers::ReadData(st); }},
        {"negative picture length", RecordBytes().header(667, 12).i32(-1).bytes,
         [](const Ref<bmStream>& st) { writers::RPocture(st); }},
        {"negative 32-bit text length", RecordBytes().i32(-1).bytes, [](const Ref<bmStream>& st) { p662::readString662(st); }},
        {"negative preference value length", RecordBytes().text("k").i16(8).i32(-4).bytes,
         [](const Ref<bmStream>& st) { pprefFile().ReadpprefItemFromStream(st); }},
        {"preference value past the end", RecordBytes().text("k").i16(8).i32(huge).bytes,
         [](const Ref<bmStream>& st) { pprefFile().ReadpprefItemFromStream(st); }},
        {"truncated older effect preset", RecordBytes().i32(1).raw(QByteArray(300, '\0')).bytes,
         [](const Ref<bmStream>& st) { effm::ReadEffectPreset673(st); }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stream for each case, so that no position or state is carried over from the reader
        // before.
        const Ref<bmStream> stream = readableStream(c.bytes);
        // The expectation sits inside the timed call, so one run of the reader is tested both for
        // its exception and for its time.
        EXPECT_LT(secondsFor([&] { EXPECT_THROW(c.read(stream), DamagedRecordException); }), quickly);
        // Even after the refusal the stream must stand within its data. A reader that first jumped
        // to the claimed offset and then threw would fail here. Standing exactly at the end is
        // allowed.
        EXPECT_GE(stream->Position(), 0);
        EXPECT_LE(stream->Position(), c.bytes.size());
    }
}

// The same claims in the places where whole files are read, and on a plain BinaryStream in place
// of the bmStream that the cases above use.
TEST(DamagedRecords, HugeCountsInFilesAndOnPlainStreams)
{
    // A preference file and a MIDI set-up file that claim two thousand
    // million items.
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    // The mark 1, a version of 1 and then the huge number where an empty file has -1. No item
    // follows, so the reader has to notice that the data ends.
    writeFile(settings->Child(QStringLiteral("claims"))->NativePath(), RecordBytes().i16(1).i32(1).i32(huge).bytes);
    EXPECT_LT(secondsFor([] { EXPECT_THROW(New<pprefFile>()->ReadPref(QStringLiteral("claims")), DamagedRecordException); }),
              quickly);
    // The marker of the read that did not finish names it.
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("claims"));

    const Ref<platform::FolderItem> setup = settings->Child(QStringLiteral("claims.zhc"));
    // 740 is the version that current set-up files start with. The huge number stands where the
    // file tells how many items follow.
    writeFile(setup->NativePath(), RecordBytes().i32(740).i32(huge).bytes);
    EXPECT_LT(secondsFor([&] { EXPECT_THROW(pprefFile54().ReadPref(setup), DamagedRecordException); }), quickly);
    // A huge key length on the file-mode stream of a set-up file.
    writeFile(setup->NativePath(), RecordBytes().i32(740).i32(1).i32(huge).i16(1).bytes);
    // This time the item count is small and the first key claims two thousand million bytes, so
    // the check on the count cannot be what stops the reader.
    EXPECT_LT(secondsFor([&] { EXPECT_THROW(pprefFile54().ReadPref(setup), DamagedRecordException); }), quickly);

    // A task list record whose header is in order and whose count is not.
    auto plain = New<platform::BinaryStream>(New<platform::MemoryBlock>(RecordBytes().header(100, 12).i32(huge).bytes));
    // Must come before the read, since the test bytes are little-endian. In the other order
    // 2000000000 (0x77359400) would be read as 0x00943577, and the header would be wrong too, so
    // the count would no longer be what is tested.
    plain->SetLittleEndian(true);
    EXPECT_LT(secondsFor([&] { EXPECT_THROW(writers::rTaskList(plain, New<taskListsc>()), DamagedRecordException); }), quickly);
}

TEST(DamagedRecords, TruncatedFilesEndQuickly)
{
    // Every truncation of the fixture preference file is rejected as
    // damaged: its item lengths tell. Set-up files carry no lengths: a
    // truncated one reads what is there. None hangs or crashes.
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    // A real file's bytes, cut at many lengths below. The cuts fall inside the header, the keys,
    // the lengths and the values, which no single made-up case would cover.
    const QByteArray prefs = fixtureBytes("ppreffs");
    // One file serves for all truncations and is written anew before each read.
    const Ref<platform::FolderItem> truncated = settings->Child(QStringLiteral("truncated"));
    double slowest = 0;
    // Every length up to 200 is tried, then every 97th: 198, 199, 200, 297, 394. The whole length
    // is left out, because the complete file is valid and must not throw.
    for (qsizetype length = 0; length < prefs.size(); length += length < 200 ? 1 : 97) {
        SCOPED_TRACE(length);
        writeFile(truncated->NativePath(), prefs.left(length));
        // Only the slowest read is kept, and it is compared with the limit once at the end.
        slowest = std::max(slowest, secondsFor([] {
                               EXPECT_THROW(New<pprefFile>()->ReadPref(QStringLiteral("truncated")), DamagedRecordException);
                           }));
    }
    for (const char* name : {"setup-739.zhc", "setup-740.zhc"}) {
        const QByteArray setup = fixtureBytes(name);
        // Steps of 7 bytes do not line up with the 2- and 4-byte fields, so the cuts fall at
        // varying places within them.
        for (qsizetype length = 0; length < setup.size(); length += 7) {
            writeFile(truncated->NativePath(), setup.left(length));
            slowest = std::max(slowest, secondsFor([&] {
                                   // Both outcomes are accepted: a normal return with the items
                                   // read so far, or the refusal. Any other exception leaves the
                                   // lambda and fails the test.
                                   try {
                                       pprefFile54().ReadPref(truncated);
                                   } catch (const DamagedRecordException&) {
                                   }
                               }));
        }
    }
    EXPECT_LT(slowest, quickly);
    // As none of the shortened preference files was read to its end, the marker still holds their
    // name.
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("truncated"));
}
