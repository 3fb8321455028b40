// Shortcuts bound to main-menu items, as a MIDI button or an auto-repeat
// brings them to the key-down dispatch: the names of the listed menus go to
// the main window's canvas, which flashes the menu's title and raises the
// main-menu choice with the item text; other names do not.
#include "base/values/keyshortcutcontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/maw.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// The main window's canvas, noting the menu events it raises.
class MenuCanvas : public pgui {
public:
    void FlashMenu(const QString& title) override { flashes.append(title); }
    void MainMenuSelection(const Ref<DMenu>& menu, const QString& text) override
    {
        choices.push_back({menu, text});
    }
    QStringList flashes;
    std::vector<std::pair<Ref<DMenu>, QString>> choices;
};

class MenuItemKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedWindow = Globals::mainWindow;
        window = New<maw>();
        canvas = New<MenuCanvas>();
        window->interf = canvas;
        Globals::mainWindow = window;
    }
    void TearDown() override
    {
        Globals::mainWindow = savedWindow;
        window->interf = nullptr;
    }
    // One press of a MIDI button bound to the name.
    void press(const QString& name) { window->KeyInput_DeckKeyDown(window->KeyInput, name, false, New<KeyShortcutContainer>()); }

    Ref<maw> window;
    Ref<MenuCanvas> canvas;
    Ref<maw> savedWindow;
};

TEST_F(MenuItemKeys, AMenuItemNameReachesTheMainMenuOnceWithItsItemText)
{
    struct Case {
        const char* name;
        const char* flash;
        const char* item;
    };
    const Case cases[] = {
        {"__File Menu: New Playlist", "__File Menu", "New Playlist"},
        {"__mix menu: fade now", "__mix menu", "fade now"},
        {"__Zembrio Menu: Preferences...", "__Zembrio Menu", "Preferences..."},
        {"__Edit Menu: Select All", "__Edit Menu", "Select All"},
        {"__View Menu: Full Screen", "__View Menu", "Full Screen"},
        {"__Devices Menu: Show All", "__Devices Menu", "Show All"},
        {"__DECKS MENU: Load", "__DECKS MENU", "Load"},
        {"__Help Menu: Guides", "__Help Menu", "Guides"},
        // An item text holding ": " arrives cut at it.
        {"__Main List Menu: Sort: By Artist", "__Main List Menu", "Sort"},
        // Help and Main List match without ": ".
        {"__Main List MenuShuffle", "__Main List MenuShuffle", ""},
        {"__Help Menu - Guides", "__Help Menu - Guides", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->flashes.clear();
        canvas->choices.clear();
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(canvas->flashes, QStringList{QString::fromLatin1(c.flash)});
        ASSERT_EQ(canvas->choices.size(), 1u);
        EXPECT_FALSE(canvas->choices[0].first) << "no menu: the item text names the command";
        EXPECT_EQ(canvas->choices[0].second, QString::fromLatin1(c.item));
    }
}

TEST_F(MenuItemKeys, NamesOfNoListedMenuAreLeftAlone)
{
    for (const char* name : {"__Tools Menu: Quit", "__File Menu-Close", "__File Menu", "__File Menu:Close",
                             "File Menu: New Playlist", "_File Menu: New Playlist", "__", "", "__Tabs Menu: Tab 1"})
        press(QString::fromLatin1(name));
    EXPECT_TRUE(canvas->flashes.isEmpty());
    EXPECT_TRUE(canvas->choices.empty());
}

} // namespace
