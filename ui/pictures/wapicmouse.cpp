// The picture tool object's press, drag and release: a pan drag, the unblur
// click, and the drawing of partial-unblur, mask and edit regions. The keys
// come from the application's key-state table (Alt, Caps Lock), so the tool
// a press chooses does not depend on the event that carried it.
#include "ui/pictures/wapic.h"

#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/library/filebrowserstate.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/polyg.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/pictures/picaltsc.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t panRedrawTicks = 10;

std::int64_t toolSetting(const char* key) { return Globals::Prefs->Int(QLatin1String(key), 0); }

// The partial-unblur switch of the pane, or of the viewer without one.
std::int64_t partialUnblur(const Ref<picaltsc>& browser)
{
    return toolSetting(browser ? "web weblist blur partial" : "web img blur partial");
}

polygar& regions(imgData& data, int index) { return platform::need(data.arList[size_t(index)], "a region list"); }

} // namespace

bool wapic::mouseDown(std::int64_t x, std::int64_t y, const Ref<picaltsc>& browser)
{
    mkeyticks = 0;
    reposhift1 = -1;
    reposhiftx = -1;
    x -= l;
    y -= t;
    if (repoclick == 1) {
        repoclick = 0;
        repoApply(browser);
        return false;
    }
    mpol = nullptr;
    shift1 = 0;
    alt1 = 0;
    const bool altDown = Keyboard::AsyncOptionKey();
    if (!FileBrowserModule::Capskey() && !altDown) {
        startposl = posl_g;
        startpost = post_g;
        startx = x;
        starty = y;
        tt = platform::Ticks();
        shift1 = 1;
        return true;
    }
    const std::int64_t partial = partialUnblur(browser);
    if (altDown)
        alt1 = 1;
    if (blur < 1 && alt1 != 1)
        return false;
    if (partial == 0 && alt1 == 0) {
        blur = 0;
        mThumb(browser);
        platform::need(browser, "the picture pane").Draw(nullptr, false, false);
        return false;
    }
    mpol = platform::New<polyg>();
    x += sx;
    y += sy;
    mpol->type = toolSetting("web img tool");
    mpol->add(x, y, curScale);
    imgData& data = needData();
    if (alt1 != 1) {
        regions(data, 0).item.append(mpol);
    } else if (picmod::repomode <= 0) {
        regions(data, 1).item.append(mpol);
    } else {
        mpol->prop[0] = double(x) * curScale;
        mpol->prop[1] = double(y) * curScale;
        mpol->prop[2] = 0.0;
        mpol->prop[9] = double(picmod::repomode);
        mpol->prop[8] = double(picmod::repoopt[0]);
        mpol->prop[10] = double(picmod::repoblur);
        regions(data, 2).item.append(mpol);
    }
    return true;
}

void wapic::mouseDrag(std::int64_t x, std::int64_t y, const Ref<picaltsc>& browser)
{
    x -= l;
    y -= t;
    if (shift1 == 1) {
        const Ref<Pocture> shown = thm();
        const double w = double(platform::need(shown, "the displayed thumbnail").width());
        const double h = double(shown->height());
        const picaltsc& pane = platform::need(browser, "the picture pane");
        imgData& data = needData();
        data.posl = std::int64_t(std::max(-(w - double(pane.wid)), std::min(0.0, double(x - startx + startposl))));
        data.post = std::int64_t(std::max(-(h - double(pane.hei)), std::min(0.0, double(y - starty + startpost))));
        posltBounds(browser);
        const std::int64_t now = platform::Ticks();
        if (now - tt > panRedrawTicks) {
            tt = now;
            browser->Draw(nullptr, false, false);
        }
        return;
    }
    if (!mpol)
        return;
    // The stored point is in picture pixels, the position box-relative: the
    // two agree only at scale 1 without scroll offsets.
    if (mpol->lastx() == x && mpol->lasty() == y)
        return;
    mpol->add(x + sx, y + sy, curScale);
}

void wapic::mouseUp(const Ref<picaltsc>& browser)
{
    if (alt1 == 1 && picmod::repomode > 0)
        repoclick = 1;
    if (!browser) {
        if (toolSetting("web img blur partial") > 0)
            mThumbMask(nullptr);
    } else if (toolSetting("web weblist blur partial") > 0 || alt1 == 1) {
        mThumbMask(browser);
        browser->DrawPic(platform::Self(this), 1);
    }
    alt1 = 0;
}
