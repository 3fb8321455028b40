// The waveform view's mouse and drop handling: dragging the wave moves the
// deck's position (zoomed: the wave follows the pointer; whole wave: the
// time under the pointer), a right click steps back, the wheel zooms.
#include "ui/decks/wave/wavec.h"

#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/skin/progrophics.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// Hand-overs to the deck while dragging come at most this often (ticks).
constexpr std::int64_t handOverTicks = 7;

// The composition the deck belongs to, if any.
Ref<compLayer> deckComposition(const Ref<ppla>& deck)
{
    return deck && platform::IsA<compLayer>(deck->clp.Get()) ? platform::Cast<compLayer>(deck->clp.Get()) : nullptr;
}

} // namespace

// Listeners get the item first, whatever it holds, even when it is null. Opening follows only if a
// drop listener is set and the list has entries, and then it takes just the front one.
void wavec::Event_DropObject(const Ref<InternalDragItem>& item)
{
    if (events.DropObject)
        events.DropObject(item);
    if (deckAltdroplisten && item && !item->plit.empty())
        deckAltdroplisten.Get()->OpenFileE(item->plit.front());
}

// Returns true only when a drag has begun. What is stored here (startval, startx, pause and cue
// state) stays fixed as the base DragAction measures from, and Event_MouseUp finishes the drag.
bool wavec::Event_MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (!pla)
        return false;
    if (RightClick()) {
        pla->PositionwCrossfadeMode(1, pla->Position(0) - prefmo::backstepsecs);
        return false;
    }
    // DragAction sets this to 1 once Shift has changed a part's length, and Event_MouseUp then
    // leaves the deck's position alone.
    clpshift1 = 0;
    if (!pla->HasContent())
        return false;
    isDown = true;
    pwaspaused = pla->IsPaused(false);
    wascued = pla->IsCued;
    startval = positionval = pla->Position(0);
    if (const Ref<compLayer> composition = deckComposition(pla); composition && ShiftClick()) {
        // The scaled length at the press is kept because each later step adds its whole offset to
        // this value, not to the length already changed.
        if (const Ref<compLayerPart> part = composition->Curp())
            startval_clp = part->lenSecsScaled();
    }
    // Clearing both values keeps the throttle of an earlier drag from holding back the first
    // hand-over of this one.
    lastposition = -1;
    LastTicks = 0;
    startx = x;
    // An undo step of the composition ("wave adjust") comes with the
    // composition editor's undo.
    DragAction(x, y, false);
    return true;
}

void wavec::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    DragAction(x, y, false);
}

// Turns the pointer into a time and hands it to the deck. In the whole wave the time depends on
// where the pointer is, in the zoomed view on how far it has moved since the press. With Shift on
// a composition deck the movement changes the part's length instead. A released call skips the
// throttle, so the final value is always passed on.
void wavec::DragAction(std::int64_t x, std::int64_t y, bool released)
{
    if (!pla)
        return;
    if (!released)
        Clp_waveparam_test(0, false);
    else
        Clp_waveparam_test(x >= 0 && x < wid && y >= 0 && y < hei ? 2 : 0, false);

    const std::int64_t now = platform::Ticks();
    const bool zoomed = Entirev() == 0;
    double d = 0;
    if (!zoomed) {
        // Two pixels at each side are margin. With wid 404, x 102 gives 100 / 400 = 0.25, so a 200
        // second song lands at 50. A view of four pixels or less gives 0 instead of dividing by
        // zero.
        const double f = wid > 4 ? std::clamp(double(x - 2) / double(wid - 4), 0.0, 1.0) : 0.0;
        d = pla->Duration() * f;
    } else {
        const Ref<wavecpic> main = wavePocturemain();
        const double spp = main ? main->uc_pixeltosec() : 0;
        // Pulling the wave right goes back in time: from 60 seconds at 0.01 seconds per pixel and
        // a GUIzoom of 1, 100 pixels to the right give 59.
        const double t = startval + spp * double(startx - x) * ProGrophics::GUIzoom;
        const Ref<compLayer> composition = deckComposition(pla);
        if (composition && ShiftClick()) {
            if (!released && !(t != lastposition && now - LastTicks >= handOverTicks))
                return;
            clpshift1 = 1;
            const Ref<compLayerPart> part = composition->Curp();
            if (!part)
                return;
            // Dragging right makes t smaller and so the part longer. From 60 to 59 the delta is 1
            // second, or 0.5 after the division at tempo 2.
            double delta = startval - t;
            if (part->scaleLengthToRatev == 0 && pla->OutputTempo() != 0)
                delta /= pla->OutputTempo();
            part->lenFromScaled(startval_clp + delta);
            // The editor's part-length display comes with the composition
            // editor.
            DrawDirt();
            lastposition = t;
            LastTicks = now;
            return;
        }
        // The end is a limit for every deck, the start only for decks that have no negative time.
        d = std::min(t, pla->Duration());
        if (!pla->hasNegativeTime())
            d = std::max(0.0, d);
        // Snap to a grid of the composition part, within a quarter step.
        const Ref<compLayerPart> part = clp ? clp->Curp() : nullptr;
        if (part && part->gridModev == 2 && part->gridPosSnap == 1) {
            const double step = part->bpmAsSecsGrid(std::int64_t(pla->BPM()), 0);
            if (step > 0) {
                // With step 0.5 and gridAdjust 0.25 the offset is 0.5. A time of 10.1 rounds to
                // the grid line at 10.0 and snaps, being 0.1 away against a limit of 0.125, while
                // 10.2 stays as it is.
                const double offset = part->gridAdjust() * step * 4;
                const double snapped = std::round((d - offset) / step) * step + offset;
                if (std::abs(d - snapped) < step * 0.25)
                    d = snapped;
            }
        }
    }

    // Set on every call, before the throttle, so the drawn wave follows the pointer even between
    // hand-overs to the deck.
    positionval = d;
    if (pwaspaused && zoomed)
        pla->updateLoopStart(d, 1);
    if (released || (d != lastposition && now - LastTicks >= handOverTicks)) {
        if (prefmo::wavesrp == 1)
            pla->LoopSearchPosition(d, -1);
        if (events.PositionChange)
            events.PositionChange(positionval, released);
        lastposition = d;
        LastTicks = now;
        // A view with a composition layer updates the start point at each hand-over, any other
        // view only on release. In points mode the start point stays untouched and the deck loses
        // its cued state instead.
        if (wascued && (released || clp)) {
            const bool pointsMode = clp && clp->clextp && clp->clextp->wavepoints_modev == 1;
            if (!pointsMode && zoomed) {
                pla->saveAsStart(d, QString());
                if (events.cuechanged)
                    events.cuechanged(d);
            } else if (pointsMode) {
                pla->IsCued = false;
                if (pla->cont_bkalt)
                    pla->cont_bkalt.Get()->Draw(nullptr, false, false);
            }
        }
    }
    if (wascued && clp && pla->TheItem && clp->cuelengthmodev == 1)
        pla->CompLayerCueLen();
    redrawNow();
}

// DragAction must run first, as it works out the final positionval that is then given to the deck.
void wavec::Event_MouseUp(std::int64_t x, std::int64_t y)
{
    DragAction(x, y, true);
    if (pla && clpshift1 == 0) {
        if (prefmo::wavesrp == 0)
            pla->Position(pla->IsPaused(false), false, 0, positionval);
        else
            pla->UnloopSearchPosition(positionval, false);
        const bool pointsMode = clp && clp->clextp && clp->clextp->wavepoints_modev == 1;
        // A deck that was cued at the press is cued again at its new place, but only in the zoomed
        // view and outside points mode.
        if (wascued && Entirev() == 0 && !pointsMode)
            pla->Cue(false, 0, 0);
    }
    // Position ignores incoming values until this is cleared, so they cannot move the shown
    // position during the hand-over.
    isDown = false;
    redrawNow();
}

// The clamp ends at 1, so the wheel alone never switches to the whole wave; Setzoom does that.
// From 0.5, a dy of 1 at a setting of 0.1 gives 0.6.
bool wavec::Event_MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t dy)
{
    if (prefmo::wavescrollzoom == 0)
        return false;
    Zoom(0, false, std::clamp(pzoom() + double(dy) * prefmo::wavescrollzoom, 0.0, 1.0));
    return false;
}

void wavec::Event_MouseEnter()
{
    Clp_waveparam_test(1, true);
}

void wavec::Event_MouseMove(std::int64_t, std::int64_t)
{
    Clp_waveparam_test(1, true);
}

void wavec::Event_MouseExit()
{
    Clp_waveparam_test(0, true);
}
