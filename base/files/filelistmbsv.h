// A folder's listing, taken once when it is made and read by index from 0:
// every entry the platform lists, hidden ones included, in the platform's
// order (by name). Later changes to the folder do not show in it. An index
// outside 0 to Count - 1 raises OutOfRangeException.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class fileListMBSV : public platform::Object {
public:
    // Lists the folder, yielding to the other threads after each entry; a
    // file (or nothing) gives an empty listing.
    explicit fileListMBSV(const platform::Ref<platform::FolderItem>& folder);
    // A listing of given entries, for rows that are not read from a folder.
    fileListMBSV(const platform::Ref<platform::FolderItem>& folder, QList<platform::Ref<platform::FolderItem>> entries);

    bool Directory(std::int64_t index) const;
    std::int64_t Count() const { return list.size(); }
    platform::Ref<platform::FolderItem> item(std::int64_t index) const;
    QString name(std::int64_t index) const;
    // False for entries hidden in file views (names beginning with ".").
    bool visible(std::int64_t index) const;
    std::uint64_t PhysicalDataLength(std::int64_t index) const;
    platform::Ref<platform::FolderItem> folder() const { return f; }
    // Does nothing: the listing stays readable.
    void Close() {}

    platform::Ref<platform::FolderItem> f;
    QList<platform::Ref<platform::FolderItem>> list;
};
