#include "app/library/playlistbackups.h"

#include "base/settings/folders/settingsfolders.h"
#include "platform/folderitem.h"

using platform::FolderItem;
using platform::Ref;

namespace backups {

void playlistBackupsDelete()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("backups")) : nullptr;
    if (!folder || !folder->IsFolder())
        return;
    for (int index = folder->Count(); index >= 1; --index) {
        const Ref<FolderItem> item = folder->Item(index);
        if (item && !item->IsFolder())
            item->Delete();
    }
}

} // namespace backups
