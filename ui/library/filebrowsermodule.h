// The file browser's module: its state (model/library/filebrowserstate.h),
// the wait dialog's flag, the refresh of the lists showing a changed
// playlist, the video windows, and the program's file choosers.
#pragma once

#include "model/library/filebrowserstate.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class compvidwin;
class movp;
class plit;
class plitli;
class QWidget;

namespace FileBrowserModule {

// True while the wait dialog is open: set when it is prepared, cleared when
// it closes.
inline bool waitwinopen = false;

// The main window's housekeeping, once a second: would drop the folder
// listings unused for 7200 ticks that nothing shows, compares or caches.
// Listings keep no time of use yet, so it drops nothing.
void clean();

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
