/*
 * Passes the caller's prompt, starting folder and suggested name to UIselectFolder as a folder
 * request.
 */
#include "app/system/folderchooser.h"

#include "app/system/chooserservice.h"

platform::Ref<platform::FolderItem> UISelectFolderDialog::showmodal() const
{
    return FileBrowserModule::UIselectFolder(initialdirectory, prompttext, 1, suggestedname, 0, nullptr);
}
