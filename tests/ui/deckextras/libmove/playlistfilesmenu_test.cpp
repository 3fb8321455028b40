// The deck's playlist-files menu on the main window's own canvas
// (offscreen, generated skin): which lists it offers and how its items
// read, the entries loaded on the other decks, and a choice carried out by
// the window's menu dispatch for deck A in manual and automatic mixing,
// for a control, and near a transition (the recording stand-in engine
// answers that question). Grab: build/screens/ui-deck-extras/.
#include "tests/ui/commands/canvas/canvastest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "tests/support/guiapp.h"
#include "tests/support/playlistfilessources.h"
#include "tests/support/vorta_standin.h"
#include "tests/support/mawrequests.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/playlistfilesmenu.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "vorta.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A control that keeps the entries it is asked to open.
class Opener : public sc {
public:
    // Records the entry instead of loading it, so a test can tell by object identity and call
    // count what the menu handed over.
    void openPlitev(const Ref<plit>& entry) override { opened.push_back(entry); }
    std::vector<Ref<plit>> opened;
};

// The song id ends up on the entry's song, not on the entry. Two entries with the same nonzero id
// stand for one song, which is how the fixture makes the "Decks" submenu fold two decks into one
// row.
Ref<plit> entryOf(const QString& title, const QString& artist = {}, std::int64_t songId = 0)
{
    const Ref<plit> made = canvastest::entry(title);
    made->Artist(artist);
    made->oso->LibraryUniqueID = songId;
    return made;
}

// The list holds the very entry objects passed in, so tests can compare a chosen entry with the
// list's own by reference.
Ref<plitli> listOf(const QString& name, const QList<Ref<plit>>& entries)
{
    auto list = New<plitli>();
    list->Name(name);
    list->itemvalue = entries;
    return list;
}

// Keeps the order and the separators, which read "-", so an index found in the result is also an
// index into the menu's Items.
QStringList texts(const Ref<DMenu>& menu)
{
    QStringList shown;
    for (const Ref<DMenuitem>& item : menu->Items)
        shown << item->text;
    return shown;
}

class PlaylistFilesMenu : public canvastest::Fixture {
protected:
    void SetUp() override
    {
        canvastest::Fixture::SetUp();
        // The libraries and the current index are static and outlive a test, so they are kept here
        // before being replaced and are put back in TearDown.
        savedLibraries = tabmodule::libraries();
        savedCurrent = tabmodule::curlib;
        Globals::LastImportPlaylist = listOf(QStringLiteral("Last Import"), {entryOf("imported", "Someone")});
        // Left empty on purpose: its title must be missing from the menu.
        Globals::DrawerListTemp = listOf(QStringLiteral("Drawer"), {});
        Globals::RecentlyPlayed = listOf(QStringLiteral("Play Log"), {entryOf("played")});
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        // One list without a name, one without entries and one ordinary. "Sets" is playlist 2 here
        // but item 6 of the menu, so the two indexes must not be mixed up.
        tabmodule::curlibp()->playlist = {
            listOf(QString(), {entryOf("nameless")}),
            listOf(QStringLiteral("Empty"), {}),
            listOf(QStringLiteral("Sets"), {entryOf("one", "Artist 1"), entryOf("linked")}),
        };
        // The link to another playlist is what gives this entry its bullet in the menu text.
        tabmodule::curlibp()->playlist[2]->itemvalue[1]->PlaylistLink = New<plitlivie>(tabmodule::curlibp()->playlist[0]);

        mawra::pla = {New<ppla>(), New<ppla>()};
        // Gives the views separate decks, so loading an entry into one view below leaves the
        // others without one.
        for (auto* views : {&playbackOptions::deckaltview, &playbackOptions::deckaltviewcomp})
            for (const Ref<deckaltviewsc>& view : *views)
                view->pla = New<ppla>();
        // Deck A the menu's own, B and deck C the same song, the first
        // composition editor's deck another.
        deckA()->TheItem = entryOf("on A", {}, 1);
        // Song id 2 is shared with deck C on the next line. The menu shows one row for both, with
        // deck B's title and artist.
        deckB()->TheItem = entryOf("on B", "Artist B", 2);
        playbackOptions::deckaltview[0]->pla->TheItem = entryOf("on C", {}, 2);
        playbackOptions::deckaltviewcomp[0]->pla->TheItem = entryOf("in editor", {}, 3);

        system = VORTA(SoundSystem_Create)(0, 0, 2, 0, 0, false, false, 512, 44100, 0, false, nullptr);
        amo::syshap = {system, nullptr};
        VortaStandin::result("SoundSystem_IsCloseToTransition", 0);
        // Deck A is the playing deck and deck B the other one. The automatic mixing cases rest on
        // this: an entry for A goes in at the current row, one for B at the next.
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
    }
    void TearDown() override
    {
        amo::syshap = {};
        // Back to manual mixing, because the mode is global and two tests switch it to 2.
        Globals::SetMixMode(true, 0);
        mawra::pla.clear();
        tabmodule::libraries() = savedLibraries;
        tabmodule::curlib = savedCurrent;
        canvastest::Fixture::TearDown();
    }

    // A control that opens the menu without a deck, on the window's canvas.
    Ref<Opener> onCanvas()
    {
        const auto opener = New<Opener>();
        opener->bounder(0, 0, 60, 20);
        canvas->adder(0, opener, 100, 100, false, false);
        return opener;
    }
    static Ref<ppla> deckA() { return mawra::pla[0]; }
    static Ref<ppla> deckB() { return mawra::pla[1]; }

    // Opens the menu for the owner on the window's canvas, opens the
    // submenu of that title and chooses its item.
    void chooseFrom(const Ref<sc>& control, const Ref<ppla>& deck, const QString& title, std::int64_t item)
    {
        // The control may be null when a deck is given. The menu is still expected on the window's
        // canvas, which is why it is read from there.
        prefmo::viewPlaylistFilesMenu(control, 20, 20, deck);
        const Ref<DMenu> menu = canvas->CurrentMenu;
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // caller's own expectations still run and fail as well.
        ASSERT_TRUE(menu);
        const std::int64_t top = texts(menu).indexOf(title);
        ASSERT_GE(top, 0) << title.toStdString();
        // Selecting the title's item has to open its submenu, which the next line requires before
        // an entry can be picked.
        menu->SelectedItem(top);
        ASSERT_TRUE(menu->submenu);
        menu->submenu->SelectedItem(item);
        // Selecting an item carries out nothing by itself as far as the tests rely on it. They
        // look for the load after the menu has been stopped this way.
        canvas->StopMenu(false, false);
    }

    VortaStandin engine;
    guitest::PlaylistFilesSources sources;
    SC* system = nullptr;
    QList<Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurrent = 0;
};

TEST_F(PlaylistFilesMenu, ListsEveryListWithEntriesUnderItsTitleAndEachEntryAsTitleAndArtist)
{
    guitest::MawRequests requests;
    prefmo::viewPlaylistFilesMenu(nullptr, 40, 30, deckA());
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->left, 40);
    EXPECT_EQ(menu->top, 30);
    // The fixed lists come first, then the separator, then the library's playlists in their own
    // order, with "Untitled" standing in for a missing name.
    EXPECT_EQ(texts(menu), (QStringList{"Last Import", "Play Log", "Decks", "Main Playlist", "-", "Untitled", "Sets"}))
        << "the empty drawer and the empty playlist give nothing";
    EXPECT_TRUE(menu->Items[4]->Separator);

    // "Decks" leaves out deck A, which owns the menu, and deck C, whose song is already there
    // through deck B. An entry without an artist shows its title alone, with no colon.
    const std::vector<std::pair<const char*, QStringList>> submenus{
        {"Last Import", {"imported : Someone"}},
        {"Play Log", {"played"}},
        {"Decks", {"on B : Artist B", "in editor"}},
        {"Main Playlist", {"row 0", "row 1", "row 2", "row 3", "row 4"}},
        {"Untitled", {"nameless"}},
        {"Sets", {"one : Artist 1", "• linked"}},
    };
    for (const auto& [title, items] : submenus) {
        const Ref<DMenuitem> holder = menu->Items[std::size_t(texts(menu).indexOf(title))];
        ASSERT_TRUE(holder->SubMenu) << title;
        EXPECT_EQ(texts(holder->SubMenu), items) << title;
        // The submenu repeats the menu's name and owner, so a choice made inside it can be matched
        // to the same command and deck.
        EXPECT_EQ(holder->SubMenu->name, "viewplaylistfiles") << title;
        EXPECT_EQ(holder->SubMenu->extra.ObjectValue(), deckA()) << title;
        // The title item carries no entry; the entries sit in the Tag of the submenu's items.
        EXPECT_TRUE(holder->Tag.IsNull()) << title;
    }
    EXPECT_EQ(menu->name, "viewplaylistfiles");
    EXPECT_EQ(menu->extra.ObjectValue(), deckA());

    // Lists give their own entries; "Decks" gives copies.
    const Ref<DMenu> main = menu->Items[3]->SubMenu;
    EXPECT_EQ(main->Items[2]->Tag.ObjectValue(), mawra::sublist->plit(2));
    const Ref<plit> copy = menu->Items[2]->SubMenu->Items[0]->Tag.ObjectValue<plit>();
    ASSERT_TRUE(copy);
    // The copy is a separate entry but shares the song object with the one on deck B.
    EXPECT_NE(copy, deckB()->TheItem);
    EXPECT_EQ(copy->oso, deckB()->TheItem->oso);

    // By the keys: down to "Sets" (past the separator), into its submenu,
    // down to its second entry, and Return loads it onto deck A.
    QWidget* view = canvas->canvas();
    // With nothing selected at first, six presses land on 0, 1, 2, 3, 5 and 6, since the separator
    // at 4 is stepped over.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(menu->SelectedItem(), 6);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_TRUE(menu->submenu);
    EXPECT_EQ(menu->submenu->SelectedItem(), 1);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("playlistfilesmenu-sets"),
                                    view->grab().toImage()));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(canvas->CurrentMenu);
    ASSERT_EQ(requests.userLoads.size(), 1u);
    EXPECT_EQ(requests.userLoads[0].first, 0);
    // The linked entry itself is loaded, not a copy of it or the playlist it links to.
    EXPECT_EQ(requests.userLoads[0].second, tabmodule::playlist(2)->itemvalue[1]);
}

TEST_F(PlaylistFilesMenu, WithoutADeckTheControlOwnsTheMenuAndEveryLoadedDeckIsListed)
{
    const Ref<Opener> opener = onCanvas();
    // Builds the menu without showing it, which is enough to read the items. Item 2 is "Decks",
    // and deck A now appears there because no deck owns the menu.
    const Ref<DMenu> menu = prefmo::playlistFilesMenu(opener, nullptr);
    EXPECT_EQ(menu->extra.ObjectValue(), opener);
    EXPECT_EQ(texts(menu->Items[2]->SubMenu), (QStringList{"on A", "on B : Artist B", "in editor"}));

    // Every list empty: an empty menu still shows.
    for (const Ref<plitli>& list : {Globals::LastImportPlaylist, Globals::RecentlyPlayed, mawra::sublist->Current->playlist})
        list->itemvalue.clear();
    tabmodule::curlibp()->playlist.clear();
    // The decks and both sets of views must be emptied too, or the "Decks" item would remain.
    mawra::pla.clear();
    for (auto* views : {&playbackOptions::deckaltview, &playbackOptions::deckaltviewcomp})
        for (const Ref<deckaltviewsc>& view : *views)
            view->pla->TheItem = nullptr;
    prefmo::viewPlaylistFilesMenu(opener, 0, 0, nullptr);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_TRUE(canvas->CurrentMenu->Items.empty());
    canvas->StopMenu(false, true);
}

TEST_F(PlaylistFilesMenu, TheChoiceGoesToTheControlOrToDeckAByTheMixMode)
{
    guitest::MawRequests requests;
    // Manual mixing: the user's load onto deck A.
    chooseFrom(nullptr, deckA(), QStringLiteral("Sets"), 0);
    ASSERT_EQ(requests.userLoads.size(), 1u);
    EXPECT_EQ(requests.userLoads[0].first, 0);
    EXPECT_EQ(requests.userLoads[0].second, tabmodule::playlist(2)->itemvalue[0]);
    EXPECT_EQ(guitest::rowTitles(mawra::sublist).size(), 5) << "the main playlist as it was";

    // A control takes the entry, whatever the mode.
    for (const std::int64_t mode : {0, 2}) {
        Globals::SetMixMode(true, mode);
        // A fresh control for each mode, so its record holds just the one entry chosen in this
        // round.
        const Ref<Opener> opener = onCanvas();
        chooseFrom(opener, nullptr, QStringLiteral("Sets"), 1);
        EXPECT_EQ(opener->opened, std::vector<Ref<plit>>{tabmodule::playlist(2)->itemvalue[1]}) << mode;
    }
    // Still the single load from deck A above: the entries given to the controls did not also go
    // to a deck.
    EXPECT_EQ(requests.userLoads.size(), 1u);
}

TEST_F(PlaylistFilesMenu, InAutomaticMixingTheChoiceTakesThePlaceOfTheDecksEntryBelowThePlayedRows)
{
    guitest::MawRequests requests;
    struct Case {
        const char* what;
        std::int64_t deck;
        // The row whose entry the deck holds, -1 an entry of no row.
        std::int64_t holds;
        bool closeToTransition;
        QStringList rows;
    };
    // Row 3 is the current row. Replacing keeps six rows, inserting makes seven: at row 3 for deck
    // A and at row 4 for deck B. Close to a transition the rows stay as they were.
    const std::vector<Case> cases{
        {"deck A's row replaced", 0, 3, false, {"played 0", "played 1", "played 2", "one", "next", "later"}},
        {"deck A's entry on no row: in at the current row", 0, -1, false,
         {"played 0", "played 1", "played 2", "one", "current", "next", "later"}},
        {"deck B's entry on no row: in at the next row", 1, -1, false,
         {"played 0", "played 1", "played 2", "current", "one", "next", "later"}},
        {"close to the transition: dropped", 0, 3, true, {"played 0", "played 1", "played 2", "current", "next", "later"}},
    };
    Globals::SetMixMode(true, 2);
    for (const Case& c : cases) {
        std::vector<Ref<plit>> rows;
        for (const char* title : {"played 0", "played 1", "played 2", "current", "next", "later"})
            rows.push_back(canvastest::entry(QString::fromLatin1(title)));
        // The choice changes the rows, so each case starts from a new playlist.
        mawra::sublist = guitest::mainPlaylistOf(rows);
        // Puts three played rows above the current one; the new entry must not land among them.
        mawra::sublist->rTopRow = 3;
        const Ref<ppla> deck = mawra::pla[qsizetype(c.deck)];
        deck->TheItem = c.holds >= 0 ? mawra::sublist->plit(c.holds) : canvastest::entry(QStringLiteral("elsewhere"));
        VortaStandin::result("SoundSystem_IsCloseToTransition", c.closeToTransition ? 1 : 0);

        chooseFrom(nullptr, deck, QStringLiteral("Sets"), 0);
        EXPECT_EQ(guitest::rowTitles(mawra::sublist), c.rows) << c.what;
        // In this mode the choice edits the playlist and asks for no direct load onto the deck.
        EXPECT_TRUE(requests.userLoads.empty()) << c.what;
    }
}

} // namespace
