// The video window's control strip and placement on a scripted platform
// player: the strip's buttons in their row, the typed and slid rate, the
// time display; the player's area for each full-screen mode, the change to
// full screen over the injected screen and back to the clamped windowed
// rectangle, and the clicks into the video. Grab video.png under
// build/screens/ui-picturewindow/.
#include "model/decks/pplastate.h"
#include "base/system/screens.h"
#include "base/settings/prefs.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/gui/movie.h"
#include "tests/support/guiapp.h"
#include "tests/support/moviefiles.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "tests/ui/pictures/video/fakemovieplayer.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/library/video/compvidwin.h"
#include "ui/library/video/movcont.h"
#include "ui/library/video/movp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;
using platform::Variant;
using movietest::FakeMoviePlayer;
using movietest::ScopedFakePlayers;

namespace {

// Each test gets a fresh window on a scripted player. The tests call the window's and strip's
// handlers directly and then read the state these leave behind. A requested mode goes into
// cont->fullmode, and Timer1_Action carries it out and records it in wasfull, so a test that sets
// fullmode alone has not yet moved the window.
class VideoWindow : public movietest::MovieFixture {
protected:
    // The clip is encoded once for the suite and shared by the tests, which open it by path and
    // don't change it. It lasts one second at 320 x 240 and 25 frames a second.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir();
        moviefiles::ffmpeg({"-f", "lavfi", "-i", "testsrc=d=1:s=320x240:r=25", "-c:v", "mpeg4", "-q:v", "2",
                            folder->filePath(QStringLiteral("clip.mp4"))});
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override
    {
        MovieFixture::SetUp();
        // One screen of fixed size, so the full-screen rectangle and the clamping limits don't
        // depend on the machine that runs the test.
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}}; });
        window = New<compvidwin>();
        // Read right after the window is made, so that this is the window's own player. A test
        // that builds another window keeps this older player here and must read players.last
        // again.
        player = players.last;
    }
    void TearDown() override
    {
        // The window is hidden and released while the injected screen is still in place. The
        // screen source is global and would otherwise carry over into the next test.
        window->hide();
        window = nullptr;
        windowmod::SetScreenSource(nullptr);
        MovieFixture::TearDown();
    }
    // The window built for a list's movie (mode 0), showing the clip.
    void openClip(std::int64_t mode = 0)
    {
        // Construct comes first because it builds the strip for the mode. The entry wraps an empty
        // song and gives the rate a place to be recorded in.
        window->Construct(mode);
        auto entry = New<plit>(New<Song>());
        window->OpenNotComp(platform::Movie::Open(folder->filePath(QStringLiteral("clip.mp4"))), entry);
    }
    Variant event(const char* name, std::int64_t code, const Variant& value = Variant(), const Ref<sc>& control = nullptr)
    {
        // Calls the strip's handler as a control would. As used here, code 0 asks for a value, 1
        // for a text, 2 reports an action, and 31 asks for the caption of the control passed
        // along.
        return window->cont->interfacEvents(QString::fromLatin1(name), value, code, 0, control, false, false);
    }

    // A pointer, so that the directory lives exactly from suite set-up to tear-down. Deleting it
    // removes the clip from disk.
    static QTemporaryDir* folder;
    Ref<compvidwin> window;
};

QTemporaryDir* VideoWindow::folder = nullptr;

TEST_F(VideoWindow, TheStripsButtonsFollowTheTimeDisplayTwoPixelsApart)
{
    for (const std::int64_t mode : {0, 1}) {
        // A new window for each mode, so the counts below belong to a single Construct call.
        window = New<compvidwin>();
        window->Construct(mode);
        const movcont& strip = *window->cont;
        ASSERT_EQ(strip.btn.size(), 7u);
        const QStringList labels = {"Cue", "> ||", "FS", "Set", "<<", ">>", "Fullsc"};
        // The expected left edge, carried from button to button: one 30 pixels wide at 104 would
        // put the next at 136. After the loop it stands two pixels past the last button, which is
        // where the slider has to begin.
        std::int64_t x = 104;
        for (std::size_t i = 0; i < strip.btn.size(); ++i) {
            EXPECT_EQ(strip.btn[i]->s_name, labels[qsizetype(i)]);
            EXPECT_EQ(strip.btn[i]->lef, x) << labels[qsizetype(i)].toStdString() << " in mode " << mode;
            EXPECT_EQ(strip.btn[i]->topp, 3);
            x += strip.btn[i]->wid + 2;
        }
        EXPECT_EQ(strip.lb->lef, 4);
        ASSERT_EQ(strip.slid.size(), 1u) << "the slider is made in both modes";
        if (mode == 0) {
            EXPECT_EQ(window->rate(), strip.slid.front());
            EXPECT_EQ(strip.slid.front()->lef, x) << "the slider after the last button";
        } else {
            EXPECT_FALSE(window->rate()) << "a deck's video has no rate slider";
        }
    }
}

TEST_F(VideoWindow, TheRateTypedInPercentIsClampedAndTheSliderMapsAroundNormalSpeed)
{
    openClip();
    struct Typed {
        const char* text;
        double rate;
    };
    // The text is divided by 100 and kept within 0.1 to 4: "5" gives 0.05 and is raised to 0.1,
    // "1000" gives 10 and is lowered to 4. Text without a number ends at the lower limit.
    for (const Typed& t : {Typed{"250", 2.5}, Typed{"5", 0.1}, Typed{"1000", 4}, Typed{"abc", 0.1}}) {
        window->cont->actionc(2, Variant("rate"), Variant(t.text), Variant());
        EXPECT_DOUBLE_EQ(window->mp->rated, t.rate) << t.text;
        EXPECT_DOUBLE_EQ(window->mp->entry->pst()->ratev, t.rate) << "recorded in the entry";
    }
    struct Slid {
        double value;
        double rate;
    };
    // Two straight lines meet at the middle, where the rate is 1. Below it the rate is 0.1 + 1.8 x
    // value, so 0.25 gives 0.55; above it 1 + 6 x (value - 0.5), so 0.75 gives 2.5.
    for (const Slid& s : {Slid{0, 0.1}, Slid{0.25, 0.55}, Slid{0.5, 1}, Slid{0.75, 2.5}, Slid{1, 4}}) {
        event("rate", 2, Variant(s.value));
        EXPECT_NEAR(window->mp->rated, s.rate, 1e-12) << s.value;
        // Code 0 runs the mapping backwards from the rate to the slider value. Both halves must be
        // inverted alike, or the slider would jump after being moved.
        EXPECT_NEAR(event("rate", 0).DoubleValue(), s.value, 1e-12) << "and back";
    }
    // Set past the slider, so the caption must come from the player's current rate and not from
    // the last slid value.
    window->mp->rated = 1.25;
    EXPECT_EQ(event("rate", 31, Variant(), window->cont->slid.front()).StringValue(), QStringLiteral("rate"));
    // While the slider is marked as entered, its caption changes from the name to the rate in
    // percent, 1.25 becoming 125.
    window->cont->slid.front()->mentered = 1;
    EXPECT_EQ(event("rate", 31, Variant(), window->cont->slid.front()).StringValue(), QStringLiteral("125"));
}

TEST_F(VideoWindow, TheTimeDisplayReadsPositionAndDuration)
{
    openClip();
    player->position = 65.25;
    player->duration = 200;
    // 65.25 seconds read as one minute and 5.25 seconds, with hundredths; the duration of 200
    // seconds reads as 3:20 without them.
    EXPECT_EQ(event("time", 1).StringValue(), QStringLiteral("01:05.25 : 03:20"));
    window->mp->entry = nullptr;
    EXPECT_EQ(event("time", 1).IntegerValue(), 0) << "without an entry every event answers 0";
}

TEST_F(VideoWindow, SkippingMovesTheMovieAndHoldsTheSyncOff)
{
    openClip();
    player->position = 7;
    // Moves the clock on from the time of opening, so a syncdelay set earlier can't equal the
    // current tick count by chance.
    clock.advanceTicks(500);
    event(">>", 2);
    EXPECT_DOUBLE_EQ(player->position, 9);
    EXPECT_EQ(window->mp->syncdelay, platform::Ticks());
    event("<<", 2);
    EXPECT_DOUBLE_EQ(player->position, 7);
    // A step is two seconds, so going back from 1 would give -1, which must become 0.
    player->position = 1;
    event("<<", 2);
    EXPECT_DOUBLE_EQ(player->position, 0) << "never before the start";
    // The button just requests the mode; without a timer step the window itself is not yet full
    // screen.
    event("fullsc", 2);
    EXPECT_EQ(window->cont->fullmode, 1);
}

TEST_F(VideoWindow, ThePictureAreaFollowsTheRequestedMode)
{
    struct Case {
        std::int64_t mode;
        int width, height;
        std::int64_t left, top, areaWidth, areaHeight;
    };
    // Mode 2 halves the window and centres the result in whole numbers: 1001 gives a width of 500
    // and a left of (1001 - 500) / 2 = 250. Mode 0 leaves 34 pixels at the foot for the strip, 248
    // - 34 = 214. Mode 1 takes everything.
    const Case cases[] = {
        {2, 1001, 701, 250, 175, 500, 350},
        {0, 408, 248, 0, 0, 408, 214},
        {1, 640, 360, 0, 0, 640, 360},
    };
    openClip();
    for (const Case& c : cases) {
        window->resize(c.width, c.height);
        // The mode is set without a timer step, so the window keeps the size just given and Mpar
        // computes the area from that.
        window->cont->fullmode = c.mode;
        window->Mpar();
        EXPECT_EQ(window->mp->arlef, c.left) << "mode " << c.mode;
        EXPECT_EQ(window->mp->art, c.top) << "mode " << c.mode;
        EXPECT_EQ(window->mp->arw, c.areaWidth) << "mode " << c.mode;
        EXPECT_EQ(window->mp->arh, c.areaHeight) << "mode " << c.mode;
    }
}

TEST_F(VideoWindow, FullScreenCoversTheScreenAndLeavesForTheClampedWindowedPlace)
{
    openClip();
    window->show();
    struct Case {
        QRect windowed;
        QRect restored;
    };
    const Case cases[] = {
        {QRect(30, 10, 408, 248), QRect(30, 40, 408, 248)},     // a top of 10 comes back at 40
        {QRect(-50, 100, 500, 300), QRect(0, 100, 500, 300)},   // a left of -50 at 0
        {QRect(10, 60, 1900, 1000), QRect(10, 60, 1820, 980)},  // no larger than the screen less 100
    };
    for (const Case& c : cases) {
        window->setGeometry(c.windowed);
        window->cont->fullmode = 1;
        window->Timer1_Action();
        EXPECT_EQ(window->wasfull, 1);
        EXPECT_EQ(window->geometry(), QRect(0, 0, 1920, 1080)) << "the injected screen";
        EXPECT_FALSE(window->main->canvas()->isVisible()) << "the strip hides";
        EXPECT_EQ(window->mp->arh, 1080) << "the picture takes the whole window";
        // Goes from mode 1 to 2 without passing through 0. Were the rectangle saved again here, it
        // would be the full-screen one, and the windowed place would be lost.
        window->cont->fullmode = 2;
        window->Timer1_Action();
        EXPECT_EQ(window->wasfull, 2);
        EXPECT_EQ(window->ltwh, (std::array<int, 4>{c.windowed.x(), c.windowed.y(), c.windowed.width(),
                                                    c.windowed.height()}))
            << "the rectangle saved on leaving mode 0 stays";
        // A contextual click leaves full screen.
        window->MouseDown(500, 500, true);
        // The click itself restores the window; no timer step is needed in between.
        EXPECT_EQ(window->wasfull, 0);
        EXPECT_EQ(window->geometry(), c.restored);
        EXPECT_TRUE(window->main->canvas()->isVisible());
    }
}

TEST_F(VideoWindow, ClicksAboveTheStripToggleTheMovieAndThePointerBandsLeaveFullScreen)
{
    openClip();
    window->show();
    window->resize(408, 248);
    EXPECT_TRUE(window->mp->ispl) << "opening a list's movie plays it";
    // In a window 248 high, y 218 is the first row of the strip's zone and 217 the last that
    // toggles the movie.
    window->MouseDown(100, 248 - 30, false);
    EXPECT_TRUE(window->mp->ispl) << "the bottom 30 pixels are the strip's";
    window->MouseDown(100, 248 - 31, false);
    EXPECT_FALSE(window->mp->ispl);

    window->cont->fullmode = 1;
    window->Timer1_Action();
    ASSERT_EQ(window->wasfull, 1);
    window->MouseMove(20, 10);
    EXPECT_EQ(window->wasfull, 1) << "not before the pointer was once in the middle";
    // This move through the middle arms the bands. Without it a pointer already at the edge when
    // full screen begins would end it at once, as the move to x 20 shows it must not.
    window->MouseMove(960, 10);
    window->MouseMove(100, 10);
    EXPECT_EQ(window->wasfull, 1) << "x 100 is in no band";
    window->MouseMove(99, 10);
    EXPECT_EQ(window->wasfull, 0);
}

TEST_F(VideoWindow, TheFrameShowsInThePlayersPlaceAboveTheStrip)
{
    // The strip drawn in the skin's colours, as in the program.
    skintest::freshSkin();
    // The skin is set before the strip is built and drawn, so the grab has its colours.
    imageModul::UpdateSkin();
    openClip();
    window->resize(480, 300);
    window->show();
    // Lays the window out for its new size before the frame arrives, since the picture's rectangle
    // depends on it.
    window->Resized();
    QImage red(320, 240, QImage::Format_RGB32);
    red.fill(qRgb(220, 30, 30));
    // Hands the frame over as the player would, so the result doesn't depend on decoding the clip.
    window->mp->player->onFrame(red);
    const QRect picture = window->pictureRect();
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_LE(picture.bottom(), 300 - 34) << "above the strip";
    const QImage shown = window->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-picturewindow"), QStringLiteral("video"), shown));
    // Setting the alpha bits on the grabbed pixel limits the comparison to the colours, as qRgb
    // makes an opaque value.
    EXPECT_EQ(shown.pixel(picture.center()) | 0xFF000000, qRgb(220, 30, 30));
    // A 4:3 frame in an area of 480 x 266 is about 354 wide, which leaves background at both
    // sides.
    EXPECT_EQ(shown.pixel(2, 2) | 0xFF000000, qRgb(19, 19, 19)) << "the window's own background beside it";
}

} // namespace
