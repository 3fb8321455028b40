// The large effect windows and panels on an offscreen canvas with the
// generated skin and the engine library: the multiband dynamics panel and
// its presets, the "Reverb Fade", "Reverb HC" and "ZA Rovore" panels, the
// eight-band level display, the large equalisers' curve, the effect chain
// editor's pending lists and the equaliser set-up. Grabs to
// build/screens/ui-effect-windows/.
#include "tests/ui/effectpanels/effectpanelstest.h"

#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/eqmodule.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetin.h"
#include "model/effects/reverbp.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/folderitem.h"
#include "platform/textstream.h"
#include "ui/decks/deckaltview.h"
#include "ui/effects/effectchainwin.h"
#include "ui/effects/eqsetup/eqsetupparts.h"
#include "ui/effects/eqsetup/equalizersetupwin.h"
#include "ui/effects/mbandlim.h"
#include "ui/effects/panels/eightweightodddisp.h"
#include "ui/effects/panels/reverbtodddisp.h"
#include "ui/effects/panels/typepanels.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/transitions/smpmod.h"

#include <QTest>

#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Grabs here are filed under a label other than the fixture header's kLabel, so they stay apart
// from those of the type panel tests.
const QString kWindowsLabel = QStringLiteral("ui-effect-windows");

// Adds the multiband stages to the effect panel fixture. A stage is no effe unit and is not kept
// in the base class's units, so it has its own list, its own release in TearDown and its own way
// of sending a request.
class EffectWindows : public effectpaneltest::Fixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first: preferences, current tab, parameter definitions and canvas
        // are in place by the time the colours are loaded.
        effectpaneltest::Fixture::SetUp();
        Colormods::LoadColors();
    }
    void TearDown() override
    {
        // Every stage gives up its panel before the list lets go of the stage, as the base fixture
        // does with Displayp of its units. This happens before the base TearDown, so the panels
        // are released while the test's own preferences and tab are still the current ones.
        for (const Ref<mbandlimobj>& stage : stages)
            stage->view = nullptr;
        stages.clear();
        effectpaneltest::Fixture::TearDown();
    }
    // A stage without engine limiters, its panel built.
    Ref<mbandlimobj> newStage()
    {
        // Constructor also makes the panel, so callers may use stage->view straight away. The
        // stage must be entered in stages, because TearDown clears the view of listed stages only.
        auto stage = New<mbandlimobj>();
        stage->Constructor(nullptr, nullptr);
        stages.push_back(stage);
        return stage;
    }
    // The counterpart of ask for a container that is not an effedisp. Kind 0 reads and kind 2
    // sets; unlike ask, it does not raise the read flag for kind 1. The control is looked up by
    // the same name, so a name without a child sends a null control.
    static Variant askPanel(const Ref<scContainer>& panel, const QString& name, const Variant& value,
                            std::int64_t kind)
    {
        return panel->interfacEvents(name, value, kind, 0, childNamed(panel, name), kind == 0, kind == 2);
    }

    std::vector<Ref<mbandlimobj>> stages;
};

// ---- Multiband dynamics -----------------------------------------------------

TEST_F(EffectWindows, TheMultibandPanelHasItsChildrenInPlaceAndKnobsReachTheirParameters)
{
    const Ref<mbandlimobj> stage = newStage();
    const Ref<mbandlimsc>& panel = stage->view;
    ASSERT_EQ(panel->Controls.size(), 32u);
    const Ref<sc> options = childNamed(panel, QStringLiteral("Options"));
    const Ref<sc> limit = childNamed(panel, QStringLiteral("Limit"));
    // Both are dereferenced below, so a missing child has to end the test here.
    ASSERT_TRUE(options && limit);
    EXPECT_EQ(limit, panel->limitb);
    EXPECT_EQ(limit->lef, options->lef);
    EXPECT_EQ(limit->topp, 28) << "directly below Options";
    EXPECT_EQ(options->wid, 60);
    // Options is placed from the width of the Enable button plus 9 pixels, not at a fixed number.
    // A skin with a wider button moves it, and Limit, which shares its left edge, moves along.
    EXPECT_EQ(options->lef, childNamed(panel, QStringLiteral("Enable"))->wid + 5 + 4);
    struct Place {
        const char* name;
        std::int64_t left;
    };
    // These are fixed positions, and each name has to be that of a child, since the result of
    // childNamed is dereferenced at once.
    for (const Place& p : {Place{"average", 132}, Place{"low_cutoff", 175}, Place{"high_cutoff", 205},
                           Place{"Low", 248}, Place{"low_prega", 306}, Place{"low_gain", 456}, Place{"Mid", 501},
                           Place{"mid_prega", 548}, Place{"Hi", 743}, Place{"high_gain", 940},
                           Place{"post_gain", 985}})
        EXPECT_EQ(childNamed(panel, QLatin1String(p.name))->lef, p.left) << p.name;
    EXPECT_EQ(panel->meter[1]->lef, 505);

    // The mid band's gain knob, named with a capital G, edits parameter 13.
    askPanel(panel, QStringLiteral("mid_Gain"), Variant(0.77), 2);
    EXPECT_DOUBLE_EQ(stage->paramf(13), 0.77);
    // The value written as "mid_Gain" is read back as "MID_GAIN": the panel matches request names
    // without regard to letter case.
    EXPECT_DOUBLE_EQ(askPanel(panel, QStringLiteral("MID_GAIN"), Variant(), 0).DoubleValue(), 0.77);
    // A button that holds no value answers a read with a null Variant rather than with 0 or false.
    EXPECT_TRUE(askPanel(panel, QStringLiteral("Options"), Variant(), 0).IsNull());
    // The set carries an empty value and still switches the stage from 0 to 1, so the press itself
    // flips the state and the value sent with it does not matter.
    askPanel(panel, QStringLiteral("Enable"), Variant(), 2);
    EXPECT_EQ(stage->enabledv, 1);
    EXPECT_TRUE(askPanel(panel, QStringLiteral("Enable"), Variant(), 0).BooleanValue());

    // The panel draws its own background with the knobs' captions on the
    // line below each knob, in the icon colour; nothing of the canvas
    // behind it shows.
    canvas->adder(0, panel, effectpaneltest::kLeft, effectpaneltest::kTop, false, false);
    const QImage shot = grab(panel);
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("multiband"), shot));
    // Taken after grab, which has just redrawn the whole canvas. The panel starts at (8, 8), so
    // the pixel at (2, 2) lies outside it and gives the colour of the canvas behind.
    const QImage whole = canvas->dbpv->pv->image();
    const QRgb behind = whole.pixel(2, 2);
    int showingThrough = 0;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            showingThrough += shot.pixel(x, y) == behind ? 1 : 0;
    // One pixel in nine is sampled, and fewer than one in a hundred of the samples may have the
    // canvas colour. For a panel of 900 by 72 the limit would be 300 * 24 / 100 = 72 samples.
    EXPECT_LT(showingThrough, (shot.width() / 3) * (shot.height() / 3) / 100) << "the canvas shows through the panel";
    // Counts the pixels of the caption's colour in a strip below the knob, 14 rows high and 6
    // pixels wider than the knob on both sides. The strip is cut off at the lower edge of the grab
    // but not at its sides, so a knob passed in must lie at least 6 pixels from the left and right
    // edges.
    const auto captionInk = [&](const Ref<sc>& knob) {
        int ink = 0;
        for (int y = int(knob->topp + knob->hei); y < std::min(shot.height(), int(knob->topp + knob->hei) + 14); ++y)
            for (int x = int(knob->lef) - 6; x < int(knob->lef + knob->wid) + 6; ++x) {
                // The ranges accept a strong red with little green and some blue, which leaves
                // room for the blended edges of the letters. More than 3 such pixels count as a
                // caption.
                const QColor c(shot.pixel(x, y));
                ink += c.red() > 150 && c.green() < 110 && c.blue() > 70 ? 1 : 0;
            }
        return ink;
    };
    for (const char* name : {"average", "low_cutoff", "mid_Gain", "post_gain"})
        EXPECT_GT(captionInk(childNamed(panel, QLatin1String(name))), 3) << name << " has its caption";
    // The canvas lets go of the panel before TearDown clears the stage's view.
    canvas->RemovescItem(panel);
}

TEST_F(EffectWindows, AMultibandPresetCarriesTheWholeStageAndACutOneIsRefused)
{
    // The limiter switch is global and outlives the fixture, so it is noted here and put back on
    // the last line of the test.
    const bool limiterBefore = Globals::Limiter();
    const Ref<mbandlimobj> source = newStage();
    // Every parameter gets a value of its own, 0.03 for index 0 and 0.16 for index 13, so two
    // parameters swapped on the way through the preset would show in the comparison.
    for (std::int64_t i = 0; i < mbandlimobj::floatCount; ++i)
        source->paramf(i, 0.01 * double(i + 3));
    source->enabled(1);
    source->dynamicsmode(1);
    source->bypassmic(0);
    source->reducebelow(1);
    source->autogain(1);
    // Bands 0 and 2 are set and band 1 keeps its initial 1. The three values 2, 1, 0 all differ,
    // so their order is tested as well.
    source->lookahead(0, 2);
    source->lookahead(2, 0);
    // The switch is on while the preset is taken and is turned off before the preset is applied.
    // Finding it on afterwards shows that the preset carries it.
    Globals::SetLimiter(true, true);
    source->eff[1][1]->Eff[1]->fParam(3, 0.123);
    const Ref<effepres> preset = source->view->topreset(QStringLiteral("Warm"));
    // Entry 0 holds the stage's own values and bears the multiband kind; the effects of the bands
    // lie in the entries after it. The cut to a single entry further down relies on this.
    ASSERT_EQ(preset->pp.size(), 19u);
    EXPECT_EQ(preset->ntype, effepres::kindMultiband);
    EXPECT_EQ(preset->pp[0]->type, effepres::kindMultiband);
    EXPECT_EQ(preset->pp[0]->iParamVal[0][4], 0);

    Globals::SetLimiter(true, false);
    const Ref<mbandlimobj> target = newStage();
    ASSERT_TRUE(target->view->FromPreset(preset));
    EXPECT_EQ(target->paramfv, source->paramfv);
    EXPECT_EQ(target->enabledv, 1);
    EXPECT_EQ(target->dynamicsmodev, 1);
    EXPECT_EQ(target->bypassmicv, 0);
    EXPECT_EQ(target->reducebelowv, 1);
    EXPECT_EQ(target->autogainv, 1);
    EXPECT_EQ(target->lookaheadv, (std::array<std::int64_t, 3>{2, 1, 0}));
    EXPECT_TRUE(Globals::Limiter()) << "the master limiter switch came back";
    EXPECT_DOUBLE_EQ(target->eff[1][1]->Eff[1]->fParam(3), 0.123) << "mid band, chain 1, the reverb";

    // Cut presets change nothing and are refused.
    const auto cutCopy = [&preset](const std::function<void(effepres&)>& cut) {
        // The cut is made on a duplicate, so the good preset stays whole for the cases that
        // follow.
        const Ref<effepres> copy = preset->Duplicate();
        cut(*copy);
        return copy;
    };
    const Ref<mbandlimobj> untouched = newStage();
    const auto before = untouched->paramfv;
    // The four refusals are too few integers in the stage's entry, a hole among the band entries,
    // no entries and no preset. In the second case entry 0 is intact, yet the stage must stay
    // unchanged, so a refused preset may not be applied in part.
    for (const Ref<effepres>& bad :
         {cutCopy([](effepres& p) { p.pp[0]->iparamCount = 5; }), cutCopy([](effepres& p) { p.pp[7] = nullptr; }),
          cutCopy([](effepres& p) { p.pp.clear(); }), Ref<effepres>()}) {
        EXPECT_FALSE(untouched->view->FromPreset(bad));
        EXPECT_EQ(untouched->paramfv, before);
        EXPECT_EQ(untouched->enabledv, 0);
    }
    // Only the panel entry: the stage is set, the band effects stay.
    untouched->eff[0][0]->Eff[0]->fParam(2, 0.9);
    // A preset with the stage's entry alone is accepted, in contrast to the one with a hole. The
    // 0.9 written just before differs from what the source could have brought and so proves that
    // the band effect was not touched.
    EXPECT_TRUE(untouched->view->FromPreset(cutCopy([](effepres& p) { p.pp.resize(1); })));
    EXPECT_EQ(untouched->paramfv, source->paramfv);
    EXPECT_DOUBLE_EQ(untouched->eff[0][0]->Eff[0]->fParam(2), 0.9);
    Globals::SetLimiter(true, limiterBefore);
}

TEST_F(EffectWindows, TheMultibandOptionsMenuFollowsTheStageAndItsChoicesSetIt)
{
    const Ref<mbandlimobj> stage = newStage();
    const Ref<mbandlimsc>& panel = stage->view;
    // The bands start with different values, and the 7 of band 2 matches none of the menu's three
    // rows. The choice at the end has to replace that 7 and leave the other two as they are.
    stage->lookahead(0, 1);
    stage->lookahead(1, 0);
    stage->lookahead(2, 7);
    // Picks the row by its text and then reports the menu to the panel. SelectedItem must come
    // first, as the panel reads the chosen row from the menu. The text has to be that of a row;
    // otherwise the selection stays as it was.
    const auto choose = [&](const Ref<DMenu>& menu, const QString& text) {
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->text == text)
                menu->SelectedItem(std::int64_t(i));
        panel->MenuSelectionev(menu);
    };
    auto menu = New<DMenu>();
    for (const char* text : {"Autogain", "Reduce to Below Threshold", "Expander Mode"})
        menu->AddItem(QLatin1String(text), QString());
    choose(menu, QStringLiteral("Autogain"));
    choose(menu, QStringLiteral("Autogain"));
    EXPECT_EQ(stage->autogainv, 0) << "twice leaves it as it was";
    choose(menu, QStringLiteral("Expander Mode"));
    EXPECT_EQ(stage->dynamicsmodev, 1);
    auto lookahead = New<DMenu>();
    lookahead->name = QStringLiteral("lookahead menu");
    // The menu's tag says which band is meant and the row says which value: tag 2 with row 2, "On
    // (Longer)", sets band 2 to 2. All three bands share one menu name, so without the tag the
    // choice could not be assigned.
    lookahead->menutag = Variant(std::int64_t(2));
    for (const char* text : {"Off", "On", "On (Longer)"})
        lookahead->AddItem(QLatin1String(text), QString());
    choose(lookahead, QStringLiteral("On (Longer)"));
    EXPECT_EQ(stage->lookaheadv, (std::array<std::int64_t, 3>{1, 0, 2}));
}

// ---- Reverb Fade --------------------------------------------------------------

TEST_F(EffectWindows, ANewReverbFadeShowsItsDefaultsAndARightClickOnSizeFreezes)
{
    const Ref<effedisp> panel = panelOf(16);
    ASSERT_TRUE(platform::IsA<ReverbFadeDisplayClass>(panel));
    struct Knob {
        const char* name;
        double value;
    };
    // The values are read from a unit that has been through Initialize and nothing else, by way of
    // the knobs' own requests. A wrong default and a knob tied to the wrong parameter both show
    // here.
    for (const Knob& k : {Knob{"Size", 0.88}, Knob{"Width", 0.96}, Knob{"Filt", 0.43}, Knob{"Predelay", 0.08},
                          Knob{"Mod", 0.73}, Knob{"Lowfilt", 0.06}, Knob{"Hifilt", 0.26}, Knob{"Hp", 0.5},
                          Knob{"Gain", 0.1}, Knob{"Treble", 0.79}, Knob{"Tune", 0.78}, Knob{"Iteration", 0.49}})
        EXPECT_DOUBLE_EQ(ask(panel, QLatin1String(k.name), Variant(), 0).DoubleValue(), k.value) << k.name;
    EXPECT_EQ(ask(panel, QStringLiteral("Room"), Variant(), 0).IntegerValue(), 1);
    EXPECT_EQ(ask(panel, QStringLiteral("quality"), Variant(), 1).StringValue(), QStringLiteral("Qu C"));
    EXPECT_EQ(ask(panel, QStringLiteral("detune mode"), Variant(), 1).StringValue(), QStringLiteral("Main"));
    EXPECT_EQ(ask(panel, QStringLiteral("wide"), Variant(), 1).StringValue(), QStringLiteral("Wide"));
    // Iteration is placed from the panel's right edge, so its position follows the panel's width.
    EXPECT_EQ(childNamed(panel, QStringLiteral("Iteration"))->lef, panel->wid - 80);

    const Ref<effe> unit = unitOf(panel);
    const Ref<sc> size = childNamed(panel, QStringLiteral("Size"));
    canvas->DrawAll(nullptr, false, 0);
    // The first right click freezes the reverb and the second releases it. Size, parameter 1, must
    // keep 0.88 both times, because on this knob the click replaces the usual reset.
    for (const bool frozen : {true, false}) {
        // A real pause before the click, long enough that two clicks on the same knob do not pair
        // up as a double click.
        QTest::qWait(700);
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(size, 14, 14));
        EXPECT_EQ(unit->ReverbFreeze(), frozen);
        EXPECT_EQ(ask(panel, QStringLiteral("Size"), Variant(), 7).IntegerValue(), frozen ? 1 : 0) << "the dot";
        EXPECT_DOUBLE_EQ(unit->fParam(1), 0.88) << "no reset";
    }
    // A right click on another knob resets it: "Gain" to 0, "Treble" to 0.5
    // (each clicked right of the knob before it, which overlaps it).
    for (const char* name : {"Gain", "Treble"}) {
        const Ref<sc> knob = childNamed(panel, QLatin1String(name));
        QTest::qWait(700);
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(knob, 20, 14));
    }
    // The reset goes to a fixed point and not back to the value of a new unit: "Gain" moves from
    // 0.1 to 0 and "Treble" from 0.79 to 0.5.
    EXPECT_DOUBLE_EQ(unit->fParam(9), 0);
    EXPECT_DOUBLE_EQ(unit->fParam(10), 0.5);
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("reverb-fade"), grab(panel)));
}

TEST_F(EffectWindows, TheReverbFadeQualityMenuMarksOnlyRowsThatExist)
{
    const Ref<effedisp> panel = panelOf(16);
    const Ref<effe> unit = unitOf(panel);
    // Builds a menu with one row instead of opening the real one. The panel recognises the menu by
    // its name and the choice by the row's text, so the row number, here 0, plays no part.
    const auto choose = [&](const QString& text) {
        auto menu = New<DMenu>();
        menu->name = QStringLiteral("reverb fade quality");
        menu->AddItem(text, QString());
        menu->SelectedItem(0);
        panel->MenuSelectionevEvent(menu);
    };
    // This row is a switch: the first choice puts "NF" before the quality, and the second one
    // below takes it away again.
    choose(QStringLiteral("Disable BP Filters"));
    EXPECT_EQ(ask(panel, QStringLiteral("quality"), Variant(), 1).StringValue(), QStringLiteral("NF Qu C"));
    // The text is given in lower case and still finds its quality. It is stored as 4, the last
    // value of the range 0 to 4.
    choose(QStringLiteral("quality f"));
    EXPECT_EQ(unit->IParam(0, 1), 4);
    choose(QStringLiteral("Disable BP Filters"));
    EXPECT_EQ(ask(panel, QStringLiteral("quality"), Variant(), 1).StringValue(), QStringLiteral("Qu F"));
    // A stored quality outside 0 to 4 opens the menu with no quality marked.
    unit->iParam(0, 1, 9);
    ask(panel, QStringLiteral("quality"), Variant(std::int64_t(0)), 8);
    const Ref<DMenu> open = canvas->CurrentMenu;
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name, QStringLiteral("reverb fade quality"));
    ASSERT_EQ(open->Items.size(), 7u);
    // The first five rows are the qualities 0 to 4; the two after them are not qualities and are
    // left out of the check.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(open->Items[i]->Checked) << i;
    EXPECT_TRUE(ask(panel, QStringLiteral("quality"), Variant(), 1).StringValue().isEmpty());
}

// ---- Reverb HC and its set-up object ------------------------------------------

TEST_F(EffectWindows, TheReverbHcPanelCyclesItsSetupAndShowsOrHidesTheCombDisplay)
{
    const Ref<effedisp> panel = panelOf(14);
    const auto view = platform::Cast<ReverbTDisplayClass>(panel);
    const Ref<effe> unit = unitOf(panel);
    ASSERT_EQ(view->knobs.size(), 24u);
    // The knobs stand 33 pixels apart: 96 + 23 * 33 = 855 for the last one. The limit button
    // follows one step further, at 888.
    EXPECT_EQ(view->knobs[0]->lef, 96);
    EXPECT_EQ(view->knobs[23]->lef, 855);
    EXPECT_EQ(childNamed(panel, QStringLiteral("limit"))->lef, 888);
    // The knobs are asked with an empty name, so the panel has to tell them apart by the control
    // that is passed along.
    EXPECT_DOUBLE_EQ(ask(panel, QString(), Variant(), 0, view->knobs[1]).DoubleValue(), 0.9);
    EXPECT_EQ(panel->hei, 73);
    EXPECT_FALSE(view->odd_disp->s_Visibleget());
    EXPECT_EQ(ask(panel, QStringLiteral("presetn"), Variant(), 1).StringValue(), QStringLiteral("----"));
    // One set-up: every press selects it again.
    ask(panel, QStringLiteral("presetn"), Variant(std::int64_t(0)), 8);
    EXPECT_EQ(unit->IParam(0, 0), 0);
    const Ref<sc> label = childNamed(panel, QStringLiteral("presetn"));
    canvas->DrawAll(nullptr, false, 0);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(label, 10, 10));
    EXPECT_EQ(panel->hei, 224);
    EXPECT_TRUE(view->odd_disp->s_Visibleget());
    // Whether the display is shown is kept in the unit's set-up object, not just in the panel.
    EXPECT_EQ(unit->prev->showDisp, 1);
    // While shown, the panel's timer feeds the display.
    unit->fParam(16, 0.4);
    panel->timer();
    EXPECT_DOUBLE_EQ(view->odd_disp->initd[0], 0.4);
    const Ref<sc> limit = childNamed(panel, QStringLiteral("limit"));
    QTest::qWait(700);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(limit, 20, 10));
    EXPECT_EQ(unit->IParam(0, 1), 1);
    QTest::qWait(700);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(limit, 20, 10));
    EXPECT_EQ(unit->IParam(0, 1), 1) << "a right click changes nothing";
    // The display draws straight onto the canvas, a segment per comb at
    // each drawing; it starts a pass by clearing itself.
    canvas->DrawAll(nullptr, false, 0);
    const Ref<ReverbTodddisp>& combs = view->odd_disp;
    // The display is driven by hand from here on. With a count of 6 the last two of the eight
    // values in initd belong to no drawn comb.
    combs->count = 6;
    combs->initd = {0.1, 0.3, 0.5, 0.5, 0.8, 0.9, 0.5, 0.5};
    // Every drawing so far (the canvas's among them) moved the sweep on.
    const std::int64_t start = combs->pos;
    for (int step = 0; step < 300; ++step) {
        // The sine keeps each comb between a tenth and nine tenths of the height, so no segment
        // leaves the display. Adding the comb's number to the phase keeps the lines apart.
        for (std::int64_t c = 0; c < combs->count; ++c)
            combs->val[std::size_t(c)] = (combs->hei - 1) * (0.5 + 0.4 * std::sin(0.05 * step + double(c)));
        combs->Draw(nullptr, false, false);
    }
    EXPECT_EQ(combs->pos, (start + 300) % combs->wid);
    // Copied straight from the canvas's image. The fixture's grab would draw the canvas first and
    // so move the sweep on once more.
    const QImage shot = canvas->dbpv->pv->image().copy(effectpaneltest::kLeft, effectpaneltest::kTop,
                                                      int(panel->wid), int(panel->hei));
    EXPECT_NE(shot.pixel(10, 100), shot.pixel(10, 10)) << "the display is drawn below the knob row";
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("reverb-hc"), shot));
}

TEST_F(EffectWindows, TheSetupTextReportsOnlyItsFirstMismatch)
{
    const Ref<effe> unit = effm::NewByIndex(14);
    unit->Initialize(0, 0);
    units.push_back(unit);
    const Ref<reverbp>& setup = unit->prev;
    ASSERT_TRUE(setup);
    ASSERT_EQ(setup->preset.size(), 1u);
    // The process number in the file name keeps test programs running at the same time from
    // sharing the file.
    const QString path = QDir::temp().filePath(QStringLiteral("zembrio-setup-%1.txt").arg(QCoreApplication::applicationPid()));
    {
        // The inner block closes the file, and so flushes it, before the set-up opens it for
        // reading.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*******\nwrong\nalso wrong\nsawUD\n2.9\nx\n");
    }
    setup->t = platform::TextInputStream::Open(*platform::New<platform::FolderItem>(path));
    ASSERT_TRUE(setup->t);
    setup->Sk(reverbp::sep());
    setup->Sk(reverbp::mainsep());
    setup->Sk(reverbp::sepalt());
    ASSERT_EQ(windows.messages.size(), 1) << "two mismatches, one message";
    EXPECT_EQ(windows.messages[0]->text,
              QStringLiteral("something wrong with the setup txt file!\n\nshould be: ********************************, is:wrong"));
    // The three remaining lines in order: "sawUD" is shape 2, "2.9" loses its fraction and gives
    // 2, and "x", being no number, gives -1.
    EXPECT_EQ(setup->vishape(), 2);
    EXPECT_EQ(setup->visolo(), 2);
    EXPECT_EQ(setup->visolo(), -1);
    QFile::remove(path);
}

// ---- ZA Rovore ------------------------------------------------------------------

TEST_F(EffectWindows, TheZaRovoreKnobRowsFollowTheDefinitionAndTheQualityButtonCycles)
{
    // A definition of 41 parameters with no spacing and no row breaks.
    auto definition = New<effParamDefineItem>();
    definition->names = {QStringLiteral("ZA Rovore")};
    // Parameter 0 gets no knob, so 41 parameters make 40 knobs and knob k belongs to parameter k +
    // 1. The one parameter with another knob type, number 3, is therefore knobs[2].
    for (int i = 0; i <= 40; ++i) {
        auto param = New<effparamDefineitemparam>();
        param->name = QStringLiteral("p%1").arg(i);
        param->label = QStringLiteral("P%1").arg(i);
        param->knobtype = i == 3 ? 1 : 0;
        param->default_ = 0.3;
        definition->params.push_back(param);
    }
    // Put at the front so that a search by name meets it before a shipped definition of the same
    // name. It has to be there before panelOf, which builds the knobs from it.
    effm::effparamdefinep->item.insert(effm::effparamdefinep->item.begin(), definition);
    const Ref<effedisp> panel = panelOf(15);
    const auto view = platform::Cast<eightweightdisplayclass>(panel);
    ASSERT_EQ(view->knobs.size(), 40u);
    // A row takes 32 knobs at steps of 30: knob 31 stands at 9 + 930 = 939. Knob 32 starts a
    // second row at 9, 52 pixels lower, although the definition asks for no break.
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(view->knobs[i]->lef, 9 + 30 * std::int64_t(i));
        EXPECT_EQ(view->knobs[i]->topp, 30);
    }
    for (std::size_t i = 32; i < 40; ++i) {
        EXPECT_EQ(view->knobs[i]->lef, 9 + 30 * std::int64_t(i - 32));
        EXPECT_EQ(view->knobs[i]->topp, 82);
    }
    // The default is 0.3 for both knobs compared here, so the 0.5 comes from the knob type alone.
    EXPECT_DOUBLE_EQ(view->knobs[2]->resetval_, 0.5) << "a middle-point knob resets to 0.5";
    EXPECT_DOUBLE_EQ(view->knobs[3]->resetval_, 0.3);
    EXPECT_EQ(panel->hei, 182);
    EXPECT_FALSE(view->odd_disp->s_Visibleget());
    // The top row, leftwards from the right edge.
    for (const auto& [name, left] : {std::pair{"moden", 957}, std::pair{"Modulate", 890}, std::pair{"LFOtype", 823},
                                     std::pair{"Solo", 756}, std::pair{"btn1", 681}, std::pair{"btn2", 606}})
        EXPECT_EQ(childNamed(panel, QLatin1String(name))->lef, left) << name;

    // Value 0 is "Qual B". Five presses step through C, D, E and F and wrap round to B, which is
    // why the read after the loop finds the button dark.
    unitOf(panel)->iParam(0, 3, 0);
    QStringList captions;
    for (int press = 0; press < 5; ++press) {
        ask(panel, QString(), Variant(), 2, view->btn[1]);
        captions << ask(panel, QString(), Variant(), 30, view->btn[1]).StringValue();
    }
    EXPECT_EQ(captions, (QStringList{"Qual C", "Qual D", "Qual E", "Qual F", "Qual B"}));
    EXPECT_FALSE(ask(panel, QString(), Variant(), 0, view->btn[1]).BooleanValue()) << "dark for Qual B";

    const Ref<effe> unit = unitOf(panel);
    unit->iParam(0, 41, 7);
    unit->iParam(0, 42, 2);
    // The caption names slot 42 first and slot 41 second, hence 2 before 7.
    EXPECT_EQ(ask(panel, QString(), Variant(), 1, view->soloclicklabel).StringValue(), QStringLiteral("Solo 2 7"));
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("za-rovore"), grab(panel)));
    effm::effparamdefinep->item.erase(effm::effparamdefinep->item.begin());
}

TEST_F(EffectWindows, TheZaRovoreMenusMarkWhatTheBandsShareAndWriteTheirChoices)
{
    const Ref<effedisp> panel = panelOf(15);
    const auto view = platform::Cast<eightweightdisplayclass>(panel);
    const Ref<effe> unit = unitOf(panel);
    // Takes the submenu itself and a row within it. The panel learns from that submenu which band
    // or carrier is meant, so the parent menu is not passed.
    const auto chooseIn = [&](const Ref<DMenu>& menu, std::size_t row) {
        menu->SelectedItem(std::int64_t(row));
        view->MenuSelectionevEvent(menu);
    };
    view->ShowLFOmenu(view->LFOclicklabel);
    Ref<DMenu> lfo = canvas->CurrentMenu;
    ASSERT_TRUE(lfo);
    ASSERT_EQ(lfo->Items.size(), 10u);
    // Every band starts with a triangle in step 1: "Set All " marks it.
    const Ref<DMenu> all = lfo->Items[0]->SubMenu;
    ASSERT_EQ(all->Items.size(), 31u);
    EXPECT_TRUE(all->Items[3]->Checked);
    // "Pow" for band 5 alone: "Set All " marks nothing in that block.
    const Ref<DMenu> band5 = lfo->Items[6]->SubMenu;
    chooseIn(band5, 4);
    EXPECT_EQ(unit->IParam(0, 20), 4);
    // The marks are set when a menu is built, so it must be opened anew to show the choice.
    view->ShowLFOmenu(view->LFOclicklabel);
    lfo = canvas->CurrentMenu;
    // Rows 0 to 6 are the block of values that the choice belongs to. "Set All " marks a value
    // there when the bands agree on it; with band 5 on 4 and the others still on 3 no row
    // qualifies.
    for (std::size_t v = 0; v < 7; ++v)
        EXPECT_FALSE(lfo->Items[0]->SubMenu->Items[v]->Checked) << v;
    EXPECT_TRUE(lfo->Items[6]->SubMenu->Items[4]->Checked);

    // Modulator 5 for every carrier.
    view->Showmodulatemenu(view->modulateclicklabel);
    const Ref<DMenu> modulate = canvas->CurrentMenu;
    ASSERT_TRUE(modulate);
    // One choice in this submenu writes the same modulator for all eight carriers, which lie in
    // the integer slots 7 to 14.
    chooseIn(modulate->Items[2]->SubMenu, 5);
    for (std::int64_t c = 7; c <= 14; ++c)
        EXPECT_EQ(unit->IParam(0, c), 5);
    view->Showmodulatemenu(view->modulateclicklabel);
    // Once a modulator has been chosen, the carrier's row carries a star, and the submenu for all
    // carriers marks the value they now share.
    EXPECT_EQ(canvas->CurrentMenu->Items[4]->text, QStringLiteral("Carrier 1*"));
    EXPECT_TRUE(canvas->CurrentMenu->Items[2]->SubMenu->Items[5]->Checked);
}

TEST_F(EffectWindows, TheEightBandDisplaySweepsAndFlipsWithoutDrawingBandsAtCountZero)
{
    auto display = New<eightweightodddisp>();
    display->Constructor();
    // With a width of 20 a sweep takes 20 drawings: 19 bring pos to 19, and the next one returns
    // it to 0 and flips inv1. The size is set after Constructor and before the first Draw.
    display->wid = 20;
    display->hei = 10;
    EXPECT_EQ(display->nodoublebuffer, 1);
    canvas->adder(0, display, 0, 0, false, false);
    display->val.fill(4);
    for (int i = 0; i < 19; ++i)
        display->Draw(nullptr, false, false);
    EXPECT_EQ(display->pos, 19);
    EXPECT_EQ(display->lval[0], 0) << "count 0 draws no band";
    display->Draw(nullptr, false, false);
    EXPECT_EQ(display->pos, 0);
    EXPECT_EQ(display->inv1, 1);
    // Two bands following the sweep.
    display->count = 2;
    display->initd[2] = 1;
    display->initd[3] = 0;
    display->Draw(nullptr, false, false);
    EXPECT_EQ(display->lpos[0], 0);
    EXPECT_DOUBLE_EQ(display->lpos[1], 0.2);
    // With bands to draw, a drawing records the value it has drawn: lval takes the 4 from val,
    // whereas it stayed 0 while the count was 0.
    EXPECT_EQ(display->lval[1], 4);
    canvas->RemovescItem(display);
}

// ---- Large equalisers ------------------------------------------------------------

TEST_F(EffectWindows, TheLargeEqualiserCurveIsFlatAtZeroGainAndScaledDownToItsTopEdge)
{
    for (const std::int64_t type : {8, 13}) {
        const Ref<effedisp> panel = panelOf(type);
        const auto view = platform::Cast<BigEQPanel>(panel);
        const Ref<effe> unit = unitOf(panel);
        EXPECT_EQ(panel->wid, 512);
        EXPECT_EQ(panel->hei, 115);
        // A band's parameters are frequency, Q and gain in a row, so the gains are numbers 2, 5
        // and 8. A gain of 0.5 is the middle, 0 dB, and gives the flat curve.
        for (std::int64_t band = 0; band < 3; ++band)
            unit->fParam(3 * band + 2, 0.5);
        const std::vector<double> flat = view->GetMagnitudeArray(203);
        ASSERT_EQ(flat.size(), 204u);
        for (double v : flat)
            EXPECT_NEAR(v, 0, 1e-4) << type;
        // Two bells (or shelf and bell) boosting +24 dB over the same range.
        for (std::int64_t band : {0, 1}) {
            unit->fParam(3 * band, 0.3);
            unit->fParam(3 * band + 1, 0.2);
            unit->fParam(3 * band + 2, 1.0);
        }
        const std::vector<double> boosted = view->GetMagnitudeArray(203);
        // The two boosts add up to more than the display can show. The curve is then scaled as a
        // whole so that its peak is exactly 1, the top edge, instead of being cut off there.
        EXPECT_NEAR(*std::max_element(boosted.begin(), boosted.end()), 1.0, 1e-9) << type;
        EXPECT_GT(*std::min_element(boosted.begin(), boosted.end()), -1e-9);
        // The panel of the next type is placed at the same spot, so this one leaves the canvas
        // first.
        canvas->RemovescItem(panel);
    }
    // Inverted knobs: the second band's Q of "EQ Big" stores 0.8 for 0.2.
    const Ref<effedisp> panel = panelOf(8);
    const auto view = platform::Cast<BigEQPanel>(panel);
    // The bands' Q knobs share one name, and the control passed along decides which band is meant.
    // Band 1 stores to parameter 3 * 1 + 1 = 4, as 1 - 0.2 = 0.8; band 0 stores the same 0.2
    // unchanged in parameter 1.
    ask(panel, QStringLiteral("Q"), Variant(0.2), 2, view->bandKnobs[1][1]);
    EXPECT_DOUBLE_EQ(unitOf(panel)->fParam(4), 0.8);
    ask(panel, QStringLiteral("Q"), Variant(0.2), 2, view->bandKnobs[0][1]);
    EXPECT_DOUBLE_EQ(unitOf(panel)->fParam(1), 0.2);
}

// ---- Effect chain editor ---------------------------------------------------------

class ChainEditor : public EffectWindows {
protected:
    void SetUp() override
    {
        EffectWindows::SetUp();
        Globals::CreateGrophics2();
        chain = New<effChain>(0);
        window = EffectChainWin::instance();
    }
    void TearDown() override
    {
        // Cancel comes first, so the editor is closed before its chain is emptied. It also runs
        // after tests that have already ended with Done or never called Construct, so it must be
        // harmless there. The chain is emptied before the base TearDown puts back the globals.
        window->Cancel();
        window = nullptr;
        chain->UpdateEffects({});
        EffectWindows::TearDown();
    }
    // Gives -1 for a name that is not offered.
    std::int64_t row(const char* name) const { return window->AvailableRow.indexOf(QLatin1String(name)); }
    // Lists the editor's pending effects, which differ from those of the chain until Done.
    QStringList names() const
    {
        QStringList out;
        for (const Ref<effe>& effect : window->ChainRowpriv)
            out << effect->name;
        return out;
    }
    Ref<effChain> chain;
    Ref<EffectChainWin> window;
};

TEST_F(ChainEditor, AddedEffectsAreNumberedByTheirTypeAndTheChainWaitsForDone)
{
    window->Construct(chain, nullptr);
    ASSERT_EQ(window->AvailableRow.size(), effm::count);
    const std::int64_t delay = row("Delay");
    ASSERT_GE(delay, 0);
    // A target row of -1 appends; a row from 0 on inserts at that place.
    for (int i = 0; i < 3; ++i)
        window->AddToChain(delay, -1);
    EXPECT_EQ(names(), (QStringList{"Delay 1", "Delay 2", "Delay 3"}));
    EXPECT_EQ(window->ChainList->ListCount(), 3);
    window->Clear(-1);
    EXPECT_FALSE(window->RemoveFromChain(0));
    window->AddToChain(delay, -1);
    window->AddToChain(delay, -1);
    EXPECT_TRUE(window->RemoveFromChain(0));
    // After the removal one delay is left, "Delay 2". The new one is numbered from the count, 1 +
    // 1, and not from the highest number in use, so the name appears twice.
    window->AddToChain(delay, -1);
    EXPECT_EQ(names(), (QStringList{"Delay 2", "Delay 2"})) << "the number counts the entries of the type";
    EXPECT_TRUE(chain->Eff.empty());
    window->Show();
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("chain-editor"), window->window()->grab().toImage()));
}

TEST_F(ChainEditor, DragsMoveRowsAndInsertTypesAndStrayRowsAreRefused)
{
    chain->UpdateEffects({effm::NewByIndex(0), effm::NewByIndex(3), effm::NewByIndex(4), effm::NewByIndex(5)});
    const std::vector<Ref<effe>> original = chain->Eff;
    window->Construct(chain, nullptr);
    // Imitates a finished drag: the origin says which list the row was taken from, the integer is
    // its row there, and DropRow must be set on the target list before the drop is reported.
    const auto drop = [&](const char* origin, std::int64_t dragged, std::int64_t dropRow) {
        InternalDragItem item{QLatin1String(origin)};
        item.AddInteger(dragged);
        window->ChainList->DropRow = dropRow;
        window->ChainList_DropObject(item);
    };
    // Counting the effects as 0 1 2 3, this gives 0 3 1 2, and the selection goes along to row 1.
    drop("chainlist", 3, 1);
    EXPECT_EQ(window->ChainRowpriv[1], original[3]);
    EXPECT_EQ(window->ChainList->listn(), 1);
    // Drop row 4 is the gap behind the last row, counted while the dragged row is still in the
    // list. Once it is taken out the target becomes 3, and the original order is back.
    drop("chainlist", 1, 4);
    EXPECT_EQ(window->ChainRowpriv[3], original[3]);
    EXPECT_EQ(window->ChainList->listn(), 3);
    // Refused: a drop row past the list, a dragged row outside it.
    drop("chainlist", 0, 9);
    drop("chainlist", 7, 0);
    drop("availablelist", 400, 0);
    EXPECT_EQ(window->ChainRowpriv.size(), 4u);
    EXPECT_EQ(window->ChainList->ListCount(), 4);
    drop("availablelist", row("Phaser"), 0);
    ASSERT_EQ(window->ChainRowpriv.size(), 5u);
    EXPECT_EQ(window->ChainRowpriv[0]->Type, 4);
    EXPECT_EQ(window->ChainList->ListCount(), 5);
    // Cancel leaves the chain as it was.
    window->Cancel();
    EXPECT_EQ(chain->Eff, original);
}

TEST_F(ChainEditor, DoneAppliesBothListsAndKeepsTheLongerCompanionsSurplus)
{
    auto companion = New<effChain>(0);
    const Ref<effe> surplus = effm::NewByIndex(7);
    companion->UpdateEffects({effm::NewByIndex(0), surplus});
    chain->UpdateEffects({effm::NewByIndex(0)});
    window->Construct(chain, companion);
    // The edited chain goes from type 0 to 0 4 and then to 5 0 4. The companion, 0 7 at the start,
    // gets its own new effects at the same places and keeps its type 7 behind them, which makes 5
    // 0 4 7, four in all.
    window->AddToChain(row("Phaser"), -1);
    window->AddToChain(row("Reverb"), 0);
    ASSERT_EQ(window->ChainRowBpriv.size(), window->ChainRowpriv.size());
    EXPECT_NE(window->ChainRowBpriv[0], window->ChainRowpriv[0]) << "each chain its own effect";
    window->Done();
    ASSERT_EQ(chain->Eff.size(), 3u);
    EXPECT_EQ(chain->Eff[0]->Type, 5);
    EXPECT_EQ(chain->Eff[2]->Type, 4);
    for (const Ref<effe>& effect : chain->Eff) {
        EXPECT_TRUE(effect->xh[0]) << "the engine holds the new effects";
        EXPECT_EQ(effect->Container.Get(), chain);
    }
    ASSERT_EQ(companion->Eff.size(), 4u);
    EXPECT_EQ(companion->Eff[3], surplus) << "the companion keeps what lies past the edited chain";
    EXPECT_FALSE(EffectChainWin::instance()->IsVisible());
    // TearDown empties only the fixture's chain, so the companion has to be emptied here.
    companion->UpdateEffects({});
}

// The transition sample view hands the prelisten chain of the sample it
// shows to the editor; Done tells it, and it stores the chain in the entry
// on that sample's prelisten deck with the chain's new preset id. Without
// an entry nothing is stored and the chain stays marked changed.
TEST_F(ChainEditor, TheSampleViewsChainEditIsStoredInItsSampleEntryAtDone)
{
    // The chains and the prelisten decks are global, so both are noted here and put back at the
    // end.
    const std::array<Ref<effChain>, 2> savedChains{effm::Container[30][9], effm::Container[31][9]};
    const auto savedViews = playbackOptions::deckaltview_transitionsampleprelisten;
    const std::array<Ref<effChain>, 2> prelisten{New<effChain>(0), New<effChain>(0)};
    std::array<Ref<plit>, 2> entries;
    // Both samples are fitted out alike, each with its own chain, entry and deck, so that a change
    // reaching the wrong sample shows.
    for (std::size_t i = 0; i < 2; ++i) {
        effm::Container[30 + i][9] = prelisten[i];
        entries[i] = New<plit>(New<Song>());
        auto deck = New<deckaltviewsc>();
        deck->pla = New<ppla>();
        deck->pla->TheItem = entries[i];
        playbackOptions::deckaltview_transitionsampleprelisten[i] = deck;
    }
    const auto view = New<smpmod::smpPlayViewsc>();
    view->adders();
    // Selects the second sample, and with it chain 31, deck 1 and entry 1. The view's children
    // have to be made by adders before wave can be used.
    view->wave->sind = 1;

    const std::int64_t delay = effm::AvailableNameIndex(QStringLiteral("Delay"));
    ASSERT_GE(delay, 0);
    // Adds a delay to the shown sample's chain and applies it without anyone pressing Done in a
    // visible window, which is why the result can be checked on the next line.
    view->EditChain(delay);
    ASSERT_EQ(prelisten[1]->Count(), 1);
    EXPECT_EQ(prelisten[0]->Count(), 0) << "only the shown sample's chain";
    const Ref<effepres> stored = entries[1]->Effp(9);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(entries[0]->Effp(9));
    // Entry and chain must carry the same preset id, and the chain no longer counts as changed,
    // because its state is now stored.
    EXPECT_EQ(prelisten[1]->presetid, stored->presetid);
    EXPECT_EQ(prelisten[1]->modified(), 0);
    EXPECT_FALSE(EffectChainWin::instance()->smpPlayViewp1) << "a new editor after the unseen one closed";

    // Emptied while the prelisten deck holds no entry: nothing is stored.
    playbackOptions::deckaltview_transitionsampleprelisten[1]->pla->TheItem = nullptr;
    // An index of -1 adds nothing and empties the chain instead. The chain itself does change;
    // just the storing is left out, so the entry keeps its earlier preset.
    view->EditChain(-1);
    EXPECT_EQ(prelisten[1]->Count(), 0);
    EXPECT_EQ(entries[1]->Effp(9), stored);
    EXPECT_EQ(prelisten[1]->modified(), 1);

    for (std::size_t i = 0; i < 2; ++i) {
        prelisten[i]->UpdateEffects({});
        effm::Container[30 + i][9] = savedChains[i];
    }
    playbackOptions::deckaltview_transitionsampleprelisten = savedViews;
}

// ---- Equaliser set-up ---------------------------------------------------------------

class EqualizerSetup : public EffectWindows {
protected:
    void SetUp() override
    {
        EffectWindows::SetUp();
        Globals::CreateGrophics2();
    }
    void TearDown() override
    {
        // A test that has closed the window itself sets it to null, so it is not closed twice.
        if (window)
            window->Doner();
        window = nullptr;
        EffectWindows::TearDown();
    }
    void open(std::int64_t mode, std::int64_t count)
    {
        // Mode and count must be in the preferences before restore and Open run, because the
        // window starts from the stored values.
        Globals::Prefs->SetInt(QStringLiteral("equalizer mode"), mode);
        Globals::Prefs->SetInt(QStringLiteral("equalizer count"), count);
        EQModule::restore();
        window = EqualizerSetupWin::Open();
    }
    Ref<EqualizerSetupWin> window;
};

TEST_F(EqualizerSetup, TheStoredBandsModeShowsItsEntriesAndTheLowSplitFrequency)
{
    open(0, 4);
    EXPECT_EQ(window->modepopup->Text(), QStringLiteral("Bands"));
    EXPECT_EQ(window->modepopup->labeli, QStringLiteral("Use"));
    EXPECT_EQ(window->countpopup->Text(), QStringLiteral("4 Knobs"));
    // In this mode the entries are the borders between neighbouring bands, so 4 knobs have 3 of
    // them.
    EXPECT_EQ(window->EQPopup->Item, (QStringList{"Low", "Mid Low", "Mid Hi"}));
    EXPECT_EQ(window->EQPopup->listn(), 0);
    EXPECT_EQ(window->freqfield(0)->Text(), QStringLiteral("200"));
    // A border has a frequency and nothing else, so the Q slider and the curve are hidden while
    // the frequency slider stays.
    EXPECT_FALSE(window->qslider(0)->s_Visibleget());
    EXPECT_FALSE(window->visual[0]->s_Visibleget());
    EXPECT_TRUE(window->freqslider(0)->s_Visibleget());
    EXPECT_EQ(window->window()->width(), 951);
    EXPECT_EQ(window->donebutton->lef, 799);
    EXPECT_EQ(window->applybutton->lef, 641);
    EXPECT_EQ(window->countpopup->lef, 225);
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("eq-setup-bands"), window->window()->grab().toImage()));
}

TEST_F(EqualizerSetup, AStoredModeOutOfRangeIsShownAndStoredWithinIt)
{
    open(7, 3);
    EXPECT_EQ(window->modepopup->Text(), QStringLiteral("Parametric"));
    // The stored 7 is not merely shown as the highest mode, 1; the corrected value is also written
    // back to the preferences.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("equalizer mode"), -1), 1);
    EXPECT_EQ(window->EQPopup->Item, (QStringList{"Low", "Mid", "High"}));
    EXPECT_TRUE(window->visual[1]->s_Visibleget());
    // "High" of three knobs edits slot 3.
    window->EQPopup->listn(2);
    EXPECT_EQ(window->lastequalizer, 3);
    EXPECT_EQ(window->freqfield(0)->Text(), QString::number(EQModule::FilterFreqF[3][0]));
}

TEST_F(EqualizerSetup, SlidersAndFieldsFollowEachOtherOnTheCubeLawScale)
{
    open(1, 4);
    // The frequency grows with the cube of the position. Between 20 and 20000 the middle gives 20
    // + 19980 * 0.125 = 2517.5, stored as 2517.
    window->freqslider(0)->Value(50);
    EXPECT_EQ(window->freqfield(0)->Text(), QStringLiteral("2517"));
    // Typing 2517 gives position 49, as the lost fraction puts it just under 50. If the field
    // answered the slider, the slider would slip back by one at each move.
    EXPECT_EQ(window->freqslider(0)->Value(), 50) << "the field does not move the slider back";
    EXPECT_EQ(EQModule::FilterFreqF[0][0], 2517) << "stored at once";
    struct Typed {
        std::int64_t quantity;
        std::int64_t filter;
        const char* text;
        std::int64_t position;
    };
    // Quantity 0 is the frequency, 1 the Q and 2 the mix. The list in the test gives the quantity
    // first, while fields and sliders are indexed by filter first.
    for (const Typed& t : {Typed{0, 0, "2517", 49}, Typed{0, 0, "25000", 100}, Typed{0, 0, "abc", 0},
                           Typed{0, 0, "", 0}, Typed{1, 1, "0.5", 1}, Typed{1, 1, "250", 100},
                           Typed{2, 0, "55.9", 55}, Typed{2, 0, "-3", 0}}) {
        window->fields[std::size_t(t.filter)][std::size_t(t.quantity)]->Text(QLatin1String(t.text));
        EXPECT_EQ(window->sliders[std::size_t(t.filter)][std::size_t(t.quantity)]->Value(), t.position) << t.text;
        // The text stays as typed even where the stored value is held to its range, so a number
        // can be entered digit by digit.
        EXPECT_EQ(window->fields[std::size_t(t.filter)][std::size_t(t.quantity)]->Text(), QLatin1String(t.text));
    }
    EXPECT_EQ(EQModule::FilterFreqF[0][0], 20) << "letters store the lower bound";
    EXPECT_DOUBLE_EQ(EQModule::FilterMixF[0][0], 0);
    EXPECT_DOUBLE_EQ(EQModule::FilterQF[0][1], 100);
    // A filter with mix 100 peaks within the display; with mix 0 it is flat.
    window->mixfield(1)->Text(QStringLiteral("100"));
    const std::vector<std::int64_t> curve = window->GetMagnitudeArray(0, 1);
    EXPECT_GT(*std::max_element(curve.begin(), curve.end()), 0);
    EXPECT_LE(*std::max_element(curve.begin(), curve.end()), 77);
    // Band 4 lies past the bands 0 to 3 used in these tests; the answer is still 100 values, all
    // of them 0.
    EXPECT_EQ(window->GetMagnitudeArray(4, 0), std::vector<std::int64_t>(100, 0));
    EXPECT_TRUE(guitest::saveScreen(kWindowsLabel, QStringLiteral("eq-setup"), window->window()->grab().toImage()));
}

TEST_F(EqualizerSetup, OneReturnReachingCanvasAndWindowClosesOnce)
{
    open(0, 3);
    window->freqfield(0)->Text(QStringLiteral("300"));
    // Fetched before the first press closes the window, since the second press is sent straight to
    // the frame.
    windowm* const frame = window->window();
    window->Main->keydown(QString(QChar(13)));
    EXPECT_FALSE(window->IsOpen());
    // The same press arriving at the window as well does nothing more.
    frame->keyDown(QString(QChar(13)));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("triple wave low freq"), 0), 300);
    EXPECT_NE(EqualizerSetupWin::instance(), window) << "a closed window is let go";
    // The call to instance above has made a new set-up window, which has to be closed too. The old
    // one is already closed, so the reference is dropped to keep TearDown from closing it again.
    EqualizerSetupWin::instance()->Doner();
    window = nullptr;
}

// Apply hands the whole band table to every engine player of both decks
// (a deck with two players too), each band's two stages with Q and mix
// taken from percent.
TEST_F(EqualizerSetup, ApplyGivesEveryDeckPlayerTheBandTable)
{
    const QList<Ref<ppla>> savedDecks = mawra::pla;
    // The test owns these engine players. The decks merely hold their pointers, and the list is
    // kept to delete them at the end.
    std::vector<BC*> players;
    QList<Ref<ppla>> decks;
    for (int d = 0; d < 2; ++d) {
        auto deck = New<ppla>();
        // Deck 0 gets one player and deck 1 gets two, so Apply must go through all of a deck's
        // players and not just the current one.
        for (int k = 0; k <= d; ++k) {
            BC* player = VORTA(player_create)(0, 44100, 44100, false, false, false, 1);
            ASSERT_NE(player, nullptr);
            deck->phanv[std::size_t(k)] = player;
            players.push_back(player);
        }
        deck->HanUb = d;
        decks.append(deck);
    }
    mawra::pla = decks;

    // The window is opened first because open also restores the band table, which would overwrite
    // the values set below.
    open(1, 4);
    for (std::size_t band = 0; band < 4; ++band)
        for (std::size_t stage = 0; stage < 2; ++stage) {
            // Every cell gets a number of its own: band 2, stage 1 has frequency 2110, Q 71 and
            // mix 31. A mix-up of bands, stages or quantities would therefore show in the engine.
            EQModule::FilterFreqF[band][stage] = std::int64_t(100 + 1000 * band + 10 * stage);
            EQModule::FilterQF[band][stage] = 50.0 + 10.0 * double(band) + double(stage);
            EQModule::FilterMixF[band][stage] = 20.0 + 5.0 * double(band) + double(stage);
        }
    // The band the window edits takes what is typed into its field.
    window->freqfield(0)->Text(QStringLiteral("2517"));
    const auto edited = std::size_t(window->lastequalizer);
    window->Apply(false);
    EXPECT_EQ(EQModule::FilterFreqF[edited][0], 2517);

    for (BC* player : players)
        for (int band = 0; band < 4; ++band) {
            SCOPED_TRACE(band);
            // The engine answers with frequency, Q and mix for stage 0, then the same for stage 1.
            // The Q of stage 1 is thus at index 4; for band 2 the table's 71 arrives there as
            // 0.71.
            float design[6] = {};
            ASSERT_EQ(VORTA(GettripleqPreferences)(player, band, design), 0);
            for (std::size_t stage = 0; stage < 2; ++stage) {
                const auto b = std::size_t(band);
                EXPECT_FLOAT_EQ(design[3 * stage], float(EQModule::FilterFreqF[b][stage]));
                EXPECT_FLOAT_EQ(design[3 * stage + 1], float(EQModule::FilterQF[b][stage] / 100));
                EXPECT_FLOAT_EQ(design[3 * stage + 2], float(EQModule::FilterMixF[b][stage] / 100));
            }
        }
    float unused[6] = {};
    EXPECT_EQ(VORTA(GettripleqPreferences)(players[0], 4, unused), -1) << "no fifth band";
    BC* plain = VORTA(player_create)(0, 44100, 44100, true, false, false, 1);
    EXPECT_EQ(VORTA(GettripleqPreferences)(plain, 0, unused), -1) << "a plain player has no equaliser";
    VORTA(player_delete)(plain);

    // The order matters: the real decks come back first, then the test's decks forget their
    // players, and only then are the players deleted. No deck is left holding a pointer to a
    // deleted player.
    mawra::pla = savedDecks;
    for (const Ref<ppla>& deck : decks)
        for (BC*& player : deck->phanv)
            player = nullptr;
    for (BC* player : players)
        VORTA(player_delete)(player);
}

} // namespace
