#include "ui/kit/platform/choosers.h"

#include "ui/kit/windows/windowm.h"
#include "ui/kit/platform/filechoosers.h"

platform::Ref<platform::FolderItem> UISelectFolderDialog::showmodal() const
{
    return FileBrowserModule::UIselectFolder(initialdirectory, prompttext, 1, QString(), 0, nullptr);
}

platform::Ref<platform::FolderItem> UISaveAsDialog::showmodal() const { return showmodalwithin(nullptr); }

platform::Ref<platform::FolderItem> UISaveAsDialog::showmodalwithin(::windowm* window) const
{
    return FileBrowserModule::UIGetSaveFolderitem(QString(), nam, initialdirectory, prompttext, window);
}
