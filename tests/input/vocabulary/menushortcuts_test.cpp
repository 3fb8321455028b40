// Menu commands as shortcut actions: a menu's items registered into every
// shortcut group under "__" + menu name + " Menu: " + item text.
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

// Builds small menus, registers them through pprefs::kregmenu and reads the resulting entries back
// from the dictionaries of two shortcut groups. The fixture puts new groups into the global
// keybmod::ksdi before a test and empties it afterwards, so no entry passes from one test to the
// next. registerMenu writes, entryOf and namesOf read, and tsd1 of the test's own prefs counts the
// distinct names registered. The last test needs no groups, as it checks only the text rule for
// Select All.
Ref<DMenu> menuOf(const QString& name, const QStringList& items)
{
    auto menu = New<DMenu>();
    menu->name = name;
    for (const QString& item : items)
        menu->AddItem(item, QString());
    return menu;
}

// Registers the menu as the vocabulary does: its name and the texts of its
// top-level items.
void registerMenu(pprefs& prefs, const Ref<DMenu>& menu) { prefs.kregmenu(menu->name, menu->ItemTexts()); }

// HasKey is asked first, so a name the group lacks gives null whatever Value does with an unknown
// key.
Ref<KeyShortcutContainer> entryOf(std::size_t group, const QString& name)
{
    const auto& dic = keybmod::ksdi[qsizetype(group)]->dic;
    return dic->HasKey(name) ? dic->Value(name).ObjectValue<KeyShortcutContainer>() : nullptr;
}

// Keeps the dictionary's own key order, so comparing with a list checks the order of registration
// as well as the names.
QStringList namesOf(std::size_t group)
{
    QStringList out;
    for (const platform::Variant& key : keybmod::ksdi[qsizetype(group)]->dic->Keys())
        out.append(key.StringValue());
    return out;
}

class MenuShortcuts : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs = New<pprefs>();
        // Set by hand because this fixture runs no preference set-up before registering.
        prefs->tsd1 = New<platform::Dictionary>();
        // Two groups, so an entry written to one group only would show.
        keybmod::ksdi = {New<ksdict>(QStringLiteral("Group 1")), New<ksdict>(QStringLiteral("Group 2"))};
    }
    void TearDown() override { keybmod::ksdi.clear(); }

    Ref<pprefs> prefs;
};

} // namespace

TEST_F(MenuShortcuts, AFileMenuRegistersItsItemsWithTheirFactoryKeysInEveryGroup)
{
    // A value other than 0, so the grouping of 0 expected below proves that it was not copied.
    prefs->kreggroup = 13;
    // Serves as a marker: the pointer is compared at the end to see whether lastkreg was replaced.
    const auto before = New<KeyShortcutContainer>();
    prefs->lastkreg = before;

    registerMenu(*prefs, menuOf("File", {"New Playlist", "-", "New Folder"}));

    const QStringList expected{"__File Menu: New Playlist", "__File Menu: New Folder"};
    EXPECT_EQ(prefs->tsd1->Count(), 2);
    for (std::size_t group : {0u, 1u}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(namesOf(group), expected) << "the separator registers nothing";
        const auto playlist = entryOf(group, expected[0]);
        const auto folder = entryOf(group, expected[1]);
        ASSERT_TRUE(playlist && folder);
        // Both items have key code 45, so the modifiers tell them apart: command alone here,
        // command with alt for New Folder.
        EXPECT_EQ(playlist->KeyCode, 45);
        EXPECT_TRUE(playlist->isCommandKey);
        EXPECT_FALSE(playlist->IsAltKey || playlist->isShiftKey || playlist->IsControlkey);
        EXPECT_EQ(folder->KeyCode, 45);
        EXPECT_TRUE(folder->isCommandKey && folder->IsAltKey);
        for (const auto& entry : {playlist, folder}) {
            EXPECT_EQ(entry->maingroup, 1);
            EXPECT_EQ(entry->grouping, 0) << "kreggroup is not applied to menu actions";
            EXPECT_EQ(entry->notJustMaw, 0);
            EXPECT_TRUE(prefs->tsd1->HasKey(expected[0]) && prefs->tsd1->HasKey(expected[1]));
        }
    }
    EXPECT_NE(entryOf(0, expected[0]), entryOf(1, expected[0])) << "each group has its own entry";
    EXPECT_EQ(prefs->lastkreg, before) << "lastkreg is left alone";
}

TEST_F(MenuShortcuts, AStoredEntryKeepsItsKeyAndOnlyTheFlagsAreSetAgain)
{
    // Key code 1 with shift differs from the factory key, code 0 with command, so an overwritten
    // key would be noticed.
    auto stored = New<KeyShortcutContainer>(1, false, true, false, false);
    stored->repeat = 5;
    stored->grouping = 7;
    stored->fval[0] = 4;
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("__edit menu: select all"), stored);

    registerMenu(*prefs, menuOf("Edit", {"Select All", "Copy"}));
    // Registering the same item twice must neither add an entry nor reset the stored one.
    registerMenu(*prefs, menuOf("Edit", {"Select All"}));

    const auto kept = entryOf(0, QStringLiteral("__Edit Menu: Select All"));
    EXPECT_EQ(kept, stored) << "a name differing in case reuses the stored entry";
    EXPECT_EQ(kept->KeyCode, 1);
    EXPECT_TRUE(kept->isShiftKey);
    EXPECT_FALSE(kept->isCommandKey);
    EXPECT_EQ(kept->repeat, 5);
    EXPECT_EQ(kept->grouping, 7);
    EXPECT_EQ(kept->fval[0], 4);
    EXPECT_EQ(kept->maingroup, 1);
    // The stored Select All and the new Copy; a lookup that minded letter case would make it
    // three.
    EXPECT_EQ(keybmod::ksdi[0]->dic->Count(), 2);

    // Nothing was stored in the second group, so its entry starts with the factory key.
    const auto fresh = entryOf(1, QStringLiteral("__Edit Menu: Select All"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->KeyCode, 0);
    EXPECT_TRUE(fresh->isCommandKey);
    for (const auto& entry : {kept, fresh})
        EXPECT_EQ(entry->notJustMaw, 1) << "Select All acts outside the main window in every group";
    EXPECT_EQ(entryOf(1, QStringLiteral("__Edit Menu: Copy"))->notJustMaw, 0);
}

TEST_F(MenuShortcuts, ItemTextsMakeOneActionPerMenuAndSubmenusAreNotEntered)
{
    auto menu = menuOf("View", {"Full Screen", "Full Screen", "", "Colors"});
    // Hangs the submenu on the last item, Colors. That item gets an action, while Red turns up in
    // no expected name.
    menu->Items.back()->SubMenu = menuOf("Colors", {"Red"});
    registerMenu(*prefs, menu);
    registerMenu(*prefs, menuOf("Mix", {"Full Screen"}));
    registerMenu(*prefs, menuOf("Decks", {}));

    // Five texts give four names: the repeated Full Screen of View collapses into one, an empty
    // text still counts, and the same text under Mix is a separate action.
    const QStringList expected{"__View Menu: Full Screen", "__View Menu: ", "__View Menu: Colors",
                               "__Mix Menu: Full Screen"};
    EXPECT_EQ(namesOf(0), expected);
    EXPECT_EQ(namesOf(1), expected);
    // Four, not eight: tsd1 holds a name once however many groups receive it.
    EXPECT_EQ(prefs->tsd1->Count(), 4) << "an empty menu adds nothing";
    EXPECT_EQ(entryOf(1, expected[0])->KeyCode, -1) << "an item without a factory key starts without one";
}

TEST(MenuShortcutsNotMaw, OnlySelectAllActsOutsideTheMainWindow)
{
    // The whole item text has to match, in any letter case. A trailing space or the full
    // registered name with its menu prefix does not.
    const std::pair<const char*, bool> cases[] = {
        {"Select All", true},   {"select all", true},    {"SELECT ALL", true},  {"Deselect All", false},
        {"Select All ", false}, {"__Edit Menu: Select All", false}, {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(pprefs::kregmenunotMaw(QString::fromLatin1(text)), expected) << text;
}
