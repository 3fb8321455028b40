// The composition of the displayed thumbnail: the blurred or sharp base, the
// edit regions cut out, zoomed, shaped, feathered, mirrored, recoloured,
// turned and drawn back (a moved region's old place covered by a patch from
// around its destination), the sharp picture through the partial-unblur
// regions, and the thumbnail's mask from the mask regions.
#include "ui/pictures/wapic.h"

#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/polyg.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/pictures/blurimage.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/picturehelpers.h"

#include <cmath>

using platform::Color;
using platform::Ref;

namespace {

const Color maskBlack{0, 0, 0};
const Color maskWhite{255, 255, 255};

std::int64_t maskSetting(const char* key) { return Globals::Prefs->Int(QLatin1String(key), 0); }

std::int64_t truncated(double v) { return std::int64_t(v); }

// The whole of one picture onto another at (x, y), at its own size.
void drawWhole(const Ref<Pocture>& onto, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    platform::need(picture, "a picture to draw");
    platform::need(onto, "a picture to draw onto")
        .Grophics()
        ->DrawPicture(picture, x, y, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
}

// The feathered edge of a mask: its blurred form drawn over it.
void featherMask(const Ref<Pocture>& picture, double kind)
{
    const Ref<Pocture> mask = picture->mask();
    if (kind == 2.0)
        drawWhole(mask, Module1::blurimage(mask, 4.4, 0), 0, 0);
    else if (kind == 1.0)
        drawWhole(mask, Module1::blurimage(mask, 2.9, 0), 0, 0);
}

// A shape of the region lists on a mask: a polygon filled, a rectangle of
// exactly two points filled, anything else left out.
void fillRegion(const Ref<Grophics>& mask, const polyg& region, double scale)
{
    if (region.type == 0)
        mask->FillPolygon(region.points1(scale));
    else if (region.x.size() == 2)
        region.fillrect(mask, scale);
}

// Which base stage 1 takes: 1 the blurred thumbnail, 2 the sharp one, 3 the
// blurred one with partial unblur possible.
int baseCase(const picaltsc* pane, std::int64_t blur)
{
    if (maskSetting("web img thumb blur") == 1 && pane && pane->thumbMode == 1)
        return 1;
    if (blur == 0 || (pane && pane->thumbMode == 1))
        return 2;
    return 3;
}

} // namespace

void wapic::mThumbMask(const Ref<picaltsc>& browser)
{
    if (!th)
        return;
    const picaltsc* pane = browser.get();
    const Ref<Pocture> shown = thm();
    platform::need(shown, "the displayed thumbnail");
    Ref<Pocture> working = shown;

    // Stage 1: the base.
    const int base = baseCase(pane, blur);
    if (base == 1) {
        drawWhole(shown, thmb, 0, 0);
    } else if (base == 2) {
        Globals::FillEntire(th->mask()->Grophics(), maskBlack);
        drawWhole(shown, th, 0, 0);
    } else {
        drawWhole(shown, thmb, 0, 0);
        if (maskSetting("web weblist blur partial") != 0) {
            // Refreshed from th at every call, so the sharp copy never shows
            // edits of an earlier call.
            if (!tht || tht->width() != th->width() || tht->height() != th->height())
                tht = imageModul::dnewPocture32(th);
            drawWhole(tht, th, 0, 0);
            working = tht;
        }
    }

    // Stage 2: the edit regions.
    if (platform::need(needData().arList[2], "the edit regions").Count() > 0) {
        const Ref<polyg> last = needData().arList[2]->lastitem();
        for (qsizetype i = 0; i < platform::need(needData().arList[2], "the edit regions").Count(); ++i)
            editRegionPass(working, needData().arList[2]->item[i], last);
    }

    // Stage 3: the sharp picture through the partial-unblur regions.
    if (baseCase(pane, blur) == 3 && maskSetting("web weblist blur partial") != 0) {
        const Ref<Grophics> mask = tht->mask()->Grophics();
        mask->ForeColor(maskWhite);
        Globals::FillEntire(mask);
        mask->ForeColor(maskBlack);
        const polygar& unblurs = platform::need(needData().arList[0], "the partial-unblur regions");
        for (const Ref<polyg>& region : unblurs.item)
            fillRegion(mask, platform::need(region, "a partial-unblur region"), curScale);
        drawWhole(shown, tht, 0, 0);
    }

    // Stage 4: the thumbnail's mask.
    const bool invert = maskSetting("web img tool invert") == 1;
    const Ref<Grophics> mask = shown->mask()->Grophics();
    const polygar& masks = platform::need(needData().arList[1], "the mask regions");
    if (masks.Count() > 0) {
        mask->ForeColor(invert ? maskWhite : maskBlack);
        Globals::FillEntire(mask);
        mask->ForeColor(invert ? maskBlack : maskWhite);
        for (const Ref<polyg>& region : masks.item)
            fillRegion(mask, platform::need(region, "a mask region"), curScale);
    } else {
        mask->ForeColor(maskBlack);
        Globals::FillEntire(mask);
    }
}

void wapic::editRegionPass(const Ref<Pocture>& working, const Ref<polyg>& regionRef, const Ref<polyg>& last)
{
    const polyg& region = platform::need(regionRef, "an edit region");
    if (region.type != 0)
        return;
    double left = 0, top = 0, width = 0, height = 0;
    region.asRect(curScale, left, top, width, height);
    const double zoomValue = region.prop[2];
    double f = zoomValue < 0 ? 1.0 / (1.0 + std::fabs(zoomValue)) : 1.0 + zoomValue;
    if (region.prop[9] == 2.0)
        f = 1;
    const std::int64_t m = krepoblurbord(regionRef);
    const std::int64_t W = truncated(width) + 2 * m;
    const std::int64_t H = truncated(height) + 2 * m;

    // The patch: the region box with a margin, zoomed, shaped and feathered.
    if (!tempp || tempp->width() != W || tempp->height() != H)
        tempp = imageModul::dnewPocture32(W, H);
    tempp->Grophics()->DrawPicture(working, 0, 0, W, H, truncated(left - double(m)), truncated(top - double(m)), W, H,
                                   1.0);
    if (f != 1)
        tempp = mbsrep::scalingMBSv(tempp, 3, truncated(double(W) * f), truncated(double(H) * f));
    const auto shape = [&](const Ref<Pocture>& patch) {
        const Ref<Grophics> patchMask = patch->mask()->Grophics();
        patchMask->ForeColor(maskWhite);
        Globals::FillEntire(patchMask);
        patchMask->ForeColor(maskBlack);
        patchMask->FillPolygon(region.points1z(curScale, m, m, f));
        featherMask(patch, region.prop[10]);
    };
    shape(tempp);

    // Mirror, colour, turn.
    if (region.prop[9] == 1.0 && region.prop[7] == 1.0)
        mbsrep::hmirrorPocturembsv(tempp);
    if (region.prop[4] != 0 || region.prop[5] != 0)
        picmod::huesatbri(tempp, region.prop[4], region.prop[5], region.prop[6]);
    if (region.prop[9] == 1.0 && region.prop[3] != 0) {
        double angle = (0 - region.prop[3]) * 360;
        while (angle > 359)
            angle -= 360;
        const Ref<Pocture> unturnedMask = tempp->mask();
        tempp = mbsrep::rotateMBSv(tempp, angle, maskBlack);
        const Ref<Pocture> turnedMask = mbsrep::rotateMBSv(unturnedMask, angle, maskWhite);
        drawWhole(tempp->mask(), turnedMask, 0, 0);
    }

    // Placement: recoloured regions go back where they were cut.
    std::int64_t x = 0, y = 0;
    if (region.prop[9] == 2.0) {
        x = truncated(left - double(m));
        y = truncated(top - double(m));
    } else {
        const polyg& centre = picmod::repomodesame == 1 ? platform::need(last, "the last edit region") : region;
        x = truncated(centre.prop[0] / curScale);
        y = truncated(centre.prop[1] / curScale);
        x = truncated(double(x) - double(tempp->width()) / 2);
        y = truncated(double(y) - double(tempp->height()) / 2);
    }

    // A moved region's old place, covered by a patch from around its
    // destination.
    const bool moved = region.prop[9] == 1.0 && region.prop[8] == 0.0;
    if (moved) {
        if (!temppb || temppb->width() != W || temppb->height() != H)
            temppb = imageModul::dnewPocture32(W, H);
        temppb->Grophics()->DrawPicture(working, 0, 0, W, H, x - m, y - m, W, H, 1.0);
        if (f != 1.0)
            temppb = mbsrep::scalingMBSv(temppb, 3, truncated(double(W) * f), truncated(double(H) * f));
        shape(temppb);
        drawWhole(working, temppb, truncated(left), truncated(top));
    }
    drawWhole(working, tempp, x, y);
}
