// Tempo sync between decks, storing a deck's tempo into the main playlist's
// entries, and the reset of gains and filters.
#include "tests/ui/modelviews/transitionviewtest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "model/songs/bookmarks.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/transitions/playbackoptions.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/decks/deckcontrols.h"

using platform::New;
using platform::Ref;

namespace {

// Replaces the slider's redraw with a counter, so a test can tell whether a sync asked the
// follower's pitch slider to show the new tempo.
class CountingSlider : public pitchslidersc {
public:
    void upd() override { ++redraws; }
    int redraws = 0;
};

class TempoSync : public TransitionViewTest {
protected:
    void SetUp() override
    {
        TransitionViewTest::SetUp();
        mainDecks();
    }
    // The deck plays a new entry of that BPM at the output tempo, without a
    // loop.
    static void load(CountingDeck& deck, double bpm, double tempo = 1)
    {
        // Entry, loop and slider are all replaced, so a second load() in the same test starts
        // without loop lengths from the first and with a redraw count of 0. The `rates` counter is
        // not touched here, which is why tests zero it themselves.
        deck.TheItem = platform::New<plit>(platform::New<Song>());
        deck.deckbpmv = bpm;
        deck.LoopInstance = platform::New<pplaloop>();
        deck.loopRunning = false;
        deck.cont_pitch = platform::New<CountingSlider>();
        const Ref<pplastate> state = deck.pst();
        state->bpmSet(bpm);
        // tempob holds the effective BPM, not a factor: 100 BPM at tempo 1.05 is stored as 105. It
        // is written after bpmSet() so that this value is the one that stands.
        state->tempob = bpm * tempo;
    }
    // Needs a deck that went through load(), since the cast relies on the CountingSlider put
    // there.
    static int sliderRedraws(CountingDeck& deck) { return platform::Cast<CountingSlider>(deck.cont_pitch)->redraws; }
};

} // namespace

// The follower takes the leader's effective BPM, or its double or half,
// whichever lies nearest its own BPM.
TEST_F(TempoSync, TheFollowerTakesTheNearestOctaveOfTheLeader)
{
    // For a leader at 128 the candidates are 64, 128 and 256, and a follower at 70 is nearest to
    // 64. At 75 against a leader of 100, both 50 and 100 are 25 away and the undoubled 100 wins.
    // With decimals 0 the leader's 127.6 counts as 128, so its half is 64 rather than 63.8.
    const struct {
        const char* what;
        double leaderBpm;
        double leaderTempo;
        double followerBpm;
        std::int64_t decimals;
        double target;
    } cases[] = {
        {"the half", 128, 1.0, 70, 1, 64},
        {"the tempo counts", 100, 1.05, 140, 1, 105},
        {"the double", 60, 1.0, 110, 1, 120},
        {"equal distances keep the BPM itself", 100, 1.0, 75, 1, 100},
        {"whole BPMs", 127.6, 1.0, 90.2, 0, 64},
        {"with decimals", 127.6, 1.0, 90.2, 1, 63.8},
    };
    for (const auto& c : cases) {
        Globals::BPMDetectionDecimal = c.decimals;
        load(*deckA, c.leaderBpm, c.leaderTempo);
        load(*deckB, c.followerBpm);
        deckB->rates = 0;
        playbackOptions::SyncTempo(deckA, deckB, false);
        EXPECT_NEAR(deckB->pst()->tempob, c.target, 1e-9) << c.what;
        // The factor divides by the follower's unrounded BPM, even in the whole-BPM row: 64 /
        // 90.2.
        EXPECT_NEAR(deckB->OutputTempo(), c.target / c.followerBpm, 1e-9) << c.what;
        EXPECT_EQ(deckB->rates, 1) << c.what << ": the engine takes the new tempo";
        EXPECT_EQ(sliderRedraws(*deckB), 1) << c.what;
    }
}

TEST_F(TempoSync, RunningLoopsAndMissingBpmsDecide)
{
    // The range decides how many beats the loop is taken to hold. In 2 s, four beats make 120 BPM,
    // while two make 60 and eight make 240, both outside 80 to 160.
    BpmLib::BPMGAPMin = 80;
    BpmLib::BPMGapMax = 160;
    // A running loop of 2 s at 127 BPM holds four beats: 120 BPM.
    load(*deckA, 127);
    deckA->LoopInstance->loopout = 2.0;
    deckA->loopRunning = true;
    load(*deckB, 100);
    playbackOptions::SyncTempo(deckA, deckB, false);
    EXPECT_NEAR(deckB->pst()->tempob, 120, 1e-9);

    // Nothing changes for a follower (or a leader) without a BPM.
    load(*deckB, 0);
    // Read after load(), which itself writes tempob: 0 * 1 = 0 here. Deck A still has its running
    // loop, so the follower's missing BPM alone stops the sync.
    const double before = deckB->pst()->tempob;
    deckB->rates = 0;
    playbackOptions::SyncTempo(deckA, deckB, false);
    EXPECT_EQ(deckB->pst()->tempob, before);
    EXPECT_EQ(deckB->rates, 0);
    EXPECT_EQ(sliderRedraws(*deckB), 0);

    // The on-screen form: deck index 0 follows slot 1.
    load(*deckA, 120);
    load(*deckB, 128, 1.0);
    playbackOptions::SyncTempo(0);
    EXPECT_NEAR(deckA->pst()->tempob, 128, 1e-9);
    BpmLib::BPMGAPMin = 0;
    BpmLib::BPMGapMax = 0;
}

TEST_F(TempoSync, LoopsSetTheTempoOrTheLoopLength)
{
    // The leader's 1.875 s loop, the follower at 120 BPM with a 2 s loop.
    const std::pair<double, double> ratios[] = {{1, 128}, {2, 64}, {0.5, 256}};
    for (const auto& [ratio, target] : ratios) {
        load(*deckA, 128);
        deckA->LoopInstance->loopout = 1.875;
        load(*deckB, 120);
        deckB->LoopInstance->loopout = 2.0;
        playbackOptions::SyncTempoL(deckA, deckB, ratio);
        EXPECT_NEAR(deckB->pst()->tempob, target, 1e-9) << ratio;
    }

    // Without a deck loop the entry's current loop memory counts; without
    // either nothing changes.
    load(*deckA, 128);
    deckA->TheItem->loopMemGet()->l = 1.875;
    load(*deckB, 120);
    deckB->LoopInstance->loopout = 2.0;
    playbackOptions::SyncTempoL(deckA, deckB, 1);
    EXPECT_NEAR(deckB->pst()->tempob, 128, 1e-9);
    load(*deckA, 128);
    load(*deckB, 120);
    deckB->LoopInstance->loopout = 2.0;
    playbackOptions::SyncTempoL(deckA, deckB, 1);
    EXPECT_EQ(deckB->pst()->tempob, 120);

    // The loop length follows, the tempo stays.
    load(*deckA, 128);
    // The leader's 2 s times 0.5 is 1 s to be heard. The follower plays at 1.25, so its loop must
    // span 1.25 s of the track. The new length goes into both the deck's loop and the entry's loop
    // memory.
    deckA->LoopInstance->loopout = 2.0;
    load(*deckB, 100, 1.25);
    deckB->rates = 0;
    playbackOptions::SyncTempoSL(deckA, deckB, 0.5);
    EXPECT_NEAR(deckB->LoopInstance->loopout, 1.25, 1e-12);
    EXPECT_NEAR(deckB->TheItem->loopMemGet()->l, 1.25, 1e-12);
    EXPECT_EQ(deckB->pst()->tempob, 125);
    EXPECT_EQ(deckB->rates, 0);
}

TEST_F(TempoSync, TheDeckTempoGoesIntoTheChosenEntries)
{
    QList<Ref<plit>> rows;
    for (int i = 0; i < 5; ++i)
        rows.append(track(i + 1));
    const Ref<songListsc> list = mainList(rows);
    // Selected is keyed by row index. Row 3 has a state that knows its BPM, while row 1 has a BPM
    // on its song but no state yet, so the two take different paths below.
    list->Current->Selected = {{1, true}, {3, true}};
    rows[3]->PlayerState = New<pplastate>();
    rows[3]->PlayerState->bpmSet(100);
    rows[1]->oso->bpm = 100;

    // A deck at 126 BPM playing at 132, answered "Yes".
    load(*deckA, 126);
    deckA->pst()->tempob = 132;
    deckA->pst()->pitchv = 20;
    deckA->pst()->rateIgnore = 1;
    ScriptedWindows windows;
    SetWindows(&windows);
    windows.Script(ScriptedWindows::PressReturn());
    // The second argument picks the rows: 0 means the selected ones, 1 further down means the
    // whole list.
    playbackOptions::Applytemporatepitch(deckA, 0);
    // The scripted windows are a local object, so they are uninstalled before the first ASSERT,
    // which would leave the test on failure.
    SetWindows(nullptr);
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Apply as BPM?"));

    EXPECT_FALSE(rows[0]->pst()) << "not selected";
    ASSERT_TRUE(rows[1]->pst()) << "a state was made for it";
    // A freshly made state has no BPM to relate 132 to, so the value is parked in tempob2. Row 3
    // has its BPM and takes 132 into tempob directly.
    EXPECT_EQ(rows[1]->pst()->tempob2, 132) << "as a BPM, waiting for the entry's BPM";
    EXPECT_EQ(rows[3]->pst()->tempob, 132);
    EXPECT_EQ(rows[3]->pst()->pitchv, 20);
    EXPECT_EQ(rows[3]->pst()->rateIgnore, 1);
    EXPECT_NE(rows[3]->pst()->tempomodeva[0], deckA->pst()->tempomodeva[0]) << "a copy of the set-up";
    EXPECT_EQ(rows[3]->pst()->tempomodeva[0]->typeval, deckA->pst()->tempomodeva[0]->typeval);

    // Answered "No", all rows take the deck's factor.
    SetWindows(&windows);
    windows.Script(ScriptedWindows::PressEscape());
    playbackOptions::Applytemporatepitch(deckA, 1);
    SetWindows(nullptr);
    for (const Ref<plit>& row : rows) {
        ASSERT_TRUE(row->pst());
        // The factor is 132 / 126, about 1.048, and it needs no BPM, so rows that have none get it
        // too.
        EXPECT_NEAR(row->pst()->tempoOut_o(), 132.0 / 126, 1e-9);
    }
}

TEST_F(TempoSync, ResettingGainsAndFiltersKeepsPanAndSpeed)
{
    const Ref<plit> edited = track(1);
    const Ref<plit> untouched = track(2);
    mainList({edited, untouched});
    const Ref<pplastate> state = edited->pstCreateIf();
    state->gainval = 0.8;
    state->filterqval = 0.3;
    state->lowval = 0.1;
    state->panval = 0.2;
    state->filtertypeval = 1;
    state->tempov = 1.3;
    deckA->DefaultPlayerState->volumeval = 0.4;

    playbackOptions::resetGainVolumeFilters();
    // The reset values differ by field: 0.5 is the middle for gain and low, 0 is the rest position
    // of the filter, and the deck's volume goes to 1.
    EXPECT_EQ(state->gainval, 0.5);
    EXPECT_EQ(state->filterqval, 0);
    EXPECT_EQ(state->lowval, 0.5);
    EXPECT_EQ(state->panval, 0.2);
    EXPECT_EQ(state->filtertypeval, 1);
    EXPECT_EQ(state->tempov, 1.3);
    EXPECT_FALSE(untouched->pst()) << "no state is made";
    EXPECT_EQ(deckA->DefaultPlayerState->volumeval, 1);
}
