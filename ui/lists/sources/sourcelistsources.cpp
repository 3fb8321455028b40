// The source list's rows of the iPods, the iTunes folders and playlists and
// the current library's own folders. The own and iTunes folder walks keep
// the folders they entered, so a damaged tree (a parent cycle, two folders
// of one id) lists each folder once instead of never ending.
#include "ui/lists/sourcelistbox.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/ipodplaylist.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/registry/mawra.h"

#include <QSet>

using platform::Ref;

namespace {

// Whether the top-folder controller lists the playlist; every playlist
// while there is none.
bool listed(const Ref<plitli>& playlist)
{
    const Ref<sourcesext>& sources = mawra::sourcesextp;
    return !sources || sources->listplaylist(playlist);
}

// The iTunes entry at i, nothing past the array's current end.
Ref<iTunesPlaylistClass> iTunesAt(std::int64_t i)
{
    return i < Globals::iTunesPlaylist.size() ? Globals::iTunesPlaylist[qsizetype(i)] : nullptr;
}

} // namespace

void SourceListbox::LoadiPods()
{
    for (const Ref<iPodPlaylist>& iPod : Module2::iPodLibrary) {
        if (!iPod)
            continue;
        AddRow(PlaylistViews::GetPlaylistView(iPod), Globals::ipodicon, 0, true);
        if (!iPod->IsOpen)
            continue;
        for (const Ref<iPodPlaylist>& playlist : iPod->Playlist)
            if (playlist)
                AddRow(PlaylistViews::GetPlaylistView(playlist), Globals::playlisticon, 1, false);
    }
}

void SourceListbox::LoadiTunesBase()
{
    if (!Globals::useituneslibrary)
        return;
    loaderEntered.clear();
    const std::int64_t last = Globals::iTunesPlaylist.size() - 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<iTunesPlaylistClass> entry = iTunesAt(i);
        if (!entry || !entry->ParentPersistentID.isEmpty() || !Module2::IsiTunesFolderPlaylist(entry)
            || !listed(entry))
            continue;
        AddRow(PlaylistViews::iTunesPlaylistView(i), Globals::iTunesFolderIcon, 0, true);
        if (entry->IsOpen)
            LoadiTunesFolder(entry, 1);
    }
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<iTunesPlaylistClass> entry = iTunesAt(i);
        if (!entry || !listed(entry) || !entry->ParentPersistentID.isEmpty() || !Module2::IsiTunesNormalPlaylist(entry))
            continue;
        AddRow(PlaylistViews::iTunesPlaylistView(i), Globals::playlisticon, 0, false);
    }
}

void SourceListbox::LoadiTunesFolder(const Ref<iTunesPlaylistClass>& folder, std::int64_t depth)
{
    if (!folder || loaderEntered.contains(folder.get()))
        return;
    loaderEntered.insert(folder.get());
    for (std::int64_t i = 0; i < Globals::iTunesPlaylist.size(); ++i) {
        const Ref<iTunesPlaylistClass> entry = iTunesAt(i);
        if (!entry || entry->ParentPersistentID != folder->PersistentID)
            continue;
        if (Module2::IsiTunesFolderPlaylist(entry)) {
            AddRow(PlaylistViews::iTunesPlaylistView(i), Globals::iTunesFolderIcon, depth, true);
            if (entry->IsOpen)
                LoadiTunesFolder(entry, depth + 1);
        } else {
            AddRow(PlaylistViews::iTunesPlaylistView(i), Globals::playlisticon, depth, false);
        }
    }
}

void SourceListbox::LoadZembrioFolder(const Ref<plitli>& folder, std::int64_t depth)
{
    // A top-level folder starts a new walk; deeper calls share its visits.
    if (depth <= 1)
        loaderEntered.clear();
    if (!folder || loaderEntered.contains(folder.get()))
        return;
    loaderEntered.insert(folder.get());
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& p = tabmodule::playlist(i);
        if (!p || p->ParentFolderID != folder->UniqueID || !listed(p))
            continue;
        if (p->IsFolder) {
            // A folder already on the walk is not listed inside itself again.
            if (loaderEntered.contains(p.get()))
                continue;
            AddRow(PlaylistViews::PlaylistView(i), Globals::iTunesFolderIcon, depth, true);
            if (p->IsOpen)
                LoadZembrioFolder(p, depth + 1);
        } else {
            AddRow(PlaylistViews::PlaylistView(i), Globals::playlisticon, depth, false);
        }
    }
}
