// The deck commands that keep the two main decks' settings and read-outs in
// step: linking the equalisers copies one mixer channel's knobs onto the
// other, the BPM read-outs of the mixer and the master adjust panel follow
// the decks, a time snaps to a deck's beat grid, and a deck's level through
// the crossfader.
#include "tests/ui/scheduler/deckcmds/deckcmdstest.h"

#include "model/transitions/mixsettings.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using deckcmdstest::Fixture;
using platform::Ref;

class DeckReadouts : public Fixture {
protected:
    void TearDown() override
    {
        Globals::SetSyncEQs(true, false);
        Fixture::TearDown();
    }
    Ref<cfmixersc> mixer() const { return platform::Cast<cfmixersc>(mawra::cfmixerp); }
    Ref<mainadjust> master() const { return platform::Cast<mainadjust>(mawra::mainadjustp); }
    // Treble, mid, bass and gain of a mixer channel.
    std::array<double, 4> eq(std::size_t channel) const
    {
        const Ref<cfmixersc> m = mixer();
        return {m->trebleknob[channel]->value(), m->midknob[channel]->value(), m->bassknob[channel]->value(),
                m->gainknob[channel]->value()};
    }
    static bool near(const std::array<double, 4>& a, const std::array<double, 4>& b)
    {
        for (std::size_t k = 0; k < 4; ++k)
            if (std::abs(a[k] - b[k]) > 1e-6)
                return false;
        return true;
    }
    void setEq(std::size_t channel, const std::array<double, 4>& v) const
    {
        const Ref<cfmixersc> m = mixer();
        m->trebleknob[channel]->value(v[0]);
        m->midknob[channel]->value(v[1]);
        m->bassknob[channel]->value(v[2]);
        m->gainknob[channel]->value(v[3]);
    }
};

TEST_F(DeckReadouts, SwitchingTheEqualiserLinkOnCopiesTheLeadingChannel)
{
    struct Case {
        const char* what;
        std::int64_t mode, nowPlaying;
        bool plays0, plays1;
        bool quiet;      // as the settings are read at start-up
        int source;      // the channel copied, -1 for no copy
    };
    const Case cases[] = {
        {"manual, neither plays", 0, 0, false, false, false, 0},
        {"manual, both play", 0, 0, true, true, false, 0},
        {"manual, only player 1 plays", 0, 0, false, true, false, 1},
        {"automatic on player 1, only player 1 plays", 2, 1, false, true, false, 0},
        {"automatic on player 0, only player 1 plays", 2, 0, false, true, false, 1},
        {"semi-automatic, only player 0 plays", 1, 0, true, false, false, 0},
        {"read quietly at start-up", 0, 0, false, true, true, -1},
    };
    const std::array<std::array<double, 4>, 2> before{{{0.1, 0.2, 0.3, 0.4}, {0.9, 0.8, 0.7, 0.6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mix(c.mode, c.nowPlaying);
        decks[0]->playing = c.plays0;
        decks[1]->playing = c.plays1;
        Globals::SetSyncEQs(true, false);
        setEq(0, before[0]);
        setEq(1, before[1]);
        ASSERT_TRUE(near(eq(0), before[0]) && near(eq(1), before[1])) << "each channel holds its own";
        Globals::SetSyncEQs(c.quiet, true);
        if (c.source < 0) {
            EXPECT_TRUE(near(eq(0), before[0]) && near(eq(1), before[1])) << "nothing copied";
            continue;
        }
        const std::size_t source = std::size_t(c.source);
        EXPECT_TRUE(near(eq(source), before[source])) << "the source keeps its knobs";
        EXPECT_TRUE(near(eq(1 - source), before[source])) << "the target takes the source's knobs";
    }
}

TEST_F(DeckReadouts, BothBpmReadOutsShowTheOutputBpmOfEachOnScreenDeck)
{
    struct Case {
        const char* what;
        double bpm, tempo;
        std::int64_t decimals;
        bool content;
        double shown;
    };
    const Case cases[] = {
        {"tempo scales the BPM", 120, 1.25, 1, true, 150},
        {"whole BPM without decimals", 127.6, 1, 0, true, 128},
        {"one decimal keeps it", 127.6, 1, 1, true, 127.6},
        {"an empty deck shows 0", 120, 1, 1, false, 0},
        {"a deck without a BPM shows 0", 0, 1.25, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::BPMDetectionDecimal = c.decimals;
        // Deck B stays apart, so each slot is seen to show its own deck.
        decks[0]->bpm = c.bpm;
        decks[0]->tempo = c.tempo;
        decks[0]->content = c.content;
        decks[1]->bpm = 90;
        maw::UpdateBPMDisplay();
        EXPECT_NEAR(mixer()->deckbpm[0]->bpmfv, c.shown, 1e-9);
        EXPECT_NEAR(master()->masterDeckBPM[0]->bpmfv, c.shown, 1e-9);
        EXPECT_NEAR(mixer()->deckbpm[1]->bpmfv, 90, 1e-9);
        EXPECT_NEAR(master()->masterDeckBPM[1]->bpmfv, 90, 1e-9);
    }

    // On the automatic mix with deck B now playing, slot 0 shows deck B.
    Globals::BPMDetectionDecimal = 1;
    decks[0]->content = true;
    decks[0]->bpm = 0;
    mix(2, 1);
    maw::UpdateBPMDisplay();
    EXPECT_NEAR(mixer()->deckbpm[0]->bpmfv, 90, 1e-9);
    EXPECT_NEAR(master()->masterDeckBPM[1]->bpmfv, 0, 1e-9) << "slot 1 shows deck A, without a BPM";
}

TEST_F(DeckReadouts, ATimeSnapsToTheNearestBeatOfTheDeckShownOnTheSlot)
{
    decks[0]->tempo = 1.25;
    struct Case {
        double bpm, time, snapped;
    };
    const Case cases[] = {
        {120, 10.3, 10.5},
        {120, 10.2, 10.0},
        {120, 10.25, 10.5}, // a half goes up
        {100, 1.0, 1.2},
        {0, 10.3, 10.3}, // no beat: the time stays
        {-120, 10.3, 10.3},
        {std::numeric_limits<double>::quiet_NaN(), 10.3, 10.3},
        {std::numeric_limits<double>::infinity(), 10.3, 10.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpm);
        decks[0]->bpm = c.bpm;
        EXPECT_NEAR(maw::SyncToTempo(0, c.time), c.snapped, 1e-12);
    }
    decks[0]->bpm = 120;
    EXPECT_EQ(maw::PlayerBPM(0), 120) << "the stored BPM, not scaled by tempo";
    decks[1]->bpm = 60;
    EXPECT_NEAR(maw::SyncToTempo(1, 10.3), 10.0, 1e-12) << "slot 1 snaps to deck B's one-second beat";
}

TEST_F(DeckReadouts, ADecksLevelFollowsItsSideOfTheCrossfader)
{
    const double g = 0.8;
    VortaStandin::result("GetDisplayLastAmixGain", g);
    struct Case {
        double crossfader, left, right;
    };
    const Case cases[] = {
        {0.75, 0.5 * g, g}, {0.25, g, 0.5 * g}, {0.5, g, g}, {1.0, 0, g}, {0.0, g, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crossfader);
        mixer()->crossfaderslider->value(c.crossfader);
        EXPECT_NEAR(maw::DeckActualVolume(0), c.left, 1e-6);
        EXPECT_NEAR(maw::DeckActualVolume(1), c.right, 1e-6);
    }
    // A deck without an engine player has had no gain.
    decks[1]->phanv[0] = nullptr;
    EXPECT_EQ(maw::DeckActualVolume(1), 0);
}

} // namespace
