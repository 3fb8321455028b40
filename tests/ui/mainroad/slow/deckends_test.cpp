// The slow pass's end of track of the main decks on the constructed window
// over the stand-in engine: in manual mixing a deck at or past its end is
// cued back, stopped; a repeating deck starts again from its entry's start
// time and plays on in every mix mode, its end being the decoder's play end;
// a looping deck and, in the automatic modes, a deck that does not repeat
// are left alone.
#include "slowpasstest.h"

#include "model/transitions/playbackoptions.h"

#include <sstream>

using platform::Ref;

namespace {

class DeckEnds : public slowpasstest::Fixture {
protected:
    void SetUp() override
    {
        slowpasstest::Fixture::SetUp();
        savedEndDetection = playbackOptions::parambool[2];
    }
    void TearDown() override
    {
        playbackOptions::parambool[2] = savedEndDetection;
        slowpasstest::Fixture::TearDown();
    }
    // What the pass had the deck do: "left", "cued" (stopped) or
    // "restarted at <frame>" (playing).
    static std::string outcome()
    {
        const std::vector<std::string> controls = callsOf("player_controls");
        if (controls.empty())
            return "left";
        // player_controls(player, mode, at, length, fade)
        std::string line = controls.back();
        line = line.substr(line.find('(') + 1);
        std::vector<std::string> args;
        std::stringstream in(line);
        for (std::string arg; std::getline(in, arg, ',');)
            args.push_back(arg.substr(arg.find_first_not_of(' ')));
        if (args.at(1) == "0")
            return "cued";
        return "restarted at " + args.at(2);
    }
    bool savedEndDetection = false;
};

TEST_F(DeckEnds, ManualDecksAreCuedBackAndRepeatingDecksStartAgain)
{
    struct Case {
        const char* what;
        std::int64_t mode;
        bool repeat;
        bool loop;
        double position;
        double playEnd; // the decoder's play end; 0: end detection off
        std::string expected;
    };
    const std::string restarted = "restarted at " + std::to_string(2 * 44100);
    const std::vector<Case> cases = {
        {"manual, exactly at its duration", 0, false, false, 10.0, 0, "cued"},
        {"manual, a hair short of it", 0, false, false, 9.99, 0, "left"},
        {"manual, past it", 0, false, false, 10.5, 0, "cued"},
        {"automatic", 2, false, false, 10.5, 0, "left"},
        {"semi-automatic", 1, false, false, 10.5, 0, "left"},
        {"manual, playing a loop", 0, false, true, 10.5, 0, "left"},
        {"repeat one, manual", 0, true, false, 10.0, 0, restarted},
        {"repeat one, automatic", 2, true, false, 10.0, 0, restarted},
        {"repeat one, semi-automatic, short of its end", 1, true, false, 9.5, 0, "left"},
        {"repeat one, playing a loop", 2, true, true, 10.5, 0, "left"},
        {"repeat one ends at the play end", 0, true, false, 8.5, 8.0, restarted},
        {"repeat one, short of the play end", 0, true, false, 7.9, 8.0, "left"},
        {"no repeat ends at the duration", 0, false, false, 8.5, 8.0, "left"},
    };
    const Ref<ppla> deck = loadDeck(0);
    deck->TheItem->SetStartTime(0, 2.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        deck->IsRepeatOneval = c.repeat;
        playbackOptions::parambool[2] = c.playEnd > 0;
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        VortaStandin::result("convs_done", 1);
        VortaStandin::result("convs_getend", c.playEnd);
        VortaStandin::result("player_state_loopactive", c.loop ? 1 : 0);
        VortaStandin::result("player_state_positiondisplay", c.position * 44100);
        passAfter(1);
        EXPECT_EQ(outcome(), c.expected);
    }
    Globals::MixModeValue = 0;
}

TEST_F(DeckEnds, AnEmptyDeckIsNotTested)
{
    // Deck 1 holds nothing: whatever the engine reports, it is left alone,
    // and deck 0 past its end is still cued.
    loadDeck(0);
    VortaStandin::result("player_state_positiondisplay", 11 * 44100);
    passAfter(1);
    const std::vector<std::string> controls = callsOf("player_controls");
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].substr(0, controls[0].find(',')),
              "player_controls(" + VortaStandin::arg(mawra::pla[0]->phan(0)));
}

} // namespace
