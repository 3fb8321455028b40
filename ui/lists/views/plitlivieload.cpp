// What a song list's load asks of the view it shows first: whether its
// playlist's file-browser folder entries go to the library instead.
#include "model/lists/plitlivie.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/picmod.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"

#include <vector>

using platform::Ref;

bool plitlivie::CheckFileBrowser(const Ref<songListsc>& list)
{
    if (platform::IsA<filebrowserplitli>(playlist))
        return false;
    plitli& shown = platform::need(playlist, "the view's playlist");
    // From the last entry down, so the indexes still to come stay valid; the
    // position ends at the first folder entry.
    std::vector<Ref<platform::FolderItem>> folders;
    qsizetype position = -1;
    for (qsizetype i = shown.itemvalue.size() - 1; i >= 0; --i) {
        const Ref<::plit>& entry = shown.itemvalue[i];
        if (!entry || !entry->oso || !entry->FileBrowserFolder())
            continue;
        // A folder entry whose folder is gone still goes: it lists nothing.
        if (Ref<platform::FolderItem> folder = entry->oso->FileBrowserItem())
            folders.push_back(std::move(folder));
        shown.itemvalue.removeAt(i);
        position = i;
    }
    if (position < 0 || folders.empty())
        return false;
    if (list && list->weblist) {
        picmod::addImageFolders(playlist, folders);
        return false;
    }
    panelhost::Host().AddToLibrary(playlist, position, folders);
    return true;
}
