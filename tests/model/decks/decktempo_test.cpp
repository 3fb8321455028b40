// Tempo, rate and pitch of a deck as its engine players receive them, the
// slider ranges, the constant tempo of decks A and B, the tempo modes and the
// deck's BPM, read from the recording stand-in engine.
#include "tests/model/decks/deckmixertest.h"

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/transitions/playbackoptions.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

// The tests set up a deck and its state, call Rate, tempoModeUpdate, adjusttempomax or storebpm,
// and check the engine log, the stored preferences or the entry. Rate combines the state, the
// deck's bend, search and slider values and the master adjustments into one SetRate and one
// SetTempo per player. tempoModeUpdate first sends the parameters and selections of both tempo
// mode slots and then the rate and tempo. Values of mainadjustmodule and the preferences are
// shared, so rows and steps set what they depend on.
class DeckTempo : public DeckMixerTest {};

// What one deck holds for Rate, and what its player must receive.
struct RateCase {
    const char* name;
    double deckBpm = 0;
    double stateBpm = -1; // -1: the deck's
    double tempov = 1, ratev = 1, tempob = -1, rateb = -1;
    std::int64_t pitchv = 0;
    // Decides where a pitch goes: to SetTempo when the mode can shift it, otherwise into the
    // playback rate.
    bool modeShiftsPitch = true;
    std::int64_t indd = 0;
    // Stored as the preference, where 0 is the value that lets the stretch switch off at tempo 1;
    // 1 keeps it on.
    std::int64_t bypass = 1;
    // temprateadjust is a slider position with its centre at 0.5. The ends 0 and 1 give rates of
    // 0.75 and 1.25.
    double bend = 0, temprateadjust = 0.5;
    // The sign is the direction, but the rate sent stays positive for -1 as well.
    std::int64_t search = 0;
    double searchRate = 0;
    bool nofx = false;
    std::int64_t pitchasRate = 0;
    // Expected.
    double rate = 1;
    // When false, the player must still get a SetTempo, with the neutral tempo 1 and pitch 0.
    bool on = true;
    double tempo = 1, pitch = 0;
};

// About 1.1225, the factor for a pitchv of 20.
const double twoSemitones = std::pow(1.059463, 2);

// A resampled pitch also speeds up playback, so the tempo is divided by the same factor: 1.05 /
// 1.1225 is about 0.9354. With pitchasRate the speed-up is wanted and the tempo stays 1. The
// limits apply before that correction: 25 semitones would be about 4.24, become 4, and the tempo
// becomes 1 / 4. A search rate of 8 yields 5, which the bend of 0.1 raises to 5.5.
const RateCase rateCases[] = {
    {.name = "a target BPM on a mode that shifts the pitch", .deckBpm = 120, .tempob = 126, .pitchv = 20,
     .tempo = 1.05, .pitch = 2},
    {.name = "a pitch made by resampling, the tempo corrected", .deckBpm = 120, .tempob = 126, .pitchv = 20,
     .modeShiftsPitch = false, .rate = twoSemitones, .tempo = 1.05 / twoSemitones},
    {.name = "a known BPM without a target", .deckBpm = 120},
    {.name = "a deck BPM over a state that holds factors", .deckBpm = 100, .stateBpm = 0, .tempov = 1.1,
     .ratev = 0.9, .rate = 0.9, .tempo = 1.1},
    {.name = "no BPM: the factors, 0 counting as 1", .tempov = 0, .ratev = 1.5, .rate = 1.5},
    {.name = "24 semitones stay below the limit", .pitchv = 240, .modeShiftsPitch = false,
     .rate = std::pow(1.059463, 24), .tempo = 1 / std::pow(1.059463, 24)},
    {.name = "25 semitones are limited to 4", .pitchv = 250, .modeShiftsPitch = false, .rate = 4, .tempo = 0.25},
    {.name = "a rate of 40 is limited to 30", .ratev = 40, .rate = 30},
    {.name = "bypassed at tempo 1", .bypass = 0, .on = false},
    {.name = "bypass overridden by a pitch shift", .pitchv = 30, .bypass = 0, .pitch = 3},
    {.name = "a prelisten player never stretches", .tempov = 1.2, .indd = 2, .on = false},
    {.name = "a transition preview player stretches", .tempov = 1.2, .indd = 11, .tempo = 1.2},
    {.name = "searching with no search rate", .search = 1, .rate = 1.2},
    {.name = "searching fast, bent", .bend = 0.1, .search = -1, .searchRate = 8, .rate = 5 * 1.1},
    {.name = "the slider's adjustment up", .temprateadjust = 1, .rate = 1.25},
    {.name = "the slider's adjustment down", .temprateadjust = 0, .rate = 0.75},
    {.name = "no effects: rate 1, the tempo still stretched", .tempov = 1.1, .ratev = 1.5, .nofx = true,
     .tempo = 1.1},
    {.name = "pitch as rate shifts the pitch once", .pitchv = 20, .pitchasRate = 1, .rate = twoSemitones},
};

} // namespace

TEST_F(DeckTempo, RateAndTimeStretchFollowTheState)
{
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.name);
        // Set for every row, because a value from the row before would stay in the preferences.
        Globals::Prefs->SetInt(QStringLiteral("bypass tempo at 100%"), c.bypass);
        const Ref<ppla> d = deck(QStringLiteral("main"), c.indd);
        const Ref<pplastate> state = d->pst();
        d->deckbpmv = c.deckBpm;
        // Deck and state keep a BPM of their own. Setting the state's to 0 makes it use its
        // factors although the deck knows a BPM.
        state->bpm = c.stateBpm == -1 ? c.deckBpm : c.stateBpm;
        state->tempov = c.tempov;
        state->ratev = c.ratev;
        state->tempob = c.tempob;
        state->rateb = c.rateb;
        state->pitchv = c.pitchv;
        state->pitchasRate = c.pitchasRate;
        // The first use creates the slot, so this has to come after the deck has its state.
        state->tempomodep(0)->paramsp->haspitch = c.modeShiftsPitch;
        d->BendAmountValue = c.bend;
        d->temprateadjust = c.temprateadjust;
        d->forwardbackwarddirection = c.search;
        d->forbaratev = c.searchRate;
        d->Nofx = c.nofx;
        VortaStandin::clear();
        d->Rate();

        const std::vector<std::string> calls = VortaStandin::calls({"SetRate", "SetTempo"});
        // A hard stop, since the lines below index both calls.
        ASSERT_EQ(calls.size(), 2u);
        const Call rate = parseCall(calls[0]);
        const Call tempo = parseCall(calls[1]);
        ASSERT_EQ(rate.name, "SetRate");
        EXPECT_EQ(rate.args[0], player(d));
        EXPECT_NEAR(rate.num(1), c.rate, 1e-5);
        ASSERT_EQ(tempo.name, "SetTempo");
        EXPECT_EQ(tempo.args[1], c.on ? "true" : "false");
        EXPECT_NEAR(tempo.num(2), c.on ? c.tempo : 1, 1e-5);
        EXPECT_NEAR(tempo.num(3), c.on ? c.pitch : 0, 1e-5);
    }
}

// The master pitch is in whole semitones, 1 arriving as 1, while a state's pitchv counts tenths.
// haspitch is set so that it reaches SetTempo and leaves the rate at a plain 0.9.
TEST_F(DeckTempo, EveryPlayerGetsTheValuesAndTheMasterAdjustmentActs)
{
    const Ref<ppla> d = deck(QStringLiteral("none"), 0, 2);
    d->pst()->tempomodep(0)->paramsp->haspitch = true;
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempov = 1.1;
    mainadjustmodule::ratev = 0.9;
    mainadjustmodule::pitchv = 1;
    d->Rate();
    EXPECT_EQ(VortaStandin::calls({"SetRate", "SetTempo"}),
              (Log{"SetRate(" + player(d, 0) + ", 0.9)", "SetTempo(" + player(d, 0) + ", true, 1.1, 1)",
                   "SetRate(" + player(d, 1) + ", 0.9)", "SetTempo(" + player(d, 1) + ", true, 1.1, 1)"}));
    EXPECT_DOUBLE_EQ(d->lastrateset, 0.9);

    // A deck that plays its file at the output rate needs its decoder.
    mainadjustmodule::tempo_enabled = 0;
    // The deck built here has none, so neither call is made, not even with neutral values.
    d->pst()->rateIgnore = 1;
    VortaStandin::clear();
    d->Rate();
    EXPECT_TRUE(VortaStandin::calls({"SetRate", "SetTempo"}).empty());

    // An empty player entry is skipped; a deck without state fails.
    const Ref<ppla> empty = deck(QStringLiteral("main"), 0, 0);
    empty->Rate();
    EXPECT_TRUE(VortaStandin::calls({"SetRate", "SetTempo"}).empty());
    empty->DefaultPlayerState = nullptr;
    EXPECT_THROW(empty->Rate(), platform::MissingObjectException);
    EXPECT_THROW(empty->tempoRateRange(), platform::MissingObjectException);
    // Unlike the two calls above, OutputTempo does without a state and answers 1.
    EXPECT_EQ(empty->OutputTempo(), 1);
}

// adjusttempomax picks a range from a table by index and writes it to the target's field. What it
// then stores as the default is the range of the view shown, not of the target: the row that
// changes the rate in view 0 stores the tempo range, 15.
TEST_F(DeckTempo, RangesComeFromTheTableAndBecomeTheDefault)
{
    struct Case {
        const char* name;
        // A target of -1 means the viewed control. coarse matters for the pitch: index 5 gives 120
        // with 1 and 240 with 2, while the tempo range at index 5 stays 200.
        std::int64_t view, index, coarse, target;
        std::int64_t tempoRange, rateRange, pitchRange, pitchasRate;
        const char* storedKey;
        std::int64_t stored;
    };
    const Case cases[] = {
        {"pitch range, coarse", 2, 5, 2, 2, 15, 50, 240, 0, "default pitch range", 240},
        {"tempo range, coarse ignored", 0, 5, 1, 0, 200, 50, 120, 0, "default tempo range", 200},
        {"rate range off the table", 0, 8, -1, 1, 15, 0, 120, 0, "default tempo range", 15},
        {"the pitch view turns a tempo request into pitch", 2, 5, 1, 0, 15, 50, 120, 0, "default pitch range", 120},
        {"index 9 toggles pitch as rate", 0, 9, -1, 2, 15, 50, 120, 1, "default tempo range", 15},
        {"the shown view's range", 1, 3, -1, -1, 15, 75, 120, 0, "default rate range", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<ppla> d = deck();
        const Ref<pplastate> state = d->pst();
        state->viewmodev = c.view;
        state->temporangev = 15;
        state->raterangev = 50;
        state->pitchrangev = 120;
        // A value no row expects, so a match below proves that the call wrote the key, even where
        // the range itself did not change.
        Globals::Prefs->SetInt(QString::fromUtf8(c.storedKey), -7);
        d->adjusttempomax(c.index, c.coarse, c.target);
        EXPECT_EQ(state->temporangev, c.tempoRange);
        EXPECT_EQ(state->raterangev, c.rateRange);
        EXPECT_EQ(state->pitchrangev, c.pitchRange);
        EXPECT_EQ(state->pitchasRate, c.pitchasRate);
        EXPECT_EQ(Globals::Prefs->Int(QString::fromUtf8(c.storedKey), 0), c.stored);
    }

    const Ref<ppla> d = deck();
    const Ref<pplastate> state = d->pst();
    // A range of 0 counts as not set and falls back to 50 for tempo and 120 for pitch. The rate's
    // 30 is used as it is, and the unknown view 3 gives 0.
    state->temporangev = state->pitchrangev = 0;
    state->raterangev = 30;
    const std::pair<std::int64_t, std::int64_t> shown[] = {{0, 50}, {1, 30}, {2, 120}, {3, 0}};
    for (const auto& [view, range] : shown) {
        state->viewmodev = view;
        EXPECT_EQ(d->tempoRateRange(), range) << "view " << view;
    }
}

// The engine must have a mode's parameters before the mode is selected, so for each slot the
// selection comes after the last parameter. Rate and tempo follow when both slots are done.
TEST_F(DeckTempo, TempoModesSendTheirParametersBeforeTheAlgorithm)
{
    const Ref<ppla> d = deck();
    const Ref<pplastate> state = d->pst();
    state->tempomodep(0)->type_set(1); // three parameter sets
    state->tempomodep(1)->type_set(0);
    // Off centre on purpose: the update has to bring the slider's adjustment back to 0.5.
    d->temprateadjust = 0.9;
    VortaStandin::clear();
    d->tempoModeUpdate();
    EXPECT_EQ(d->temprateadjust, 0.5);

    const std::vector<std::string> calls = VortaStandin::calls({"BC_", "SetRate", "SetTempo"});
    // Per set 15 integers and 99 floats, plus one value for the whole mode and one more integer
    // per set: 45 + 1 + 3 + 297 = 346. Slot 1 has a single set and needs 116.
    const std::size_t slot0 = 3 * 15 + 1 + 3 + 3 * 99;
    const std::size_t slot1 = 15 + 1 + 1 + 99;
    // 346 + 1 + 116 + 1 + 2 = 466 calls, the single ones being the selections and the last two
    // SetRate and SetTempo. A new parameter in a mode shifts the positions used below.
    ASSERT_EQ(calls.size(), slot0 + 1 + slot1 + 1 + 2);
    const std::string p = player(d);
    EXPECT_EQ(calls[slot0], "BC_setIVal(" + p + ", 0, 0, 1)");
    EXPECT_EQ(calls[slot0 + 1 + slot1], "BC_setIVal(" + p + ", 0, 1, 0)");
    EXPECT_EQ(calls[3 * 15], "BC_tempoMode_setParamI(" + p + ", 0, 0, 19, " +
                                 std::to_string(state->tempomodep(0)->paramsp->bypass_atidle) + ")");
    EXPECT_TRUE(calls[3 * 15 + 1].starts_with("BC_tempoMode_setParamI(" + p + ", 0, 0, 20, "));
    EXPECT_TRUE(calls[slot0 - 1].starts_with("BC_tempoMode_setParamF(" + p + ", 0, 2, 98, "));
    EXPECT_TRUE(calls[calls.size() - 2].starts_with("SetRate("));

    // The master set-up replaces both slots.
    auto master = New<tempoModeSetup>();
    master->type_set(1);
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = master;
    VortaStandin::clear();
    d->tempoModeUpdate();
    const std::vector<std::string> selections = VortaStandin::calls({"BC_setIVal"});
    // The last argument is the type. Slot 1 has type 0 in the state, so the 1 shows that the
    // master's setup was used.
    EXPECT_EQ(selections, (Log{"BC_setIVal(" + p + ", 0, 0, 1)", "BC_setIVal(" + p + ", 0, 1, 1)"}));

    // A composition's main player has two engine players: each gets every
    // parameter once and, since a selection goes to the whole deck, every
    // selection twice.
    mainadjustmodule::tempo_enabled = 0;
    // The preset pointer is still set at this point; with tempo_enabled at 0 it has no effect.
    const Ref<ppla> composition = deck(QStringLiteral("none"), 0, 2);
    composition->pst()->tempomodep(0)->type_set(0);
    composition->pst()->tempomodep(1)->type_set(0);
    composition->tempoModeUpdate();
    const std::string first = player(composition, 0), second = player(composition, 1);
    for (const std::string& each : {first, second}) {
        SCOPED_TRACE(each);
        std::size_t parameters = 0, selected = 0;
        for (const std::string& line : VortaStandin::calls({"BC_"})) {
            // The bracket and the comma around the handle keep it from matching a longer one that
            // starts with the same characters.
            if (line.starts_with("BC_tempoMode_setParam") && line.find("(" + each + ",") != std::string::npos)
                ++parameters;
            if (line.starts_with("BC_setIVal(" + each + ", 0, "))
                ++selected;
        }
        EXPECT_EQ(parameters, 2 * (15 + 1 + 1 + 99u));
        // Two slots, each selected once while either player is being served: 2 * 2 = 4.
        EXPECT_EQ(selected, 4u);
    }
}

// storebpm needs an entry. With one, the BPM goes to the entry and the deck, and the owner is told
// through SaveBPM.
TEST_F(DeckTempo, AStoredBpmGoesToTheEntryAndTheOwner)
{
    // Declared before the deck because the handler holds a reference to it and must not outlive
    // it.
    std::vector<double> saved;
    auto d = New<ppla>();
    d->events.SaveBPM = [&saved](double bpm) { saved.push_back(bpm); };
    d->connector = QStringLiteral("main");
    d->DefaultPlayerState = New<pplastate>(d);
    d->storebpm(125);
    EXPECT_TRUE(saved.empty()) << "without an entry nothing happens";

    const Ref<plit> item = entry(QStringLiteral("song"));
    d->TheItem = item;
    Globals::SendBPMToiTunes = true;
    Globals::SaveBPMToAudioFile = true;
    d->storebpm(125);
    EXPECT_EQ(item->BPM(), 125);
    EXPECT_EQ(d->DeckBPM(), 125);
    EXPECT_EQ(saved, (std::vector<double>{125}));
    // With both switches on the entry is not marked as changed. Once SendBPMToiTunes is off, the
    // same call marks it.
    EXPECT_FALSE(item->oso->ModifiedInZembrio);
    Globals::SendBPMToiTunes = false;
    d->storebpm(126);
    EXPECT_TRUE(item->oso->ModifiedInZembrio);
    // Both switches are global; the other one is already off.
    Globals::SaveBPMToAudioFile = false;
}
