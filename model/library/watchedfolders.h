// The folders the current library watches for new files.
#pragma once

#include "platform/checked.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "model/library/tabmodule.h"

#include <QList>

#include <cstdint>

namespace tabmodule {

// The list itself, changed in place by its callers; an entry may be nothing.
// The current library's failures (tabmodule.h) when there is none.
inline QList<platform::Ref<platform::FolderItem>>& CheckForNewFilesArray() { return curlibp()->newfilescheck; }
// Folder i of that list; OutOfRangeException outside it.
inline const platform::Ref<platform::FolderItem>& CheckForNewFilesArrayt(std::int64_t index)
{
    return platform::At(CheckForNewFilesArray(), index);
}

} // namespace tabmodule
