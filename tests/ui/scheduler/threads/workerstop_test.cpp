// A worker's pause and its stop: a resume (as after the iTunes take-over)
// leaves a pause that may not be woken early running, while a stop ends it
// at once, whether the body pauses or is suspended.
#include "tests/ui/scheduler/threads/threadstest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::New;
using platform::ThreadState;
using threadstest::Clock;
using threadstest::secondsSince;
using threadstest::settle;

TEST(WorkerStop, AResumeLeavesThePauseRunningAndAStopEndsItAtOnce)
{
    const struct {
        const char* what;
        bool suspended;
    } cases[] = {{"pausing", false}, {"suspended in its pause", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto thread = New<blankthread>();
        int pauses = 0;
        thread->RunHandler = [&pauses](blankthread& self) {
            do {
                self.Sleep(1000, false);
                ++pauses;
            } while (!self.cancelled);
        };
        thread->StartRun();
        ASSERT_TRUE(settle([&] { return thread->State() == ThreadState::Sleeping; }));
        thread->Resume();
        settle([] { return false; }, 300ms);
        EXPECT_EQ(pauses, 0) << "a resume does not end the pause";
        if (c.suspended)
            thread->Suspend();
        const auto start = Clock::now();
        EXPECT_TRUE(thread->StopRun(blankthread::stopLimit));
        EXPECT_LT(secondsSince(start), 0.1);
        EXPECT_EQ(pauses, 1);
        EXPECT_FALSE(thread->cancelled) << "cleared once the body has ended";
    }
}

} // namespace
