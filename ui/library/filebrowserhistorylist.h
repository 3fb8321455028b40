// The file browser's history of browsed folders. Where the history is kept
// comes with the file browser's history menu; until then open finds none.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

class filebrowserhistorylist : public platform::Object {
public:
    // Loads the stored history into folders.
    void open() { ++opened; }

    QList<platform::Ref<platform::FolderItem>> folders;
    std::int64_t opened = 0;
};

namespace FileBrowserModule {

// Made anew by the last start-up step.
inline platform::Ref<filebrowserhistorylist> historyp;

} // namespace FileBrowserModule
