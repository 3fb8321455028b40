#include "app/system/folderchooser.h"

#include "app/system/chooserservice.h"

platform::Ref<platform::FolderItem> UISelectFolderDialog::showmodal() const
{
    return FileBrowserModule::UIselectFolder(initialdirectory, prompttext, 1, QString(), 0, nullptr);
}
