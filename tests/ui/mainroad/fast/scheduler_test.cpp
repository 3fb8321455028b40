// The heartbeat's cadence with injected ticks: which firing runs the
// scheduler pass, the fast pass, the slow and housekeeping passes, the
// 11-tick and once-a-second steps; the typed-search debounce; a transition
// reset asked for twice comes once; the transition-view block of every
// second fast pass.
#include "tests/ui/mainroad/fast/fasttest.h"

#include "input/keys/idletimer.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/exceptions.h"
#include "app/system/threadsuiclass.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fasttest::Fixture;

class SchedulerTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        // The polls and passes counted; the fast pass still does its work.
        // The slow pass is only recorded: its steps want every panel of the
        // full window and have tests of their own.
        main->MIDITIMER->Action = [this] { ++schedulerPasses; };
        main->FastTimer->Action = [this] {
            ++fastPasses;
            main->FastTimer_Action();
        };
        main->SlowTimer->Action = [this] {
            slowPasses.push_back({main->ProcessThreadTimerCount, main->timer1secticks});
        };
    }
    struct SlowPass {
        std::int64_t counter;
        std::int64_t housekeepingStamp;
    };
    int schedulerPasses = 0;
    int fastPasses = 0;
    std::vector<SlowPass> slowPasses;
};

TEST_F(SchedulerTest, SlowEventsTwoTicksApartRunOneSchedulerPassAndTwoFastPasses)
{
    fire();
    EXPECT_EQ(fastPasses, 0) << "the first firing raises no slow event";
    fireAfter(3);
    const std::int64_t stamp = main->ProcessThreadTimerticks;
    fireAfter(2);
    EXPECT_EQ(schedulerPasses, 1);
    EXPECT_EQ(fastPasses, 2);
    EXPECT_EQ(main->ProcessThreadTimerCount, 1);
    EXPECT_EQ(main->ProcessThreadTimerticks, stamp) << "a pass that does not run changes no stamp";
    fireAfter(1);
    EXPECT_EQ(schedulerPasses, 2) << "3 ticks after the last pass that ran";
}

TEST_F(SchedulerTest, EveryFiringCarriesOutQueuedInterfaceRequests)
{
    // Kind 0 is dropped when performed: only its leaving the queue shows.
    Globals::threadsuip->add(0, false, 0, QString(), nullptr, platform::Variant());
    ASSERT_EQ(Globals::threadsuip->pending().size(), 1u);
    fire();
    EXPECT_TRUE(Globals::threadsuip->pending().empty()) << "already at the first firing, before any slow event";
    EXPECT_EQ(fastPasses, 0);
}

TEST_F(SchedulerTest, FifthSchedulerPassRunsTheSlowPassThenHousekeeping)
{
    fire();
    for (int pass = 1; pass <= 4; ++pass)
        fireAfter(3);
    EXPECT_EQ(schedulerPasses, 4);
    EXPECT_TRUE(slowPasses.empty());
    EXPECT_EQ(main->timer1secticks, 0);
    fireAfter(3);
    ASSERT_EQ(slowPasses.size(), 1u);
    EXPECT_EQ(slowPasses[0].counter, 0) << "the counter reads 0 while the slow pass runs";
    EXPECT_EQ(slowPasses[0].housekeepingStamp, 0) << "housekeeping runs after the slow pass";
    EXPECT_EQ(main->timer1secticks, platform::Ticks());
    for (int pass = 1; pass <= 5; ++pass)
        fireAfter(3);
    EXPECT_EQ(slowPasses.size(), 2u);
}

TEST_F(SchedulerTest, FailingSlowPassIsNotRepeatedAndSkipsHousekeeping)
{
    main->SlowTimer->Action = [this] {
        slowPasses.push_back({main->ProcessThreadTimerCount, main->timer1secticks});
        throw platform::MissingObjectException("no slow pass panel");
    };
    fire();
    for (int pass = 1; pass <= 4; ++pass)
        fireAfter(3);
    clock.advanceTicks(3);
    EXPECT_THROW(main->mactimer->actionslow(), platform::MissingObjectException);
    EXPECT_EQ(slowPasses.size(), 1u);
    EXPECT_EQ(main->ProcessThreadTimerCount, 0);
    EXPECT_EQ(main->timer1secticks, 0) << "the housekeeping after a failed slow pass does not run";
    // The next four scheduler passes count up again; the fifth tries anew.
    for (int pass = 1; pass <= 4; ++pass)
        fireAfter(3);
    EXPECT_EQ(slowPasses.size(), 1u);
    EXPECT_EQ(schedulerPasses, 9);
}

// Over a stretch of firings at each of the timer's periods: passes of each
// kind, and the firings whose 11-tick and once-a-second steps ran, each
// within the bounds the rules give.
TEST_F(SchedulerTest, CadenceAtEachTimerPeriod)
{
    struct Range {
        int low, high;
    };
    struct Case {
        double periodMs;
        int firings;
        Range scheduler, slow, elevenTick, onceASecond;
    };
    const Case cases[] = {
        // 800 ms (render) and 390 ms (idle): every slow event runs the
        // scheduler and the 11-tick step; the slow pass every fifth;
        // once a second every second or third slow event.
        {800, 21, {20, 20}, {4, 4}, {20, 20}, {10, 10}},
        {390, 31, {30, 30}, {6, 6}, {30, 30}, {10, 10}},
        // 39 ms, 2.34 ticks a firing, over 10 s: the scheduler every first
        // or second firing, the slow pass about every 0.3 s, the 11-tick
        // step every fifth firing, once a second every 26th or 27th.
        {39, 261, {130, 260}, {30, 36}, {51, 53}, {10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.periodMs);
        firings = 0;
        schedulerPasses = 0;
        slowPasses.clear();
        main->ProcessThreadTimerCount = 0;
        int eleven = 0;
        int second = 0;
        for (int f = 0; f < c.firings; ++f) {
            const auto stamps = main->lasttcs;
            clock.advance(c.periodMs * 1000);
            fire();
            eleven += main->lasttcs[1] != stamps[1];
            second += main->lasttcs[2] != stamps[2];
        }
        const auto within = [](int value, Range range) { return value >= range.low && value <= range.high; };
        EXPECT_PRED2(within, schedulerPasses, c.scheduler);
        EXPECT_PRED2(within, int(slowPasses.size()), c.slow);
        EXPECT_EQ(int(slowPasses.size()), schedulerPasses / 5);
        EXPECT_PRED2(within, eleven, c.elevenTick);
        EXPECT_PRED2(within, second, c.onceASecond);
        for (std::size_t k = 0; k < 12; ++k)
            if (k != 1 && k != 2)
                EXPECT_EQ(main->lasttcs[k], 0);
    }
}

TEST_F(SchedulerTest, TypedSearchRunsOnceMoreThanTwentyTicksAfterTheLastKey)
{
    guitest::MawRequests requests;
    // The library list shows the library, as after the start-up.
    mawra::tlist->LoadPlaylist(platform::New<plitlivie>(tabmodule::libraryPlaylist()), -1);
    fire();
    fireAfter(3);
    const std::int64_t before = requests.searchesRun;
    // Keys at 0, 8 and 16 ticks: each moves the wait on.
    std::int64_t lastKey = 0;
    std::int64_t ranAt = -1;
    for (int f = 0; f < 60; ++f) {
        clock.advance(39000);
        if (f == 0 || f == 3 || f == 7) {
            mawra::SearchTicks = platform::Ticks();
            lastKey = platform::Ticks();
        }
        fire();
        if (ranAt < 0 && requests.searchesRun != before)
            ranAt = platform::Ticks() - lastKey;
    }
    EXPECT_EQ(requests.searchesRun, before + 1);
    EXPECT_GE(ranAt, 21);
    EXPECT_LE(ranAt, 33);
    EXPECT_EQ(mawra::SearchTicks, 0);
}

TEST_F(SchedulerTest, TransitionResetAskedTwiceRunsOnceAfterTheSecondDelay)
{
    Globals::MixModeValue = 2;
    ttransiResetList& resets = *mawra::sublist->transiResetList;
    fire();
    const std::int64_t first = platform::Ticks();
    resets.timedReset(60);
    std::vector<std::int64_t> passes;
    bool askedAgain = false;
    while (platform::Ticks() - first < 200) {
        clock.advance(39000);
        if (!askedAgain && platform::Ticks() - first >= 30) {
            resets.timedReset(60);
            askedAgain = true;
        }
        const std::int64_t pending = resets.timed[0];
        fire();
        if (pending != 0 && resets.timed[0] == 0)
            passes.push_back(platform::Ticks() - first);
    }
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_GE(passes[0], 90);
    // The housekeeping runs about every 0.3 s and its reset step at most
    // every 21 ticks.
    EXPECT_LE(passes[0], 90 + 40);
}

TEST_F(SchedulerTest, TransitionViewBlockRunsInEverySecondFastPass)
{
    fire();
    std::vector<std::int64_t> blocks;
    for (int f = 0; f < 6; ++f) {
        fireAfter(2);
        blocks.push_back(main->transitionViewBlocks);
    }
    EXPECT_EQ(blocks, (std::vector<std::int64_t>{0, 1, 1, 2, 2, 3}));
}

} // namespace
