/*
 * Locates the picture root, the recoloured set and the folder of the current set. giffFolder
 * builds on the other two and shares pGiffName with the lookups, so calling it can change the
 * current set for them.
 */
#include "ui/kit/skinmanager/skinsources.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/settings/prefmo.h"
#include "platform/text.h"
#include "base/files/fomodule.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::FolderItem;
using platform::Ref;

namespace imageModul {

Ref<foitem> giffFolderT()
{
    // A folder on disk wins over the packed resources, even when it is empty.
    const Ref<FolderItem> images = Globals::inResourcesFolderitem(QStringLiteral("images"));
    if (images && images->Exists())
        return platform::New<foitem>(images);
    const Ref<foitem> packed = resourcesstreamfoget();
    return packed ? packed->Child(QStringLiteral("images")) : nullptr;
}

Ref<FolderItem> colorizefolder(std::int64_t mode)
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        platform::throwMissingObject();
    const Ref<FolderItem> folder = settings->Child(QStringLiteral("Colorized"));
    if (mode == 1 && folder && !folder->Exists())
        folder->CreateAsFolder();
    return folder;
}

Ref<foitem> giffFolder()
{
    const Ref<foitem> root = giffFolderT();
    if (!root)
        return nullptr;
    // The root is tested first, so without one even "Colorized", which lies in the settings
    // folder, gives none.
    if (platform::TextEquals(pGiffName, QStringLiteral("Colorized")))
        return fomodule::newfoitem(colorizefolder(0));
    Ref<foitem> candidate;
    if (!pGiffName.isEmpty()) {
        candidate = root->Child(pGiffName);
        if (candidate->exists)
            return candidate;
    }
    for (qsizetype i = 1; i <= root->Count(); ++i) {
        const Ref<foitem>& child = root->item.at(i);
        if (child && child->directory) {
            pGiffName = child->name;
            return child;
        }
    }
    // Reached when the root has no sub-folder: a named set then returns its item with exists
    // false, an empty name returns none.
    return pGiffName.isEmpty() ? nullptr : candidate;
}

} // namespace imageModul
