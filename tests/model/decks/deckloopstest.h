// Helpers of the deck's cue, level and loop tests: a deck whose play position
// a test sets and whose play state the stand-in engine reports, which records
// the events it raises, on one engine player of the recording stand-in
// engine, with an entry of a fresh song loaded; after every test no engine
// call may have got a freed handle.
#pragma once

#include "tests/model/modeltest.h"

#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/songs/bookmarks.h"
#include "tests/support/vorta_standin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

// A deck whose play position a test sets; whether it plays comes from the
// stand-in engine (playing below). It records the cueing events it raises.
class TestDeck : public ppla {
public:
    TestDeck()
    {
        events.Cued = [this] { raised.push_back("Cued"); };
        events.PlayerPaused = [this] { raised.push_back("PlayerPaused"); };
        events.ShowLockedMessage = [this] { raised.push_back("ShowLockedMessage"); };
        events.cueModeEvent = [this] { return cueMode; };
    }
    double Position(std::int64_t) override { return position; }
    bool tLocked() const override { return locked; }

    double position = 0;
    bool locked = false;
    std::int64_t cueMode = 0;
    std::vector<std::string> raised;
};

class DeckLoopsTest : public ModelTest {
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
        VortaStandin::forgetFreedUses();
    }
    void TearDown() override
    {
        EXPECT_EQ(VortaStandin::freedUses(), Log{}) << "engine calls with a freed handle";
        ModelTest::TearDown();
    }

    // The engine reports the deck's players as playing or not.
    static void playing(bool value) { VortaStandin::result("player_state_playing", value ? 1 : 0); }
    // The engine holds a loop of that start and length, seconds; a length
    // of 0 is no loop.
    static void engineLoop(double start, double length)
    {
        VortaStandin::result("GetLoopStart", std::trunc(start * 44100));
        VortaStandin::result("GetLoopLength", std::trunc(length * 44100));
        VortaStandin::result("player_state_loopactive", length != 0);
    }
    // The calls that send something to the engine, in order: the questions
    // of the play state left out.
    static Log sent()
    {
        Log lines = VortaStandin::calls();
        std::erase_if(lines, [](const std::string& l) { return l.starts_with("player_state_"); });
        return lines;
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

// The loop tests: memories closed on a loop, the engine's loop-in call.
class DeckLoop : public DeckLoopsTest {
protected:
    // The entry's current memory holds that loop, and the deck's record too.
    platform::Ref<bookmarkpl> closed(double start, double length)
    {
        const platform::Ref<bookmarkpl> memory = item->loopMemGet();
        memory->p = start;
        memory->l = length;
        memory->cr = 0;
        deck->LoopInstance->loopin = start;
        deck->LoopInstance->loopout = length;
        return memory;
    }
    static std::string loopin(double start, int mode, double length, float fade)
    {
        return line("player_loopin", standinPlayer, int(start * 44100), mode,
                    float(int(std::max(1.0, length * 44100))), fade);
    }
    inline static BC* standinPlayer = nullptr;
    void SetUp() override
    {
        DeckLoopsTest::SetUp();
        standinPlayer = player;
    }
};
