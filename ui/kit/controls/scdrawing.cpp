// The control's drawing: when it paints at all, into what and at which zoom;
// the dirty marks, the refresh-rate limit, the help-where placeholder, the
// interface zoom of its geometry and its two picture copies.
#include "ui/kit/controls/sc.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/scexcept.h"

using platform::Ref;

// The entry for every draw request. With a context the control paints at once; without one the
// holder is asked, and its consent only marks the control dirty here.
void sc::Draw(const Ref<GrophicsCustom>& context, bool flag1, bool flag2)
{
    // While the lock is on, requests are dropped, not queued.
    if (imageModul::lockedm1 == 1)
        return;
    // Only requests without a context are limited, so a container painting its children is not
    // held up. With a limit of 40 and the last draw at 1000, a request at 1020 waits and one at
    // 1040 goes through.
    if (!context && prefmo::Grophicsrefreshrate > 0) {
        const std::int64_t now = platform::Ticks();
        // One request after refreshRatemdown was set passes at once; it uses up the flag and
        // starts a new interval.
        if (refreshRatemdown == 1) {
            refreshRatemdown = 0;
            refreshRateTicks = now;
        } else if (now - refreshRateTicks < prefmo::Grophicsrefreshratet) {
            if (const Ref<pgui> host = parentPGUi())
                host->refreshrateItemAdd(platform::Self(this));
            // Tells refreshRateTimer that a draw is still owed.
            refreshratewait = 1;
            return;
        } else {
            refreshRateTicks = now;
        }
    }
    // A draw that gets this far also settles the one that was waiting.
    refreshratewait = 0;
    if (s_manualdraw != 1 && s_manualdraw != 2)
        return;
    if (context) {
        DrawInternal(context, flag1, flag2, 0);
        return;
    }
    if (parentr().DrawControl(platform::Self(this)))
        s_dirtb = true;
}

void sc::Refresh(bool) { Draw(nullptr, false, false); }

void sc::DrawDirt()
{
    // The mark goes first, so DrawInternal cannot answer that nothing changed. If the rate limit
    // delays the draw, the mark survives until then.
    s_dirtb = true;
    Draw(nullptr, false, false);
}

void sc::DrawM()
{
    // A one-time force: DrawInternal repaints without asking ContentChanged and then resets the
    // flag.
    drawinternal_flag = 1;
    Draw(nullptr, false, false);
}

void sc::setDirt() { s_dirtb = true; }

void sc::refreshRateTimer()
{
    // Goes through Draw, so the interval is checked again and the request may be put off once
    // more.
    if (refreshratewait == 1)
        Draw(nullptr, false, false);
}

// Answers whether the control painted. False covers the refusals as well as an unchanged buffer,
// which is still good to copy.
bool sc::DrawInternal(const Ref<GrophicsCustom>& context, bool, bool flag2, std::int64_t force)
{
    const Ref<scParent> holder = parent.Get();
    if (!holder || nodraw == 1)
        return false;
    // Comes before the visibility test, so a handler that shows or hides the control takes effect
    // in this very draw.
    mightDraw();
    if (!s_Visibleget())
        return false;
    const Ref<sc> self = platform::Self(this);
    if (scexcept::isListed(self))
        return false;
    // Stays set when the painting raises, so the handler knows whom to list.
    scexcept::lastsc = self;
    // Every return from here on must go through answer. A plain return would leave lastsc pointing
    // at this control, and a later exception elsewhere would be blamed on it.
    auto answer = [](bool value) {
        scexcept::lastsc = nullptr;
        return value;
    };
    // DrawContentM leaves its zoom factor in the context; without this reset the next background
    // would be drawn scaled.
    if (context)
        context->scale = 1.0;
    if (MyGrophics)
        MyGrophics->scale = 1.0;

    // Without a buffer there is nothing to compare with, so dirty marks and ContentChanged are not
    // consulted and the content is painted on each call.
    if (nodoublebuffer == 1) {
        Ref<GrophicsCustom> target = context;
        if (!target)
            target = holder->ControlGrophicsNS(self, nullptr);
        if (!target)
            return answer(false);
        DrawContentM(target, false, -1);
        return answer(true);
    }

    const std::int64_t w = widout();
    const std::int64_t h = heiout();
    // A first draw or a changed size needs a new buffer. It starts blank, so this branch goes on
    // to paint without looking at the dirty mark.
    if (!doup || doup->width() != w || doup->height() != h) {
        doup = Globals::DNewPocture(w, h);
        MyGrophics = platform::New<GrophicsCustom>(doup->Grophics(), 0, 0, w, h);
        MyGrophics->isOnUIdevice = isUidevice_Onopt || isOnUIDevice;
        resized();
        ltwhsc_interval_num += 20;
    } else {
        const bool forced = force == 1 || drawinternal_flag == 1;
        const bool changed = !forced && ContentChanged();
        // Position counts too: a moved control lies over another part of its holder's background,
        // so its buffer is out of date even if its content is the same.
        if (!forced && !changed && !s_dirtb && lasttop == topp && lastleft == lef)
            return answer(false);
        drawinternal_flag = 0;
    }
    // Cleared before painting, so that a setDirt made while painting is kept for the next draw.
    s_dirtb = false;
    if (NoBackgroundDrawing2 == 0 && !holder->ControlGrophics(self, MyGrophics)) {
        // The forcing flag may already be used up, so the dirty mark is what keeps the refused
        // draw owed.
        s_dirtb = true;
        return answer(false);
    }
    scdisabled_fillbuffer();
    if (context)
        DrawContentM(MyGrophics, flag2, -1);
    lastleft = lef;
    lasttop = topp;
    return answer(true);
}

void sc::DrawContentM(const Ref<GrophicsCustom>& context, bool flag, std::int64_t n)
{
    double factor = 1.0;
    // Such controls paint in their unzoomed measures and leave the zoom to the context. Containers
    // and scalable controls get 1.0, as they handle the zoomed size themselves.
    if (!isContainer() && !scalablecontrol() && originalsp && originalsp->scale != 1.0)
        factor = originalsp->scale;
    context->scale = factor;
    DrawContent(context, flag, n);
}

void sc::DrawContentA(const Ref<GrophicsCustom>& context)
{
    ltwhsc_interval_num += 20;
    DrawContent(context, false, -1);
}

void sc::DrawContentHelpWhere(const Ref<GrophicsCustom>& context, bool, std::int64_t)
{
    context->ForeColor(imageModul::iconColor());
    context->fillEntire();
    context->ForeColor(MoreGlobals::ListColors[17]);
    context->fillEntire(1);
    context->ForeColor(imageModul::iconColor());
    context->TextFont(QStringLiteral("System"));
    context->TextSize(13);
    // Measured after font and size are set, as the width depends on both. A text 80 wide in a
    // control 200 wide starts at 60; one wider than the control starts at a negative x.
    const double w = context->strWid(helpWheret, 0);
    const std::int64_t x = (wid - platform::Trunc(w)) / 2;
    const std::int64_t y = platform::Trunc(double(context->TextAscent()) / 2.0 + double(hei) / 2.0);
    context->DrawStrTC(helpWheret, 0, x, y);
}

namespace {

// Whether the design stored under the zoom must be applied again.
bool zoomStale(sc& control, double z)
{
    // The caller must have checked originalsp, which is used here without a test.
    const auto* container = dynamic_cast<scContainer*>(&control);
    const Ref<giffext>& bd = control.originalsp->bd;
    if (container && !bd)
        return true;
    if (container && !bd->originalp)
        return true;
    // An exact comparison works because the stored scale is a plain copy of the zoom it was
    // applied with.
    if (control.originalsp->scale != z)
        return true;
    return container && container->bdval && !container->bdval->originalp && z != 1.0;
}

} // namespace

void sc::guizoom2_apply()
{
    const double z = ProGrophics::guizoom2;
    if (!isUIDevice2)
        return;
    // At zoom 1.0 with no stored design the control already has its design size.
    if (z == 1.0 && !originalsp)
        return;
    if (originalsp && !zoomStale(*this, z))
        return;
    // The design is stored before the geometry is touched for the first time.
    if (!originalsp)
        originalsp = platform::New<sczoomoriginalproperties>(platform::Self(this));
    originalsp->scale = z;
    // Always computed from the design, so rounding does not add up: a width of 101 becomes 151 at
    // 1.5 and is 101 again at 1.0.
    wid = platform::Trunc(double(originalsp->wid) * z);
    hei = platform::Trunc(double(originalsp->hei) * z);
    // A container has only its size scaled here; its position stays as it is.
    if (!isContainer()) {
        lef = platform::Trunc(double(originalsp->lef) * z);
        topp = platform::Trunc(double(originalsp->topp) * z);
    }
    // Comes after the new size is set, so the container's handler can rely on it.
    guizoom2_applycontainer();
    for (const Ref<sczoombuttongroup>& row : originals_buttongroups)
        row->apply();
}

void sc::guizoom2_clear()
{
    if (!originalsp)
        return;
    wid = originalsp->wid;
    hei = originalsp->hei;
    lef = originalsp->lef;
    topp = originalsp->topp;
    // With the stored design gone, a later guizoom2_apply takes the geometry of that moment as the
    // new design.
    originalsp = nullptr;
}

void sc::bkcopy_createAndDraw(const Ref<giffext>& picture)
{
    // Only the size is compared: while it stays the same, the existing copy is kept, even if doup
    // or the given picture has changed since.
    if (bkcopy && bkcopy->width() == wid && bkcopy->height() == hei)
        return;
    bkcopy = Globals::DNewPocture(wid, hei);
    if (doup)
        bkcopy->Grophics()->DrawPicture(doup, 0, 0, doup->width(), doup->height(), 0, 0, doup->width(),
                                        doup->height(), 1.0, false, false);
    auto maskContext = platform::New<GrophicsCustom>(bkcopy->mask()->Grophics());
    double factor = 1.0;
    if (!isContainer() && !scalablecontrol() && originalsp && originalsp->scale != 1.0)
        factor = originalsp->scale;
    // The mask is drawn with the same factor DrawContentM uses, so it matches the zoomed content.
    maskContext->scale = factor;
    if (picture)
        maskContext->DrawPicture(picture, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
}

void sc::bkcopy_draw(const Ref<GrophicsCustom>& context)
{
    if (bkcopy)
        context->DrawPicture(bkcopy, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, true);
}

Ref<Pocture> sc::DpCopy(const Ref<Pocture>& picture)
{
    // Without a picture the result is a new one of the control's size; otherwise it takes the size
    // of the source. Either way dpcopyv is replaced and holds the latest copy.
    if (!picture) {
        dpcopyv = Globals::DNewPocture(wid, hei);
        return dpcopyv;
    }
    dpcopyv = Globals::DNewPocture(picture->width(), picture->height());
    dpcopyv->Grophics()->DrawPicture(picture, 0, 0, picture->width(), picture->height(), 0, 0, picture->width(),
                                     picture->height(), 1.0, false, false);
    return dpcopyv;
}
