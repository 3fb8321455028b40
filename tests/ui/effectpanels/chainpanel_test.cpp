// The effect chain panel: the target and slot it writes into the tab, the
// markers of the slot rows, the chain menu, saving a chain preset, the value
// field's time, and a panel whose target is -1.
#include "tests/ui/effectpanels/effectpanelstest.h"

#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "model/effects/effepres.h"
#include "model/effects/efftypes.h"
#include "base/common/messagetable.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Tests the panel by sending it the events its controls would send and reading back the tab, the
// chains and the menus. SetUp swaps the global chains for empty ones and clears the presets, and
// TearDown puts both back, so the tests don't depend on earlier effects. The panel is built with
// index 1, so it works on EffectIndex[1] and EffectSlot[1] of the current tab; target and slot
// together pick the chain in effm::Container. Menu choices are made by setting SelectedItem and
// passing the menu to MenuSelectionev.
class ChainPanel : public effectpaneltest::Fixture {
protected:
    void SetUp() override
    {
        // Has to come first: the canvas used at the end of this method belongs to the base
        // fixture.
        Fixture::SetUp();
        for (std::size_t row = 0; row < saved.size(); ++row)
            for (std::size_t slot = 0; slot < 3; ++slot) {
                // The old chain is stored before its place is overwritten; the reference keeps it
                // alive until TearDown.
                saved[row][slot] = effm::Container[row][slot];
                effm::Container[row][slot] = New<effChain>(0);
            }
        savedPresets = effm::Presets;
        effm::Presets.clear();
        Globals::MessInit();
        panel = New<effChainpDisplayClass>();
        // Size and index are set before Construct, so that the controls are built for them.
        panel->wid = 1024;
        panel->hei = 32;
        panel->_index = 1;
        panel->Construct();
        canvas->adder(0, panel, effectpaneltest::kLeft, effectpaneltest::kTop, false, false);
    }
    void TearDown() override
    {
        // Undone in reverse order: the global chains and presets go back before the base fixture
        // is taken down.
        for (std::size_t row = 0; row < saved.size(); ++row)
            for (std::size_t slot = 0; slot < 3; ++slot)
                effm::Container[row][slot] = saved[row][slot];
        effm::Presets = savedPresets;
        Fixture::TearDown();
    }
    // Sends one event for the named child. As used here, kind 0 reads a value, 1 a text, 3 makes a
    // choice, 4 asks for a row's marker, 5 for the marker on the closed face, and 8 opens a menu.
    // The last two arguments are flags derived from kind: the first is set for 0 and 1, the second
    // for 2.
    Variant askPanel(const QString& name, const Variant& value, std::int64_t kind)
    {
        return panel->interfacEvents(name, value, kind, 0, childNamed(panel, name), kind <= 1, kind == 2);
    }

    Ref<effChainpDisplayClass> panel;
    // Ten targets by three slots, the part of effm::Container that the tests replace.
    std::array<std::array<Ref<effChain>, 3>, 10> saved;
    std::vector<Ref<effepres>> savedPresets;
};

} // namespace

TEST_F(ChainPanel, TheTargetRowsWriteTheirTargetAndATabOfTheRightDeckShowsDeckAB)
{
    // Pairs of menu row and target. Row 0 is target 0, and a later row r writes r + 1, so row 8
    // gives 9; target 1 has no row of its own.
    const std::pair<std::int64_t, std::int64_t> rows[] = {{1, 2}, {0, 0}, {2, 3}, {8, 9}};
    for (const auto& [row, target] : rows) {
        askPanel(QStringLiteral("popup"), Variant(row), 3);
        EXPECT_EQ(Globals::ctab->EffectIndex[1], target) << row;
        EXPECT_EQ(askPanel(QStringLiteral("popup"), Variant(0), 0).IntegerValue(), row);
    }
    // Target 1 can still be in a tab, and the menu then shows row 0, the one shared by both decks.
    Globals::ctab->EffectIndex[1] = 1;
    EXPECT_EQ(askPanel(QStringLiteral("popup"), Variant(0), 0).IntegerValue(), 0);
    askPanel(QStringLiteral("slotpopup"), Variant(2), 3);
    EXPECT_EQ(Globals::ctab->EffectSlot[1], 2);
}

TEST_F(ChainPanel, SlotRowsMarkBypassedSwitchedOffAndSwitchedOnChains)
{
    Globals::ctab->EffectIndex[1] = 2;
    // Fills a slot of target 2 with one effect for each state. The states are set through the
    // chain's own Eff after UpdateEffects, so they reach the effects the chain really holds.
    const auto fill = [](std::int64_t slot, std::initializer_list<bool> states) {
        std::vector<Ref<effe>> units;
        for (std::size_t i = 0; i < states.size(); ++i)
            units.push_back(effm::NewByIndex(7));
        effm::Container[2][std::size_t(slot)]->UpdateEffects(units);
        std::size_t i = 0;
        for (bool on : states)
            effm::Container[2][std::size_t(slot)]->Eff[i++]->EnabledVal = on;
    };
    fill(0, {true});
    // The effect in this slot is switched on, so the expected " *Off" shows that the bypass
    // outranks the state of the effects.
    effm::Container[2][0]->bypassv = 1;
    fill(1, {false, false});
    // One effect switched on is enough for " <>"; slot 1, with none on, gets " *".
    fill(2, {false, true});
    const char* markers[] = {" *Off", " *", " <>"};
    for (std::int64_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(askPanel(QStringLiteral("slotpopup"), Variant(slot), 4).StringValue(), QLatin1String(markers[slot]));
    // Slot 3 is one past the last, and the answer must be an empty text, not a read beyond the
    // row.
    EXPECT_TRUE(askPanel(QStringLiteral("slotpopup"), Variant(std::int64_t(3)), 4).StringValue().isEmpty());
    // The face shows only the bypass.
    EXPECT_EQ(askPanel(QStringLiteral("slotpopup"), Variant(0), 5).StringValue(), QStringLiteral(" *Off"));
    // Slot 2 has " <>" in its menu row, yet the face stays empty because the chain is not
    // bypassed.
    Globals::ctab->EffectSlot[1] = 2;
    EXPECT_TRUE(askPanel(QStringLiteral("slotpopup"), Variant(0), 5).StringValue().isEmpty());
}

TEST_F(ChainPanel, SavingAChainWithoutANameShowsNoname)
{
    Globals::ctab->EffectIndex[1] = 2;
    // A menu made by hand with the one entry needed, so this test doesn't depend on the place of
    // "Save" in the real menu.
    const auto menu = New<DMenu>();
    menu->name = QStringLiteral("effChainpOpen");
    menu->AddItem(QStringLiteral("Save"), QString());
    menu->SelectedItem(0);
    panel->MenuSelectionev(menu);
    // Without a name nothing is stored and the user gets one message. The same menu, its choice
    // still set, succeeds once the chain has a name.
    EXPECT_TRUE(effm::Presets.empty());
    ASSERT_EQ(windows.messages.size(), 1);
    effm::Container[2][0]->Name = QStringLiteral("Warm");
    panel->MenuSelectionev(menu);
    ASSERT_EQ(effm::Presets.size(), 1u);
    EXPECT_EQ(effm::Presets[0]->nname, QStringLiteral("Warm"));
}

TEST_F(ChainPanel, TheChainMenuFlipsTheBypassAndTheValueFieldClearsAfterNinetyTicks)
{
    Globals::ctab->EffectIndex[1] = 2;
    canvas->DrawAll(nullptr, false, 0);
    askPanel(QStringLiteral("chain"), Variant(0), 8);
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    guitest::saveScreen(effectpaneltest::kLabel, QStringLiteral("chain-menu-offscreen"), canvas->dbpv->pv->image());
    // The first entry offers the opposite of the present state, and this chain is not bypassed
    // yet.
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Disable"));
    QStringList adds;
    // The entries that add effects begin at index 5. There is one for each effect type except
    // "Empty", hence count - 1.
    for (std::size_t i = 5; i < menu->Items.size(); ++i)
        adds << menu->Items[i]->text;
    EXPECT_TRUE(adds.contains(QStringLiteral("Add Delay")));
    EXPECT_FALSE(adds.contains(QStringLiteral("Add Empty")));
    EXPECT_EQ(adds.size(), effm::count - 1);
    menu->SelectedItem(0);
    panel->MenuSelectionev(menu);
    EXPECT_EQ(effm::Container[2][0]->bypassv, 1);
    canvas->StopMenu(false, true);

    panel->SetValueField(QStringLiteral("0.5"));
    // At exactly 90 ticks the text still stands; the 91st clears it. UpdateValueField has to be
    // called for the time to be looked at.
    clock.advanceTicks(90);
    panel->UpdateValueField();
    EXPECT_EQ(panel->valuefield->TextValue, QStringLiteral("0.5"));
    clock.advanceTicks(1);
    panel->UpdateValueField();
    EXPECT_TRUE(panel->valuefield->TextValue.isEmpty());
}

TEST_F(ChainPanel, APanelWithoutATargetShowsNothingAndOpensNothing)
{
    // -1 means no target and must not reach effm::Container as an index, so each request below has
    // to stop before that.
    Globals::ctab->EffectIndex[1] = -1;
    EXPECT_FALSE(panel->Chain());
    EXPECT_TRUE(askPanel(QStringLiteral("slotpopup"), Variant(std::int64_t(0)), 4).StringValue().isEmpty());
    EXPECT_TRUE(askPanel(QStringLiteral("slotpopup"), Variant(0), 5).StringValue().isEmpty());
    EXPECT_TRUE(askPanel(QStringLiteral("presetname"), Variant(0), 1).StringValue().isEmpty());
    askPanel(QStringLiteral("chain"), Variant(0), 8);
    EXPECT_FALSE(canvas->CurrentMenu);
    // Called directly, not through a menu, so the method itself has to cope with a missing chain.
    panel->SavePreset();
    EXPECT_TRUE(effm::Presets.empty());
    // Drawing is part of the test: the panel has to paint itself without a chain. The copied area
    // is its place and size from SetUp.
    const QImage shot = [&] {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(effectpaneltest::kLeft, effectpaneltest::kTop, 1024, 32);
    }();
    EXPECT_TRUE(guitest::saveScreen(effectpaneltest::kLabel, QStringLiteral("chain-panel-no-target"), shot));
}

// "Remove All Effects" asks "Remove all effects?" when the chain holds two
// effects or more and goes on only on "Yes"; one effect or none goes without
// a question.
TEST_F(ChainPanel, RemoveAllEffectsAsksForTwoOrMoreAndOnlyYesRemoves)
{
    Globals::ctab->EffectIndex[1] = 2;
    canvas->DrawAll(nullptr, false, 0);
    // Each case gives the effects at the start, the answer, the questions expected and the effects
    // left. With {1, false, 0, 0} the "no" is never asked for, so the single effect still goes.
    const struct Case {
        int effects;
        bool yes;
        qsizetype questions;
        std::int64_t left;
    } cases[] = {
        {2, false, 1, 2},
        {2, true, 1, 0},
        {3, true, 1, 0},
        {1, false, 0, 0},
        {0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effects) + (c.yes ? " yes" : " no"));
        const Ref<effChain> chain = effm::Container[2][0];
        // The first case leaves its two effects in the chain, so each case starts by emptying it.
        chain->Eff.clear();
        for (int k = 0; k < c.effects; ++k) {
            const Ref<effe> unit = effm::NewByIndex(1);
            unit->Initialize(0, 0);
            chain->Eff.push_back(unit);
        }
        windows.questions.clear();
        // An answer is prepared just for the cases that expect a question, so none is left waiting
        // for the next case.
        if (c.questions > 0)
            windows.Script(c.yes ? ScriptedWindows::PressReturn() : ScriptedWindows::PressEscape());
        askPanel(QStringLiteral("chain"), Variant(0), 8);
        const Ref<DMenu> menu = canvas->CurrentMenu;
        ASSERT_TRUE(menu);
        // The entry is chosen by position below, so its text is checked first.
        ASSERT_EQ(menu->Items[3]->text, QStringLiteral("Remove All Effects"));
        canvas->StopMenu(false, true);
        menu->SelectedItem(3);
        panel->MenuSelectionev(menu);
        // Stops here on a wrong number, before questions[0] is read from a list that may be empty.
        ASSERT_EQ(windows.questions.size(), c.questions);
        if (c.questions > 0)
            EXPECT_EQ(windows.questions[0].message, QStringLiteral("Remove all effects?"));
        EXPECT_EQ(effm::Container[2][0]->Count(), c.left);
    }
}
