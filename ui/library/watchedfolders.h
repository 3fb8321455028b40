// The folders the current library watches for new files.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>

namespace tabmodule {

// Changed in place by its callers; an entry may be nothing.
inline QList<platform::Ref<platform::FolderItem>>& CheckForNewFilesArray()
{
    static QList<platform::Ref<platform::FolderItem>> watched;
    return watched;
}

} // namespace tabmodule
