// The pitch slider's arithmetic and readouts, through the slider bound to a
// deck: positions written into the deck state, the state read back as a
// position, the step change of the deck keys, the numbers handed to the
// percent and BPM readouts, and the settings they follow.
#include "pitchslidertest.h"

#include "ui/decks/deckaltview.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include <cmath>
#include <optional>

using namespace pitchslidertest;
using platform::New;
using platform::Ref;

namespace {

class PitchSliderMapping : public Fixture {};

// How the deck state stands before a case.
struct DeckSetup {
    std::int64_t mode = 0;
    double deckBpm = 0;
    std::int64_t range = 15;
    bool equal = false;
    double tempov = 1, ratev = 1, tempob = -1, rateb = -1, stateBpm = -1; // -1: the deck's
    std::int64_t pitchv = 0;
};

void apply(const Bound& b, const DeckSetup& s)
{
    pplastate& st = b.state();
    st.viewmodev = s.mode;
    b.deck->deckbpmv = s.deckBpm;
    st.bpm = s.stateBpm == -1 ? s.deckBpm : s.stateBpm;
    st.temporangev = st.raterangev = st.pitchrangev = s.range;
    st.tempov = s.tempov;
    st.ratev = s.ratev;
    st.tempob = s.tempob;
    st.rateb = s.rateb;
    st.pitchv = s.pitchv;
    prefmo::equaltemposlowspeedup = s.equal;
}

// The field of the deck state a case writes or steps.
enum class Field { tempov, ratev, tempob, rateb, pitchv };

double fieldOf(const pplastate& st, Field f)
{
    switch (f) {
    case Field::tempov: return st.tempov;
    case Field::ratev: return st.ratev;
    case Field::tempob: return st.tempob;
    case Field::rateb: return st.rateb;
    case Field::pitchv: return double(st.pitchv);
    }
    return 0;
}

} // namespace

// A position written through the slider lands in the field of the view mode
// and is applied to the deck; reading that state gives the position back
// where the mapping is one to one.
TEST_F(PitchSliderMapping, WritingAPositionStoresTheViewModesValueAndReadsBack)
{
    const struct {
        const char* what;
        DeckSetup setup;
        double p;
        Field field;
        double stored;
        std::optional<double> readBack; // none: the same p
    } cases[] = {
        {"the centre is factor 1", {}, 0.5, Field::tempov, 1.0},
        {"the centre is factor 1, equal mapping", {.equal = true}, 0.5, Field::tempov, 1.0},
        {"the centre is pitch 0", {.mode = 2, .range = 120, .pitchv = 30}, 0.5, Field::pitchv, 0},
        {"range 8, the bottom", {.range = 8}, 1.0, Field::tempov, 1.08},
        {"range 8, the top", {.range = 8}, 0.0, Field::tempov, 0.92},
        {"range 8, the top, equal mapping", {.range = 8, .equal = true}, 0.0, Field::tempov, 1 / 1.08},
        {"range 50, a quarter, linear", {.range = 50}, 0.25, Field::tempov, 0.75},
        {"range 50, a quarter, equal", {.range = 50, .equal = true}, 0.25, Field::tempov, 0.8},
        {"range 100 floors at 0.0002", {.range = 100}, 0.0, Field::tempov, 0.0002, 0.0001},
        {"range 0 writes as 100", {.range = 0}, 1.0, Field::tempov, 2.0},
        {"a BPM makes a target", {.deckBpm = 120, .range = 10}, 0.75, Field::tempob, 126},
        {"rate with a BPM", {.mode = 1, .deckBpm = 100, .range = 50}, 1.0, Field::rateb, 150},
        {"rate without a BPM", {.mode = 1, .range = 50}, 0.25, Field::ratev, 0.75},
        {"pitch range 120, the bottom", {.mode = 2, .range = 120}, 1.0, Field::pitchv, 120},
        {"pitch range 120, 0.2 truncates", {.mode = 2, .range = 120}, 0.2, Field::pitchv, -72, 0.2},
        {"pitch range 120, 0.499 truncates to 0", {.mode = 2, .range = 120}, 0.499, Field::pitchv, 0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bound b = bound();
        apply(b, c.setup);
        b.deck->temprateadjust = 0.3;
        b.slider->value(c.p);
        EXPECT_NEAR(fieldOf(b.state(), c.field), c.stored, 1e-6);
        ASSERT_EQ(b.deck->rates.size(), 1u) << "applied once";
        EXPECT_EQ(b.deck->rates[0], 0.5) << "a written value ends any bend";
        EXPECT_NEAR(b.slider->value(), c.readBack.value_or(c.p), 1e-6);
    }
    // A mode that is none of the three stores nothing, applies nothing and
    // reads 0.
    const Bound b = bound();
    apply(b, {.mode = 3});
    b.slider->value(1.0);
    EXPECT_EQ(b.state().tempov, 1.0);
    EXPECT_TRUE(b.deck->rates.empty());
    EXPECT_EQ(b.slider->value(), 0.0);
}

// The deck state read as a position, including states the slider did not
// write and the ranges of 0 that the reading would otherwise divide by.
TEST_F(PitchSliderMapping, ReadingTheStateGivesThePositionThatShowsIt)
{
    const struct {
        const char* what;
        DeckSetup setup;
        double p;
    } cases[] = {
        {"1/1.08 in range 8, equal mapping", {.range = 8, .equal = true, .tempov = 0.925926}, 0.0},
        {"1/1.08 in range 8, linear mapping", {.range = 8, .tempov = 0.925926}, 0.037037},
        {"target 126 over BPM 120 in range 10", {.deckBpm = 120, .range = 10, .tempob = 126}, 0.75},
        {"an unset target is the deck's BPM", {.deckBpm = 120, .range = 10}, 0.5},
        {"an unset rate target is the deck's BPM", {.mode = 1, .deckBpm = 120, .range = 10}, 0.5},
        {"beyond the range reads the end", {.range = 8, .tempov = 1.5}, 1.0},
        {"a tempo range of 0 reads as 100", {.range = 0, .tempov = 1.5}, 0.75},
        {"a rate range of 0 reads as 100", {.mode = 1, .range = 0, .ratev = 2.0}, 1.0},
        {"a pitch range of 0 reads the centre", {.mode = 2, .range = 0, .pitchv = 7}, 0.5},
        {"pitch 60 of 120", {.mode = 2, .range = 120, .pitchv = 60}, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bound b = bound();
        apply(b, c.setup);
        const double p = b.slider->value();
        EXPECT_FALSE(std::isnan(p));
        EXPECT_NEAR(p, c.p, 1e-5);
        // The knob stands where the position says.
        EXPECT_EQ(b.slider->ValueToPixel(), std::int64_t(p * 103 + 7));
    }
}

// The deck keys' step: tenths of a BPM from the value rounded to a tenth,
// thousandths of a factor, whole pitch steps; a step across the unchanged
// value stops on it.
TEST_F(PitchSliderMapping, AStepMovesFromTheRoundedValueAndStopsOnTheUnchangedOne)
{
    const struct {
        const char* what;
        DeckSetup setup;
        double steps;
        Field field;
        double stepped;
    } cases[] = {
        {"121.03 goes to 121.1", {.deckBpm = 120, .tempob = 121.03}, 1, Field::tempob, 121.1},
        {"119.96 stops on 120", {.deckBpm = 120, .tempob = 119.96}, 1, Field::tempob, 120},
        {"an unset rate target starts from the state's BPM",
         {.mode = 1, .deckBpm = 120, .rateb = -1},
         -1,
         Field::rateb,
         119.9},
        {"0.9995 stops on 1", {.tempov = 0.9995}, 1, Field::tempov, 1.0},
        {"1 goes to 1.001", {.tempov = 1.0}, 1, Field::tempov, 1.001},
        {"a rate factor down", {.mode = 1, .ratev = 1.0}, -2, Field::ratev, 0.998},
        {"pitch steps are whole", {.mode = 2, .range = 120, .pitchv = 5}, 1.7, Field::pitchv, 6},
        {"beyond the range is not limited", {.range = 8, .tempov = 1.08}, 5, Field::tempov, 1.085},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bound b = bound();
        apply(b, c.setup);
        b.slider->ADjust(c.steps);
        EXPECT_NEAR(fieldOf(b.state(), c.field), c.stepped, 1e-9);
        EXPECT_EQ(b.deck->rates.size(), 1u);
    }
}

// What the percent readout of the deck's panel and its BPM readout are
// handed before the slider draws.
TEST_F(PitchSliderMapping, TheReadoutsGetTheNumberOfTheStyleAndTheDecksBpm)
{
    const struct {
        const char* what;
        DeckSetup setup;
        std::int64_t style;
        double percent;
        bool content = true;
        std::optional<double> temporary; // an Option drag at that position
    } cases[] = {
        {"style 0 at the bottom of range 8", {.range = 8, .tempov = 1.08}, 0, 0.08},
        {"style 1 at the bottom of range 8", {.range = 8, .tempov = 1.08}, 1, 1.08},
        {"style 2 at the bottom of range 8", {.range = 8, .tempov = 1.08}, 2, 1 / 1.08},
        {"style 0 follows the travel in the equal mapping", {.range = 100, .equal = true, .tempov = 0.5}, 0, -1.0},
        {"style 2 of 0.05 is at most 9.999", {.range = 8, .tempov = 0.05}, 2, 9.999},
        {"style 1 above 9.999", {.range = 8, .tempov = 12}, 1, 9.999},
        {"pitch 15 in style 1", {.mode = 2, .range = 120, .pitchv = 15}, 1, 0.015},
        {"pitch 15 in style 2", {.mode = 2, .range = 120, .pitchv = 15}, 2, 0.015},
        {"no file", {.range = 8, .tempov = 1.08}, 1, -1000, false},
        {"a target over the state's BPM", {.deckBpm = 120, .range = 10, .tempob = 126}, 1, 1.05},
        {"an unset rate target is factor 1", {.mode = 1, .deckBpm = 120}, 0, 0},
        {"a state BPM of 0 under a deck BPM, style 0", {.deckBpm = 120, .tempob = 126, .stateBpm = 0}, 0, 0},
        {"a state BPM of 0 under a deck BPM, style 1", {.deckBpm = 120, .tempob = 126, .stateBpm = 0}, 1, 1.0},
        {"a tempo range of 0 reads as 100", {.range = 0, .tempov = 1.5}, 0, 0.5},
        {"an Option drag to the bottom, style 0", {.range = 10}, 0, 0.1, true, 1.0},
        {"an Option drag to the bottom, style 1", {.range = 10}, 1, 1.1, true, 1.0},
        {"an Option drag of the pitch", {.mode = 2, .range = 120}, 1, 0.06, true, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bound b = bound();
        apply(b, c.setup);
        b.deck->content = c.content;
        prefmo::tempopercentdisplaymode = c.style;
        // The deck holds its panel and readout weakly: the test holds them.
        const auto panel = New<PlayerContainer>();
        b.deck->cont_bk = panel;
        panel->percent = New<smalltimedisplaysc>();
        const auto readout = New<bpmdisplaysc>();
        b.deck->cont_bpmdisp = readout;
        readout->bpmfv = -5;
        if (c.temporary) {
            b.slider->altmode1 = 1;
            b.slider->valuetemp1 = *c.temporary;
        }
        b.slider->mightDraw();
        EXPECT_NEAR(b.deck->cont_bk.Get()->percent->Digits_f(), c.percent, 1e-6);
        EXPECT_EQ(b.deck->cont_bk.Get()->percent->ispitch, c.setup.mode == 2);
        const double bpm = c.content && c.setup.deckBpm != 0 ? b.deck->outBPM() : 0;
        EXPECT_EQ(b.deck->cont_bpmdisp.Get()->bpmfv, bpm);
        if (c.temporary)
            EXPECT_EQ(b.state().tempov, 1.0) << "the deck keeps its tempo";
    }
}

// The readout of the panel in use: the player panel, the alternative deck
// view, or none, in which case only the BPM readout is refreshed; a missing
// panel leaves both readouts alone.
TEST_F(PitchSliderMapping, TheReadoutIsThatOfThePanelInUse)
{
    const Bound b = bound();
    apply(b, {.deckBpm = 120, .range = 10, .tempob = 126});
    // The deck holds its panels and readout weakly: the test holds them.
    auto panel = New<PlayerContainer>();
    b.deck->cont_bk = panel;
    panel->percent = New<smalltimedisplaysc>();
    const auto alternativeView = New<deckaltviewsc>();
    b.deck->cont_bkalt = alternativeView;
    alternativeView->percent = New<smalltimedisplaysc>();
    const auto readout = New<bpmdisplaysc>();
    b.deck->cont_bpmdisp = readout;
    const auto expectShown = [&](double player, double alternative, double bpm) {
        EXPECT_NEAR(b.deck->cont_bk.Get()->percent->Digits_f(), player, 1e-9);
        EXPECT_NEAR(alternativeView->percent->Digits_f(), alternative, 1e-9);
        EXPECT_NEAR(b.deck->cont_bpmdisp.Get()->bpmfv, bpm, 1e-9);
    };

    b.deck->cont_bk_mode = 1;
    b.slider->DispString();
    expectShown(-1000, 1.05, 126);

    {
        SCOPED_TRACE("no panel: only the BPM readout");
        b.deck->cont_bk_mode = 2;
        alternativeView->percent->Digits_f(-1000);
        b.deck->cont_bpmdisp.Get()->bpmfv = 0;
        b.slider->DispString();
        expectShown(-1000, -1000, 126);
    }

    b.deck->cont_bk_mode = 0;
    b.deck->cont_bk = panel = nullptr;
    b.deck->cont_bpmdisp.Get()->bpmfv = 0;
    b.slider->DispString();
    EXPECT_EQ(b.deck->cont_bpmdisp.Get()->bpmfv, 0) << "a missing panel: the BPM readout is not touched";

    // A BPM readout being dragged keeps its value.
    b.deck->cont_bk_mode = 2;
    b.deck->cont_bpmdisp.Get()->dragging1 = true;
    b.slider->DispString();
    EXPECT_EQ(b.deck->cont_bpmdisp.Get()->bpmfv, 0);
}

// The three readout values and the conversion back to a factor.
TEST_F(PitchSliderMapping, TheReadoutValuesAndTheirConversionBack)
{
    const Bound b = bound();
    apply(b, {.range = 50, .tempov = 0.75});
    EXPECT_NEAR(b.slider->valuePercentNewer(), -0.25, 1e-9);
    EXPECT_NEAR(b.slider->valuePercent100(), 0.75, 1e-9);
    EXPECT_NEAR(b.slider->valuePercent(), -0.25, 1e-9);
    const struct {
        std::int64_t mode, style;
        double x, factor;
    } conversions[] = {{0, 0, 0.08, 1.08}, {0, 1, 1.08, 1.08}, {0, 2, 0.8, 1.25}, {0, 5, 1.08, 0}, {2, 2, 0.015, 0.015}};
    for (const auto& c : conversions) {
        SCOPED_TRACE(c.style);
        b.state().viewmodev = c.mode;
        prefmo::tempopercentdisplaymode = c.style;
        EXPECT_NEAR(b.slider->convertpercentagetorate(c.x), c.factor, 1e-9);
    }
}

// The two settings come from the settings file when the settings are applied.
TEST_F(PitchSliderMapping, TheMappingAndTheReadoutStyleComeFromTheSettings)
{
    prefmo::UpdateValues(0);
    EXPECT_FALSE(prefmo::equaltemposlowspeedup);
    EXPECT_EQ(prefmo::tempopercentdisplaymode, 1);
    Globals::Prefs->SetInt(QStringLiteral("tempoequalupdownint"), 1);
    Globals::Prefs->SetInt(QStringLiteral("tempopercentdisplaymode"), 2);
    prefmo::UpdateValues(0);
    EXPECT_TRUE(prefmo::equaltemposlowspeedup);
    EXPECT_EQ(prefmo::tempopercentdisplaymode, 2);
    Globals::Prefs->SetInt(QStringLiteral("tempoequalupdownint"), 2);
    prefmo::UpdateValues(0);
    EXPECT_FALSE(prefmo::equaltemposlowspeedup) << "only 1 turns it on";
}
