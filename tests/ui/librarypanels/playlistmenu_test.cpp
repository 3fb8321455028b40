// The playlist source list: its context menu opened by a right click through
// the canvas (items, order, disabled states, submenus), delete only while
// the clicked row still shows the clicked playlist, duplicate, rename, and
// which playlists count as shown in the track list and the drawer.
#include "tests/ui/kit/lists/listtest.h"
#include "tests/ui/songlist/coretest.h"
#include "tests/ui/librarypanels/speciallists.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sources/playlistmenucsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>
#include <optional>
#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Sets the name and both permissions on the playlist it is given and returns that same object, so
// a call can wrap New. The result is typed as a plain plitli, but the object keeps its own class,
// which is what the menu tells apart.
Ref<plitli> named(Ref<plitli> p, const QString& name)
{
    p->Name(name);
    p->AllowEdit = true;
    p->AllowDelete = true;
    return p;
}

// The current library holds one playlist at the root, one inside a folder and one iTunes playlist.
// The group playlist and the file browser are made too but stay out of the library's list. A test
// picks its rows with makeSources(), then either clicks through the canvas or calls the list's
// methods directly.
class PlaylistMenuTest : public listtest::Fixture {
protected:
    void SetUp() override
    {
        listtest::Fixture::SetUp();
        surroundings = std::make_unique<coretest::ListSurroundings>();
        specials.emplace();
        rock = named(New<plitli>(), QStringLiteral("Rock"));
        inFolder = named(New<plitli>(), QStringLiteral("Inside"));
        inFolder->ParentFolderID = 7;
        tunes = named(New<iTunesPlaylistClass>(), QStringLiteral("Tunes"));
        // This playlist also has a parent folder, yet its menu keeps Move to the Root disabled, so
        // the folder alone doesn't decide that item.
        tunes->ParentFolderID = 3;
        group = named(New<Groupplitli>(), QStringLiteral("Artists"));
        browser = named(New<filebrowserplitli>(), QStringLiteral("File Browser"));
        // The assignment replaces whatever the library held, so the tests can tell exactly what
        // was added or removed.
        tabmodule::curlibp()->playlist = {rock, inFolder, tunes};
        mawra::sourcesextp = New<sourcesext>();
    }
    void TearDown() override
    {
        // The rename test ends with its window still open, and a failed delete test may leave the
        // question open. exists() is asked first, so instance() is called only for a window that
        // is there.
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
        if (areyousurewinskin::exists())
            areyousurewinskin::instance()->CloseWindow();
        if (canvas)
            canvas->ShowMenu(nullptr, 0, 0);
        // The list is null if the test ended before makeSources() made it.
        if (sources)
            sources->preparetoClose();
        sources = nullptr;
        // The registry's references outlast a single test, so they are cleared here. Otherwise the
        // next test would find this one's lists.
        mawra::playlistmenucview = nullptr;
        mawra::sourcesextp = nullptr;
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        // Taken down in the reverse order of SetUp, with the base fixture last.
        specials.reset();
        surroundings.reset();
        listtest::Fixture::TearDown();
    }

    // The source list with one row per playlist, registered with its host.
    void makeSources(const QList<Ref<plitli>>& rows)
    {
        makeCanvas(300, 320);
        // The host must be on the canvas before the list goes into it, and the canvas before both.
        // The sizes matter to the clicks: rowPoint() counts on rows 18 high, and the single column
        // is as wide as the host.
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("playlists");
        host->bounder(10, 10, 220, 280);
        host->AddTo(canvas, 10, 10);
        mawra::playlistmenucview = host;
        sources = New<playlistmenucsc>();
        sources->DefaultRowHeight(-1, 18);
        sources->DefaultTextSize = 12;
        sources->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(sources);
        sources->UpdateColumns(listtest::columns({220}), 1);
        fill(rows);
    }
    void fill(const QList<Ref<plitli>>& rows)
    {
        // Only the rows are replaced. The list object and what it remembers of the last click
        // stay, which the delete test uses to stand for a reload.
        sources->DeleteAllRows(false);
        for (const Ref<plitli>& p : rows)
            sources->AddRow(New<plitlivie>(p), New<Pocture>(16, 16, 32), 0, false);
    }
    // The point is in the middle of the row: row 1 gives 1 * 18 + 9 = 27. Row 10 gives 189, still
    // inside the 280 high host but below the last of the six rows used at most.
    QPoint rowPoint(std::int64_t row) const { return at(60, row * 18 + 9); }

    // The items of the menu a right click on the row opens: text, "(off)"
    // when disabled, "-" for a separator, "[name]" for a submenu.
    QStringList rightClickMenu(QPoint p)
    {
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, p);
        QStringList items;
        const Ref<DMenu> menu = canvas->CurrentMenu;
        // A missing menu comes back as a readable item, so the caller's comparison fails with a
        // message and nothing is read through null.
        if (!menu)
            return {QStringLiteral("no menu")};
        EXPECT_EQ(menu->name, QStringLiteral("sourcelistmenu"));
        for (const auto& item : menu->Items) {
            if (item->Separator) {
                items << QStringLiteral("-");
                continue;
            }
            QString text = item->text;
            // The disabled mark is added before the submenu's name, so a disabled submenu reads
            // "Move to Library (off) [move playlists menu]". Expected strings have to follow that
            // order.
            if (item->Disabled)
                text += QStringLiteral(" (off)");
            if (item->SubMenu)
                text += QStringLiteral(" [") + item->SubMenu->name + QStringLiteral("]");
            items << text;
        }
        // The menu is kept before the canvas lets go of it, so a test can still look at its items
        // and its extra value. The next right click replaces it.
        lastMenu = menu;
        canvas->ShowMenu(nullptr, 0, 0);
        return items;
    }

    // An optional, so that SetUp can create it after the surroundings and TearDown can end it
    // before them.
    std::optional<sourcelisttest::SpecialLists> specials;
    std::unique_ptr<coretest::ListSurroundings> surroundings;
    Ref<plitli> rock, inFolder, tunes, group, browser;
    Ref<playlistmenucsc> sources;
    Ref<DMenu> lastMenu;
};

TEST_F(PlaylistMenuTest, ContextMenuItemsOrderAndDisabledStates)
{
    // The order here gives the row numbers used below: library 0, Rock 1, Inside 2, Tunes 3,
    // Artists 4, File Browser 5.
    makeSources({tabmodule::libraryPlaylist(), rock, inFolder, tunes, group, browser});
    struct Case {
        const char* name;
        QPoint at;
        QStringList items;
    };
    const QStringList common = {QStringLiteral("-"), QStringLiteral("New Playlist"), QStringLiteral("New Folder")};
    // Delete and Rename are left out entirely, not just disabled, for the library row, the group
    // playlist and the file browser, even though named() allows both on the last two. Tunes can be
    // deleted but not renamed. Copy works on the group playlist, where Duplicate doesn't.
    const std::vector<Case> cases = {
        {"below the rows", rowPoint(10),
         QStringList{"Copy (off)", "Paste (off)", "Duplicate (off)", "-", "Move to the Root (off)"} + common},
        {"library row", rowPoint(0),
         QStringList{"Copy (off)", "Paste (off)", "Duplicate (off)", "-", "Move to the Root (off)"} + common},
        {"own playlist at the root", rowPoint(1),
         QStringList{"Copy", "Paste (off)", "Delete", "Duplicate", "-", "Move to the Root (off)", "Rename"} + common},
        {"own playlist inside a folder", rowPoint(2),
         QStringList{"Copy", "Paste (off)", "Delete", "Duplicate", "-", "Move to the Root", "Rename"} + common},
        {"iTunes playlist of the library", rowPoint(3),
         QStringList{"Copy", "Paste (off)", "Delete", "Duplicate", "-", "Move to the Root (off)", "Rename (off)"} +
             common},
        {"group playlist", rowPoint(4),
         QStringList{"Copy", "Paste (off)", "Duplicate (off)", "-", "Move to the Root (off)"} + common},
        {"file browser", rowPoint(5),
         QStringList{"Copy (off)", "Paste (off)", "Duplicate (off)", "-", "Move to the Root (off)"} + common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rightClickMenu(c.at), c.items);
    }
    // The menu carries the clicked playlist; none below the rows.
    rightClickMenu(rowPoint(1));
    EXPECT_EQ(lastMenu->extra.ObjectValue<plitli>(), rock);
    rightClickMenu(rowPoint(10));
    EXPECT_TRUE(lastMenu->extra.IsNull());

    // A left click opens no menu.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, rowPoint(1));
    EXPECT_FALSE(canvas->CurrentMenu);

    // Once a playlist is copied, Paste stays enabled.
    sources->copiedplitli = named(New<plitli>(), QStringLiteral("Copied"));
    // Paste is the second item, at index 1. The library row is used because nothing on it can be
    // copied, which shows that Paste depends on the copied playlist and not on the clicked one.
    // value(1) gives an empty string if the menu is too short, so the check fails without reading
    // past the end.
    EXPECT_EQ(rightClickMenu(rowPoint(0)).value(1), QStringLiteral("Paste"));
}

TEST_F(PlaylistMenuTest, LibraryAndTopFolderSubmenus)
{
    auto second = New<plitLibrary>();
    second->library->Name(QStringLiteral("Second"));
    second->tmode = 1;
    tabmodule::libraries().append(second);
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    auto& folders = tabmodule::curlibp()->topfolders->item;
    // The library starts with program-defined top folders. Their number is read instead of
    // assumed, so firstUser is the index of "Live" and the place to remove from later.
    const qsizetype firstUser = folders.size();
    folders.append(New<topfolder>(QStringLiteral("Live"), 0));
    folders.append(New<topfolder>(QStringLiteral("Studio"), 0));
    mawra::sourcesextp->currenttopfolder = firstUser + 1; // "Studio" is shown
    makeSources({rock, tunes, group});

    EXPECT_EQ(rightClickMenu(rowPoint(0)),
              (QStringList{"Copy", "Paste (off)", "Delete", "Duplicate", "-", "Move to Library [move playlists menu]",
                           "Move to Top Folder [move to topfolder]",
                           "Duplicate to Top Folder [duplicate to topfolder]", "Move to the Root (off)", "Rename", "-",
                           "New Playlist", "New Folder"}));
    // Separators count as items: Copy, Paste, Delete, Duplicate and the separator are 0 to 4, so
    // the library submenu is at 5 and the two top folder submenus are at 6 and 7.
    const Ref<DMenu> libs = lastMenu->Items[5]->SubMenu;
    ASSERT_EQ(libs->CoUNT(), 2);
    EXPECT_EQ(libs->Items[0]->text, tabmodule::libraries()[0]->library->Name());
    EXPECT_TRUE(libs->Items[0]->Disabled);  // the current library
    EXPECT_TRUE(libs->Items[1]->Disabled);  // an iTunes library
    // Both submenus list the two user folders only and leave out the program's own. The folder now
    // shown is disabled in each, for duplicating as well as for moving.
    for (int sub : {6, 7}) {
        const Ref<DMenu> menu = lastMenu->Items[std::size_t(sub)]->SubMenu;
        ASSERT_EQ(menu->CoUNT(), 2);
        EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Live"));
        EXPECT_FALSE(menu->Items[0]->Disabled);
        EXPECT_EQ(menu->Items[1]->text, QStringLiteral("Studio"));
        EXPECT_TRUE(menu->Items[1]->Disabled);
    }
    // An iTunes playlist cannot move to a top folder, a group playlist
    // neither moves nor duplicates.
    const QStringList onTunes = rightClickMenu(rowPoint(1));
    EXPECT_TRUE(onTunes.contains("Move to Top Folder (off) [move to topfolder]")) << onTunes.join('|').toStdString();
    EXPECT_TRUE(onTunes.contains("Duplicate to Top Folder [duplicate to topfolder]"));
    EXPECT_TRUE(onTunes.contains("Move to Library [move playlists menu]"));
    const QStringList onGroup = rightClickMenu(rowPoint(2));
    EXPECT_TRUE(onGroup.contains("Move to Library (off) [move playlists menu]"));
    EXPECT_TRUE(onGroup.contains("Move to Top Folder (off) [move to topfolder]"));
    EXPECT_TRUE(onGroup.contains("Duplicate to Top Folder (off) [duplicate to topfolder]"));

    // Only program-defined top folders: no top-folder items at all.
    folders.remove(firstUser, 2);
    const QStringList programOnly = rightClickMenu(rowPoint(0));
    // The shared words "Top Folder" cover both the move and the duplicate item with a single
    // check.
    EXPECT_FALSE(programOnly.join('|').contains("Top Folder"));
    // One library: no library item.
    tabmodule::libraries().removeLast();
    // The preference for several libraries is still on at this point, so it is the number of
    // libraries that removes the item.
    EXPECT_FALSE(rightClickMenu(rowPoint(0)).join('|').contains("Library"));
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 0);
}

TEST_F(PlaylistMenuTest, DeleteOnlyWhileTheClickedRowStillShowsTheClickedPlaylist)
{
    // Rock holds an entry, so deleting it asks first; the empty playlist
    // goes at once.
    rock->itemvalue.append(New<plit>(New<Song>()));
    // The empty playlist also goes into the library's own list, because the test tells a deletion
    // by whether that list still contains it.
    auto empty = named(New<plitli>(), QStringLiteral("Empty"));
    tabmodule::curlibp()->playlist.append(empty);
    makeSources({tabmodule::libraryPlaylist(), rock, inFolder});
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, rowPoint(1));
    // The click is what records the row and its playlist. DeletePlayliste() is then called with
    // the view of that row, and acts only if the two still agree.
    ASSERT_EQ(sources->cellclickrow, 1);
    sources->DeletePlayliste(sources->CellTag[1]);
    ASSERT_TRUE(areyousurewinskin::exists()) << "the question about Rock";
    EXPECT_EQ(areyousurewinskin::instance()->actionval.ObjectValue(), Ref<platform::Object>(rock));
    // Closing the question deletes nothing: Rock is still in the library at the end of the test.
    areyousurewinskin::instance()->CloseWindow();

    // A reload puts the empty playlist above: row 1 now shows it.
    fill({tabmodule::libraryPlaylist(), empty, rock, inFolder});
    // The remembered row is still 1, but its view now belongs to the empty playlist and not to
    // Rock. An empty playlist is deleted without a question, so going by the row number alone
    // would lose it at once. Both checks are needed: no question, and nothing removed.
    sources->DeletePlayliste(sources->CellTag[sources->cellclickrow]);
    EXPECT_FALSE(areyousurewinskin::exists());
    EXPECT_TRUE(tabmodule::curlibp()->playlist.contains(empty));

    // A fresh click on that row (not a double click) makes it the one to
    // delete.
    clock.advance(5e6);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, rowPoint(1));
    sources->DeletePlayliste(sources->CellTag[1]);
    EXPECT_FALSE(tabmodule::curlibp()->playlist.contains(empty));
    EXPECT_TRUE(tabmodule::curlibp()->playlist.contains(rock));
    EXPECT_FALSE(areyousurewinskin::exists());
}

TEST_F(PlaylistMenuTest, DuplicateCopiesNameTopFolderAndEntries)
{
    rock->topfolder_id = QStringLiteral("live-id");
    for (const char* title : {"One", "Two", "Three"}) {
        auto song = New<Song>();
        song->titlevalue = QString::fromUtf8(title);
        rock->itemvalue.append(New<plit>(song));
    }
    makeSources({tabmodule::libraryPlaylist(), rock, inFolder});
    // Row 0 is the library, so Rock's view is at row 1. It is fetched once and used for both
    // calls, so the second copy is again made from Rock and not from the first copy.
    const Ref<plitlivie> rockView = sources->CellTag[1];
    sources->Duplicate(rockView);
    sources->Duplicate(rockView);
    int copies = 0;
    Ref<plitli> copy;
    // The whole library is searched, as the test doesn't rely on where a copy is put. With two
    // matches, the later one is examined below.
    for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
        if (p->Name() == QStringLiteral("Rock Copy")) {
            ++copies;
            copy = p;
        }
    EXPECT_EQ(copies, 2); // no check for an existing name
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->topfolder_id, QStringLiteral("live-id"));
    EXPECT_EQ(copy->ParentFolderID, 0);
    EXPECT_TRUE(copy->AllowDelete && copy->AllowEdit);
    // Ubound() is the highest index, so 2 means three entries. The check stops the test before the
    // loop could read past the end.
    ASSERT_EQ(copy->Ubound(), 2);
    for (int i = 0; i < 3; ++i) {
        // Each entry has to be an object of its own with the same song title. If the copy shared
        // its entries with Rock, a change to one playlist would reach the other.
        EXPECT_NE(copy->itemvalue[i], rock->itemvalue[i]); // the playlist keeps copies
        EXPECT_EQ(copy->itemvalue[i]->oso->titlevalue, rock->itemvalue[i]->oso->titlevalue);
    }
    EXPECT_NE(copy->UniqueID, rock->UniqueID);
}

TEST_F(PlaylistMenuTest, RenameAsksTheMainWindowForTheRowsPlaylist)
{
    makeSources({rock});
    sources->Rename(sources->CellTag[0], 25);
    ASSERT_TRUE(namewinSkin::exists()) << "the name window is open";
    const Ref<namewinSkin> dialog = namewinSkin::instance();
    // The field starts with the present name, and the window carries both the action and the
    // playlist object. The answer can so be applied to the right playlist even if another has the
    // same name.
    EXPECT_EQ(dialog->NameField->Text(), "Rock");
    EXPECT_EQ(dialog->action, "renameplaylist");
    EXPECT_EQ(dialog->actionval.ObjectValue().get(), rock.get());
}

TEST_F(PlaylistMenuTest, ShownInTheTrackListAndTheDrawer)
{
    makeSources({rock});
    auto list = New<tlistsc>();
    auto drawer = New<drawerlistsc>();
    // The two lists have to be in the registry, because OpenIntlist() and OpenInDrawer() are given
    // only the playlist asked about and look up the lists themselves.
    mawra::tlist = list;
    mawra::drawerlist = drawer;
    // Every call makes a new view, so two views are never the same object. A positive answer must
    // come from the playlists inside them.
    const auto viewOf = [](const Ref<plitli>& p) { return New<plitlivie>(p); };
    EXPECT_FALSE(sources->OpenIntlist(viewOf(rock))); // the list shows nothing
    EXPECT_FALSE(sources->OpenInDrawer(viewOf(rock)));

    // Two playlists that differ from Rock but point to it, one through Parent and one through
    // Root. With either of them shown, Rock counts as open.
    auto child = New<plitli>();
    child->Parent = rock;
    auto rooted = New<plitli>();
    rooted->Root = rock;
    struct Case {
        const char* name;
        Ref<plitli> shown;
        Ref<plitli> asked;
        bool answer;
    };
    // Ordinary playlists are compared by object, not by name. File browsers and disk folders are
    // compared by kind, so two separate objects of one kind match, but a folder and a browser
    // don't.
    const std::vector<Case> cases = {
        {"the same playlist", rock, rock, true},
        {"an equal name is another playlist", named(New<plitli>(), "Rock"), rock, false},
        {"shown playlist's root", rooted, rock, true},
        {"shown playlist's parent", child, rock, true},
        {"any two file browsers", New<filebrowserplitli>(), New<filebrowserplitli>(), true},
        {"any two disk folders", New<FolderPlaylist>(), New<FolderPlaylist>(), true},
        {"a disk folder is no file browser", New<FolderPlaylist>(), New<filebrowserplitli>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->Current = viewOf(c.shown);
        drawer->Current = viewOf(c.shown);
        EXPECT_EQ(sources->OpenIntlist(viewOf(c.asked)), c.answer);
    }
    // The drawer answers from its own Current: with Rock shown there it says yes for Rock and no
    // for another playlist of the same library.
    drawer->Current = viewOf(rock);
    EXPECT_TRUE(sources->OpenInDrawer(viewOf(rock)));
    EXPECT_FALSE(sources->OpenInDrawer(viewOf(inFolder)));
}

} // namespace
