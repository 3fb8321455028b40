// Full screen and the interface start on the real window: the windowed frame
// kept on the screen when full screen ends, the system interface mode asked
// for each state, and the last start-up step, which leaves the main timer
// set up but off and lays the window out even when readying a document
// fails.
#include "tests/ui/layout/tabs/tabstest.h"

#include "base/system/macfullscreen.h"
#include "ui/composition/view/complayerview.h"
#include "platform/exceptions.h"
#include "ui/kit/windows/timertimer.h"
#include "model/transitions/transitionrotation.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/main/layout/fullscreen.h"
#include "ui/lists/songlistsc.h"

namespace {

using namespace tabstest;

// Checks how the window moves between its remembered frame and full screen, and what the last
// start-up step leaves behind. The first test works on plain numbers: a screen and a remembered
// frame go in, a corrected frame comes out. The others run on the real window, setting globals and
// then calling SetFullscreen() or ShowGrophics(). The start-up tests put locks, timer and counters
// into a known state first, so that a change can only come from the call. One of them makes the
// step throw and expects the layout to be done all the same.
TEST(WindowedFrame, TheRememberedFrameIsKeptInsideTheScreenBelowTheMenuBar)
{
    // 1440 x 900, its available area 25 below the top (875 high).
    const windowmod::Screen screen{0, 0, 1440, 900, 0, 25, 1440, 875};
    // A screen with its own origin, (1440, 100), and an available area equal to the whole. It
    // shows whether positions are taken relative to the screen.
    const windowmod::Screen second{1440, 100, 1280, 800, 1440, 100, 1280, 800};
    struct Case {
        const char* what;
        // Only a reference is held, so the screens have to be declared before the table and
        // outlive it.
        const windowmod::Screen& screen;
        std::int64_t left, top, width, height;
        mawFrame expected;
    };
    // The smallest top is 42 under the available area: 25 + 42 = 67 on the first screen, 100 + 42
    // = 142 on the second. The greatest height is then 875 - 42 = 833. A frame too far right goes
    // to 1440 - 800 = 640, one too low to 25 + 875 - 600 = 300.
    const Case cases[] = {
        {"within the screen", screen, 100, 120, 1100, 700, {100, 120, 1100, 700}},
        {"too narrow and too low", screen, 100, 120, 50, 10, {100, 120, 100, 100}},
        {"wider and higher than the screen", screen, 100, 120, 5000, 10000, {0, 67, 1440, 833}},
        {"left beyond the available width: the right edge on the screen", screen, 5000, 120, 800, 600, {640, 120, 800, 600}},
        {"negative left", screen, -30, 120, 800, 600, {0, 120, 800, 600}},
        {"top 0: below the menu bar", screen, 10, 0, 800, 600, {10, 67, 800, 600}},
        {"top beyond the available height: the bottom edge on the screen", screen, 10, 5000, 800, 600, {10, 300, 800, 600}},
        {"on a second screen", second, 10, 0, 800, 600, {1450, 142, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const mawFrame frame = mawWindowedFrame(c.screen, c.left, c.top, c.width, c.height);
        EXPECT_EQ(frame.left, c.expected.left);
        EXPECT_EQ(frame.top, c.expected.top);
        EXPECT_EQ(frame.width, c.expected.width);
        EXPECT_EQ(frame.height, c.expected.height);
    }
}

// Puts the globals changed by these tests back before the base fixture takes the window down. The
// member initialisers read the old values when the fixture object is made, which is before SetUp
// runs.
class InterfaceStart : public tabstest::Fixture {
protected:
    void TearDown() override
    {
        Globals::IsFullscreen = false;
        Globals::hideOSB = savedHideOSB;
        macfullscreenmodule::mawleft = savedLeft;
        macfullscreenmodule::mawtop = savedTop;
        tabstest::Fixture::TearDown();
    }
    bool savedHideOSB = Globals::hideOSB;
    std::int64_t savedLeft = macfullscreenmodule::mawleft;
    std::int64_t savedTop = macfullscreenmodule::mawtop;
};

TEST_F(InterfaceStart, FullScreenTakesTheWholeScreenAndLeavingItTheRememberedFrame)
{
    showWindow();
    for (const bool inWindowMenuBar : {false, true}) {
        SCOPED_TRACE(inWindowMenuBar);
        Globals::hideOSB = inWindowMenuBar;
        Globals::IsFullscreen = true;
        // In the second round the window is already full screen, and the call must still bring the
        // interface mode up to date with hideOSB.
        main->SetFullscreen();
        EXPECT_TRUE(main->window->isFullScreen());
        EXPECT_EQ(main->window->uimode, (std::array<std::int64_t, 2>{3, inWindowMenuBar ? 0 : 1}));
    }
    macfullscreenmodule::mawleft = 100;
    macfullscreenmodule::mawtop = 120;
    macfullscreenmodule::mawwidth = 1100;
    macfullscreenmodule::mawheight = 640;
    Globals::IsFullscreen = false;
    // The second call finds the window already out of full screen and must give the same frame
    // again, without drift.
    for (int twice = 0; twice < 2; ++twice) {
        main->SetFullscreen();
        QTest::qWait(10);
        EXPECT_FALSE(main->window->isFullScreen());
        EXPECT_EQ(main->window->uimode, (std::array<std::int64_t, 2>{0, 0}));
        EXPECT_EQ(main->window->size(), QSize(1100, 640));
        EXPECT_EQ(main->window->pos(), QPoint(100, 120));
    }
    // The canvas fills the window again.
    EXPECT_EQ(main->interf->canvas()->size(), QSize(1100, 640));
}

TEST_F(InterfaceStart, TheStartLeavesTheTimerOffAndLaysTheWindowOut)
{
    showWindow();
    // The lock is set and, next, the timer switched on, so that the 0 and the Off checked later
    // are the work of ShowGrophics().
    mawra::tlist->lockload[0] = 1;
    main->mainTimer()->SetMode(platform::TimerMode::Multiple);
    // The pass counter is static and does not start from 0 here, so only its growth is compared.
    const std::int64_t passes = maw::UpdUICount;
    ASSERT_EQ(main->locksetinterface, 1);
    main->ShowGrophics();
    EXPECT_EQ(main->mactimer->Period(), 39);
    EXPECT_EQ(main->mactimer->Mode(), platform::TimerMode::Off);
    EXPECT_EQ(main->locksetinterface, 0);
    EXPECT_GT(maw::UpdUICount, passes);
    EXPECT_FALSE(main->interf->LockDrawingSecond);
    EXPECT_EQ(mawra::tlist->lockload[0], 0);
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationIndex, -1) << "rotation is off: the check keeps it";
    EXPECT_TRUE(playbackOptions::saveOpts->mainMode) << "no document remembered: the main playlist";
}

TEST_F(InterfaceStart, AFailingDocumentStillLeavesTheWindowLaidOut)
{
    showWindow();
    // The first composition editor has lost its document: reopening fails.
    const Ref<complayerview> view = playbackOptions::complview[0];
    ASSERT_TRUE(view);
    // The raw pointer is kept because the view has to get its document back. That happens right
    // after the throwing call and before the checks, and EXPECT_THROW goes on even if nothing was
    // thrown.
    compLayer* const document = view->clp;
    view->clp = nullptr;
    const std::int64_t passes = maw::UpdUICount;
    EXPECT_THROW(main->ShowGrophics(), platform::MissingObjectException) << "the failure is passed on";
    view->clp = document;
    // The exception leaves ShowGrophics(), yet both locks must be open as after a normal start, or
    // the window would stay blocked.
    EXPECT_EQ(main->locksetinterface, 0);
    EXPECT_GT(maw::UpdUICount, passes) << "the first pass ran";
    EXPECT_FALSE(main->interf->LockDrawingSecond);
    EXPECT_EQ(main->mactimer->Period(), 39) << "the steps before the failure were done";
}

} // namespace
