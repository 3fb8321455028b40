/*
 * Turns a drag's MIME data into local files and plain text; null data gives an empty item.
 */
#include "platform/gui/dragitem.h"

#include "platform/folderitem.h"

#include <QMimeData>
#include <QUrl>

namespace platform {

Ref<DragItem> DragItem::FromMimeData(const QMimeData* data)
{
    auto item = New<DragItem>();
    if (data == nullptr)
        return item;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        auto file = New<FolderItem>(url.toLocalFile());
        // Asked before the move below, which empties file.
        item->folders.push_back(file->IsFolder());
        item->files.push_back(std::move(file));
    }
    // URLs of whatever kind, even ones skipped above, keep the text out.
    if (data->hasText() && !data->hasUrls()) {
        item->text = data->text();
        item->textAvailable = true;
    }
    return item;
}

} // namespace platform
