// The slow pass's MIDI time-outs on the constructed window: a deck of the
// engine scrubbed into loop search by a jog leaves it once its resume time
// has passed since the last scroll input (strictly), keeping its play state
// and position; a paused deck uses the paused resume time, 0 never; a deck
// not in loop search keeps its pending entry. The dispatcher forgets its
// remembered jog position after 60 ticks.
#include "playerstest.h"

#include "input/midi/midimod.h"
#include "input/zembriomidi.h"
#include "platform/clock.h"

namespace {

class MidiTimeouts : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        saved = {midiMod::resumeaftersecs, midiMod::resumeaftersecspaused};
        midiMod::ScrollWaveformExitTicks = {};
        mainDecks();
        ASSERT_NO_FATAL_FAILURE(open(*decks[0], QStringLiteral("jog"), playerstest::toneEntry(QStringLiteral("jog"))));
    }
    void TearDown() override
    {
        midiMod::ScrollWaveformExitTicks = {};
        midiMod::resumeaftersecs = saved[0];
        midiMod::resumeaftersecspaused = saved[1];
        playerstest::Fixture::TearDown();
    }
    std::array<double, 2> saved{};
};

TEST_F(MidiTimeouts, AScrubbedDeckLeavesLoopSearchOnceItsResumeTimeHasPassed)
{
    struct Case {
        const char* what;
        bool plays;
        bool scrubbed;
        double resume;
        double resumePaused;
        std::int64_t elapsed;
        bool leaves;
    };
    const Case cases[] = {
        {"playing, 2 s, at 120 ticks", true, true, 2, 5, 120, false},
        {"playing, 2 s, at 121 ticks", true, true, 2, 5, 121, true},
        {"paused takes the paused time", false, true, 0.5, 1, 61, true},
        {"paused, not yet", false, true, 0.5, 1, 60, false},
        {"paused with 0 never", false, true, 2, 0, 5000, false},
        {"not in loop search", true, false, 2, 2, 5000, false},
    };
    ppla& deck = *decks[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midiMod::resumeaftersecs = c.resume;
        midiMod::resumeaftersecspaused = c.resumePaused;
        if (c.plays)
            deck.Play();
        else
            deck.Stop();
        ASSERT_TRUE(settle([&] { return deck.IsPlayingNoLoopsearch() == c.plays; }));
        // A pass more than 10 ticks before, so that the check runs next.
        passAfter(100);
        const std::int64_t scrolled = platform::Ticks();
        midiMod::ScrollWaveformExitTicks[0] = scrolled;
        if (c.scrubbed) {
            deck.LoopSearchPosition(3.0, -1);
            ASSERT_TRUE(settle([&] { return deck.player_state_loopwithin(-1); }));
        }
        passAfter(c.elapsed);
        if (c.leaves) {
            EXPECT_TRUE(settle([&] { return !deck.player_state_loopwithin(-1); })) << "loop search ended";
        } else {
            EXPECT_EQ(deck.player_state_loopwithin(-1), c.scrubbed);
        }
        EXPECT_EQ(midiMod::ScrollWaveformExitTicks[0], c.leaves ? 0 : scrolled) << "the pending entry";
        render();
        EXPECT_EQ(deck.IsPlayingNoLoopsearch(), c.plays) << "the play state stays";
        if (c.scrubbed) {
            EXPECT_NEAR(deck.Position(0), 3.0, 0.5) << "where the scrub left it";
        }
        // Out of loop search for the next case.
        deck.player_controls(std::int64_t(-1), deck.Position(0), 0.0, 0.0);
        ASSERT_TRUE(settle([&] { return !deck.player_state_loopwithin(-1); }));
        midiMod::ScrollWaveformExitTicks = {};
    }
    deck.Stop();
}

TEST_F(MidiTimeouts, TheRememberedJogPositionIsForgottenAfter60Ticks)
{
    ASSERT_TRUE(main->MidiInput);
    passAfter(20);
    main->MidiInput->SetPositionStore(4.5);
    passAfter(60);
    EXPECT_EQ(main->MidiInput->PositionStore, 4.5);
    passAfter(1);
    EXPECT_EQ(main->MidiInput->PositionStore, -1.0);
}

} // namespace
