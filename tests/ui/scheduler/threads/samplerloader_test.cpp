// The sampler loader thread of the constructed window on injected ticks: it
// redraws the source view at its first loading cycle and then only more
// than 60 ticks apart, never while nothing loads; a start while it runs
// leaves it alone; after the idle handling stops it, the resume timer has it
// running again within half a second with the canvas's drawing unlocked;
// and a body that ignores the stop holds the quit up by the bound at most,
// keeping what it holds until it ends.
#include "tests/ui/mainroad/fast/fasttest.h"
#include "tests/ui/scheduler/threads/threadstest.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "app/system/sleeptest.h"
#include "platform/timer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplersourceview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::New;
using platform::Ref;
using platform::ThreadState;
using threadstest::Clock;
using threadstest::secondsSince;
using threadstest::settle;

// A source view whose load the test holds: busy while `loading`, every
// answer counted, every redraw noted with the tick it came at.
class HeldLoadView : public SamplerSourceView {
public:
    bool CheckLoadFileContinue() override
    {
        ++answers;
        return loading;
    }
    void Draw(const Ref<GrophicsCustom>&, bool, bool) override { redraws.push_back(platform::Ticks()); }
    bool loading = false;
    int answers = 0;
    std::vector<std::int64_t> redraws;
};

class SamplerLoader : public fasttest::Fixture {
protected:
    void SetUp() override
    {
        fasttest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(mawra::samplereditor);
        savedSource = mawra::samplereditor->samplersource;
        mawra::samplereditor->samplersource = view;
        main->ProcessThread->Killed = [this](blankthread&) { ++stops; };
    }
    void TearDown() override
    {
        if (main) {
            if (main->resumetimerp)
                main->resumetimerp->SetMode(platform::TimerMode::Off);
            for (const Ref<blankthread>& thread : {main->ProcessThread, main->rtThread})
                if (thread)
                    thread->StopRun(blankthread::stopLimit);
        }
        if (mawra::samplereditor)
            mawra::samplereditor->samplersource = savedSource;
        fasttest::Fixture::TearDown();
    }
    // Lets the body run until it has answered `more` more times.
    bool cycles(int more)
    {
        const int target = view->answers + more;
        return settle([&] { return view->answers >= target; });
    }

    Ref<HeldLoadView> view = New<HeldLoadView>();
    Ref<SamplerSourceView> savedSource;
    int stops = 0;
};

TEST_F(SamplerLoader, RedrawsAtTheFirstLoadingCycleThenOnlyMoreThanSixtyTicksApart)
{
    ASSERT_EQ(main->ProcessThread->Priority(), 7);
    view->loading = true;
    const std::int64_t start = platform::Ticks();
    main->Startprocessthread();
    ASSERT_TRUE(cycles(3));
    ASSERT_TRUE(settle([&] { return !view->redraws.empty(); }));
    EXPECT_EQ(view->redraws, std::vector<std::int64_t>{start}) << "the first cycle redraws, the next ones do not";

    // One stop-free run of cycles per step of the clock.
    const struct {
        std::int64_t ticks;
        std::size_t redraws;
    } steps[] = {{60, 1}, {1, 2}, {30, 2}, {31, 3}};
    for (const auto& step : steps) {
        clock.advanceTicks(step.ticks);
        ASSERT_TRUE(cycles(3));
        settle([] { return false; }, 20ms);
        EXPECT_EQ(view->redraws.size(), step.redraws) << "after " << step.ticks << " more ticks";
    }
    EXPECT_EQ(view->redraws.back(), start + 122);

    // Nothing loads: a pause of 100 ms per cycle, no redraw however long.
    view->loading = false;
    ASSERT_TRUE(cycles(1));
    clock.advanceTicks(500);
    const auto before = Clock::now();
    ASSERT_TRUE(cycles(3));
    EXPECT_GE(secondsSince(before), 0.18) << "three answers with two pauses of 100 ms between them";
    EXPECT_EQ(view->redraws.size(), 3u);

    // A start while it runs leaves it running as it was.
    main->Startprocessthread();
    EXPECT_EQ(stops, 0);
    EXPECT_NE(main->ProcessThread->State(), ThreadState::NotRunning);
}

TEST_F(SamplerLoader, AfterAnIdleStopTheResumeTimerRestartsItWithinHalfASecond)
{
    main->Startprocessthread();
    main->resumetimer()->SetMode(platform::TimerMode::Multiple);
    ASSERT_TRUE(cycles(1));
    // The idle handling: nothing in use for more than a minute.
    const bool savedLaunch = app().LaunchFinished;
    const bool savedSleeping = prefmo::appsleeping;
    const std::int64_t savedLast = Globals::sleeptestlast1;
    app().LaunchFinished = true;
    prefmo::appsleeping = true;
    Globals::sleeptestlast1 = 1;
    Globals::sleeptestwait = 0;
    Globals::sleepTest(1);
    clock.advanceTicks(3601);
    main->interf->LockDrawing = true;
    Globals::sleepTest(1);
    const auto stopped = Clock::now();
    main->mactimer->SetMode(platform::TimerMode::Off);
    EXPECT_EQ(Globals::sleeptestlast1, 0) << "the program went idle";
    EXPECT_EQ(main->ProcessThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(stops, 1);

    ASSERT_TRUE(settle([&] { return main->ProcessThread->State() != ThreadState::NotRunning; }, 2s));
    EXPECT_LE(secondsSince(stopped), 0.6);
    EXPECT_FALSE(main->interf->LockDrawing);
    EXPECT_TRUE(cycles(1)) << "the body runs again";

    app().LaunchFinished = savedLaunch;
    prefmo::appsleeping = savedSleeping;
    Globals::sleeptestlast1 = savedLast;
    Globals::sleeptestwait = 0;
}

// The watch thread's body replaced by one that never looks at the stop for
// five seconds, holding an object; the loader thread works meanwhile.
TEST_F(SamplerLoader, ABodyIgnoringTheStopHoldsUpTheShutdownByTheBoundAtMost)
{
    struct Payload : platform::Object {
        int value = 23;
    };
    auto payload = New<Payload>();
    const std::weak_ptr<platform::Object> alive = payload.shared();
    bool started = false;
    int seen = 0;
    main->rtThread->Hold(payload);
    main->rtThread->RunHandler = [&started, &seen, alive](blankthread& self) {
        started = true;
        for (const auto until = Clock::now() + 5s; Clock::now() < until;)
            self.Sleep(20);
        if (auto p = std::dynamic_pointer_cast<Payload>(alive.lock()))
            seen = p->value;
    };
    payload = nullptr;
    view->loading = true;
    main->Startprocessthread();
    main->resumetimer()->SetMode(platform::TimerMode::Multiple);
    main->rtThread->StartRun();
    ASSERT_TRUE(settle([&] { return started; }));
    ASSERT_TRUE(cycles(2));

    // The stops count real ticks here.
    platform::ClockSource* const still = platform::SetClockSource(nullptr);
    const auto start = Clock::now();
    main->PrepareToClosef();
    main->PrepareToClose();
    const double waited = secondsSince(start);
    platform::SetClockSource(still);
    // Well short of the body's 5 s; the margin over the 2 s bound is for a
    // loaded machine.
    EXPECT_LE(waited, 3.0);
    EXPECT_GE(waited, 1.9) << "the stop waited for the body";
    EXPECT_EQ(main->ProcessThread->State(), ThreadState::NotRunning);
    EXPECT_TRUE(main->rtThread->cancelled) << "the body still finds the request";
    EXPECT_FALSE(alive.expired()) << "what the body holds stays while it runs";

    // The loader stays stopped; the other body ends on its own time with
    // what it holds, which goes only then.
    const int answers = view->answers;
    ASSERT_TRUE(settle([&] { return seen != 0; }, 6s));
    EXPECT_EQ(seen, 23);
    ASSERT_TRUE(settle([&] { return main->rtThread->State() == ThreadState::NotRunning; }));
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(main->ProcessThread->State(), ThreadState::NotRunning);
    EXPECT_EQ(view->answers, answers) << "no loader cycle after the shutdown";
}

} // namespace
