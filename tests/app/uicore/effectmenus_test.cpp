// The effect preset menu in its two forms, shown on the main window's canvas
// and chosen with clicks, and the chain editing entry points that show the
// effect chain window or edit the chains through it without showing it.
#include "menustest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effchain.h"
#include "tests/model/effectstest.h"
#include "ui/effects/effchainedit.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "ui/effects/effpresetmenu.h"
#include "model/effects/efftypes.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/effects/effectchainwin.h"
#include "base/values/tabclass.h"

using platform::New;
using platform::Ref;

namespace {

// Writes down the menu its choice arrives in, the chosen row and its tag.
class PresetReceiver : public hosttest::Filled {
public:
    void MenuSelectionev(const Ref<DMenu>& menu) override
    {
        name = menu->name;
        // Row and tag are read while the choice is being reported, so the tests can look at them
        // after the menu has closed.
        row = menu->SelectedItem();
        tag = menu->seltag().ObjectValue<effepres>();
        // Counted so that a choice reported twice, once by the submenu and once by its parent,
        // would be noticed.
        ++choices;
    }
    QString name;
    // No row has the number -1, so it stands for no choice yet; 0 would look like "Save".
    std::int64_t row = -1;
    Ref<effepres> tag;
    int choices = 0;
};

Ref<effepres> preset(const QString& name, std::int64_t kind)
{
    auto made = New<effepres>(kind);
    made->nname = name;
    return made;
}

class EffectMenus : public menustest::Fixture {
protected:
    void SetUp() override
    {
        menustest::Fixture::SetUp();
        // The preset list is shared by the whole program, so it is saved here and put back in
        // TearDown after each test has filled it its own way.
        savedPresets = effm::Presets;
        receiver = New<PresetReceiver>();
        receiver->bounder(0, 0, 80, 20);
        canvas->adder(0, receiver, 40, 40, false, false);
        canvas->Show();
    }
    void TearDown() override
    {
        effm::Presets = savedPresets;
        menustest::Fixture::TearDown();
    }
    static QStringList subTexts(const Ref<DMenu>& menu, std::int64_t row)
    {
        const Ref<DMenu> sub = menu->Items[std::size_t(row)]->SubMenu;
        return sub ? texts(sub) : QStringList{"none"};
    }

    std::vector<Ref<effepres>> savedPresets;
    Ref<PresetReceiver> receiver;
};

} // namespace

TEST_F(EffectMenus, ThePresetMenuListsTheChainPresetsInItsTwoForms)
{
    const Ref<effepres> A = preset("Warm Room", effepres::kindChain);
    const Ref<effepres> B = preset("", effepres::kindChain);
    // This preset and the next are of other kinds. They are mixed in with the chain presets and
    // have to be left out of the menu.
    const Ref<effepres> single = preset("Echo", effepres::kindEffect);
    const Ref<effepres> dynamics = preset("Squash", effepres::kindMultiband);
    struct Case {
        const char* what;
        std::vector<Ref<effepres>> presets;
        std::int64_t form;
        QStringList items;
        QStringList submenu; // of "Replace", "Add to Top" and "Add as Last"
    };
    // Without a chain preset the panel form shrinks to "Save" alone, while the add form keeps its
    // separator. A list that holds only presets of other kinds counts as empty in both forms.
    for (const Case& c : {
             Case{"no presets, panel form", {}, 0, {"Save"}, {}},
             Case{"no chain presets, panel form", {single, dynamics}, 0, {"Save"}, {}},
             Case{"no presets, add form", {}, 1, {"Save", "-"}, {}},
             Case{"no chain presets, add form", {single}, 1, {"Save", "-"}, {}},
             Case{"panel form", {A, single, B, dynamics}, 0, {"Save", "-", "Replace", "Add to Top", "Add as Last"},
                  {"Warm Room", ""}},
             Case{"add form", {A, single, B}, 1, {"Save", "-", "Add Warm Room", "Add "}, {}},
         }) {
        // The menu is built from this list at the moment of the call, so the list has to be set
        // first. The menu is only inspected here and never shown.
        effm::Presets = c.presets;
        const Ref<DMenu> menu = effm::effpresmenu(receiver, c.form);
        EXPECT_EQ(menu->name, "effChainpOpen") << c.what;
        EXPECT_EQ(menu->returnto(), Ref<sc>(receiver)) << c.what;
        EXPECT_EQ(texts(menu), c.items) << c.what;
        // Rows 2 to 4 of the panel form are the three parents. Each has a submenu of its own, and
        // its name alone tells the receiver what to do with the preset.
        if (c.form == 0 && !c.submenu.isEmpty()) {
            const QStringList names{"rep", "ins", "add"};
            for (std::int64_t i = 0; i < 3; ++i) {
                const Ref<DMenu> sub = menu->Items[std::size_t(2 + i)]->SubMenu;
                ASSERT_TRUE(sub) << c.what;
                EXPECT_EQ(sub->name, names[i]) << c.what;
                EXPECT_EQ(sub->returnto(), Ref<sc>(receiver)) << c.what;
                EXPECT_EQ(texts(sub), c.submenu) << c.what;
                // The tags are compared as objects, not by name. One preset of another kind stands
                // between the two in the list, so a tag looked up by row number would be the wrong
                // one.
                EXPECT_EQ(sub->Items[0]->Tag.ObjectValue<effepres>(), A) << c.what;
                EXPECT_EQ(sub->Items[1]->Tag.ObjectValue<effepres>(), B) << c.what;
            }
        }
        // The add form has no submenus: the presets follow the separator directly, so their rows
        // start at 2.
        if (c.form == 1 && c.items.size() > 2) {
            EXPECT_EQ(menu->Items[2]->Tag.ObjectValue<effepres>(), A) << c.what;
            EXPECT_EQ(menu->Items[3]->Tag.ObjectValue<effepres>(), B) << c.what;
        }
        // The missing tag is how a receiver can tell "Save" from a preset, since in the add form
        // both arrive under the same menu name.
        EXPECT_TRUE(menu->Items[0]->Tag.IsNull()) << c.what << ": Save carries no tag";
    }
}

TEST_F(EffectMenus, PresetChoicesReachThePanelUnderTheirMenusName)
{
    const Ref<effepres> A = preset("Warm Room", effepres::kindChain);
    const Ref<effepres> B = preset("Hall", effepres::kindChain);
    // The effect preset in the middle makes list position and menu row differ, so the tags checked
    // below cannot be right by chance.
    effm::Presets = {A, preset("Echo", effepres::kindEffect), B};

    // "Save" is row 0 of "effChainpOpen" in either form.
    for (const std::int64_t form : {0, 1}) {
        // Set back to values that no choice reports, so that a click which reaches nobody is not
        // covered by the result of the form before.
        receiver->name.clear();
        receiver->row = -1;
        receiver->tag = nullptr;
        canvas->ShowMenu(effm::effpresmenu(receiver, form), receiver);
        choose("Save", form == 1 ? "presetmenu-add-form" : "");
        EXPECT_EQ(receiver->name, "effChainpOpen") << form;
        EXPECT_EQ(receiver->row, 0) << form;
        EXPECT_FALSE(receiver->tag) << form;
    }

    struct Case {
        const char* parent;
        const char* item;
        QString reported;
        Ref<effepres> tag;
    };
    for (const Case& c : {Case{"Replace", "Hall", "rep", B}, Case{"Add to Top", "Warm Room", "ins", A},
                          Case{"Add as Last", "Hall", "add", B}}) {
        receiver->choices = 0;
        canvas->ShowMenu(effm::effpresmenu(receiver, 0), receiver);
        chooseIn(c.parent, c.item, c.reported == "rep" ? "presetmenu-panel-form" : "");
        // Exactly one report comes for a click in a submenu, and the next line shows that it
        // carries the submenu's name and not "effChainpOpen".
        EXPECT_EQ(receiver->choices, 1) << c.parent;
        EXPECT_EQ(receiver->name, c.reported) << c.parent;
        EXPECT_EQ(receiver->tag, c.tag) << c.parent;
    }

    // The add form's entries carry their presets too.
    canvas->ShowMenu(effm::effpresmenu(receiver, 1), receiver);
    choose("Add Hall");
    EXPECT_EQ(receiver->name, "effChainpOpen");
    // The row counts "Save" and the separator but not the skipped effect preset: "Add Warm Room"
    // is 2 and "Add Hall" is 3.
    EXPECT_EQ(receiver->row, 3);
    EXPECT_EQ(receiver->tag, B);
}

namespace {

class ChainEditing : public menustest::Fixture {
protected:
    void SetUp() override
    {
        menustest::Fixture::SetUp();
        // Dialog requests go to the recording object from here on. The previous receiver is kept
        // because TearDown has to put it back before this object is destroyed.
        previousWindows = SetWindows(&windows);
        savedTab = Globals::ctab;
        savedPrefs = Globals::Prefs;
        savedPresets = effm::Presets;
        // The model is made anew after the globals have been saved and before any chain is filled,
        // because fill() needs the chains to be in the container.
        freshEffectsModel();
        effm::Init(0);
        // Tab positions: 0 the deck chains of index 1, 1 the main chain, 2
        // none.
        Globals::ctab = New<TabClass>();
        // Despite their names, EffectIndex picks the row of the container and EffectSlot the chain
        // within that row. Position 0 therefore means chain(0, 1) and position 1 chain(2, 0); the
        // row -1 stands for no chain.
        Globals::ctab->EffectIndex = {0, 2, -1};
        Globals::ctab->EffectSlot = {1, 0, 0};
        // Rows 0 and 1 are the left and right deck and are edited as a pair; row 2 is the main
        // chain and has no partner. The pair starts with equal types, so a one-sided edit would
        // show.
        fill(0, 1, "Left", {7, 8});
        fill(1, 1, "Right", {7, 8});
        fill(2, 0, "Main", {9});
        // The chain window is one shared instance, so it is put away before each test and each
        // test starts with it hidden.
        EffectChainWin::instance()->Cancel();
    }
    void TearDown() override
    {
        // The container is global and outlives the test, so its chains give up their effects here.
        // Places without a chain are skipped.
        for (std::int64_t row = 0; row < effm::chainRows; ++row)
            for (const Ref<effChain>& chain : effm::Container[std::size_t(row)])
                if (chain)
                    chain->UpdateEffects({});
        EffectChainWin::instance()->Cancel();
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        effm::Presets = savedPresets;
        SetWindows(previousWindows);
        menustest::Fixture::TearDown();
    }
    static Ref<effChain> chain(std::int64_t slot, std::int64_t index)
    {
        return effm::Container[std::size_t(slot)][std::size_t(index)];
    }
    static void fill(std::int64_t slot, std::int64_t index, const QString& name, std::vector<std::int64_t> types)
    {
        // New effects are made on each call, so two chains filled with the same types have no
        // effect object in common.
        std::vector<Ref<effe>> effects;
        for (const std::int64_t type : types)
            effects.push_back(effm::NewByIndex(type));
        chain(slot, index)->UpdateEffects(effects);
        chain(slot, index)->Name = name;
    }
    static std::vector<std::int64_t> types(const Ref<effChain>& c)
    {
        // Edits may put new effect objects into a chain, so the tests compare the types in their
        // order rather than the objects.
        std::vector<std::int64_t> out;
        for (const Ref<effe>& effect : c->Eff)
            out.push_back(effect->Type);
        return out;
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    Ref<TabClass> savedTab;
    Ref<pprefs> savedPrefs;
    std::vector<Ref<effepres>> savedPresets;
};

} // namespace

TEST_F(ChainEditing, EmptyingAndAppendingWorkThroughTheWindowWithoutShowingIt)
{
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    // The second argument selects the action: -1 empties the chain, -2 opens the window on it, and
    // a number from 0 on appends the effect at that place of the name list.
    effm::ChainEdit(0, -1);
    EXPECT_TRUE(types(chain(0, 1)).empty());
    EXPECT_TRUE(types(chain(1, 1)).empty());
    EXPECT_EQ(chain(0, 1)->Name, "") << "the left chain loses its name";
    EXPECT_EQ(chain(1, 1)->Name, "Right") << "the partner keeps its own";
    // The edit has to mark the chain as modified even though the user never saw the window.
    EXPECT_EQ(chain(0, 1)->modified(), 1);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(types(chain(2, 0)), std::vector<std::int64_t>{9}) << "another slot is left alone";

    // Appending the fourth name of the menu list; the deck slot adds one of
    // the same type to the right deck's chain.
    const std::int64_t fourth = effm::nameindextotype(3);
    // The 3 is a place in the list of names, not an effect type; nameindextotype gives the type
    // the chains are compared with. Both chains were emptied above, so each ends with this one
    // effect.
    effm::ChainEdit(0, 3);
    EXPECT_EQ(types(chain(0, 1)), std::vector<std::int64_t>{fourth});
    EXPECT_EQ(types(chain(1, 1)), std::vector<std::int64_t>{fourth});
    EXPECT_NE(chain(0, 1)->Eff[0], chain(1, 1)->Eff[0]) << "each chain its own effect";
    // On the main chain the effect goes behind the existing one, and there is no partner to
    // receive a second.
    effm::ChainEdit(1, 3);
    EXPECT_EQ(types(chain(2, 0)), (std::vector<std::int64_t>{9, fourth}));
    EXPECT_FALSE(window->IsVisible());

    // A position without a chain does nothing at all.
    const Ref<EffectChainWin> open = EffectChainWin::instance();
    // The window is set to the main chain first, so that a call which wrongly prepared it for
    // another chain would change Effects.
    open->Construct(chain(2, 0), nullptr);
    effm::ChainEdit(2, -1);
    EXPECT_EQ(open->Effects, chain(2, 0));
    EXPECT_EQ(types(chain(2, 0)).size(), 2u);
    // The same rule for the form that takes row and index directly: a row of -1 must not be used
    // to look into the container.
    effm::ChainEdit_(-1, 0, -1);
    EXPECT_EQ(open->Effects, chain(2, 0));
    open->Cancel();
}

TEST_F(ChainEditing, TheWindowOpensOnTheChainsOfTheSlot)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        Ref<effChain> first, second;
    };
    for (const Case& c : {
             Case{"the main chain alone", [] { effm::ChainEdit_(2, 0, -2); }, chain(2, 0), nullptr},
             Case{"both deck chains of index 0", [] { effm::ChainEdit_(0, 0, -2); }, chain(0, 0), chain(1, 0)},
             Case{"tab position 0", [] { effm::ChainEdit(0, -2); }, chain(0, 1), chain(1, 1)},
             Case{"a chain with its partner", [] { effm::ChainEdit(chain(0, 1)); }, chain(0, 1), chain(1, 1)},
         }) {
        // The shared window is put away before each call, so being visible afterwards is the work
        // of that call.
        EffectChainWin::instance()->Cancel();
        c.call();
        const Ref<EffectChainWin> window = EffectChainWin::instance();
        EXPECT_TRUE(window->IsVisible()) << c.what;
        EXPECT_EQ(window->Effects, c.first) << c.what;
        // The partner has to be null for the main chain; one left from an earlier case would make
        // the window edit two chains.
        EXPECT_EQ(window->effectsb, c.second) << c.what;
        // The window starts with the very effect objects of the first chain, in the same order,
        // not with copies.
        EXPECT_EQ(window->ChainRowpriv, c.first->Eff) << c.what;
        EXPECT_EQ(window->AvailableRow.size(), 17) << c.what;
    }
    // The edits wait for the user: the chains keep their effects.
    EXPECT_EQ(types(chain(0, 1)), (std::vector<std::int64_t>{7, 8}));
}

TEST_F(ChainEditing, NameRequestsCarryTheCurrentName)
{
    // Asked first, while no request has been recorded, so an empty list proves that nothing was
    // shown.
    effm::NameEdit(2);
    EXPECT_TRUE(windows.nameWindows.isEmpty()) << "a position without a chain asks nothing";
    effm::NameEdit(1);
    ASSERT_EQ(windows.nameWindows.size(), 1);
    EXPECT_EQ(windows.nameWindows[0]->text, "Main");
    // The selection covers the whole name, 4 characters here and 9 for "Flanger 2" below, so
    // typing replaces it.
    EXPECT_EQ(windows.nameWindows[0]->selLength, 4);
    EXPECT_EQ(windows.nameWindows[0]->action, "effect container name edit");
    // The one name window, prepared anew.
    chain(0, 1)->Eff[1]->name = "Flanger 2";
    // The other form of the call takes an effect instead of a tab position, and the action text
    // tells the two requests apart when the answer comes.
    effm::NameEdit(chain(0, 1)->Eff[1]);
    // The last entry is read because the request may reuse the window already listed; the number
    // of entries is left open.
    ASSERT_FALSE(windows.nameWindows.isEmpty());
    EXPECT_EQ(windows.nameWindows.back()->action, "effect name edit");
    EXPECT_EQ(windows.nameWindows.back()->text, "Flanger 2");
    EXPECT_EQ(windows.nameWindows.back()->selLength, 9);
}

TEST_F(ChainEditing, TheChainPanelSavesAndAppliesPresetsFromItsMenu)
{
    auto panel = New<effChainpDisplayClass>();
    panel->bounder(0, 0, 200, 30);
    panel->isUIdevicev = true;
    canvas->adder(0, panel, 20, 300, false, false);
    canvas->Show();
    // Panel 1 shows target 2, slot 0 of the tab.
    panel->_index = 1;
    // Emptied so that the preset found after "Save" can only be the one just made.
    effm::Presets.clear();

    // Save keeps the chain under its name.
    panel->ShowOpenMenu(panel);
    choose("Save");
    ASSERT_EQ(effm::Presets.size(), 1u);
    EXPECT_EQ(effm::Presets[0]->nname, "Main");
    // The main chain was filled with a single effect, so the saved preset holds one.
    EXPECT_EQ(effm::Presets[0]->Count(), 1);

    // A preset of two effects (types 7, 8) after, before and instead of the
    // chain's one (type 9).
    const Ref<effepres> two = chain(0, 1)->ToPreset(0);
    // Renamed because the submenus list presets by name, and "Two" is the row clicked below;
    // "Main" from the first half of the test is listed as well.
    two->nname = "Two";
    effm::AddPreset(two);
    struct Case {
        const char* parent;
        std::vector<std::int64_t> types;
    };
    // The order matters: "Replace" comes last, so the name it leaves can be checked after the
    // loop.
    for (const Case& c : {Case{"Add as Last", {9, 7, 8}}, Case{"Add to Top", {7, 8, 9}}, Case{"Replace", {7, 8}}}) {
        // Each case begins again with the one effect of type 9 and the name "Main", or the effects
        // of the choice before would pile up.
        fill(2, 0, "Main", {9});
        panel->ShowOpenMenu(panel);
        chooseIn(c.parent, "Two");
        EXPECT_EQ(types(chain(2, 0)), c.types) << c.parent;
    }
    // fill() had set the name back to "Main" just before, so "Two" can only come from the
    // replacement.
    EXPECT_EQ(chain(2, 0)->Name, "Two") << "replacing takes the preset's name";
}
