// The library's folder drops and row drags on the started program: a folder
// dropped from outside onto the library list adds its audio files in name
// order once and the list shows them; drops that bring no audio change
// nothing; a press-and-drag of selected library rows carries the library's
// own entries, rows of another list go as copies; the key poller's actions
// reach the window in order.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/kit/controls/internaldragitem.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

using platform::Ref;

namespace {

// The file names of the entries, in order.
QStringList fileNames(const QList<Ref<plit>>& entries)
{
    QStringList names;
    for (const Ref<plit>& entry : entries)
        names.append(QFileInfo(QUrl(entry->oso->path()).toLocalFile()).fileName());
    return names;
}

QList<Ref<plit>> rows(const Ref<songListsc>& list)
{
    QList<Ref<plit>> entries;
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        entries.append(list->plit(row));
    return entries;
}

const QList<Ref<plit>>& library() { return tabmodule::libraryPlaylist()->itemvalue; }

class LibraryDrops : public roadtest::StartedProgram {
protected:
    // A folder of the name with tones beside and under sub-folders, a
    // hidden tone and a text file, neither of them audio to add.
    static QString toneFolder(const QString& name)
    {
        const QString folder = roadtest::homeFolder(name);
        for (const char* file : {"b tone.wav", "a tone.wav", "sub/c tone.wav", "sub/deeper/a deep.wav",
                                 "an empty folder/.keep", ".hidden.wav"})
            roadtest::writeTone(folder + QLatin1Char('/') + QLatin1String(file), 0.5, 440);
        QFile text(folder + QStringLiteral("/notes.txt"));
        text.open(QIODevice::WriteOnly);
        text.write("not audio");
        return folder;
    }
    static const QStringList& folderFiles()
    {
        static const QStringList names = {QStringLiteral("a tone.wav"), QStringLiteral("b tone.wav"),
                                          QStringLiteral("c tone.wav"), QStringLiteral("a deep.wav")};
        return names;
    }
    static QPoint libraryListMiddle()
    {
        const Ref<songListsc> list = mawra::tlist;
        return QPoint(int(list->Left() + list->Width() / 2), int(list->Top() + list->Height() / 2));
    }
    // The folder import runs on the window's worker thread and the slow
    // pass completes it: until then.
    static bool imported()
    {
        return guitest::waitUntil([] { return !main()->folderAddRunning; }, 10000);
    }
    static bool dropped(const QStringList& paths, QPoint at)
    {
        const bool taken = dropFiles(paths, at);
        EXPECT_TRUE(imported()) << "the import ends within 10 s";
        return taken;
    }
    static void addFolder(const QString& folder)
    {
        main()->AddToLibrary(tabmodule::libraryPlaylist(), library().size(),
                             {platform::New<platform::FolderItem>(folder)});
        EXPECT_TRUE(imported()) << "the import ends within 10 s";
    }
};

TEST_F(LibraryDrops, AFolderDroppedOnTheLibraryListAddsItsAudioFilesInNameOrderOnce)
{
    const Ref<songListsc> list = mawra::tlist;
    ASSERT_TRUE(list && list->Height() >= 30 && list->Width() > 100) << "the library list is shown";
    ASSERT_TRUE(list->Library());
    const QString folder = toneFolder(QStringLiteral("drop"));
    const qsizetype before = library().size();

    ASSERT_TRUE(dropped({folder}, libraryListMiddle()));
    EXPECT_EQ(fileNames(library().mid(before)), folderFiles());
    EXPECT_EQ(fileNames(rows(list).mid(before)), folderFiles()) << "the list shows them at once";
    EXPECT_EQ(fileNames(Globals::LastImportPlaylist->itemvalue), folderFiles());
    save(QStringLiteral("drops-folder"));

    // The same folder again adds nothing; a single file dropped with it is
    // read and added at once, and "Last Added" is then the folder import's.
    const QString single = roadtest::homeFolder(QStringLiteral("single")) + QStringLiteral("/z single.wav");
    roadtest::writeTone(single, 0.5, 660);
    ASSERT_TRUE(dropped({folder, single}, libraryListMiddle()));
    QStringList withSingle = folderFiles();
    withSingle.append(QStringLiteral("z single.wav"));
    EXPECT_EQ(fileNames(library().mid(before)), withSingle);
    EXPECT_EQ(list->ListCount(), before + 5);
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty()) << "the folder held nothing new";
}

TEST_F(LibraryDrops, AFolderAddedForAPlaylistAlsoGoesIntoItBeforeTheRowGiven)
{
    const Ref<plitli> playlist = Globals::MasterPlaylist;
    ASSERT_TRUE(playlist);
    const auto marker = platform::New<Song>();
    playlist->Insert(0, platform::New<plit>(marker));
    const qsizetype before = library().size();
    main()->AddToLibrary(playlist, 0, {platform::New<platform::FolderItem>(toneFolder(QStringLiteral("for a list")))});
    ASSERT_TRUE(imported());
    EXPECT_EQ(fileNames(library().mid(before)), folderFiles());
    ASSERT_EQ(playlist->itemvalue.size(), 5);
    EXPECT_EQ(fileNames(playlist->itemvalue.mid(0, 4)), folderFiles());
    EXPECT_EQ(playlist->itemvalue[4]->oso, marker) << "the row given moved down";
    EXPECT_EQ(playlist->itemvalue[0]->oso, library()[before]->oso) << "the library's own song";
    const Ref<songListsc> shown = mawra::sublist;
    ASSERT_TRUE(shown->Current && shown->Current->playlist == playlist);
    EXPECT_EQ(shown->ListCount(), 5) << "the list that shows it shows the new rows";
    EXPECT_EQ(shown->SelectedRows(), (std::vector<std::int64_t>{0, 1, 2, 3}));
    playlist->itemvalue.clear();
    shown->Load(-1);
}

TEST_F(LibraryDrops, DropsThatBringNoAudioChangeNothing)
{
    const Ref<songListsc> list = mawra::tlist;
    const QString folder = toneFolder(QStringLiteral("nothing new"));
    addFolder(folder);
    const qsizetype count = library().size();
    ASSERT_EQ(list->ListCount(), count);

    // A folder that is gone, an empty folder, a text file; then the list's
    // own rows dropped back onto it.
    for (const QString& path : {QDir::homePath() + QStringLiteral("/gone"), folder + QStringLiteral("/an empty folder"),
                                folder + QStringLiteral("/notes.txt")}) {
        SCOPED_TRACE(path.toStdString());
        dropped({path}, libraryListMiddle());
        EXPECT_EQ(library().size(), count);
        EXPECT_EQ(list->ListCount(), count);
    }
    auto own = platform::New<InternalDragItem>(list->RealName);
    own->plit.push_back(list->plit(0));
    list->Event_DropObject(own);
    EXPECT_EQ(library().size(), count);
    EXPECT_EQ(list->DropRow, -1);
    EXPECT_EQ(list->LastDropRow, -2);
}

TEST_F(LibraryDrops, APressAndDragOfSelectedLibraryRowsCarriesTheLibrarysOwnEntries)
{
    const Ref<songListsc> list = mawra::tlist;
    addFolder(toneFolder(QStringLiteral("drag")));
    ASSERT_GE(list->ListCount(), 3);

    // Rows 1 and 2 selected, a press on row 1 and a drag away from it.
    list->SetSelection(1, 2);
    ASSERT_EQ(list->Selcount(), 2);
    main()->interf->CurrentDragItem = nullptr;
    const QPoint from = roadtest::rowPoint(list, 1);
    dragWithMouse(from, from + QPoint(40, 12), 3, false);
    const Ref<InternalDragItem> item = main()->interf->CurrentDragItem;
    save(QStringLiteral("drags-library-rows"));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, from);
    ASSERT_TRUE(item) << "a drag started";
    ASSERT_EQ(item->plit.size(), 2u);
    EXPECT_EQ(item->plit[0], list->plit(1)) << "the library's own entry, not a copy";
    EXPECT_EQ(item->plit[1], list->plit(2));
    EXPECT_EQ(item->Origin, QStringLiteral("tlist"));
    EXPECT_TRUE(item->ShowPoctureAlways);
    EXPECT_TRUE(list->DragStarted);
    EXPECT_EQ(list->dragged, 1);

    // With nothing selected a drag carries nothing and does not start.
    list->UnSelectAll();
    auto empty = platform::New<InternalDragItem>(list->RealName);
    EXPECT_FALSE(list->Event_DragRow(empty, 0));
    EXPECT_TRUE(empty->plit.empty());
}

TEST_F(LibraryDrops, RowsOfAnotherListAreDraggedAsCopies)
{
    addFolder(toneFolder(QStringLiteral("copies")));
    const Ref<songListsc> playlist = mawra::sublist;
    ASSERT_TRUE(playlist && playlist->Current);
    const Ref<plitli> shown = playlist->Current->playlist;
    const qsizetype before = shown->itemvalue.size();
    shown->Insert(0, library().mid(0, 2));
    playlist->Load(-1);
    ASSERT_EQ(playlist->ListCount(), before + 2);
    playlist->SetSelection(0, 2);
    auto item = platform::New<InternalDragItem>(playlist->RealName);
    EXPECT_TRUE(playlist->Event_DragRow(item, 0));
    ASSERT_EQ(item->plit.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(item->plit[i], playlist->plit(std::int64_t(i)));
        EXPECT_EQ(item->plit[i]->oso, playlist->plit(std::int64_t(i))->oso) << "the same song";
    }
    EXPECT_EQ(item->Origin, playlist->RealName);
    shown->itemvalue.remove(0, 2);
    playlist->Load(-1);
}

TEST_F(LibraryDrops, TheKeyPollersActionsReachTheWindowInOrder)
{
    guitest::MawRequests requests;
    auto shortcut = platform::New<KeyShortcutContainer>();
    main()->KeyInput->PressDown(QStringLiteral("Deck Left: Play"), shortcut, 1);
    main()->KeyInput->PressUp(QStringLiteral("Deck Left: Play"), shortcut);
    main()->KeyInput->PressDown(QStringLiteral("Lists: Scroll Down"), shortcut, 1);
    const struct {
        const char* name;
        bool down;
    } expected[] = {{"Deck Left: Play", true}, {"Deck Left: Play", false}, {"Lists: Scroll Down", true}};
    ASSERT_EQ(requests.keyActions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(requests.keyActions[i].name, QLatin1String(expected[i].name)) << i;
        EXPECT_EQ(requests.keyActions[i].down, expected[i].down) << i;
        EXPECT_FALSE(requests.keyActions[i].held) << i;
    }
}

} // namespace
