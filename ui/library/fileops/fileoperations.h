// The song lists' file operations: the Trash, moving and copying the files
// of entries to a chosen folder, the conversion list and showing a folder in
// the library list. Until the file operations are built, each call records
// what it was given (a counter and the last arguments) and does nothing else;
// the conversion list is a real list of entries.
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

// Asks, then moves the files of prefmo::trashplaylist to the Trash.
void movetrashask();
inline std::int64_t movetrashaskCalls = 0;

// Starts converting the conversion list.
void convertListStart();
inline std::int64_t convertListStartCalls = 0;

// Stages the entries and asks for the folder to move (mode 0) or copy
// (mode 1) their files to; copyto is moveto in copy mode.
void moveto(std::int64_t mode, const std::vector<platform::Ref<plit>>& entries);
void copyto(const std::vector<platform::Ref<plit>>& entries);
inline std::int64_t movetoCalls = 0;
inline std::int64_t movetoMode = -1;
inline std::vector<platform::Ref<plit>> movetoEntries;

// Copies (mode 1) or moves (mode 0) the staged entries' files into the
// folder; nothing for no folder.
void movecopyto(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder);
inline std::int64_t movecopytoCalls = 0;
inline std::int64_t movecopytoMode = -1;
inline platform::Ref<platform::FolderItem> movecopytoFolder;

} // namespace FileBrowserModule
