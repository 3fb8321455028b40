// The one way a song enters a library and the one way it leaves it.
#include "model/library/libfunctions.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/bpmratingdict.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/library/groupingmodule.h"
#include "model/library/folderstructure.h"
#include "model/library/groupplaylists.h"
#include "model/library/tabmodule.h"

using platform::Ref;

namespace LibFunctions {

namespace {

Ref<plitLibrary> targetOfAdd(std::int64_t libKind)
{
    if (libKind == 1 && Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1)
        return tabmodule::itunesLibrary();
    return tabmodule::curlibp();
}

// The song the playlists know for the path takes the data of the one that
// stands for it now and stands for it from here on; the song itself when the
// playlists know none.
Ref<Song> playlistsSong(const QString& path, const Ref<Song>& standing)
{
    const platform::Variant found = Globals::PlaylistTrackDict->Lookup(path, platform::Variant());
    if (found.type() != platform::Variant::Type::Object)
        return standing;
    const Ref<Song> song = found.ObjectValue<Song>();
    if (song != standing)
        song->Update(standing, true);
    song->Missing = false;
    return song;
}

// A new library entry for the song: into the library playlist, the
// groupings, the folder tree and, unless noLastAdded, "Last Added".
void addEntry(const Ref<plitLibrary>& target, const Ref<Song>& song, bool noLastAdded)
{
    auto entry = platform::New<plit>(song);
    const Ref<plitli>& library = target->library;
    library->filesadded = 1;
    library->itemvalue.append(entry);
    if (prefmo::liboption[1] == 1) {
        AddToGroupPlaylist(Globals::GroupPlaylistArtist, 1, entry, Globals::GroupPlaylistArtist);
        AddToGroupPlaylist(Globals::GroupPlaylistAlbum, 2, entry, Globals::GroupPlaylistAlbum);
        AddToGroupPlaylist(Globals::GroupPlaylistGenre, 3, entry, Globals::GroupPlaylistGenre);
    }
    if (prefmo::liboption[2] == 1 && !FolderStructureDeferred()) {
        const Ref<Groupplitli>& folders = Globals::GroupPlaylistFolderStructure;
        AddToFolderStructurePlaylist(folders, entry, entry->Path(), folders);
    }
    if (!noLastAdded)
        Globals::LastImportPlaylist->AddItem(entry, false, false);
}

} // namespace

bool AddTrackToDB(const Ref<Song>& song, bool noLists, bool noLastAdded, std::int64_t libKind)
{
    song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
    const QString path = song->path();
    if (path.isEmpty())
        return false;
    const Ref<plitLibrary> target = targetOfAdd(libKind);
    const Ref<platform::Dictionary>& tracks = target->trackdict;
    Ref<Song> standing = song;
    bool known = false;
    if (const platform::Variant stored = tracks->Lookup(path, platform::Variant());
        stored.type() == platform::Variant::Type::Object) {
        standing = stored.ObjectValue<Song>();
        if (standing != song)
            standing->Update(song, false);
        known = true;
    } else if (!noLists) {
        // The song the playlists already know for the path becomes the
        // library's before its entry is made, so that the library entry,
        // its copies in the groupings and "Last Added", and the playlists'
        // entries share one song.
        standing = playlistsSong(path, standing);
        addEntry(target, standing, noLastAdded);
        known = true;
    }
    if (known) {
        standing = playlistsSong(path, standing);
        standing->Stored = true;
        Globals::itunesiddict->SetValue(standing->itunesid, standing);
    }
    BPMRatingDict::Check(standing);
    tracks->SetValue(path, standing);
    return true;
}

void RemoveTrackFromDB(const Ref<Song>& given, bool noLists, bool keepLibraryEntry, std::int64_t libKind)
{
    // The caller's reference may be the library entry's own, which removing
    // the entry frees: the song is held until the removal is done.
    const Ref<Song> song = given;
    if (!song)
        return;
    const Ref<plitLibrary> target = libKind == 1 ? tabmodule::itunesLibrary() : tabmodule::curlibp();
    const Ref<platform::Dictionary>& tracks = target->trackdict;
    const QString path = song->path();
    if (!tracks->HasKey(path))
        return;
    tracks->Remove(path);
    if (!keepLibraryEntry)
        target->library->Remove(song, true);
    if (!noLists) {
        Globals::GroupPlaylistArtist->RemoveSub(song, 1);
        Globals::GroupPlaylistAlbum->RemoveSub(song, 2);
        Globals::GroupPlaylistGenre->RemoveSub(song, 3);
    }
}

void AfterImport()
{
    SortGroupPlaylist(Globals::GroupPlaylistArtist);
    SortGroupPlaylist(Globals::GroupPlaylistAlbum);
    SortGroupPlaylist(Globals::GroupPlaylistGenre);
    findTrackCounts();
}

void findTrackCounts() {}

} // namespace LibFunctions
