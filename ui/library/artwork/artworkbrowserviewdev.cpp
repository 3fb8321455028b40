// The artwork browser view's model: its settings, grid metrics and scroll
// range, the loading of its cells and the album-filter operations.
#include "ui/library/artwork/artworkbrowserviewdev.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "pictures/artworkmodule.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

const QString sizeKey = QStringLiteral("artwork browser size");
const QString borderKey = QStringLiteral("artwork browser border size");

} // namespace

artworkbrowserviewdev::artworkbrowserviewdev() { AccepMouseWheel = true; }

// ---- Settings -------------------------------------------------------------

std::int64_t artworkbrowserviewdev::Sizeidx() const { return Globals::Prefs->Int(sizeKey, 4); }
void artworkbrowserviewdev::Sizeidx(std::int64_t n) { Globals::Prefs->SetInt(sizeKey, n); }
std::int64_t artworkbrowserviewdev::borderSizeidx() const { return Globals::Prefs->Int(borderKey, 1); }
void artworkbrowserviewdev::borderSizeidx(std::int64_t n) { Globals::Prefs->SetInt(borderKey, n); }

// ---- Metrics ----------------------------------------------------------------
// A cell size of 0 (a view of height 0, narrower than Sizeidx pixels, or a
// size setting below 1) gives no cells, so every quotient by it is guarded.

std::int64_t artworkbrowserviewdev::Artworkrectsize() const
{
    const std::int64_t n = Sizeidx();
    if (n < 1)
        return 0;
    return std::max<std::int64_t>(0, std::min(hei, platform::Trunc(double(wid) / double(n))));
}

std::int64_t artworkbrowserviewdev::numitemsperrow() const
{
    const std::int64_t s = Artworkrectsize();
    return s > 0 ? platform::Trunc(double(wid) / double(s)) : 0;
}

std::int64_t artworkbrowserviewdev::Artworkbordersize() const
{
    return platform::Trunc(double(Artworkrectsize()) * double(borderSizeidx()) * 0.025);
}

std::int64_t artworkbrowserviewdev::Artworkcontentsize() const
{
    return platform::Trunc(std::max<double>(1, double(Artworkrectsize() - 2 * Artworkbordersize())));
}

std::int64_t artworkbrowserviewdev::numvisiblerows() const
{
    const std::int64_t s = Artworkrectsize();
    return s > 0 ? std::int64_t(std::floor(double(hei) / double(s))) : 0;
}

double artworkbrowserviewdev::zoom() const { return 0.1 * double(std::clamp<std::int64_t>(Sizeidx(), 1, 10)); }

std::int64_t artworkbrowserviewdev::Maxscrollposition() const
{
    const std::int64_t s = Artworkrectsize();
    const std::int64_t perRow = numitemsperrow();
    if (s <= 0 || perRow <= 0)
        return 0;
    const std::int64_t rows = std::int64_t(std::ceil(double(Count) / double(perRow)));
    std::int64_t most = s * std::max<std::int64_t>(0, rows - numvisiblerows());
    if (isplaying)
        most += numvisiblerows() * s;
    return most;
}

std::int64_t artworkbrowserviewdev::scrollposition() const { return std::min(Maxscrollposition(), scrollpositionv); }

void artworkbrowserviewdev::scrollposition(std::int64_t v)
{
    scrollpositionv = std::min(Maxscrollposition(), std::max<std::int64_t>(0, v));
    updatescrollbar();
    Draw(nullptr, false, false);
}

void artworkbrowserviewdev::updatescrollbar()
{
    const std::int64_t s = Artworkrectsize();
    const std::int64_t perRow = numitemsperrow();
    const std::int64_t rows = perRow > 0 ? std::int64_t(std::ceil(double(Count) / double(perRow))) : 0;
    const std::int64_t most = Maxscrollposition();
    scrollbarp->MaximumTotal(rows * s);
    scrollbarp->Maximum(most);
    scrollbarp->MaximumVisible(double(std::min(most, numvisiblerows() * s)));
    scrollbarp->ValueDraw(double(scrollposition()));
    scrollbarp->stepsize = s;
}

// ---- Loading and the album filter -------------------------------------------

void artworkbrowserviewdev::LoadItems(const Ref<plitli>& pl, const std::vector<std::int64_t>& rows)
{
    MyAlbumDict.clear();
    Art.clear();
    Count = 0;
    cancelicon_visible = false;
    songcount = 0;
    const Ref<zembrioartworksfile>& store = Module1::zembrioartworksp;
    for (const std::int64_t r : rows) {
        const Ref<plit>& entry = platform::At(pl->itemvalue, r);
        const Ref<Song>& song = entry->oso;
        if (!song || song->artworkID == 0 || song->artworkID == -1 || !store)
            continue;
        const Ref<zembrioartworkitem> fresh = store->getartworknew(song);
        if (!fresh)
            continue;
        ++songcount;
        const std::int64_t key = entry->artworkcode();
        const auto found = MyAlbumDict.constFind(key);
        if (found == MyAlbumDict.constEnd()) {
            Art.append(fresh);
            MyAlbumDict.insert(key, Art.size() - 1);
            ++Count;
            fresh->item.append(entry);
        } else {
            Art[*found]->item.append(entry);
        }
    }
    scrollpositionv = 0;
    scrolltoalbumfilter();
    updatescrollbar();
    Draw(nullptr, false, false);
}

// A missing list or view raises the missing-object failure (Ref).
Ref<zembrioartworkitem> artworkbrowserviewdev::Albumfilter() const { return tlist->AlbumFilter(); }

void artworkbrowserviewdev::useAlbumFilter(const Ref<zembrioartworkitem>& item)
{
    if (ArtworkModule::largeartworkwin_open)
        largeartworkwin::instance().load(item);
    // The list keeps a copy, so an item is never the list's own filter and
    // always reloads the list; none reloads it only when a filter was set.
    if (tlist->AlbumFilter() != item)
        tlist->AlbumFilter(item);
}

void artworkbrowserviewdev::scrolltoalbumfilter()
{
    const Ref<zembrioartworkitem> filter = Albumfilter();
    if (!filter)
        return;
    const std::int64_t perRow = numitemsperrow();
    if (perRow <= 0)
        return;
    for (std::int64_t i = 0; i < Count && i < Art.size(); ++i)
        if (Art[i]->Code() == filter->Code())
            scrollpositionv = platform::Trunc(double(i) / double(perRow)) * Artworkrectsize();
}

void artworkbrowserviewdev::SelectItem(const Ref<plit>& entry)
{
    const std::int64_t id = entry->artworkcode();
    if (id == 0 || id == -1) {
        useAlbumFilter(nullptr);
        return;
    }
    for (std::int64_t i = 0; i < Count && i < Art.size(); ++i) {
        if (Art[i]->artworkID() == id) {
            useAlbumFilter(Art[i]);
            scrolltoalbumfilter();
            Draw(nullptr, false, false);
            return;
        }
    }
}
