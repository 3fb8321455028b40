// The time-stretch menu of the tempo-mode control, opened by a right press
// through the host canvas: its entries for a deck and for a composition
// layer, the presets submenu, the sample-rate and bypass entries; its
// choices on the deck's and on the master set-up; preset storing by name.
#include "tempotest.h"

#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/tempomodes/tempomodedefine.h"
#include "ui/effects/effectpresetwin.h"
#include "ui/kit/skin/scrollbarpictures.h"

using platform::New;
using platform::Ref;
using tempotest::item;
using tempotest::texts;

namespace {

Ref<tempoModeSetup> setupOf(std::int64_t type, const QString& name = {})
{
    auto setup = New<tempoModeSetup>();
    setup->type_set(type);
    setup->name = name;
    return setup;
}

class TempoMenus : public tempotest::Fixture {
protected:
    void SetUp() override
    {
        tempotest::Fixture::SetUp();
        // The preset list window's scroll bar pieces, as the skin pass
        // makes them in the running program.
        Globals::CreateGrophics2();
        savedRate = amo::OutputSampleRate;
        amo::OutputSampleRate = 44100;
    }
    void TearDown() override
    {
        amo::OutputSampleRate = savedRate;
        tempotest::Fixture::TearDown();
    }
    Ref<DMenu> rightPress()
    {
        closeMenu();
        press(20, Qt::RightButton);
        const Ref<DMenu> menu = openMenu();
        EXPECT_TRUE(menu);
        return menu;
    }
    // Chooses the entry of that text in the menu.
    void chooseText(const Ref<DMenu>& menu, const QString& text)
    {
        const std::int64_t index = tempotest::indexOf(menu, text);
        ASSERT_GE(index, 0) << text.toStdString();
        choose(menu, index);
    }
    Ref<DMenu> presetsOf(const Ref<DMenu>& menu) { return item(menu, "Presets")->SubMenu; }
    Ref<tempoModeSetup> deckSetup() { return deckA->pst()->tempomodecc(-1); }
    std::int64_t savedRate = 0;
};

} // namespace

TEST_F(TempoMenus, ListsTypesPresetsAndTheDeckEntries)
{
    deckA->pst()->tempomodecc(-1, setupOf(2));
    const Ref<DMenu> menu = rightPress();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QString());
    QStringList expected;
    for (std::int64_t i = 0; i < deckSetup()->typec(); ++i)
        expected << deckSetup()->typeStr(i);
    expected << "-" << "Presets" << "-" << "Make This Default Type" << "Store as Defaults For This Type" << "-"
             << "Apply Tempo to Main Playlist" << "Apply Tempo to Main Playlist Selection" << "-"
             << "Show Parameters" << "Reset to Default" << "Reset to Factory" << "Bypass at ±0" << "-"
             << "Ignore File Sample Rate (44100Hz)";
    EXPECT_EQ(texts(menu), expected);
    EXPECT_TRUE(menu->Items[2]->Checked) << "the deck's type, Houg TD";
    EXPECT_FALSE(menu->Items[0]->Checked);
    EXPECT_EQ(texts(presetsOf(menu)), (QStringList{"Save...", "Edit List..."})) << "no separator without presets";
    EXPECT_EQ(presetsOf(menu)->name, "presets");
    EXPECT_EQ(presetsOf(menu)->returnto(), Ref<sc>(control));
    // Houg TD cannot bypass; without a decoder the file rate is the output
    // rate, so the entry is disabled.
    EXPECT_TRUE(item(menu, "Bypass at ±0")->Disabled);
    EXPECT_TRUE(item(menu, "Ignore File Sample Rate (44100Hz)")->Disabled);
    EXPECT_FALSE(item(menu, "Show Parameters")->Checked);

    // Presets of every type in list order, then a separator; AU bypasses
    // and the master set-up decides the type's check mark, not the bypass.
    auto zed = setupOf(1, "Zed");
    auto alpha = setupOf(0, "alpha");
    Module2::tempoModePreset = {zed, alpha};
    deckA->pst()->tempomodecc(-1, setupOf(0));
    deckSetup()->paramsp->bypass_atidle = 1;
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = setupOf(1);
    Globals::ctab->boolv[6] = true;
    amo::OutputSampleRate = 48000;
    deckA->pst()->rateIgnore = 1;
    const Ref<DMenu> second = rightPress();
    ASSERT_TRUE(second);
    const Ref<DMenu> presets = presetsOf(second);
    EXPECT_EQ(texts(presets), (QStringList{"Zed", "alpha", "-", "Save...", "Edit List..."}));
    EXPECT_EQ(presets->Items[0]->Tag.ObjectValue<tempoModeSetup>(), zed);
    EXPECT_TRUE(second->Items[1]->Checked) << "the master set-up's type";
    EXPECT_FALSE(second->Items[0]->Checked);
    const Ref<DMenuitem> bypass = item(second, "Bypass at ±0");
    EXPECT_FALSE(bypass->Disabled);
    EXPECT_TRUE(bypass->Checked);
    EXPECT_TRUE(item(second, "Show Parameters")->Checked);
    const Ref<DMenuitem> rate = item(second, "Ignore File Sample Rate (48000Hz)");
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->Disabled);
    EXPECT_TRUE(rate->Checked);

    // A composition layer's control: no playlist entries, and its own flag.
    auto layer = New<compLayer>();
    layer->showTempoModifiers = 1;
    control->clp = layer;
    Globals::ctab->boolv[6] = false;
    const Ref<DMenu> third = rightPress();
    ASSERT_TRUE(third);
    EXPECT_EQ(tempotest::indexOf(third, "Apply Tempo to Main Playlist"), -1);
    EXPECT_EQ(tempotest::indexOf(third, "Apply Tempo to Main Playlist Selection"), -1);
    EXPECT_EQ(texts(third).count("-"), texts(second).count("-") - 1);
    EXPECT_TRUE(item(third, "Show Parameters")->Checked);
    closeMenu();
}

TEST_F(TempoMenus, ChoicesActOnTheDeckOrTheMasterSetupAndRefresh)
{
    pplastate& state = *deckA->pst();
    auto stored = setupOf(2, "stored");
    Module2::tempoModeDefaultv[2] = stored;

    // A type installs that type's stored default as a fresh copy, also when
    // it is the type already in effect; both main decks push.
    const Ref<DMenu> menu = rightPress();
    ASSERT_TRUE(menu);
    chooseText(menu, "Houg TD");
    const Ref<tempoModeSetup> first = deckSetup();
    EXPECT_EQ(first->typeval, 2);
    EXPECT_EQ(first->name, "stored");
    EXPECT_NE(first, stored);
    EXPECT_EQ(deckA->pushes, 2) << "its own and the closing refresh";
    EXPECT_EQ(deckB->pushes, 1);
    EXPECT_EQ(deckA->rates, 1);
    chooseText(rightPress(), "Houg TD");
    EXPECT_NE(deckSetup(), first);
    EXPECT_EQ(deckSetup()->typeval, 2);

    // The file rate entry turns rateIgnore over and re-sends the rate.
    const int ratesBefore = deckA->rates;
    chooseText(rightPress(), "Ignore File Sample Rate (44100Hz)");
    EXPECT_EQ(state.rateIgnore, 1);
    chooseText(rightPress(), "Ignore File Sample Rate (44100Hz)");
    EXPECT_EQ(state.rateIgnore, 0);
    EXPECT_EQ(deckA->rates, ratesBefore + 2);

    // The default type goes to the deck's setting; Show Parameters flips
    // the player panel's flag.
    chooseText(rightPress(), "Make This Default Type");
    EXPECT_EQ(Globals::Prefs->Int(state.defaultpre + "tempomode_defaulttype faster", -1), 2);
    maw::UpdUICount = 0;
    chooseText(rightPress(), "Show Parameters");
    EXPECT_TRUE(Globals::ctab->boolv[6]);
    EXPECT_EQ(maw::UpdUICount, 1);

    // With the master tempo on, the edited set-up is the master's.
    deckA->pst()->tempomodecc(-1, setupOf(0));
    deckSetup()->paramsp->bypass_atidle = 1;
    auto master = setupOf(0, "master");
    master->paramsp->bypass_atidle = 1;
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = master;
    chooseText(rightPress(), "Bypass at ±0");
    EXPECT_EQ(master->paramsp->bypass_atidle, 0);
    EXPECT_EQ(deckSetup()->paramsp->bypass_atidle, 1);
    master->paramsp->bypass_atidle = 5;
    chooseText(rightPress(), "Bypass at ±0");
    EXPECT_EQ(master->paramsp->bypass_atidle, 0) << "1 - 5 clamped";

    chooseText(rightPress(), "Store as Defaults For This Type");
    ASSERT_TRUE(Module2::tempoModeDefaultv[0]);
    EXPECT_EQ(Module2::tempoModeDefaultv[0]->name, "master");
    EXPECT_NE(Module2::tempoModeDefaultv[0], master);

    // Reset to Factory resets the master set-up's values, not the deck's.
    auto tunedMaster = setupOf(2, "tuned");
    tunedMaster->fval_assign(-1, 0, 0.9);
    deckA->pst()->tempomodecc(-1, setupOf(2));
    deckSetup()->fval_assign(-1, 0, 0.9);
    mainadjustmodule::tempo_preset = tunedMaster;
    chooseText(rightPress(), "Reset to Factory");
    EXPECT_DOUBLE_EQ(tunedMaster->fval_get(-1, 0), 0.508);
    EXPECT_DOUBLE_EQ(deckSetup()->fval_get(-1, 0), 0.9);
    deckA->pst()->tempomodecc(-1, setupOf(0));
    mainadjustmodule::tempo_preset = master;

    // Reset to Default replaces both set-ups by their types' defaults.
    auto deckBefore = deckSetup();
    chooseText(rightPress(), "Reset to Default");
    EXPECT_NE(deckSetup(), deckBefore);
    EXPECT_NE(mainadjustmodule::tempo_preset, master);
    EXPECT_EQ(mainadjustmodule::tempo_preset->name, "master") << "slot 0 holds the stored master copy";

    // A type choice changes only the deck's set-up.
    const Ref<tempoModeSetup> masterNow = mainadjustmodule::tempo_preset;
    chooseText(rightPress(), "Houg TD");
    EXPECT_EQ(mainadjustmodule::tempo_preset, masterNow);
    EXPECT_EQ(deckSetup()->typeval, 2);
    closeMenu();
}

TEST_F(TempoMenus, PresetsAreChosenAndStoredByNameLetterCaseAside)
{
    auto alpha = setupOf(1, "Alpha");
    auto gamma = setupOf(1, "Gamma");
    Module2::tempoModePreset = {alpha, gamma};

    // Choosing a preset installs a copy of it on the deck alone.
    Ref<DMenu> presets = presetsOf(rightPress());
    choose(presets, 1);
    EXPECT_EQ(deckSetup()->name, "Gamma");
    EXPECT_NE(deckSetup(), gamma);
    EXPECT_EQ(deckA->pushes, 1);
    EXPECT_EQ(deckB->pushes, 0) << "no closing refresh";

    // Save... proposes the type's name; the entered name reaches the
    // control and replaces the preset of that name in its place.
    deckA->pst()->tempomodecc(-1, setupOf(2));
    presets = presetsOf(rightPress());
    chooseText(presets, "Save...");
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> window = windows.nameWindows[0];
    EXPECT_EQ(window->text, "Houg TD preset");
    window->text = QStringLiteral("aLPHA");
    window->Answer(true);
    ASSERT_EQ(Module2::tempoModePreset.size(), 2);
    EXPECT_EQ(Module2::tempoModePreset[0]->name, "aLPHA");
    EXPECT_EQ(Module2::tempoModePreset[0]->typeval, 2);
    EXPECT_EQ(Module2::tempoModePreset[1], gamma);

    // A new name is appended and the list sorted; an empty one stores
    // nothing; with the master tempo on the master set-up is stored.
    control->actione(1, QString(), QStringLiteral("beta"), QString(), 0);
    control->actione(1, QString(), QString(), QString(), 0);
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = setupOf(3);
    control->actione(1, QString(), QStringLiteral("Delta"), QString(), 0);
    QStringList names;
    for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset)
        names << preset->name;
    EXPECT_EQ(names, (QStringList{"aLPHA", "beta", "Delta", "Gamma"}));
    EXPECT_EQ(Module2::tempoModePreset[2]->typeval, 3);
    EXPECT_NE(Module2::tempoModePreset[2], mainadjustmodule::tempo_preset);

    // Edit List... opens the preset list window with the tempo presets.
    chooseText(presetsOf(rightPress()), "Edit List...");
    ASSERT_TRUE(EffectPresetWin::exists());
    const Ref<EffectPresetWin> list = EffectPresetWin::instance();
    EXPECT_TRUE(list->IsVisible());
    ASSERT_GE(list->ListRow.size(), 4);
    EXPECT_EQ(list->ListRow.back(), Module2::tempoModePreset.back()->name);
    EXPECT_EQ(list->ListRowB.back(), EffectPresetWin::tempoRowType);
    list->CloseWindow();
    closeMenu();
}
