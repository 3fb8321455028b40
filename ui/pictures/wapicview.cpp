// The picture tool object's displayed thumbnail, its scroll bounds and its
// edit-region apply, undo and burn-in.
#include "ui/pictures/wapic.h"

#include "model/lists/imgdata.h"
#include "model/lists/polyg.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/pictures/picaltsc.h"

#include <algorithm>

using platform::Ref;

namespace {

// List 2 holds the edits that can be undone one by one; repoApplyPic empties 0 and 1 along with
// it.
polygar& regionList(imgData& data, int index) { return platform::need(data.arList[size_t(index)], "a region list"); }

} // namespace

// Print mode has its own buffer, so a print run does not replace the thumbnail shown on screen.
Ref<Pocture> wapic::thm() const { return printmode == 1 ? thm_print : thmv; }

void wapic::thm(const Ref<Pocture>& picture)
{
    if (printmode == 1)
        thm_print = picture;
    else
        thmv = picture;
}

void wapic::posltBounds(const Ref<picaltsc>& browser)
{
    const Ref<Pocture> shown = thm();
    if (!shown)
        return;
    const picaltsc& pane = platform::need(browser, "the picture pane");
    imgData& data = needData();
    // Keeps the offset between pane minus thumbnail and 0. A pane of 400 over a width of 1000
    // allows -600 to 0, so -700 becomes -600 and 50 becomes 0.
    data.posl = std::int64_t(std::max(double(pane.wid - shown->width()), std::min(0.0, double(data.posl))));
    data.post = std::int64_t(std::max(double(pane.hei - shown->height()), std::min(0.0, double(data.post))));
}

// How the pane's width has changed since iv was noted: 200 now against 1000 then gives 0.2. With
// nothing noted the answer is 1 and the pane is not looked at.
double wapic::thumbScaleW(const Ref<picaltsc>& browser) const
{
    const std::int64_t recorded = needData().iv[0];
    return recorded == 0 ? 1.0 : double(platform::need(browser, "the picture pane").wid) / double(recorded);
}

double wapic::thumbScaleH(const Ref<picaltsc>& browser) const
{
    const std::int64_t recorded = needData().iv[1];
    return recorded == 0 ? 1.0 : double(platform::need(browser, "the picture pane").hei) / double(recorded);
}

void wapic::repoApply(const Ref<picaltsc>& browser)
{
    if (!browser || regionList(needData(), 2).Count() < 1)
        return;
    mThumbMask(browser);
    browser->DrawPic(platform::Self(this), 1);
}

// Takes back the newest edit by dropping it and composing again from the existing th. The source
// picture is untouched, so this works only until repoApplyPic has drawn the edits into it.
void wapic::unrepo(const Ref<picaltsc>& browser)
{
    polygar& edits = regionList(needData(), 2);
    if (edits.Count() < 1)
        return;
    edits.item.removeLast();
    mThumbMask(browser);
    platform::need(browser, "the picture pane").DrawPic(platform::Self(this), 1);
}

void wapic::timer(const Ref<picaltsc>& browser)
{
    if (repowait != 1)
        return;
    // Cleared before the work, so one request leads to one application however many ticks follow.
    repowait = 0;
    repoApply(browser);
}

// Burns the composed picture into p. The zoom is set to 1 with nothing added so that mThumb
// composes at the source's own scale, and is put back afterwards for the final rebuild.
void wapic::repoApplyPic(const Ref<picaltsc>& browser)
{
    const double zoom = needData().slide[0];
    const double added = needData().slide[1];
    needData().slide[0] = 1.0;
    needData().slide[1] = 0.0;
    mThumb(browser);
    const Ref<Grophics> g = platform::need(p, "the source picture").Grophics();
    g->ForeColor(platform::need(browser, "the picture pane").backColor());
    // Covers the old pixels first, so whatever the drawing leaves open shows the pane's back
    // colour.
    Globals::FillEntire(g);
    if (const Ref<Pocture> shown = thm())
        g->DrawPicture(shown, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
    // The regions are now part of p. They must be gone before the second mThumb, or they would be
    // composed over pixels that already contain them.
    regionList(needData(), 2).Clear();
    regionList(needData(), 0).Clear();
    regionList(needData(), 1).Clear();
    needData().slide[0] = zoom;
    needData().slide[1] = added;
    mThumb(browser);
}

Ref<::wurl> wapic::wurl() const { return platform::New<::wurl>(url, link); }
