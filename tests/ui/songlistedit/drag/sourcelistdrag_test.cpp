// Drags on the source list by QTest mouse input on the canvas: a playlist
// dragged onto a playlist that takes entries appends copies of all its
// entries and flashes that row; dragged onto a folder of the user's it moves
// into it, below the rows or onto a row that takes nothing back to the top
// level, and a folder never into itself or a folder inside it; files
// dragged in from outside onto the library row are imported.
#include "tests/ui/librarypanels/sourcelisttest.h"
#include "tests/support/wavefile.h"
#include "tests/ui/songlist/edittest.h"
#include "tests/ui/songlistedit/drag/dragtest.h"

#include "base/globals/skincolors.h"
#include "model/bridge/filemod.h"
#include "platform/softlib.h"
#include "model/songs/song.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/lists/songlistsc.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace sourcelisttest;
using platform::New;
using platform::Ref;

namespace {

QStringList titlesOf(const Ref<plitli>& playlist) { return edittest::titles(playlist->itemvalue); }

class SourceDrags : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedLists = {mawra::tlist, mawra::drawerlist};
        // Readable row colours for the grab: light rows, dark names, the
        // marked row blue with yellow text.
        MoreGlobals::ListColors[4] = {0xf0, 0xf0, 0xe8};
        MoreGlobals::ListColors[5] = {0xe0, 0xe8, 0xd0};
        MoreGlobals::ListColors[6] = {0x20, 0x20, 0x30};
        MoreGlobals::ListColors[8] = {0xff, 0xff, 0x00};
        MoreGlobals::ListColors[9] = {0x30, 0x60, 0xc0};
    }
    void TearDown() override
    {
        if (shown)
            shown->preparetoClose();
        mawra::tlist = savedLists[0];
        mawra::drawerlist = savedLists[1];
        Fixture::TearDown();
    }

    // An own playlist of the entries, or a folder of the user's; both may
    // be edited by hand.
    static Ref<plitli> own(const QString& name, std::int64_t id, std::int64_t parent, const QStringList& entries = {},
                           bool folder = false)
    {
        const Ref<plitli> p = addPlaylist(name, folder, parent);
        p->UniqueID = id;
        p->AllowDelete = true;
        p->AllowEdit = !folder;
        p->editableplaylist = folder;
        p->IsOpen = folder;
        for (const QString& title : entries)
            p->itemvalue.append(edittest::entry(title));
        return p;
    }

    // The source list loaded, in a list host that takes drops as the
    // sources panel's does, rows 16 high.
    void hostDropSources()
    {
        hostSources(200, 272, true);
        sources->LoadList(-1, false);
    }

    QPoint rowPoint(qsizetype row) const { return at(100, row * 16 + 8); }
    void moveTo(QPoint p) { QTest::mouseMove(canvas->canvas(), p); }
    // Starts a drag on the row and pulls it over the point.
    void startDrag(qsizetype row, QPoint to)
    {
        clock.advanceTicks(60);
        dragtest::pullOver(canvas->canvas(), rowPoint(row), to);
    }
    void dragAndDrop(qsizetype row, QPoint to)
    {
        startDrag(row, to);
        release(to);
    }
    QImage rowImage(qsizetype row)
    {
        canvas->DrawAll(nullptr, false, 0);
        const QPoint p = at(0, row * 16);
        return canvas->dbpv->pv->image().copy(p.x(), p.y(), 200, 16);
    }

    Ref<songListsc> shown;
    std::array<Ref<songListsc>, 2> savedLists;
};

TEST_F(SourceDrags, APlaylistDroppedOnAnAcceptingPlaylistAppendsCopiesOfAllItsEntriesAndFlashesTheRow)
{
    const Ref<plitli> alpha = own(QStringLiteral("Alpha"), 301, 0, {"a1", "a2", "a1"});
    const Ref<plitli> beta = own(QStringLiteral("Beta"), 302, 0, {"a1"});
    const Ref<plitli> locked = own(QStringLiteral("Gamma"), 303, 0, {"g1"});
    locked->NoManualFileAdding = true;
    hostDropSources();
    // The library list shows the target: it reloads with the new rows.
    shown = New<songListsc>();
    shown->Construct();
    shown->LoadPlaylist(New<plitlivie>(beta), -1);
    mawra::tlist = shown;
    const QImage plain = rowImage(rowOf(beta));

    // Over its own row the drag marks nothing, over a playlist that takes
    // no entries by hand neither; over another playlist it marks that row.
    startDrag(rowOf(alpha), rowPoint(rowOf(alpha)));
    EXPECT_FALSE(sources->BlinkInProgress);
    moveTo(rowPoint(rowOf(locked)));
    EXPECT_FALSE(sources->BlinkInProgress);
    moveTo(rowPoint(rowOf(beta)));
    EXPECT_TRUE(sources->BlinkInProgress);
    EXPECT_EQ(sources->BlinkRowValue, rowOf(beta));
    release(rowPoint(rowOf(beta)));

    EXPECT_EQ(titlesOf(beta), (QStringList{"a1", "a1", "a2", "a1"})) << "appended, duplicates included";
    for (qsizetype i = 1; i < beta->itemvalue.size(); ++i) {
        EXPECT_FALSE(alpha->itemvalue.contains(beta->itemvalue[i])) << "a copy: " << i;
        EXPECT_EQ(beta->itemvalue[i]->oso, alpha->itemvalue[i - 1]->oso) << "of the same song: " << i;
    }
    EXPECT_EQ(titlesOf(alpha), (QStringList{"a1", "a2", "a1"}));
    EXPECT_EQ(shown->ListCount(), 4);
    // The confirmation flash: the row drawn marked for four steps.
    EXPECT_EQ(sources->BlinkRowValue, rowOf(beta));
    EXPECT_TRUE(sources->BlinkInProgress);
    EXPECT_EQ(sources->BlinkCount, 4);
    const QImage flashing = rowImage(rowOf(beta));
    EXPECT_NE(flashing, plain);
    EXPECT_TRUE(guitest::saveScreen("ui-songlist-edit", "source-drop-flash", canvas->canvas()->grab().toImage()));

    // Dropped on its own row, or on the library row, nothing is added.
    sources->BlinkCount = 0;
    sources->BlinkInProgress = false;
    for (const qsizetype row : {rowOf(alpha), qsizetype(0)}) {
        SCOPED_TRACE(row);
        dragAndDrop(rowOf(alpha), rowPoint(row));
        EXPECT_EQ(titlesOf(alpha), (QStringList{"a1", "a2", "a1"}));
        EXPECT_EQ(tabmodule::libraryPlaylist()->itemvalue.size(), 0);
        EXPECT_EQ(sources->BlinkCount, 0) << "no flash";
        EXPECT_EQ(sources->BlinkRowValue, -1);
    }
}

TEST_F(SourceDrags, PlaylistsMoveIntoFoldersAndBackButAFolderNeverIntoItselfOrItsSubFolders)
{
    enum Target { OnFolder, OnSub, OnSelf, OnPlayLog, Below };
    const struct Case {
        const char* what;
        const char* dragged;
        Target target;
        std::int64_t folderParent, subParent, popParent;
        // The dragged playlist is stamped as changed.
        bool stamped;
    } cases[] = {
        {"a playlist into a folder", "Pop", OnFolder, 0, 100, 100, true},
        {"a playlist into a sub-folder", "Pop", OnSub, 0, 100, 200, true},
        // Into its own sub-folder the folder would hang from nothing: the
        // repair of the tree would put it back at the top, but stamped.
        {"a folder into its own sub-folder", "Folder", OnSub, 0, 100, 0, false},
        {"a folder onto itself", "Folder", OnSelf, 0, 100, 0, false},
        {"a sub-folder onto a row that takes nothing", "Sub", OnPlayLog, 0, 0, 0, true},
        {"a sub-folder below the rows", "Sub", Below, 0, 0, 0, true},
        // Listed flat, without folders, no drop moves a playlist.
        {"listed flat, a playlist of a folder below the rows", "Inner", Below, 0, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tabmodule::curlibp()->playlist.clear();
        const Ref<plitli> folder = own(QStringLiteral("Folder"), 100, 0, {}, true);
        const Ref<plitli> sub = own(QStringLiteral("Sub"), 200, 100, {}, true);
        const Ref<plitli> inner = own(QStringLiteral("Inner"), 201, 200, {"i1"});
        const Ref<plitli> pop = own(QStringLiteral("Pop"), 300, 0, {"p1"});
        if (!canvas)
            hostDropSources();
        const bool flat = QLatin1String(c.dragged) == QLatin1String("Inner");
        mawra::sourcesextp->listplaylistswithoutfolders = flat;
        sources->LoadList(-1, false);
        const QMap<QString, Ref<plitli>> byName{{"Folder", folder}, {"Sub", sub}, {"Pop", pop}, {"Inner", inner}};
        const Ref<plitli> dragged = byName[QLatin1String(c.dragged)];
        const qsizetype from = rowOf(dragged);
        ASSERT_GE(from, 0);
        const QPoint to = c.target == OnFolder    ? rowPoint(rowOf(folder))
                          : c.target == OnSub     ? rowPoint(rowOf(sub))
                          : c.target == OnSelf    ? rowPoint(from)
                          : c.target == OnPlayLog ? rowPoint(rowOf(Globals::RecentlyPlayed))
                                                  : rowPoint(sources->ListCount() + 2);
        startDrag(from, to);
        if (c.target == OnSelf)
            EXPECT_TRUE(sources->BlinkInProgress) << "a folder is marked over its own row";
        release(to);

        EXPECT_EQ(folder->ParentFolderID, c.folderParent);
        EXPECT_EQ(sub->ParentFolderID, c.subParent);
        EXPECT_EQ(pop->ParentFolderID, c.popParent);
        EXPECT_EQ(inner->ParentFolderID, 200);
        EXPECT_EQ(dragged->lastmodified.has_value(), c.stamped);
        if (!c.stamped)
            EXPECT_FALSE(sub->lastmodified.has_value()) << "nor the target";
        EXPECT_EQ(titlesOf(pop), QStringList{"p1"}) << "no entries moved with it";
        EXPECT_EQ(sources->BlinkCount, 0) << "a move does not flash";
        // The rows show the tree as it now stands.
        if (c.subParent == 0)
            EXPECT_EQ(sources->MyRowPocture[rowOf(sub)]->Depth, 0);
        if (c.popParent == 200)
            EXPECT_EQ(sources->MyRowPocture[rowOf(pop)]->Depth, 2);
    }
}

TEST_F(SourceDrags, FilesDraggedInFromOutsideOntoTheLibraryRowAreImported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names{"one.wav", "two.wav"};
    QList<QUrl> urls;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        writeWave16(path.toStdString(), 4800, 48000, [](std::uint32_t i) {
            const auto s = std::int16_t((i % 48) * 400);
            return std::pair{s, s};
        });
        urls << QUrl::fromLocalFile(path);
    }
    // Songs made from files measure their durations through the bundle's
    // engine.
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    const std::array<Ref<platform::Dictionary>, 2> dicts{Globals::PlaylistTrackDict, Globals::itunesiddict};
    Globals::PlaylistTrackDict = New<platform::Dictionary>();
    Globals::itunesiddict = New<platform::Dictionary>();
    // No folder tree for the library (the special lists restore the option).
    prefmo::liboption[2] = 0;
    const QStringList audio = filemod::fileExtensionsmac;
    filemod::fileExtensionsmac = {"WAV"};
    hostDropSources();
    canvas->finderDragDrop = true;

    QWidget* view = canvas->canvas();
    QMimeData data;
    data.setUrls(urls);
    const QPoint libraryRow = rowPoint(0);
    QDragEnterEvent enter(libraryRow, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    for (const QPoint p : {libraryRow + QPoint(0, -2), libraryRow}) {
        QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    EXPECT_TRUE(sources->BlinkInProgress) << "files mark the library row";
    EXPECT_EQ(sources->BlinkRowValue, 0);
    QDropEvent dropped(QPointF(libraryRow), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
    filemod::fileExtensionsmac = audio;
    platform::SetExecutableDirectory({});
    Globals::PlaylistTrackDict = dicts[0];
    Globals::itunesiddict = dicts[1];

    QStringList files;
    for (const Ref<plit>& e : tabmodule::libraryPlaylist()->itemvalue)
        files.append(QFileInfo(e->oso->path()).fileName());
    EXPECT_EQ(files, names);
    EXPECT_EQ(sources->BlinkRowValue, -1) << "files alone hand no folder to the import: no flash";

    // Entries that are not files mark no library row.
    const Ref<plitli> pop = own(QStringLiteral("Pop"), 300, 0, {"p1"});
    sources->LoadList(-1, false);
    startDrag(rowOf(pop), rowPoint(0));
    EXPECT_FALSE(sources->BlinkInProgress);
    release(rowPoint(0));
}

} // namespace
