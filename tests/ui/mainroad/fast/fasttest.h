// The fixture of the heartbeat tests: the whole main window constructed on
// the generated skin (the assembly fixture), the tick clock in the test's
// hand, and firings of the window's timer raised the way the timer raises
// them. A fake deck plays, holds a track and stands where the test says.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "tests/support/deckslots.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/decks/pplastate.h"
#include "model/transitions/amixmodule.h"
#include "platform/clock.h"
#include "app/system/threadsuiclass.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/main/registry/mawpla.h"

#include <array>
#include <memory>
#include <vector>

namespace fasttest {

using platform::New;
using platform::Ref;

inline const QString label = QStringLiteral("ui-main-road");

// A main deck without an engine player that holds a track, plays and stands
// at the position the test gives.
class FakeDeck : public mawpla {
public:
    bool HasContent() override { return content; }
    bool IsPlaying() override { return playing; }
    double Position(std::int64_t) override
    {
        ++positionReads;
        return position;
    }
    using ppla::Position;
    bool content = true;
    bool playing = false;
    double position = 0;
    int positionReads = 0;
};

// Fake decks in place of main decks 0 and 1 of the constructed window.
using FakeDecks = guitest::MainDecks<FakeDeck>;

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        clockScope = std::make_unique<platform::ScopedClockSource>(clock);
        clock.set(1e9); // far from 0, as after a while of running
        construct();
        Globals::mainWindow = main;
        savedQueue = Globals::threadsuip;
        if (!Globals::threadsuip)
            Globals::threadsuip = New<threadsuiclass>();
        saved = {Globals::MixModeValue, Globals::NowPlaying, Globals::otherdeck, Globals::ssampleflag1,
                 amixModule::SongSamplerLength};
        savedSampleMode = amixModule::sSampleMode;
        savedLimiter = Globals::limitervalue;
        // The song sampler's moves to the next song, recorded.
        amixModule::moveToNextSong = [this](std::int64_t kind) { moves.push_back(kind); };
    }
    void TearDown() override
    {
        restoreDecks();
        Globals::MixModeValue = saved[0];
        Globals::NowPlaying = saved[1];
        Globals::otherdeck = saved[2];
        Globals::ssampleflag1 = saved[3];
        amixModule::SongSamplerLength = saved[4];
        amixModule::sSampleMode = savedSampleMode;
        Globals::limitervalue = savedLimiter;
        Globals::threadsuip = savedQueue;
        amixModule::moveToNextSong = nullptr;
        assembly1test::Fixture::TearDown();
        clockScope.reset();
    }

    // One firing of the window's timer as the timer raises its events: the
    // slow event from the second firing on.
    void fire()
    {
        timertimer& timer = *main->mactimer;
        timer.actionfast();
        timer.ActionFastB();
        if (firings++ > 0)
            timer.actionslow();
    }
    // A firing `ticks` ticks after the previous one.
    void fireAfter(std::int64_t ticks)
    {
        clock.advanceTicks(ticks);
        fire();
    }

    // Fake decks in place of main decks 0 and 1, shown on slots 0 and 1.
    void useFakeDecks() { fakeDecks.install(); }
    void restoreDecks() { fakeDecks.restore(); }

    platform::ManualClock clock;
    std::unique_ptr<platform::ScopedClockSource> clockScope;
    int firings = 0;
    FakeDecks fakeDecks;
    std::array<Ref<FakeDeck>, 2>& fakes = fakeDecks.decks;
    Ref<threadsuiclass> savedQueue;
    std::array<std::int64_t, 5> saved{};
    std::array<std::int64_t, 4> savedSampleMode{};
    bool savedLimiter = false;
    std::vector<std::int64_t> moves;
};

} // namespace fasttest
