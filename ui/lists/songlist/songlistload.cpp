// Loading a song list: the entry points with which the application makes a
// list show a view, reload it, re-filter it after a browser or album choice,
// and tidy the main playlist. LoadPlaylist prepares every load and runs its
// pieces in order: collection, the browser phases and the last phase, or the
// straight load of the main playlist.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "model/lists/views/browserkeys.h"
#include "base/system/systemqueries.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/lists/undostateclass.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/dictionary.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/tabmodule.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/piclistsc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void songListsc::LoadPlaylist(const Ref<plitlivie>& view, std::int64_t fromColumn)
{
    if (!view)
        return;
    // A level of the "Folders" tree copies the library's entries it holds
    // before a list numbers them.
    if (auto* level = dynamic_cast<Groupplitli*>(view->playlist.get()))
        level->OwnEntries();
    // Held by the main window: the library list only takes the view.
    if (lockload[0] == 1) {
        if (this == mawra::tlist.get())
            Current = view;
        return;
    }
    if (view->CheckFileBrowser(platform::Self(this)))
        return;
    if (CheckDrawerList(view))
        return;

    listTimeAdd->reset();
    originalindexcount = 0;
    DeleteAllRows(false);
    Current = view;

    const Ref<plitli> playlist = view->playlist;
    prev_numitems = playlist->itemvalue.size();
    playlist->modified = 1;

    // The keys follow the current tab; before a tab is chosen they stay as
    // they were.
    if (Globals::ctab)
        prefmo::setBrowserKeys();
    const bool folderListing = dynamic_cast<filebrowserplitli*>(playlist.get()) != nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        if (weblist)
            browserkeyl[i] = prefmo::browserKeyWeb(std::int64_t(i));
        else
            browserkeyl[i] = folderListing ? prefmo::browserkeyfb[i] : prefmo::browserkey[i];
    }
    if (fromColumn == -1) {
        PhaseItems[0]->Clear();
        BrowserDict[0]->Clear();
        Browsercounts[0]->Clear();
        firstPhaseTally.clear();
        // Every entry is numbered in playlist order, matching or not.
        const QList<Ref<::plit>> entries = playlist->itemvalue;
        const bool searching = view->SearchStringWordUbound != -1;
        if (searching && this == mawra::tlist.get()) {
            // The library list reads no file's tags before the search: the
            // playlist's search column finds its matches without reading
            // the other entries' songs.
            const std::vector<qsizetype> found = playlist->MatchingEntries(*view);
            auto next = found.begin();
            for (qsizetype i = 0; i < entries.size(); ++i) {
                if (next != found.end() && *next == i) {
                    AddFoundToPhase(entries[i], i);
                    ++next;
                }
                entries[i]->OriginalIndex = ++originalindexcount;
            }
        } else {
            for (qsizetype i = 0; i < entries.size(); ++i) {
                if (searching)
                    ::plit::PrefetchSearch(entries, i, view.get());
                else
                    ::plit::PrefetchWalk(entries, nullptr, std::size_t(i));
                AddToPhase(entries[i], i);
                entries[i]->OriginalIndex = ++originalindexcount;
            }
        }
        CountFirstPhase();
    }

    if (ThisIsSublist) {
        LoadStraight();
    } else {
        for (std::int64_t c = 0; c < 3; ++c) {
            if (fromColumn == -1 || c >= fromColumn)
                LoadPhase(c);
        }
        LoadLastPhase();
        UpdateBrowser(fromColumn == -1 ? 0 : fromColumn + 1);
        FileBrowserupd();
    }
    SetPlaylistlistn();
    Update();
    SourceChanged();
    if (Current->CompareLastBrowser() == 1)
        ScrollPosition(false, Current->scrollposition());
    Current->loaded();
    Draw(-1);
    CheckAlphabets();

    // The undo history belongs to one playlist: showing another drops it.
    const Ref<UndoStateClass> last = UndoStateLast();
    if (!last || !last->View || last->View->playlist != Current->playlist)
        UndoStateClear();
    loaded();
}

void songListsc::LoadPlaylistMode(const Ref<plitlivie>& view, std::int64_t mode)
{
    loadmode = mode;
    LoadPlaylist(view, -1);
    loadmode = 0;
}

void songListsc::Load(std::int64_t mode)
{
    if (mode != -1)
        loadmode = mode;
    LoadPlaylist(Current, -1);
    if (mode != -1)
        loadmode = 0;
}

void songListsc::LoadBrowser(std::int64_t column)
{
    ClearSelection();
    loadmode = 1;
    LoadPlaylist(Current, column);
    loadmode = 0;
}

void songListsc::LoadLibraryWithSearch(const QString& text)
{
    const Ref<plitlivie> view = tabmodule::libraryPlaylistView();
    view->SearchString(text);
    LoadPlaylist(view, -1);
}

bool songListsc::CheckDrawerList(const Ref<plitlivie>& view) { return CheckDrawerListe(view); }

void songListsc::Clean()
{
    for (std::int64_t kind = 1; kind <= 5; ++kind)
        RemoveFirstAction(kind);
}

void songListsc::ClearNonRealTime()
{
    rTopRow = 0;
    topRowChanged();
    Draw(-1);
}

void songListsc::AlbumFilter(const Ref<zembrioartworkitem>& item)
{
    Current->Albumfilterval = item ? item->Duplicate() : nullptr;
    noartworkbrowserupdate = true;
    if (item)
        UnSelectAll();
    LoadPlaylist(Current, 2);
    if (!item)
        Scrolltofirstselected();
    else
        listn(true, 0);
    noartworkbrowserupdate = false;
}

void songListsc::Update()
{
    // A list showing a disk folder comes back at the row and the scroll
    // position recorded for that folder, when there are any.
    const auto* folder = dynamic_cast<const FolderPlaylist*>(Current->playlist.get());
    if (!folder || !folder->Folderitem)
        return;
    const QString key = libpaths::AbsolutePathd(folder->Folderitem);
    if (FolderlistnDict->HasKey(key))
        listn(true, FolderlistnDict->Value(key).IntegerValue());
    if (FolderScrollpositionDict->HasKey(key))
        ScrollPosition(true, FolderScrollpositionDict->Value(key).IntegerValue());
}

// The picture list's browser shows columns 0 and 1, reloaded from the
// column on; the owner then reloads its own browser from there.
void songListsc::UpdateBrowser(std::int64_t column)
{
    if (weblist && weblist->brow) {
        for (std::int64_t c = column; c <= 1; ++c)
            weblist->brow->LoadItems(c, reload, loadmode);
    }
    UpdateBrowsere(column);
}
