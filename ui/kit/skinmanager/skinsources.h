// Where the skin's files are read from. The picture root is the resources'
// folder "images" when it is on disk, else the child "images" of the packed
// resources file "ZembrioResources"; each sub-folder of the root is one
// picture set (its "images" and its "Colors.txt"), and root / "masks" /
// "masks" holds the masks. The user's recoloured copy of a set lives in the
// settings folder as "Colorized". Absence is reported by none or by an item
// whose exists is false; nothing here raises for a missing file.
#pragma once

#include "base/files/packedresources.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class foitem;

namespace imageModul {

// The picture root, or none.
platform::Ref<foitem> giffFolderT();
// The settings folder's "Colorized"; mode 1 makes it on disk, mode 0 only
// names it.
platform::Ref<platform::FolderItem> colorizefolder(std::int64_t mode);
// The folder of the current picture set. A set name that names no folder
// gives way to the root's first sub-folder, which becomes the current set.
platform::Ref<foitem> giffFolder();

} // namespace imageModul
