#include "base/files/filelistmbsv.h"

#include "platform/checked.h"

#include <utility>

using platform::FolderItem;
using platform::Ref;

fileListMBSV::fileListMBSV(const Ref<FolderItem>& folder) : f(folder)
{
    if (!folder || !folder->IsFolder())
        return;
    const int count = folder->Count();
    list.reserve(count);
    for (int i = 1; i <= count; ++i) {
        if (Ref<FolderItem> child = folder->Item(i))
            list.append(std::move(child));
    }
}

fileListMBSV::fileListMBSV(const Ref<FolderItem>& folder, QList<Ref<FolderItem>> children)
    : f(folder), list(std::move(children))
{
}

Ref<FolderItem> fileListMBSV::item(std::int64_t index) const { return platform::At(list, index); }

QString fileListMBSV::name(std::int64_t index) const { return platform::At(list, index)->Name(); }

bool fileListMBSV::Directory(std::int64_t index) const { return platform::At(list, index)->IsFolder(); }

bool fileListMBSV::visible(std::int64_t index) const { return platform::At(list, index)->Visible(); }

std::int64_t fileListMBSV::PhysicalDataLength(std::int64_t index) const { return platform::At(list, index)->Length(); }
