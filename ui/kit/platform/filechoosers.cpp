/*
 * Gives the file chooser service one function that answers each request with a Qt dialog: saving,
 * opening a file or picking a folder.
 */
#include "ui/kit/platform/filechoosers.h"

#include "app/system/chooserservice.h"

#include <QDir>
#include <QFileDialog>

namespace {

platform::Ref<platform::FolderItem> itemOf(const QString& path)
{
    // Qt returns an empty path when the user cancels, which becomes null here.
    return path.isEmpty() ? nullptr : platform::New<platform::FolderItem>(path);
}

platform::Ref<platform::FolderItem> fileDialog(const FileBrowserModule::ChooserRequest& request)
{
    const QString start = request.initial ? request.initial->NativePath() : QString();
    // Tested first, so openFile has no effect on saving. Folder "/a/b" and name "x.txt" propose
    // "/a/b/x.txt".
    if (request.mode == 2) {
        const QString proposed = request.suggestedName.isEmpty() ? start : QDir(start).filePath(request.suggestedName);
        return itemOf(QFileDialog::getSaveFileName(request.parent, request.prompt, proposed));
    }
    if (request.openFile == 1)
        return itemOf(QFileDialog::getOpenFileName(request.parent, request.prompt, start));
    return itemOf(QFileDialog::getExistingDirectory(request.parent, request.prompt, start));
}

} // namespace

void InstallFileDialogs() { FileBrowserModule::SetDialogChooser(&fileDialog); }
