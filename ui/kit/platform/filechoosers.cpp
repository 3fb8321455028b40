#include "ui/kit/platform/filechoosers.h"

#include <QDir>

#include <QFileDialog>

namespace FileBrowserModule {

namespace {

Chooser& replacement()
{
    static Chooser chooser;
    return chooser;
}

platform::Ref<platform::FolderItem> itemOf(const QString& path)
{
    return path.isEmpty() ? nullptr : platform::New<platform::FolderItem>(path);
}

platform::Ref<platform::FolderItem> fileDialog(const ChooserRequest& request)
{
    const QString start = request.initial ? request.initial->NativePath() : QString();
    if (request.mode == 2) {
        const QString proposed = request.suggestedName.isEmpty() ? start : QDir(start).filePath(request.suggestedName);
        return itemOf(QFileDialog::getSaveFileName(request.parent, request.prompt, proposed));
    }
    if (request.openFile == 1)
        return itemOf(QFileDialog::getOpenFileName(request.parent, request.prompt, start));
    return itemOf(QFileDialog::getExistingDirectory(request.parent, request.prompt, start));
}

} // namespace

void SetChooser(Chooser chooser) { replacement() = std::move(chooser); }

platform::Ref<platform::FolderItem> UIselectFolder(const platform::Ref<platform::FolderItem>& initial,
                                                   const QString& prompt, int mode, const QString& suggestedName,
                                                   int openFile, QWidget* parent)
{
    const ChooserRequest request{initial, prompt, mode, suggestedName, openFile, parent};
    return replacement() ? replacement()(request) : fileDialog(request);
}

platform::Ref<platform::FolderItem> UIGetSaveFolderitem(const QString&, const QString& suggestedName,
                                                        const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, QWidget* parent)
{
    return UIselectFolder(initial, prompt, 2, suggestedName, 0, parent);
}

} // namespace FileBrowserModule
