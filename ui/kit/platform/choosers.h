// The folder chooser and the save-file chooser objects: a caller fills in a
// prompt, a starting folder and (for saving) a suggested name, shows the
// chooser once and drops it. The choice itself is the file chooser service's
// (FileBrowserModule::UIselectFolder). The folder chooser is in
// app/system/folderchooser.h, which this includes.
#pragma once

#include "app/system/folderchooser.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QPointer>
#include <QString>

class windowm;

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
