/*
 * Passes the dialog's fields to the file chooser service; showmodal is showmodalwithin without a
 * window.
 */
#include "ui/kit/platform/choosers.h"

#include "ui/kit/windows/windowm.h"
#include "app/system/chooserservice.h"

platform::Ref<platform::FolderItem> UISaveAsDialog::showmodal() const { return showmodalwithin(nullptr); }

platform::Ref<platform::FolderItem> UISaveAsDialog::showmodalwithin(::windowm* window) const
{
    return FileBrowserModule::UIGetSaveFolderitem(QString(), nam, initialdirectory, prompttext, window);
}
