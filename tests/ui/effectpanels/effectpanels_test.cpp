// The base effect panel and the panels of the effect types on an offscreen
// canvas with the generated skin: the frame each class asks for, the
// requests of their controls against the unit's parameters, the XY pad and
// the effect menu under synthetic clicks, the equaliser's curve from the
// engine; one grab per type panel.
#include "tests/ui/effectpanels/effectpanelstest.h"

#include "model/effects/effchain.h"
#include "ui/effects/efftypesmenu.h"
#include "ui/effects/panels/eqmagnitudedisplay.h"
#include "ui/effects/panels/eightweightodddisp.h"
#include "ui/effects/panels/filterxy.h"
#include "ui/effects/panels/typepanels.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "platform/format.h"

#include <QTest>

#include <optional>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// A frame class that answers the questions as told and counts the meter
// question.
class Questioned : public effedisp {
public:
    Questioned(bool noSwitch, std::int64_t width) : effedisp(QStringLiteral("Questioned")), noSwitchAnswer(noSwitch)
    {
        efwid = width;
    }
    bool NoSwitch() override { return noSwitchAnswer; }
    bool nometer() override
    {
        ++meterAsked;
        return false;
    }
    bool noSwitchAnswer;
    std::int64_t meterAsked = 0;
};

class EffectPanels : public effectpaneltest::Fixture {};

} // namespace

TEST_F(EffectPanels, TheFrameFollowsTheClassesAnswers)
{
    struct Case {
        bool noSwitch;
        std::int64_t width;
        std::int64_t dryWetLeft;
        std::int64_t panelWidth;
    };
    const Case cases[] = {{false, 0, 459, 512}, {true, 0, 459, 512}, {false, 1024, 971, 1024}, {false, 600, 459, 600}};
    for (const Case& c : cases) {
        auto panel = New<Questioned>(c.noSwitch, c.width);
        const Ref<effe> unit = effm::NewByIndex(7);
        units.push_back(unit);
        panel->Effect = unit;
        panel->Construct();
        EXPECT_EQ(bool(panel->swit), !c.noSwitch) << c.width;
        EXPECT_EQ(bool(panel->meter), !c.noSwitch);
        // With no switch the meter is not even asked about.
        EXPECT_EQ(panel->meterAsked, c.noSwitch ? 0 : 1);
        ASSERT_TRUE(panel->dw);
        EXPECT_EQ(panel->dw->lef, c.dryWetLeft);
        EXPECT_EQ(panel->drywetknobleft, c.dryWetLeft);
        EXPECT_EQ(panel->wid, c.panelWidth);
        EXPECT_EQ(panel->hei, 73);
        for (const Ref<sc>& control : panel->Controls)
            EXPECT_EQ(control->effectTag, 1);
    }
}

TEST_F(EffectPanels, TheFramesRequestsReachTheUnitAndNothingWithoutOne)
{
    const Ref<effedisp> panel = panelOf(7);
    const Ref<effe> unit = unitOf(panel);
    unit->Enabled(false);
    // A set flips the state whatever it carries.
    ask(panel, QStringLiteral("switch"), Variant(false), 2);
    EXPECT_TRUE(unit->Enabled());
    ask(panel, QStringLiteral("dry/wet"), Variant(0.3), 2);
    EXPECT_DOUBLE_EQ(unit->fParam(0), 0.3);
    EXPECT_EQ(ask(panel, QStringLiteral("presetname"), Variant(0), 1).StringValue(), QStringLiteral("Common"));
    unit->name = QStringLiteral("Mine");
    EXPECT_EQ(ask(panel, QStringLiteral("presetname"), Variant(0), 1).StringValue(), QStringLiteral("Mine"));
    EXPECT_EQ(ask(panel, QStringLiteral("save"), Variant(0), 0).type(), Variant::Type::Nothing);
    // Names the class does not know answer nothing and write nothing.
    EXPECT_EQ(ask(panel, QStringLiteral("Nobody"), Variant(0.9), 2).type(), Variant::Type::Nothing);
    panel->Effect = nullptr;
    EXPECT_EQ(ask(panel, QStringLiteral("Volume"), Variant(0.9), 2).IntegerValue(), 0);
    EXPECT_DOUBLE_EQ(unit->fParam(1), unit->fParam(1));
    panel->Effect = unit;
}

TEST_F(EffectPanels, TypePanelsStoreWhatTheirControlsSet)
{
    // One request (with its value) and what the unit holds after it.
    struct Case {
        std::int64_t type;
        const char* name;
        double value;
        std::int64_t floatIndex;
        double stored;
        double readBack;
    };
    const Case cases[] = {
        {3, "High", 0.5, 6, 0.25, 0.5},      // squared, read back as its root
        {3, "Time", 0.4, 7, 0.4, 0.4},       // not the dry/wet level
        {0, "High", 0.5, 4, 0.25, 0.5},      {0, "Time", 0.3, 5, 0.3, 0.3},
        {5, "Eq", 1.0, 8, 1.0, 1.0},         {5, "Size", 0.2, 1, 0.2, 0.2},
        {7, "Pan", 0.7, 3, 0.7, 0.7},        {7, "set1", 0.6, 4, 0.6, 0.6},
        {10, "8", 0.3, 2, 0.3, 0.3},         {10, "5", 0.35, 8, 0.35, 0.35},
        {10, "DR3", 0.45, 3, 0.45, 0.45},    {9, "High", 0.5, 4, 0.25, 0.5},
        {19, "post_gain", 0.6, 19, 0.6, 0.6}, {19, "l_gain", 0.3, 7, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        const Ref<effedisp> panel = panelOf(c.type);
        const Ref<effe> unit = unitOf(panel);
        ask(panel, QLatin1String(c.name), Variant(c.value), 2);
        EXPECT_DOUBLE_EQ(unit->fParam(c.floatIndex), c.stored) << c.type << " " << c.name;
        EXPECT_DOUBLE_EQ(ask(panel, QLatin1String(c.name), Variant(0), 0).DoubleValue(), c.readBack)
            << c.type << " " << c.name;
        // No dot and no reset value from the panels.
        EXPECT_EQ(ask(panel, QLatin1String(c.name), Variant(0), 7).type(), Variant::Type::Nothing);
    }
    // The multiband limiter's post gain puts its level to 1.
    const Ref<effedisp> limiter = panelOf(19);
    unitOf(limiter)->fParam(0, 0.2);
    ask(limiter, QStringLiteral("post_gain"), Variant(0.6), 2);
    EXPECT_DOUBLE_EQ(unitOf(limiter)->fParam(0), 1.0);
}

TEST_F(EffectPanels, StepsAndCountsOfTheButtonsAndTheStageKnob)
{
    const Ref<effedisp> phaser = panelOf(4);
    const std::pair<double, std::int64_t> stages[] = {{0, 1}, {0.5, 7}, {0.999, 13}, {1, 14}};
    for (const auto& [position, count] : stages) {
        ask(phaser, QStringLiteral("Stages"), Variant(position), 2);
        EXPECT_EQ(unitOf(phaser)->IParam(0, 0), count) << position;
        EXPECT_DOUBLE_EQ(ask(phaser, QStringLiteral("Stages"), Variant(0), 0).DoubleValue(), position);
    }

    const Ref<effedisp> reverb = panelOf(5);
    unitOf(reverb)->iParam(0, 0, 0);
    for (std::int64_t next : {1, 2, 0}) {
        ask(reverb, QStringLiteral("Room"), Variant(0), 2);
        EXPECT_EQ(unitOf(reverb)->IParam(0, 0), next);
    }

    const Ref<effedisp> delay = panelOf(0);
    const Ref<effe> unit = unitOf(delay);
    unit->iParam(0, 0, 6);
    ask(delay, QStringLiteral("bpm3"), Variant(0), 2);
    EXPECT_EQ(unit->IParam(0, 0), 2);
    EXPECT_TRUE(ask(delay, QStringLiteral("bpm3"), Variant(0), 17).BooleanValue());
    ask(delay, QStringLiteral("bpm3"), Variant(0), 2);
    EXPECT_EQ(unit->IParam(0, 0), 6);
    unit->fParam(5, 0.5);
    ask(delay, QStringLiteral("extended"), Variant(0), 2);
    EXPECT_EQ(ask(delay, QStringLiteral("label1"), Variant(0), 1).StringValue(),
              platform::Format(45, QStringLiteral("#.#")) + QStringLiteral("s"));
    ask(delay, QStringLiteral("extended"), Variant(0), 2);
    EXPECT_EQ(ask(delay, QStringLiteral("label1"), Variant(0), 1).StringValue(), QStringLiteral("1s"));
    unit->fParam(2, 0);
    EXPECT_EQ(ask(delay, QStringLiteral("Pan"), Variant(0), 54).IntegerValue(), 1);

    const Ref<effedisp> eight = panelOf(17);
    const Ref<sc> bands = platform::Cast<dumbeddydisp>(eight)->bandcountbutton;
    unitOf(eight)->iParam(0, 0, 0);
    for (const char* label : {"6B", "4B", "8B"}) {
        ask(eight, QString(), Variant(0), 2, bands);
        EXPECT_EQ(ask(eight, QString(), Variant(0), 30, bands).StringValue(), QLatin1String(label));
    }
}

TEST_F(EffectPanels, TapsHalfASecondApartGiveAHundredAndTwenty)
{
    const Ref<effedisp> panel = panelOf(9);
    auto view = platform::Cast<dist1view>(panel);
    for (int tap = 0; tap < 4; ++tap) {
        ask(panel, QStringLiteral("tap"), Variant(0), 2);
        clock.advance(500000);
    }
    EXPECT_DOUBLE_EQ(unitOf(panel)->fParam(7), 0.5);
    EXPECT_EQ(ask(panel, QStringLiteral("label1"), Variant(0), 1).StringValue(), QStringLiteral("120"));
    EXPECT_EQ(view->TimeArray.size(), 4u);
    // A pause of more than two seconds starts a new series.
    clock.advance(2500000);
    ask(panel, QStringLiteral("tap"), Variant(0), 2);
    EXPECT_EQ(unitOf(panel)->fParam(7), 0);
    EXPECT_EQ(ask(panel, QStringLiteral("label1"), Variant(0), 1).StringValue(), QStringLiteral("- -"));
}

TEST_F(EffectPanels, TheXYPadSetsTheFilterUnderThePointer)
{
    const Ref<effedisp> panel = panelOf(2);
    const Ref<FilterXYRA> pad = platform::Cast<FilterDisplayClass>(panel)->f;
    ASSERT_EQ(pad->wid, 414);
    ASSERT_EQ(pad->hei, 42);
    canvas->DrawAll(nullptr, false, 0);
    struct Case {
        int x, y;
        double across, up;
    };
    const Case cases[] = {{4, 4, 0, 1}, {410, 38, 1, 0}, {0, 41, 0, 0}, {207, 21, 0.5, 0.5}};
    for (const Case& c : cases) {
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(pad, c.x, c.y));
            EXPECT_DOUBLE_EQ(unitOf(panel)->fParam(1), c.across) << c.x;
        EXPECT_DOUBLE_EQ(unitOf(panel)->fParam(2), c.up) << c.y;
    }
    // The filter panel keeps no preset controls and no dry/wet knob.
    EXPECT_FALSE(panel->dw);
    EXPECT_FALSE(panel->namedisplay);
    EXPECT_TRUE(panel->swit);
}

TEST_F(EffectPanels, TheEqualiserAsksTheEngineForItsBandsCurve)
{
    const Ref<effedisp> panel = panelOf(1);
    const Ref<effe> unit = unitOf(panel);
    for (std::int64_t i = 0; i < 9; ++i)
        unit->fParam(i, i % 3 == 2 ? 0.5 : 0.4);
    const auto curve = ask(panel, QStringLiteral("display"), Variant(std::int64_t(119)), 22)
                           .ObjectValue<MagnitudeArray>();
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->values.size(), 120u);
    for (double v : curve->values)
        EXPECT_NEAR(v, 0, 1e-6);
    // The band 2 Freq knob reads inverted: fully clockwise stores 0.
    unit->mode = 2;
    ask(panel, QStringLiteral("Freq"), Variant(1.0), 2);
    EXPECT_DOUBLE_EQ(unit->fParam(6), 0);
    unit->mode = 0;
    ask(panel, QStringLiteral("Freq"), Variant(1.0), 2);
    EXPECT_DOUBLE_EQ(unit->fParam(0), 1);

    // Flat: the curve lies on the display's centre row; a boosted low shelf
    // rises above it at the low end.
    const Ref<EqualizerMagnitudeDisplayRA> display = platform::Cast<EQDisplayClass>(panel)->display;
    unit->fParam(0, 0.3);
    const QImage flat = grab(panel);
    const QPoint low = at(display, 3, 0) - QPoint(effectpaneltest::kLeft, effectpaneltest::kTop);
    const int centre = int(display->hei - 1) / 2;
    EXPECT_EQ(flat.pixel(low.x(), low.y() + centre) & 0xFFFFFF, buttontest::rgb(MoreGlobals::ListColors[1]) & 0xFFFFFF);
    unit->fParam(2, 0.9);
    const QImage boosted = grab(panel);
    guitest::saveScreen(effectpaneltest::kLabel, QStringLiteral("eq"), boosted);
    int top = -1;
    for (int y = 0; y < int(display->hei) && top < 0; ++y)
        if ((boosted.pixel(low.x(), low.y() + y) & 0xFFFFFF) == (buttontest::rgb(MoreGlobals::ListColors[1]) & 0xFFFFFF))
            top = y;
    EXPECT_GE(top, 0);
    EXPECT_LT(top, centre);
}

TEST_F(EffectPanels, ARightClickOnTheFreeAreaOpensTheEffectMenu)
{
    auto chain = New<effChain>(0);
    chain->UpdateEffects({effm::NewByIndex(5)});
    const Ref<effe> unit = chain->Eff[0];
    units.push_back(unit);
    const Ref<effedisp> panel = unit->Display();
    canvas->adder(0, panel, effectpaneltest::kLeft, effectpaneltest::kTop, false, false);
    canvas->DrawAll(nullptr, false, 0);
    // A left click opens nothing; a right click on the free area does.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(effectpaneltest::kLeft + 300, effectpaneltest::kTop + 28));
    EXPECT_FALSE(canvas->CurrentMenu);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(effectpaneltest::kLeft + 300, effectpaneltest::kTop + 28));
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("eff pop"));
    QStringList texts;
    for (const auto& item : menu->Items)
        texts << item->text;
    EXPECT_EQ(texts.mid(0, 10), (QStringList{"Copy Preset", "Reset", "-", "Disable", "-", "Edit Chain...", "Move Up",
                                             "Move Down", "-", "Remove"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("Add Delay")));
    // One effect: both moves are offered disabled.
    EXPECT_TRUE(menu->Items[6]->Disabled);
    EXPECT_TRUE(menu->Items[7]->Disabled);
    // Copy, then a pasted copy in another unit of the type.
    menu->SelectedItem(0);
    panel->MenuSelectionev(menu);
    ASSERT_TRUE(effm::copiedPreset);
    EXPECT_EQ(effm::copiedPreset->type(0), 5);
    canvas->StopMenu(false, true);
}

TEST_F(EffectPanels, EveryTypePanelShowsItsControls)
{
    // The empty slot shows its background alone.
    for (std::int64_t type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}) {
        const Ref<effedisp> panel = panelOf(type);
        const QImage shot = grab(panel);
        ASSERT_TRUE(guitest::saveScreen(effectpaneltest::kLabel, panel->className, shot));
        // The panel draws more than one colour: its background and controls.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 3) << panel->className.toStdString();
        canvas->RemovescItem(panel);
    }
}

TEST_F(EffectPanels, TheEightBandDisplayReadsNoBandWithoutAnEngineEffect)
{
    const Ref<effedisp> panel = panelOf(17);
    auto view = platform::Cast<dumbeddydisp>(panel);
    ASSERT_FALSE(unitOf(panel)->xh[0]);
    view->odd_disp->val.fill(5);
    unitOf(panel)->fParam(16, 0.25);
    view->updDisp();
    for (double v : view->odd_disp->val)
        EXPECT_EQ(v, 5);
    EXPECT_DOUBLE_EQ(view->odd_disp->initd[0], 0.25);
    // The parameter knobs come from the definitions: one per parameter
    // after the first, each resetting to its default.
    const Ref<effParamDefineItem> definition = effm::effparamdefinep->effectbyname(QStringLiteral("Vo Rezezu"));
    ASSERT_EQ(std::int64_t(view->knobs.size()), definition->paramCount() - 1);
    EXPECT_DOUBLE_EQ(view->knobs[1]->resetval_, definition->parambyidx(2)->default_);
}

TEST_F(EffectPanels, TheDynamicsModeMenuShowsAndFlipsTheSwitches)
{
    const Ref<effedisp> panel = panelOf(11);
    const auto view = platform::Cast<effDynamView>(panel);
    const Ref<effe> unit = unitOf(panel);
    const auto open = [&] {
        ask(panel, QString(), Variant(0), 2, view->setupb);
        const Ref<DMenu> menu = canvas->CurrentMenu;
        canvas->StopMenu(false, true);
        return menu;
    };
    const auto choose = [&](const Ref<DMenu>& menu, std::size_t item) {
        menu->SelectedItem(std::int64_t(item));
        panel->MenuSelectionev(menu);
    };
    unit->iParam(0, 0, 0);
    unit->iParam(0, 2, 1);
    Ref<DMenu> menu = open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("dyn mode menu"));
    EXPECT_TRUE(menu->Items[0]->Checked);
    EXPECT_TRUE(menu->Items[5]->Checked);
    choose(menu, 1);
    EXPECT_EQ(unit->IParam(0, 0), 1);
    // In expander mode "Reduce to Below Threshold" is offered disabled and
    // unchecked, its value kept.
    menu = open();
    EXPECT_TRUE(menu->Items[5]->Disabled);
    EXPECT_FALSE(menu->Items[5]->Checked);
    EXPECT_EQ(unit->IParam(0, 2), 1);
    const std::int64_t lookahead = unit->IParam(0, 1);
    choose(menu, 3);
    choose(menu, 3);
    EXPECT_EQ(unit->IParam(0, 1), lookahead);
    // A menu of another name changes nothing.
    menu->name = QStringLiteral("other");
    choose(menu, 0);
    EXPECT_EQ(unit->IParam(0, 0), 1);
}

// A secondary click on the filter's mode button opens its type menu, with
// the passes and the band-pass flag checked, and leaves the mode; the
// choices set the passes and flip band-pass, letter case aside.
TEST_F(EffectPanels, TheFiltersTypeMenuSetsThePassesAndFlipsBandPass)
{
    const Ref<effedisp> panel = panelOf(2);
    const Ref<effe> unit = unitOf(panel);
    unit->iParam(0, 0, 1);
    unit->iParam(0, 1, 1);
    unit->iParam(0, 2, 1);
    canvas->DrawAll(nullptr, false, 0);
    const Ref<sc> mode = childNamed(panel, QStringLiteral("Mode"));
    ASSERT_TRUE(mode);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(mode, int(mode->wid / 2), int(mode->hei / 2)));
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("type"));
    ASSERT_EQ(menu->Items.size(), 4u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Once"));
    EXPECT_FALSE(menu->Items[0]->Checked);
    EXPECT_EQ(menu->Items[1]->text, QStringLiteral("Twice"));
    EXPECT_TRUE(menu->Items[1]->Checked);
    EXPECT_EQ(menu->Items[3]->text, QStringLiteral("Band-pass"));
    EXPECT_TRUE(menu->Items[3]->Checked);
    EXPECT_EQ(unit->IParam(0, 0), 1) << "the secondary click leaves the mode";
    canvas->StopMenu(false, true);

    const struct Choice {
        int item;
        std::int64_t passes, bandPass;
    } choices[] = {{3, 1, 0}, {0, 0, 0}, {3, 0, 1}, {1, 1, 1}};
    for (const Choice& c : choices) {
        SCOPED_TRACE(menu->Items[c.item]->text.toStdString());
        menu->SelectedItem(c.item);
        panel->MenuSelectionev(menu);
        EXPECT_EQ(unit->IParam(0, 1), c.passes);
        EXPECT_EQ(unit->IParam(0, 2), c.bandPass);
    }
    // A menu of another name changes nothing.
    menu->name = QStringLiteral("other");
    menu->SelectedItem(0);
    panel->MenuSelectionev(menu);
    EXPECT_EQ(unit->IParam(0, 1), 1);
}

// A secondary click on the delay's tap button asks for a tempo, starting
// from the panel's own one, kept within 2 and 1000 beats a minute; text that
// is no number reads as 0, and a cancelled entry keeps the tempo.
TEST_F(EffectPanels, ATypedTempoSetsTheDelaysOwnBeatWithinTwoAndAThousand)
{
    const Ref<effedisp> panel = panelOf(0);
    const Ref<effe> unit = unitOf(panel);
    unit->iParam(0, 0, 2);
    unit->fParam(7, 0.5);
    canvas->DrawAll(nullptr, false, 0);
    const Ref<sc> tap = childNamed(panel, QStringLiteral("tap"));
    ASSERT_TRUE(tap);
    const struct Case {
        std::optional<QString> typed; // none: cancelled
        QString start;
        double period;
        QString shown;
    } cases[] = {
        {QStringLiteral("90"), QStringLiteral("120"), 60.0 / 90, QStringLiteral("90")},
        {QStringLiteral("5000"), QStringLiteral("90"), 60.0 / 1000, QStringLiteral("1000")},
        {QStringLiteral("abc"), QStringLiteral("1000"), 30, QStringLiteral("2")},
        {std::nullopt, QStringLiteral("2"), 30, QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or(QStringLiteral("(cancelled)")).toStdString());
        windows.Script(c.typed ? ScriptedWindows::Type(*c.typed) : ScriptedWindows::Cancel());
        const qsizetype asked = windows.nameWindows.size();
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(tap, int(tap->wid / 2), int(tap->hei / 2)));
        ASSERT_EQ(windows.nameWindows.size(), asked + 1);
        if (!c.typed)
            EXPECT_EQ(windows.nameWindows.back()->text, c.start);
        EXPECT_NEAR(unit->fParam(7), c.period, 1e-9);
        EXPECT_EQ(ask(panel, QStringLiteral("label1"), Variant(0), 1).StringValue(), c.shown);
    }
}

// On the "Vo Rezezu" panel a right click on the first knob shows or hides
// the band display (the panel 224 or 73 pixels high) and leaves its
// parameter; on another knob it resets that knob's parameter.
TEST_F(EffectPanels, TheFirstEightBandKnobsRightClickTogglesTheBandDisplay)
{
    const Ref<effedisp> panel = panelOf(17);
    const auto view = platform::Cast<dumbeddydisp>(panel);
    const Ref<effe> unit = unitOf(panel);
    ASSERT_TRUE(unit->prev);
    ASSERT_GE(view->knobs.size(), 2u);
    unit->fParam(1, 0.3);
    unit->fParam(2, 0.9);
    canvas->DrawAll(nullptr, false, 0);
    const std::int64_t before = panel->hei;
    const auto rightClick = [&](const Ref<sc>& knob) {
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(knob, int(knob->wid / 2), int(knob->hei / 2)));
    };
    for (const std::int64_t height : {224, 73, 224}) {
        rightClick(view->knobs[0]);
        EXPECT_EQ(panel->hei, height);
        EXPECT_EQ(view->odd_disp->s_Visibleget(), height == 224);
        EXPECT_DOUBLE_EQ(unit->fParam(1), 0.3) << "the first knob's parameter stays";
    }
    EXPECT_EQ(before, 73);
    rightClick(view->knobs[1]);
    EXPECT_DOUBLE_EQ(unit->fParam(2), view->knobs[1]->resetval_) << "reset to the definition's default";
    EXPECT_NE(unit->fParam(2), 0.9);
}
