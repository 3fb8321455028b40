// The file browser's module: its state (model/library/filebrowserstate.h),
// the refresh of the lists showing a changed playlist, the video window,
// and the program's file choosers (app/system/chooserservice.h).
#pragma once

#include "app/system/chooserservice.h"
#include "model/library/filebrowserstate.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class compvidwin;
class plit;
class plitli;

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

// The video window (ui/library/video/compvidwin.h): slot 0 holds the one
// window every movie shows in, none until the first movie opened; it is
// hidden and shown again, never replaced.
inline QList<platform::Ref<compvidwin>> videowin;
// Opens the file as a movie and shows it for the entry in the video window,
// made the first time with Construct(mode) next to the pointer (mode 1, a
// deck's video, has no rate slider; a window made keeps its mode). None,
// with the window left as it was, when the file does not open as a movie.
platform::Ref<compvidwin> viewVideop(const platform::Ref<platform::FolderItem>& file,
                                     const platform::Ref<plit>& entry, std::int64_t mode);
// viewVideop(file, entry, 0) for a movie from the lists.
void viewVideo(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& entry);
// Stops and hides the video window and unloads its movie; true when a movie
// was unloaded, false also without a window. The argument has no effect.
bool closeVideo(std::int64_t which);

} // namespace FileBrowserModule
