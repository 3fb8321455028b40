/*
 * Opens the packed resources file on demand and shares its root entry.
 */
#include "ui/kit/imagemodul.h"

#include "app/files/folders.h"
#include "app/files/foitem.h"
#include "ui/kit/fomodule.h"

namespace imageModul {

platform::Ref<foitem> resourcesstreamfoget()
{
    static platform::Ref<foitem> root;
    // While root is empty, each call tries again.
    if (!root)
        root = fomodule::openfile(Globals::inResourcesFolderitem(QStringLiteral("ZembrioResources")));
    return root;
}

} // namespace imageModul
