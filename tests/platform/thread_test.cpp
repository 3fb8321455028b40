// Cooperative threads: one participant at a time, turns only at yield points.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/applock.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/thread.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Yields until every thread has ended, at most for the time given.
bool waitForEnd(const std::vector<Thread*>& threads, std::chrono::seconds limit = 20s)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool running = false;
        for (Thread* t : threads)
            running = running || t->State() != ThreadState::NotRunning;
        if (!running)
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        YieldToNextThread();
    }
}

// Shared by all participants without any lock of its own.
struct Shared {
    int counter = 0;
    int interleaved = 0;     // loop bodies that saw another's increments
    std::vector<int> turns;  // who ran, one entry per change of hands
};

// A loop whose body must never be cut: its increments are checked at its end,
// with the OS invited to switch threads in between. The only yield point is
// at the end of each pass.
void countingLoop(Shared& shared, int who, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        const int start = shared.counter;
        for (int k = 0; k < 8; ++k) {
            ++shared.counter;
            std::this_thread::yield();
        }
        if (shared.counter != start + 8)
            ++shared.interleaved;
        if (shared.turns.empty() || shared.turns.back() != who)
            shared.turns.push_back(who);
        YieldToNextThread();
    }
}

} // namespace

TEST(Thread, TwoThreadsAndTheMainThreadNeverInterleaveInsideALoopBody)
{
    constexpr int passes = 1500;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Shared shared;
        Thread a, b;
        a.SetRunHandler([&](Thread&) { countingLoop(shared, 1, passes); });
        b.SetRunHandler([&](Thread&) { countingLoop(shared, 2, passes); });
        a.Run();
        b.Run();
        EXPECT_EQ(a.State(), ThreadState::Running);
        countingLoop(shared, 0, passes);
        ASSERT_TRUE(waitForEnd({&a, &b}));

        EXPECT_EQ(shared.interleaved, 0);
        EXPECT_EQ(shared.counter, 3 * passes * 8);
        // The turns really changed hands, between all three.
        EXPECT_GE(shared.turns.size(), 3u);
        for (int who : {0, 1, 2})
            EXPECT_NE(std::find(shared.turns.begin(), shared.turns.end(), who), shared.turns.end()) << who;
    }
}

TEST(Thread, SleepWithWakeEarlyEndsWhenResumed)
{
    struct Case {
        bool wakeEarly;
        int sleepMs;
        bool endsEarly;
    };
    for (const Case c : {Case{true, 20000, true}, Case{false, 300, false}}) {
        SCOPED_TRACE(c.wakeEarly ? "wake early" : "no early wake");
        std::chrono::steady_clock::duration slept{};
        Thread t;
        t.SetRunHandler([&](Thread& self) {
            const auto start = std::chrono::steady_clock::now();
            self.Sleep(c.sleepMs, c.wakeEarly);
            slept = std::chrono::steady_clock::now() - start;
        });
        t.Run();
        while (t.State() != ThreadState::Sleeping)
            YieldToNextThread();
        t.Resume();
        ASSERT_TRUE(waitForEnd({&t}));
        if (c.endsEarly)
            EXPECT_LT(slept, 10s);
        else
            EXPECT_GE(slept, 300ms);
    }
}

TEST(Thread, SuspendedThreadsGetNoTurnUntilResumed)
{
    std::atomic<bool> stop{false};
    int passes = 0;
    Thread t;
    t.SetRunHandler([&](Thread&) {
        while (!stop) {
            ++passes;
            YieldToNextThread();
        }
    });
    t.Run();
    const auto yieldFor = [](std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < until)
            YieldToNextThread();
    };
    yieldFor(50ms);
    EXPECT_GT(passes, 0);
    t.Suspend();
    EXPECT_EQ(t.State(), ThreadState::Suspended);
    const int atSuspend = passes;
    yieldFor(50ms);
    EXPECT_EQ(passes, atSuspend);
    t.Resume();
    yieldFor(50ms);
    EXPECT_GT(passes, atSuspend);

    // A thread that suspends itself waits there for Resume.
    stop = true;
    ASSERT_TRUE(waitForEnd({&t}));
    bool after = false;
    t.SetRunHandler([&](Thread& self) {
        self.Suspend();
        after = true;
    });
    t.Run();
    while (t.State() != ThreadState::Suspended)
        YieldToNextThread();
    yieldFor(30ms);
    EXPECT_FALSE(after);
    t.Resume();
    ASSERT_TRUE(waitForEnd({&t}));
    EXPECT_TRUE(after);
}

TEST(Thread, RunsAgainAfterItsBodyEndedButNotWhileItRuns)
{
    int runs = 0;
    Thread t;
    EXPECT_EQ(t.State(), ThreadState::NotRunning);
    EXPECT_EQ(t.Priority(), Thread::NormalPriority);
    t.SetRunHandler([&](Thread& self) {
        EXPECT_EQ(Thread::Current(), &self);
        ++runs;
        self.Sleep(20);
    });
    t.Run();
    EXPECT_THROW(t.Run(), RuntimeException);
    EXPECT_THROW(t.Sleep(1), RuntimeException) << "only the body sleeps";
    ASSERT_TRUE(waitForEnd({&t}));
    t.Run();
    ASSERT_TRUE(waitForEnd({&t}));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Thread::Current(), nullptr);
}

TEST(Thread, AnExceptionInABodyReachesTheHandlerAndEndsTheBody)
{
    std::string caught;
    Thread* raisedOn = nullptr;
    const auto previous = SetUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const MissingObjectException& x) {
            caught = x.what();
        }
        raisedOn = Thread::Current();
        return true;
    });
    bool after = false;
    Thread t;
    t.SetRunHandler([&](Thread&) {
        throw MissingObjectException("no library file");
        after = true;
    });
    t.Run();
    ASSERT_TRUE(waitForEnd({&t}));
    SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(caught, "no library file");
    EXPECT_EQ(raisedOn, &t);
    EXPECT_FALSE(after);
}

TEST(Thread, DestroyingAThreadWaitsForItsBodyAndLetsItRun)
{
    std::atomic<bool> stop{false};
    bool ended = false;
    auto t = std::make_unique<Thread>();
    t->SetRunHandler([&](Thread& self) {
        while (!stop)
            self.Sleep(1);
        ended = true;
    });
    t->Run();
    stop = true;
    t.reset(); // holds the lock; must hand it over to let the body end
    EXPECT_TRUE(ended);
}

// Whether a thread is the main thread is kept per thread: a plain thread
// never takes part, the main thread always does, and so does the one
// thread of a process forked from a plain thread that had asked before.
TEST(Thread, TheMainThreadIsKnownPerThreadAndAfterAFork)
{
    using detail::AppLock;
    ASSERT_NE(AppLock::current(), nullptr);
    int childStatus = -1;
    bool plainTakesPart = true;
    std::thread plain([&] {
        plainTakesPart = AppLock::current() != nullptr;
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(AppLock::current() != nullptr ? 0 : 1);
        if (child > 0)
            ::waitpid(child, &childStatus, 0);
        plainTakesPart = plainTakesPart || AppLock::current() != nullptr;
    });
    plain.join();
    EXPECT_FALSE(plainTakesPart);
    ASSERT_TRUE(WIFEXITED(childStatus));
    EXPECT_EQ(WEXITSTATUS(childStatus), 0) << "the forked child's thread is its main thread";
    EXPECT_NE(AppLock::current(), nullptr);
}
