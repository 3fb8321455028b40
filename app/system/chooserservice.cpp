#include "app/system/chooserservice.h"

namespace FileBrowserModule {

namespace {

Chooser& replacement()
{
    static Chooser chooser;
    return chooser;
}

Chooser& dialogs()
{
    static Chooser chooser;
    return chooser;
}

} // namespace

void SetChooser(Chooser chooser) { replacement() = std::move(chooser); }

void SetDialogChooser(Chooser chooser) { dialogs() = std::move(chooser); }

platform::Ref<platform::FolderItem> UIselectFolder(const platform::Ref<platform::FolderItem>& initial,
                                                   const QString& prompt, int mode, const QString& suggestedName,
                                                   int openFile, QWidget* parent)
{
    const ChooserRequest request{initial, prompt, mode, suggestedName, openFile, parent};
    if (replacement())
        return replacement()(request);
    return dialogs() ? dialogs()(request) : nullptr;
}

platform::Ref<platform::FolderItem> UIGetSaveFolderitem(const QString&, const QString& suggestedName,
                                                        const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, QWidget* parent)
{
    return UIselectFolder(initial, prompt, 2, suggestedName, 0, parent);
}

} // namespace FileBrowserModule
