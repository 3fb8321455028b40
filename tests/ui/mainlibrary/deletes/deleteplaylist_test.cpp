// Deleting playlists and folders: the question in the shared question
// window, answered with real keys and clicks, its answer reaching the
// action buffer; the playlists that go at once, those never deleted, a
// folder's whole content, a second question replacing the first, the
// choice of the playlist when none is given and the source list's selection
// afterwards.
#include "deletestest.h"

#include "model/lists/sourceplaylists.h"
#include "model/library/logmodule.h"
#include "ui/library/panels/playlistviews.h"
#include "base/values/tabclass.h"

#include <gtest/gtest.h>

using deletestest::Fixture;
using platform::Ref;

namespace {

class DeletePlaylist : public Fixture {};

} // namespace

// The playlist question names it and captions "Cancel" and "Delete"; Esc and
// "Cancel" keep it, Return and "Delete" remove it and the source list no
// longer shows it.
TEST_F(DeletePlaylist, TheQuestionAsksAndOnlyDeleteRemoves)
{
    const Ref<plitli> x = own("X", 2);
    reloadSources();
    ASSERT_NE(sources()->listnPlaylist(x), 0) << "X has its row";

    struct Case {
        const char* name;
        bool byKey;
        Qt::Key key;
        bool confirm;
    };
    for (const Case& c : {Case{"Esc", true, Qt::Key_Escape, false}, Case{"Cancel", false, Qt::Key_unknown, false},
                          Case{"Return", true, Qt::Key_Return, true}}) {
        SCOPED_TRACE(c.name);
        maw::DeletePlaylist(x);
        const Ref<areyousurewinskin> q = question();
        ASSERT_TRUE(q) << "shown without waiting";
        EXPECT_EQ(q->AlertText->TextValue, "Are you sure you want to delete the playlist 'X'?");
        EXPECT_EQ(q->cancelbutton->Labeli, "Cancel");
        EXPECT_EQ(q->donebutton->Labeli, "Delete");
        if (std::string(c.name) == "Esc") {
            const QImage image = picture(*q->window());
            EXPECT_TRUE(guitest::saveScreen(deletestest::label, "delete-question", image));
            // The question is drawn in the message area.
            const QRgb back = image.pixel(2, 2);
            int inked = 0;
            for (int y = 14; y < 44; ++y)
                for (int x = 14; x < 352; ++x)
                    inked += image.pixel(x, y) != back;
            EXPECT_GT(inked, 100);
        }
        if (c.byKey)
            press(q, c.key);
        else
            clickOn(q, q->cancelbutton);
        EXPECT_FALSE(question()) << "either answer closes it";
        EXPECT_EQ(tabmodule::curlibp()->playlist.contains(x), !c.confirm);
        EXPECT_EQ(sources()->listnPlaylist(x) != 0, !c.confirm);
    }

    // The "Delete" button, on another playlist.
    const Ref<plitli> y = own("Y", 1);
    reloadSources();
    maw::DeletePlaylist(y);
    const Ref<areyousurewinskin> q = question();
    ASSERT_TRUE(q);
    clickOn(q, q->donebutton);
    EXPECT_FALSE(question());
    EXPECT_FALSE(tabmodule::curlibp()->playlist.contains(y));
}

// An empty playlist goes without a question; a folder is asked about with
// its own question, also when it is empty.
TEST_F(DeletePlaylist, AnEmptyPlaylistGoesAtOnceAFolderIsAlwaysAsked)
{
    const Ref<plitli> empty = own("Empty");
    const Ref<plitli> box = folder("Box");
    reloadSources();

    maw::DeletePlaylist(empty);
    EXPECT_FALSE(question());
    EXPECT_FALSE(tabmodule::curlibp()->playlist.contains(empty));
    EXPECT_EQ(sources()->listnPlaylist(empty), 0);

    maw::DeletePlaylist(box);
    const Ref<areyousurewinskin> q = question();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->AlertText->TextValue, "Are you sure you want to delete the folder 'Box' and its content?");
    EXPECT_TRUE(guitest::saveScreen(deletestest::label, "delete-folder-question", picture(*q->window())));
    press(q, Qt::Key_Escape);
    EXPECT_TRUE(tabmodule::curlibp()->playlist.contains(box));
}

// A deleted folder takes every playlist and folder inside it, at any depth;
// a playlist beside it and one at the top level stay.
TEST_F(DeletePlaylist, AFolderTakesItsContentAtAnyDepth)
{
    const Ref<plitli> outer = folder("Outer");
    const Ref<plitli> a = own("A", 1, outer);
    const Ref<plitli> middle = folder("Middle", outer);
    const Ref<plitli> b = own("B", 1, middle);
    const Ref<plitli> inner = folder("Inner", middle);
    const Ref<plitli> c = own("C", 0, inner);
    const Ref<plitli> other = folder("Other");
    const Ref<plitli> beside = own("Beside", 1, other);
    const Ref<plitli> top = own("Top", 1);
    reloadSources();

    maw::DeletePlaylist(outer);
    const Ref<areyousurewinskin> q = question();
    ASSERT_TRUE(q);
    press(q, Qt::Key_Return);
    QStringList left = libraryNames();
    left.sort();
    EXPECT_EQ(left, QStringList({"Beside", "Other", "Top"}));
    for (const Ref<plitli>& gone : {outer, a, middle, b, inner, c})
        EXPECT_EQ(sources()->listnPlaylist(gone), 0) << gone->Name().toStdString();
    EXPECT_NE(sources()->listnPlaylist(beside), 0);
}

// The question window is shared: asking about A, then about B, and
// confirming deletes B only; the answer carries the playlist asked about,
// whatever is selected by then.
TEST_F(DeletePlaylist, ASecondQuestionReplacesTheFirst)
{
    const Ref<plitli> a = own("A", 1);
    const Ref<plitli> b = own("B", 1);
    reloadSources();
    maw::DeletePlaylist(a);
    const Ref<areyousurewinskin> first = question();
    ASSERT_TRUE(first);
    maw::DeletePlaylist(b);
    const Ref<areyousurewinskin> second = question();
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first) << "one window, asked again";
    EXPECT_EQ(second->AlertText->TextValue, "Are you sure you want to delete the playlist 'B'?");
    sources()->listn(true, sources()->listnPlaylist(a));
    clickOn(second, second->donebutton);
    EXPECT_TRUE(tabmodule::curlibp()->playlist.contains(a));
    EXPECT_FALSE(tabmodule::curlibp()->playlist.contains(b));
}

// Playlists that may not be deleted are left alone without a question.
TEST_F(DeletePlaylist, PlaylistsThatMayNotBeDeletedAreLeftAlone)
{
    struct Case {
        const char* name;
        void (*spoil)(plitli&);
        bool inLibrary;
    };
    const std::vector<Case> cases = {
        {"no playlist deleting", [](plitli& p) { p.NoPlaylistDeleting = true; }, true},
        {"no manual file adding", [](plitli& p) { p.NoManualFileAdding = true; }, true},
        {"not editable", [](plitli& p) { p.AllowEdit = false; }, true},
        {"a library playlist", [](plitli& p) { p.Library = true; }, true},
        {"not of the current library", [](plitli&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<plitli> p = own(QString::fromUtf8(c.name), 0);
        c.spoil(*p);
        if (!c.inLibrary)
            tabmodule::curlibp()->playlist.removeAll(p);
        const QStringList before = libraryNames();
        maw::DeletePlaylist(p);
        EXPECT_FALSE(question());
        EXPECT_EQ(libraryNames(), before);
    }
    // The library's own playlist is never among the current library's
    // playlists.
    maw::DeletePlaylist(tabmodule::libraryPlaylist());
    EXPECT_FALSE(question());
}

// A play-log session playlist goes at once, without the other tests, and
// the library list shows the library again.
TEST_F(DeletePlaylist, ASessionLogGoesAtOnceAndTheLibraryListShowsTheLibrary)
{
    LogModule::Clear();
    const Ref<plitli> session = LogModule::CurrentSession();
    ASSERT_TRUE(session);
    ASSERT_EQ(session->SessionLog, 1);
    session->itemvalue.append(deletestest::track("played"));
    session->NoPlaylistDeleting = true;
    library->LoadPlaylist(PlaylistViews::GetPlaylistView(session), -1);

    maw::DeletePlaylist(session);
    EXPECT_FALSE(question());
    ASSERT_TRUE(library->Current);
    EXPECT_EQ(library->Current->playlist, tabmodule::libraryPlaylist());
    LogModule::Clear();
}

// Without a playlist given (the main menu's "Delete Playlist"), the one meant is the source list's last
// selected one, else the library list's, else (a tab with the drawer) the
// drawer's; the special playlists never qualify in the first two steps.
TEST_F(DeletePlaylist, WithoutAPlaylistTheSourceAndLibraryListsChooseIt)
{
    const Ref<plitli> picked = own("Picked", 1);
    const Ref<plitli> shown = own("Shown", 1);
    const Ref<plitli> drawn = own("Drawn", 1);
    reloadSources();
    auto drawer = platform::New<songListsc>();
    drawer->Construct();
    drawer->Current = PlaylistViews::GetPlaylistView(drawn);
    mawra::drawerlist = drawer;

    struct Case {
        const char* name;
        Ref<plitli> lastSelected;
        Ref<plitli> libraryShows;
        bool drawerTab;
        const char* asked; // nullptr: no question
        bool byMainMenu = false;
    };
    const std::vector<Case> cases = {
        {"the last selected", picked, shown, false, "Picked"},
        {"the main menu's item", picked, shown, false, "Picked", true},
        {"the library list's", tabmodule::libraryPlaylist(), shown, false, "Shown"},
        {"the drawer's", tabmodule::libraryPlaylist(), tabmodule::libraryPlaylist(), true, "Drawn"},
        {"only special playlists", tabmodule::libraryPlaylist(), tabmodule::SearchesPlaylist(), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The library's row selected (selecting shows it in the library
        // list), then the state of the case.
        sources()->listn(true, 0);
        sources()->lastselectedplaylist = c.lastSelected;
        library->Current = PlaylistViews::GetPlaylistView(c.libraryShows);
        Globals::ctab->ShowLibrarySub[7] = c.drawerTab;
        if (c.byMainMenu)
            Globals::mainWindow->interf_MainMenuSelection(nullptr, QStringLiteral("Delete Playlist"));
        else
            maw::DeletePlaylist(nullptr);
        const Ref<areyousurewinskin> q = question();
        if (!c.asked) {
            EXPECT_FALSE(q);
            continue;
        }
        ASSERT_TRUE(q);
        EXPECT_EQ(q->AlertText->TextValue,
                  QStringLiteral("Are you sure you want to delete the playlist '%1'?").arg(QString::fromUtf8(c.asked)));
        press(q, Qt::Key_Escape);
    }
    Globals::ctab->ShowLibrarySub[7] = false;
    sources()->lastselectedplaylist = nullptr;
}

// After deleting, the row at the old selection is selected, or the new last
// row when the deleted one was last; row 0 when none was selected.
TEST_F(DeletePlaylist, TheSelectionStaysWithinTheRows)
{
    own("Alpha");
    own("Beta");
    const Ref<plitli> zulu = own("Zulu");
    reloadSources();
    const std::int64_t lastRow = sources()->ListCount() - 1;
    ASSERT_EQ(sources()->listnPlaylist(zulu), lastRow) << "sorted by name, Zulu last";

    sources()->listn(true, lastRow);
    maw::DeletePlaylist(zulu);
    EXPECT_EQ(sources()->ListCount(), lastRow);
    EXPECT_EQ(sources()->listn(), lastRow - 1) << "the new last row";

    const Ref<plitli> beta = tabmodule::curlibp()->playlist[libraryNames().indexOf("Beta")];
    sources()->UnSelectAll();
    ASSERT_EQ(sources()->listn(), -1);
    maw::DeletePlaylistContinue(beta);
    EXPECT_EQ(sources()->listn(), 0);
}
