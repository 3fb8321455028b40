// Stored counts that the data cannot hold: every reader checks a count
// against the bytes that remain before it makes anything, on file-backed,
// plain and memory streams alike. A count of 0x7FFFFFF0 is refused as a
// damaged record without the 2 GB it claims ever being reserved (each case
// runs in a child process whose address space is capped).
#include "base/records/columnrecords.h"
#include "base/records/devicerecords.h"
#include "base/records/dictrecords.h"
#include "model/records/libraryrecords.h"
#include "model/records/noterecords.h"
#include "model/records/playlistrecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "model/lists/playlistsaveopts.h"
#include "model/library/tabmodule.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <new>

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t claimed = 0x7FFFFFF0;

// How a read ended.
enum Outcome { Damaged = 10, Read = 11, OutOfMemory = 12, OtherFailure = 13 };

const char* outcomeName(int outcome)
{
    switch (outcome) {
    case Damaged: return "damaged record";
    case Read: return "read without error";
    case OutOfMemory: return "out of memory";
    case OtherFailure: return "another exception";
    default: return "crashed";
    }
}

// Runs the read in a child process. Outside the sanitizer builds (whose
// shadow memory needs the address space) the child may grow by half a
// gigabyte at most, so a reader that reserves what a count claims fails.
int outcomeOf(const std::function<void()>& read)
{
    const pid_t child = ::fork();
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        limit.rlim_cur = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        int outcome = Read;
        try {
            read();
        } catch (const DamagedRecordException&) {
            outcome = Damaged;
        } catch (const std::bad_alloc&) {
            outcome = OutOfMemory;
        } catch (...) {
            outcome = OtherFailure;
        }
        ::_exit(outcome);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bytes written to a file of the settings folder.
Ref<platform::FolderItem> fileOf(const QByteArray& bytes)
{
    const Ref<platform::FolderItem> file = prefmo::GetSettingsFolder(0)->Child(QStringLiteral("counted"));
    writeFile(file->NativePath(), bytes);
    return file;
}

// A little-endian plain stream over the file.
Ref<platform::BinaryStream> plainFile(const QByteArray& bytes)
{
    const Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*fileOf(bytes));
    stream->SetLittleEndian(true);
    return stream;
}

// A file-mode record stream over the file.
Ref<bmStream> recordFile(const QByteArray& bytes)
{
    const Ref<bmStream> stream = Module1::openasbmstream(fileOf(bytes), false);
    stream->SetLittleEndian(true);
    return stream;
}

// A playlist record of version 671 up to its entry count.
QByteArray playlistWithEntries(std::int64_t count)
{
    RecordBytes b;
    b.header(671, 0).i16(1).text(QStringLiteral("List"));
    for (int i = 0; i < 8; ++i)
        b.i8(0);
    b.i32(0).i8(0).i8(0).i32(7).i32(0);
    for (int i = 0; i < 20; ++i)
        b.i32(0);
    return b.i32(count).bytes;
}

struct CountCase {
    const char* what;
    std::function<QByteArray(std::int64_t count)> bytes;
    std::function<void(const QByteArray&)> read;
};

// Every reader of a stored count, each on a file-backed stream.
const std::vector<CountCase>& countCases()
{
    const auto onFile = [](auto reader) {
        return [reader](const QByteArray& bytes) { reader(recordFile(bytes)); };
    };
    static const std::vector<CountCase> cases = {
        {"bare picture on a plain file stream", [](std::int64_t n) { return RecordBytes().i32(n).raw("\x89PNG").bytes; },
         [](const QByteArray& bytes) { writers::RPoctureNH(plainFile(bytes)); }},
        {"bare picture on a plain memory stream",
         [](std::int64_t n) { return RecordBytes().i32(n).raw("\x89PNG").bytes; },
         [](const QByteArray& bytes) {
             auto plain = New<platform::BinaryStream>(New<platform::MemoryBlock>(bytes));
             plain->SetLittleEndian(true);
             writers::RPoctureNH(plain);
         }},
        {"task list on a plain file stream", [](std::int64_t n) { return RecordBytes().header(100, 12).i32(n).bytes; },
         [](const QByteArray& bytes) { writers::rTaskList(plainFile(bytes), New<taskListsc>()); }},
        {"grouping types", [](std::int64_t n) { return RecordBytes().header(101, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rGroupingTypes(s); })},
        {"top folders", [](std::int64_t n) { return RecordBytes().header(100, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rtopfolders(s, nullptr); })},
        {"library record", [](std::int64_t n) { return RecordBytes().header(100, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rPlitLibrary(s, New<plitLibrary>()); })},
        {"word replacements", [](std::int64_t n) { return RecordBytes().header(90, 14).i16(1).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rWordReplacements(s); })},
        {"playlist entries", playlistWithEntries, onFile([](const Ref<bmStream>& s) { writers::RPlaylist(s, false, 0); })},
        {"playlist document entries", [](std::int64_t n) { return RecordBytes().header(102, 16).i32(0).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::RplitliSave(s, New<playlistSaveOpts>()); })},
        {"notes", [](std::int64_t n) { return RecordBytes().header(101, 13).i8(1).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rNotes(s); })},
        {"text dictionary", [](std::int64_t n) { return RecordBytes().header(667, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::RDictString(s, 3); })},
        {"integer dictionary", [](std::int64_t n) { return RecordBytes().header(667, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::RDictInt(s, 1); })},
        {"column set", [](std::int64_t n) { return RecordBytes().header(667, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::RColumnStore(s); })},
        {"column names", [](std::int64_t n) { return RecordBytes().header(667, 24).i32(1).i32(n).i32(0).i32(0).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::RColumnStore(s); })},
        {"placement sets", [](std::int64_t n) { return RecordBytes().header(100, 12).i32(n).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rDevPlacementArr(s); })},
        {"placement items", [](std::int64_t n) { return RecordBytes().header(100, 26).i32(1).text("").i32(n).i32(0).i32(0).bytes; },
         onFile([](const Ref<bmStream>& s) { writers::rDevPlacementArr(s); })},
        {"settings file items", [](std::int64_t n) { return RecordBytes().i16(1).i32(1).i32(n).bytes; },
         [](const QByteArray& bytes) {
             fileOf(bytes);
             New<pprefFile>()->ReadPref(QStringLiteral("counted"));
         }},
    };
    return cases;
}

} // namespace

TEST(StoredCounts, ACountBeyondTheDataIsADamagedRecordAndNothingIsReserved)
{
    for (const CountCase& c : countCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.bytes(claimed);
        const int outcome = outcomeOf([&] { c.read(bytes); });
        EXPECT_EQ(outcome, Damaged) << outcomeName(outcome);
    }
}

// The bare picture that claims 2 GB: eight bytes, read from a file.
TEST(StoredCounts, TheEightBytePictureThatClaimsTwoGigabytes)
{
    const QByteArray bytes = QByteArray::fromHex("F0FFFF7F89504E47");
    const int outcome = outcomeOf([&] { writers::RPoctureNH(plainFile(bytes)); });
    EXPECT_EQ(outcome, Damaged) << outcomeName(outcome);
    // A plain stream's raw read never reserves more than remains either.
    const int raw = outcomeOf([&] {
        const Ref<platform::BinaryStream> stream = plainFile(bytes);
        if (stream->Read(claimed).size() != 8 || stream->LastErrorCode() != platform::FileError::EndOfFile)
            throw platform::RuntimeException("the read did not give the bytes there are");
    });
    EXPECT_EQ(raw, Read) << outcomeName(raw);
}
