// The filter cascade of a load: collecting the entries that pass the search
// (AddToPhase) and the three browser-column phases (LoadPhase). Each step
// keeps its result in PhaseItems and counts, for the next browser column,
// which tag values occur among the entries it let through (BrowserTally), so
// a change in browser column k re-runs the phases from k on only. Values are
// the songs' string-pool indexes; no text is compared here.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/registry/mawra.h"

using platform::Dictionary;
using platform::Ref;

namespace {

// The entry's browser value for a column key: the pool index of its tag
// text. Column keys come from the stored tab and picture-list settings, so a
// key that names no pool of the song reads as the empty text (index 0).
std::int64_t browserValue(const plit& entry, std::int64_t key)
{
    const auto& pools = entry.oso->dictn;
    if (key < 0 || key >= std::int64_t(pools.size()))
        return 0;
    return pools[std::size_t(key)];
}

} // namespace

void songListsc::AddToPhase(const Ref<::plit>& entry, std::int64_t index)
{
    // A file-browser item is read before the search so that its file's own
    // tags are searched; the library list leaves its items unread.
    if (this != mawra::tlist.get() && entry->oso->IsFileBrowseritem())
        entry->oso = entry->oso->FileBrowserScan(platform::Self(this));
    if (Current->SearchStringWordUbound != -1 && !entry->Search(*Current))
        return;
    AddFoundToPhase(entry, index);
}

void songListsc::AddFoundToPhase(const Ref<::plit>& entry, std::int64_t index)
{
    PhaseItems[0]->Item.push_back(index);
    firstPhaseTally.add(browserValue(*entry, browserkeyl[0]));
}

void songListsc::CountFirstPhase() { firstPhaseTally.writeTo(*BrowserDict[0], *Browsercounts[0]); }

void songListsc::LoadPhase(std::int64_t phase)
{
    const std::size_t c = std::size_t(phase);
    const bool countsNext = c < 2;
    ItemContainer& in = *PhaseItems.at(c);
    ItemContainer& out = *PhaseItems.at(c + 1);
    out.Clear();
    if (countsNext) {
        BrowserDict[c + 1]->Clear();
        Browsercounts[c + 1]->Clear();
    }
    const std::int64_t key = browserkeyl[c];
    const std::int64_t nextKey = countsNext ? browserkeyl[c + 1] : 0;

    const Ref<plitli> playlist = Current->playlist;
    const QList<Ref<::plit>>& entries = playlist->itemvalue;
    const QHash<std::int64_t, bool>& selection = Current->browsel[c];
    const bool filters = BrowserVisible() && !selection.isEmpty();

    BrowserTally tally;
    for (std::size_t step = 0; step < in.Item.size(); ++step) {
        ::plit::PrefetchWalk(entries, &in.Item, step);
        const std::int64_t itemIndex = in.Item[step];
        // Positions stand from the last full load; one that no longer names
        // an entry of the playlist is passed over.
        if (itemIndex < 0 || itemIndex >= entries.size())
            continue;
        const ::plit& entry = *entries[itemIndex];
        if (filters && !selection.value(browserValue(entry, key), false))
            continue;
        out.Item.push_back(itemIndex);
        if (countsNext)
            tally.add(browserValue(entry, nextKey));
    }

    if (!countsNext)
        return;
    tally.writeTo(*BrowserDict[c + 1], *Browsercounts[c + 1]);
    // The next column's selection: after a change in this column (load mode
    // 1) values that no entry left has are dropped; other loads keep them.
    QHash<std::int64_t, bool>& next = Current->browsel[c + 1];
    if (next.isEmpty())
        return;
    QHash<std::int64_t, bool> kept;
    for (auto it = next.cbegin(); it != next.cend(); ++it) {
        if (loadmode != 1 || BrowserDict[c + 1]->HasKey(it.key()))
            kept.insert(it.key(), true);
    }
    next = kept;
}
