// Helpers of the deck's tests: a deck whose play position and play state a
// test sets, which counts the events it raises, on one engine player of the
// recording stand-in engine, with an entry of a fresh song loaded.
#pragma once

#include "modeltest.h"

#include "model/bookmarks.h"
#include "model/ppla.h"
#include "model/pplasettings.h"
#include "model/pplastate.h"
#include "tests/support/vorta_standin.h"

#include <cmath>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

class TestDeck : public ppla {
public:
    double Position(std::int64_t) override { return position; }
    bool IsPlaying() override { return playing; }
    void Cued() override { events.push_back("Cued"); }
    void PlayerPaused() override { events.push_back("PlayerPaused"); }
    void ShowLockedMessage() override { events.push_back("ShowLockedMessage"); }
    std::int64_t cueModeEvent() override { return cueMode; }
    bool tLocked() override { return locked; }

    double position = 0;
    bool playing = false;
    bool locked = false;
    std::int64_t cueMode = 0;
    std::vector<std::string> events;
};

class DeckTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        deck = platform::New<TestDeck>();
        deck->DefaultPlayerState = platform::New<pplastate>();
        deck->Settingsp = platform::New<pplaSettings>();
        item = entry(QStringLiteral("Track"));
        deck->TheItem = item;
        player = VORTA(player_create)(44100 * 60, 44100, 44100, false, false, false, 0);
        deck->phanv[0] = player;
        VortaStandin::clear();
    }

    // The engine holds a loop of that start and length, seconds; a length
    // of 0 is no loop.
    static void engineLoop(double start, double length)
    {
        VortaStandin::result("GetLoopStart", std::trunc(start * 44100));
        VortaStandin::result("GetLoopLength", std::trunc(length * 44100));
        VortaStandin::result("player_state_loopactive", length != 0);
    }
    // The calls to the loop exports, in order.
    static Log loopCalls()
    {
        return VortaStandin::calls({"player_loop", "Shift", "LoopHalve", "LoopDouble", "player_controls"});
    }
    template <class... Args>
    static std::string line(const char* name, const Args&... args)
    {
        return VortaStandin::line(name, args...);
    }

    VortaStandin engine;
    platform::Ref<TestDeck> deck;
    platform::Ref<plit> item;
    BC* player = nullptr;
};
