// The order of the current library's own playlists by name. Each
// playlist's view slot moves with it, so a view keeps showing its playlist
// and keeps its search, scroll and selection.
#include "model/library/playlistsorting.h"

#include "model/lists/plitli.h"
#include "platform/text.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <algorithm>
#include <numeric>
#include <vector>

using platform::Ref;

namespace Globals {

void SortPlaylists()
{
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    QList<Ref<plitli>>& playlists = library->playlist;
    QList<Ref<plitlivie>>& views = library->playlistviewvalue;
    std::vector<qsizetype> order(std::size_t(playlists.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (!playlists[a] || !playlists[b])
            return bool(playlists[a]) && !playlists[b];
        return platform::CompareText(playlists[a]->Name(), playlists[b]->Name()) < 0;
    });
    QList<Ref<plitli>> sorted;
    QList<Ref<plitlivie>> sortedViews;
    for (const qsizetype from : order) {
        sorted.append(playlists[from]);
        sortedViews.append(from < views.size() ? views[from] : nullptr);
    }
    for (qsizetype extra = playlists.size(); extra < views.size(); ++extra)
        sortedViews.append(views[extra]);
    playlists = sorted;
    views = sortedViews;
}

void SortZembrioPlaylists() { SortPlaylists(); }

} // namespace Globals
