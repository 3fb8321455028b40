/*
 * Sorts the current library's playlist list in place.
 */
#include "ui/library/playlistsorting.h"

#include "model/lists/plitli.h"
#include "ui/library/tabmodule.h"

#include <algorithm>

namespace Globals {

void SortPlaylists()
{
    QList<platform::Ref<plitli>>& playlists = tabmodule::curlibp()->playlist;
    std::stable_sort(playlists.begin(), playlists.end(), [](const platform::Ref<plitli>& a, const platform::Ref<plitli>& b) {
        // A null goes after each real entry and two nulls compare equal, which keeps the ordering
        // strict.
        if (!a || !b)
            return bool(a) && !b;
        return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0;
    });
}

} // namespace Globals
