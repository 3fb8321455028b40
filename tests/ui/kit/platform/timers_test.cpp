// The scheduler timer's events and its period change, the host canvas's
// timer from its construction to its take-down, timers that open a modal
// loop inside their own action, and the registrations of animated controls.
#include "tests/support/guiapp.h"
#include "tests/ui/kit/firedtimer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/platform/pguitimer.h"
#include "input/keys/timedhooks.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/windows/timertimer.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using platform::New;
using platform::Ref;
using platform::TimerMode;

namespace {

class CountingHost : public pgui {
public:
    void Timer(std::int64_t mode, std::int64_t amount) override
    {
        ++passes;
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(amount, 0);
        if (inner)
            inner();
    }
    int passes = 0;
    std::function<void()> inner;
};

// Runs the event loop for the milliseconds, as a modal dialog does.
void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(SchedulerTimer, SixFiringsRaiseTheEventsInOrder)
{
    FiredTimer timer;
    std::string events;
    timer.action = [&] { events += 'a'; };
    timer.actionfast = [&] { events += 'f'; };
    timer.ActionFastB = [&] { events += 'b'; };
    timer.actionslow = [&] { events += 's'; };
    for (int i = 0; i < 6; ++i)
        timer.fire();
    EXPECT_EQ(events, "afb" "afbs" "afbs" "afbs" "afbs" "afbs");

    // Without handlers the first firing still counts; stopping and starting
    // again does not bring the first firing back.
    FiredTimer bare;
    bare.fire();
    EXPECT_EQ(bare.index, 1);
    events.clear();
    timer.SetMode(TimerMode::Off);
    timer.SetMode(TimerMode::Multiple);
    timer.fire();
    EXPECT_EQ(events, "afbs");

    // An event that raises ends its firing there.
    timer.actionfast = [&] {
        events += 'F';
        throw std::runtime_error("fast pass");
    };
    events.clear();
    EXPECT_THROW(timer.fire(), std::runtime_error);
    EXPECT_EQ(events, "aF");
    EXPECT_THROW(timer.fire(), std::runtime_error);
    EXPECT_EQ(events, "aFaF") << "the next firing runs again";
}

TEST(SchedulerTimer, ThePeriodChangesAndTheModeStays)
{
    timertimer off;
    off.SetPeriod(35);
    off.Period2(39);
    EXPECT_EQ(off.Mode(), TimerMode::Off);
    EXPECT_EQ(off.Period(), 39);

    timertimer running;
    int fast = 0;
    running.actionfast = [&] { ++fast; };
    running.SetPeriod(1000);
    running.SetMode(TimerMode::Multiple);
    running.Period2(20);
    EXPECT_EQ(running.Mode(), TimerMode::Multiple);
    EXPECT_EQ(running.Period(), 20);
    EXPECT_TRUE(guitest::waitUntil([&] { return fast >= 3; }));
}

TEST(SchedulerTimer, AModalLoopInAnEventDoesNotReenterIt)
{
    timertimer timer;
    int depth = 0, deepest = 0, firings = 0;
    timer.actionfast = [&] {
        ++firings;
        ++depth;
        deepest = std::max(deepest, depth);
        if (firings == 1)
            spin(150); // several periods inside the first firing
        --depth;
    };
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Multiple);
    EXPECT_TRUE(guitest::waitUntil([&] { return firings >= 3; }));
    timer.SetMode(TimerMode::Off);
    EXPECT_EQ(deepest, 1);
}

TEST(HostCanvasTimer, RunsFromConstructionUntilTakenDown)
{
    auto host = New<CountingHost>();
    EXPECT_FALSE(host->pguitimerp);
    host->Construct();
    ASSERT_TRUE(host->pguitimerp);
    EXPECT_EQ(host->pguitimerp->Period(), 100);
    EXPECT_EQ(host->pguitimerp->Mode(), TimerMode::Multiple);
    EXPECT_EQ(host->pguitimerp->pg, host.get());
    // About ten passes a second.
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(guitest::waitUntil([&] { return host->passes >= 3; }));
    EXPECT_GE(elapsed.elapsed(), 250);

    host->Destruct(0);
    EXPECT_EQ(host->pguitimerp->pg, nullptr);
    EXPECT_EQ(host->pguitimerp->Mode(), TimerMode::Off);
    const int passes = host->passes;
    QTest::qWait(350);
    EXPECT_EQ(host->passes, passes);

    // A canvas that goes without being taken down leaves a timer that does
    // nothing.
    auto gone = New<CountingHost>();
    gone->Construct();
    const Ref<pguitimer> timer = gone->pguitimerp;
    gone = nullptr;
    EXPECT_EQ(timer->pg, nullptr);
    EXPECT_EQ(timer->Mode(), TimerMode::Off);
}

TEST(HostCanvasTimer, AModalLoopInThePassDoesNotReenterIt)
{
    auto host = New<CountingHost>();
    int depth = 0, deepest = 0;
    host->inner = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (host->passes == 1)
            spin(350);
        --depth;
    };
    host->Construct();
    EXPECT_TRUE(guitest::waitUntil([&] { return host->passes >= 2; }));
    host->Destruct(0);
    EXPECT_EQ(deepest, 1);
}

TEST(HostCanvasTimer, AnimatedControlsAreRegisteredOnce)
{
    pgui host;
    auto onCanvas = New<sc>();
    onCanvas->parentIndex = 4;
    auto container = New<scContainer>();
    container->parentIndex = 2;
    auto inside = New<sc>();
    inside->parentIndex = 7;
    inside->setParent(platform::Ref<scParent>(container));
    for (const Ref<sc>& control : {onCanvas, inside, onCanvas, inside})
        host.refreshrateItemAdd(control);
    ASSERT_EQ(host.refreshRateItems.size(), 2);
    EXPECT_EQ(host.refreshRateItems[0]->ind, 2);
    EXPECT_EQ(host.refreshRateItems[0]->sind, 7);
    EXPECT_EQ(host.refreshRateItems[1]->ind, 4);
    EXPECT_EQ(host.refreshRateItems[1]->sind, -1);

    // The deferred wheel hook does nothing.
    mousewheeltimed wheels;
    wheels.add(nullptr);
    wheels.timed();
    wheels.timed();
    EXPECT_TRUE(wheels.item.isEmpty());
}
