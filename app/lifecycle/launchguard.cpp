// The launch guard's disarming: the marker "launching.txt" in the running
// version's settings folder goes once a start finished or an orderly quit
// begins.
#include "app/appobject.h"

#include "app/settings/folders/settingsfolders.h"
#include "platform/folderitem.h"

std::int64_t App::launchModeFile(std::int64_t mode)
{
    if (mode != 1)
        return 0;
    const platform::Ref<platform::FolderItem> folder = prefmo::GetSettingsFolder(0);
    const platform::Ref<platform::FolderItem> marker =
        folder ? folder->Child(QStringLiteral("launching.txt")) : nullptr;
    if (marker && marker->Exists())
        marker->Delete();
    return 0;
}
