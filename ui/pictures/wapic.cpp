// The picture tool object's resets, its edit data, the source picture made
// by rotation and mirroring, the margin of an edit region and the print
// rendering.
#include "ui/pictures/wapic.h"

#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/lists/polyg.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/picturecreation.h"

using platform::Ref;

namespace {

// The picture; MissingObjectException for none.
const Ref<Pocture>& requiredPicture(const Ref<Pocture>& picture, const char* what)
{
    platform::need(picture, what);
    return picture;
}

} // namespace

Ref<imgData> wapic::Data() const { return platform::need(pl, "the picture's list entry").imgDatap; }

imgData& wapic::needData() const { return platform::need(Data(), "the picture's edit data"); }

void wapic::Clear()
{
    // pf stays set, so flipRotate can make p again without the picture being opened anew.
    p = nullptr;
    th = nullptr;
    thm(nullptr);
    thmb = nullptr;
    error = 0;
    dlCOmplete = 0;
    platform::need(needData().arList[0], "the partial-unblur regions").Clear();
}

void wapic::ClearBlurPartial()
{
    platform::need(needData().arList[0], "the partial-unblur regions").Clear();
    // mouseDrag adds points to mpol for as long as it is set; letting it go keeps the rest of a
    // drag from extending a region that is no longer in the list.
    mpol = nullptr;
}

// Each call starts again from pf, not from the last p, so repeated calls don't add up turns. The
// order is fixed: turn, horizontal mirror, vertical mirror, then the reflection.
void wapic::flipRotate()
{
    const Ref<imgData> data = platform::need(pl, "the picture's list entry").imgDatap;
    if (!data)
        return;
    switch (data->rotate) {
    case 1:
        p = mbsrep::rotate90MBSv(requiredPicture(pf, "the opened picture"));
        break;
    case 2:
        p = mbsrep::rotate180MBSv(requiredPicture(pf, "the opened picture"));
        break;
    case 3:
        p = mbsrep::rotate270MBSv(requiredPicture(pf, "the opened picture"));
        break;
    default:
        // Unturned, p is the same object as pf, not a copy, and an empty pf passes through unless
        // a mirror flag needs it.
        p = pf;
    }
    if (data->mods[0] == 1)
        p = mbsrep::HMirrorMBSv(requiredPicture(p, "the source picture"));
    if (data->mods[1] == 1)
        p = mbsrep::VMirrorMBSv(requiredPicture(p, "the source picture"));
    if (data->mods[2] == 1) {
        // The reflection: the mirrored picture on top, the picture below it.
        const Ref<Pocture> below = requiredPicture(p, "the source picture");
        const Ref<Pocture> mirrored = mbsrep::VMirrorMBSv(below);
        const std::int64_t width = below->width(), height = below->height();
        // p is replaced here while below still holds the source. A 400 x 300 picture gives 400 x
        // 600, with the unmirrored half drawn from y = 300.
        p = Globals::DNewPocture(width, 2 * height);
        p->Grophics()->DrawPicture(mirrored, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
        p->Grophics()->DrawPicture(below, 0, mirrored->height(), -10000, -10000, 0, 0, -10000, -10000);
    }
}

// editRegionPass adds this margin on both sides of the region's box, leaving the feathered edge
// room: a 100 x 80 region of kind 2 is cut as 134 x 114.
std::int64_t wapic::krepoblurbord(const Ref<polyg>& region) const
{
    const double kind = platform::need(region, "the edit region").prop[10];
    if (kind == 1.0)
        return 6;
    if (kind == 2.0)
        return 17;
    return 0;
}

void wapic::makePrint(const Ref<picaltsc>& browser)
{
    // Reading both values first means that missing edit data throws before printmode or a slide
    // changes.
    const double added = needData().slide[1];
    const double zoom = needData().slide[0];
    needData().slide[1] = 0;
    needData().slide[0] = 1;
    printmode = 1;
    try {
        mThumb(browser);
    } catch (...) {
        // The screen's zoom and mode come back on the failing path too.
        printmode = 0;
        needData().slide[1] = added;
        needData().slide[0] = zoom;
        throw;
    }
    printmode = 0;
    needData().slide[1] = added;
    needData().slide[0] = zoom;
    // Runs only once the screen's values are back, since mThumb reads the state set above.
    mThumb(browser);
}
