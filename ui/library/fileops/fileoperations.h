// The song lists' file operations: the Trash, moving and copying the files
// of entries to a chosen folder, the conversion list and showing a folder in
// the library list. Moving and copying are built; until the others are, each
// of them records what it was given (a counter and the last arguments).
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>
#include <vector>

class plit;
namespace platform {
class FolderItem;
} // namespace platform

namespace FileBrowserModule {

// The entries waiting for conversion, oldest first.
inline QList<platform::Ref<plit>> conversionlist;

// Shows the folder's files in the library list.
void openinfilebrowser(const platform::Ref<platform::FolderItem>& folder);
inline std::int64_t openinfilebrowserCalls = 0;
inline platform::Ref<platform::FolderItem> openinfilebrowserFolder;

// With "enable trash" 1 and files of prefmo::trashplaylist found, asks
// "Are you sure you want to move N files (size) to your computer trash?"
// and on Yes runs movetrash.
void movetrashask();
// The number of the entries whose files are found, and their total size.
std::int64_t getplitListFileSize(const QList<platform::Ref<plit>>& entries, std::int64_t& size);
// Moves the found files of the trash list into the Trash, from the last
// entry to the first. A song whose file reached it is unloaded from every
// player and leaves the libraries, their playlists and the special lists,
// and its entry leaves the trash list; the others stay everywhere, and one
// message counts them. The main window's lists load anew. The count of
// files that did not reach the Trash.
std::int64_t movetrash();

// Starts converting the conversion list.
void convertListStart();
inline std::int64_t convertListStartCalls = 0;

// The entries whose files wait for a destination, in order; the next moveto
// replaces them.
inline QList<platform::Ref<plit>> movecopytotemp;

// Stages the entries and opens the program's chooser on folders, which
// hands the folder to the action "move to" (mode 0) or "copy to" (mode 1);
// copyto is moveto in copy mode.
void moveto(std::int64_t mode, const std::vector<platform::Ref<plit>>& entries);
void copyto(const std::vector<platform::Ref<plit>>& entries);

// The outermost folder above the item (the item itself without a parent).
platform::Ref<platform::FolderItem> folderVolume(const platform::Ref<platform::FolderItem>& item);

// What a run counted.
struct MoveCopyCounts {
    std::int64_t missing = 0;
    std::int64_t failedCopies = 0;
    std::int64_t failedReplacements = 0;
    std::int64_t failedMoves = 0;
};
// Copies (mode 1) or moves (any other mode) the staged entries' files into
// the folder, one after the other, on the main thread: a name clash asks
// "Cancel", "Rename" (a free numbered name) or "Replace" (the old file is
// set aside as "temp_" and deleted once the new one stands, or gets its
// name back when it does not). A move to another volume deletes the source
// only after a copy of its length; a file already in the folder stays as
// it is. Each file found is logged in "Zembrio_move_copy_log.txt" of the
// Documents folder; the wait window shows after two seconds; the cancel
// keys end the run. The failures and missing files are reported once at
// the end; then the library list loads anew. Nothing for no folder.
MoveCopyCounts movecopyto(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder);

} // namespace FileBrowserModule
