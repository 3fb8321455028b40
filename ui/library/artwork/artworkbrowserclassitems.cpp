// The artwork strip's albums: collected from the library list's entries by
// the artwork id of each entry's song (entries sharing an artwork form one
// cover, whatever their album tags say), incrementally, and the album filter
// that ties the strip to the library list.
#include "ui/library/artwork/artworkbrowserclasssc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "pictures/artworkmodule.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace {

// The entry at the position of the playlist, or nothing outside it.
Ref<plit> entryAt(const Ref<plitli>& playlist, std::int64_t position)
{
    // Positions can point outside the playlist; these yield nothing, which collect turns away.
    if (!playlist || position < 0 || position >= std::int64_t(playlist->itemvalue.size()))
        return nullptr;
    return playlist->itemvalue[qsizetype(position)];
}

bool hasArtworkId(const Ref<plit>& entry) { return entry && entry->oso && !entry->NoArtwork(); }

} // namespace

// Adds one entry to its cover, making the cover when its artwork code is new. Art, AlbumItems,
// MyAlbumDict and Count must grow together here, as the other methods use one index for all of
// them.
bool ArtworkBrowserClasssc::collect(const Ref<plit>& entry)
{
    if (!hasArtworkId(entry))
        return false;
    const Ref<zembrioartworksfile>& store = Module1::zembrioartworksp;
    const Ref<zembrioartworkitem> copy = store ? store->getartworknew(entry->oso) : nullptr;
    // The entry does have an artwork, so the caller still makes its stop test although no cover
    // was added.
    if (!copy)
        return true;
    const std::int64_t key = entry->artworkcode();
    const auto found = MyAlbumDict.constFind(key);
    if (found == MyAlbumDict.constEnd()) {
        Art.append(copy);
        // Count is still the index the new album is about to take in both lists, so it has to be
        // stored before the increment.
        MyAlbumDict.insert(key, Count);
        ++Count;
        copy->item.append(entry);
        AlbumItems.append(copy);
    } else {
        AlbumItems[qsizetype(*found)]->item.append(entry);
    }
    return true;
}

// The threshold is an album index: 4 is met once 5 albums exist. With a filter set, the newest
// album must also be the filter's, so that a rebuild reaches the album it has to show.
bool ArtworkBrowserClasssc::stopHolds(std::int64_t threshold) const
{
    if (threshold > Count - 1)
        return false;
    const Ref<zembrioartworkitem> filter = Albumfilter();
    return !filter || (Count > 0 && AlbumItems[qsizetype(Count - 1)]->Code() == filter->Code());
}

void ArtworkBrowserClasssc::LoadItems(const Ref<plitli>& playlist, const std::vector<std::int64_t>& positions)
{
    // With FadeMics at 0, FadeInt reports no fade, so no cross-fade runs over from the former
    // list.
    FadeMics = 0;
    scroll = 0;
    // Can't equal the scroll of 0 just set, so ContentNeedsUpdate sees a new page even if position
    // and size are as before.
    lastpage = -1;
    MyAlbumDict.clear();
    Art.clear();
    AlbumItems.clear();
    StoredNewItem.clear();
    Count = 0;
    storedplitlip = playlist;

    const std::int64_t perPage = std::max<std::int64_t>(1, PerPage());
    // With no remembered position (-1) this is 0, so without a filter collecting stops at the
    // first cover. With 4 covers a page and a remembered 2 it is 12, which takes 13 albums.
    const std::int64_t threshold = perPage * lastpagex + perPage;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        if (!collect(entryAt(playlist, positions[j])))
            continue;
        if (stopHolds(threshold)) {
            // The entry at j is already collected, so the pending positions start with the one
            // after it.
            StoredNewItem.assign(positions.begin() + std::ptrdiff_t(j) + 1, positions.end());
            break;
        }
    }

    // The filter's album takes precedence over the remembered position and becomes the first
    // cover.
    const Ref<zembrioartworkitem> filter = Albumfilter();
    if (filter) {
        for (std::int64_t k = 0; k < Count; ++k) {
            if (AlbumItems[qsizetype(k)]->Code() == filter->Code()) {
                scroll = k;
                Draw(nullptr, false, false);
                return;
            }
        }
    }
    if (lastpagex != -1) {
        scroll = std::min(Count - 1, lastpagex);
        lastpagex = -1;
    }
    // The filter's album is not among the entries loaded, so the filter is dropped.
    if (filter)
        useAlbumFilter(nullptr);
    else
        Draw(nullptr, false, false);
}

void ArtworkBrowserClasssc::LoadItemsContinue(std::int64_t limit)
{
    const std::int64_t n = std::int64_t(StoredNewItem.size()) - 1;
    if (n < 0)
        return;
    // With scroll 4 and 4 covers a page this is 8, so collecting goes on until 9 albums exist: the
    // visible 4 to 7 and one beyond.
    const std::int64_t threshold = std::max<std::int64_t>(1, PerPage()) + scroll;
    for (std::int64_t i = 0; i <= n; ++i) {
        const Ref<plit> entry = entryAt(storedplitlip, StoredNewItem[std::size_t(i)]);
        if (!entry || !collect(entry))
            continue;
        // Before the limit is reached the stop test is not made at all, so the pending entry at
        // the limit itself is collected too. Stopping at i = 3 of 10 removes four positions and
        // leaves six.
        if ((limit == -1 || i >= limit) && stopHolds(threshold)) {
            if (i == n)
                StoredNewItem.clear();
            else
                StoredNewItem.erase(StoredNewItem.begin(), StoredNewItem.begin() + std::ptrdiff_t(i) + 1);
            return;
        }
    }
    // The loop got through all pending positions without a stop, so none may be left to be
    // collected twice.
    StoredNewItem.clear();
}

bool ArtworkBrowserClasssc::ContentNeedsUpdate() const
{
    const Ref<zembrioartworkitem> filter = Albumfilter();
    // A lastalbumfilter of 0 stands for a page drawn without a filter.
    if (filter ? filter->Code() != lastalbumfilter : lastalbumfilter != 0)
        return true;
    return scroll != lastpage || Count != lastmaxpages || wid != lastwidth || hei != lastheight;
}

bool ArtworkBrowserClasssc::ContentChanged()
{
    // FadeInt falls from 100 towards 0 during a cross-fade, so each whole step that differs from
    // the last one drawn asks for a new frame.
    return hei != lastheight || ContentNeedsUpdate() || FadeInt() != LastFadeInt;
}

void ArtworkBrowserClasssc::Update() { Draw(nullptr, false, false); }

Ref<zembrioartworkitem> ArtworkBrowserClasssc::Albumfilter() const
{
    if (!tlist || !tlist->Current)
        return nullptr;
    return tlist->Current->Albumfilterval;
}

void ArtworkBrowserClasssc::useAlbumFilter(const Ref<zembrioartworkitem>& item)
{
    if (ArtworkModule::largeartworkwin_open)
        largeartworkwin::instance().load(item);
    // The list keeps a copy, so choosing an album always applies it anew;
    // clearing reloads the list only when a filter was set.
    const Ref<songListsc>& library = mawra::tlist;
    if (library->AlbumFilter() != item)
        library->AlbumFilter(item);
}

void ArtworkBrowserClasssc::SelectItem(const Ref<plit>& entry)
{
    if (!hasArtworkId(entry)) {
        useAlbumFilter(nullptr);
        return;
    }
    const std::int64_t id = entry->artworkcode();
    // Collected covers are searched first; only an artwork not found there is looked for among the
    // pending entries.
    for (std::int64_t i = 0; i < Count; ++i) {
        if (Art[qsizetype(i)]->artworkID() == id) {
            scroll = i;
            useAlbumFilter(Art[qsizetype(i)]);
            Draw(nullptr, false, false);
            return;
        }
    }
    for (std::size_t j = 0; j < StoredNewItem.size(); ++j) {
        const Ref<plit> pending = entryAt(storedplitlip, StoredNewItem[j]);
        if (pending && pending->oso && pending->artworkcode() == id) {
            // Collects at least up to and including pending entry j, after which the repeated call
            // can find its cover. The recursion ends even if no cover could be made, because each
            // round takes at least j + 1 positions off the pending list.
            LoadItemsContinue(std::int64_t(j));
            SelectItem(entry);
            return;
        }
    }
}
