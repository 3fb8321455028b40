/*
 * Keeps the list of libraries and gives access to the playlists, views and song dictionary of the
 * current one. The accessors go through curlibp, which picks the library at curlib, so changing
 * that index redirects them all at once. The trackdicts_ lookups instead ask the libraries in list
 * order, whichever is current. Each trackdict is filled from its library's entries by
 * trackdict_refresh and does not follow later changes by itself.
 */
#include "model/library/tabmodule.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "model/library/topfolders.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

// Members are initialised in the order the class declares them, whatever the order here. libview
// is built from library, so library must stay declared before it.
plitLibrary::plitLibrary()
    : library(Module2::NewLibraryPlaylist()), libview(New<plitlivie>(library)),
      trackdict(New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts)),
      SearchesPlaylist(Module2::NewEditPlaylist()), topfolders(tabmodule::topfolders_init())
{
    library->Name(QStringLiteral("Library"));
    SearchesPlaylist->Name(QStringLiteral("Searches"));
    SearchesPlaylistView = New<plitlivie>(SearchesPlaylist);
}

// The searches themselves stay; only the view object is replaced by a new one on the same
// playlist.
void plitLibrary::searchesPlaylistViewn() { SearchesPlaylistView = New<plitlivie>(SearchesPlaylist); }

void plitLibrary::topfolders_setItunesIndicateNotUsable()
{
    // The topfolders object is kept and only its items are replaced, so other holders of it see
    // the change too.
    topfolders->item.clear();
    topfolders->item.append(New<topfolder>(QStringLiteral("Playlists"), topfolder::programType));
}

void plitLibrary::trackdict_refresh()
{
    trackdict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    for (const Ref<plit>& entry : library->itemvalue) {
        if (!entry)
            platform::throwMissingObject();
        // Of entries with the same path, the last one's song stays. Keys compare as exact texts,
        // so paths that differ in letter case are separate.
        trackdict->SetValue(entry->Path(), entry->oso);
    }
}

namespace tabmodule {

qsizetype curlib = 0;

QList<Ref<plitLibrary>>& libraries()
{
    // Made on the first call, with one library already in it, so index 0 is valid from the start.
    static QList<Ref<plitLibrary>> all{New<plitLibrary>()};
    return all;
}

const Ref<plitLibrary>& curlibp()
{
    // The reference points into the list itself, so do not hold it across a change to libraries().
    const Ref<plitLibrary>& current = platform::At(libraries(), curlib);
    if (!current)
        platform::throwMissingObject();
    return current;
}

const Ref<plitli>& libraryPlaylist() { return curlibp()->library; }
const Ref<plitlivie>& libraryPlaylistView() { return curlibp()->libview; }
const Ref<platform::Dictionary>& trackdict() { return curlibp()->trackdict; }
const Ref<plitli>& SearchesPlaylist() { return curlibp()->SearchesPlaylist; }
const Ref<plitlivie>& SearchesPlaylistView() { return curlibp()->SearchesPlaylistView; }

const Ref<plitli>& playlist(std::int64_t index) { return platform::At(curlibp()->playlist, index); }
// Gives -1 for an empty list, so loops from 0 up to it do not run.
std::int64_t uboundPlaylist() { return curlibp()->playlist.size() - 1; }
std::int64_t playlistcount() { return curlibp()->playlist.size(); }
bool hasPlaylist(const Ref<plitli>& playlist) { return playlist && curlibp()->playlist.contains(playlist); }

bool hasPlaylistNamed(const QString& name)
{
    for (const Ref<plitli>& playlist : curlibp()->playlist)
        if (playlist && platform::TextEquals(playlist->Name(), name))
            return true;
    return false;
}

void playlistAppend(const Ref<plitli>& playlist)
{
    // Only the playlist joins; playlistviewvalue gets no slot here. Views are matched by index, so
    // the caller has to see to the view.
    curlibp()->playlist.append(playlist);
    playlist->modified_for_recent_set();
}

void PlaylistRemove(std::int64_t index)
{
    QList<Ref<plitli>>& playlists = curlibp()->playlist;
    // Called for its range check alone, as removeAt does not report a bad index by an exception.
    // The view slot at this index stays.
    platform::At(playlists, index);
    playlists.removeAt(qsizetype(index));
}

const Ref<plitlivie>& playlistViewvalue(std::int64_t index) { return platform::At(curlibp()->playlistviewvalue, index); }

Ref<plitli> getparentPlitli(const Ref<plitli>& playlist)
{
    // A ParentFolderID of 0 means top level. An id that no playlist of the current library carries
    // gives nothing as well.
    if (playlist->ParentFolderID == 0)
        return nullptr;
    for (const Ref<plitli>& candidate : curlibp()->playlist) {
        if (candidate && candidate->UniqueID == playlist->ParentFolderID)
            return candidate;
    }
    return nullptr;
}

bool trackdicts_haskey(const QString& key)
{
    for (const Ref<plitLibrary>& library : libraries()) {
        if (library->trackdict->HasKey(key))
            return true;
    }
    return false;
}

Ref<Song> trackdicts_value(const QString& key)
{
    // One look per library: a list's entries ask for every song they show.
    const platform::Variant asKey(key);
    for (const Ref<plitLibrary>& library : libraries()) {
        // A missing key gives the empty Variant, which fails the type test, so the search moves
        // on. The first library that holds a song for the key wins.
        const platform::Variant found = library->trackdict->Lookup(asKey, platform::Variant());
        if (found.type() == platform::Variant::Type::Object)
            return found.ObjectValue<Song>();
    }
    return nullptr;
}

} // namespace tabmodule
