// The libraries: each with its library playlist (one entry per song) and its
// view, its track dictionary (location to song, compared exactly), its own
// playlists and folders with their views, its watched folders, its searches
// playlist and its top folders. The catalogue keeps them in a list with one
// current library; it starts with one empty library, the current one.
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
    // An empty library: a library playlist named "Library" with its view, an
    // empty track dictionary, a searches playlist named "Searches" with its
    // view, and the program's own top folders.
    plitLibrary();

    // A new view on the searches playlist, for a reader that replaced it.
    void searchesPlaylistViewn();
    // The top folders become the single program folder "Playlists".
    void topfolders_setItunesIndicateNotUsable();
    // A new track dictionary (the old one is dropped, not cleared) mapping
    // the path of every library entry to its song, a later entry of the same
    // path winning. MissingObjectException at an entry without a song; the
    // pairs before it stay.
    void trackdict_refresh();

    platform::Ref<plitli> library;
    platform::Ref<plitlivie> libview;
    // Location texts compared exactly (platform::Dictionary::ExactTexts).
    platform::Ref<platform::Dictionary> trackdict;
    QList<platform::Ref<plitli>> playlist;
    // Slot i holds the view of playlist i; the list may be shorter than
    // playlist, hold empty slots or, after a removal, another's view.
    QList<platform::Ref<plitlivie>> playlistviewvalue;
    QList<platform::Ref<platform::FolderItem>> newfilescheck;
    platform::Ref<plitli> SearchesPlaylist;
    platform::Ref<plitlivie> SearchesPlaylistView;
    // The named groups of the sources list (model/library/topfolders.h).
    platform::Ref<topfolderscontainer> topfolders;
    // 0 an own library, 1 the iTunes library.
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
// The index of the current library. The program sets it through curliba and
// curlibn (librarycatalogue.cpp); the readers of the stored libraries also
// assign it directly while they fill each library.
extern qsizetype curlib;

// The current library: OutOfRangeException when curlib names no library,
// MissingObjectException for an empty slot. The accessors below fail alike.
const platform::Ref<plitLibrary>& curlibp();
const platform::Ref<plitli>& libraryPlaylist();
const platform::Ref<plitlivie>& libraryPlaylistView();
// The current library's track dictionary itself.
const platform::Ref<platform::Dictionary>& trackdict();
const platform::Ref<plitli>& SearchesPlaylist();
const platform::Ref<plitlivie>& SearchesPlaylistView();
// The current library's playlist at the index (OutOfRangeException outside
// them), the last index (-1 without any) and their number.
const platform::Ref<plitli>& playlist(std::int64_t index);
std::int64_t uboundPlaylist();
std::int64_t playlistcount();
// Whether the playlist (this very object) is one of the current library's.
bool hasPlaylist(const platform::Ref<plitli>& playlist);
// Whether a playlist or folder of the current library bears the name,
// letter case aside.
bool hasPlaylistNamed(const QString& name);
// Appends the playlist and stamps it as changed now.
void playlistAppend(const platform::Ref<plitli>& playlist);
// Removes playlist i; its view slot stays where it is.
void PlaylistRemove(std::int64_t index);
// View slot i as it is (nothing for an empty slot); OutOfRangeException
// outside the slots.
const platform::Ref<plitlivie>& playlistViewvalue(std::int64_t index);
// The playlist of the current library whose id is the playlist's parent id;
// nothing for 0 or when there is none.
platform::Ref<plitli> getparentPlitli(const platform::Ref<plitli>& playlist);
// Whether any library holds the location, and the first such library's song.
bool trackdicts_haskey(const QString& key);
platform::Ref<Song> trackdicts_value(const QString& key);

// Changing the catalogue (librarycatalogue.cpp).
//
// The current index capped at the last library, refreshing nothing (the
// readers of the stored playlists).
void curliba(std::int64_t index);
// The current index within the libraries (0 for none); then, while the
// sources panel exists, its libraries, the playlist source list and the
// list's first row are shown anew.
void curlibn(std::int64_t index);
// The current index within the libraries, then the sources panel's
// libraries, the playlist source list and the row of the playlist there;
// MissingObjectException without the sources panel, the index already set.
void curlibn2(std::int64_t index, const platform::Ref<plitli>& playlist);
// A new empty library "Library <n>" with the smallest n from 2 no library's
// name uses, made current; the catalogue is sorted and the sources panel
// refreshed (MissingObjectException without it, the library already added).
void addLibrary();
// The library of the iTunes collection: library 0 while "multiple libs" is
// off (OutOfRangeException without libraries); else the first of kind 1,
// made on first request ("iTunes", kind 1, top folder "Playlists") without
// changing the current library.
platform::Ref<plitLibrary> itunesLibrary();
// A new library outside the catalogue.
platform::Ref<plitLibrary> libtemper();
// Every own library's library playlist loses its iTunes entries.
void clearItunesFromOtherLibs();
// The index of the first library whose library playlist is that very
// playlist, 0 for none; and making that library current (nothing for none).
std::int64_t playlistLibIndex(const platform::Ref<plitli>& playlist);
void selectSongLib(const platform::Ref<plitli>& playlist);
// Removes the current library unless it is the only one; the library at its
// index (or the new last one) becomes current and the sources panel is
// refreshed (MissingObjectException without it, the library already gone).
void removeLibrary();
// Sorts the libraries by name, letter case aside, keeping the current one.
void sortLibs();

} // namespace tabmodule
