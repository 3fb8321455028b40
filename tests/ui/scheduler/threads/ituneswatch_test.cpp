// The iTunes watch thread's body with the real reader and library file: a
// changed file is read once and not again while the read pass waits to be
// taken in; nothing is read while the library is not in use or has no file;
// a stop ends a pass at its next track, keeping nothing of it, and the file
// is read again afterwards.
#include "tests/app/libraryimport/itunes/itunestest.h"
#include "tests/ui/scheduler/threads/threadstest.h"

#include "app/appobject.h"
#include "base/files/blankthread.h"
#include "ui/main/maw.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::New;
using platform::Ref;
using threadstest::Clock;
using threadstest::secondsSince;
using threadstest::settle;

// Counts the passes that reached the playlists.
class CountingReader : public iTunesBaseLibrary {
public:
    bool ParsePlaylistData() override
    {
        ++passes;
        return iTunesBaseLibrary::ParsePlaylistData();
    }
    int passes = 0;
};

class iTunesWatch : public iTunesImportTest {
protected:
    void SetUp() override
    {
        iTunesImportTest::SetUp();
        counting->LibraryFile = reader->LibraryFile;
        // The file as the start-up read it.
        counting->IgnoreCurrent();
        counting->inited = 1;
        app().iTunesSync = counting;
    }
    void TearDown() override
    {
        if (window->rtThread)
            window->rtThread->StopRun(blankthread::stopLimit);
        window = nullptr;
        iTunesImportTest::TearDown();
    }
    void watch() { window->DoneLoading(); }

    Ref<CountingReader> counting = New<CountingReader>();
    Ref<maw> window = New<maw>();
};

TEST_F(iTunesWatch, AChangedFileIsReadOnceAndNotAgainWhileThePassWaits)
{
    watch();
    touch();
    ASSERT_TRUE(settle([&] { return counting->IsUpdated; }, 3s));
    EXPECT_EQ(counting->passes, 1);
    EXPECT_EQ(counting->IntiTunesTrack.size(), 2);
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0) << "nothing taken in by the thread";

    // A second change while the pass waits is not read, however long.
    touch(20);
    settle([] { return false; }, 2300ms);
    EXPECT_EQ(counting->passes, 1);
    EXPECT_EQ(counting->IntiTunesTrack.size(), 2);

    // Taken in as the main thread takes it in: the next cycle reads the
    // second change.
    window->rtThread->Suspend();
    counting->Finalize();
    window->rtThread->Resume();
    EXPECT_EQ(tabmodule::trackdict()->Count(), 2);
    ASSERT_TRUE(settle([&] { return counting->IsUpdated; }, 3s));
    EXPECT_EQ(counting->passes, 2);

    // The stop does not wait out the body's pause of a second.
    const auto start = Clock::now();
    EXPECT_TRUE(window->rtThread->StopRun(blankthread::stopLimit));
    EXPECT_LT(secondsSince(start), 0.3);
}

TEST_F(iTunesWatch, NothingIsReadWithoutTheLibraryInUseOrWithoutAFile)
{
    const struct {
        const char* what;
        bool inUse;
        bool withFile;
    } cases[] = {
        {"library not in use", false, true},
        {"no library file", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::useituneslibrary = c.inUse;
        counting->LibraryFile = c.withFile ? reader->LibraryFile : nullptr;
        const std::int64_t reads = counting->reads;
        watch();
        touch();
        settle([] { return false; }, 1300ms);
        EXPECT_EQ(counting->reads, reads) << "the reader was not even asked";
        EXPECT_FALSE(counting->IsUpdated);
        EXPECT_NE(window->rtThread->State(), platform::ThreadState::NotRunning) << "the body goes on checking";
        EXPECT_TRUE(window->rtThread->StopRun(blankthread::stopLimit));
    }
}

TEST_F(iTunesWatch, AStopEndsAPassAtItsNextTrackKeepingNothingAndTheFileIsReadAgain)
{
    constexpr int added = 10000;
    QString tracks;
    for (int i = 1; i <= added; ++i)
        tracks += QStringLiteral("\t\t<key>%1</key>\n\t\t<dict>\n"
                                 "\t\t\t<key>Track ID</key><integer>%1</integer>\n"
                                 "\t\t\t<key>Name</key><string>Tone %1</string>\n"
                                 "\t\t\t<key>Track Type</key><string>File</string>\n"
                                 "\t\t\t<key>Location</key><string>file://localhost/Users/dj/Music/tone%20%1.mp3</string>\n"
                                 "\t\t</dict>\n")
                      .arg(i + 5000);
    const QString tracksEnd = QStringLiteral("\t</dict>\n\t<key>Playlists</key>");
    rewrite({{tracksEnd, tracks + tracksEnd}});
    const std::int64_t secondsBefore = prefmo::lastXMLdate_totalseconds;

    watch();
    ASSERT_TRUE(settle([&] { return counting->IsParsing; }, 3s));
    const auto start = Clock::now();
    EXPECT_TRUE(window->rtThread->StopRun(blankthread::stopLimit));
    EXPECT_LT(secondsSince(start), 0.3);
    EXPECT_FALSE(counting->IsParsing);
    EXPECT_FALSE(counting->IsUpdated);
    EXPECT_TRUE(counting->IntiTunesTrack.isEmpty());
    EXPECT_TRUE(counting->IntiTunesPlaylist.isEmpty());
    EXPECT_FALSE(counting->LibStream);
    EXPECT_EQ(counting->passes, 0) << "stopped among the tracks";
    EXPECT_EQ(prefmo::lastXMLdate_totalseconds, secondsBefore);

    // The file still counts as changed: the next check reads all of it.
    counting->ParseLibraryFile(true, false, false);
    EXPECT_TRUE(counting->IsUpdated);
    EXPECT_EQ(counting->IntiTunesTrack.size(), 2 + added);
    EXPECT_EQ(counting->passes, 1);
}

} // namespace
