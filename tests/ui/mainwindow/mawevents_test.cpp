// The main window's answers to its window events, sent as Qt events to its
// platform window: the open, a close that asks the application to quit, the
// frame recorded only once start-up is done and outside full screen, the
// resize that places the canvas and lays out, maximize, and activation.
#include "tests/ui/mainwindow/objecttest.h"

#include "app/appobject.h"
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>

#include <gtest/gtest.h>

using platform::Ref;

namespace {

class MainWindowEvents : public objecttest::Fixture {
protected:
    void SetUp() override
    {
        objecttest::Fixture::SetUp();
        savedQuitRequest = app().quitRequest;
        // The request is replaced by a counter, so a close in a test cannot end the test program.
        // TearDown puts the saved one back, because the application object outlives the fixture.
        app().quitRequest = [this] { ++quitRequests; };
        // The recorded frame is static and would carry over from one test to the next. -1 stands
        // for nothing recorded, since 0 is a valid place.
        macfullscreenmodule::mawleft = macfullscreenmodule::mawtop = -1;
        macfullscreenmodule::mawwidth = macfullscreenmodule::mawheight = -1;
        macfullscreenmodule::mawmaximized = false;
        Globals::IsFullscreen = false;
    }
    void TearDown() override
    {
        app().quitRequest = savedQuitRequest;
        objecttest::Fixture::TearDown();
    }
    // The window moved there, and its move event.
    void moveTo(int x, int y)
    {
        // Qt holds back the move event of a hidden window until it is shown, so the event is sent
        // by hand. sendEvent returns after the handler has run, and the caller can check the
        // record at once. The window is moved first so that its own position agrees with the
        // event.
        main->window->move(x, y);
        QMoveEvent event(QPoint(x, y), QPoint());
        QApplication::sendEvent(main->window.get(), &event);
    }
    void resizeTo(int width, int height)
    {
        // Qt raises no resize event for a size the window already has, and several cases in a row
        // ask for 1100 by 700. The event sent by hand reaches the handler each time.
        main->window->resize(width, height);
        QResizeEvent event(QSize(width, height), QSize());
        QApplication::sendEvent(main->window.get(), &event);
    }
    std::array<std::int64_t, 4> frame() const
    {
        return {macfullscreenmodule::mawleft, macfullscreenmodule::mawtop, macfullscreenmodule::mawwidth,
                macfullscreenmodule::mawheight};
    }

    std::function<void()> savedQuitRequest;
    int quitRequests = 0;
};

TEST_F(MainWindowEvents, OpeningKeepsTheBasesQuickReShowAway)
{
    EXPECT_EQ(main->window->deactivatedeactivated, 0);
    main->window->show();
    // show() can return before the window system has exposed the window, so the test waits before
    // it reads the count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    EXPECT_EQ(main->window->deactivatedeactivated, 1);
}

TEST_F(MainWindowEvents, AUsersCloseAsksTheApplicationToQuitAndIsRefused)
{
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    EXPECT_FALSE(main->window->close()) << "the window refuses its own close";
    EXPECT_TRUE(main->window->isVisible());
    // The request need not have been made by the time close() returns, so the test waits for it
    // and does not read the counter straight away.
    EXPECT_TRUE(guitest::waitUntil([&] { return quitRequests == 1; })) << "the application is asked to quit";
    // The further wait gives a second request time to arrive; without it the count of exactly one
    // would prove little.
    QTest::qWait(20);
    EXPECT_EQ(quitRequests, 1);

    // The flag is static and shared by every window, so it goes back to false right after the
    // close.
    windowm::quittingv = true;
    EXPECT_TRUE(main->window->close()) << "a close while the application quits goes ahead";
    windowm::quittingv = false;
    EXPECT_FALSE(main->window->isVisible());
    QTest::qWait(20);
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(MainWindowEvents, MovesAreRecordedOnlyOnceStartUpIsDoneAndOutsideFullScreen)
{
    struct Case {
        const char* what;
        bool done;
        bool fullscreen;
        bool secondScreen;
        QPoint to;
        std::int64_t left;
        std::int64_t top;
    };
    // With the second screen in use the left edge is recorded relative to that screen: 1960 is
    // kept as 40 and 1920 as 0, while the top stays as it is. Start-up and full screen each
    // suffice to keep the old record.
    for (const Case& c : {
             Case{"during start-up", false, false, false, {300, 200}, -1, -1},
             Case{"in full screen", true, true, false, {300, 200}, -1, -1},
             Case{"done, normal mode", true, false, false, {300, 200}, 300, 200},
             Case{"on the second screen", true, false, true, {1920 + 40, 30}, 40, 30},
             Case{"at the second screen's corner", true, false, true, {1920, 0}, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        // Cleared for every case, or a place recorded by the case before could pass for one
        // recorded now.
        macfullscreenmodule::mawleft = macfullscreenmodule::mawtop = -1;
        main->isdone = c.done;
        Globals::IsFullscreen = c.fullscreen;
        windowmod::useSecondaryScreen = c.secondScreen;
        moveTo(c.to.x(), c.to.y());
        EXPECT_EQ(macfullscreenmodule::mawleft, c.left);
        EXPECT_EQ(macfullscreenmodule::mawtop, c.top);
        EXPECT_EQ(macfullscreenmodule::mawwidth, -1) << "a move records no size";
    }
}

TEST_F(MainWindowEvents, AResizeRecordsTheSizeAndPlacesTheCanvasWhenItDiffers)
{
    struct Case {
        const char* what;
        bool done;
        bool fullscreen;
        QSize canvas;
        QSize to;
        std::int64_t width;
        std::int64_t height;
        bool laysOut;
    };
    // Recording and laying out are decided apart. At 1300 by 720 the size is recorded, but the
    // canvas already has it and no layout follows; at 1200 by 700 the width agrees and the height
    // alone, 640 against 700, is enough to place the canvas.
    for (const Case& c : {
             Case{"during start-up", false, false, {100, 100}, {1100, 700}, -1, -1, false},
             Case{"in full screen", true, true, {100, 100}, {1100, 700}, -1, -1, false},
             Case{"another canvas size", true, false, {100, 100}, {1100, 700}, 1100, 700, true},
             Case{"the same width, another height", true, false, {1200, 640}, {1200, 700}, 1200, 700, true},
             Case{"the canvas has the window's size", true, false, {1300, 720}, {1300, 720}, 1300, 720, false},
         }) {
        SCOPED_TRACE(c.what);
        macfullscreenmodule::mawwidth = macfullscreenmodule::mawheight = -1;
        main->isdone = c.done;
        // A new window holds the lock at 1; it is opened here so that the layout asked for is not
        // held back.
        main->locksetinterface = 0;
        Globals::IsFullscreen = c.fullscreen;
        main->interf->canvas()->setGeometry(QRect(QPoint(0, 0), c.canvas));
        // The counter is static and keeps growing, so each case looks at the difference.
        const std::int64_t layouts = maw::UpdUICount;
        resizeTo(c.to.width(), c.to.height());
        EXPECT_EQ(macfullscreenmodule::mawwidth, c.width);
        EXPECT_EQ(macfullscreenmodule::mawheight, c.height);
        EXPECT_EQ(maw::UpdUICount - layouts, c.laysOut ? 1 : 0);
        const QSize placed = c.laysOut ? c.to : c.canvas;
        EXPECT_EQ(main->interf->canvas()->size(), placed) << "the canvas fills the window when placed";
        EXPECT_EQ(macfullscreenmodule::mawleft, -1) << "a resize records no place";
    }
}

TEST_F(MainWindowEvents, MaximizeIsRememberedThroughARestore)
{
    // Minimizing comes first, while the flag is still false, because once a maximize has set the
    // flag it stays set and a wrong setting by minimize could not be seen.
    main->window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(macfullscreenmodule::mawmaximized) << "minimizing is no maximize";
    main->window->setWindowState(Qt::WindowNoState);
    main->window->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(macfullscreenmodule::mawmaximized);
    main->window->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(macfullscreenmodule::mawmaximized) << "nothing in the window sets it back";
}

TEST_F(MainWindowEvents, ActivationGivesTheCanvasTheKeysAndFullScreenItsMode)
{
    struct Case {
        const char* what;
        bool fullscreen;
        bool hideOSB;
        std::array<std::int64_t, 2> mode;
    };
    // Full screen is decided first: hideOSB is true in the first row and still leaves the mode at
    // {0, 0}. In full screen it changes the second number alone, 0 when hidden and 1 when kept.
    for (const Case& c : {
             Case{"normal mode sets no mode", false, true, {0, 0}},
             Case{"full screen with the menu bar hidden", true, true, {3, 0}},
             Case{"full screen with the menu bar kept", true, false, {3, 1}},
         }) {
        SCOPED_TRACE(c.what);
        main->window->uimode = {0, 0};
        // The focus is taken off the canvas, or the case before would already have met the check
        // below.
        main->window->setFocus();
        Globals::IsFullscreen = c.fullscreen;
        Globals::hideOSB = c.hideOSB;
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(main->window.get(), &event);
        EXPECT_EQ(main->window->uimode, c.mode);
        // focusWidget gives the child that last took the focus inside the window, so the check
        // does not depend on the window being the active one on the desktop.
        EXPECT_EQ(main->window->focusWidget(), main->interf->canvas());
    }
}

TEST_F(MainWindowEvents, OnlyAMainWindowTakesTheEditHandlers)
{
    EXPECT_NO_THROW(main->AddMenuHandlers(main->window));
    // A plain windowm is accepted by the compiler as an argument, so the refusal comes from a cast
    // at run time.
    EXPECT_THROW(main->AddMenuHandlers(platform::New<windowm>()), platform::IllegalCastException);
}

} // namespace
