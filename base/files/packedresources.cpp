/*
 * Opens the packed resources file on first request and keeps its root entry in a global, so later
 * calls share one tree.
 */
#include "base/files/packedresources.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/files/fomodule.h"

using platform::FolderItem;
using platform::Ref;

namespace imageModul {

Ref<foitem> resourcesstreamfo;

Ref<foitem> resourcesstreamfoget()
{
    if (!resourcesstreamfo)
        if (const Ref<FolderItem> file = Globals::inResourcesFolderitem(QStringLiteral("ZembrioResources")))
            resourcesstreamfo = fomodule::openfile(file);
    return resourcesstreamfo;
}

} // namespace imageModul
