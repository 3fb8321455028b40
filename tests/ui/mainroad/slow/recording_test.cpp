// The slow pass's recording rules on the constructed window: a recording
// stops by itself once neither main deck plays, the automix buttons and the
// record button are lit again (never put out), and the record display shows
// the recorded time.
#include "slowpasstest.h"

#include "ui/kit/widgets/smalltimedisplaysc.h"

using platform::Ref;

namespace {

// Sets the engine's answers and the recording globals by hand, runs single slow passes on the
// manual clock, and reads back the engine calls, the lit buttons and the display text. The tests
// go through recorded(), which turns seconds into the frame count the engine would give at 44,100
// Hz, and through the fixture's passAfter() and callsOf(). The recording flag, the mix mode and
// the answers are process-wide, so each table row sets the ones it depends on before its pass.
class Recording : public slowpasstest::Fixture {
protected:
    // The engine's recorded length.
    static void recorded(double seconds) { VortaStandin::result("SoundSystem_GetRecordPosition", seconds * 44100); }
};

TEST_F(Recording, StopsOnceNeitherMainDeckPlays)
{
    struct Case {
        const char* what;
        bool recording;
        double seconds;
        bool option;
        bool deckLoaded;
        bool deckPlays;
        bool stops;
    };
    // The first row needs deck 0 still empty, so it has to stay first: a later row loads the deck
    // and nothing here unloads it again.
    const Case cases[] = {
        {"no deck has an engine player", true, 12, true, false, false, true},
        {"both decks stopped", true, 12, true, true, false, true},
        {"a deck plays", true, 12, true, true, true, false},
        {"nothing recorded yet", true, 0, true, true, false, false},
        {"option off", true, 12, false, true, false, false},
        {"no recording", false, 12, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deckLoaded && !mawra::pla[0]->HasContent())
            loadDeck(0);
        // Comes after loadDeck() so that the calls counted below belong to this row's pass alone.
        VortaStandin::clear();
        VortaStandin::result("player_state_playingf", c.deckPlays ? 1 : 0);
        recorded(c.seconds);
        amo::IsRecording = c.recording;
        amo::IsRecordingEditor = false;
        Globals::StopRecordingAutomatically = c.option;
        // One tick is enough in each row, as the stop check does not wait for a gate.
        passAfter(1);
        EXPECT_EQ(callsOf("SoundSystem_RecordStop").size(), c.stops ? 1u : 0u);
        EXPECT_EQ(amo::IsRecording, c.recording && !c.stops);
        // A window left by a stop is closed here so that it does not carry over into the next row.
        if (amo::recdonewin1) {
            amo::recdonewin1->Close();
            amo::recdonewin1 = nullptr;
        }
    }
}

TEST_F(Recording, TheAutomixAndRecordButtonsAreLitAgainButNeverPutOut)
{
    struct Case {
        const char* what;
        std::int64_t mode;
        bool deckPlays;
        bool recording;
        bool first, second, rec; // lit before the pass
        bool firstAfter, secondAfter, recAfter;
    };
    // The pass judges the automix pair by the first button: with the first lit and the second off,
    // automatic mixing leaves the second off.
    const Case cases[] = {
        {"automatic, a deck plays", 2, true, false, false, false, false, true, true, false},
        {"semi-automatic, a deck plays", 1, true, false, false, false, false, true, true, false},
        {"only the second one off", 2, true, false, true, false, false, true, false, false},
        {"manual", 0, true, false, false, false, false, false, false, false},
        {"automatic, nothing plays", 2, false, false, false, false, false, false, false, false},
        {"manual keeps lit buttons lit", 0, false, false, true, true, true, true, true, true},
        {"recording", 0, false, true, false, false, false, false, false, true},
    };
    const Ref<maincontrolssc> panel = controls();
    loadDeck(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        VortaStandin::result("player_state_playing", c.deckPlays ? 1 : 0);
        VortaStandin::result("player_state_playingf", c.deckPlays ? 1 : 0);
        amo::IsRecording = c.recording;
        panel->automixb[0]->ToggleValue = c.first;
        panel->automixb[1]->ToggleValue = c.second;
        panel->ltrecbutton->ToggleValue = c.rec;
        // The record button's step has a limit of 60 ticks, so 61 opens it again for each row.
        passAfter(61);
        EXPECT_EQ(panel->automixb[0]->ToggleValue, c.firstAfter);
        EXPECT_EQ(panel->automixb[1]->ToggleValue, c.secondAfter);
        EXPECT_EQ(panel->ltrecbutton->ToggleValue, c.recAfter);
        amo::IsRecording = false;
    }
    Globals::MixModeValue = 0;
}

TEST_F(Recording, TheRecordDisplayShowsTheRecordedTime)
{
    const Ref<smalltimedisplaysc> display = controls()->recfield;
    amo::IsRecording = true;
    // 75.4 s is sent as 3,325,140 frames and shown as 1:15, the fraction dropped.
    recorded(75.4);
    passAfter(31);
    EXPECT_EQ(display->Digits(), QStringLiteral("  1:15"));
    // Minutes run on past the hour: 3725 s is 62 times 60 plus 5, shown as 62:05.
    recorded(3725);
    passAfter(31);
    EXPECT_EQ(display->Digits(), QStringLiteral(" 62:05"));
    amo::IsRecording = false;
    passAfter(31);
    EXPECT_EQ(display->Digits(), QString()) << "empty while nothing records";
}

} // namespace
