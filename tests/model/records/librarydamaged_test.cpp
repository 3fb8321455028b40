// Damaged song, loop, entry, note and picture records: counts that the data
// cannot hold, coordinates no drawing gives, entries nested without end and
// records cut short are rejected as damaged records (or read as far as they
// go), each well under a second, never reading or allocating outside the
// data (the sanitizer build checks the latter).
#include "model/records/entryrecords.h"
#include "model/records/imgrecords.h"
#include "model/records/noterecords.h"
#include "base/records/records.h"
#include "model/records/songrecords.h"
#include "tests/model/records/libraryrecordtest.h"
#include "tests/app/libraryreaders.h"
#include "model/songs/bookmarks.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"

#include <QDir>

#include <cstring>
#include <limits>

using platform::New;
using platform::Ref;

namespace {

class LibraryDamaged : public LibraryRecordTest {};

constexpr std::int64_t huge = 2000000000;
constexpr double quickly = 1.0;
// A value that stands out in written bytes, to find the field before it.
constexpr double marker = 1234.5678125;

// The bytes with the count that precedes the marker's first occurrence
// (`width` bytes wide) set to the value.
QByteArray withCountBeforeMarker(QByteArray bytes, int width, std::int64_t value)
{
    const QByteArray pattern(reinterpret_cast<const char*>(&marker), sizeof marker);
    const qsizetype at = bytes.indexOf(pattern);
    EXPECT_GE(at, width) << "marker not written";
    if (width == 2) {
        const auto narrow = std::int16_t(value);
        std::memcpy(bytes.data() + at - 2, &narrow, 2);
    } else {
        const auto wide = std::int32_t(value);
        std::memcpy(bytes.data() + at - 4, &wide, 4);
    }
    return bytes;
}

QByteArray songWith(const std::function<void(Song&)>& fill)
{
    auto song = New<Song>();
    fill(*song);
    return bytesOf([&](const Ref<bmStream>& s) { writers::WSong(s, song, 0); });
}

// The start of a picture edit record up to its first polygon list.
RecordBytes editsHead()
{
    RecordBytes b;
    b.header(101, 0).i32(1);
    for (int i = 0; i < 5; ++i)
        b.f64(0);
    b.i32(0).i32(0).i32(0).i32(0).i8(0).i8(0).i8(0).i32(0).i32(0);
    return b;
}

// A chain of entries, each the first sample of the one before.
Ref<plit> nestedEntries(int depth)
{
    auto entry = New<plit>(New<Song>());
    for (int i = 1; i < depth; ++i) {
        auto outer = New<plit>(New<Song>());
        outer->smp[0] = entry;
        entry = outer;
    }
    return entry;
}

using Reader = std::function<void(const Ref<bmStream>&)>;

const Reader songReader = [](const Ref<bmStream>& s) { writers::RSong(s, 0); };
const Reader entryReader = [](const Ref<bmStream>& s) { writers::Rplit(s, 0); };
const Reader editsReader = [](const Ref<bmStream>& s) { writers::rImgData(s); };

} // namespace

TEST_F(LibraryDamaged, CountsTheDataCannotHoldAreRejected)
{
    auto splits = New<plit>(New<Song>());
    splits->spPre = {marker};
    const QByteArray entry = bytesOf([&](const Ref<bmStream>& s) { writers::Wplit(s, splits, 0); });
    const QByteArray cues = songWith([](Song& s) { s.pstarttime.append(New<bookmarkp>(marker, QString())); });
    const QByteArray loops = songWith([](Song& s) {
        auto loop = New<bookmarkpl>();
        loop->p = marker;
        s.loopp = {loop};
    });
    const QByteArray startTimes668 = RecordBytes()
                                         .header(668, 0)
                                         .text("k")
                                         .f64(0)
                                         .i8(0)
                                         .f64(0)
                                         .i32(0)
                                         .record(671, [](RecordBytes& t) { t.i16(0); })
                                         .record(680, [](RecordBytes& p) { p.i32(0); })
                                         .i32(0)
                                         .f32(0)
                                         .f32(0)
                                         .i32(huge)
                                         .bytes;
    const struct {
        const char* what;
        QByteArray bytes;
        Reader read;
    } cases[] = {
        {"huge split count", withCountBeforeMarker(entry, 4, huge), entryReader},
        {"huge start time count", startTimes668, entryReader},
        {"cue count beyond the data", withCountBeforeMarker(cues, 2, 32767), songReader},
        {"loop count beyond the data", withCountBeforeMarker(loops, 2, 32767), songReader},
        {"huge note count", RecordBytes().header(101, 0).i8(1).i32(huge).bytes,
         [](const Ref<bmStream>& s) { writers::rNotes(s); }},
        {"huge polygon count", editsHead().i32(huge).bytes, editsReader},
        {"huge point count", editsHead().i32(1).i32(huge).bytes, editsReader},
        {"coordinate not a number", editsHead().i32(1).i32(1).f64(std::numeric_limits<double>::quiet_NaN()).f64(0).bytes,
         editsReader},
        {"coordinate beyond the integers", editsHead().i32(1).i32(1).f64(1.0e300).f64(0).bytes, editsReader},
        {"entries nested without end", bytesOf([](const Ref<bmStream>& s) {
             writers::Wplit(s, nestedEntries(writers::plitNestingLimit + 1), 0);
         }),
         entryReader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<bmStream> stream = readableStream(c.bytes);
        EXPECT_LT(secondsFor([&] { EXPECT_THROW(c.read(stream), DamagedRecordException); }), quickly);
        EXPECT_GE(stream->Position(), 0);
        EXPECT_LE(stream->Position(), c.bytes.size());
    }

    // As deep as stored lists go, entries nest and read.
    const Ref<plit> deep = writers::Rplit(
        readableStream(bytesOf([](const Ref<bmStream>& s) { writers::Wplit(s, nestedEntries(writers::plitNestingLimit), 0); })),
        0);
    ASSERT_TRUE(deep);
    EXPECT_TRUE(deep->smp[0]);
}

TEST_F(LibraryDamaged, APlaylistDocumentEntryWithoutItsSongFails)
{
    // Mode 2 keeps the song inline; a refused song record leaves the entry
    // without one, which the reader reports instead of making up a song.
    auto song = New<Song>();
    QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::Wplit(s, New<plit>(song), 2); });
    const QByteArray songHeader = RecordBytes().i16(6692).i16(684).bytes;
    const qsizetype at = bytes.indexOf(songHeader);
    ASSERT_GT(at, 0);
    bytes[at + 2] = char(685 & 0xff);
    bytes[at + 3] = char(685 >> 8);
    EXPECT_THROW(writers::Rplit(readableStream(bytes), 2), platform::MissingObjectException);
}

TEST_F(LibraryDamaged, RecordsCutShortEndQuickly)
{
    // Every cut of every fixture: rejected as damaged, or read as far as the
    // data goes; nothing hangs, crashes or reads outside the data.
    const QStringList names = QDir(QStringLiteral(ZEMBRIO_LIBRARY_RECORD_FIXTURES)).entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    const auto& readers = libraryRecordReaders();
    double slowest = 0;
    std::int64_t rejected = 0;
    for (const QString& name : names) {
        const QByteArray whole = libraryFixture(name);
        for (qsizetype length = 0; length < whole.size(); length += 1 + length / 64) {
            const QByteArray cut = whole.left(length);
            for (const Reader& read : readers) {
                const Ref<bmStream> stream = readableStream(cut);
                slowest = std::max(slowest, secondsFor([&] {
                                       try {
                                           read(stream);
                                       } catch (const DamagedRecordException&) {
                                           ++rejected;
                                       }
                                   }));
                ASSERT_LE(stream->Position(), cut.size()) << name.toStdString() << " cut at " << length;
            }
        }
    }
    EXPECT_GT(rejected, 0);
    EXPECT_LT(slowest, quickly);
}
