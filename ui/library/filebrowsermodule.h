// The file browser's module state: the import switches, the listings it has
// made so far, the saved locations of the file browser window, the main
// window's file-browser panel and the single-file browser, each with the
// location it last showed; and the program's file choosers.
#pragma once

#include "platform/folderitem.h"
#include "platform/gui/keys.h"
#include "platform/gui/keystate.h"
#include "platform/ref.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class compvidwin;
class movp;
class filebrowserplitli;
class plit;
class plitli;
class plitlivie;
class QWidget;

namespace FileBrowserModule {

// True while the wait dialog is open: set when it is prepared, cleared when
// it closes.
inline bool waitwinopen = false;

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
// The main window's housekeeping, once a second: would drop the folder
// listings unused for 7200 ticks that nothing shows, compares or caches.
// Listings keep no time of use yet, so it drops nothing.
void clean();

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

// Brings the main window's library, drawer and main-playlist lists up to
// date after their playlist changed behind them: each list that shows the
// playlist (every one of the three when given none) is read again, the
// library list after its folder listing was read anew (trashlist.cpp).
void refreshplaylistviewsedit(const platform::Ref<plitli>& playlist);
// Songs that an undo brought back into the playlist leave the trash list
// (prefmo::trashplaylist), matched by their library id; when any left, the
// lists showing the trash list are brought up to date.
void trashundoremove(const platform::Ref<plitli>& playlist);

// The video window showing the file for the entry; nothing until the video
// window exists.
inline platform::Ref<compvidwin> viewVideop(const platform::Ref<platform::FolderItem>&, const platform::Ref<plit>&,
                                            std::int64_t)
{
    return nullptr;
}

// The file browser's video windows: the first one is the video window of
// the file browser, none while it is not open. Least form until the video
// window exists: tests put a window of their own there.
inline QList<QPointer<QWidget>> videowin;
// The movie player of the first video window (its mp), whose playback the
// list prelisten's play request toggles while that window shows. Least form
// until the video window exists: tests put a player of their own there.
inline platform::Ref<movp> videowinPlayer;
// Opens a movie file in a video window. Least form until the video window
// exists: each request is counted and its arguments kept.
inline std::int64_t viewVideoCount = 0;
inline platform::Ref<platform::FolderItem> viewVideoFile;
inline platform::Ref<plit> viewVideoEntry;
inline void viewVideo(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& entry)
{
    ++viewVideoCount;
    viewVideoFile = file;
    viewVideoEntry = entry;
}
// Hides the file browser's video window (least form: the movie it will
// remove does not exist yet); false when there is none.
bool closeVideo(std::int64_t mode);

// What a file chooser is asked: where it starts, its prompt, mode 1 to choose
// a folder (or, with openFile 1, a file to open) and mode 2 to name a file to
// save, the name a save starts with, and the window it belongs to.
struct ChooserRequest {
    platform::Ref<platform::FolderItem> initial;
    QString prompt;
    int mode = 1;
    QString suggestedName;
    int openFile = 0;
    QWidget* parent = nullptr;
};
// Shows a chooser and gives the chosen item, or nothing when the user
// cancels.
using Chooser = std::function<platform::Ref<platform::FolderItem>(const ChooserRequest&)>;
// Puts a chooser in place of the platform's file dialogs (tests do); an
// empty one brings the dialogs back.
void SetChooser(Chooser chooser);

// The chooser of the request: the platform's file dialog (the program's own
// chooser window, which the setting "file dialogs" may pick instead, does
// not exist yet); nothing when the user cancels.
platform::Ref<platform::FolderItem> UIselectFolder(const platform::Ref<platform::FolderItem>& initial,
                                                   const QString& prompt, int mode, const QString& suggestedName,
                                                   int openFile, QWidget* parent);
// UIselectFolder in mode 2. The platform's dialog asks itself before a file
// is replaced. The first text plays no part.
platform::Ref<platform::FolderItem> UIGetSaveFolderitem(const QString& unused, const QString& suggestedName,
                                                        const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, QWidget* parent);

} // namespace FileBrowserModule
