// The folder chooser and the save-file chooser objects: a caller fills in a
// prompt, a starting folder and (for saving) a suggested name, shows the
// chooser once and drops it. The choice itself is the file chooser service's
// (FileBrowserModule::UIselectFolder).
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QPointer>
#include <QString>

class windowm;

class UISelectFolderDialog : public platform::Object {
public:
    // The chosen folder; nothing when the user cancels. Shown without a
    // parent window: `windowm` is not read.
    platform::Ref<platform::FolderItem> showmodal() const;

    QString prompttext;
    platform::Ref<platform::FolderItem> initialdirectory;
    QPointer<::windowm> windowm;
};

class UISaveAsDialog : public platform::Object {
public:
    // The file to save to; nothing when the user cancels.
    platform::Ref<platform::FolderItem> showmodal() const;
    // The same within the window.
    platform::Ref<platform::FolderItem> showmodalwithin(::windowm* window) const;
    // The name the chooser starts with.
    void setSuggestedfilename(const QString& name) { nam = name; }

    QString prompttext;
    platform::Ref<platform::FolderItem> initialdirectory;
    QPointer<::windowm> windowm;
    QString nam;
};
