// The drawn menus mirrored into the program's platform menu bar: key
// equivalents only for Command bindings, written as the mirror writes them
// and acting from the keyboard while the bar is hidden; a refilled menu
// updated in place, a changed count or a new menu rebuilt; the Edit menu's
// Copy, Paste and Select All recorded by a rebuild; a submenu entry as a
// plain item that chooses itself; the drawn bar's minimize and quit.
#include "tests/ui/settings/menustest.h"

#include "app/appobject.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/gui/menubar.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/platform/cocoamodule.h"
#include "ui/kit/windows/dmenuitemosx.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"
#include "ui/main/menus/mawmenubarc.h"

#include <QTest>

#include <functional>
#include <map>

using platform::MenuItem;
using platform::New;
using platform::Ref;

namespace {

// The main window's canvas, noting the main-menu choices it gets.
class ChoiceCanvas : public pgui {
public:
    // Only records the call and does not pass it to the base class, so a choice made by a test
    // carries out no command. The menu reference is kept whole, which lets a test look into the
    // chosen menu afterwards.
    void MainMenuSelection(const Ref<DMenu>& menu, const QString& text) override
    {
        choices.push_back({menu, text});
    }
    std::vector<std::pair<Ref<DMenu>, QString>> choices;
};

// The platform menu bar, the three recorded Edit items, the main window and the quit request are
// all program-wide, so each test starts with the menus and records cleared and puts the window and
// quit request back at its end.
class MenuMirror : public menustest::Fixture {
protected:
    void SetUp() override
    {
        menustest::Fixture::SetUp();
        // Menus left over from an earlier test would be found by name and could be updated in
        // place, where the tests expect a first pass to build them.
        MacMenu::instance()->RemoveAll();
        cocoamodule::editcopy = cocoamodule::editpaste = cocoamodule::editselectall = nullptr;
        savedMain = Globals::mainWindow;
        savedQuit = app().quitRequest;
        window = New<maw>();
        canvas = New<ChoiceCanvas>();
        window->interf = canvas;
        bar = New<mawMenuBarc>(window);
        // The window and the fixture's bar member now refer to one object, so tests may drive the
        // mirror through either.
        window->mawMenuBar = bar;
    }
    void TearDown() override
    {
        Globals::mainWindow = savedMain;
        // Tests install quit requests that capture their own local counters by reference. Those
        // locals are gone by now, so the saved request has to be back before the window is closed
        // below.
        app().quitRequest = savedQuit;
        // Only tests that called showWindow have a platform window here; for the rest the pointer
        // is still null.
        if (window->window)
            window->window->close();
        window->window = nullptr;
        // The bar was made from the window and the window holds the bar, so the link is cut by
        // hand instead of being left to the members' destruction.
        window->mawMenuBar = nullptr;
        window->interf = nullptr;
        MacMenu::instance()->RemoveAll();
        cocoamodule::editcopy = cocoamodule::editpaste = cocoamodule::editselectall = nullptr;
        menustest::Fixture::TearDown();
    }
    // Binds the Edit menu's item to K with those modifiers.
    static void bindEdit(const QString& item, bool option, bool shift, bool control, bool command)
    {
        // A binding is stored under the item's full key name, the prefix and then the item text,
        // for example "__Edit Menu: Columns...". The text has to match the drawn item exactly for
        // the binding to be found. Note the modifier order here: option, shift, control, command.
        keybmod::ksd1->SetValue(platform::Variant(QStringLiteral("__Edit Menu: ") + item),
                                platform::Variant(New<KeyShortcutContainer>(QStringLiteral("K"), option, shift,
                                                                            control, command)));
    }
    // The mirror names a native menu after the drawn one with "Menu" added, so the drawn "Mix" is
    // looked up as "MixMenu".
    static Ref<MenuItem> native(const QString& menu) { return MacMenu::instance()->Menu(menu); }
    static Ref<DmenuItemOSX> mirrored(const QString& menu, const QString& text)
    {
        // Gives null when the menu is absent, when it has no such child, or when the child is a
        // plain item that the mirror did not make. Callers therefore assert the result before
        // using it.
        const Ref<MenuItem> top = native(menu);
        const Ref<MenuItem> item = top ? top->Child(text) : nullptr;
        return platform::IsA<DmenuItemOSX>(item) ? platform::Cast<DmenuItemOSX>(item) : nullptr;
    }
    static std::vector<Ref<MenuItem>> itemsOf(const Ref<MenuItem>& menu)
    {
        // The list holds references in menu order, so a list taken before an update can be
        // compared with one taken after it. Equal lists mean the same item objects, whatever their
        // texts have become.
        std::vector<Ref<MenuItem>> items;
        for (int i = 0; i < menu->Count(); ++i)
            items.push_back(menu->Item(i));
        return items;
    }
    static Ref<DMenu> drawn(const QString& name, const QStringList& texts)
    {
        // Builds a menu as the bar would hand it to the mirror. A text of "-" makes a separator,
        // and an empty list makes a menu with no entries, which the rebuild test uses to empty a
        // native menu.
        auto menu = New<DMenu>();
        menu->name = name;
        for (const QString& text : texts)
            menu->AddItem(text, QString());
        return menu;
    }
    // The main window shown offscreen in front, its menu bar the program's
    // platform menu bar, hidden.
    void showWindow()
    {
        window->window = New<windowm>();
        window->window->resize(300, 200);
        window->window->SetMenuBar(MacMenu::instance());
        // Hidden on purpose: the key equivalents have to act from the keyboard without the bar
        // being on screen.
        window->window->SetMenuBarVisible(false);
        // SetUp leaves this global alone, so only tests that call this helper run with their
        // window as the program's main window.
        Globals::mainWindow = window;
        window->window->show();
        window->window->BringToFront();
        // Shortcuts are delivered to the active window, so the key clicks that follow depend on
        // this wait. A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window.get()));
    }

    Ref<maw> window;
    Ref<ChoiceCanvas> canvas;
    Ref<mawMenuBarc> bar;
    Ref<maw> savedMain;
    std::function<void()> savedQuit;
};

TEST_F(MenuMirror, AnEditItemOnCommandOptionShiftKShowsItsKeyEquivalentAndActsFromTheKeys)
{
    // Ctrl+Alt+Shift+K on this keyboard: Command is Ctrl.
    bindEdit(QStringLiteral("Browser Keys..."), true, true, false, true);
    // The contrasting case, Shift alone. Both bindings are stored before Updatemenubar runs, so
    // that the pass which builds the Edit menu meets them.
    bindEdit(QStringLiteral("Columns..."), false, true, false, false);
    showWindow();
    window->Updatemenubar();

    const Ref<DmenuItemOSX> bound = mirrored(QStringLiteral("EditMenu"), QStringLiteral("Browser Keys..."));
    ASSERT_TRUE(bound);
    // The item carries two spellings of one binding: the mirror's own text, and the sequence Qt
    // listens for, in which Command becomes Ctrl and Option becomes Alt.
    EXPECT_EQ(bound->KeyEquivalent, "OptnShft+Cmd+K");
    EXPECT_EQ(bound->Shortcut, "Ctrl+Alt+Shift+K");
    const Ref<DmenuItemOSX> shiftOnly = mirrored(QStringLiteral("EditMenu"), QStringLiteral("Columns..."));
    ASSERT_TRUE(shiftOnly);
    EXPECT_EQ(shiftOnly->KeyEquivalent, "") << "no Command, no key equivalent";
    EXPECT_EQ(shiftOnly->Shortcut, "");
    // The native item keeps a link to the drawn entry it mirrors. That entry still displays
    // Shift+K, so the missing Command suppresses the native equivalent only, not the binding.
    ASSERT_TRUE(shiftOnly->item);
    EXPECT_FALSE(shiftOnly->item->ShortcutDisplay().isEmpty()) << "the drawn menu still shows it";

    QTest::keyClick(window->window.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(canvas->choices.size(), 1u);
    ASSERT_TRUE(canvas->choices[0].first);
    EXPECT_EQ(canvas->choices[0].first->name, "Edit");
    EXPECT_EQ(canvas->choices[0].first->text(), "Browser Keys...");
    // A choice from a mirrored item arrives as a menu with its entry selected and an empty text.
    // This is the reverse of a choice by key name, which brings the text and no menu.
    EXPECT_EQ(canvas->choices[0].second, "");
    QTest::keyClick(window->window.get(), Qt::Key_K, Qt::ShiftModifier);
    // The count is still the one choice from the first key click, so the second click added
    // nothing.
    EXPECT_EQ(canvas->choices.size(), 1u) << "Shift+K is no key equivalent";
}

TEST_F(MenuMirror, EachPassRebuildsTheMenusMadeAnewAndUpdatesTheRefilledOnesInPlace)
{
    // The first pass builds every listed menu from nothing, since SetUp emptied the bar. Its items
    // are the baseline that the second pass is compared with.
    window->Updatemenubar();
    const QStringList names = {"FileMenu", "EditMenu",    "TabsMenu", "MainListMenu",
                               "MixMenu",  "DevicesMenu", "ViewMenu", "DecksMenu"};
    std::map<QString, std::vector<Ref<MenuItem>>> first;
    for (const QString& name : names) {
        ASSERT_TRUE(native(name)) << name.toStdString();
        first[name] = itemsOf(native(name));
        // Besides being a check of its own, this guards the comparison below, which reads element
        // 0 of both lists.
        EXPECT_FALSE(first[name].empty()) << name.toStdString();
    }
    window->Updatemenubar();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // These three get a new drawn menu on each pass, so they are rebuilt even though their
        // counts stay equal. The others refill the same drawn menu and keep their native items.
        const bool madeAnew = name == "FileMenu" || name == "DevicesMenu" || name == "DecksMenu";
        const std::vector<Ref<MenuItem>> second = itemsOf(native(name));
        // Equal counts rule out a changed count as the cause of a rebuild, which leaves the new
        // drawn menu as the reason for the differing items.
        ASSERT_EQ(second.size(), first[name].size());
        if (madeAnew)
            EXPECT_NE(second[0], first[name][0]);
        else
            EXPECT_EQ(second, first[name]);
    }
}

TEST_F(MenuMirror, KeyEquivalentsAreWrittenOptionShiftControlCommandAndReadBackForQt)
{
    // The modifiers are listed here in the order KeyEquivalentText takes them, command first,
    // while the written text runs option, shift, control, command. "Page Up" with command and
    // option gives "OptnCmd+Page Up", with no plus sign after Optn, and reads back as
    // "Ctrl+Alt+PgUp". The last two rows show that a missing Command or an empty key gives an
    // empty text.
    struct Case {
        const char* key;
        bool command, control, shift, option;
        const char* equivalent;
        const char* sequence;
    };
    const Case cases[] = {
        {"K", true, true, true, true, "OptnShft+Ctrl+Cmd+K", "Ctrl+Meta+Alt+Shift+K"},
        {"K", true, false, true, true, "OptnShft+Cmd+K", "Ctrl+Alt+Shift+K"},
        {"S", true, false, true, false, "Shft+Cmd+S", "Ctrl+Shift+S"},
        {"Page Up", true, false, false, true, "OptnCmd+Page Up", "Ctrl+Alt+PgUp"},
        {"N0", true, true, false, false, "Ctrl+Cmd+N0", "Ctrl+Meta+Num+0"},
        {"K", false, true, true, true, "", ""},
        {"", true, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equivalent);
        const QString text = menubarmirror::KeyEquivalentText(QString::fromLatin1(c.key), c.command, c.control,
                                                              c.shift, c.option);
        EXPECT_EQ(text, c.equivalent);
        EXPECT_EQ(menubarmirror::KeySequenceText(text), c.sequence);
    }
    // The reading side applies the Command rule by itself, so a text that KeyEquivalentText would
    // never write still yields no sequence.
    EXPECT_EQ(menubarmirror::KeySequenceText(QStringLiteral("Shft+K")), "") << "no Command";
}

TEST_F(MenuMirror, ARefilledMenuUpdatesInPlaceWhileACountChangeOrANewMenuRebuilds)
{
    const Ref<DMenu> mix = drawn(QStringLiteral("Mix"), {"Automix", "Fade Now", "-"});
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), mix);
    const Ref<MenuItem> menu = native(QStringLiteral("MixMenu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Text, "&Mix");
    const std::vector<Ref<MenuItem>> first = itemsOf(menu);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2]->Text, "-") << "a separator";
    // The mirror notes on the drawn menu which native menu and which native items it filled, in
    // the same order as the entries.
    EXPECT_EQ(mix->parentmenu, menu);
    EXPECT_EQ(mix->parentchild, first);

    // Same count: the native items change in place, the title stays.
    menu->Text = QStringLiteral("title as it was");
    // The odd title set just before is a marker: an update in place leaves it, while a rebuild
    // writes "&Mix" again, as checked further down.
    mix->Items[0]->text = QStringLiteral("Automix Off");
    mix->Items[0]->Disabled = true;
    mix->Items[1]->Checked = true;
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), mix);
    EXPECT_EQ(itemsOf(menu), first);
    EXPECT_EQ(first[0]->Text, "Automix Off");
    // The flag is inverted on the way, Disabled on the drawn entry becoming Enabled on the native
    // item.
    EXPECT_FALSE(first[0]->Enabled);
    EXPECT_TRUE(first[1]->Checked);
    EXPECT_TRUE(first[1]->Enabled);
    EXPECT_EQ(menu->Text, "title as it was");

    // An item of the bar's own definition changes the native count: all the
    // native items are made anew, and it goes.
    menu->Append(New<MenuItem>(QStringLiteral("MixDefined"), QStringLiteral("Defined")));
    // The drawn menu still has 3 entries while the native one now has 4, and that mismatch forces
    // the rebuild.
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), mix);
    const std::vector<Ref<MenuItem>> second = itemsOf(menu);
    ASSERT_EQ(second.size(), 3u);
    for (const Ref<MenuItem>& item : second) {
        EXPECT_TRUE(std::find(first.begin(), first.end(), item) == first.end());
        EXPECT_TRUE(platform::IsA<DmenuItemOSX>(item));
    }
    EXPECT_EQ(menu->Text, "&Mix");

    // A gained entry, then a new menu of the same count: rebuilt each time.
    mix->AddItem(QStringLiteral("Skip"), QString());
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), mix);
    const std::vector<Ref<MenuItem>> third = itemsOf(menu);
    ASSERT_EQ(third.size(), 4u);
    EXPECT_TRUE(std::find(second.begin(), second.end(), third[0]) == second.end());
    // Here 4 entries meet 4 native items, so the count alone would allow an update in place. The
    // different drawn menu object is what causes the rebuild.
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), drawn(QStringLiteral("Mix"), {"a", "b", "c", "d"}));
    ASSERT_EQ(menu->Count(), 4);
    EXPECT_NE(menu->Item(0), third[0]);
    EXPECT_EQ(menu->Item(3)->Text, "d");

    // An empty menu leaves its native menu empty.
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Mix"), drawn(QStringLiteral("Mix"), {}));
    EXPECT_EQ(menu->Count(), 0);
}

TEST_F(MenuMirror, ARebuiltEditMenuRecordsCopyPasteAndSelectAllForTheWindows)
{
    // The interface wording made "Copy" another word: no copy item.
    const Ref<DMenu> edit = drawn(QStringLiteral("Edit"), {"Undo", "Kopieren", "paste", "-", "Select All"});
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Edit"), edit);
    const Ref<MenuItem> menu = native(QStringLiteral("EditMenu"));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(cocoamodule::editcopy);
    // The item is recorded by its own place in the native menu: "paste" is entry 2 and "Select
    // All" is entry 4, with the separator between them counted.
    EXPECT_EQ(cocoamodule::editpaste, menu->Item(2)) << "letter case aside";
    EXPECT_EQ(cocoamodule::editselectall, menu->Item(4));

    // An update in place records nothing.
    edit->Items[1]->text = QStringLiteral("Copy");
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Edit"), edit);
    // The menu and its 5 entries are the same as before, so the items were only updated. The entry
    // now reads "Copy", yet the record stays null as SetUp left it.
    EXPECT_FALSE(cocoamodule::editcopy);

    // A rebuild records what it holds and keeps the others.
    const Ref<MenuItem> oldPaste = cocoamodule::editpaste;
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("Edit"), drawn(QStringLiteral("Edit"), {"Cut", "Copy"}));
    EXPECT_EQ(cocoamodule::editcopy, menu->Item(1));
    // The new menu has no Paste, and the earlier record is left standing instead of being cleared.
    // It refers to an item of the menu as it was before the rebuild.
    EXPECT_EQ(cocoamodule::editpaste, oldPaste);

    // Another menu's "Copy" is not the Edit menu's.
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("File"), drawn(QStringLiteral("File"), {"Copy"}));
    EXPECT_EQ(cocoamodule::editcopy, menu->Item(1));
}

TEST_F(MenuMirror, ASubmenuEntryIsAPlainItemWhoseChoiceIsTheEntryItself)
{
    const Ref<DMenu> view = drawn(QStringLiteral("View"), {"Full Screen", "Layouts"});
    view->Items[1]->SubMenu = drawn(QStringLiteral("Layouts"), {"Narrow", "Wide"});
    window->mawMenuBar_UpdateMacOSXEvent(QStringLiteral("View"), view);
    const Ref<DmenuItemOSX> item = mirrored(QStringLiteral("ViewMenu"), QStringLiteral("Layouts"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Count(), 0) << "submenus are not mirrored";

    // The window has to be the program's main window before the item acts, so that the choice can
    // reach the canvas.
    showWindow();
    item->Action();
    ASSERT_EQ(canvas->choices.size(), 1u);
    const Ref<DMenu> chosen = canvas->choices[0].first;
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "View");
    // The chosen menu is not the full View menu but one of the same name holding just the chosen
    // entry. Its selected index is therefore 0, although the entry stands at index 1 in the drawn
    // menu.
    ASSERT_EQ(chosen->Items.size(), 1u);
    EXPECT_EQ(chosen->Items[0], view->Items[1]);
    EXPECT_EQ(chosen->SelectedItem(), 0);
}

TEST_F(MenuMirror, TheDrawnBarsWindowButtonsMinimizeTheWindowAndQuit)
{
    showWindow();
    bar->winhide();
    EXPECT_TRUE(window->window->isMinimized());
    int quits = 0;
    app().quitRequest = [&] { ++quits; };
    bar->winexit();
    EXPECT_EQ(quits, 0) << "not inside the bar's own handling";
    // The quit request waits in the event queue, so running the queue once is enough to let it
    // through.
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
}

// Every way of quitting makes the close request once the event that asked
// for it has ended, never inside it: quitting tears the windows down.
TEST_F(MenuMirror, EveryQuitCommandQuitsOnceItsOwnHandlingHasEnded)
{
    struct Case {
        const char* name;
        std::function<void(maw&)> ask;
    };
    // Each entry only asks to quit and checks the immediate answer; the loop below checks the
    // timing. The close box returns true, meaning that this close is cancelled while the quit
    // follows later.
    const Case cases[] = {
        {"drawn bar's quit", [&](maw&) { bar->winexit(); }},
        {"main menu's Quit", [](maw& w) { EXPECT_EQ(w.MainMenuListAndAppCommand("Quit"), maw::MenuCommand::Done); }},
        {"main menu's Exit", [](maw& w) { EXPECT_EQ(w.MainMenuListAndAppCommand("Exit"), maw::MenuCommand::Done); }},
        {"window's close box", [](maw& w) { EXPECT_TRUE(w.Event_cancelClose(false)); }},
        {"platform menu's Quit before the main window",
         [](maw&) {
             // A separate menu bar built from its own definition, not the shared instance, so its
             // Quit item exists without any mirroring. The assertion below guards the handler call
             // and, on failure, leaves only this lambda.
             const auto platformMenu = New<MacMenu>();
             platformMenu->Build();
             const Ref<MenuItem> file = platformMenu->Menu(QStringLiteral("FileMenu"));
             const Ref<MenuItem> item = file ? file->Child(QStringLiteral("FileQuit")) : nullptr;
             ASSERT_TRUE(item && item->handler);
             item->handler();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::mainWindow = nullptr;
        // The flag is cleared for each case so that no case depends on what the one before it left
        // behind.
        app().quitconfirmed = false;
        int quits = 0;
        // The lambda refers to this round's counter, so it is installed anew each time. The queue
        // is emptied before the round ends, while the counter still exists.
        app().quitRequest = [&] { ++quits; };
        c.ask(*window);
        EXPECT_EQ(quits, 0) << "quit inside the asking event";
        QCoreApplication::processEvents();
        EXPECT_EQ(quits, 1);
    }
}

} // namespace
