// The host canvas's overlay: one picture above the controls (an open menu,
// a drag picture, the info box), with the canvas under it kept so that a
// move or removal restores it without drawing a control; a move goes to the
// screen as one rectangle covering the old and the new place. And the
// overlay mode, which shows one group of controls alone.
#include "ui/kit/host/pgui.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/picturebuffers.h"

#include <algorithm>

using platform::Ref;

namespace {

// w and h serve both source and target, so the copy is one to one and never scales.
void copyRect(const Ref<Pocture>& from, const Ref<Pocture>& to, std::int64_t x, std::int64_t y, std::int64_t w,
              std::int64_t h, std::int64_t sx, std::int64_t sy)
{
    to->Grophics()->DrawPicture(from, x, y, w, h, sx, sy, w, h, 1.0, false, false);
}

} // namespace

// Shows a picture above the controls, or holds the request back while LockDrawing is set. Five
// slots hold it, so a later request replaces an earlier one; shown is not kept.
void pgui::OverStart(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool keep, bool always,
                     std::int64_t shown)
{
    if (!picture)
        return;
    uimousevisible = 0;
    if (LockDrawing) {
        overstartwaitingval[0] = platform::Variant(picture);
        overstartwaitingval[1] = platform::Variant(x);
        overstartwaitingval[2] = platform::Variant(y);
        overstartwaitingval[3] = platform::Variant(keep);
        overstartwaitingval[4] = platform::Variant(always);
        return;
    }
    OverPocture_swapped = 0;
    lastoverstartxy = {x, y};
    // Pulls the picture back when it comes within 10 pixels of the right or bottom edge, but not
    // nearer than 2 to the left or top. On a canvas 800 wide, a picture 200 wide asked for at x
    // 650 ends at 850, past 790, and goes to 590.
    const std::int64_t u =
        x + picture->width() >= width() - 10 ? std::max<std::int64_t>(2, width() - 10 - picture->width()) : x;
    const std::int64_t v =
        y + picture->height() >= height() - 10 ? std::max<std::int64_t>(2, height() - 10 - picture->height()) : y;
    // Runs before OverPocture is replaced, so that the canvas picture is up to date when OverDraw
    // copies from it the part the new picture will cover.
    DrawAll(dg(), false, 2);
    OverPocture = picture;
    OverBufferSec = imageModul::dnewPocturepgui(nullptr, picture->width(), picture->height());
    OverRec = true;
    // With always the picture goes to the place asked for, without the edge correction.
    if (always) {
        OverLastX = x;
        OverLastY = y;
        OverDraw(x, y, false, true, false);
    } else {
        // Without an open menu and with shown 0 the picture starts hidden: it is ready, but
        // reaches the screen only at a later OverDraw that is not hidden.
        OverDraw(u, v, !CurrentMenu && shown == 0, false, false);
    }
}

// Takes a point in the coordinates of the controls; OverDraw_drawcontrol converts a control's
// RealLeft and RealTop with the same lefS and TopS.
void pgui::OverStartsc(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool keep, bool always,
                       std::int64_t shown)
{
    OverStart(picture, lefS(x), TopS(y), keep, always, shown);
}

// Starts the picture held back by OverStart; a null first slot means that none waits. It passes 0
// for shown, so without an open menu the picture stays hidden until the next visible OverDraw.
void pgui::OverStartWaitingStart()
{
    if (overstartwaitingval[0].IsNull())
        return;
    const std::vector<platform::Variant> request = overstartwaitingval;
    OverStart(request[0].ObjectValue<Pocture>(), request[1].IntegerValue(), request[2].IntegerValue(),
              request[3].BooleanValue(), request[4].BooleanValue(), 0);
    overstartwaitingval[0] = platform::Variant();
}

void pgui::OverStop(bool noScreen)
{
    overmodeflag = 0;
    overdelay = 0;
    // Cleared before OverDraw, which then takes its restoring branch and puts the kept canvas part
    // back on the screen, unless noScreen. The -1 gets past its same-place test.
    OverPocture = nullptr;
    OverDraw(-1, -1, false, false, noScreen);
    OverRec = false;
}

// Moves, shows, hides or removes the picture. OverLastX and OverLastY are where it now stands,
// with OverLastX -1 for not shown, and OverBufferSec holds the canvas part under it. The picture
// is never drawn into drawallpv here, so that part can be fetched again for each new place.
void pgui::OverDraw(std::int64_t x, std::int64_t y, bool hidden, bool always, bool noScreen)
{
    // An open menu is drawn again even at the same place, because Timer rebuilds its picture while
    // it scrolls.
    if (x != -1 && x == OverLastX && y == OverLastY && !CurrentMenu && !always)
        return;
    if (!doublebuffer2 || doublebuffer2->width() != width() || doublebuffer2->height() != height())
        doublebuffer2 = imageModul::dnewPocturepgui(nullptr, width(), height());
    const std::int64_t w = OverPocture ? OverPocture->width() : 0;
    const std::int64_t h = OverPocture ? OverPocture->height() : 0;
    // The smallest rectangle around the old and new place. From (100, 50) to (110, 60) with an 80
    // by 20 picture: U 100, V 50, UW 190 - 100 = 90, UH 80 - 50 = 30.
    const std::int64_t U = std::min(OverLastX, x);
    const std::int64_t V = std::min(OverLastY, y);
    const std::int64_t UW = std::max(OverLastX + OverLastWidth, x + w) - U;
    const std::int64_t UH = std::max(OverLastY + OverLastHeight, y + h) - V;
    // Comes after the rectangle is computed, so the screen update still covers the place the
    // former picture had.
    if (OverPocture_swapped == 1) {
        OverLastX = x;
        OverLastY = y;
        OverPocture_swapped = 0;
    }
    bool composed = false;
    if (OverLastX != -1 || always) {
        // A move is built up off screen: canvas, then the kept part, then below the picture at its
        // new place. Sending it in one step avoids a moment without the picture.
        if (OverPocture && !hidden) {
            dg();
            copyRect(drawallpv, doublebuffer2, U, V, UW, UH, U, V);
            copyRect(OverBufferSec, doublebuffer2, OverLastX, OverLastY, OverLastWidth, OverLastHeight, 0, 0);
            composed = true;
        } else if (!noScreen) {
            drawToScreen(0, OverBufferSec, OverLastX, OverLastY, OverLastWidth, OverLastHeight, 0, 0, OverLastWidth,
                         OverLastHeight);
        }
        OverLastX = -1;
    }
    // Hiding and removing end here with OverLastX at -1, so a control drawn meanwhile skips the
    // overlay work in OverDraw_drawcontrol.
    if (!OverPocture || (x == -1 && !always) || hidden)
        return;
    dg();
    // Must come after the old place was restored from this buffer, since it overwrites that
    // content with the canvas under the new place.
    copyRect(drawallpv, OverBufferSec, 0, 0, OverBufferSec->width(), OverBufferSec->height(), x, y);
    if (composed) {
        doublebuffer2->Grophics()->DrawPicture(OverPocture, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false,
                                               false);
        if (!noScreen)
            drawToScreen(0, doublebuffer2, U, V, UW, UH, U, V, UW, UH);
    } else if (!noScreen) {
        drawToScreen(0, OverPocture, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize);
    }
    OverLastX = x;
    OverLastY = y;
    OverLastWidth = w;
    OverLastHeight = h;
}

void pgui::OverDrawSc(std::int64_t x, std::int64_t y, bool hidden, bool always, bool noScreen)
{
    OverDraw(lefS(x), TopS(y), hidden, always, noScreen);
}

// Keeps the overlay right when one control is redrawn under it. The control's picture goes into
// drawallpv and the kept part first, and only then is the overlay drawn into doup; the other order
// would leave overlay pixels behind after a move. True means that doup was handled as overlapping.
bool pgui::OverDraw_drawcontrol(const Ref<::Grophics>&, const Ref<sc>& control)
{
    if (drawingall || locked() || !OverRec || OverLastX == -1 || !control->doup)
        return false;
    const std::int64_t cx = lefS(control->RealLeft());
    const std::int64_t cy = TopS(control->RealTop());
    const std::int64_t w = OverPocture ? OverPocture->width() : 0;
    const std::int64_t h = OverPocture ? OverPocture->height() : 0;
    dg();
    drawallpv->Grophics()->DrawPicture(control->doup, cx, cy, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false,
                                       false);
    if (!(cx <= OverLastX + w && OverLastX < cx + control->wid && cy <= OverLastY + h && OverLastY < cy + control->hei))
        return false;
    // Each picture is placed relative to the other: with the control at 120 and the overlay at
    // 100, the control lands at 20 in the buffer and the overlay at -20 in the control.
    OverBufferSec->Grophics()->DrawPicture(control->doup, cx - OverLastX, cy - OverLastY, ownSize, ownSize, 0, 0,
                                           ownSize, ownSize, 1.0, false, false);
    if (OverPocture)
        control->doup->Grophics()->DrawPicture(OverPocture, OverLastX - cx, OverLastY - cy, ownSize, ownSize, 0, 0,
                                               ownSize, ownSize, 1.0, false, false);
    control->s_dirtb = true;
    return true;
}

void pgui::OverlayModeStart(const Ref<Pocture>&, std::int64_t, std::int64_t, std::int64_t group)
{
    // A start while the mode is on is ignored, so showing another group needs OverlayModeStop
    // first.
    if (overlayMode)
        return;
    DrawAll(nullptr, false, 0);
    overlayMode = true;
    Currentgroup(group);
    for (const Ref<sc>& control : Controls)
        if (control->group == Currentgroup())
            control->s_dirty = true;
    DrawAll(nullptr, false, 0);
}

// Returns to group 0, whichever group was current before the start.
void pgui::OverlayModeStop()
{
    if (!overlayMode)
        return;
    overlayMode = false;
    Currentgroup(0);
    DrawAll(nullptr, false, 0);
}
