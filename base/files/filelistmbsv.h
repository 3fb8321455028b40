// A snapshot of one folder's children, read once when it is made; every
// later question about a child (name, folder or not, visible, length, the
// item itself) is answered by index from the snapshot, so one listing sees
// one consistent state of the folder however long it takes.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class fileListMBSV : public platform::Object {
public:
    // The folder's children in the platform's order (none for a missing
    // item or a file).
    explicit fileListMBSV(const platform::Ref<platform::FolderItem>& folder);
    // Given children, for a listing that is not read from a folder.
    fileListMBSV(const platform::Ref<platform::FolderItem>& folder, QList<platform::Ref<platform::FolderItem>> children);

    std::int64_t Count() const { return list.size(); }
    // Each raises OutOfRangeException for an index outside 0 to Count() - 1.
    platform::Ref<platform::FolderItem> item(std::int64_t index) const;
    QString name(std::int64_t index) const;
    bool Directory(std::int64_t index) const;
    bool visible(std::int64_t index) const;
    std::int64_t PhysicalDataLength(std::int64_t index) const;
    const platform::Ref<platform::FolderItem>& folder() const { return f; }
    // Nothing to release: the snapshot holds no open handle.
    void Close() {}

    platform::Ref<platform::FolderItem> f;
    QList<platform::Ref<platform::FolderItem>> list;
};
