// File and folder locations in records: a uint16 byte count and the item's
// file URL in UTF-8 (a count of 0 for no item), and the resolution of the
// colon-separated locations whose first element names a mounted volume.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class bmStream;

namespace FoldersModule {

void WriteFolderitem(const platform::Ref<bmStream>& stream, const platform::Ref<platform::FolderItem>& item);
// The item of the stored location, whether or not it exists; none for a
// count of 0 or a location that names no item.
platform::Ref<platform::FolderItem> ReadFolderitem(const platform::Ref<bmStream>& stream);

// The item that the path's ":"-separated names reach from the folder, child
// by child; none when a step gives none. The flag plays no part.
platform::Ref<platform::FolderItem> ResolveAbsoutePath(const platform::Ref<platform::FolderItem>& base,
                                                       const QString& path, bool flag);
// The path walked from the first mounted volume (in the system's order)
// whose name is its first element, letter case aside, that gives an item.
platform::Ref<platform::FolderItem> ResolveAbsoutePathFromVolume(const QString& path);

} // namespace FoldersModule
