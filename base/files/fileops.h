// Small file operations: free names for new files, folders, symbolic links,
// showing a file in the file manager, extensions and sizes. None reports a
// failed file operation: callers test what they need afterwards. Those that
// take a file item raise MissingObjectException for nothing, unless said.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

namespace libpaths {

// A child of the folder for a new file: the name itself, else "base_2.ext",
// "base_3.ext", ... (the base without trailing counters of fewer than five
// digits), the first that does not exist (mode 0). With a limit above 0, at
// most limit + 1 names are used: the last one is deleted and given again.
// Mode 1 gives the first name that exists among the name and its counters 2
// to 7, else the one with counter 7. Nothing when the folder gives no child
// of that name. The name is free only when tested: create the file at once.
platform::Ref<platform::FolderItem> ChildMultiple(const platform::Ref<platform::FolderItem>& folder, const QString& name, int mode,
                                      int limit);

} // namespace libpaths

namespace Globals {

// The item the reference holds; MissingObjectException for nothing.
inline platform::FolderItem& requiredItem(const platform::Ref<platform::FolderItem>& item)
{
    if (!item)
        platform::throwMissingObject();
    return *item;
}

void CreateAsFolderM(const platform::Ref<platform::FolderItem>& item);
// Creates the item as a folder unless it is nothing or exists.
void existsC(const platform::Ref<platform::FolderItem>& item);
// The same, giving the item back.
inline platform::Ref<platform::FolderItem> madeFolder(const platform::Ref<platform::FolderItem>& folder)
{
    existsC(folder);
    return folder;
}
// A symbolic link at `link` to `target`.
void CreateAliasAt(const platform::Ref<platform::FolderItem>& target, const platform::Ref<platform::FolderItem>& link);
// Opens the folder that holds the item in the file manager. A missing item
// (or nothing) shows "File Not Found" when tell is set.
void Reveal(const platform::Ref<platform::FolderItem>& item, bool tell);
// Gives the item's name that extension (renaming the file when it exists),
// unless the name has it already (letter case aside).
void setExtension(const platform::Ref<platform::FolderItem>& item, const QString& extension);
// The file's length, 0 when it cannot be opened (a folder, a missing file).
std::int64_t FileSize(const platform::Ref<platform::FolderItem>& item);
// The same; 0 for nothing.
std::int64_t getfilesize(const platform::Ref<platform::FolderItem>& item);
// No volume counts as remote.
bool isonremotevolume(const platform::Ref<platform::FolderItem>& item);

} // namespace Globals

namespace FileProcessing {
// Always the empty text.
QString GetVolumeName(const platform::Ref<platform::FolderItem>& item);
} // namespace FileProcessing
