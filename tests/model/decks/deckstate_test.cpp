// The deck state: its defaults from the settings, its copies, the tempo,
// rate and pitch arithmetic with and without a known BPM, and the mixer
// setters.
#include "tests/model/transitionstest.h"

#include "model/tempomodes/tempomodesetup.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

// Most tests put speed values straight into a pplastate and check what its getters, setters and
// copies make of them. The central rule is that bpm decides which fields count: at 0 the factors
// tempov and ratev, otherwise the target BPMs tempob and rateb, where -1 means none. Tests of the
// mixer setters attach counting decks, which note the updates they are told of. Preferences and
// the master adjustments are shared by the process, so a test that changes them affects what later
// states read.
class DeckState : public TransitionTest {};

// The fields that hold speed, for one line of a table.
struct Speed {
    double bpm;
    double tempov;
    double ratev;
    // A target BPM, not a factor: 132 at a bpm of 120 means tempo 1.1. A value of -1 stands for no
    // target.
    double tempob;
    double rateb;
    // Tenths of a semitone, so 120 is twelve semitones up.
    std::int64_t pitchv;
    std::int64_t pitchasRate;
};

// Writes the fields directly. Going through bpmSet would turn the factors into bases, and a row
// could then no longer hold both kinds at once.
Ref<pplastate> stateOf(const Speed& s)
{
    auto state = New<pplastate>();
    state->bpm = s.bpm;
    state->tempov = s.tempov;
    state->ratev = s.ratev;
    state->tempob = s.tempob;
    state->rateb = s.rateb;
    state->pitchv = s.pitchv;
    state->pitchasRate = s.pitchasRate;
    return state;
}

} // namespace

// The prefix goes in front of the preference keys, so a composition can have other defaults than a
// plain deck.
TEST_F(DeckState, TheConstructorsReadTheirDefaultsUnderThePrefix)
{
    Globals::Prefs->SetInt(QStringLiteral("clp_default pitch range"), 60);
    Globals::Prefs->SetInt(QStringLiteral("clp_default rate range"), 20);
    Globals::Prefs->SetInt(QStringLiteral("clp_default tempo range"), 8);
    Globals::Prefs->SetInt(QStringLiteral("clp_tempomode edit"), 1);
    // The two keys get different values so that the check of viewmodev can tell which of them was
    // read.
    Globals::Prefs->SetInt(QStringLiteral("default tempo mode"), 2);
    Globals::Prefs->SetInt(QStringLiteral("clp_default tempo mode"), 1);

    const Ref<pplastate> composition = New<pplastate>(QStringLiteral("clp_"));
    EXPECT_EQ(composition->pitchrangev, 60);
    EXPECT_EQ(composition->raterangev, 20);
    EXPECT_EQ(composition->temporangev, 8);
    EXPECT_EQ(composition->tempoModeEdit_Set, 1);
    EXPECT_EQ(composition->viewmodev, 2) << "the view mode is read without the prefix";

    // No preference was set under this prefix, so the built-in fallbacks show: ranges of 120, 50
    // and 15.
    const Ref<pplastate> entryState = New<pplastate>(QStringLiteral("?"));
    EXPECT_EQ(entryState->pitchrangev, 120);
    EXPECT_EQ(entryState->raterangev, 50);
    EXPECT_EQ(entryState->temporangev, 15);
    EXPECT_EQ(entryState->tempoModeEdit_Set, 2);
    EXPECT_EQ(entryState->tempov, 1);
    EXPECT_EQ(entryState->tempob, -1);
    EXPECT_EQ(entryState->filterfval, 1);
    EXPECT_EQ(entryState->volumeval, 1);
    EXPECT_EQ(entryState->silentab[0], -1);
    EXPECT_DOUBLE_EQ(entryState->silentabincr, 0.1);

    // Without a deck only the track positions are set.
    const Ref<pplastate> noDeck = New<pplastate>(Ref<ppla>());
    EXPECT_EQ(noDeck->tempov, 0);
    EXPECT_EQ(noDeck->volumeval, 0);
    EXPECT_EQ(noDeck->pitchrangev, 0);
    EXPECT_EQ(noDeck->silentab[1], -1);
    EXPECT_DOUBLE_EQ(noDeck->silentabincr, 0.1);

    auto compositionDeck = New<ppla>();
    const auto document = New<platform::Object>();
    // A deck with clp set makes its state use the clp_ prefix, which is why the pitch range of 60
    // stored above turns up again below.
    compositionDeck->clp = document;
    const Ref<pplastate> deckState = New<pplastate>(Ref<ppla>(compositionDeck));
    EXPECT_EQ(deckState->defaultpre, QStringLiteral("clp_"));
    EXPECT_DOUBLE_EQ(deckState->volumeval, 0.7);
    EXPECT_EQ(deckState->pitchrangev, 60);
}

// Tempo and rate are factors without a BPM and target BPMs with one; the
// output tempo multiplies them, the pitch where it plays as rate, and the
// master adjustments while they apply.
TEST_F(DeckState, TempoRateAndPitchArithmetic)
{
    // With a BPM of 120, bases of 132 and 126 give 132 / 120 = 1.1 and 126 / 120 = 1.05, together
    // 1.155. Pitch counts only with pitchasRate set, as 1.059463 to the power of pitchv / 10; 250
    // would give about 4.24 and is held at 4. Zeros are treated differently by field: a tempo
    // factor of 0 becomes 0.0002, while a tempo base of 0 counts as no change.
    const struct {
        const char* what;
        Speed speed;
        double tempoFactor;   // tempoOut_o and tempo_param_percentage
        double rateFactor;    // rate_param_percentage
        // Differs from the rate factor for a rate base of 0: rateOut_o then gives 0.0002, while
        // rate_param_percentage and the output tempo stay at 1.
        double rateOut;       // rateOut_o
        double output;        // tempoOut
    } cases[] = {
        {"a new state", {0, 1, 1, -1, -1, 0, 0}, 1, 1, 1, 1},
        {"a new state with a BPM", {120, 1, 1, -1, -1, 0, 0}, 1, 1, 1, 1},
        {"unknown BPM: the factors", {0, 1.1, 0.9, -1, -1, 0, 0}, 1.1, 0.9, 0.9, 0.99},
        {"unknown BPM: the bases are not read", {0, 1, 1, 140, 60, 0, 0}, 1, 1, 1, 1},
        {"known BPM: the bases", {120, 1, 1, 132, 126, 0, 0}, 1.1, 1.05, 1.05, 1.155},
        {"known BPM: the factors are not read", {120, 3, 3, -1, -1, 0, 0}, 1, 1, 1, 1},
        {"a tempo base of 0 reads as the BPM", {120, 1, 1, 0, -1, 0, 0}, 1, 1, 1, 1},
        {"a rate base of 0", {120, 1, 1, -1, 0, 0, 0}, 1, 1, 0.0002, 1},
        {"a tempo factor of 0", {0, 0, 1, -1, -1, 0, 0}, 0.0002, 1, 1, 0.0002},
        {"pitch as rate, an octave up", {0, 1, 1, -1, -1, 120, 1}, 1, 1, 1, std::pow(1.059463, 12)},
        {"pitch as rate, an octave down", {0, 1, 1, -1, -1, -120, 1}, 1, 1, 1, std::pow(1.059463, -12)},
        {"pitch as rate, capped at 4", {0, 1, 1, -1, -1, 250, 1}, 1, 1, 1, 4},
        {"pitch without rate", {0, 1, 1, -1, -1, 120, 0}, 1, 1, 1, 1},
        {"pitch as rate with a BPM", {100, 1, 1, 110, -1, 120, 1}, 1.1, 1, 1, 1.1 * std::pow(1.059463, 12)},
    };
    for (const auto& c : cases) {
        const Ref<pplastate> state = stateOf(c.speed);
        EXPECT_NEAR(state->tempoOut_o(), c.tempoFactor, 1e-12) << c.what;
        EXPECT_NEAR(state->tempo_param_percentage(), c.tempoFactor, 1e-12) << c.what;
        EXPECT_NEAR(state->rate_param_percentage(), c.rateFactor, 1e-12) << c.what;
        EXPECT_NEAR(state->rateOut_o(), c.rateOut, 1e-12) << c.what;
        EXPECT_NEAR(state->tempoOut(), c.output, 1e-12) << c.what;
        // Compared exactly, since both must come from the same calculation.
        EXPECT_EQ(state->outputtempo(), state->tempoOut()) << c.what;
    }
    // The semitone factor is rounded, so twelve steps fall just short of 2. The table therefore
    // computes its octaves with pow, as a plain 2 would miss the 1e-12 tolerance.
    EXPECT_NEAR(std::pow(1.059463, 12), 1.9999979, 1e-7) << "not quite an octave";

    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempov = 1.05;
    mainadjustmodule::ratev = 0.8;
    // The master factors multiply to 1.05 * 0.8 = 0.84. Rows 0 and 4 are picked by position, so a
    // row inserted before them changes what is checked here.
    EXPECT_NEAR(stateOf(cases[0].speed)->tempoOut(), 0.84, 1e-12);
    EXPECT_NEAR(stateOf(cases[4].speed)->tempoOut(), 1.155 * 0.84, 1e-12);
    // These values are static and would otherwise act on states made by later code.
    mainadjustmodule::tempo_enabled = 0;
    mainadjustmodule::tempov = 1;
    mainadjustmodule::ratev = 1;
}

TEST_F(DeckState, ANewBpmMovesTheControlsBetweenFactorsAndBases)
{
    const Ref<pplastate> state = stateOf({0, 1.1, 0.9, -1, -1, 0, 0});
    state->bpmSet(128);
    EXPECT_NEAR(state->tempob, 140.8, 1e-9);
    EXPECT_NEAR(state->rateb, 115.2, 1e-9);
    EXPECT_EQ(state->tempov, 1);
    EXPECT_EQ(state->ratev, 1);
    state->bpmSet(64);
    EXPECT_NEAR(state->tempob, 70.4, 1e-9) << "the factor stays, the base scales";
    state->bpmSet(0);
    EXPECT_NEAR(state->tempov, 1.1, 1e-9);
    EXPECT_NEAR(state->ratev, 0.9, 1e-9);
    EXPECT_EQ(state->tempob, -1);
    EXPECT_EQ(state->rateb, -1);
    EXPECT_EQ(state->bpm, 0);
    state->bpmSet(0);
    EXPECT_NEAR(state->tempov, 1.1, 1e-9) << "no BPM to no BPM changes nothing";

    const Ref<pplastate> fresh = New<pplastate>();
    fresh->bpmSet(128);
    // A factor of 1 becomes a base equal to the BPM, not -1.
    EXPECT_EQ(fresh->tempob, 128);
    EXPECT_EQ(fresh->rateb, 128);

    // Pending bases, pasted while the BPM was unknown, are taken over.
    const Ref<pplastate> pending = New<pplastate>();
    pending->tempob2 = 95;
    pending->bpmSet(100);
    EXPECT_EQ(pending->tempob, 95);
    // The pending base wins over the factor, which would have given 100, and it is used up:
    // tempob2 goes back to -1. The rate had none pending and gets its 1 * 100.
    EXPECT_EQ(pending->tempob2, -1);
    EXPECT_EQ(pending->rateb, 100);
}

// The viewed control (0 tempo, 1 rate, 2 pitch) and its other control.
TEST_F(DeckState, TheViewedControl)
{
    const Ref<pplastate> state = stateOf({100, 1, 1, 110, 120, 0, 0});
    const struct {
        std::int64_t view;
        double base;         // tempoRateB getter
        double added;        // addOther(2)
        double removed;      // removeOther(2.4)
    } views[] = {{0, 110, 2 * 1.2, 2.4 / 1.2}, {1, 120, 2 * 1.1, 2.4 / 1.1}, {2, 110, 2 * 1.2, 2.4 / 1.2}};
    for (const auto& v : views) {
        state->viewMode(v.view);
        EXPECT_EQ(state->tempoRateB(), v.base) << v.view;
        EXPECT_NEAR(state->addOther(2), v.added, 1e-12) << v.view;
        EXPECT_NEAR(state->removeOther(2.4), v.removed, 1e-12) << v.view;
    }
    // An unknown view gives 0 and does not fail.
    state->viewMode(5);
    EXPECT_EQ(state->tempoRateB(), 0);

    // Without a BPM the other control is not known to them.
    const Ref<pplastate> noBpm = stateOf({0, 1.25, 0.5, -1, -1, 0, 0});
    EXPECT_EQ(noBpm->addOther(2), 0);
    EXPECT_EQ(noBpm->removeOther(2), 0);
    EXPECT_EQ(noBpm->tempoRateB(), 0);
    // Unlike removeOther, removeOtherN falls back on the factors when there is no BPM: 2 / 0.5 = 4
    // here, and 2 / 1.25 = 1.6 in the rate view.
    EXPECT_EQ(noBpm->removeOtherN(2), 4) << "divides by the rate factor";
    noBpm->viewMode(1);
    EXPECT_EQ(noBpm->removeOtherN(2), 1.6) << "divides by the tempo factor";

    // The setters of the viewed control.
    const Ref<pplastate> s = stateOf({100, 1, 1, -1, 120, 0, 0});
    s->viewMode(0);
    // Takes a factor and stores it as a base: 1.1 * 100 = 110.
    s->tempoRateV(1.1);
    EXPECT_NEAR(s->tempob, 110, 1e-12);
    // Takes a value that already includes the other control, so 1.32 / 1.2 = 1.1 is stored, again
    // as 110.
    s->tempoRateVO(1.32);
    EXPECT_NEAR(s->tempob, 110, 1e-9) << "the rate's 1.2 is taken out";
    s->viewMode(2);
    // In the pitch view the two setters scale differently. tempoRateV multiplies by 1000, so 0.05
    // becomes 50, while tempoRateVO below takes semitones, so 1.5 becomes 15.
    s->tempoRateV(0.05);
    EXPECT_EQ(s->pitchv, 50);
    s->tempoRateV(0.012);
    EXPECT_EQ(s->pitchv, 12);
    s->tempoRateVO(1.5);
    EXPECT_EQ(s->pitchv, 15);
    // The range setter follows the view as well and writes the pitch range here.
    s->temporange(24);
    EXPECT_EQ(s->pitchrangev, 24);
    s->settempov(1.3);
    EXPECT_EQ(s->tempov, 1.3) << "view 2 writes the tempo factor";
    s->resetTempoRate();
    EXPECT_EQ(s->pitchv, 0);
    EXPECT_NEAR(s->tempob, 110, 1e-9) << "view 2 resets only the pitch";
    s->viewMode(1);
    s->resetTempoRate();
    EXPECT_EQ(s->rateb, -1);
    EXPECT_EQ(s->ratev, 1);
    // In the rate view with a known BPM the factor is stored as a base, 0.9 * 100 = 90.
    s->ratevset(0.9);
    EXPECT_EQ(s->rateb, 90);

    s->viewMode(2);
    s->nextViewMode();
    EXPECT_EQ(s->viewmodev, 0);
    s->nextViewMode();
    EXPECT_EQ(s->viewmodev, 1);
}

// For mode 1 a repeated target steps through octaves of the same tempo. syncn brings a BPM above
// 25 and up to 50 by halving or doubling, which makes 128 and 64 both 32 and so comparable.
TEST_F(DeckState, SyncTargetsCycleThroughTheOctaves)
{
    const Ref<pplastate> probe = New<pplastate>();
    // The ends of the range matter: 50 stays, 50.5 is halved to 25.25, and 25 is doubled to 50.
    // The -1 of an unset base comes out as -0.5 and is not doubled upwards.
    const std::pair<double, double> normalised[] = {{128, 32}, {90, 45}, {100, 50}, {200, 50},
                                                    {25, 50}, {50, 50}, {50.5, 25.25}, {-1, -0.5}};
    for (const auto& [bpm, octave] : normalised)
        EXPECT_EQ(probe->syncn(1, bpm), octave) << bpm;

    // The same target again and again: fresh, then one octave up each time,
    // the requested octave passed over in the first round.
    const Ref<pplastate> state = stateOf({128, 1, 1, -1, -1, 0, 0});
    const double bases[] = {128, 32, 64, 256, 32, 64, 128, 256, 32, 64};
    // From step 1 on, the base is 32 doubled (step - 1) mod 4 times. Step 3 would give 128, the
    // target just used, so the count jumps from 2 to 4; in the next round step 7 does give 128.
    const std::int64_t steps[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < std::size(bases); ++i) {
        state->tempoRateB(1, 128);
        EXPECT_EQ(state->tempob, bases[i]) << "request " << i;
        EXPECT_EQ(state->syncInd, steps[i]) << "request " << i;
    }
    // Another octave class is a fresh request.
    state->tempoRateB(1, 130);
    // 130 comes down to 32.5, not 32, so the count starts again at 0 and the target is taken as it
    // is.
    EXPECT_EQ(state->tempob, 130);
    EXPECT_EQ(state->syncInd, 0);
    EXPECT_EQ(state->syncorig, 130);
    // Mode 0 never cycles.
    state->tempoRateB(0, 130);
    EXPECT_EQ(state->tempob, 130);

    // The share of the viewed control: with the rate at 1.25 the tempo base
    // takes 100 / 1.25.
    const Ref<pplastate> rated = stateOf({100, 1, 1, -1, 125, 0, 0});
    rated->tempoRateB(0, 100);
    EXPECT_EQ(rated->tempob, 80);
    rated->viewMode(1);
    rated->tempoRateB(0, 90);
    EXPECT_EQ(rated->rateb, 112.5) << "the tempo base 80 is 0.8";

    const Ref<pplastate> noBpm = New<pplastate>();
    noBpm->tempoRateB(1, 128);
    EXPECT_EQ(noBpm->tempob, -1) << "nothing is stored without a BPM";
}

// Copy, Duplicate and paste carry different sets of fields, so a field added to the state needs a
// decision for each of them.
TEST_F(DeckState, CopiesTakeOverWhatTheirPartSays)
{
    auto source = New<pplastate>();
    source->gainval = 0.8;
    source->filterqval = 0.3;
    source->lowval = 0.1;
    source->midhival = 0.2;
    source->panval = 0.25;
    source->temporangev = 8;
    source->tempov = 1.2;
    source->viewmodev = 2;
    source->silentab = {3, 7};
    source->syncInd = 3;
    source->setgetv[1][3] = 0.7;

    auto copy = New<pplastate>();
    copy->Copy(source, false, false);
    EXPECT_EQ(copy->gainval, 0.8);
    EXPECT_EQ(copy->lowval, 0.1);
    EXPECT_EQ(copy->temporangev, 8);
    EXPECT_EQ(copy->silentab[1], 7);
    EXPECT_EQ(copy->tempov, 1) << "Copy leaves the speed";
    EXPECT_EQ(copy->viewmodev, 0);
    // The second argument puts the gain at 0.5 instead of the source's 0.8.
    copy->Copy(source, true, false);
    EXPECT_EQ(copy->gainval, 0.5);
    copy->Copy(source, false, true);
    EXPECT_EQ(copy->filterqval, 0.06) << "a neutral mixer's resonance";
    EXPECT_EQ(copy->lowval, 0.5);
    EXPECT_EQ(copy->panval, 0.5);
    EXPECT_EQ(copy->midhival, 0.2) << "the upper middle band stays copied";

    // The duplicate takes speed and view too, but its sync count starts at 0 and the values
    // remembered per view are left behind.
    const Ref<pplastate> duplicate = source->Duplicate(QStringLiteral("unused"));
    EXPECT_EQ(duplicate->tempov, 1.2);
    EXPECT_EQ(duplicate->viewmodev, 2);
    EXPECT_EQ(duplicate->midhival, 0.2);
    EXPECT_EQ(duplicate->syncInd, 0);
    EXPECT_EQ(duplicate->setgetv[1][3], 0);
    ASSERT_TRUE(duplicate->tempomodeva[0]);
    ASSERT_TRUE(source->tempomodeva[0]) << "the source's slot was made to be copied";
    // The slot holds a separate object, so editing the tempo mode of the duplicate leaves the
    // source as it was.
    EXPECT_NE(duplicate->tempomodeva[0], source->tempomodeva[0]);

    auto pasted = New<pplastate>();
    pasted->midhival = 0.9;
    pasted->paste(source);
    EXPECT_EQ(pasted->tempov, 1.2);
    EXPECT_EQ(pasted->midhival, 0.9) << "paste leaves the upper middle band";
    EXPECT_EQ(pasted->silentab[0], -1) << "and the track positions";
}

// The second argument chooses the form. With false the change is carried over as a factor: 132 /
// 120 = 1.1, which is 110 at the target's BPM of 100. With true the base itself is carried over,
// whatever the target's BPM is.
TEST_F(DeckState, TempoRateAndPitchArePastedAsBasesOrAsFactors)
{
    const auto source = stateOf({120, 1, 1, 132, -1, 15, 0});
    const auto target = stateOf({100, 1, 1, -1, -1, 0, 0});
    target->pasteTempoRatePitch(source, false, 0);
    EXPECT_NEAR(target->tempob, 110, 1e-9);
    // The source has no rate base, which counts as factor 1 and is stored as the target's own BPM.
    EXPECT_EQ(target->rateb, 100);
    EXPECT_EQ(target->tempov, 1);
    EXPECT_EQ(target->pitchv, 15);

    const auto bases = stateOf({120, 1, 1, 120, 126, 0, 0});
    const auto unknown = New<pplastate>();
    unknown->pasteTempoRatePitch(bases, true, 0);
    EXPECT_EQ(unknown->tempob, -1) << "the tempo base says no change while the rate carries one";
    EXPECT_EQ(unknown->rateb, 126);
    EXPECT_EQ(unknown->tempob2, -1);
    EXPECT_EQ(unknown->rateb2, 126) << "waits for the BPM";
    // Now neither base differs from the BPM of 120. The tempo base is then kept as the target and
    // the rate base is the one that turns into -1.
    bases->rateb = 120;
    unknown->pasteTempoRatePitch(bases, true, 0);
    EXPECT_EQ(unknown->tempob, 120);
    EXPECT_EQ(unknown->rateb, -1);
    EXPECT_EQ(unknown->tempob2, 120);

    const auto self = stateOf({120, 1, 1, 132, -1, 15, 0});
    // Source and target are the same object here, so fields written early must not be read back as
    // source values.
    self->pasteTempoRatePitch(self, false, 0);
    EXPECT_EQ(self->tempob, 132) << "into itself nothing changes";

    // Into a state without a BPM the bases wait; mode 0 also takes the view.
    const auto viewed = stateOf({120, 1, 1, 132, 120, 0, 0});
    viewed->viewmodev = 1;
    auto waiting = New<pplastate>();
    waiting->Copytemporatepitch(viewed, 0);
    EXPECT_EQ(waiting->tempob, -1);
    EXPECT_EQ(waiting->tempob2, 132);
    EXPECT_EQ(waiting->rateb, -1) << "a base equal to the BPM is no base";
    EXPECT_EQ(waiting->viewmodev, 1);
    auto factors = stateOf({100, 1, 1, -1, -1, 0, 0});
    // Mode 3 works with factors: 132 / 120 = 1.1 is stored in tempov and also as 1.1 * 100 in
    // tempob. The view stays at 0.
    factors->Copytemporatepitch(viewed, 3);
    EXPECT_NEAR(factors->tempov, 1.1, 1e-12);
    EXPECT_NEAR(factors->tempob, 110, 1e-9) << "re-expressed for its own BPM";
    EXPECT_EQ(factors->viewmodev, 0);
}

// A setter stores its value first and then calls the decks in ap in order. The null entry in the
// middle must be passed over, not end the walk.
TEST_F(DeckState, MixerSettersTellTheDecksInTurn)
{
    const Ref<pplastate> state = New<pplastate>();
    // Without decks a setter only stores.
    state->volume(-0.5);
    // The value is stored as given, below 0 too.
    EXPECT_EQ(state->volumeval, -0.5);
    state->Filtertype(5);
    EXPECT_EQ(state->filtertypeval, 5);

    auto first = New<CountingDeck>();
    auto third = New<CountingDeck>();
    state->ap = {first, nullptr, third};
    state->hi(0.7);
    state->midhi(0.6);
    state->FilterF(0.4);
    state->gain(0.3);
    state->Pan(0.2);
    state->volume(0.9);
    // Both equaliser bands report the same update, so hi and midhi appear as two equal entries.
    const std::vector<std::string> told{"eq", "eq", "filter", "gain", "pan", "volume"};
    EXPECT_EQ(first->told, told);
    EXPECT_EQ(third->told, told);
    EXPECT_EQ(state->hival, 0.7);
    EXPECT_EQ(state->midhival, 0.6);
    state->settempov(1.2);
    // A tempo change reaches the deck as a single call of Rate.
    EXPECT_EQ(first->rates, 1);

    // Remembered values per view mode.
    state->viewmodev = 1;
    // A view of -1 means the current one, so this writes to row 1; after the switch to view 0 the
    // same index reads 0.
    state->setget_set(-1, 3, 0.7);
    EXPECT_EQ(state->setgetv[1][3], 0.7);
    state->viewmodev = 0;
    EXPECT_EQ(state->setget_get(-1, 3), 0);
    EXPECT_EQ(state->setget_get(1, 3), 0.7);
    EXPECT_THROW(state->setget_set(6, 0, 1), platform::OutOfRangeException);
    EXPECT_THROW(state->setget_get(0, 24), platform::OutOfRangeException);
}

// A slot stays empty until it is asked for, so reading through tempomodecc changes the state. Code
// that must not create a setup has to look at tempomodeva directly, as the check after the reset
// does.
TEST_F(DeckState, TempoModeSlotsAreMadeOnFirstUseFromTheDefaultType)
{
    const Ref<pplastate> state = New<pplastate>();
    const Ref<tempoModeSetup> edited = state->tempomodecc(-1);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited, state->tempomodeva[0]) << "the edited slot is slot 0";
    EXPECT_EQ(edited->typeval, playbackOptions::tempoModeDefaultType(QString()));
    EXPECT_EQ(playbackOptions::tempoModeDefaultType(QStringLiteral("clp_")),
              playbackOptions::tempoModeDefaultType(QString()));
    const Ref<tempoModeSetup> second = state->tempomodecc(1);
    EXPECT_NE(second, edited);
    // The setter accepts null and empties the slot; the next read then builds a new setup.
    state->tempomodecc(-1, nullptr);
    EXPECT_FALSE(state->tempomodeva[0]);
    EXPECT_TRUE(state->tempomodecc(0)) << "made again";
    EXPECT_THROW(state->tempomodecc(3), platform::OutOfRangeException);

    // The default type is read when a slot is made, so the check uses a fresh state whose slot 1
    // is still empty.
    Globals::Prefs->SetInt(QStringLiteral("tempomode_defaulttype faster"), 3);
    EXPECT_EQ(New<pplastate>()->tempomodep(1)->typeval, 3);

    // A chain is made only from a preset or on request.
    EXPECT_FALSE(state->efft(0, 0));
    // Asking for a missing chain must not leave one behind.
    EXPECT_FALSE(state->effc[0]);
}

// The entry's start is a position without link adjustment, so with nolink the second is taken off:
// 10 - 1 = 9. With nolink2 the position is stored unchanged.
TEST_F(DeckState, APositionBecomesTheEntrysStart)
{
    mainDecks();
    const Ref<plit> item = track(1);
    item->linkAdjust = 0.75; // one second of link adjustment
    const Ref<pplastate> state = New<pplastate>();
    state->silentab[0] = 5;
    state->saveAsStart(item, 10, QStringLiteral("nolink"), nullptr);
    EXPECT_EQ(item->pstarttime, 9) << "less the link adjustment";
    EXPECT_TRUE(item->ModifiedInZembrio());
    state->saveAsStart(item, 12, QStringLiteral("nolink2"), nullptr);
    EXPECT_EQ(item->pstarttime, 12);
    EXPECT_EQ(state->silentab[0], 5) << "without a composition the position stays";
    EXPECT_THROW(state->saveAsStart(nullptr, 1, QStringLiteral("nolink"), nullptr), platform::MissingObjectException);
}

// UpdateAll works on the deck it is given; the state's own ap list is empty here.
TEST_F(DeckState, TheDeckResendsEveryMixerValue)
{
    // The overrides write into the same list as the other updates, so rate and silentab can be
    // checked at their place in the order.
    struct AllDeck : CountingDeck {
        void updatesilentab() override { told.push_back("silentab"); }
        void Rate() override { told.push_back("rate"); }
    };
    auto deck = New<AllDeck>();
    New<pplastate>()->UpdateAll(deck);
    EXPECT_EQ(deck->told,
              (std::vector<std::string>{"volume", "rate", "pan", "eq", "eq", "eq", "gain", "filter", "silentab"}));
    // A null deck is accepted and nothing is sent.
    New<pplastate>()->UpdateAll(nullptr);
}
