/*
 * Joins a grid of covers and a scroll bar into one panel and keeps both at the panel's height. The
 * two are made and sized on construction, put on the panel by Constructor, and brought to each new
 * height by Resized. Movements of the bar come in as events and go on to the view's scroll
 * position. Keyboard navigation acts on the view directly, by position for rows and by album
 * filter for artworks, and does nothing while the panel is hidden.
 */
#include "ui/library/artwork/artworkbrowserdev.h"

#include "base/globals/globalobjects.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/progrophics.h"
#include "base/values/tabclass.h"

#include <algorithm>

using platform::Ref;

artworkbrowserdev::artworkbrowserdev()
{
    wid = 1024;
    hei = 768;
    AccepMouseWheel = true;
    view = platform::New<artworkbrowserviewdev>();
    view->wid = wid - scrollbarWidth;
    view->hei = hei;
    scrollbarp = platform::New<ZembrioScrollbarsc>();
    // The view needs the bar as well: its play mode holds still while BarDown is set.
    view->scrollbarp = scrollbarp;
    scrollbarp->hei = view->hei;
    scrollbarp->wid = scrollbarWidth;
    scrollbarp->lef = view->lef + view->wid;
    scrollbarp->topp = view->topp;
    resizableheight = true;
    resizableheightresizingwidthvalid = 1006;
}

void artworkbrowserdev::Constructor()
{
    adder(0, view, 0, 0, false);
    adder(0, scrollbarp, 0, 20, false);
    // The adder places the scroll bar at its own position; it stands at
    // the view's right edge, level with the view.
    scrollbarp->lef = view->lef + view->wid;
    scrollbarp->topp = view->topp;
    Resized();
    sc::Constructor();
}

platform::Variant artworkbrowserdev::interfacEvents(const QString&, const platform::Variant& value, std::int64_t code,
                                                    std::int64_t, const Ref<sc>& source, bool, bool)
{
    if (source && source == Ref<sc>(scrollbarp) && code == 3)
        view->scrollposition(value.IntegerValue());
    return platform::Variant();
}

void artworkbrowserdev::setheiart(std::int64_t h)
{
    sethei(std::max(smallestHeight, h));
    // Keeps the height asked for, not the limited one: 20 gives a panel of 32 but stores 20.
    platform::At(Globals::ctab->deviceheightval, 0) = h;
    Resized();
}

void artworkbrowserdev::setheilimit(std::int64_t limit)
{
    if (hei > limit)
        setheiart(platform::Trunc(ProGrophics::WithoutGUIZoom(double(limit))));
}

void artworkbrowserdev::Resized()
{
    // The view comes first because the bar copies its height from the view.
    view->sethei(Dihei());
    scrollbarp->sethei(view->Dihei());
    view->updatescrollbar();
}

void artworkbrowserdev::pagenavi(std::int64_t n)
{
    if (!s_Visibleget())
        return;
    const std::int64_t r = view->Artworkrectsize();
    // Guards the division below when the view has no usable cell size.
    if (r <= 0)
        return;
    const std::int64_t p = view->scrollposition();
    // Cuts the position back to the start of its row before stepping. With rows of 100 and
    // position 250, one row on gives 300 and one row back gives 100.
    view->scrollposition(platform::Trunc(double(p) / double(r)) * r + n * r);
}

void artworkbrowserdev::itemnavi(std::int64_t n)
{
    if (!s_Visibleget())
        return;
    const Ref<zembrioartworkitem> filter = view->Albumfilter();
    const auto choose = [this](std::int64_t k) {
        view->useAlbumFilter(view->Art[k]);
        view->scrolltoalbumfilter();
        view->Draw(nullptr, false, false);
    };
    if (!filter) {
        // Without a filter n is ignored, and an empty grid leaves everything as it is.
        if (!view->Art.isEmpty())
            choose(0);
        return;
    }
    for (std::int64_t i = 0; i < view->Art.size(); ++i) {
        if (view->Art[i]->artworkID() == view->Albumfilter()->artworkID()) {
            // Held within the grid: with 10 artworks, index 8 and n = 5 choose 9. A filter whose
            // artwork is not in the grid never gets here, so nothing changes.
            choose(std::min<std::int64_t>(view->Art.size() - 1, std::max<std::int64_t>(0, i + n)));
            return;
        }
    }
}
