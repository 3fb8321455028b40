/*
 * Hands the waiting folder, if there is one, to the file manager.
 */
#include "app/prefmo/revealtimer.h"

#include "base/files/fileops.h"
#include "platform/folderitem.h"

namespace prefmo {

void timer()
{
    if (!foldtoreveal)
        return;
    const platform::Ref<platform::FolderItem> item = foldtoreveal;
    // Cleared before Reveal, so a folder queued during that call is not wiped afterwards.
    foldtoreveal = nullptr;
    Globals::Reveal(item, false);
}

} // namespace prefmo
