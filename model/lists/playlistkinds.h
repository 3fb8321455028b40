// The kinds of playlist: a playlist has no kind field, its flags and its
// class make the kind. The factories make playlists of each kind; the
// predicates test a value for one. A predicate given nothing, or a value of
// another class, answers false.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Groupplitli;
class filebrowserplitli;
class plitli;

namespace Module2 {

bool IsDeletePlaylist(const platform::Ref<plitli>& playlist);
// A playlist with AllowEdit whose Library flag is not set.
bool IsEditablePlaylist(const platform::Ref<platform::Object>& value);
bool IsiTunesFolderPlaylist(const platform::Ref<platform::Object>& value);
bool IsiTunesNormalPlaylist(const platform::Ref<platform::Object>& value);
bool IsiTunesPlaylist(const platform::Ref<platform::Object>& value);
bool IsLibraryPlaylist(const platform::Ref<plitli>& playlist);
bool IsLivePlaylist(const platform::Ref<platform::Object>& value);

// A user playlist: editable, deletable, sorted by column 0.
platform::Ref<plitli> NewEditPlaylist();
// A file-browser listing, locked, sorted by column 0, entered into the file
// browser's listings; with noStart 0 it lists the Desktop.
platform::Ref<filebrowserplitli> NewFileBrowserPlaylist(std::int64_t noStart);
// A grouping playlist with an empty dictionary of groups.
platform::Ref<Groupplitli> NewGroupPlaylist();
// A library's own list, named "Library".
platform::Ref<plitli> NewLibraryPlaylist();
// The main playlist, which may be played live.
platform::Ref<plitli> NewLivePlaylist();
// A locked list of that name (play logs), sorted by column 0.
platform::Ref<plitli> NewLockedPlaylist(const QString& name);

} // namespace Module2

namespace Globals {

// A new editable list named "Last Added".
platform::Ref<plitli> Newlastimportplaylist();

} // namespace Globals
