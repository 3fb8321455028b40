// The library selector behind the sources panel's library pop-up: the menu
// it opens (bare library names, then the three commands below a
// separator), library rows chosen by their place whatever their names, and
// the three commands carried out on the catalogue: a new library, renaming
// through the name window, deleting with its refusals and the
// question answered. The pop-up and the menu are driven by clicks on the
// offscreen canvas.
#include "tests/ui/libraryextras/extrasscreens.h"
#include "tests/ui/librarypanels/sourcespaneltest.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "platform/gui/cursor.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

const QString refusal = QStringLiteral("This lib cannot be deleted, unselect from preferences instead");
const QString question = QStringLiteral("Are you sure you want to delete this library?");

class Selector : public sourcespaneltest::Fixture {
protected:
    void SetUp() override
    {
        sourcespaneltest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        platform::cursor::SetPositionSource([] { return QPoint(700, 450); });
        previousWindows = SetWindows(&scripted);
        Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
        layout(0, 0, 200, 300);
    }
    void TearDown() override
    {
        SetWindows(previousWindows);
        platform::cursor::SetPositionSource({});
        windowmod::SetScreenSource({});
        sourcespaneltest::Fixture::TearDown();
    }

    // The catalogue becomes own libraries of these names, in this order,
    // the one at `current` current; the pop-up shows them.
    void libraries(const QStringList& names, std::int64_t current)
    {
        QList<Ref<plitLibrary>> all;
        for (const QString& name : names) {
            auto library = New<plitLibrary>();
            library->library->Name(name);
            all.append(library);
        }
        tabmodule::libraries() = all;
        tabmodule::curlib = current;
        panel->RefreshLibs();
    }
    static QStringList names()
    {
        QStringList out;
        for (const Ref<plitLibrary>& library : tabmodule::libraries())
            out << library->library->Name();
        return out;
    }
    QWidget* view() const { return canvas->canvas(); }
    // A click on the pop-up; the menu it opened.
    Ref<DMenu> openMenu()
    {
        click(panel->libpopup);
        return canvas->CurrentMenu;
    }
    // Opens the menu, points at the item and clicks it.
    void choose(std::int64_t item)
    {
        menurows::clickRow(view(), clock, openMenu(), item);
        EXPECT_FALSE(canvas->CurrentMenu) << "the click closed the menu";
    }
    // The place of a command in the menu of these libraries.
    static std::int64_t command(const QStringList& libraryNames, std::int64_t place)
    {
        return libraryNames.size() + 1 + place;
    }

    ScriptedWindows scripted;
    DialogWindows* previousWindows = nullptr;
};

} // namespace

// The menu lists the bare library names with the current one ticked, then a
// separator and the three commands, none ticked; it answers the selector and
// opens 20 pixels right of and 8 below the pop-up's corner.
TEST_F(Selector, TheMenuShowsTheLibrariesThenTheCommandsBelowASeparator)
{
    libraries({"Club", "Main Library", "Rename"}, 1);
    panel->libpopup->lef = 30;
    panel->libpopup->topp = 12;
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_EQ(panel->libpopup->Text(), "Main Library");
    const Ref<DMenu> menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menurows::texts(menu), (QStringList{"Club", "Main Library", "Rename", "-", "New Library", "Rename",
                                        "Delete Library"}));
    for (std::int64_t i = 0; i < menu->CoUNT(); ++i)
        EXPECT_EQ(menu->Items[std::size_t(i)]->Checked, i == 1) << "item " << i;
    EXPECT_EQ(menu->returnto(), panel->libselect);
    EXPECT_EQ(menu->left, 30 + 20);
    EXPECT_EQ(menu->top, 12 + 8);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("libraryselector"), view()->grab().toImage()));
    canvas->StopMenu(false, true);
}

// Library rows are told by their place above the separator: a library named
// like a command is chosen like any other and runs no command.
TEST_F(Selector, LibraryRowsAreChosenByPlaceWhateverTheirNames)
{
    struct Case {
        const char* what;
        QStringList names;
        std::int64_t current;
        std::int64_t item;
    };
    const std::vector<Case> cases{
        {"a library named Rename", {"Main", "Rename", "Zed"}, 0, 1},
        {"a library named Delete Library", {"Delete Library", "Main"}, 1, 0},
        {"a library named New Library", {"Main", "New Library"}, 0, 1},
        {"the current one again", {"Club", "Main"}, 1, 1},
        {"a library named -", {"-", "Main"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        libraries(c.names, c.current);
        scripted.nameWindows.clear();
        scripted.questions.clear();
        choose(c.item);
        EXPECT_EQ(tabmodule::curlib, c.item);
        EXPECT_EQ(names(), c.names) << "no library was added, renamed or deleted";
        EXPECT_TRUE(scripted.nameWindows.isEmpty()) << "no name window";
        EXPECT_TRUE(scripted.questions.isEmpty()) << "no question";
        EXPECT_EQ(panel->libpopup->Text(), c.names[c.item]);
    }
}

// "New Library" adds "Library 2" (the next free number), sorts it in and
// makes it current; "Rename" opens the name window for the current library
// and changes nothing until it answers.
TEST_F(Selector, NewLibraryAddsOneAndRenameAsksForTheName)
{
    libraries({"Main", "Rename"}, 1);
    choose(command(names(), 0));
    EXPECT_EQ(names(), (QStringList{"Library 2", "Main", "Rename"}));
    EXPECT_EQ(tabmodule::curlib, 0);
    EXPECT_EQ(panel->libpopup->Item, names());
    EXPECT_EQ(panel->libpopup->Text(), "Library 2");

    tabmodule::curlibn(2);
    choose(command(names(), 1));
    ASSERT_EQ(scripted.nameWindows.size(), 1);
    const Ref<NameWindow>& asked = scripted.nameWindows.first();
    EXPECT_EQ(asked->action, "rename lib");
    EXPECT_EQ(asked->text, "Rename") << "the current name is proposed";
    EXPECT_EQ(asked->returnTo, panel->libselect);
    EXPECT_EQ(names(), (QStringList{"Library 2", "Main", "Rename"}));
    EXPECT_EQ(tabmodule::curlib, 2);
    asked->Answer(false);
    EXPECT_EQ(names(), (QStringList{"Library 2", "Main", "Rename"})) << "cancelled, the name stays";
}

// The name confirmed in the name window renames the current library, which
// moves to its sorted place and stays current and ticked; a cancelled
// window keeps the name. The name is taken as typed.
TEST_F(Selector, AConfirmedNameRenamesTheCurrentLibraryAndSortsItIn)
{
    struct Case {
        const char* what;
        ScriptedWindows::Reply reply;
        QStringList after;
        std::int64_t current;
    };
    const std::vector<Case> cases{
        {"a name sorting first", ScriptedWindows::Type(QStringLiteral("Aardvark")), {"Aardvark", "Club"}, 0},
        {"a name sorting last, spaces kept", ScriptedWindows::Type(QStringLiteral("Zoo ")), {"Club", "Zoo "}, 1},
        {"cancelled", ScriptedWindows::Cancel(), {"Club", "Main Library"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        libraries({"Club", "Main Library"}, 1);
        const Ref<plitLibrary> renamed = tabmodule::libraries()[1];
        scripted.nameWindows.clear();
        scripted.Script(c.reply);
        choose(command(names(), 1));
        ASSERT_EQ(scripted.nameWindows.size(), 1);
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(tabmodule::curlib, c.current);
        EXPECT_EQ(tabmodule::libraries()[qsizetype(c.current)], renamed) << "the same library stays current";
        EXPECT_EQ(panel->libpopup->Item, c.after);
        EXPECT_EQ(panel->libpopup->Text(), c.after[c.current]);
        const Ref<DMenu> menu = openMenu();
        ASSERT_TRUE(menu);
        for (qsizetype i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(menu->Items[std::size_t(i)]->Checked, i == c.current) << "row " << i;
        canvas->StopMenu(false, true);
    }
}

// "Delete Library": nothing with one library; an iTunes library in use is
// refused with a message that stays; otherwise the question, whose "Yes"
// removes the current library and selects the one at its index (or the
// new last one). An iTunes library whose use is off becomes an own one.
TEST_F(Selector, DeleteLibraryAsksRefusesOrRemoves)
{
    enum Answer { NotAsked, No, Yes };
    struct Case {
        const char* what;
        QStringList names;
        std::int64_t current;
        bool itunes; // the current library is the iTunes library
        bool useItunes;
        Answer answer;
        QStringList after;
        std::int64_t currentAfter;
        bool refused;
    };
    const std::vector<Case> cases{
        {"the only library", {"Main"}, 0, false, true, NotAsked, {"Main"}, 0, false},
        {"two, answered No", {"A", "B"}, 0, false, true, No, {"A", "B"}, 0, false},
        {"two, Yes on the first", {"A", "B"}, 0, false, true, Yes, {"B"}, 0, false},
        {"three, Yes on the middle", {"A", "B", "C"}, 1, false, true, Yes, {"A", "C"}, 1, false},
        {"two, Yes on the last", {"A", "B"}, 1, false, true, Yes, {"A"}, 0, false},
        {"the iTunes library in use", {"A", "iTunes"}, 1, true, true, NotAsked, {"A", "iTunes"}, 1, true},
        {"the iTunes library not in use", {"A", "iTunes"}, 1, true, false, Yes, {"A"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        libraries(c.names, c.current);
        const Ref<plitLibrary> current = tabmodule::curlibp();
        if (c.itunes)
            current->tmode = 1;
        Globals::useituneslibrary = c.useItunes;
        scripted.questions.clear();
        scripted.messages.clear();
        if (c.answer == Yes)
            scripted.Script(ScriptedWindows::PressReturn());
        else if (c.answer == No)
            scripted.Script(ScriptedWindows::PressEscape());
        choose(command(names(), 2));
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(tabmodule::curlib, c.currentAfter);
        EXPECT_EQ(panel->libpopup->Item, c.after);
        ASSERT_EQ(scripted.questions.size(), c.answer == NotAsked ? 0 : 1);
        if (c.answer != NotAsked) {
            EXPECT_EQ(scripted.questions[0].message, question);
            EXPECT_EQ(scripted.questions[0].captions, (std::array<QString, 3>{"", "No", "Yes"}));
        }
        ASSERT_EQ(scripted.messages.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(scripted.messages[0]->text, refusal);
            EXPECT_LE(scripted.messages[0]->autohidesecs, 0) << "it stays until closed";
        }
        if (c.itunes) {
            EXPECT_EQ(current->tmode, c.useItunes ? 1 : 0);
        }
    }
}
