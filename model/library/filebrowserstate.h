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
inline bool allfiletypes = false;
// The size filter of "file min file size": files under minfilesize bytes
// and, when maxfilesize is above 0, over maxfilesize bytes are left out of
// folder listings; folders always stay.
inline std::int64_t minfilesize = 0;
inline std::int64_t maxfilesize = 0;
// The most entries of one folder listing ("file browser limit").
inline std::int64_t maxfiles = 50000;
// "file entire contents" 1: a folder opened while Caps Lock is down is
// listed with its entire contents.
inline bool entirecontents = false;
// The listing mode folder listings use while Shift is held ("file entire
// folders").
inline std::int64_t folderListMode = 0;
// "file browser cache": whether entire-contents listings are cached, and
// the cache, by the listed folder's path.
inline bool cache = false;
inline QHash<QString, platform::Ref<filebrowserplitli>> cachedict;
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
// The file-browser listings made so far, newest last; the browser goes back
// through them.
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
