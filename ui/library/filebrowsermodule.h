// The file browser's module: its state (model/library/filebrowserstate.h),
// the refresh of the lists showing a changed playlist, the video windows,
// and the program's file choosers (app/system/chooserservice.h).
#pragma once

#include "app/system/chooserservice.h"
#include "model/library/filebrowserstate.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>

class compvidwin;
class movp;
class plit;
class plitli;
class QWidget;

namespace FileBrowserModule {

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

} // namespace FileBrowserModule
