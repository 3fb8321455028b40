// A source list that records what it raises to its owner and answers which
// view the song list and the drawer show, hosted in a list host on an
// offscreen canvas with the generated skin, known list colours and a manual
// clock; rows are given as playlists with depth and folder flag.
#pragma once

#include "tests/ui/kit/lists/listtest.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/sourceplaylists.h"
#include "model/library/folderstructure.h"
#include "model/library/logmodule.h"
#include "ui/library/panels/playlistviews.h"
#include "base/globals/globalsettings.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"

#include <QStringList>

namespace sourcetest {

using platform::New;
using platform::Ref;

// SetUp puts these six colours into list colour slots 4 to 9. They are far enough apart for the
// pixel tests to tell them from one another, also where a tolerance of 40 is allowed, so keep that
// distance when changing one.
inline const platform::Color listBack{0xf0, 0xf0, 0xe8};
inline const platform::Color listMod{0xe0, 0xe8, 0xd0};
inline const platform::Color text{0x20, 0x20, 0x30};
inline const platform::Color misc{0xc0, 0xa0, 0x70};
inline const platform::Color textSel{0xff, 0xff, 0x00};
inline const platform::Color backSel{0x30, 0x60, 0xc0};

// The overrides do not call the base class: they add a line to events, in call order, or answer
// from inList and inDrawer. A test can thus check what the list raises without an owner being
// present.
class Sources : public SourceListbox {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y) override
    {
        // The recorded name is CellClick, without the method's last letter, and expectations have
        // to match that text.
        events << QStringLiteral("CellClick(%1,%2,%3,%4)").arg(row).arg(column).arg(x).arg(y);
        return false;
    }
    bool keydown(const QString& key) override
    {
        // Only the first UTF-16 unit is recorded, as a number: "a" gives keydown(97). An empty key
        // gives keydown(-1), which also avoids reading at(0) of an empty string.
        events << QStringLiteral("keydown(%1)").arg(key.isEmpty() ? -1 : key.at(0).unicode());
        return false;
    }
    void Rename(const Ref<plitlivie>& view, std::int64_t y) override
    {
        // The view and its playlist are used unchecked, so both must be set.
        events << QStringLiteral("Rename(%1,%2)").arg(view->playlist->Name()).arg(y);
    }
    void GotFocus() override { events << QStringLiteral("GotFocus"); }
    void LostFocus() override { events << QStringLiteral("LostFocus"); }
    void Open() override { events << QStringLiteral("Open"); }
    // The test for a view comes first because inList starts out empty: without it, an empty view
    // would equal an empty inList and count as shown.
    bool OpenIntlist(const Ref<plitlivie>& view) override { return view && view == inList; }
    bool OpenInDrawer(const Ref<plitlivie>& view) override { return view && view == inDrawer; }

    // makeSources clears this at its end, so a test sees just what happened after the list was
    // built.
    QStringList events;
    Ref<plitlivie> inList;
    Ref<plitlivie> inDrawer;
};

// One row of a fixture: its playlist, depth and folder flag.
struct Row {
    // The constructor is not explicit, so tests can write rows as plain braces. Depth and folder
    // flag belong to the row and are not taken from the playlist; a test that wants both to agree
    // passes both.
    Row(Ref<plitli> p, std::int64_t d = 0, bool f = false, Ref<plitlivie> v = nullptr)
        : playlist(std::move(p)), depth(d), folder(f), view(std::move(v))
    {
    }
    Ref<plitli> playlist;
    std::int64_t depth;
    bool folder;
    // The row's view; a new one on the playlist when none.
    Ref<plitlivie> view;
};

inline Ref<plitli> playlist(const QString& name, bool isFolder = false, bool open = false)
{
    auto p = New<plitli>();
    p->Name(name);
    p->IsFolder = isFolder;
    p->IsOpen = open;
    return p;
}

// A 16 x 32 skin-style icon: a solid upper half over an opaque mask.
inline Ref<Pocture> icon(platform::Color colour)
{
    // The fill covers the whole 16 x 16 picture, so the drawn icon's width can be read on a single
    // line as the span of one colour.
    auto picture = New<Pocture>(16, 16, 32);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, 16, 16);
    return picture;
}

// A test calls makeSources, or useLibrary first when it wants rows loaded from a library. TearDown
// undoes both, and it also copes with a test that has already closed its list or never built one.
class Fixture : public listtest::Fixture {
protected:
    void SetUp() override
    {
        listtest::Fixture::SetUp();
        // Both globals are saved before anything changes them, and TearDown puts them back.
        savedRowHeight = Globals::SourceRowHeight;
        savedTab = Globals::ctab;
        // Without a current tab the drawer cannot count as shown; a test that needs it sets a tab
        // of its own.
        Globals::ctab = nullptr;
        // The slots are written afresh before each test, so a test may overwrite them.
        MoreGlobals::ListColors[4] = listBack;
        MoreGlobals::ListColors[5] = listMod;
        MoreGlobals::ListColors[6] = text;
        MoreGlobals::ListColors[7] = misc;
        MoreGlobals::ListColors[8] = textSel;
        MoreGlobals::ListColors[9] = backSel;
    }
    void TearDown() override
    {
        // Tests that build several lists in a loop leave this null after the last one.
        if (sources)
            sources->preparetoClose();
        sources = nullptr;
        Globals::SourceRowHeight = savedRowHeight;
        Globals::ctab = savedTab;
        // The list is closed and released above before the globals it was loaded from change back.
        // Without a test library this call does nothing.
        restoreLibrary();
        listtest::Fixture::TearDown();
    }

    // A source list with these rows in a host of that size at (10, 10),
    // rows as high as the row-height setting.
    void makeSources(const std::vector<Row>& rows, std::int64_t rowHeight = 18, std::int64_t width = 200,
                     std::int64_t height = 240)
    {
        // The setting is written before the list exists, so the list is built under the height the
        // caller asked for.
        Globals::SourceRowHeight = rowHeight;
        // The canvas is 60 larger than the host each way: 10 before it, from the position used
        // below, and 50 after it.
        makeCanvas(int(width + 60), int(height + 60));
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("sources");
        host->bounder(10, 10, width, height);
        host->AddTo(canvas, 10, 10);
        sources = New<Sources>();
        sources->DefaultRowHeight(-1, rowHeight);
        sources->DefaultTextSize = 12;
        sources->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(sources);
        // One column takes the full width of the host, so a row's x runs from 0 to width - 1.
        sources->UpdateColumns(listtest::columns({int(width)}), 1);
        // A row with a view of its own keeps that very object, which matters where views are
        // compared by identity. Each row gets a new icon in the colour that the drawing tests look
        // for.
        for (const Row& row : rows)
            sources->AddRow(row.view ? row.view : New<plitlivie>(row.playlist), icon(platform::Color{0x80, 0x20, 0x20}), row.depth,
                            row.folder);
        // Building the list may raise events too, and these are dropped here.
        sources->events.clear();
    }
    // A current library holding these playlists, each with its view, and the
    // program's own lists and views the source list shows, so that a reload
    // finds everything it lists.
    void useLibrary(const QList<Ref<plitli>>& playlists)
    {
        // A second call in one test must first put the real values back; otherwise the test
        // library of the first call would be saved as the original.
        restoreLibrary();
        // The values fill Saved by position, so their order must be that of its fields. Several
        // neighbours share a type, and swapping two would still compile. A further global needs a
        // field, an entry here and a line in restoreLibrary.
        saved = Saved{tabmodule::libraries(), tabmodule::curlib, Globals::Prefs, prefmo::liboption,
                      Globals::ShowiTunesPlaylistsValue, Globals::useituneslibrary, Globals::RecentlyPlayed,
                      Globals::DrawerListTemp, Globals::DrawerListTempView, Globals::filebrowserlist,
                      Globals::filebrowserlistview, Globals::LastImportPlaylist, PlaylistViews::LastImportPlaylistView,
                      PlaylistViews::GroupPlaylistArtistview, PlaylistViews::GroupPlaylistAlbumview,
                      PlaylistViews::GroupPlaylistGenreview, LibFunctions::GroupPlaylistFolderStructureForView,
                      prefmo::duplTempList, prefmo::duplTempListView, mawra::sourcesextp};
        library = New<plitLibrary>();
        for (const Ref<plitli>& p : playlists) {
            // Playlists and views are appended in pairs, so index i means the same playlist in
            // both lists. libraryView relies on this.
            library->playlist.append(p);
            library->playlistviewvalue.append(New<plitlivie>(p));
        }
        // The test library is the only one, so index 0 is the current library.
        tabmodule::libraries() = {library};
        tabmodule::curlib = 0;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        prefmo::liboption[1] = 0;
        prefmo::liboption[2] = 1;
        Globals::ShowiTunesPlaylistsValue = false;
        Globals::useituneslibrary = false;
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        Globals::RecentlyPlayed->KeepContentFolder = true;
        Globals::DrawerListTemp = Module2::NewLockedPlaylist(QStringLiteral("Temp Playlist"));
        // The view is made on the playlist assigned just before; the other list and view pairs
        // below keep the same order.
        Globals::DrawerListTempView = New<plitlivie>(Globals::DrawerListTemp);
        Globals::filebrowserlist = New<filebrowserplitli>();
        Globals::filebrowserlistview = New<plitlivie>(Globals::filebrowserlist);
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        PlaylistViews::LastImportPlaylistView = New<plitlivie>(Globals::LastImportPlaylist);
        // The loop goes over the addresses of the three globals, so each receives a separate view
        // on a separate empty playlist.
        for (auto* group : {&PlaylistViews::GroupPlaylistArtistview, &PlaylistViews::GroupPlaylistAlbumview,
                            &PlaylistViews::GroupPlaylistGenreview})
            *group = New<plitlivie>(New<plitli>());
        LibFunctions::GroupPlaylistFolderStructureForView = Module2::NewGroupPlaylist();
        prefmo::duplTempList = nullptr;
        prefmo::duplTempListView = nullptr;
        mawra::sourcesextp = New<sourcesext>();
    }
    void restoreLibrary()
    {
        // The library reference also tells whether anything was saved. Without this check, a test
        // that never called useLibrary would overwrite the globals with empty values.
        if (!library)
            return;
        tabmodule::libraries() = saved.libraries;
        tabmodule::curlib = saved.curlib;
        Globals::Prefs = saved.prefs;
        prefmo::liboption = saved.liboption;
        Globals::ShowiTunesPlaylistsValue = saved.showiTunes;
        Globals::useituneslibrary = saved.useiTunes;
        Globals::RecentlyPlayed = saved.recent;
        Globals::DrawerListTemp = saved.temp;
        Globals::DrawerListTempView = saved.tempView;
        Globals::filebrowserlist = saved.browser;
        Globals::filebrowserlistview = saved.browserView;
        Globals::LastImportPlaylist = saved.lastImport;
        PlaylistViews::LastImportPlaylistView = saved.lastImportView;
        PlaylistViews::GroupPlaylistArtistview = saved.artists;
        PlaylistViews::GroupPlaylistAlbumview = saved.albums;
        PlaylistViews::GroupPlaylistGenreview = saved.genres;
        LibFunctions::GroupPlaylistFolderStructureForView = saved.folders;
        prefmo::duplTempList = saved.dupl;
        prefmo::duplTempListView = saved.duplView;
        mawra::sourcesextp = saved.ext;
        // This releases the saved objects, and clearing library below makes a further call
        // harmless and lets useLibrary save anew.
        saved = {};
        library = nullptr;
    }
    // The library's own view of its playlist i.
    Ref<plitlivie> libraryView(qsizetype i) const { return library->playlistviewvalue.value(i); }

    // The row height is read from the list, so the same call works at both scales. At height 18,
    // cell(1, 150, 9) is the point (150, 27) of the list. Rows past the last playlist are allowed.
    QPoint cell(std::int64_t displayRow, std::int64_t x, std::int64_t y) const
    {
        return at(x, displayRow * sources->DefaultRowHeight() + y);
    }
    // For a row out of range value() returns an empty view, where indexing would not be allowed.
    Ref<plitlivie> view(std::int64_t row) const { return sources->CellTag.value(row); }

    Ref<Sources> sources;
    Ref<plitLibrary> library;
    // What useLibrary replaced, put back by restoreLibrary.
    struct Saved {
        QList<Ref<plitLibrary>> libraries;
        qsizetype curlib = 0;
        Ref<pprefs> prefs;
        // The array is copied whole in both directions, so its type must stay that of
        // prefmo::liboption.
        std::array<std::int64_t, 5> liboption{};
        bool showiTunes = false, useiTunes = false;
        Ref<plitli> recent, temp;
        Ref<plitlivie> tempView;
        Ref<filebrowserplitli> browser;
        Ref<plitlivie> browserView;
        Ref<plitli> lastImport;
        Ref<plitlivie> lastImportView, artists, albums, genres;
        Ref<Groupplitli> folders;
        Ref<plitli> dupl;
        Ref<plitlivie> duplView;
        Ref<sourcesext> ext;
    } saved;
    // SetUp replaces this starting value before anything reads it.
    std::int64_t savedRowHeight = 22;
    Ref<TabClass> savedTab;
};

} // namespace sourcetest
