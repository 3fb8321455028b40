// The worker threads' start and stop: a stop waits at most two seconds, a
// body that runs on keeps its objects (and its thread object) alive until it
// ends, and the stop request stays set for it.

#include <chrono>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "base/files/blankthread.h"
#include "platform/thread.h"

using namespace std::chrono_literals;
using platform::New;
using platform::Ref;
using platform::ThreadState;
using Clock = std::chrono::steady_clock;

namespace {

// Yields until the condition holds, at most for the time given.
template <class Condition> bool waitFor(Condition done, std::chrono::milliseconds limit = 10s)
{
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        platform::SleepYielding(5);
    }
    return true;
}

struct Payload : platform::Object {
    int value = 7;
};

// Counts the Killed events and notes whether the body had ended at each.
struct KilledLog {
    int count = 0;
    bool bodyEndedAtLast = false;
    void attach(blankthread& thread)
    {
        thread.Killed = [this](blankthread& t) {
            ++count;
            bodyEndedAtLast = t.State() == ThreadState::NotRunning;
        };
    }
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

} // namespace

TEST(BlankThread, StopOfAThreadThatDoesNotRunReturnsAtOnceAndRaisesKilled)
{
    auto thread = New<blankthread>();
    KilledLog killed;
    killed.attach(*thread);
    thread->cancelled = true;
    thread->Waiting = true;
    const auto start = Clock::now();
    EXPECT_TRUE(thread->StopRun(100000));
    EXPECT_LT(secondsSince(start), 0.2);
    EXPECT_FALSE(thread->cancelled);
    EXPECT_FALSE(thread->Waiting);
    EXPECT_EQ(killed.count, 1);
    EXPECT_EQ(thread->Priority(), 1);
}

TEST(BlankThread, CooperativeBodyEndsAtTheStopAndTheRequestIsCleared)
{
    auto thread = New<blankthread>();
    KilledLog killed;
    killed.attach(*thread);
    int passes = 0;
    bool sawRunning = false;
    thread->RunHandler = [&](blankthread& self) {
        while (!self.cancelled) {
            ++passes;
            sawRunning = self.IsRunning;
            self.Sleep(10);
        }
    };
    thread->StartRun();
    ASSERT_TRUE(waitFor([&] { return passes > 0; }));
    const auto start = Clock::now();
    EXPECT_TRUE(thread->StopRun(100000));
    EXPECT_LT(secondsSince(start), 1.0);
    EXPECT_EQ(thread->State(), ThreadState::NotRunning);
    EXPECT_TRUE(sawRunning);
    EXPECT_FALSE(thread->IsRunning);
    EXPECT_FALSE(thread->cancelled);
    EXPECT_EQ(killed.count, 1);
    EXPECT_TRUE(killed.bodyEndedAtLast);

    // The default body waits for the stop as well.
    auto idle = New<blankthread>();
    idle->StartRun();
    EXPECT_TRUE(idle->StopRun(100000));
}

// A body that never tests the request, running for three seconds.
TEST(BlankThread, StopGivesUpAfterTwoSecondsAndTheBodyKeepsItsObjects)
{
    auto thread = New<blankthread>();
    KilledLog killed;
    killed.attach(*thread);
    auto payload = New<Payload>();
    const std::weak_ptr<platform::Object> payloadAlive = payload.shared();
    const std::weak_ptr<platform::Object> threadAlive = thread.shared();
    bool started = false;
    int readAtEnd = 0;
    thread->Hold(payload);
    thread->RunHandler = [&started, &readAtEnd, weak = payloadAlive](blankthread& self) {
        started = true;
        const auto until = Clock::now() + 3s;
        while (Clock::now() < until)
            self.Sleep(20);
        // What the body used is still there.
        if (auto p = std::dynamic_pointer_cast<Payload>(weak.lock()))
            readAtEnd = p->value;
    };
    thread->StartRun();
    ASSERT_TRUE(waitFor([&] { return started; }));

    const auto start = Clock::now();
    EXPECT_FALSE(thread->StopRun(100000));
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 1.9);
    EXPECT_LE(waited, 2.2);
    EXPECT_NE(thread->State(), ThreadState::NotRunning);
    EXPECT_TRUE(thread->cancelled) << "the body must still find the request";
    EXPECT_EQ(killed.count, 1);
    EXPECT_FALSE(killed.bodyEndedAtLast);

    // The caller lets go of everything; the body runs on with its objects.
    payload = nullptr;
    thread = nullptr;
    EXPECT_FALSE(payloadAlive.expired());
    EXPECT_FALSE(threadAlive.expired());
    ASSERT_TRUE(waitFor([&] { return threadAlive.expired(); }));
    EXPECT_TRUE(payloadAlive.expired());
    EXPECT_EQ(readAtEnd, 7);
}

TEST(BlankThread, StartWhileAnUnendingBodyRunsWaitsTwoSecondsAndDoesNotStartAgain)
{
    auto thread = New<blankthread>();
    int runs = 0;
    bool release = false;
    thread->RunHandler = [&](blankthread& self) {
        ++runs;
        while (!release)
            self.Sleep(20);
    };
    thread->StartRun();
    ASSERT_TRUE(waitFor([&] { return runs == 1; }));
    const auto start = Clock::now();
    EXPECT_NO_THROW(thread->StartRun());
    EXPECT_LE(secondsSince(start), 2.2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(thread->cancelled);

    // Once it has ended, a start runs a new body with the request cleared.
    release = true;
    ASSERT_TRUE(waitFor([&] { return thread->State() == ThreadState::NotRunning; }));
    release = false;
    thread->StartRun();
    ASSERT_TRUE(waitFor([&] { return runs == 2; }));
    EXPECT_FALSE(thread->cancelled);
    release = true;
    EXPECT_TRUE(thread->StopRun(100000));
}
