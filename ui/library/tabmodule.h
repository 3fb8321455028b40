// The libraries: each with its library playlist (one entry per song), its
// track dictionary (location to song, compared exactly), its own playlists
// and folders, its watched folders and its searches playlist. The catalogue
// starts with one empty library, the current one.
#pragma once

#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

class Song;
class plitli;
class plitlivie;
class topfolderscontainer;

class plitLibrary : public platform::Object {
public:
    // An empty library: a library playlist, an empty track dictionary and a
    // searches playlist named "Searches".
    plitLibrary();

    platform::Ref<plitli> library;
    // Location texts compared exactly (platform::Dictionary::ExactTexts).
    platform::Ref<platform::Dictionary> trackdict;
    QList<platform::Ref<plitli>> playlist;
    QList<platform::Ref<platform::FolderItem>> newfilescheck;
    platform::Ref<plitli> searches;
    platform::Ref<plitlivie> SearchesPlaylistView;
    // The named groups of the sources list (ui/library/topfolders.h).
    platform::Ref<topfolderscontainer> topfolders;
    // 1: the iTunes library.
    std::int64_t tmode = 0;
    // The number of the song database file this library stands for when a
    // newer program wrote that file: the file was refused and is left as it
    // is, with its playlist files. Such a library keeps its place and its
    // number, holds nothing and is never written. -1 for every other library.
    std::int64_t refusedNumber = -1;
    bool refused() const { return refusedNumber >= 0; }
};

namespace tabmodule {

// The libraries in list order.
QList<platform::Ref<plitLibrary>>& libraries();
// The index of the current library; assigning it refreshes nothing.
extern qsizetype curlib;

// The current library; MissingObjectException when there is none.
const platform::Ref<plitLibrary>& currentLibrary();
const platform::Ref<plitli>& libraryPlaylist();
const platform::Ref<platform::Dictionary>& trackdict();
// The current library's playlist at the index (OutOfRangeException outside
// them), and the last index (-1 without any).
const platform::Ref<plitli>& playlist(std::int64_t index);
std::int64_t uboundPlaylist();
// The playlist of the current library whose id is the playlist's parent id;
// nothing for 0 or when there is none.
platform::Ref<plitli> getparentPlitli(const platform::Ref<plitli>& playlist);
// Whether any library holds the location, and the first such library's song.
bool trackdicts_haskey(const QString& key);
platform::Ref<Song> trackdicts_value(const QString& key);

// Shows the tabs of Globals::MainTabs with tab `index` (at most the last)
// selected.
void tabwinApply(std::int64_t index);

} // namespace tabmodule
