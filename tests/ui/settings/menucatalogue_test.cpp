// The menu catalogue's frame and its general menus: unknown names, refilling
// a kept menu in place, the application, Tabs, File, Edit and Help menus,
// registration mode and the shortcut action names of the items.
#include "menustest.h"

#include "composition/complayer.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/gui/menubar.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/main/menus/mawmenubarc.h"
#include "tests/support/showncomposition.h"

#include <functional>

using menustest::captions;
using menustest::checkedRows;
using menustest::row;
using menustest::rows;
using platform::New;
using platform::Ref;

namespace {

// These tests read the catalogue through prefmo::getMenu. Passing null builds a new menu, passing
// a menu refills that same object, and the third argument set to 1 asks for registration mode.
// What a menu shows is taken from globals at the moment of the call, so each test arranges the
// state first and fetches the menu afterwards.
class MenuCatalogue : public menustest::Fixture {};

// Makes a menu filled with captions that no catalogue menu has ("old 0", "old 1" and so on), so a
// row that a refill missed shows up at once.
Ref<DMenu> menuOf(int count)
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("Zembrio");
    for (int i = 0; i < count; ++i)
        menu->AddItem(QStringLiteral("old %1").arg(i), QString());
    return menu;
}

} // namespace

TEST_F(MenuCatalogue, AnUnknownNameGivesAnEmptyMenuAndEmptiesAPassedOne)
{
    const Ref<DMenu> fresh = prefmo::getMenu(QStringLiteral("Nope"), nullptr, 0, 0);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->CoUNT(), 0);
    EXPECT_EQ(fresh->name, "Nope");
    EXPECT_TRUE(fresh->Large) << "a new menu is a menu-bar menu";

    // "file" differs from "File" only in case and counts as unknown. The caller still gets its own
    // menu object back, with the five old items gone.
    const Ref<DMenu> kept = menuOf(5);
    EXPECT_EQ(prefmo::getMenu(QStringLiteral("file"), kept, 0, 0), kept) << "names are taken exactly";
    EXPECT_EQ(kept->CoUNT(), 0);
}

TEST_F(MenuCatalogue, ARefillKeepsTheFirstItemObjectsAndTrimsOrAppends)
{
    // 10 -> 8: the application menu into a menu of ten.
    const Ref<DMenu> ten = menuOf(10);
    // The copied references keep the old items alive through the refill. Without them a dropped
    // item's memory could be used again, and a new item at the same address would pass for the
    // kept one.
    const std::vector<Ref<DMenuitem>> before = ten->Items;
    ASSERT_EQ(prefmo::getMenu(QStringLiteral("Zembrio"), ten, 0, 0), ten);
    EXPECT_EQ(ten->CoUNT(), 8);
    // The first eight of the ten items stay the same objects and only the last two are dropped.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ten->Items[std::size_t(i)], before[std::size_t(i)]) << i;
    // The reused items must also have taken over the new captions, so the refilled menu is
    // compared with one built from nothing.
    EXPECT_EQ(captions(ten), captions(prefmo::getMenu(QStringLiteral("Zembrio"), nullptr, 0, 0)));

    // 8 -> 10: "Devices" with one other device into the application menu.
    tabmodule::avlist = {"Mixer"};
    const Ref<DMenu> eight = prefmo::getMenu(QStringLiteral("Zembrio"), nullptr, 0, 0);
    const std::vector<Ref<DMenuitem>> eightItems = eight->Items;
    prefmo::getMenu(QStringLiteral("Devices"), eight, 0, 0);
    // Eight items are kept and two are appended, at indexes 8 and 9. The captions below check one
    // row of each kind: the reused first and the appended last.
    ASSERT_EQ(eight->CoUNT(), 10);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(eight->Items[std::size_t(i)], eightItems[std::size_t(i)]) << i;
    EXPECT_EQ(eight->Items[0]->text, "Hide All Devices");
    EXPECT_EQ(eight->Items[9]->text, "Transition Editor Sample");

    // An item with a shortcut name past the kept items is appended too, and
    // looks its key up under that name.
    keybmod::ksd1->SetValue(platform::Variant(QStringLiteral("__Mix Menu: Start/Stop Recording")),
                            platform::Variant(New<KeyShortcutContainer>(0x0F, false, false, false, true)));
    const Ref<DMenu> three = menuOf(3);
    // menuOf names its menu "Zembrio", while the key above is bound under "__Mix Menu: ...", so
    // the menu is given the name it is refilled under.
    three->name = QStringLiteral("Mix");
    prefmo::getMenu(QStringLiteral("Mix"), three, 0, 0);
    // Three items are kept and 22 are appended, which makes index 3 the first new one.
    ASSERT_EQ(three->CoUNT(), 25);
    EXPECT_EQ(three->Items[3]->text, "Start Recording");
    // The caption is "Start Recording" but the key is bound to "Start/Stop Recording", so a
    // shortcut can appear here only if the lookup went by the item's shortcut name.
    EXPECT_FALSE(three->Items[3]->shortcut.isEmpty());
}

// A refilled menu reads exactly like one built new in the same state: no
// check mark, disabled flag, separator or Tag stays on a row whose item
// changed place, and origText names the item's own command.
TEST_F(MenuCatalogue, ARefilledMenuShowsNothingOfItsFormerRows)
{
    struct Case {
        const char* name;
        std::function<void()> first, second;
    };
    // Replaces the shortcut groups with one new group per name. The list is cleared first, so
    // calling it with fewer names makes the Edit menu shorter.
    const auto groups = [](std::initializer_list<const char*> names) {
        keybmod::ksdi.clear();
        for (const char* n : names) {
            auto group = New<ksdict>();
            group->na = QString::fromLatin1(n);
            keybmod::ksdi.append(group);
        }
    };
    // Each pair of states moves rows or changes marks between the two builds. Main List gains or
    // loses its restore row, Edit goes from 31 rows to 28, and File loses the four list tab rows
    // while two commands come in. The command named "-" has the caption of a separator, so the
    // kept and the new menu must agree on how such a row is treated.
    const Case cases[] = {
        {"Main List",
         [] {
             playbackOptions::saveOpts = New<playlistSaveOpts>();
             playbackOptions::saveOpts->CopyAudioFilesMode = 1;
         },
         [] { playbackOptions::saveOpts->mainMode = false; }},
        {"Main List", [] { playbackOptions::saveOpts = New<playlistSaveOpts>(); playbackOptions::saveOpts->mainMode = false; },
         [] { playbackOptions::saveOpts->mainMode = true; }},
        {"Edit",
         [&] {
             groups({"Main", "Club", "Radio"});
             // The current group stays at 2 when the second step leaves just one group, so the
             // refill also runs with an index past the end of the group list.
             keybmod::curShGroup = 2;
         },
         [&] { groups({"Main"}); }},
        {"Decks", [] { keybmod::deckselectkeybactive = 1; }, [] { keybmod::deckselectkeybactive = 0; }},
        {"File", [] { Globals::ctab->ShowLibrarySub[5] = true; },
         [] { Globals::ctab->ShowLibrarySub[5] = false; app().terminalsp->name = {"Trace Mix", "-"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.first();
        // The order matters: the kept menu is built in the first state and refilled in the second,
        // and only then is the new one built, so both end up describing the same state.
        const Ref<DMenu> kept = prefmo::getMenu(QString::fromLatin1(c.name), nullptr, 0, 1);
        c.second();
        prefmo::getMenu(QString::fromLatin1(c.name), kept, 0, 1);
        const Ref<DMenu> fresh = prefmo::getMenu(QString::fromLatin1(c.name), nullptr, 0, 1);
        EXPECT_EQ(rows(kept), rows(fresh));
        for (std::size_t i = 0; i < fresh->Items.size(); ++i) {
            // The row texts give captions and marks. A stale origText or Tag would not show there,
            // so these are compared item by item.
            EXPECT_EQ(kept->Items[i]->origText, fresh->Items[i]->origText) << i;
            EXPECT_EQ(kept->Items[i]->Tag.IsNull(), fresh->Items[i]->Tag.IsNull()) << i;
        }
    }
}

TEST_F(MenuCatalogue, TabsListsTheMainTabsAndChecksTheCurrentOne)
{
    // The mark follows Globals::ctab. The menu bar test at the end moves it to MainTabs[2], and
    // the mark goes to "Library".
    const Ref<DMenu> menu = prefmo::getMenu(QStringLiteral("Tabs"), nullptr, 0, 0);
    EXPECT_EQ(rows(menu), QStringList({"Auto", "Manual*", "Library"}));
    EXPECT_EQ(prefmo::getMenu(QStringLiteral("Tabs"), nullptr, 1, 0)->CoUNT(), 0) << "registration mode";
}

TEST_F(MenuCatalogue, TheApplicationAndHelpMenusAreFixed)
{
    // These eight rows, three of them separators, are also the count that the refill test above
    // relies on when it trims ten items to eight and grows eight to ten.
    EXPECT_EQ(captions(prefmo::getMenu(QStringLiteral("Zembrio"), nullptr, 0, 0)),
              QStringList({"About Zembrio", "Check for Update...", "-", "Preferences...", "-", "Hide Zembrio", "-",
                           "Quit"}));
    EXPECT_EQ(captions(prefmo::getMenu(QStringLiteral("Help"), nullptr, 0, 0)),
              QStringList({"Guides", "License Agreement", "Zembrio Website"}));
    const Ref<DMenu> help = prefmo::getMenu(QStringLiteral("Help"), nullptr, 1, 0);
    EXPECT_EQ(help->CoUNT(), 3) << "registration mode too";
    EXPECT_TRUE(checkedRows(help).isEmpty());
}

TEST_F(MenuCatalogue, FileShowsItsOptionalRowsByState)
{
    struct Case {
        const char* label;
        bool listTabs, composition, reg;
        std::int64_t ipod;
        QStringList commands;
        qsizetype count;
        QStringList present, absent;
    };
    // The counts build on the plain menu's 29 rows. List tabs add 4, a shown composition or
    // registration mode adds 7, iPod support adds 1 for the stored value 1 and none for 2, and
    // each terminal command adds 1. A new fixed row in File therefore changes every count here.
    const Case cases[] = {
        {"plain", false, false, false, 0, {}, 29, {"Close", "Add to Library...", "Read Artworks..."},
         {"New List Tab", "Editor New", "Refresh iPods"}},
        {"list tabs", true, false, false, 0, {}, 33, {"New List Tab", "Close Other List Tabs"}, {"Editor New"}},
        {"composition shown", false, true, false, 0, {}, 36, {"Editor New", "Editor Render Part to New Part"}, {}},
        {"registration", false, false, true, 0, {}, 36, {"Editor New"}, {}},
        {"ipod 1", false, false, false, 1, {}, 30, {"Refresh iPods"}, {}},
        {"ipod 2", false, false, false, 2, {}, 29, {}, {"Refresh iPods"}},
        {"commands", false, false, false, 0, {"Dump Decks", "Trace Mix"}, 31, {"Dump Decks", "Trace Mix"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Globals::ctab->ShowLibrarySub[5] = c.listTabs;
        // The object is named so that it lives until the end of the loop body. An unnamed
        // temporary would be gone again before the menu is fetched two statements later.
        const ShownComposition shown(c.composition ? New<compLayer>() : nullptr);
        Globals::Prefs->SetInt("ipod support", c.ipod);
        // Assigned in each round, so a case without commands also clears those of the one before.
        // After the loop the two commands of the last case are still in place, and the checks
        // below use them.
        app().terminalsp->name = c.commands;
        const QStringList got = captions(prefmo::getMenu(QStringLiteral("File"), nullptr, c.reg ? 1 : 0, 0));
        EXPECT_EQ(got.size(), c.count) << got.join('|').toStdString();
        for (const QString& caption : c.present)
            EXPECT_TRUE(got.contains(caption)) << caption.toStdString();
        for (const QString& caption : c.absent)
            EXPECT_FALSE(got.contains(caption)) << caption.toStdString();
    }
    // Without a composition "Close" and its separator lead straight to the
    // library rows; the commands follow the sixth separator.
    const QStringList plain = captions(prefmo::getMenu(QStringLiteral("File"), nullptr, 0, 0));
    // Rows are addressed relative to a caption instead of by fixed index, so the optional rows
    // above it don't matter.
    const qsizetype close = plain.indexOf("Close");
    EXPECT_EQ(plain.mid(close, 3), QStringList({"Close", "-", "Add to Library..."}));
    const QStringList withCommands = captions(prefmo::getMenu(QStringLiteral("File"), nullptr, 0, 0));
    EXPECT_EQ(withCommands.mid(withCommands.indexOf("Edit Info..."), 5),
              QStringList({"Edit Info...", "-", "Dump Decks", "Trace Mix", "Export Play Log as Text..."}));
}

TEST_F(MenuCatalogue, EditListsTheShortcutGroupsAfterTheMainOne)
{
    struct Case {
        std::initializer_list<const char*> groups;
        std::int64_t current;
        bool reg;
        QStringList groupRows;
    };
    // Group 0 is the main one and gets no row, so current 0 leaves both listed groups unmarked,
    // while current 2 marks "Radio". In registration mode the groups are left out even though
    // three exist.
    const Case cases[] = {
        {{"Main"}, 0, false, {}},
        {{"Main", "Club", "Radio"}, 2, false, {"Keyboard Group: Club", "Keyboard Group: Radio*"}},
        {{"Main", "Club", "Radio"}, 0, false, {"Keyboard Group: Club", "Keyboard Group: Radio"}},
        {{"Main", "Club", "Radio"}, 1, true, {}},
    };
    for (const Case& c : cases) {
        keybmod::ksdi.clear();
        for (const char* n : c.groups) {
            auto group = New<ksdict>();
            group->na = QString::fromLatin1(n);
            keybmod::ksdi.append(group);
        }
        keybmod::curShGroup = c.current;
        const QStringList got = rows(prefmo::getMenu(QStringLiteral("Edit"), nullptr, c.reg ? 1 : 0, 0));
        QStringList groupRows;
        for (const QString& r : got)
            if (r.startsWith("Keyboard Group: "))
                groupRows.append(r);
        EXPECT_EQ(groupRows, c.groupRows) << c.groups.size() << " groups, current " << c.current;
        // Each listed group adds a row, and one separator closes them. Two groups give 2 + 1 = 3,
        // so the menu has 31 rows and "Adjust EQs..." moves from index 10 to 13; without groups
        // nothing is added, not even the separator.
        const qsizetype extra = c.groupRows.isEmpty() ? 0 : c.groupRows.size() + 1;
        EXPECT_EQ(got.size(), 28 + extra) << "one separator closes the groups";
        EXPECT_EQ(got.last(), QStringLiteral("Notes...")) << "the program's notes close the menu";
        EXPECT_EQ(got[qsizetype(10 + extra)], "Adjust EQs...");
        const qsizetype hardware = got.indexOf(QStringLiteral("Hardware Controller..."));
        // indexOf gives -1 for a missing caption, and the next check would then look at row 0, so
        // the test stops here instead.
        ASSERT_GE(hardware, 0);
        EXPECT_EQ(got.value(hardware + 1), QStringLiteral("Controller/Keys Forgot"));
    }

    // An empty group list adds no rows either, so the count of 30 below is the basic 28 plus the
    // two effects rows that showolderdevicesinmenu brings in.
    keybmod::ksdi.clear();
    prefmo::showolderdevicesinmenu = true;
    TransitionRotationmodule::IsTransitionRotation = true;
    const Ref<DMenu> older = prefmo::getMenu(QStringLiteral("Edit"), nullptr, 0, 0);
    EXPECT_EQ(older->CoUNT(), 30);
    EXPECT_TRUE(row(older, "Deck Effects...") && row(older, "Main Effects..."));
    EXPECT_EQ(checkedRows(older), QStringList({"Transition Rotation..."}));
}

// Undo and redo follow the composition stack after a composition step, else
// the first focused song list; registration mode offers both.
TEST_F(MenuCatalogue, UndoAndRedoFollowTheStepKindAndTheFocusedList)
{
    // The stored states are null because only their number and the index count for the menu. The
    // index tells how far the list was stepped back: with three states, 0 offers undo but no redo,
    // and 2 offers redo but no undo.
    const auto withSteps = [](songListsc& list, std::size_t states, std::int64_t index) {
        list.UndoState.assign(states, nullptr);
        list.UndoStateIndex = index;
    };
    struct Case {
        const char* label;
        std::function<void()> arrange;
        bool reg;
        bool undo, redo;
    };
    const Case cases[] = {
        {"nothing focused", [&] { withSteps(*mawra::tlist, 3, 0); }, false, false, false},
        {"focused list without steps beside an unfocused one with steps",
         [&] {
             // tlist has steps but no focus, and sublist has the focus but no steps. Both items
             // must be disabled, which shows that the menu doesn't fall back to another list that
             // has something to undo.
             withSteps(*mawra::tlist, 3, 1);
             mawra::sublist->HasFocus = true;
         },
         false, false, false},
        {"focused list with an undo step",
         [&] {
             withSteps(*mawra::drawerlist, 3, 0);
             mawra::drawerlist->HasFocus = true;
         },
         false, true, false},
        {"focused list stepped back",
         [&] {
             withSteps(*mawra::tlist, 3, 2);
             mawra::tlist->HasFocus = true;
         },
         false, false, true},
        {"composition step, none stored",
         [&] {
             // The focused list could undo here, but a last step of kind 1 sends the question to
             // the composition stack, which is empty, so neither item is offered.
             withSteps(*mawra::tlist, 3, 0);
             mawra::tlist->HasFocus = true;
             UndoModule::lastUndoMode = 1;
         },
         false, false, false},
        {"registration", [] {}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The loop runs over the addresses of the global lists, so the assignment replaces the
        // lists themselves. New ones for each case drop the focus and the undo states that the
        // former case set.
        for (auto* list : {&mawra::tlist, &mawra::sublist, &mawra::drawerlist}) {
            *list = New<songListsc>();
            (*list)->Construct();
        }
        // Reset before arrange() runs, because the composition case sets it to 1 and the
        // registration case after it would otherwise start with that value.
        UndoModule::lastUndoMode = 0;
        c.arrange();
        const Ref<DMenu> edit = prefmo::getMenu(QStringLiteral("Edit"), nullptr, c.reg ? 1 : 0, 0);
        EXPECT_EQ(edit->Items[0]->text, "Undo");
        EXPECT_EQ(!edit->Items[0]->Disabled, c.undo);
        EXPECT_EQ(!edit->Items[1]->Disabled, c.redo);
    }
}

// The shortcut action of an item is "__" + menu + " Menu: " + its shortcut
// name, or its caption without one: a key bound to that name shows beside it.
TEST_F(MenuCatalogue, ItemsShowTheKeyOfTheirActionName)
{
    // The same key goes to each action name. The checks below ask only whether a shortcut is
    // shown, so the key itself makes no difference.
    auto bind = [](const char* action) {
        keybmod::ksd1->SetValue(platform::Variant(QString::fromLatin1(action)),
                                platform::Variant(New<KeyShortcutContainer>(0x01, false, true, false, true)));
    };
    bind("__File Menu: Close");
    bind("__Main List Menu: Start/Stop Playlist");
    bind("__Main List Menu: Fade Start Playlist");
    // "Close" was bound and "New Playlist" was not, so the second check shows that a key appears
    // just beside the item whose action it belongs to.
    const Ref<DMenu> file = prefmo::getMenu(QStringLiteral("File"), nullptr, 0, 0);
    EXPECT_FALSE(row(file, "Close")->shortcut.isEmpty());
    EXPECT_TRUE(row(file, "New Playlist")->shortcut.isEmpty());

    // Mode 2 is needed here: only in automatic mode does the item turn into "Stop Playlist" while
    // a deck plays. In mode 0 the caption would stay "Start Playlist".
    Globals::MixModeValue = 2;
    auto deck = New<menustest::PlayingDeck>();
    mawra::pla = {deck};
    for (bool playing : {false, true}) {
        deck->playing = playing;
        const Ref<DMenu> list = prefmo::getMenu(QStringLiteral("Main List"), nullptr, 0, 0);
        const Ref<DMenuitem> toggle = list->Items[13];
        EXPECT_EQ(toggle->text, playing ? "Stop Playlist" : "Start Playlist");
        EXPECT_FALSE(toggle->shortcut.isEmpty()) << "one action for both captions";
        // The fade item has no shortcut name: its two captions are two actions.
        EXPECT_EQ(list->Items[16]->shortcut.isEmpty(), playing);
    }
}

// The main window's menu bar asks the catalogue through the window: the
// platform menu bar gets "View" without "Interface Position", and the menus
// the bar keeps are refilled in place on the next pass.
TEST_F(MenuCatalogue, TheMainWindowsBarTakesItsMenusFromTheCatalogue)
{
    prefmo::interfaceltwh = {10, 10, 800, 600};
    auto window = New<maw>();
    auto bar = New<mawMenuBarc>(window);
    // Bar and window must know each other: the bar is made with the window, and Updatemenubar is
    // called on the window and has to find the bar whose kept menus it fills.
    window->mawMenuBar = bar;
    EXPECT_EQ(captions(bar->GetMenu(QStringLiteral("Help"), nullptr, 0, 0)),
              QStringList({"Guides", "License Agreement", "Zembrio Website"}));
    EXPECT_EQ(bar->GetMenu(QStringLiteral("View"), nullptr, 0, 0)->CoUNT(), 43);

    window->Updatemenubar();
    // One row fewer than the 43 that GetMenu returned just before; the missing one is "Interface
    // Position".
    EXPECT_EQ(bar->temp[4]->CoUNT(), 42) << "the platform menu bar's View";
    EXPECT_EQ(rows(bar->temp[7]), QStringList({"Auto", "Manual*", "Library"}));
    const Ref<platform::MenuItem> view = MacMenu::instance()->Menu("ViewMenu");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Count(), 42);
    // Holding the reference keeps the Edit menu alive over the next pass, so the comparison below
    // can't be met by a new menu at the same address.
    const Ref<DMenu> edit = bar->temp[1];
    // Changing the current tab gives the second pass something to update, which shows that a kept
    // menu gets new marks and isn't merely left alone.
    Globals::ctab = Globals::MainTabs[2];
    window->Updatemenubar();
    EXPECT_EQ(bar->temp[1], edit) << "refilled, not replaced";
    EXPECT_EQ(rows(bar->temp[7]), QStringList({"Auto", "Manual", "Library*"}));
    // The platform menu bar is a single shared instance, so its menus are taken out again or they
    // would still be there for the next test.
    MacMenu::instance()->RemoveAll();
}
