// The host canvas's drawing: the full redraw with groups and a container,
// the redraw of a rectangle and of one control (also on a shifted canvas),
// the repaint requests, the refresh-rate limit and the drawing quarantine.
#include "hosttest.h"

#include "app/appobject.h"
#include "app/lifecycle/unhandledexception.h"
#include "base/settings/prefmo.h"
#include "platform/guard.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/main/assembly/applicationhooks.h"

#include <QTimer>

using namespace hosttest;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// No two controls in a test share a colour, so one pixel is enough to tell which of them was
// drawn.
const Color red{200, 30, 30};
const Color green{30, 200, 30};
const Color blue{30, 30, 200};
const Color yellow{220, 220, 0};

class HostDrawing : public Fixture {};

// Counts the exceptions that reach the handler. It lives outside the test because the handler
// lambda captures nothing.
int handled = 0;

// Shows the canvas and waits for its first paint, after which paints carry
// the rectangles asked for.
void showAndSettle(Host& host)
{
    host.canvas()->show();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(guitest::waitUntil([&] { return !host.paintAreas.empty(); }));
    // Drops the record of the first paint, so the next entry stems from what the test itself asks
    // for.
    host.paintAreas.clear();
}

} // namespace

TEST_F(HostDrawing, FullRedrawPutsEveryBufferInPlaceAndSkipsOtherGroups)
{
    makeHost(300, 200);
    auto a = filled(red, 10, 10, 50, 30);
    auto b = filled(green, 80, 20, 40, 40);
    auto box = New<scContainer>();
    // The box covers x 150 to 269 and y 100 to 179 of the canvas.
    box->bounder(150, 100, 120, 80);
    box->isUIdevicev = true; // fills with skin colour 21
    auto inner = filled(blue, 10, 10, 30, 20);
    // Positions inside a container are relative to it: (10, 10) in the box shows at (160, 110) on
    // the canvas.
    box->adder(0, inner, 10, 10, false);
    auto paged = filled(yellow, 10, 150, 40, 30);
    // The first argument is the group. Three controls go into group 2 and the last one into group
    // 3.
    host->adder(2, a, 10, 10, false, false);
    host->adder(2, b, 80, 20, false, false);
    host->adder(2, box, 150, 100, false, false);
    host->adder(3, paged, 10, 150, false, false);

    host->Currentgroup(2);
    host->DrawAll(nullptr, false, 0);
    QImage image = back();
    EXPECT_EQ(at(image, 0, 0), background);
    EXPECT_EQ(at(image, 10, 10), red);
    EXPECT_EQ(at(image, 59, 39), red);
    // The control ends at 10 + 50 - 1 = 59 and 10 + 30 - 1 = 39, so this is the first pixel beyond
    // its corner.
    EXPECT_EQ(at(image, 60, 40), background);
    EXPECT_EQ(at(image, 20, 160), background); // group 3 while the group is 2

    paged->group = -1; // every group
    host->DrawAll(nullptr, false, 0);
    image = back();
    EXPECT_EQ(at(image, 80, 20), green);
    EXPECT_EQ(at(image, 119, 59), green);
    EXPECT_EQ(at(image, 150, 100), panel);
    EXPECT_EQ(at(image, 160, 110), blue);
    EXPECT_EQ(at(image, 189, 129), blue);
    EXPECT_EQ(at(image, 190, 130), panel);
    EXPECT_EQ(at(image, 269, 179), panel);
    EXPECT_EQ(at(image, 270, 180), background);
    EXPECT_EQ(at(image, 10, 150), yellow);
    EXPECT_TRUE(guitest::saveScreen("ui-host", "drawall-dbpv", image));

    // The same places are read from the widget, which shows that the finished buffer also reaches
    // the screen.
    host->canvas()->show();
    const QImage grab = host->canvas()->grab().toImage();
    EXPECT_EQ(at(grab, 160, 110), blue);
    EXPECT_EQ(at(grab, 10, 150), yellow);
    EXPECT_EQ(at(grab, 299, 0), background);
    EXPECT_TRUE(guitest::saveScreen("ui-host", "drawall-widget", grab));
}

TEST_F(HostDrawing, RectangleRedrawTakesTheControlsThatMeetIt)
{
    makeHost(300, 200);
    auto left = filled(red, 40, 100, 60, 20);   // ends at 100: taken
    auto right = filled(green, 150, 100, 20, 20); // starts at 150: skipped
    host->adder(0, left, 40, 100, false, false);
    host->adder(0, right, 150, 100, false, false);
    // Placing the controls may already have drawn them, so the counts start again from zero.
    left->draws = right->draws = 0;
    // The two edges are treated differently: a control that ends exactly at the rectangle's start
    // (40 + 60 = 100) is taken, one that starts exactly at its end (100 + 50 = 150) is not.
    host->DrawAreatt(100, 100, 50, 50);
    EXPECT_EQ(left->draws, 1);
    EXPECT_EQ(right->draws, 0);

    // Mode 2 composes into the target only.
    host->DrawAll(nullptr, false, 0);
    const QImage before = back();
    left->colour = blue;
    // Changing the colour behind the control's back does not mark it, so its buffer has to be
    // declared out of date by hand.
    left->s_dirtb = true;
    host->DrawAll(host->dg(), false, 2);
    // The back buffer must be unchanged although the control is dirty; the new colour is found
    // only in the composition picture.
    EXPECT_EQ(back(), before);
    EXPECT_EQ(at(host->drawallpv->pv->image(), 40, 100), blue);
}

TEST_F(HostDrawing, TwoControlsRedrawnAloneRepaintTheirTwoRectangles)
{
    makeHost(300, 200);
    auto a = filled(red, 10, 10, 30, 20);
    auto b = filled(green, 200, 150, 40, 30);
    host->adder(0, a, 10, 10, false, false);
    host->adder(0, b, 200, 150, false, false);
    host->DrawAll(nullptr, false, 0);
    // The first paint covers the whole widget and would hide which rectangles the later requests
    // ask for.
    showAndSettle(*host);

    a->colour = blue;
    b->colour = yellow;
    // Both requests fall into the same turn of the event loop. Qt gathers them into one paint
    // event whose region keeps the two rectangles apart.
    a->DrawDirt();
    b->DrawDirt();
    ASSERT_TRUE(guitest::waitUntil([&] { return !host->paintAreas.empty(); }));
    // Leaves time for a second paint to arrive; without the wait, a count of one would prove
    // little.
    QTest::qWait(20);
    ASSERT_EQ(host->paintAreas.size(), 1u);
    const QList<QRect> areas = host->paintAreas.front();
    // One rectangle around both controls would give 1 here and mean that far more than needed was
    // repainted.
    ASSERT_EQ(areas.size(), 2);
    EXPECT_TRUE(areas.contains(QRect(10, 10, 30, 20)));
    EXPECT_TRUE(areas.contains(QRect(200, 150, 40, 30)));
    const QImage grab = host->canvas()->grab().toImage();
    EXPECT_EQ(at(grab, 15, 15), blue);
    EXPECT_EQ(at(grab, 205, 155), yellow);
}

TEST_F(HostDrawing, AControlRedrawnAloneOnAShiftedCanvasLandsWhereTheFullRedrawPutIt)
{
    makeHost(300, 200);
    // Content position 200 is now the canvas's left edge, so 250 shows at 50.
    host->smsc_x = 200;
    auto a = filled(red, 250, 40, 30, 20); // shows at 50 on the canvas
    host->adder(0, a, 250, 40, false, false);
    host->DrawAll(nullptr, false, 0);
    EXPECT_EQ(at(back(), 50, 40), red);

    a->colour = green;
    a->DrawDirt();
    QImage image = back();
    EXPECT_EQ(at(image, 50, 40), green);
    // The far corner of the shifted control: 50 + 30 - 1 = 79 and 40 + 20 - 1 = 59.
    EXPECT_EQ(at(image, 79, 59), green);
    EXPECT_EQ(at(image, 250, 40), background); // no ghost at the unshifted place
    EXPECT_TRUE(guitest::saveScreen("ui-host", "shifted-redraw", image));

    // RedrawControl draws into the composition picture; a control without
    // a buffer paints straight into the context it is given.
    auto direct = filled(blue, 260, 80, 20, 10);
    direct->nodoublebuffer = 1;
    host->adder(0, direct, 260, 80, false, false);
    host->DrawAll(nullptr, false, 0);
    // The colour changes after the full redraw, so yellow in the composition picture can come only
    // from RedrawControl.
    direct->colour = yellow;
    host->RedrawControl(direct);
    const QImage composed = host->drawallpv->pv->image();
    EXPECT_EQ(at(composed, 60, 80), yellow);
    // At the unshifted place nothing may appear; the direct painting has to respect the shift as
    // well.
    EXPECT_EQ(at(composed, 260, 80), background);
}

TEST_F(HostDrawing, RefreshRateLimitHoldsBackAndTheTimerServes)
{
    makeHost(200, 100);
    prefmo::SetGrophicsrefreshrate(0.5);
    // Half a second is 30 ticks at 60 ticks a second.
    ASSERT_EQ(prefmo::Grophicsrefreshratet, 30);
    auto a = filled(red, 10, 10, 20, 20);
    host->adder(0, a, 10, 10, false, false);
    host->DrawAll(nullptr, false, 0);
    a->Refresh(); // let through: the stamp is old
    ASSERT_EQ(a->refreshratewait, 0);

    struct Step {
        const char* what;
        std::int64_t ticks; // since the let-through draw
        std::function<void()> act;
        std::int64_t wait;
        qsizetype queued;
    };
    // The limit counts from the last draw that went through. At 10, 12 and 20 ticks fewer than 30
    // have passed. At 30 the timer draws and renews the stamp, so a request at 31 is only one tick
    // late and waits again.
    const std::vector<Step> steps{
        {"Refresh after 10 ticks is held", 10, [&] { a->Refresh(); }, 1, 1},
        {"held again, still one entry", 12, [&] { a->Refresh(); }, 1, 1},
        {"the timer at 20 ticks holds it again", 20, [&] { host->Timer(0, 0); }, 1, 1},
        {"the timer at 30 ticks serves it", 30, [&] { host->Timer(0, 0); }, 0, 0},
        {"a Refresh at 31 is held", 31, [&] { a->Refresh(); }, 1, 1},
    };
    // The clock is the test's own and stands still between steps, so this is also the time of the
    // let-through draw.
    const double start = clock.microseconds();
    for (const Step& step : steps) {
        // Each step sets the time from the start and does not add to the step before: 10 ticks are
        // about 166667 microseconds.
        clock.set(start + double(step.ticks) * 1e6 / 60.0);
        step.act();
        EXPECT_EQ(a->refreshratewait, step.wait) << step.what;
        // A control that is held twice must not be queued twice, or the timer would draw it more
        // than once.
        EXPECT_EQ(host->refreshRateItems.size(), step.queued) << step.what;
    }
    // A press lets the next request through at once.
    host->Timer(0, 0);
    a->MouseDownAction(1, 1);
    a->Refresh();
    EXPECT_EQ(a->refreshratewait, 0);
    // The permission from the press is used up by one request; the next falls under the limit
    // again.
    EXPECT_EQ(a->refreshRatemdown, 0);
    // The interface lock changes nothing at all.
    imageModul::lockedm1 = 1;
    // One tick after a draw the request would normally be held and wait set to 1. That it stays 0
    // shows the lock is looked at before the limit.
    clock.advanceTicks(1);
    a->Refresh();
    EXPECT_EQ(a->refreshratewait, 0);
    imageModul::lockedm1 = 0;
    // The rate and the lock are shared by the whole program, so both are put back for the tests
    // that follow.
    prefmo::SetGrophicsrefreshrate(0);
}

TEST_F(HostDrawing, AControlWhosePaintingFailsIsQuarantinedAndTheOthersPaint)
{
    // After start-up the handler repairs and lets the program go on; the
    // interface's repairs as the program installs them.
    app().LaunchFinished = true;
    installApplicationHooks();
    // Counts the call and then hands the exception to the program's own handler, whose answer is
    // returned unchanged.
    const auto previous = platform::SetUnhandledExceptionHandler([](std::exception_ptr e) {
        ++handled;
        return applifecycle::UnhandledException(e);
    });
    handled = 0;
    scexcept::list.clear();
    makeHost(200, 100);
    auto good = filled(green, 10, 10, 20, 20);
    auto bad = filled(red, 50, 10, 20, 20);
    auto after = filled(blue, 90, 10, 20, 20);
    // The control fails a single time. If it is missing from later paints, the quarantine must be
    // the reason and not another failure.
    bad->throwOnce = true;
    host->adder(0, good, 10, 10, false, false);
    // The failing control sits between the two others, so a paint that gave up at it would lose
    // the blue one.
    host->adder(0, bad, 50, 10, false, false);
    host->adder(0, after, 90, 10, false, false);

    bool loopWentOn = false;
    host->canvas()->show();
    ASSERT_TRUE(guitest::waitUntil([&] { return handled == 1; }));
    // The timer can fire only if the event loop is still running after the exception.
    QTimer::singleShot(0, [&] { loopWentOn = true; });
    ASSERT_TRUE(guitest::waitUntil([&] { return loopWentOn; }));
    EXPECT_TRUE(scexcept::isListed(bad));
    EXPECT_FALSE(scexcept::lastsc);

    // The next paint draws the others and skips the quarantined control.
    host->canvas()->repaint();
    // No new exception means the listed control was skipped, not tried again.
    EXPECT_EQ(handled, 1);
    QImage grab = host->canvas()->grab().toImage();
    EXPECT_EQ(at(grab, 15, 15), green);
    EXPECT_EQ(at(grab, 95, 15), blue);
    EXPECT_EQ(at(grab, 55, 15), background);
    EXPECT_TRUE(guitest::saveScreen("ui-host", "quarantine", grab));

    // After exactly 900 ticks, 15 seconds, the control stays listed; 901 set it free. The extra
    // microsecond keeps rounding from landing one tick short.
    clock.set(double(scexcept::tickst + 900) * 1e6 / 60.0 + 1);
    scexcept::clean();
    EXPECT_TRUE(scexcept::isListed(bad));
    host->DrawAll(nullptr, false, 0);
    EXPECT_EQ(at(back(), 55, 15), background);
    clock.set(double(scexcept::tickst + 901) * 1e6 / 60.0 + 1);
    scexcept::clean();
    EXPECT_FALSE(scexcept::isListed(bad));
    host->DrawAll(nullptr, false, 0);
    // Once released, the control is painted like the others, as its one failure is spent.
    EXPECT_EQ(at(back(), 55, 15), red);
    // The handler and the start-up flag belong to the whole process and would change how later
    // tests fail.
    platform::SetUnhandledExceptionHandler(previous);
    app().LaunchFinished = false;
}
