// The folders the current library watches for new files.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/library/tabmodule.h"

#include <QList>

namespace tabmodule {

// Changed in place by its callers; an entry may be nothing.
// MissingObjectException when there is no current library.
inline QList<platform::Ref<platform::FolderItem>>& CheckForNewFilesArray() { return currentLibrary()->newfilescheck; }

} // namespace tabmodule
