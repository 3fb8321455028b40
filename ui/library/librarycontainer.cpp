/*
 * Empties the last-import playlist first, then reloads whichever of the library and drawer lists
 * shows it, so that neither keeps rows of removed entries.
 */
#include "ui/library/librarycontainer.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

namespace MoreGlobals {

void lastimportplaylistClear()
{
    const platform::Ref<plitli>& added = Globals::LastImportPlaylist;
    added->Clear();
    for (const platform::Ref<songListsc>* list : {&mawra::tlist, &mawra::drawerlist}) {
        if (*list && (*list)->Current && (*list)->Current->playlist == added)
            (*list)->Load(-1);
    }
}

} // namespace MoreGlobals
