// The transition view's mouse: what a press takes, in a fixed order, the
// release that ends it and tells the host, the pointer leaving and the
// wheel's zoom. Every drag step writes straight into the shown transition
// and redraws; the host hears of the change once, at the release, except
// for the preview start, announced at the press.
#include "ui/transitions/transviewsc.h"

#include "base/dialogs/messageboxes.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "input/keys/modifierkeys.h"
#include "model/effects/pointarrc.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

double clamp01(double v) { return std::max(0.0, std::min(1.0, v)); }

// The help hint shown as an offset drag starts.
constexpr std::int64_t kOffsetDragHint = 11;

} // namespace

// Returns true when a drag follows and false when the press is already finished. On each false
// return isdown was either not yet set or is cleared again, so MouseMove goes on treating moves as
// hovering.
bool transViewsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    CleartempValueB();
    // Option switches effect editing off for this press, which then reaches the fades, the offset
    // or the scroll position.
    const bool fx = FXEdit() && !Keyboard::AsyncOptionKey();
    DragTarget = 0;
    if (RightClick()) {
        Showmenu(x, y);
        return false;
    }
    const std::int64_t H = KwaveHeight();
    const std::int64_t K = KPoint();
    // A filter label gives way while its own lane is being edited for effects, so that the press
    // can reach the area beneath it.
    if (!(fx && FxIndex(false) == 0) && OnFilterLabel(0, x, y)) {
        if (ChangeFadeOutFilterType)
            ChangeFadeOutFilterType(3, K + 2);
        return false;
    }
    if (!(fx && FxIndex(false) == 1) && OnFilterLabel(1, x, y)) {
        if (ChangeFadeInFilterType)
            ChangeFadeInFilterType(3, H + 3 * K + 2);
        return false;
    }
    isdown = true;
    // Nothing to edit while the content is not ready, no transition is
    // shown or no effects panel is attached.
    const Ref<transEffDisp> panel = fxmain.Get();
    if (ContentOKv != 0 || !transiv || !panel) {
        isdown = false;
        return false;
    }
    ttransi& tr = *transiv;
    // Saved before the strips are tested, because an Option drag of the fade-out start moves the
    // offset from this value.
    DragStartvaluet[1] = tr.OffsetA;
    const double P = double(Dppoint_height());
    // Shift places an intermediate point at once: the fade-out's above H + 2K, the fade-in's
    // below. FadeEditIndex 5 or 4 then lets Mmousedrag go on moving it. In effect editing Shift
    // has another meaning, so it is left to FXAdjust.
    if (!fx && Globals::KeyboardShiftKey()) {
        if (y < H + 2 * K) {
            tr.FadeOutIntermedstart =
                tr.fadeoutlength > 0
                    ? clamp01(std::max(0.0, PixelToPosition(x, 0) - (tr.fadeoutstartA + tr.adjust)) / tr.fadeoutlength)
                    : 0;
            tr.FadeOutIntermedAmount = clamp01((double(y) - P / 2) / double(H + K));
            Redraw();
            FadeEditIndex = 5;
        } else {
            tr.FadeInIntermedStart =
                tr.fadeinlength > 0 ? clamp01(std::max(0.0, PixelToPosition(x, 1)) / tr.fadeinlength) : 0;
            tr.FadeInIntermedAmount = 1 - clamp01((double(y) - (double(H + 2 * K) + P / 2)) / (double(H) + P / 2));
            Redraw();
            FadeEditIndex = 4;
        }
        return true;
    }
    // The offset, scroll and effect drags measure from here. The Shift points above don't need it,
    // as they follow the pointer's absolute place.
    startx = x;
    switch (StripAt(y)) {
    case 1:
        tr.fadeoutstartA = std::max(0.0, PixelToPosition(x, 0) - tr.adjust);
        FadeModeval = true;
        Redraw();
        FadeEditIndex = 0;
        return true;
    case 2:
        tr.fadeoutlength = std::max(0.0, PixelToPosition(x, 0) - (tr.fadeoutstartA + tr.adjust));
        FadeModeval = true;
        CaptionViewMode[1] = 4;
        CaptionViewMode[0] = 1;
        Redraw();
        FadeEditIndex = 1;
        return true;
    case 3:
        tr.fadeinlength = std::max(0.0, PixelToPosition(x, 1));
        FadeModeval = true;
        CaptionViewMode[1] = 2;
        Redraw();
        FadeEditIndex = 2;
        return true;
    case 4:
        // The preview start is complete with the press: the host is told here, and isdown is
        // cleared so that no drag follows.
        tr.PreviewStartA = std::max(0.0, PixelToPosition(x, 0)) - tr.adjust;
        UpdateChange(2);
        FadeModeval = false;
        Redraw();
        FadeEditIndex = -1;
        isdown = false;
        return false;
    default:
        break;
    }
    const std::int64_t edited = FxIndex(false);
    if (fx && edited != -1) {
        for (std::int64_t i = 0; i <= 1; ++i) {
            const std::int64_t top = topwavetop(i);
            if (!(top <= y && y <= top + H && i == edited))
                continue;
            // The first call asks the panel to create a missing envelope, the second only fetches
            // it. If there is still none, the press falls through to the offset or scroll drag.
            Curp(1);
            const Ref<PointArr> e = Curp(0);
            if (!e)
                continue;
            tempvalueb[3] = true;
            // FXAdjust works from these two values. A left handle in the lower band moves the
            // start and shortens the length by the same amount: start 10 and length 4, dragged by
            // 1 s, become 11 and 3, so the end stays put.
            tempvalue[0] = e->start;
            tempvalue[2] = e->lenp;
            const LaneZones zones = EffectZones(i, x, y, *e);
            tempvalueb[4] = zones.upperBand;
            tempvalueb[5] = zones.lowerBand;
            if (e->lenp > 0) {
                tempvalueb[6] = zones.onArea;
                // Phase 0 opens the press in the point editor; FXAdjust sends the moves as phase 1
                // and MouseUp the release as phase 2. If the editor declines, the press ends here.
                if (zones.onArea && !FXAdjustExtMouse(x, y, i, 0)) {
                    FadeModeval = false;
                    Redraw();
                    FadeEditIndex = -1;
                    isdown = false;
                    return false;
                }
            }
            const bool inBand = zones.upperBand || zones.lowerBand;
            // A press on the area belongs to the point editor, so the handle flags stay clear and
            // just one kind of drag is active.
            if (!tempvalueb[6]) {
                tempvalueb[0] = zones.leftHandle && inBand;
                tempvalueb[2] = zones.rightHandle && inBand;
            }
            tempvalueb[1] = false;
            if (tempvalueb[0] || tempvalueb[2] || tempvalueb[6]) {
                FXMode[2] = 1;
            } else {
                FXMode[2] = 0;
                tempvalueb[1] = true;
                // Only the intended start is noted. FXAdjust replaces the area once the pointer is
                // more than 0.15 s to the right, so a plain click leaves the existing one as it
                // was.
                e->start_aboutto = std::max(0.0, PixelToPosition(x, i));
            }
            break;
        }
    }
    DragStartvaluet[0] = tr.fadeoutstartA;
    // -1 sends the drag steps to DragTarget. With H 100 and K 10, a press at y 130 or lower drags
    // the offset and one above it scrolls.
    FadeEditIndex = -1;
    if (y >= H + 3 * K) {
        DragTarget = 1;
        Globals::MessB(kOffsetDragHint);
        DragStartvalue = tr.OffsetA;
        CaptionViewMode[1] = fx ? 5 : 3;
        return true;
    }
    CaptionViewMode[1] = 0;
    CaptionViewMode[0] = 0;
    DragStartvalue = ScrollPosition();
    DragTarget = 2;
    return true;
}

void transViewsc::MouseUp(std::int64_t x, std::int64_t y)
{
    const Ref<transEffDisp> panel = fxmain.Get();
    // The flags say which kind of effect drag ends, so they must be read before CleartempValueB.
    if (tempvalueb[6]) {
        FXAdjustExtMouse(x, y, DragTarget == 1 ? 1 : 0, 2);
    } else if ((tempvalueb[1] || tempvalueb[0] || tempvalueb[2]) && panel) {
        panel->Updated();
    }
    CleartempValueB();
    isdown = false;
    CaptionViewMode[1] = 0;
    CaptionViewMode[0] = 0;
    // Only a moved fade-out start or offset restarts the preview here. The test must come before
    // FadeEditIndex is reset below.
    if ((FadeEditIndex == 0 || DragTarget == 1) && !FXEdit())
        AutoPreviewStart();
    if (FadeEditIndex != -1) {
        FadeEditIndex = -1;
        FadeMode(true, Globals::KeyboardShiftKey());
    }
    UpdateChange(0);
    if (panel)
        panel->Draw(nullptr, false, false);
    Redraw();
}

void transViewsc::MouseExit()
{
    // During a press the caption stays, because the drag goes on outside the view.
    if (!isdown && CaptionViewMode[1] != 0) {
        CaptionViewMode[1] = 0;
        Redraw();
    }
    mouseentered = false;
    FadeMode(false, false);
    FXMode[1] = 0;
}

bool transViewsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    const double w = prefmo::wavescrollzoom;
    // A setting of 0 turns wheel zooming off, and larger values make it faster.
    if (w == 0)
        return false;
    const double z = pzoom();
    // The step grows with the zoom value: 0.05 at 0, about 0.44 at 0.5 and 1 at 1. The added 0.05
    // keeps it above zero, so the wheel can leave 0 again.
    const double step = std::pow(z, 1.3) * 0.95 + 0.05;
    zoom(0, clamp01(double(deltaY) * step * w + z));
    if (const Ref<fzoomsubvert> control = zoomcont.Get())
        control->Draw(nullptr, false, false);
    return false;
}
