// The main window's shutdown: a worker body that never looks at the stop
// request holds up quitting two seconds at most and keeps what it uses; the
// heartbeat stops and the players are emptied and the window stays usable for the decks' song
// reload; the saved state is written before the decks' links go, and no
// refresh reaches the window afterwards.
#include "tests/ui/mainwindow/statetest.h"

#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/windows/timertimer.h"
#include "platform/clock.h"
#include "platform/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace std::chrono_literals;
using platform::New;
using platform::Ref;
using Clock = std::chrono::steady_clock;

namespace {

struct Payload : platform::Object {
    int value = 11;
};

class Shutdown : public statetest::Fixture {
protected:
    void load(const Ref<ppla>& d, std::int64_t id)
    {
        d->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), statetest::entryWithFile(id), nullptr);
    }
    static bool empty(const Ref<ppla>& d) { return !d->HasContent() && !d->TheItem && d->phan(0) == nullptr; }
};

TEST_F(Shutdown, AnUnheedingBodyDelaysTheCloseTwoSecondsAtMostAndKeepsItsObjects)
{
    auto payload = New<Payload>();
    const std::weak_ptr<platform::Object> alive = payload.shared();
    const std::weak_ptr<platform::Object> threadAlive = window->rtThread.shared();
    // The body runs until the test lets it end, so that a close that came
    // back with its objects alive cannot have waited for it.
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    int seen = 0;
    window->rtThread->Hold(payload);
    window->rtThread->RunHandler = [&started, &release, &seen, alive](blankthread& self) {
        started = true;
        const auto until = Clock::now() + 60s;
        while (!release && Clock::now() < until)
            self.Sleep(20);
        if (auto p = std::dynamic_pointer_cast<Payload>(alive.lock()))
            seen = p->value;
    };
    window->rtThread->StartRun();
    window->iTunesScripts->StartRun();
    for (const auto until = Clock::now() + 5s; !started && Clock::now() < until;)
        platform::SleepYielding(5);
    ASSERT_TRUE(started);
    std::int64_t refreshes = 0;
    Globals::setInterfaceRefreshHook([&](Globals::InterfaceRefresh) { ++refreshes; });
    payload = nullptr;

    // The stop counts real ticks here, not the fixture's still clock.
    platform::ClockSource* const still = platform::SetClockSource(nullptr);
    const auto start = Clock::now();
    try {
        window->PrepareToClose();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "failure reported: " << e.what();
    }
    platform::SetClockSource(still);
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    // The two seconds are the interface's ticks, which a loaded machine
    // stretches; the body itself would have run for a minute.
    EXPECT_LE(waited, 5.0);
    EXPECT_FALSE(alive.expired()) << "the body still runs with what it holds";
    EXPECT_EQ(window->iTunesScripts->State(), platform::ThreadState::NotRunning);

    // The rest of the shutdown went on: the saved state is written, the MIDI
    // dispatcher emptied, the decks' states let go of their decks, and the
    // refresh hook is gone.
    EXPECT_TRUE(QFile::exists(statetest::stateFile()));
    EXPECT_EQ(window->MidiInput->ledscleared, 1);
    for (const Ref<pplastate>& state : mawra::PlayerStateGUI)
        EXPECT_FALSE(state->ap[0]);
    Globals::refreshInterface(Globals::InterfaceRefresh::Layout);
    EXPECT_EQ(refreshes, 0);

    // The window lets go of its thread; the body ends on its own time and
    // only then are its thread and objects released.
    window->rtThread = nullptr;
    EXPECT_FALSE(threadAlive.expired());
    release = true;
    for (const auto until = Clock::now() + 20s; !threadAlive.expired() && Clock::now() < until;)
        platform::SleepYielding(10);
    EXPECT_TRUE(threadAlive.expired());
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(seen, 11);
    window->rtThread = New<blankthread>();
}

TEST_F(Shutdown, CleaningTheAudioEmptiesEveryPlayerAndTheDecksLoadAgain)
{
    VortaStandin::result("conv_getsamplerate", 44100);
    VortaStandin::result("convs_duration", 10);
    load(deckA, 1);
    load(deckB, 2);
    load(maw::PreviewPlayer, 3);
    load(mawra::editorplayer, 4);
    // A transition sample on its prelisten deck.
    struct KeepPrelisten {
        decltype(playbackOptions::deckaltview_transitionsampleprelisten) saved =
            playbackOptions::deckaltview_transitionsampleprelisten;
        ~KeepPrelisten() { playbackOptions::deckaltview_transitionsampleprelisten = saved; }
    } keepPrelisten;
    const auto prelisten = New<deckaltviewsc>();
    prelisten->pla = deck(7);
    load(prelisten->pla, 6);
    playbackOptions::deckaltview_transitionsampleprelisten = {prelisten, nullptr};
    // The heartbeat runs, as it does in the started program.
    window->mactimer = New<timertimer>();
    window->mactimer->SetPeriod(35);
    window->mactimer->SetMode(platform::TimerMode::Multiple);
    ASSERT_TRUE(deckA->HasContent());
    ASSERT_TRUE(deckB->HasContent());
    ASSERT_TRUE(maw::PreviewPlayer->HasContent());
    ASSERT_TRUE(prelisten->pla->HasContent());

    window->PrepareToClosef();
    for (const Ref<ppla>& d : {deckA, deckB, maw::PreviewPlayer, mawra::editorplayer, mawra::transitionpreview[0],
                               mawra::transitionpreview[1], prelisten->pla})
        EXPECT_TRUE(empty(d)) << d->indd;
    EXPECT_EQ(window->ProcessThread->State(), platform::ThreadState::NotRunning);
    // No slow pass may open players again while the engine's shut-down
    // pumps events.
    EXPECT_EQ(window->mactimer->Mode(), platform::TimerMode::Off);

    // The window keeps working: the decks load again at once.
    load(deckA, 5);
    EXPECT_TRUE(deckA->HasContent());
}

} // namespace
