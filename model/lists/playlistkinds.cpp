/*
 * Makes playlists of each kind by setting flags on a new object, and recognises a kind by reading
 * the same flags or testing the class. The two halves depend on each other: a flag changed in a
 * factory changes what the predicates answer for its playlists. Kinds overlap, so one playlist can
 * satisfy several predicates.
 */
#include "model/lists/playlistkinds.h"

#include "model/lists/sourceplaylists.h"
#include "platform/folderitem.h"
#include "model/library/filebrowserstate.h"
#include "model/lists/filebrowserplitli.h"

using platform::Ref;

namespace Module2 {

namespace {

// A cast of a null pointer gives null, so a missing value and one of another class need no
// separate tests in the callers.
const plitli* asPlaylist(const Ref<platform::Object>& value) { return dynamic_cast<const plitli*>(value.get()); }

const iTunesPlaylistClass* asiTunes(const Ref<platform::Object>& value)
{
    return dynamic_cast<const iTunesPlaylistClass*>(value.get());
}

} // namespace

bool IsDeletePlaylist(const Ref<plitli>& playlist) { return playlist && playlist->AllowDelete; }

// The Library flag overrides AllowEdit: a playlist from NewLibraryPlaylist has both set and
// answers false here.
bool IsEditablePlaylist(const Ref<platform::Object>& value)
{
    const plitli* playlist = asPlaylist(value);
    return playlist && playlist->AllowEdit && !playlist->Library;
}

bool IsiTunesFolderPlaylist(const Ref<platform::Object>& value)
{
    const iTunesPlaylistClass* playlist = asiTunes(value);
    return playlist && playlist->IsFolder;
}

// This is not the opposite of the folder test, since a value that is no iTunes playlist gives
// false in both.
bool IsiTunesNormalPlaylist(const Ref<platform::Object>& value)
{
    const iTunesPlaylistClass* playlist = asiTunes(value);
    return playlist && !playlist->IsFolder;
}

bool IsiTunesPlaylist(const Ref<platform::Object>& value) { return asiTunes(value) != nullptr; }

bool IsLibraryPlaylist(const Ref<plitli>& playlist) { return playlist && playlist->Library; }

bool IsLivePlaylist(const Ref<platform::Object>& value)
{
    const plitli* playlist = asPlaylist(value);
    return playlist && playlist->AllowLive;
}

Ref<plitli> NewEditPlaylist()
{
    auto playlist = platform::New<plitli>();
    playlist->AllowEdit = true;
    playlist->AllowDelete = true;
    playlist->SortedColumn = 0;
    return playlist;
}

Ref<filebrowserplitli> NewFileBrowserPlaylist(std::int64_t noStart)
{
    auto playlist = platform::New<filebrowserplitli>();
    // The listing is registered before UpdateList runs, so it is already among the browser's lists
    // while it is being filled.
    FileBrowserModule::prevLists.append(playlist);
    playlist->Locked = true;
    playlist->SortedColumn = 0;
    // Any other value leaves both the location and the first filling to the caller.
    if (noStart == 0) {
        playlist->Location(platform::SpecialFolder::Desktop());
        playlist->UpdateList(false, 1);
    }
    return playlist;
}

Ref<Groupplitli> NewGroupPlaylist()
{
    auto playlist = platform::New<Groupplitli>();
    playlist->Group = true;
    // Every grouping playlist gets a dictionary of its own, so groups put into one do not appear
    // in another.
    playlist->Dict = platform::New<platform::Dictionary>();
    return playlist;
}

Ref<plitli> NewLibraryPlaylist()
{
    auto playlist = platform::New<plitli>();
    playlist->Library = true;
    playlist->AllowDelete = true;
    playlist->AllowEdit = true;
    playlist->Name(QStringLiteral("Library"));
    playlist->IsFolder = true;
    return playlist;
}

Ref<plitli> NewLivePlaylist()
{
    auto playlist = platform::New<plitli>();
    // With these three flags the playlist passes the live, the editable and the deletable test
    // alike, so code that must spare the main playlist cannot rely on IsEditablePlaylist.
    playlist->AllowLive = true;
    playlist->AllowEdit = true;
    playlist->AllowDelete = true;
    return playlist;
}

Ref<plitli> NewLockedPlaylist(const QString& name)
{
    auto playlist = platform::New<plitli>();
    playlist->Locked = true;
    playlist->SortedColumn = 0;
    playlist->Name(name);
    return playlist;
}

} // namespace Module2

namespace Globals {

Ref<plitli> Newlastimportplaylist()
{
    // The flags are those of a user playlist, so the predicates cannot tell the two apart, and the
    // name is all that sets this list off.
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    playlist->Name(QStringLiteral("Last Added"));
    return playlist;
}

} // namespace Globals
