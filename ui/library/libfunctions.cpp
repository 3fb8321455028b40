/*
 * Adds songs to the current library, takes them out, prepares their search data and hands out
 * playlist ids. The path-keyed track dictionary decides: adding looks there first and then in the
 * playlists' dictionary before it makes a new library entry, and removal stops at once for a path
 * the dictionary lacks. Playlist ids come from one shared dictionary that newplaylistuniqueid
 * fills and never empties.
 */
#include "ui/library/libfunctions.h"

#include "app/globals/globalobjects.h"
#include "app/settings/prefmo.h"
#include "model/songs/bpmratingdict.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/library/tabmodule.h"

#include <QRandomGenerator>

using platform::Ref;

namespace LibFunctions {

namespace {

constexpr std::int64_t playlistIdCount = 500000;

std::int64_t newLibraryUniqueID()
{
    // Lives as long as the process and is raised before it is returned, so the first id is 1 and 0
    // is never given out.
    static std::int64_t last = 0;
    return ++last;
}

} // namespace

bool AddTrackToDB(const Ref<Song>& song, bool, bool, std::int64_t)
{
    const QString path = song->path();
    if (path.isEmpty())
        return false;
    song->LibraryUniqueID = newLibraryUniqueID();
    const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    const Ref<platform::Dictionary>& playlistSongs = Globals::PlaylistTrackDict;
    Ref<Song> kept;
    if (tracks->HasKey(path)) {
        kept = tracks->Value(path).ObjectValue<Song>();
        kept->Update(song, false);
    } else if (playlistSongs && playlistSongs->HasKey(path)) {
        kept = playlistSongs->Value(path).ObjectValue<Song>();
        kept->Update(song, true);
        kept->Missing = false;
    } else {
        kept = song;
        tabmodule::libraryPlaylist()->AddItem(platform::New<plit>(song), false, false);
    }
    // In the first branch this writes the same song back. In the other two it makes the path
    // known, so a second add of that path updates this song instead of appending another library
    // entry.
    tracks->SetValue(path, kept);
    kept->Stored = true;
    BPMRatingDict::Check(kept);
    return true;
}

void RemoveTrackFromDB(const Ref<Song>& song, bool keepGroups, bool keepLibraryEntry, std::int64_t)
{
    const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    const QString path = song->path();
    if (!tracks->HasKey(path))
        return;
    tracks->Remove(path);
    if (!keepLibraryEntry)
        tabmodule::libraryPlaylist()->Remove(song, true);
    if (!keepGroups) {
        // The number tells RemoveSub which grouping it works on. Pointers to the globals are kept
        // because a grouping may be null, which the loop skips.
        const std::pair<const Ref<Groupplitli>*, std::int64_t> groupings[] = {
            {&Globals::GroupPlaylistArtist, 1}, {&Globals::GroupPlaylistAlbum, 2}, {&Globals::GroupPlaylistGenre, 3}};
        for (const auto& [grouping, kind] : groupings) {
            if (*grouping)
                (*grouping)->RemoveSub(song, kind);
        }
    }
}

void RebuildFolderStructure() {}

void MakeSearchStrings()
{
    if (prefmo::searchMethod != 0)
        return;
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    // Read once, so songs appended while other threads get their turn in the loop are not visited.
    const std::int64_t last = library->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        library->Item(i)->oso->CreateSearch();
        platform::YieldToNextThread();
    }
}

const Ref<platform::Dictionary>& uniqueiddict()
{
    static const Ref<platform::Dictionary> ids = platform::New<platform::Dictionary>();
    return ids;
}

std::int64_t newplaylistuniqueid()
{
    const Ref<platform::Dictionary>& ids = uniqueiddict();
    // generateDouble stays below 1, so the truncated product runs from 0 to 499,999; 0.5 gives
    // 250,000.
    const auto drawn = std::int64_t(playlistIdCount * QRandomGenerator::global()->generateDouble());
    // After a collision the next free id above the drawn one (wrapping round
    // to 0) is taken, so a nearly full table answers at once. Ids are never
    // released: a deleted playlist's id may still be referred to.
    for (std::int64_t step = 0; step < playlistIdCount; ++step) {
        // With 499,999 drawn and taken, step 1 gives 500,000 % 500,000 = 0.
        const std::int64_t id = (drawn + step) % playlistIdCount;
        if (!ids->HasKey(id)) {
            ids->SetValue(id, true);
            return id;
        }
    }
    throw platform::RuntimeException("every playlist id from 0 to " + std::to_string(playlistIdCount - 1)
                                     + " is in use");
}

} // namespace LibFunctions
