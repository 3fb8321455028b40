// The Dual Adjust pads in the started program: the target list the effect
// chains give, each kind of target moved through its on-screen control and
// read back onto a point, and pad 1 shown on a tab, its caption clicked,
// "Crossfader" chosen and its point dragged by synthetic input.
#include "tests/ui/mainroad/dualadjust/dualadjusttest.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/values/tabclass.h"
#include "base/globals/globalobjects.h"
#include "model/decks/mawradecks.h"
#include "model/effects/dualadjusttargets.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/pads/dualadjustgridsc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "base/settings/mawpreferences.h"
#include "ui/sampler/samplerclass.h"

using platform::New;
using platform::Ref;

namespace {

// The shared fixture starts with the chains emptied, so the effect entries come from nothing but
// what a test puts in.
class DualAdjustInTheProgram : public dualadjusttest::Fixture {};

// The fixed entries fill positions 0 to 11, so the effects begin at 12. With no effects mid()
// starts at the end of the list and gives an empty one.
QStringList effectEntries()
{
    return dualadjust::TargetList().mid(dualadjust::FirstEffect);
}

} // namespace

TEST_F(DualAdjustInTheProgram, TheTargetListTakesOneEntryPerAdjustableEffectInChainOrder)
{
    const QStringList fixed = dualadjust::TargetList().mid(0, dualadjust::FirstEffect);
    EXPECT_EQ(fixed, (QStringList{"None", "-", "Crossfader", "Filter", "Pan", "Rate", "Volume", "Sample 1 Volume",
                                  "Sample 2 Volume", "Sample 3 Volume", "Sample 4 Volume", "Sample 5 Volume"}));
    // Rows are 0 left deck, 1 right deck, 2 main, 3 microphone, 4 sampler. Types used here are 0
    // Delay, 1 EQ, 2 Filter, 3 Chorus/Flanger, 4 Phaser, 5 Reverb.
    struct Effect {
        std::size_t row, slot;
        std::int64_t type;
    };
    // The effects are added in the order written; the entries are expected in the order of rows
    // and slots.
    struct Case {
        const char* what;
        std::vector<Effect> effects;
        QStringList entries;
    };
    // The expected rules: an EQ and the right deck's effects give no entry, and a type repeated
    // within one slot is listed once. Two Filters in different slots of the left deck also share
    // one entry, while the main chain's two Reverbs keep one each.
    const Case cases[] = {
        {"every chain empty", {}, {}},
        {"two Filters in the left deck's slots 0 and 1", {{0, 0, 2}, {0, 1, 2}}, {"Deck Filter"}},
        {"Reverbs in the main chain's slots 0 and 1", {{2, 0, 5}, {2, 1, 5}}, {"Master Reverb", "Master Reverb"}},
        {"an EQ, then a Delay", {{3, 0, 1}, {3, 0, 0}}, {"Mic Delay"}},
        {"a Reverb, then a Delay, and two Delays in one slot", {{4, 0, 5}, {4, 0, 0}, {4, 0, 0}},
         {"Sampler Reverb", "Sampler Delay"}},
        {"right-deck effects", {{1, 0, 2}, {1, 1, 5}, {1, 2, 0}}, {}},
        {"decks, then main, microphone and sampler", {{4, 0, 4}, {3, 2, 3}, {2, 1, 0}, {0, 2, 5}},
         {"Deck Reverb", "Master Delay", "Mic Chorus/Flanger", "Sampler Phaser"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Effects left from the case before would add their own entries. The fixture puts the
        // original chains back at the end.
        for (std::size_t row = 0; row < 5; ++row)
            for (std::size_t slot = 0; slot < 3; ++slot)
                effm::Container[row][slot]->Eff.clear();
        for (const Effect& e : c.effects)
            put(e.row, e.slot, e.type);
        // The last case adds sampler, microphone, main and deck in that order, yet the deck's
        // entry is expected first: the row decides, not the time of adding.
        EXPECT_EQ(effectEntries(), c.entries);
        // The pad's menu rebuilds the list each time it opens.
        const Ref<DMenu> menu = pad(1)->Getmenu(0, 0);
        // For the last case this is 12 fixed entries plus 4 effects, 16 in all.
        EXPECT_EQ(menu->CoUNT(), dualadjust::FirstEffect + c.entries.size());
    }
}

// Each move is checked twice: on the control it should have reached, then by reading the target
// back as a position for the point. The cases run in order on the same controls, and later checks
// rely on values that earlier ones left.
TEST_F(DualAdjustInTheProgram, MovesGoThroughTheControlsAndComeBackOntoThePoints)
{
    maw& window = *main();
    cfmixersc& m = mixer();
    const Ref<effe> deckFilter = put(0, 0, 2);
    const Ref<effe> deckReverb = put(0, 1, 5);
    const Ref<effe> rightDelay = put(1, 0, 0);
    const Ref<effe> masterReverb = put(2, 0, 5);
    // These become targets 12, 13 and 14. The right deck's Delay has no entry of its own and is
    // reached through a Deck entry with side 1.
    ASSERT_EQ(effectEntries(), (QStringList{"Deck Filter", "Deck Reverb", "Master Reverb"}));
    // The checks below index decks and strips directly by side, which holds only while side 1 is
    // deck 1.
    ASSERT_EQ(mawra::TrueIndex(1), 1) << "a first start mixes by hand";

    const Ref<SamplerClass> sampler = sampmo::maine ? sampmo::maine : sampmo::Main[0];
    ASSERT_TRUE(sampler);
    ASSERT_EQ(sampler, sampmo::Main[0]) << "the read-back reads the first sampler";
    const std::int64_t bank = sampler->bankval;
    // A bank has five samples, so Sample 3, the third of its bank, is slot 1 * 5 + 2 = 7 here and
    // slot 2 in bank 0.
    sampler->bankval = 1;
    // Slot 7's gain is kept to be put back at the end, slot 2's to show that the move did not land
    // in bank 0.
    const double gain7 = sampler->items[7]->Gain(), gain2 = sampler->items[2]->Gain();

    // value is the position on the pad's axis and expected is what the control should read; they
    // differ only for Rate. moved is a function because the control must be read after the move,
    // not when the table is built.
    struct Case {
        const char* what;
        std::int64_t target, side;
        double value;
        std::function<double()> moved;
        double expected;
    };
    // Targets are positions in the target list, such as 5 for Rate and 9 for Sample 3 Volume. Rate
    // is turned round: 0.25 on the axis sets the slider to 1 - 0.25 = 0.75. Target 12 is the first
    // Deck entry, so with side 1 it reaches the right deck's first effect, the Delay, and moves
    // that effect's own parameter 0.
    const Case cases[] = {
        {"Rate runs against the axis", 5, 0, 0.25, [] { return mawra::plaview[0]->pitchslider->value(); }, 0.75},
        {"Filter on side 1 is the right strip's", 3, 1, 0.3, [&] { return m.filterslider[1]->value(); }, 0.3},
        {"Pan on side 0", 4, 0, 0.2, [&] { return m.panknob[0]->value(); }, 0.2},
        {"Volume on side 1", 6, 1, 0.4, [&] { return m.volumeslider[1]->value(); }, 0.4},
        {"Crossfader ignores the side", 2, 1, 0.9, [&] { return m.crossfaderslider->value(); }, 0.9},
        {"Sample 3 Volume in bank 1 is slot 7", 9, 0, 0.35, [&] { return sampler->items[7]->Gain(); }, 0.35},
        {"a Filter entry moves parameter 1", 12, 0, 0.6, [&] { return deckFilter->fParam(1); }, 0.6},
        {"a Reverb entry moves parameter 0", 14, 0, 0.7, [&] { return masterReverb->fParam(0); }, 0.7},
        {"a Deck entry on the right deck moves its effect of that rank", 12, 1, 0.45,
         [&] { return rightDelay->fParam(0); }, 0.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.DualAdjustBackground_AdjustControlE(c.target, c.side, c.value);
        EXPECT_DOUBLE_EQ(c.moved(), c.expected);
        // Starts outside the range of 0 to 1, so a value that was never filled in cannot pass for
        // a real position.
        double shown = -1;
        // The read-back undoes the conversion: for Rate the slider's 0.75 comes back as 0.25.
        ASSERT_TRUE(window.DualAdjustBackground_TargetValue(c.target, c.side, shown));
        EXPECT_DOUBLE_EQ(shown, c.value) << "the point shows the target where the axis put it";
    }
    // Target 12 was used twice, with side 0 for 0.6 and then with side 1 for 0.45; the first value
    // must have survived the second move.
    EXPECT_DOUBLE_EQ(deckFilter->fParam(1), 0.6) << "the right deck's move left the left deck's filter";
    EXPECT_DOUBLE_EQ(sampler->items[2]->Gain(), gain2) << "bank 0's slot 2 is untouched";
    // A slider at 0.25 puts the point at 0.75.
    mawra::plaview[1]->pitchslider->value(0.25);
    double rate = 0;
    ASSERT_TRUE(window.DualAdjustBackground_TargetValue(5, 1, rate));
    EXPECT_DOUBLE_EQ(rate, 0.75);

    // Past the list, "None" and the separator: nothing moves or shows.
    const double before[] = {deckFilter->fParam(1), deckReverb->fParam(0), masterReverb->fParam(0),
                             rightDelay->fParam(0)};
    // 0 is "None", 1 the separator and 15 the first number past Master Reverb at 14; 40 and -3 lie
    // well outside the list on either side.
    for (const std::int64_t target : {0, 1, 15, 40, -3}) {
        window.DualAdjustBackground_AdjustControlE(target, 0, 0.05);
        double v = 0;
        EXPECT_FALSE(window.DualAdjustBackground_TargetValue(target, 0, v)) << target;
    }
    // Compared as vectors because built-in arrays would compare by address. Equality is exact, as
    // not even a small write is allowed.
    EXPECT_EQ((std::vector<double>{deckFilter->fParam(1), deckReverb->fParam(0), masterReverb->fParam(0),
                                   rightDelay->fParam(0)}),
              (std::vector<double>(std::begin(before), std::end(before))));

    // A held point stays where the hand holds it; released, it follows.
    const Ref<DualAdjustsc> p = pad(1);
    // The pad belongs to the running program, so its targets are copied here and put back below.
    const auto targets = p->ControlValue;
    // Clears all the axes first, leaving only the two set next on grid 0. The first index is the
    // axis, 0 for X and 1 for Y; the second is the grid.
    p->ControlValue = {};
    p->ControlValue[0][0] = dualadjust::Crossfader;
    p->ControlValue[1][0] = dualadjust::Volume;
    // Side 1 makes Y follow the right strip's volume, which the cases above left at 0.4.
    p->ControlLeftRight[1][0] = 1;
    m.crossfaderslider->value(0.8);
    // The point is put at 0.1 while the crossfader stands at 0.8, so the two readings below show
    // which of them won.
    p->Grid[0]->SetValue(0, 0.1);
    // Stands in for a mouse button held on the grid; UpdateValues must then leave the point alone.
    p->Grid[0]->down = true;
    p->UpdateValues();
    EXPECT_DOUBLE_EQ(p->Grid[0]->valx, 0.1);
    p->Grid[0]->down = false;
    p->UpdateValues();
    EXPECT_DOUBLE_EQ(p->Grid[0]->valx, 0.8);
    EXPECT_DOUBLE_EQ(p->Grid[0]->valy, 0.4) << "Y shows the right strip's volume";
    p->ControlValue = targets;
    p->ControlLeftRight = {};

    // The gain and the bank live in the program's sampler, which the fixture does not restore.
    sampler->items[7]->Gain(gain7);
    sampler->bankval = bank;
}

// Runs the whole path on a visible pad: shown from the Devices menu, drawn, given a target from
// its own menu, dragged, then written to the preferences and read back.
TEST_F(DualAdjustInTheProgram, APadShownOnATabTakesItsTargetFromTheMenuAndDrivesTheCrossfader)
{
    // A first start: pad 0 has the factory targets, pad 1 none.
    using Table = DualAdjustsc::Table;
    // The outer rows are X and Y, the inner columns the three grids. X has Filter, Sample 2
    // Volume, Volume and Y has Filter, Sample 2 Volume, Crossfader. With the sides below, grid 0
    // has the left filter across and the right filter upwards.
    EXPECT_EQ(pad(0)->ControlValue, (Table{{{3, 8, 6}, {3, 8, 2}}}));
    EXPECT_EQ(pad(0)->ControlLeftRight, (Table{{{0, 0, 0}, {1, 1, 0}}}));
    EXPECT_EQ(pad(1)->ControlValue, Table{});
    EXPECT_EQ(pad(1)->ControlLeftRight, Table{});

    // The Devices menu offers the older devices once the setting is on.
    Globals::Prefs->SetInt(QStringLiteral("showolderdevicesinmenu"), 1);
    prefmo::UpdateLibraryValues();
    {
        const Ref<DMenu> devices = openBarMenu(QStringLiteral("Devices"));
        ASSERT_TRUE(devices);
        ASSERT_TRUE(clickMenuEntry(devices, QStringLiteral("Dual Adjust 1")))
            << devices->ItemTexts().join('|').toStdString();
    }
    // Pads count from 0 and their captions from 1, so "Dual Adjust 1" is pad 0.
    const Ref<DualAdjustsc> p = pad(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return p->s_Visibleget() && p->wid == 1024; })) << "the pad is not shown";
    QTest::qWait(400);
    EXPECT_EQ(p->hei, 140);

    // The pad as drawn: its captions and the points where its targets are.
    const QRect bounds = roadtest::onCanvas(p);
    // The whole canvas is kept beside the pad's cut-out, because the pixels compared below are
    // addressed in canvas coordinates.
    const QImage canvas = main()->interf->dbpv->pv->image();
    const QImage padImage = canvas.copy(bounds);
    guitest::saveScreen(dualadjusttest::grabs, QStringLiteral("pad"), padImage);
    EXPECT_EQ(padImage.size(), QSize(1024, 140));
    EXPECT_EQ(p->ControlString(1, 2), QStringLiteral("Crossfader"));
    EXPECT_EQ(p->ControlString(0, 1), QStringLiteral("Sample 2 Volume"));
    {
        // The crossfader's point: Y at the crossfader's value.
        const Ref<DualAdjustGridsc>& grid = p->Grid[2];
        EXPECT_DOUBLE_EQ(grid->valy, mixer().crossfaderslider->value());
        const QRect g = roadtest::onCanvas(grid);
        const QPoint handle = g.topLeft() + QPoint(int(grid->handleX()) + 10, int(grid->handleY()) + 10);
        // Same column as the point but far from it in height: with handleY at 80 it looks at 10,
        // with handleY at 40 it looks at 120.
        const QPoint empty = g.topLeft() + QPoint(int(grid->handleX()) + 10, int(grid->handleY()) > 60 ? 10 : 120);
        EXPECT_NE(canvas.pixel(handle), canvas.pixel(empty)) << "no point drawn where the targets put it";
    }

    // A click on grid 0's X caption opens the pad's menu; "Crossfader".
    click(p->XField[0]);
    // Waits for the menu by name, so that another open menu does not count.
    ASSERT_TRUE(guitest::waitUntil([] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QLatin1String("Dual Adjust 1");
    })) << "the target menu did not open";
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    // Menu items stand in the order of the target list, so a target's number is also its item's
    // index.
    EXPECT_TRUE(menu->Items[3]->Checked) << "the axis's own target, Filter, is checked";
    const QRect caption = roadtest::onCanvas(p->XField[0]);
    // Beside the caption, unless the canvas's bottom edge holds it up.
    EXPECT_EQ(menu->left, caption.left() - 2);
    // The exact top is checked only when the menu, with 16 pixels to spare, fits between the
    // caption and the canvas's lower edge.
    if (caption.top() - 1 + menu->height + 16 <= main()->interf->height())
        EXPECT_EQ(menu->top, caption.top() - 1);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Crossfader")));
    ASSERT_TRUE(guitest::waitUntil([&] { return p->ControlValue[0][0] == dualadjust::Crossfader; }));
    EXPECT_EQ(p->ControlString(0, 0), QStringLiteral("Crossfader"));
    // Gives the side a value other than 0 for the preferences check at the end. The drag is not
    // affected, since the crossfader ignores the side.
    p->ControlLeftRight[0][0] = 1;

    // The point dragged past the grid's right end: the crossfader reads 1.
    QTest::qWait(700);
    const Ref<DualAdjustGridsc>& grid = p->Grid[0];
    const QRect g = roadtest::onCanvas(grid);
    // Ten pixels inside the handle's corner, so that the press lands on the point itself.
    const QPoint from = g.topLeft() + QPoint(int(grid->handleX()) + 10, int(grid->handleY()) + 10);
    // The release is 60 pixels beyond the right edge, so the value has to stop at 1 instead of
    // growing with the distance. The height stays the same throughout.
    dragWithMouse(from, QPoint(g.right() + 60, from.y()), 8);
    EXPECT_DOUBLE_EQ(mixer().crossfaderslider->value(), 1.0);
    EXPECT_DOUBLE_EQ(grid->valx, 1.0);

    // The main window's state keeps the target and the side.
    main()->mawPrefs->Write();
    // Target and side are wiped between Write and Read; otherwise the checks would pass even if
    // Read restored nothing.
    p->ControlValue[0][0] = 0;
    p->ControlLeftRight[0][0] = 0;
    main()->mawPrefs->Read();
    EXPECT_EQ(p->ControlValue[0][0], dualadjust::Crossfader);
    EXPECT_EQ(p->ControlLeftRight[0][0], 1);

    Globals::ctab->setShowHide(QStringLiteral("Dual Adjust 1"), 2);
    main()->UpdUI(true, 0, 0);
}
