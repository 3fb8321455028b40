// The deck's tempo with its views: constant tempo copies the first
// alternative deck's, and the deck's BPM with its pitch slider.
#include "tests/model/decks/deckmixertest.h"

#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"

namespace {

class DeckTempoViews : public DeckMixerTest {};

} // namespace

TEST_F(DeckTempoViews, ConstantTempoCopiesTheFirstAlternativeDeck)
{
    Globals::Prefs->SetInt(QStringLiteral("constant tempo c"), 1);
    const Ref<ppla> a = deck(QStringLiteral("main"), 0);
    const Ref<ppla> b = deck(QStringLiteral("main"), 1);
    const auto composition = New<platform::Object>();
    b->clp = composition; // a composition's deck keeps its tempo
    const Ref<ppla> alt = deck(QStringLiteral("deckalt"), 0);
    mawra::pla = {a, b};
    auto view = New<deckaltviewsc>();
    view->pla = alt;
    playbackOptions::deckaltview[0] = view;
    alt->pst()->tempov = 1.3;
    VortaStandin::clear();
    alt->Rate();
    EXPECT_DOUBLE_EQ(a->pst()->tempov, 1.3);
    EXPECT_DOUBLE_EQ(b->pst()->tempov, 1);
    const std::vector<Call> tempos = callsOf("SetTempo");
    ASSERT_EQ(tempos.size(), 2u) << "the alternative deck and deck A";
    EXPECT_EQ(tempos[1].args[0], player(a));
    EXPECT_NEAR(tempos[1].num(2), 1.3, 1e-6);

    // Off, or from another alternative deck, nothing is copied.
    alt->pst()->tempov = 1.4;
    Globals::Prefs->SetInt(QStringLiteral("constant tempo c"), 0);
    alt->Rate();
    EXPECT_DOUBLE_EQ(a->pst()->tempov, 1.3);
    playbackOptions::deckaltview[0] = nullptr;
}

TEST_F(DeckTempoViews, TheDeckBpmTurnsTheStateIntoTargets)
{
    const Ref<ppla> a = deck(QStringLiteral("main"), 0);
    const Ref<ppla> b = deck(QStringLiteral("main"), 1);
    mawra::pla = {a, b};
    const Ref<plit> item = entry(QStringLiteral("song"));
    item->BPM(128);
    auto state = New<pplastate>(a);
    state->tempov = 1.05;
    item->PlayerState = state;
    a->TheItem = item;
    auto slider = New<pitchslidersc>();
    a->cont_pitch = slider;
    VortaStandin::clear();
    a->UpdateBPM();
    EXPECT_EQ(a->DeckBPM(), 128);
    EXPECT_DOUBLE_EQ(state->tempob, 134.4);
    const std::vector<Call> bpm = callsOf("BC_setfval");
    ASSERT_EQ(bpm.size(), 1u);
    EXPECT_EQ(bpm[0].args[1], "1");
    EXPECT_EQ(bpm[0].num(2), 128);
    const std::vector<Call> tempo = callsOf("SetTempo");
    ASSERT_EQ(tempo.size(), 1u);
    EXPECT_NEAR(tempo[0].num(2), 1.05, 1e-6);

    // A prelisten player on the entry deck A holds leaves its BPM alone.
    const Ref<ppla> prelisten = deck(QStringLiteral(""), 2);
    prelisten->TheItem = item;
    prelisten->DeckBPM(0, 100);
    EXPECT_EQ(state->bpm, 128);
    const std::vector<Call> own = callsOf("BC_setfval");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].args[0], player(prelisten));
    EXPECT_EQ(own[0].num(2), 100);
    EXPECT_EQ(state->ap[1], prelisten);

    // Unloading keeps the state's BPM.
    a->DeckBPM(1, 0);
    EXPECT_EQ(a->DeckBPM(), 0);
    EXPECT_EQ(state->bpm, 128);

    // Shown rounded, or not, times the speed.
    a->deckbpmv = 127.6;
    state->bpm = 0;
    state->tempob = -1;
    state->tempov = 1.02;
    Globals::BPMDetectionDecimal = 0;
    EXPECT_NEAR(a->outBPM(), 130.56, 1e-9);
    Globals::BPMDetectionDecimal = 1;
    EXPECT_NEAR(a->outBPM(), 130.152, 1e-9);
}
