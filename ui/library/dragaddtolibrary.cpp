/*
 * Sorts the file browser entries of a drag into folders and files. Folders are gathered and added
 * to the library in one call after the loop, while a file entry has its oso replaced by what
 * FileBrowserScan returns. The answer is true once a folder entry was met; scanned files alone
 * leave it false.
 */
#include "ui/library/dragaddtolibrary.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/usercancel.h"
#include "ui/kit/controls/internaldragitem.h"
#include "model/library/tabmodule.h"
#include "ui/registry/panelhost.h"

#include <vector>

using platform::Ref;

namespace Globals {

bool dragItemAddtoLibrary(const Ref<InternalDragItem>& drag)
{
    if (!drag)
        return false;
    std::vector<Ref<platform::FolderItem>> folders;
    bool result = false;
    for (const Ref<plit>& entry : drag->plit) {
        if (entry && entry->oso && entry->oso->IsFileBrowseritem()) {
            if (entry->oso->rare().FileBrowserFileListFolder) {
                if (const Ref<platform::FolderItem> folder = entry->oso->FileBrowserItem())
                    folders.push_back(folder);
                result = true;
            } else {
                entry->oso = entry->oso->FileBrowserScan(nullptr);
            }
        }
        // Cancelling ends the sorting only: folders gathered so far are still added below.
        if (platform::UserCancelled())
            break;
    }
    if (!folders.empty()) {
        const Ref<plitli>& library = tabmodule::libraryPlaylist();
        panelhost::Host().AddToLibrary(library, library ? library->itemvalue.size() : 0, folders);
    }
    return result;
}

} // namespace Globals
