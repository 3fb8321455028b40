// New playlists and folders from the main window: numbered names that skip
// every name taken letter case aside, the name window's road (preset,
// place, confirm with Return or the button, Esc), typed names made unique,
// placement by the source list's or the drawer list's selection, the
// folder's own flags and target, and the user top folder.
#include "playliststest.h"

#include "model/lists/itunesplaylistclass.h"
#include "ui/lists/songlistsc.h"

#include <functional>

using platform::New;
using platform::Ref;
using playliststest::ownFolder;
using playliststest::playlist;

namespace {

class NewPlaylists : public playliststest::Fixture {};

// The source list's context menu road: mode 1, a name made at once.
TEST_F(NewPlaylists, NumberedNamesSkipEveryTakenNameLetterCaseAsideFoldersIncluded)
{
    struct Case {
        const char* what;
        std::function<QList<Ref<plitli>>()> present;
        bool folder;
        const char* made;
    };
    const std::vector<Case> cases{
        {"empty library", [] { return QList<Ref<plitli>>{}; }, false, "Playlist 1"},
        {"1 and 2 taken, case aside",
         [] { return QList<Ref<plitli>>{playlist("Playlist 1"), playlist("playlist 2")}; }, false, "Playlist 3"},
        {"a folder holds the number", [] { return QList<Ref<plitli>>{ownFolder("PLAYLIST 1")}; }, false, "Playlist 2"},
        {"a gap is filled",
         [] { return QList<Ref<plitli>>{playlist("Playlist 2"), playlist("Playlist 3")}; }, false, "Playlist 1"},
        {"a playlist holds a folder's number", [] { return QList<Ref<plitli>>{playlist("Folder 1")}; }, true,
         "Folder 2"},
        {"folder names are apart from playlist names", [] { return QList<Ref<plitli>>{playlist("Playlist 1")}; },
         true, "Folder 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library(c.present());
        const qsizetype before = tabmodule::curlibp()->playlist.size();
        if (c.folder)
            window->NewFolder(1, 1);
        else
            window->NewPlaylist(1, 1);
        EXPECT_EQ(tabmodule::curlibp()->playlist.size(), before + 1);
        const Ref<plitli> made = named(QString::fromUtf8(c.made));
        ASSERT_TRUE(made) << names().join(", ").toStdString();
        EXPECT_EQ(made->IsFolder, c.folder);
        EXPECT_EQ(selectedName(), made->Name()) << "the new one is shown selected";
        EXPECT_FALSE(namewinSkin::exists()) << "no name asked for";
    }
    // Any other mode does nothing.
    library({});
    window->NewPlaylist(2, 0);
    window->NewFolder(-1, 0);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_FALSE(namewinSkin::exists());
}

TEST_F(NewPlaylists, TheNameWindowAsksBesideTheSourcesPanelAndATakenNameGetsTheNextNumber)
{
    library({playlist("Gig"), playlist("gig 2"), playlist("Rock")});
    window->NewPlaylist(0, 1);
    Ref<namewinSkin> dialog = nameWindow();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->NameField->Text(), "New Playlist");
    EXPECT_EQ(dialog->NameField->SelStart(), 0);
    EXPECT_EQ(dialog->NameField->SelLength(), 12) << "typing replaces the preset";
    EXPECT_EQ(dialog->action, "newplaylistnamed");
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("new-playlist-name"),
                                    nameWindowImage()));
    typeAndConfirm(QStringLiteral("Gig"));
    EXPECT_FALSE(namewinSkin::exists()) << "closed on confirmation";
    EXPECT_EQ(names(), (QStringList{"Gig", "gig 2", "Gig 3", "Rock"})) << "made unique, sorted by name";
    EXPECT_EQ(selectedName(), "Gig 3");
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("new-playlist-sources"),
                                    drawn()));

    // The done button confirms as Return does.
    window->NewFolder(0, 0);
    dialog = nameWindow();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->NameField->Text(), "New Folder");
    EXPECT_EQ(dialog->NameField->SelLength(), 10);
    EXPECT_EQ(dialog->action, "newfoldernamed");
    QTest::keyClicks(nameCanvas(), QStringLiteral("Sets"));
    clickButton(dialog->donebutton);
    const Ref<plitli> sets = named(QStringLiteral("Sets"));
    ASSERT_TRUE(sets) << names().join(", ").toStdString();
    EXPECT_TRUE(sets->IsFolder);
    EXPECT_TRUE(sets->editableplaylist);
    EXPECT_FALSE(sets->AllowDelete);
}

TEST_F(NewPlaylists, TheNameWindowFollowsTheMainWindowAndItsCanvas)
{
    library({});
    window->window = New<windowm>();
    window->window->move(300, 200);
    window->interf = canvas;
    canvas->canvas()->move(7, 25);
    window->NewPlaylist(0, 0);
    ASSERT_TRUE(nameWindow());
    const QPoint forPlaylist = nameWindow()->window()->pos();
    // A folder's stands left of it by the sources panel's left.
    window->NewFolder(0, 0);
    ASSERT_TRUE(nameWindow());
    const QPoint forFolder = nameWindow()->window()->pos();
    window->interf = nullptr;
    window->window = nullptr;
    // The sources panel stands at (10, 10) on the canvas.
    EXPECT_EQ(forPlaylist, QPoint(300 + 7 + 5 + 10, 200 + 25 + 10 - 15));
    EXPECT_EQ(forFolder, QPoint(300 + 7 + 5, 200 + 25 + 10 - 15));
}

TEST_F(NewPlaylists, CancelAndEscCreateNothingAndAnEmptyNameIsKept)
{
    library({playlist("Rock")});
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    for (const Case& c : {Case{"Esc", [] { QTest::keyClick(nameCanvas(), Qt::Key_Escape); }},
                          Case{"Cancel", [this] { clickButton(nameWindow()->cancelbutton); }}}) {
        SCOPED_TRACE(c.what);
        window->NewPlaylist(0, 0);
        QTest::keyClicks(nameCanvas(), QStringLiteral("Never"));
        c.end();
        EXPECT_FALSE(namewinSkin::exists());
        EXPECT_EQ(names(), QStringList{"Rock"});
    }
    // An emptied field makes a playlist with no name.
    window->NewPlaylist(0, 0);
    QTest::keyClick(nameCanvas(), Qt::Key_Backspace);
    QTest::keyClick(nameCanvas(), Qt::Key_Return);
    EXPECT_EQ(names(), (QStringList{"", "Rock"}));
}

// A window the asking top-folder rename left open answers the new
// request, not the top folder.
TEST_F(NewPlaylists, ANameWindowTakenOverAnswersTheNewRequestOnly)
{
    library({});
    struct Asker : sc {
        int heard = 0;
        void action(int, const platform::Variant&, const platform::Variant&, const platform::Variant&,
                    const platform::Variant&) override
        {
            ++heard;
        }
    };
    const auto asker = New<Asker>();
    const Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->returnto(asker);
    dialog->action = QStringLiteral("renametopfolder");
    dialog->actionval = New<plitli>();
    dialog->ShowModeless();
    window->NewPlaylist(0, 0);
    typeAndConfirm(QStringLiteral("Taken Over"));
    EXPECT_EQ(asker->heard, 0);
    EXPECT_EQ(names(), QStringList{"Taken Over"});
}

// Where a new playlist goes by what is selected; the confirmed name always
// lets the rule run.
TEST_F(NewPlaylists, APlaylistGoesIntoTheSelectedOwnFolderOrBesideAPlaylistInOne)
{
    const Ref<plitli> gigs = ownFolder("Gigs");
    const Ref<plitli> inside = playlist("Inside", gigs->UniqueID);
    const Ref<plitli> top = playlist("Top");
    auto plain = playlist("Plain Folder");
    plain->IsFolder = true; // a folder of the program's, not one the user made
    auto tunes = New<iTunesPlaylistClass>();
    tunes->Name(QStringLiteral("Tunes"));
    tunes->ParentFolderID = gigs->UniqueID;
    struct Case {
        const char* what;
        Ref<plitli> selected;
        std::int64_t noPlacement;
        std::int64_t parent;
    };
    const std::vector<Case> cases{
        {"own folder", gigs, 0, gigs->UniqueID},
        {"playlist inside a folder", inside, 0, gigs->UniqueID},
        {"top-level playlist", top, 0, 0},
        {"folder not made by the user", plain, 0, 0},
        {"iTunes playlist inside a folder", tunes, 0, 0},
        {"nothing selected", nullptr, 0, 0},
        {"own folder, top level asked", gigs, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gigs->IsOpen = true;
        // The iTunes playlist stands in the row of a top-level playlist.
        library({gigs, inside, top, plain}, c.selected == tunes ? top : c.selected);
        if (c.selected == tunes)
            sources->CellTag[sources->listn()] = New<plitlivie>(tunes);
        ASSERT_EQ(selectedName(), c.selected ? c.selected->Name() : QString());
        window->NewPlaylist(1, c.noPlacement);
        const Ref<plitli> made = named(QStringLiteral("Playlist 1"));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->ParentFolderID, c.parent);
        EXPECT_EQ(selectedName(), "Playlist 1");
    }

    // Through the name window, with the folder selected at confirmation.
    gigs->IsOpen = false;
    library({gigs, inside, top}, top);
    window->NewPlaylist(0, 1);
    sources->listn(true, rowOf(gigs));
    typeAndConfirm(QStringLiteral("Late"));
    ASSERT_TRUE(named(QStringLiteral("Late")));
    EXPECT_EQ(named(QStringLiteral("Late"))->ParentFolderID, gigs->UniqueID) << "the dialog's answer places";
    EXPECT_TRUE(gigs->IsOpen);
}

TEST_F(NewPlaylists, InATabWithTheDrawerListItsPlaylistPlacesNotTheSourceList)
{
    const Ref<plitli> gigs = ownFolder("Gigs");
    const Ref<plitli> crates = ownFolder("Crates");
    const Ref<plitli> inCrates = playlist("Crate A", crates->UniqueID);
    Globals::ctab->ShowLibrarySub[7] = true;
    auto list = New<songListsc>();
    auto drawer = New<songListsc>();
    mawra::tlist = list;
    mawra::drawerlist = drawer;
    drawer->Current = New<plitlivie>(inCrates);
    library({gigs, crates, inCrates}, gigs);
    window->NewPlaylist(1, 0);
    ASSERT_TRUE(named(QStringLiteral("Playlist 1")));
    EXPECT_EQ(named(QStringLiteral("Playlist 1"))->ParentFolderID, crates->UniqueID);

    // A folder follows the drawer only while the library list shows no
    // playlist of the user's own, and then even when asked for the top.
    struct Case {
        const char* what;
        Ref<plitli> shown;
        std::int64_t noPlacement;
        std::int64_t parent;
    };
    const Ref<plitli> own = playlist("Own");
    const std::vector<Case> cases{
        {"library list shows the library", tabmodule::libraryPlaylist(), 0, crates->UniqueID},
        {"library list shows the library, top asked", tabmodule::libraryPlaylist(), 1, crates->UniqueID},
        {"library list shows an own playlist", own, 0, gigs->UniqueID},
        {"library list shows an own playlist, top asked", own, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library({gigs, crates, inCrates, own}, gigs);
        list->Current = New<plitlivie>(c.shown);
        window->NewFolder(1, c.noPlacement);
        const Ref<plitli> made = named(QStringLiteral("Folder 1"));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->ParentFolderID, c.parent);
        EXPECT_TRUE(made->IsFolder && made->editableplaylist && !made->AllowDelete);
    }
}

TEST_F(NewPlaylists, ANewPlaylistOrFolderJoinsTheCurrentUserTopFolder)
{
    mawra::sourcesextp->newtopfolder_gotname(QStringLiteral("Live"));
    library({});
    window->NewPlaylist(1, 0);
    window->NewFolder(1, 0);
    ASSERT_TRUE(named(QStringLiteral("Playlist 1")) && named(QStringLiteral("Folder 1")));
    EXPECT_EQ(named(QStringLiteral("Playlist 1"))->topfolder_id, "Live");
    EXPECT_EQ(named(QStringLiteral("Folder 1"))->topfolder_id, "Live");
    EXPECT_GE(rowOf(named(QStringLiteral("Folder 1"))), 0) << "listed under the top folder";

    // A top folder of the program's own leaves the tag empty.
    mawra::sourcesextp->setcurrenttopfolder(0);
    window->NewPlaylist(1, 0);
    ASSERT_TRUE(named(QStringLiteral("Playlist 2")));
    EXPECT_TRUE(named(QStringLiteral("Playlist 2"))->topfolder_id.isEmpty());
}

} // namespace
