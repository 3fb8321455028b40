// The fixture of the Offset Play tests: the main window constructed whole
// on the generated skin (offscreen) over the recording stand-in engine, two
// stand-in sound systems (master and headphones) for the bridge to arm, and
// the two main decks set up as the cases need them: deck A with a song of
// the stand-in's length and a player handle of its own (so that it is the
// one that plays when the stand-in reports playing), deck B with an entry
// and no handle (it never plays).
#pragma once

#include "tests/model/modeltest.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "vorta.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace offsettest {

using platform::New;
using platform::Ref;

// A clock that moves one tick each time it is read, so that a wait bounded
// in ticks ends without real time passing.
class TickPerRead : public platform::ClockSource {
public:
    double microseconds() const override
    {
        now_ += 1e6 / 60.0;
        return now_;
    }

private:
    mutable double now_ = 0;
};

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        assembly1test::Fixture::SetUp();
        construct();
        // The stand-in reports every player with a handle playing, so a
        // preview player never reports that it stopped; the waits for it end
        // at their bound on this clock.
        useClock.emplace(clock);
        Globals::mainWindow = main;
        savedMode = Globals::MixModeValue;
        Globals::MixModeValue = 0;
        master = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, nullptr);
        headphones = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, master);
        amo::syshap = {master, headphones};
        view = main->OffsetPlay;
        background = main->OffsetPlayBackground;
        VortaStandin::clear();
    }
    void TearDown() override
    {
        VortaStandin::result("player_state_playing", 0);
        VortaStandin::result("convs_duration", 0);
        for (std::size_t i = 0; i < 2; ++i)
            if (mawra::transitionpreview[i] &&
                mawra::transitionpreview[i]->phanv[0] == reinterpret_cast<BC*>(&previewHandles[i]))
                mawra::transitionpreview[i]->phanv[0] = nullptr;
        for (const Ref<ppla>& deck : mawra::pla)
            if (deck) {
                deck->phanv = {};
                deck->inspconv = nullptr;
                deck->TheItem = nullptr;
            }
        amo::syshap = {};
        Globals::MixModeValue = savedMode;
        view = nullptr;
        background = nullptr;
        useClock.reset();
        assembly1test::Fixture::TearDown();
        engine.reset();
        platform::SetExecutableDirectory(bundle);
    }

    ppla& deck(std::int64_t i) { return *mawra::pla[qsizetype(i)]; }

    // Deck A: a song of `length` seconds at 44,100 Hz; deck B: an entry that
    // starts at `start` seconds, at 48,000 Hz. With playing set the
    // stand-in reports deck A (and the preview players) playing.
    void decks(double length, double start, bool playing)
    {
        length_ = length;
        playing_ = playing;
        VortaStandin::result("convs_duration", length);
        deck(0).samplerate = 44100;
        deck(0).inspconv = New<pconv>(nullptr, nullptr);
        deck(0).phanv[0] = reinterpret_cast<BC*>(&handleA);
        deck(1).samplerate = 48000;
        const Ref<plit> waiting = entry(QStringLiteral("Coming"), QStringLiteral("/music/coming.wav"));
        waiting->pstarttime = start;
        deck(1).TheItem = waiting;
        // The preview players take handles of their own too, so that they
        // play when the stand-in says so.
        for (std::size_t i = 0; i < 2; ++i)
            if (!mawra::transitionpreview[i]->phanv[0])
                mawra::transitionpreview[i]->phanv[0] = reinterpret_cast<BC*>(&previewHandles[i]);
        VortaStandin::result("player_state_playing", playing ? 1 : 0);
    }

    // Empties the stand-in's log; the stand-in forgets its chosen results
    // with it, so the decks' are chosen again.
    void clearLog()
    {
        VortaStandin::clear();
        VortaStandin::result("convs_duration", length_);
        VortaStandin::result("player_state_playing", playing_ ? 1 : 0);
    }

    // The offset-play calls the engine received since the last clear.
    static std::vector<std::string> arming()
    {
        return VortaStandin::calls({"SoundSystem_SetOffsetPlay", "SoundSystem_ClearOffsetPlay"});
    }
    std::string set(std::int64_t pair, std::int64_t d, std::int64_t trigger, std::int64_t start, SC* system) const
    {
        return VortaStandin::line("SoundSystem_SetOffsetPlayParameters", system, int(pair), int(d), int(trigger),
                                  int(start), false);
    }
    std::vector<std::string> setBoth(std::int64_t pair, std::int64_t d, std::int64_t trigger, std::int64_t start) const
    {
        return {set(pair, d, trigger, start, master), set(pair, d, trigger, start, headphones)};
    }

    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
    TickPerRead clock;
    std::optional<platform::ScopedClockSource> useClock;
    SC* master = nullptr;
    SC* headphones = nullptr;
    Ref<OffsetPlaysc> view;
    Ref<offsetplaybackgroundsc> background;
    std::int64_t savedMode = 0;
    int handleA = 0;
    double length_ = 0;
    bool playing_ = false;
    std::array<int, 2> previewHandles{};
};

} // namespace offsettest
