// The file-browser tests' fixture: the locations list in its host at the
// left of an offscreen canvas with the generated skin, and the library track
// list beside it, registered as the main window's lists; the file browser's
// playlist and a temporary folder tree to browse. The stored locations, the
// options and the registry come back afterwards.
#pragma once

#include "tests/ui/songlist/painttest.h"
#include "tests/platform/scratch.h"

#include "base/common/dictvalues.h"
#include "model/lists/playlistkinds.h"
#include "platform/folderitem.h"
#include "platform/volumes.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/library/filebrowser/locationslistsc.h"
#include "ui/library/filebrowser/locationslistviewsc.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/locationicons.h"
#include "ui/library/sourcesext.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QDir>
#include <QTemporaryDir>

namespace locationstest {

using platform::FolderItem;
using platform::New;
using platform::Ref;

class Fixture : public painttest::Fixture {
protected:
    static constexpr std::int64_t listLeft = 10;
    static constexpr std::int64_t listTop = 10;
    static constexpr std::int64_t listWidth = 150;
    static constexpr std::int64_t listHeight = 160;

    void SetUp() override
    {
        painttest::Fixture::SetUp();
        savedLocations = FileBrowserModule::mawLocations;
        savedBrowser = Globals::filebrowserlist;
        savedTracks = mawra::tlist;
        savedLocationsList = mawra::locationslist;
        savedLocationsView = mawra::locationslistview;
        savedArea = mawra::libraryarea;
        savedSources = mawra::sourcesextp;
        // The top-folder controller that the library list reports its
        // playlists to.
        mawra::sourcesextp = New<sourcesext>();
        Globals::filebrowserlist = Module2::NewFileBrowserPlaylist(0);
        mawra::libraryarea = New<LibraryContainer>();
        const Ref<Pocture> stencil = imageModul::giff(QStringLiteral("dp_rowlocationicon"));
        FileBrowserModule::Locationiconh = FileBrowserModule::CreateIcon(false, stencil, true);
        FileBrowserModule::locationiconselh = FileBrowserModule::CreateIcon(true, stencil, true);
        FileBrowserModule::updateopts();
        ASSERT_TRUE(tree.isValid());
    }
    void TearDown() override
    {
        if (locations)
            locations->preparetoClose();
        if (tracks)
            tracks->preparetoClose();
        FileBrowserModule::mawLocations = savedLocations;
        Globals::filebrowserlist = savedBrowser;
        mawra::tlist = savedTracks;
        mawra::locationslist = savedLocationsList;
        mawra::locationslistview = savedLocationsView;
        mawra::libraryarea = savedArea;
        mawra::sourcesextp = savedSources;
        FileBrowserModule::selectcompare = {};
        painttest::Fixture::TearDown();
        FileBrowserModule::updateopts();
    }

    // A folder of the temporary tree, made with its parents.
    Ref<FolderItem> folder(const QString& relative)
    {
        QDir().mkpath(tree.filePath(relative));
        return New<FolderItem>(tree.filePath(relative));
    }
    // A file of the temporary tree holding that many bytes.
    Ref<FolderItem> file(const QString& relative, qint64 bytes = 0)
    {
        writeFile(tree.filePath(relative), QByteArray(int(bytes), 'x'));
        return New<FolderItem>(tree.filePath(relative));
    }

    // The locations list of these locations, built as the main window
    // builds it, with the library track list (showing a library playlist)
    // to its right. The panel counts as showing the file browser, as it
    // does whenever the locations list is on screen; the tests of entering
    // and leaving a folder listing set that back.
    void build(const QList<Ref<FolderItem>>& stored)
    {
        FileBrowserModule::mawLocations = stored;
        if (tracks)
            tracks->preparetoClose();
        makeCanvas(480, 220);
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("songs");
        host->bounder(200, 10, 240, 170);
        host->AddTo(canvas, 200, 10);
        tracks = New<tlistsc>();
        tracks->Construct();
        tracks->DefaultRowHeight(lineHeight, lineHeight);
        tracks->DefaultTextSize = 12;
        tracks->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(tracks);
        tracks->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}}), 1);
        mawra::tlist = tracks;
        tracks->LoadPlaylist(New<plitlivie>(songs(3)), -1);
        mawra::libraryarea->ShowFileBrowser = true;
        view = New<locationsListViewsc>();
        view->Constructor(QStringLiteral("locationslist"));
        view->bounder(listLeft, listTop, listWidth, listHeight);
        view->Construct();
        view->AddTo(canvas, listLeft, listTop);
        locations = New<locationslistsc>();
        view->SetItem(locations);
        locations->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
        locations->DefaultRowHeight(16, 16);
        locations->DefaultTextSize = 10;
        locations->DefaultFont = QStringLiteral("System");
        mawra::locationslist = locations;
        mawra::locationslistview = view;
        maw::LoadLocations();
    }

    // Canvas points of the locations list.
    QPoint locationPoint(std::int64_t x, std::int64_t y) const
    {
        return QPoint(int(view->lef + x), int(view->topp + y));
    }
    QPoint rowPoint(std::int64_t row) const { return locationPoint(40, row * 16 + 8); }
    void clickRow(std::int64_t row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(canvas->canvas(), button, {}, rowPoint(row));
    }
    // The stored locations' paths, "" for the top level.
    static QStringList stored()
    {
        QStringList paths;
        for (const Ref<FolderItem>& f : FileBrowserModule::mawLocations)
            paths << (f ? f->NativePath() : QString());
        return paths;
    }
    // What the library track list shows: its playlist's path text.
    QString shown() const
    {
        const Ref<plitli>& playlist = tracks->Current->playlist;
        if (!platform::IsA<filebrowserplitli>(playlist))
            return QStringLiteral("(library)");
        return platform::Cast<filebrowserplitli>(playlist)->locationpath;
    }

    QTemporaryDir tree;
    Ref<locationsListViewsc> view;
    Ref<locationslistsc> locations;
    // The library track list.
    Ref<tlistsc> tracks;

private:
    QList<Ref<FolderItem>> savedLocations;
    Ref<filebrowserplitli> savedBrowser;
    Ref<songListsc> savedTracks;
    Ref<plisterSuper> savedLocationsList;
    Ref<plistertsyd> savedLocationsView;
    Ref<LibraryContainer> savedArea;
    Ref<sourcesext> savedSources;
};

} // namespace locationstest
