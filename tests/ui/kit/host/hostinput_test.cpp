// Input through the canvas layers: direct mode driven by QTest on an
// offscreen canvas, queued mode through the record queue, and the lookup of
// the front window.
#include "hosttest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "platform/gui/window.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace hosttest;
using platform::New;
using platform::Ref;

namespace {

class HostInput : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedDoubleClick = Globals::DoubleClickTime;
        // A fixed limit in ticks, so the double-click cases do not depend on the system's setting.
        Globals::DoubleClickTime = 16;
    }
    void TearDown() override
    {
        Globals::DoubleClickTime = savedDoubleClick;
        // Some tests point this global at a window of their own, which is gone once the test
        // returns.
        Globals::mainWindow = nullptr;
        Fixture::TearDown();
    }
    QWidget* shownCanvas(int w, int h)
    {
        makeHost(w, h);
        QWidget* canvas = host->canvas();
        canvas->show();
        // Waits until the widget is really on screen before mouse events are sent. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas));
        return canvas;
    }
    // A queued press record replayed now.
    void queuedPress(std::int64_t x, std::int64_t y)
    {
        // The first argument is the action: 1 is a press, and the drag test passes 3 in the same
        // place.
        host->Write(1, x, y, false, false, 0, false, QString(), 0, nullptr, 0);
    }
    std::int64_t savedDoubleClick = 0;
};

} // namespace

TEST_F(HostInput, DirectPressesReachTheHostInContentPositions)
{
    QWidget* canvas = shownCanvas(200, 100);
    // The shift is added to the horizontal position: 10 arrives as 210 and 15 as 215.
    host->smsc_x = 200;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(canvas, QPoint(15, 25));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(15, 25));
    ASSERT_EQ(host->downs.size(), 1u);
    EXPECT_EQ(host->downs[0], (std::vector<std::int64_t>{210, 20}));
    ASSERT_EQ(host->ups.size(), 1u);
    EXPECT_EQ(host->ups[0], (std::vector<std::int64_t>{215, 25, 0}));

    // A press answered false swallows its gesture.
    host->takePress = false;
    // The presses are not cleared, so the refused one brings their count to 2 below: the host is
    // asked, but hears nothing more of the gesture.
    host->drags.clear();
    host->ups.clear();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(canvas, QPoint(40, 35));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(40, 35));
    EXPECT_EQ(host->downs.size(), 2u);
    EXPECT_TRUE(host->drags.empty());
    EXPECT_TRUE(host->ups.empty());
}

TEST_F(HostInput, WheelStepsAreStampedPassedOnAndReversedOnRequest)
{
    QWidget* canvas = shownCanvas(200, 100);
    // The vertical shift counts for the wheel as well: 6 + 7 = 13.
    host->smsc_y = 7;
    struct Case {
        bool reverse;
        QPoint angle; // Qt's: positive away from the user
        std::vector<std::int64_t> expected;
    };
    // One wheel step is 120 in Qt's units, and its sign is turned: -360 gives 3 steps. With the
    // direction reversed the same turn gives -3, and 120 sideways gives 1.
    for (const Case& c : {Case{false, QPoint(0, -360), {5, 13, 3, 0}}, Case{true, QPoint(120, -360), {5, 13, -3, 1}}}) {
        prefmo::reversemousewheeldirection = c.reverse;
        host->wheels.clear();
        // Moves the time on, so the stamp checked below cannot be left over from the round before.
        clock.advanceTicks(5);
        QWheelEvent wheel(QPointF(5, 6), canvas->mapToGlobal(QPointF(5, 6)), QPoint(), c.angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        EXPECT_FALSE(wheel.isAccepted()); // the window gets it too
        EXPECT_EQ(host->mousewheel_handled, platform::Ticks());
        ASSERT_EQ(host->wheels.size(), 1u);
        EXPECT_EQ(host->wheels[0], c.expected);
    }
    // The setting is shared by the whole program and was left on by the last case.
    prefmo::reversemousewheeldirection = false;
}

TEST_F(HostInput, DoubleClicksAreTheControlsOwnWithinSixteenTicks)
{
    QWidget* canvas = shownCanvas(200, 100);
    auto button = filled(platform::Color{1, 2, 3}, 20, 20, 50, 30);
    host->adder(0, button, 20, 20, false, false);
    // Makes the host pass its presses on to the button, which can then be offered the double
    // click.
    host->pressTarget = button;

    // A double click as Qt delivers it: press, release, then a double-click
    // event in place of the second press.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(host->downs.size(), 2u);
    // The offer is made once for the pair, and the button's refusal turns the second click into an
    // ordinary press.
    EXPECT_EQ(button->doubleClicks, 1);
    EXPECT_EQ(button->presses, 2); // declined: the press goes on

    struct Case {
        std::int64_t gap;
        int offered;
    };
    // The limit is inclusive: a gap of 16 ticks still counts, 17 does not.
    for (const Case& c : {Case{16, 1}, Case{17, 0}}) {
        // Far more than the limit, so the last click of the round before cannot pair with the
        // first of this one.
        clock.advanceTicks(100);
        button->doubleClicks = 0;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
        clock.advanceTicks(c.gap);
        // The second click is at another point but still on the button; the pair depends on the
        // control, not on the same spot.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60, 40));
        EXPECT_EQ(button->doubleClicks, c.offered) << c.gap << " ticks";
    }
}

TEST_F(HostInput, AQueuedPressRecordsCommandBeforeShift)
{
    auto main = New<maw>();
    Globals::mainWindow = main;
    main->window = New<windowm>();
    makeHost(200, 100);
    main->interf = host;
    // Switches the canvas from direct delivery to the queue of records.
    host->HandleMouseManually = true;
    auto* layout = new QVBoxLayout(main->window.get());
    // Without margins, and with equal sizes, the canvas fills the window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host->canvas());
    main->window->resize(200, 100);
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));

    QTest::mousePress(host->canvas(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(10, 10));
    ASSERT_EQ(host->downs.size(), 1u);
    // Qt's control modifier is recorded as command. With both keys held only command is kept, so
    // ShiftClick answers false.
    EXPECT_TRUE(host->CommandClick());
    EXPECT_FALSE(host->ShiftClick());
    QTest::mouseRelease(host->canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(host->ups.size(), 1u);

    QTest::mousePress(host->canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 10));
    EXPECT_FALSE(host->CommandClick());
    // Shift alone is recorded as shift, and the command state of the press before must not linger.
    EXPECT_TRUE(host->ShiftClick());
    QTest::mouseRelease(host->canvas(), Qt::LeftButton, {}, QPoint(12, 10));
    main->window->close();
}

TEST_F(HostInput, TheQueueCoalescesWheelsAndPacesDrags)
{
    makeHost(200, 100);
    for (std::int64_t steps : {1, 2, 3}) {
        mcont wheel;
        wheel.action = 4;
        wheel.x = 5;
        wheel.y = 6;
        wheel.delta = steps;
        wheel.deltax = -steps;
        // The records are put straight into the buffer, so all three are waiting when ReadPoll
        // runs; Write could have them replayed one at a time.
        host->Actionbuffer.push_back(wheel);
    }
    host->ReadPoll();
    ASSERT_EQ(host->wheels.size(), 1u);
    // The steps are added up in both directions: 1 + 2 + 3 = 6 and -6. One call replaces three.
    EXPECT_EQ(host->wheels[0], (std::vector<std::int64_t>{5, 6, 6, -6}));

    queuedPress(10, 10);
    ASSERT_EQ(host->downs.size(), 1u);
    ASSERT_EQ(host->drags.size(), 1u); // the taken press drags at once
    host->Write(3, 20, 10, false, false, 0, false, QString(), 0, nullptr, 0);
    ASSERT_EQ(host->drags.size(), 2u); // the first drag goes: none came before
    clock.advance(10000);
    host->Write(3, 30, 10, false, false, 0, false, QString(), 0, nullptr, 0);
    // Only 10000 microseconds have passed since the last drag, so this record waits in the queue.
    EXPECT_EQ(host->drags.size(), 2u);
    clock.advance(20000);
    host->Timed();
    EXPECT_EQ(host->drags.size(), 2u);
    // The waits add up to 10000 + 20000 + 3333 = 33333 microseconds, a thirtieth of a second. At
    // 30000 the drag was still held.
    clock.advance(3333);
    host->Timed();
    ASSERT_EQ(host->drags.size(), 3u);
    // The held record arrives with its own position, so pacing delays a drag without losing it.
    EXPECT_EQ(host->drags[2], (std::vector<std::int64_t>{30, 10, 0}));

    // An empty queue repeats the held press.
    clock.advance(40000);
    host->ReadPoll();
    // No release was ever written, so the press from the start of the test still counts as held.
    EXPECT_EQ(host->repeats.size(), 1u);
}

TEST_F(HostInput, ASecondPressAfterALostReleaseEndsTheOldOne)
{
    makeHost(200, 100);
    queuedPress(10, 10);
    ASSERT_EQ(host->downs.size(), 1u);
    // After 60 ticks the first press still counts as held, so another press is ignored without any
    // release.
    clock.advanceTicks(60);
    queuedPress(40, 40);
    EXPECT_EQ(host->downs.size(), 1u); // dropped
    EXPECT_TRUE(host->ups.empty());
    // Now the old press is taken for lost. The new one is used up in ending it and is not
    // delivered itself.
    clock.advanceTicks(61); // 121 ticks after the first
    queuedPress(50, 50);
    EXPECT_EQ(host->downs.size(), 1u); // not delivered
    ASSERT_EQ(host->ups.size(), 1u);
    // The release that makes up for the lost one carries the position of the new press, not that
    // of the old.
    EXPECT_EQ(host->ups[0], (std::vector<std::int64_t>{50, 50, 0}));
    queuedPress(60, 60);
    // The old gesture is closed, so the next press is taken at once, with no further waiting.
    EXPECT_EQ(host->downs.size(), 2u);
}

TEST(FrontWindow, SkipsFloatingAndHiddenWindows)
{
    windowm mainWindow;
    mainWindow.resize(100, 100);
    mainWindow.show();
    // This window is the floating one; the number given here is what sets it apart from the plain
    // window made with 0 below.
    platform::Window palette(3);
    palette.resize(50, 50);
    palette.show();
    palette.BringToFront();
    // Makes sure the palette really is in front. Otherwise the lookup would find the main window
    // without having to skip anything.
    ASSERT_EQ(platform::WindowStack::Front(), &palette);
    EXPECT_EQ(Globals::fwindow(0), &mainWindow);
    EXPECT_EQ(Globals::fwindowm(0), &mainWindow);

    platform::Window hidden(0);
    hidden.show();
    hidden.BringToFront();
    hidden.hide();
    // Hiding does not take a window out of the stack, so the lookup has to check visibility for
    // itself.
    ASSERT_EQ(platform::WindowStack::Front(), &hidden);
    EXPECT_EQ(Globals::fwindow(0), &mainWindow);

    mainWindow.hide();
    palette.hide();
    // With no visible ordinary window left the answer is null, which callers have to expect.
    EXPECT_EQ(Globals::fwindow(0), nullptr);
}
