// Timers, the guard around their actions, and the main thread's event loop
// handing the application lock to the cooperative threads. Every test runs
// with Qt's GLib event loop and with its plain one, each in a process of its
// own (as ctest runs them), since the loop is chosen when the application
// object is made.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/thread.h"
#include "platform/timer.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

enum class Loop { Glib, Plain };

// GoogleTest finds this by argument type and uses it to show the parameter in its messages.
void PrintTo(Loop loop, std::ostream* out) { *out << (loop == Loop::Glib ? "GLib" : "plain"); }

class TimerTest : public ::testing::TestWithParam<Loop> {
protected:
    // The first test in a process makes the application object with its own loop, and later tests
    // with the same parameter share it. Tests with the other parameter are skipped, since the loop
    // can't be changed afterwards.
    void SetUp() override
    {
        static std::optional<Loop> made;
        if (!made) {
            // Qt reads this variable when it creates the event dispatcher, so it must be set
            // before the application object is made.
            if (GetParam() == Loop::Plain)
                qputenv("QT_NO_GLIB", "1");
            // QCoreApplication keeps referring to argc and argv, so they must live as long as it
            // does. The object itself is not deleted and serves all later tests of the process.
            static int argc = 1;
            static char name[] = "platform_timer_tests";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
            made = GetParam();
        } else if (*made != GetParam()) {
            GTEST_SKIP() << "runs in a process of its own";
        }
        // Checks that the loop asked for is really the one in use. Where Qt has no GLib support,
        // the GLib variant fails here instead of testing the plain loop twice.
        const bool glib = QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
        ASSERT_EQ(glib, GetParam() == Loop::Glib);
    }

    // Runs the event loop for the time given; returns exec's result.
    static int runLoop(std::chrono::milliseconds time)
    {
        // The 0 passed to exit is what exec returns, so a different result means that something
        // else ended the loop.
        QTimer::singleShot(int(time.count()), QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        return QCoreApplication::exec();
    }
};

// GoogleTest accepts only letters, digits and underscores in these names.
std::string loopName(const ::testing::TestParamInfo<Loop>& info)
{
    return info.param == Loop::Glib ? "GlibLoop" : "PlainLoop";
}

} // namespace

TEST_P(TimerTest, OnceModeFiresOnceAndTurnsItselfOff)
{
    int fired = 0;
    // Starts as Single so that Off afterwards proves two things: the action ran, and the timer had
    // switched itself off before calling it.
    TimerMode modeInAction = TimerMode::Single;
    Timer timer;
    EXPECT_EQ(timer.Mode(), TimerMode::Off);
    timer.SetActionHandler([&](Timer& t) {
        ++fired;
        modeInAction = t.Mode();
    });
    timer.SetPeriod(20);
    timer.SetMode(TimerMode::Single);
    runLoop(300ms);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeInAction, TimerMode::Off);
    EXPECT_EQ(timer.Mode(), TimerMode::Off);
}

TEST_P(TimerTest, MultipleModeFiresUntilSwitchedOff)
{
    int fired = 0;
    Timer timer;
    timer.SetPeriod(10);
    timer.SetActionHandler([&](Timer& t) {
        // Switching off from inside the action must take effect at once. The loop runs for about
        // 30 periods, so a late stop would show as more than 3 calls.
        if (++fired == 3)
            t.SetMode(TimerMode::Off);
    });
    timer.SetMode(TimerMode::Multiple);
    runLoop(300ms);
    EXPECT_EQ(fired, 3);
}

TEST_P(TimerTest, AnExceptionInAnActionReachesTheGuardAndTheLoopGoesOn)
{
    std::string caught;
    int handled = 0;
    // The handler rethrows the exception to get at its type and text. Returning true marks it as
    // handled, and the loop carries on.
    const auto previous = SetUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const OutOfRangeException& x) {
            caught = x.what();
        }
        ++handled;
        return true;
    });
    Timer failing;
    failing.SetPeriod(20);
    failing.SetActionHandler([](Timer&) { throw OutOfRangeException("index 7 of 3"); });
    failing.SetMode(TimerMode::Multiple);
    bool laterRan = false;
    Timer later;
    // Due only after the failing timer has thrown several times, so it shows that other timers
    // still work.
    later.SetPeriod(120);
    later.SetActionHandler([&](Timer&) { laterRan = true; });
    later.SetMode(TimerMode::Single);

    // A result of 0 means the loop ended through runLoop's own exit and was not stopped by an
    // exception.
    EXPECT_EQ(runLoop(250ms), 0);
    // The handler refers to locals of this test, so it must be replaced before they go out of
    // scope.
    SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(caught, "index 7 of 3");
    EXPECT_GE(handled, 2) << "the failing timer keeps firing";
    EXPECT_TRUE(laterRan);
}

TEST_P(TimerTest, WithoutAHandlerAnExceptionIsReportedAndQuitsWithStatusOne)
{
    // In this style the child process starts the test program afresh instead of going on from a
    // bare fork, so it makes its own application object in SetUp.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If the exception didn't end the process, the block would reach exit(0) after two seconds and
    // the check for status 1 would fail.
    EXPECT_EXIT(
        {
            Timer failing;
            failing.SetPeriod(10);
            failing.SetActionHandler([](Timer&) { throw MissingObjectException("no deck panel"); });
            failing.SetMode(TimerMode::Single);
            runLoop(2000ms);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "Unhandled exception: no deck panel");
}

TEST_P(TimerTest, ThreadsRunWhileTheLoopIsIdleAndNeverDuringAnEvent)
{
    std::atomic<bool> stop{false};
    // A plain int is enough, as only the holder of the application lock touches it. It and stop
    // are declared before the threads, so they outlive the bodies that use them.
    int passes = 0;
    Thread sleeper;
    sleeper.SetRunHandler([&](Thread& self) {
        while (!stop) {
            ++passes;
            self.Sleep(2);
        }
    });
    // A second thread that never sleeps, only yields: events still come.
    Thread busy;
    busy.SetRunHandler([&](Thread&) {
        while (!stop)
            YieldToNextThread();
    });
    sleeper.Run();
    busy.Run();

    int fired = 0;
    int changedInside = 0;
    Timer timer;
    timer.SetPeriod(20);
    timer.SetActionHandler([&](Timer&) {
        ++fired;
        const int before = passes;
        // The action keeps the lock while it sleeps. The sleeper's 2 ms pauses run out in that
        // time, so it would count on if it could get a turn.
        std::this_thread::sleep_for(15ms); // the OS may switch, the lock may not
        if (passes != before)
            ++changedInside;
    });
    timer.SetMode(TimerMode::Multiple);
    runLoop(400ms);
    timer.SetMode(TimerMode::Off);
    // Both bodies loop until this is set, and destroying a Thread waits for its body to end.
    stop = true;

    EXPECT_GT(passes, 10);
    EXPECT_GE(fired, 5);
    EXPECT_EQ(changedInside, 0);
}

TEST_P(TimerTest, ATimerSetFromAThreadFiresOnTheMainThread)
{
    int fired = 0;
    bool onMain = false;
    Timer timer;
    timer.SetActionHandler([&](Timer&) {
        ++fired;
        // Thread::Current() is null on the main thread, so both halves must agree that no
        // cooperative thread runs the action.
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread() && !Thread::Current();
    });
    Thread t;
    t.SetRunHandler([&](Thread&) {
        timer.SetPeriod(10);
        timer.SetMode(TimerMode::Single);
    });
    // The body gets its turn only once the loop below is idle, so the timer is armed while the
    // loop is already running.
    t.Run();
    runLoop(300ms);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(t.State(), ThreadState::NotRunning);
}

// The timer is armed at 0 and again at about 50, 100, 150 and 200 ms, which moves its due time
// from 150 to 350 ms. The first loop ends at 180 ms with nothing fired; the second runs until
// about 430 ms and sees it fire once.
TEST_P(TimerTest, SettingModeOrPeriodStartsThePeriodAnew)
{
    int fired = 0;
    Timer timer;
    timer.SetActionHandler([&](Timer&) { ++fired; });
    timer.SetPeriod(150);
    timer.SetMode(TimerMode::Single);
    // Armed again every 50 ms, it never reaches its period until left alone.
    int rearmed = 0;
    Timer poster;
    poster.SetPeriod(50);
    poster.SetActionHandler([&](Timer& self) {
        timer.SetMode(TimerMode::Single);
        if (++rearmed == 4)
            self.SetMode(TimerMode::Off);
    });
    poster.SetMode(TimerMode::Multiple);
    runLoop(180ms);
    EXPECT_EQ(fired, 0);
    runLoop(250ms);
    EXPECT_EQ(fired, 1);
}

// Creates every test twice, once per loop. In a single process the half for the other loop is
// skipped by SetUp, so covering both takes separate processes.
INSTANTIATE_TEST_SUITE_P(Loops, TimerTest, ::testing::Values(Loop::Glib, Loop::Plain), loopName);
