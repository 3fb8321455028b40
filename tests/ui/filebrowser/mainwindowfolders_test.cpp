// The library panel's "File Browser" source in the started program's main
// window, reached as the user reaches it: a click on its row in the source
// list shows the folder listing in the library song list, a click on a
// location row beside it lists a temporary tree, a double click on a folder
// row opens that folder and Ctrl+Up goes back to its parent. Grab:
// build/screens/ui-file-browser/mainwindow-folder.png.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "base/globals/globalobjects.h"

#include "model/library/filebrowserstate.h"
#include "model/library/folderstructure.h"
#include "model/library/tabmodule.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/song.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::FolderItem;
using platform::Ref;

namespace {

class MainWindowFolders : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        savedLocations = FileBrowserModule::mawLocations;
    }
    void TearDown() override
    {
        FileBrowserModule::mawLocations = savedLocations;
        main()->LoadLocations();
    }

    // root/Artist A/{Album B/01 one.wav, Album C/x.wav}, root/Other/z.wav.
    static QString folderTree()
    {
        const QString root = roadtest::homeFolder(QStringLiteral("main browse root"));
        for (const char* file : {"Artist A/Album B/01 one.wav", "Artist A/Album C/x.wav", "Other/z.wav"})
            if (!QFile::exists(root + QLatin1Char('/') + QLatin1String(file)))
                roadtest::writeTone(root + QLatin1Char('/') + QLatin1String(file), 0.3, 440);
        return root;
    }

    // The middle of the row of a list hosted by the view, on the canvas.
    static QPoint hostedRow(const Ref<plistertsyd>& host, const Ref<plister>& list, std::int64_t row)
    {
        const std::int64_t height = list->DefaultRowHeight();
        return QPoint(int(host->RealLeftout() + 40),
                      int(host->RealTopout() + (row - list->ScrollPosition()) * height + height / 2));
    }
    static void clickOn(QPoint at)
    {
        QTest::qWait(700);
        QTest::mousePress(view(), Qt::LeftButton, {}, at);
        QTest::qWait(60);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
        QTest::qWait(60);
    }
    static void doubleClickOn(QPoint at)
    {
        QTest::qWait(700);
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(view(), Qt::LeftButton, {}, at);
            QTest::qWait(20);
            QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
            QTest::qWait(40);
        }
        QTest::qWait(100);
    }

    // The main window's canvas as drawn, under build/screens/ui-file-browser/.
    static bool saveGrab(const QString& name)
    {
        QTest::qWait(60);
        return guitest::saveScreen(QStringLiteral("ui-file-browser"), name, main()->interf->dbpv->pv->image());
    }

    // The titles of the library song list's rows, as it lists them.
    static QStringList shownRows()
    {
        QStringList rows;
        const Ref<songListsc>& list = mawra::tlist;
        for (std::int64_t row = 0; row < list->ListCount(); ++row) {
            const Ref<plit> entry = list->plit(row);
            rows.append(entry && entry->oso ? entry->oso->Title(0) : QStringLiteral("-"));
        }
        return rows;
    }
    // The folder the library song list's listing shows, or "-".
    static std::string shownFolder()
    {
        const Ref<plitlivie>& current = mawra::tlist->Current;
        const auto* listing = current ? dynamic_cast<filebrowserplitli*>(current->playlist.get()) : nullptr;
        if (!listing)
            return "-";
        return listing->Location() ? listing->Location()->NativePath().toStdString() : "Computer";
    }

    QList<Ref<FolderItem>> savedLocations;
};

TEST_F(MainWindowFolders, TheFileBrowserSourceListsAFolderOpensASubfolderAndCtrlUpGoesBack)
{
    const QString root = folderTree();
    // The temporary tree is one of the saved locations, as a folder dropped
    // on the locations list would be.
    FileBrowserModule::mawLocations.append(platform::New<FolderItem>(root));
    main()->LoadLocations();

    // The "File Browser" row of the source list.
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    const Ref<plistertsyd>& sourcesView = mawra::playlistmenucview;
    ASSERT_TRUE(sources && sourcesView && sourcesView->s_Visibleget()) << "the source list is shown";
    const std::int64_t browserRow = sources->listnPlaylist(Globals::filebrowserlist);
    ASSERT_TRUE(sources->PlaylistByIndex(browserRow) &&
                sources->PlaylistByIndex(browserRow)->playlist == Globals::filebrowserlist)
        << "the source list has a \"File Browser\" row";
    clickOn(hostedRow(sourcesView, sources, browserRow));
    EXPECT_EQ(sources->listn(), browserRow);
    ASSERT_NE(shownFolder(), "-") << "the library list shows the folder listing";
    EXPECT_EQ(mawra::tlist->Current, Globals::filebrowserlistview);

    // The locations list shows beside the listing; its last row is the tree.
    const Ref<plistertsyd>& locationsView = mawra::locationslistview;
    const Ref<plister> locations = platform::Cast<plister>(mawra::locationslist);
    ASSERT_TRUE(guitest::waitUntil([&] { return locationsView->s_Visibleget(); }, 3000))
        << "the locations list is shown beside a folder listing";
    ASSERT_EQ(locations->ListCount(), FileBrowserModule::mawLocations.size());
    clickOn(hostedRow(locationsView, locations, locations->ListCount() - 1));
    ASSERT_EQ(shownFolder(), root.toStdString());
    EXPECT_EQ(shownRows(), QStringList({"Artist A", "Other"}));

    // A double click on the "Artist A" row opens it.
    const Ref<songListsc>& tracks = mawra::tlist;
    doubleClickOn(roadtest::rowPoint(tracks, shownRows().indexOf(QStringLiteral("Artist A"))));
    ASSERT_EQ(shownFolder(), (root + QStringLiteral("/Artist A")).toStdString());
    EXPECT_EQ(shownRows(), QStringList({"Album B", "Album C"}));
    EXPECT_EQ(tracks->Current, Globals::filebrowserlistview) << "the source row follows the listing";
    EXPECT_TRUE(saveGrab(QStringLiteral("mainwindow-folder")));

    // Ctrl+Up held as a user holds it: the shortcuts are polled from the
    // keys down, so the keys stay down over a few polls. Back to the root.
    QTest::qWait(100);
    QTest::keyPress(view(), Qt::Key_Control);
    QTest::keyPress(view(), Qt::Key_Up, Qt::ControlModifier);
    QTest::qWait(250);
    QTest::keyRelease(view(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(view(), Qt::Key_Control, Qt::ControlModifier);
    QTest::qWait(100);
    ASSERT_EQ(shownFolder(), root.toStdString());
    EXPECT_EQ(shownRows(), QStringList({"Artist A", "Other"}));
    EXPECT_TRUE(saveGrab(QStringLiteral("mainwindow-parent")));
}

} // namespace

namespace {

// The library's "Folders": the start-up read leaves it unmade while the
// library's row is closed; an import opens the row, and with it the
// "Folders" row appears and lists the folders of the library's songs. The
// row's triangle closes and opens it again; a click on "Folders" lists the
// folders, and a double click on a folder opens it. Grab:
// build/screens/ui-file-browser/library-folders.png.
TEST_F(MainWindowFolders, TheLibrarysFoldersRowListsTheFoldersOfItsSongs)
{
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    ASSERT_TRUE(library->itemvalue.isEmpty()) << "a fresh home's library";
    ASSERT_FALSE(library->IsOpen);
    EXPECT_TRUE(LibFunctions::FolderStructureDeferred()) << "nothing has asked for the folders yet";
    main()->AddToLibrary(library, 0, {platform::New<FolderItem>(folderTree())});
    ASSERT_TRUE(guitest::waitUntil([] { return !main()->folderAddRunning; }, 10000)) << "the import ends within 10 s";
    ASSERT_EQ(library->itemvalue.size(), 3);
    ASSERT_TRUE(library->IsOpen) << "the import shows the library with its special rows";
    EXPECT_FALSE(LibFunctions::FolderStructureDeferred()) << "the \"Folders\" row made the folders";

    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    const Ref<plistertsyd>& sourcesView = mawra::playlistmenucview;
    ASSERT_TRUE(sources && sourcesView && sourcesView->s_Visibleget()) << "the source list is shown";
    const std::int64_t libraryRow = sources->listnPlaylist(library);
    ASSERT_GE(libraryRow, 0);
    const QPoint triangle = hostedRow(sourcesView, sources, libraryRow) - QPoint(35, 0);
    clickOn(triangle);
    ASSERT_FALSE(library->IsOpen) << "a click on the triangle closes the library's row";
    const auto hasRow = [&sources](const Ref<plitli>& playlist) {
        for (std::int64_t row = 0; row < sources->ListCount(); ++row)
            if (sources->PlaylistByIndex(row) && sources->PlaylistByIndex(row)->playlist == playlist)
                return true;
        return false;
    };
    EXPECT_FALSE(hasRow(LibFunctions::GroupPlaylistFolderStructureForView));
    clickOn(triangle);
    ASSERT_TRUE(library->IsOpen) << "and another opens it";
    ASSERT_TRUE(hasRow(LibFunctions::GroupPlaylistFolderStructureForView));

    const std::int64_t foldersRow = sources->listnPlaylist(LibFunctions::GroupPlaylistFolderStructureForView);
    ASSERT_GT(foldersRow, libraryRow) << "the \"Folders\" row stands below the library's";
    clickOn(hostedRow(sourcesView, sources, foldersRow));
    const Ref<songListsc>& tracks = mawra::tlist;
    ASSERT_TRUE(tracks->Current && tracks->Current->playlist == LibFunctions::GroupPlaylistFolderStructureForView);
    EXPECT_EQ(tracks->Current->playlist->Name(), QStringLiteral("Folders"));
    // The folders' rows, by their names (the list sorts them by its column).
    const auto names = [] {
        QStringList rows = shownRows();
        for (QString& row : rows)
            row = row.section(QStringLiteral("• "), -1);
        return rows;
    };
    QStringList top = names();
    const qsizetype artistRow = top.indexOf(QStringLiteral("Artist A"));
    top.sort();
    EXPECT_EQ(top, (QStringList{QStringLiteral("Artist A"), QStringLiteral("Other")}));
    EXPECT_TRUE(saveGrab(QStringLiteral("library-folders")));

    ASSERT_GE(artistRow, 0);
    doubleClickOn(roadtest::rowPoint(tracks, artistRow));
    QStringList albums = names();
    albums.sort();
    EXPECT_EQ(albums, (QStringList{QStringLiteral("Album B"), QStringLiteral("Album C")}));
}

} // namespace
