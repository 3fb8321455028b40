// The main-menu handler: which text names the command on each road in (the
// drawn bar, the platform bar, a shortcut), the disabled items, the "tabs"
// menu that only switches tabs, and the texts built from data: the deck
// letters, the device names and the shortcut groups.
#include "mainmenutest.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/gui/menubar.h"
#include "tools/developer/terminals.h"
#include "ui/kit/windows/macmenu.h"
#include "base/values/devicecatalogue.h"
#include "tests/support/mawrequests.h"

namespace {

using mainmenutest::New;
using mainmenutest::Ref;

// Each test builds a menu or names an action, sends it in through choose() or shortcut(), then
// reads what the command left behind: a counter, the window's last item text, or a global such as
// the selected deck or the shortcut group. The fixture sets this state up afresh for each test.
// Loops put it back themselves before each case, because one case's result would otherwise carry
// into the next.
class MainMenu : public mainmenutest::Fixture {};

TEST_F(MainMenu, TheCommandIsNamedByTheWordingTheItemWasBuiltWithWholeAndLetterCaseAside)
{
    // The part before the bar becomes origText and wins when it is not empty, so "New
    // Playlist|Neue Wiedergabeliste" runs and the reverse pair does not. "|New Playlist" has an
    // empty origText and falls back to the displayed text. Blanks are not trimmed and dots are not
    // ignored.
    guitest::MawRequests requests;
    struct Case {
        const char* entry; // "origText|text", or the text alone
        int runs;
    };
    const Case cases[] = {
        {"New Playlist|Neue Wiedergabeliste", 1},
        {"new PLAYLIST", 1},
        {"|New Playlist", 1},
        {"New Playlist ", 0},
        {"New Playlist...", 0},
        {"Neue Wiedergabeliste|New Playlist", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        requests.newPlaylistRequests = 0;
        // The tested entry stands second, so the chosen index has to be followed to reach it.
        const Ref<DMenu> file = barMenu(QStringLiteral("File"), {"Open...", c.entry});
        choose(file, 1);
        EXPECT_EQ(requests.newPlaylistRequests, c.runs);
    }
}

TEST_F(MainMenu, AShortcutAndThePlatformBarReachTheSameCommandOnce)
{
    guitest::MawRequests requests;
    shortcut(QStringLiteral("__File Menu: New Playlist"));
    EXPECT_EQ(requests.newPlaylistRequests, 1);
    // The "__File Menu: " prefix is cut off before the window notes the item.
    EXPECT_EQ(window->lastMainMenuItem, QStringLiteral("New Playlist"));
    EXPECT_EQ(window->mainMenuItems, 1);

    // The platform bar hands over a one-item menu; no close follows.
    const Ref<DMenu> mirrored = barMenu(QStringLiteral("File"), {"New Playlist|Nouvelle liste"});
    // barMenu() marks its menus Large like the drawn bar's; the platform bar's menu goes without
    // that mark.
    mirrored->Large = false;
    mirrored->SelectedItem(0);
    // The choice must already be set on the menu here, since Osxmenu reads it from the menu it is
    // given. The counts run on from the shortcut, hence 2.
    window->Osxmenu(mirrored);
    EXPECT_EQ(requests.newPlaylistRequests, 2);
    EXPECT_EQ(window->mainMenuItems, 2);
}

TEST_F(MainMenu, ADisabledItemDoesNothingAndAnEnabledQuitQuits)
{
    guitest::MawRequests requests;
    // The separator takes an index of its own, so Quit is entry 2.
    const Ref<DMenu> file = barMenu(QStringLiteral("File"), {"New Playlist", "-", "Quit"});
    file->Items[0]->Disabled = true;
    file->Items[2]->Disabled = true;
    choose(file, 2);
    choose(file, 0);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(requests.newPlaylistRequests, 0);
    EXPECT_EQ(window->mainMenuItems, 0) << "nothing reached the tests";

    // The same menu object is used again, so the disabled mark is read when the item is chosen.
    file->Items[2]->Disabled = false;
    choose(file, 2);
    EXPECT_EQ(quits, 1);
}

TEST_F(MainMenu, EveryQuitIsTheMenusQuitCommand)
{
    // The platform bar's own quit items, as long as no drawn menu replaced
    // its File menu, and "Exit", which a shortcut may name.
    const Ref<platform::MenuItem> fileQuit = MacMenu::instance()->Menu(QStringLiteral("FileMenu"))
                                                 ->Child(QStringLiteral("FileQuit"));
    const Ref<platform::MenuItem> helpQuit = MacMenu::instance()->Menu(QStringLiteral("SupportHelp"))
                                                 ->Child(QStringLiteral("SupportQuit"));
    ASSERT_TRUE(fileQuit && helpQuit);
    for (const Ref<platform::MenuItem>& item : {fileQuit, helpQuit}) {
        // Both items leave the same text, so it is emptied first; otherwise the second could pass
        // on the first one's result.
        window->lastMainMenuItem.clear();
        item->handler();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->lastMainMenuItem, QStringLiteral("Quit"));
    }
    shortcut(QStringLiteral("__File Menu: Exit"));
    // One quit from each of the two platform items and one from "Exit".
    EXPECT_EQ(quits, 3);
}

TEST_F(MainMenu, TheTabsMenuOnlySwitchesTabsEvenForACommandsText)
{
    // The second tab is itself named "Quit", so this entry fits both a tab and a command.
    const Ref<DMenu> tabs = barMenu(QStringLiteral("tabs"), {"Mixing", "Quit", "Keyboard Group: Studio"});
    choose(tabs, 1);
    EXPECT_EQ(window->MainTabPanel->listn, 1);
    EXPECT_EQ(window->MainTabPanel->changes, (QList<std::int64_t>{1}));
    EXPECT_EQ(quits, 0);

    // No tab of that name: nothing switches and the shortcut groups are not
    // tried either.
    choose(tabs, 2);
    // The one change is still that of the first choice, and the group stays at 0 although "Studio"
    // exists as group 2.
    EXPECT_EQ(window->MainTabPanel->changes.size(), 1);
    EXPECT_EQ(keybmod::curShGroup, 0);
}

TEST_F(MainMenu, TheDeckLettersSkipTheSelectedDeckItselfSoCIsTheListPrelisten)
{
    // The values follow the alphabet but leave out 2: B gives 1 and C gives 3.
    const std::pair<const char*, std::int64_t> letters[] = {{"A", 0}, {"B", 1}, {"C", 3}, {"D", 4},
                                                             {"E", 5}, {"F", 6}, {"G", 7}};
    for (const auto& [letter, value] : letters) {
        SCOPED_TRACE(letter);
        // 12 is none of the expected values, so a letter that sets nothing shows up.
        mawra::SwitchDeckKeysv = 12;
        shortcut(QStringLiteral("__Decks Menu: keyb select deck ") + QString::fromLatin1(letter));
        EXPECT_EQ(mawra::SwitchDeckKeysv, value);
    }
    mawra::SwitchDeckKeysv = 12;
    shortcut(QStringLiteral("__Decks Menu: Keyb Select Deck H"));
    EXPECT_EQ(mawra::SwitchDeckKeysv, 12);
}

TEST_F(MainMenu, OnTheDecksMenuTheDeckLetterIsReadFromTheDisplayedText)
{
    // The two texts name different decks: origText would give 0 for A, the displayed text gives 3
    // for C.
    const Ref<DMenu> decks = barMenu(QStringLiteral("Decks"), {"Keyb Select Deck A|Keyb Select Deck C"});
    mawra::SwitchDeckKeysv = 12;
    choose(decks, 0);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 3);

    // Another menu's item is no deck letter.
    const Ref<DMenu> view = barMenu(QStringLiteral("View"), {"Keyb Select Deck C"});
    mawra::SwitchDeckKeysv = 12;
    choose(view, 0);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 12);
}

TEST_F(MainMenu, ADeviceChosenByNameIsShownThenHiddenOnTheCurrentTabAndTheWindowLaidOut)
{
    const QString device = tabmodule::AvailableDeviceString(0);
    const Ref<DMenu> devices = barMenu(QStringLiteral("Devices"), {});
    auto item = platform::New<DMenuitem>();
    // The upper-case text shows that device names match without regard to letter case.
    item->text = device.toUpper();
    devices->Items.push_back(item);
    ASSERT_FALSE(Globals::ctab->Shown.contains(device));
    // The counter is static and keeps counting across tests, so only the difference is compared.
    const std::int64_t passes = maw::UpdUICount;

    choose(devices, 0);
    EXPECT_TRUE(Globals::ctab->Shown.contains(device));
    EXPECT_FALSE(Globals::ctab->hidden.contains(device));
    EXPECT_EQ(maw::UpdUICount, passes + 1);
    choose(devices, 0);
    EXPECT_TRUE(Globals::ctab->hidden.contains(device));
    EXPECT_FALSE(Globals::MainTabs[1]->Shown.contains(device)) << "only the current tab";
}

TEST_F(MainMenu, ADeveloperCommandRunsByItsNameAndTheLaterTestsStillRun)
{
    // The developer command bears the name of shortcut group 1 on purpose, so a single choice
    // shows both effects: the text window and the group change.
    const Ref<terminals> saved = app().terminalsp;
    app().terminalsp = New<terminals>();
    // The three lists run in parallel, one entry per command.
    app().terminalsp->name = {QStringLiteral("Keyboard Group: Live")};
    app().terminalsp->texts = {QStringLiteral("echo from the shell\n")};
    app().terminalsp->output = {1};

    choose(barMenu(QStringLiteral("Edit"), {"keyboard group: live"}), 0);
    ASSERT_EQ(windows.textWindows.size(), 1);
    EXPECT_TRUE(windows.textWindows[0]->text.contains(QStringLiteral("from the shell")));
    EXPECT_EQ(windows.textWindows[0]->title, QStringLiteral("Keyboard Group: Live"));
    EXPECT_EQ(keybmod::curShGroup, 1) << "the shortcut groups are tried after it";
    app().terminalsp = saved;
}

TEST_F(MainMenu, KeyboardGroupItemsSelectAGroupOtherThanTheFirstAndOnlyFromTheMenus)
{
    struct Case {
        const char* entry;
        std::int64_t before;
        std::int64_t after;
    };
    // The groups are "Group 1", "Live" and "Studio" at 0, 1 and 2. Choosing "Group 1" while 2 is
    // current leaves 2, and the trailing blank in the last entry matches no group.
    const Case cases[] = {
        {"Keyboard Group: Studio", 0, 2},
        {"keyboard group: LIVE", 2, 1},
        {"Keyboard Group: Group 1", 2, 2},
        {"Keyboard Group: Studio ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        keybmod::curShGroupSet(c.before);
        choose(barMenu(QStringLiteral("Edit"), {c.entry}), 0);
        EXPECT_EQ(keybmod::curShGroup, c.after);
    }
    // A shortcut hands over only the words before the group's name.
    keybmod::curShGroupSet(0);
    shortcut(QStringLiteral("__Edit Menu: Keyboard Group: Live"));
    EXPECT_EQ(window->lastMainMenuItem, QStringLiteral("Keyboard Group"));
    EXPECT_EQ(keybmod::curShGroup, 0);
}

} // namespace
