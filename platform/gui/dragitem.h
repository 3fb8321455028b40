// What a drag from outside the program carries: the files and folders it
// names (in drag order, each with whether it is a folder) and its text.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <vector>

class QMimeData;

namespace platform {

class FolderItem;

class DragItem : public Object {
public:
    // Local files of the data's URLs, in their order; other URLs are left out.
    static Ref<DragItem> FromMimeData(const QMimeData* data);

    std::vector<Ref<FolderItem>> files;
    std::vector<bool> folders; // one per file
    QString text;
    bool textAvailable = false;
};

} // namespace platform
