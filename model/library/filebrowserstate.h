// The file browser's state below its windows: the import switches, the
// listing options, the listings it has made so far and the saved locations
// of the file browser window, the main window's file-browser panel and the
// single-file browser, each with the location it last showed.
#pragma once

#include "platform/folderitem.h"
#include "platform/gui/keys.h"
#include "platform/gui/keystate.h"
#include "platform/ref.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class filebrowserplitli;
class foldsizecont;
class plitlivie;

namespace FileBrowserModule {

// The setting "caps lock allows": Caps Lock does not hold back the keys.
inline bool capslockallows = false;
// Caps Lock is down and the setting "caps lock allows" is off.
inline bool capskeyand()
{
    return platform::KeyState::IsVirtualKeyDown(platform::keys::CapsLockKeyCode) && !capslockallows;
}

// The setting "file all file types import": 1 lets every file whose name
// does not begin with "." count as a supported audio file.
inline int importAnyfile = 0;
// Takes the file browser's listing options from the settings into the
// working values below (filebrowseroptions.cpp).
void updateopts();
// "file all file types" 1: folder listings show every visible file, not
// only supported audio files.
inline int alltypes = 0;
// The size filter of "file min file size", in bytes: 0 none, above 0 files
// of at least that size, below 0 files of at most its magnitude (the two
// largest maxima also leave out files under 50 KB); folders always stay.
inline std::int64_t minfilesize = 0;
// The most entries of one folder listing ("file browser limit").
inline std::int64_t maxfiles = 50000;
// "file entire contents" 1: a folder opened while Caps Lock is down is
// listed with its entire contents.
inline int entirefoldercontents = 0;
// The listing mode folder listings use while Shift is held ("file entire
// folders"): 1 lists folders only.
inline std::int64_t folderListMode = 0;
// The setting "file browser cache": 1 lets opening a folder take its
// entire-contents listing from cachedict, by the folder's absolute path.
std::int64_t cache();
inline QHash<QString, platform::Ref<filebrowserplitli>> cachedict;
// Folder sizes found by entire-contents listings, by the listing folder's
// absolute path, ":" and the folder's name.
inline QHash<QString, platform::Ref<foldsizecont>> foldsizedict;
// Caps Lock is down (virtual key 57), read from the key state now.
inline bool Capskey() { return platform::KeyState::IsVirtualKeyDown(platform::keys::CapsLockKeyCode); }
// Frees the listings of folder playlists loaded more than 7199 ticks ago
// that nothing shows, compares or caches, and drops them from prevLists.
void clean();
// The two folder listings being compared: side A at 0, side B at 1.
inline std::array<platform::Ref<filebrowserplitli>, 2> selectcompare;

// The name a location shows: "Computer" for none (the top level of all
// volumes), else the item's name.
QString FileBrowserFolderItemName(const platform::Ref<platform::FolderItem>& item);
// How songs are made from files (the setting "filebrowser modepop"):
// 0 "Normal", 1 "Skip Tags", 2 "Skip Tags and Duration", 3 "Skip Duration".
inline int filebrowserImportMode = 0;
// The files and folders chosen in the file browser for import, in order.
inline QList<platform::Ref<platform::FolderItem>> AddList;
// Every file-browser listing made so far, newest last; clean() drops the
// idle ones.
inline QList<platform::Ref<filebrowserplitli>> prevLists;
inline QList<platform::Ref<platform::FolderItem>> Locations;
inline QList<platform::Ref<platform::FolderItem>> mawLocations;
inline QList<platform::Ref<platform::FolderItem>> SingleLocations;
inline platform::Ref<platform::FolderItem> LastLocation;
inline platform::Ref<platform::FolderItem> mawLastLocation;
inline platform::Ref<platform::FolderItem> LastSingleLocation;
// The folder or file last confirmed in the single-location chooser
// (ui/library/singlefilebrowserwin.h), which the "copy to" and "move to"
// actions work on; nothing until the first confirmation.
inline platform::Ref<platform::FolderItem> SingleLocation;

// The stored view of the folder playlist's location, made when there is
// none: one view, with its sort, search and scroll state, per folder path
// for the whole run. An existing view then shows the given playlist
// (rebind) or reloads the one it shows. Either way it becomes
// Globals::filebrowserlistview, and the playlist's location becomes
// mawLastLocation.
platform::Ref<plitlivie> GetViewStore(const platform::Ref<filebrowserplitli>& list, bool rebind);

// True while the wait dialog is open: set when it is prepared, cleared when
// it closes.
inline bool waitwinopen = false;

} // namespace FileBrowserModule
