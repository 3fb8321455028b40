// The program's movie player on a scripted platform player: the deck sync's
// tolerance and hold-off, the rate taken from an entry, the cue point, the
// fit into an area, the stop at the movie's end; and the built-in player
// opening a real movie made by ffmpeg.
#include "model/decks/pplastate.h"
#include "base/settings/prefs.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/gui/movie.h"
#include "platform/gui/movieplayer.h"
#include "tests/support/guiapp.h"
#include "tests/support/moviefiles.h"
#include "tests/ui/pictures/video/fakemovieplayer.h"
#include "ui/library/video/movp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;
using movietest::FakeMoviePlayer;
using movietest::ScopedFakePlayers;

namespace {

// Runs the program's movie player on a scripted platform player, so the tests set the position,
// length and time themselves and read back what the player was told to do. The base fixture
// installs the scripted player's factory, clock, settings and decks; the movie player is made
// after that and picks its platform player up from the factory. Two short movie files are made
// once for the whole suite, to give real frame sizes. The last test stands outside the fixture and
// plays a real file with the built-in player.
class MoviePlayer : public movietest::MovieFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the new movie player is to find the fresh settings and
        // decks in place.
        MovieFixture::SetUp();
        mp = New<movp>();
        // A plain pointer to the player made last, without ownership; it must not be used once mp
        // has been released.
        player = players.last;
    }
    void TearDown() override
    {
        // Released while the test's settings and decks are still installed, before the base puts
        // the old ones back.
        mp = nullptr;
        MovieFixture::TearDown();
    }
    static void SetUpTestSuite()
    {
        // The suite's setup is static and runs before any test object exists, so the folder is a
        // static pointer and not a fixture member.
        folder = new QTemporaryDir();
        moviefiles::ffmpeg({"-f", "lavfi", "-i", "testsrc=d=1:s=320x240:r=25", "-c:v", "mpeg4", "-q:v", "2",
                            folder->filePath(QStringLiteral("small.mp4"))});
        moviefiles::ffmpeg({"-f", "lavfi", "-i", "testsrc=d=1:s=640x480:r=25", "-c:v", "mpeg4", "-q:v", "2",
                            folder->filePath(QStringLiteral("large.mp4"))});
    }
    static void TearDownTestSuite()
    {
        // Deleting the folder object also removes the movie files from disk.
        delete folder;
        folder = nullptr;
    }
    static Ref<platform::Movie> movie(const char* name)
    {
        return platform::Movie::Open(folder->filePath(QString::fromLatin1(name)));
    }
    static Ref<plit> entry(double startTime)
    {
        auto shown = New<plit>(New<Song>());
        shown->pstCreateIf();
        shown->SetStartTime(0, startTime);
        return shown;
    }

    static QTemporaryDir* folder;
    Ref<movp> mp;
};

QTemporaryDir* MoviePlayer::folder = nullptr;

TEST_F(MoviePlayer, TheDeckPullsTheMovieBackOnlyPastItsToleranceOnceTheHoldOffIsOver)
{
    struct Case {
        std::int64_t ticksAfterSet;
        double deck;
        double expected;
    };
    const Case cases[] = {
        {119, 20, 10},      // a drift of 10 s, still held off
        {120, 20, 20},      // the hold-off is over: one jump
        {500, 11.5, 10},    // exactly 1.5 s is left alone
        {500, 11.5001, 11.5001},
        {500, 8.4, 8.4},    // a movie ahead of its deck too
    };
    for (const Case& c : cases) {
        // Sets the movie to 10 and starts the hold-off again, so the cases do not depend on one
        // another.
        mp->PositionSet(10);
        clock.advanceTicks(c.ticksAfterSet);
        // A sync acts from 120 ticks after the last set and only on a drift of more than 1.5
        // seconds either way. A deck at 8.4 is 1.6 behind the movie, so the movie jumps back; at
        // 11.5 the drift is exactly 1.5 and nothing moves.
        mp->Synctoaudioplayer(c.deck);
        EXPECT_DOUBLE_EQ(player->position, c.expected) << c.ticksAfterSet << " ticks, deck at " << c.deck;
    }
}

TEST_F(MoviePlayer, PausingAndPlayPauseHoldTheSyncOffAgain)
{
    mp->SetMovie(movie("small.mp4"));
    // Lets any hold-off from opening the movie run out, so what follows comes from the pause
    // alone.
    clock.advanceTicks(1000);
    mp->Pause();
    clock.advanceTicks(60);
    mp->Synctoaudioplayer(30);
    EXPECT_DOUBLE_EQ(player->position, 0) << "a second after a pause";
    mp->Playpause();
    EXPECT_TRUE(mp->ispl);
    EXPECT_EQ(mp->autom, 0);
    // By now 179 ticks have passed since the pause, more than its own hold-off of 120. That the
    // movie still stays at 0 shows that Playpause began a new one.
    clock.advanceTicks(119);
    mp->Synctoaudioplayer(30);
    EXPECT_DOUBLE_EQ(player->position, 0);
    clock.advanceTicks(1);
    mp->Synctoaudioplayer(30);
    EXPECT_DOUBLE_EQ(player->position, 30);
}

TEST_F(MoviePlayer, AVideoWindowOpeningTakesTheEntrysRateWithinItsLimits)
{
    struct Case {
        double ratev;
        double expected;
    };
    // Rates are kept between 0.1 and 4. The order counts: the last case has no rate of its own and
    // expects the 2.5 left by the case before it, on the same player.
    const Case cases[] = {{6, 4}, {0.05, 0.1}, {2.5, 2.5}, {0, 2.5}}; // 0: the rate before stays
    for (const Case& c : cases) {
        const Ref<plit> shown = entry(0);
        shown->pstCreateIf()->ratev = c.ratev;
        shown->CuePoint(0, 3.5);
        mp->opencomp(movie("small.mp4"), shown);
        EXPECT_DOUBLE_EQ(mp->rated, c.expected) << c.ratev;
        EXPECT_EQ(mp->entry, shown);
        EXPECT_DOUBLE_EQ(player->position, 3.5) << "at the entry's cue point";
        EXPECT_FALSE(player->playing) << "opening does not play";
        EXPECT_EQ(player->volume, 0) << "the video window's movie is silent";
        // The test clock has not moved since the call, so the noted tick equals the present one.
        EXPECT_EQ(mp->syncdelay, platform::Ticks()) << "the sync is held off after opening";
    }
}

TEST_F(MoviePlayer, TheCuePointCountsFromTheEntrysStartTimeAtTheRate)
{
    mp->SetMovie(movie("small.mp4"));
    mp->entry = entry(10);
    mp->rated = 2;
    player->position = 16;
    // (16 - 10) / 2 = 3: the distance from the start time, divided by the rate.
    EXPECT_DOUBLE_EQ(mp->getPositionfromCue(), 3);
    mp->PositionfromCue(3);
    EXPECT_DOUBLE_EQ(player->position, 13) << "no division by the rate on the way back";

    mp->Play();
    // Stops the movie and goes back to the entry's start time of 10, not to the start of the file.
    mp->Cue();
    EXPECT_FALSE(player->playing);
    EXPECT_DOUBLE_EQ(player->position, 10);
    player->position = 42;
    // The opposite direction to Cue: the present position becomes the entry's start time.
    // filestart below goes to 0 whatever that time is.
    mp->Cueset();
    EXPECT_DOUBLE_EQ(mp->entry->StartTime(0, false), 42);
    mp->filestart();
    EXPECT_DOUBLE_EQ(player->position, 0);

    mp->entry = nullptr;
    EXPECT_THROW(mp->Cue(), platform::MissingObjectException) << "no entry";
}

TEST_F(MoviePlayer, FitsTheMovieIntoItsAreaCentredButNeverAboveOrLeftOfIt)
{
    struct Case {
        const char* file;
        std::int64_t left, top, width, height;
        std::int64_t placedLeft, placedTop, placedWidth, placedHeight;
    };
    // The smaller of the two ratios sets the size. In 1000x600 a 320x240 movie could grow by 3.125
    // or 2.5, so it becomes 800x600 with its left at (1000 - 800) / 2 = 100. The strip counts in
    // the centring: 258 high in 600 gives 10 + 342 / 2 = 181, while 318 in 300 would give 31 and
    // is held at the area's top, 40.
    const Case cases[] = {
        {"small.mp4", 0, 0, 1000, 600, 100, 0, 800, 618},  // scaled by 2.5, the 18-pixel strip added
        {"large.mp4", 0, 40, 400, 300, 0, 40, 400, 318},   // the centred top would lie above the area
        {"small.mp4", 20, 10, 320, 600, 20, 181, 320, 258}, // room below: centred down
    };
    for (const Case& c : cases) {
        mp->arlef = c.left;
        mp->art = c.top;
        mp->arw = c.width;
        mp->arh = c.height;
        const Ref<platform::Movie> shown = movie(c.file);
        ASSERT_TRUE(shown) << c.file;
        mp->Res(shown);
        EXPECT_EQ(mp->left, c.placedLeft) << c.file << " in " << c.width << "x" << c.height;
        EXPECT_EQ(mp->top, c.placedTop) << c.file << " in " << c.width << "x" << c.height;
        EXPECT_EQ(mp->width, c.placedWidth) << c.file << " in " << c.width << "x" << c.height;
        EXPECT_EQ(mp->height, c.placedHeight) << c.file << " in " << c.width << "x" << c.height;
    }
}

TEST_F(MoviePlayer, ItsPassStopsAtTheMoviesEndNotBefore)
{
    mp->SetMovie(movie("small.mp4"));
    // Set after the movie is opened; the scripted player reports whatever length it holds when
    // asked.
    player->duration = 5;
    mp->Play();
    player->position = 4.96;
    mp->Timer();
    EXPECT_TRUE(mp->ispl) << "short of its end";
    player->position = 5;
    mp->Timer();
    EXPECT_FALSE(mp->ispl) << "at its end exactly";

    mp->entry = entry(0);
    mp->rated = 1.5;
    // The movie is already stopped here, so the rate is recorded in the entry whether or not it
    // plays.
    mp->Timer();
    EXPECT_DOUBLE_EQ(mp->entry->pst()->ratev, 1.5) << "the pass records the rate in the entry";
}

// The built-in player over QtMultimedia on a real movie file.
TEST(MovieFile, TheBuiltInPlayerOpensAnAviMovieAndReportsItsLength)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("test.avi"));
    ASSERT_TRUE(moviefiles::ffmpeg({"-f", "lavfi", "-i", "testsrc=d=5:s=320x240", "-c:v", "mjpeg", "-pix_fmt",
                                    "yuvj420p", path}));
    // No scripted factory is installed outside the fixture, so this makes the built-in player.
    auto mp = New<movp>();
    const Ref<platform::Movie> movie = platform::Movie::Open(path);
    ASSERT_TRUE(movie);
    mp->SetMovie(movie);
    // The file opens in the background and the length stays 0 until it has, so the test must wait
    // before it compares the length.
    ASSERT_TRUE(guitest::waitUntil([&] { return mp->player->Duration() > 0; }, 10000)) << "the movie opens";
    EXPECT_NEAR(mp->Duration(), 5.0, 0.05);
    QImage frame;
    // Set before Play so that the first frames are caught; each arrival replaces the one kept
    // before.
    mp->frameArrived = [&] { frame = mp->frame; };
    mp->Play();
    EXPECT_TRUE(mp->ispl);
    ASSERT_TRUE(guitest::waitUntil([&] { return !frame.isNull() && double(mp->position) > 0.2; }, 10000))
        << "frames arrive while it plays";
    // The frame comes in the movie's own size, not fitted to an area.
    EXPECT_EQ(frame.size(), QSize(320, 240));
    mp->Stop();
    EXPECT_FALSE(mp->ispl);
}

} // namespace
