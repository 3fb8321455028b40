// The folder chooser object: a caller fills in a prompt and a starting
// folder, shows the chooser once and drops it. The choice itself is the file
// chooser service's (FileBrowserModule::UIselectFolder).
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
    // The name the chooser proposes for a new folder; none by default.
    QString suggestedname;
    platform::Ref<platform::FolderItem> initialdirectory;
    QPointer<::windowm> windowm;
};
