/*
 * Takes a snapshot of a folder's entries, or a list handed in, and answers questions about each
 * entry by its index in that list.
 */
#include "base/files/filelistmbsv.h"

#include "platform/checked.h"
#include "platform/thread.h"

#include <algorithm>
#include <utility>

fileListMBSV::fileListMBSV(const platform::Ref<platform::FolderItem>& folder) : f(folder)
{
    // Without a folder to read, the list stays empty, though f keeps what was given.
    if (!folder || !folder->IsFolder())
        return;
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        // Entries that cannot be had are skipped, so later ones move up: if item 2 of 3 is
        // missing, item 3 becomes the second in the list.
        if (platform::Ref<platform::FolderItem> entry = folder->Item(i))
            list.append(entry);
        platform::YieldToNextThread();
    }
}

fileListMBSV::fileListMBSV(const platform::Ref<platform::FolderItem>& folder,
                           QList<platform::Ref<platform::FolderItem>> entries)
    : f(folder), list(std::move(entries))
{
}

bool fileListMBSV::Directory(std::int64_t index) const { return item(index)->IsFolder(); }

platform::Ref<platform::FolderItem> fileListMBSV::item(std::int64_t index) const { return platform::At(list, index); }

QString fileListMBSV::name(std::int64_t index) const { return item(index)->Name(); }

bool fileListMBSV::visible(std::int64_t index) const { return item(index)->Visible(); }

std::uint64_t fileListMBSV::PhysicalDataLength(std::int64_t index) const
{
    // A negative length becomes 0; cast directly, -1 would turn into 18446744073709551615.
    return std::uint64_t(std::max<qint64>(item(index)->Length(), 0));
}
