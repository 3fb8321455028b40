// Turning the entries a load collected into rows: the straight load of the
// main playlist (the collected entries in playlist order) and the last phase
// of every other list (the sorted entries, less those of other albums when an
// album filter applies). Both build the row table (VisibleItem), the table of
// audio rows (audioro), the status totals and the time accumulator, then
// restore the view's selection summary and scroll positions.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/zembrioartworkitem.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// Whether the list adds up the status totals: the library and drawer lists
// when the tab shows the status bar, the main playlist when it shows the
// automix list's status bar, no other list.
bool countsTotals(const songListsc* list)
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (list == mawra::tlist.get() || list == mawra::drawerlist.get())
        return tab && tab->ShowStatusBar();
    if (list == mawra::sublist.get())
        return tab && tab->ShowAutoListStatusBar();
    return false;
}

// Whether the album-art browser is shown: by the tab, or on its own panel.
bool artworkBrowserShown()
{
    const Ref<TabClass>& tab = Globals::ctab;
    return tab && tab->ShowArtworkBrowser();
}

} // namespace

void songListsc::buildRows(const std::vector<std::int64_t>& itemIndexes, bool albumFilter)
{
    VisibleItem.clear();
    audioro.clear();
    const bool counting = countsTotals(this);
    StatusBarDuration = 0;
    statusbarfilesize = 0;
    StatusBarNumItems = 0;

    const Ref<plitli> playlist = Current->playlist;
    const QList<Ref<::plit>>& entries = playlist->itemvalue;
    const Ref<zembrioartworkitem> filter = albumFilter ? Current->Albumfilterval : nullptr;
    for (std::size_t step = 0; step < itemIndexes.size(); ++step) {
        ::plit::PrefetchWalk(entries, &itemIndexes, step);
        const std::int64_t k = itemIndexes[step];
        // Positions stand from the last full load; one past the playlist is
        // passed over rather than read.
        if (k < 0 || k >= entries.size())
            continue;
        const Ref<::plit>& entry = entries[k];
        // An entry carries its artwork's id (where the picture begins in the
        // artworks file), which is not the record position Code gives.
        if (filter && filter->artworkID() != entry->artworkcode())
            continue;
        listTimeAdd->add(entry);
        const Song& song = *entry->oso;
        if (song.Action == 0)
            audioro.push_back(k);
        if (counting) {
            StatusBarDuration += song.timev;
            statusbarfilesize += song.filesizei;
            ++StatusBarNumItems;
        }
        VisibleItem.push_back(k);
    }
    AddRows(std::int64_t(VisibleItem.size()));
}

void songListsc::restoreViewState()
{
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::int64_t count = 0;
    const QHash<std::int64_t, bool>& selected = Current->Selected;
    for (std::size_t row = 0; row < VisibleItem.size(); ++row) {
        if (!selected.contains(VisibleItem[row]))
            continue;
        if (first == -1)
            first = std::int64_t(row);
        last = std::int64_t(row);
        ++count;
    }
    firstselected(first);
    Lastselected(last);
    Selcount(count);
    ScrollPosition(false, Current->scrollposition());
    HScrollPosition(false, Current->HScrollposition);
}

void songListsc::LoadStraight()
{
    buildRows(PhaseItems[0]->Item, false);
    UpdateStatusBar(Current->playlist->Name(), StatusBarDuration, StatusBarNumItems);
    restoreViewState();
}

void songListsc::LoadLastPhase()
{
    LoadLastPhase_sort();
    const bool artwork = artworkBrowserShown();
    buildRows(PhaseItems[4]->Item, artwork);
    if (artwork && !noartworkbrowserupdate)
        LoadArtworkBrowser();
    // A file-browser listing's name is its location's.
    UpdateStatusBar(Current->playlist->Name(), StatusBarDuration, StatusBarNumItems);
    restoreViewState();
}
