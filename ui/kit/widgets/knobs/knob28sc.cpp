/*
 * Turns drags into a stored value and tells the owner through events. MouseDownLive records the
 * anchor point and the value held there; MouseDrag has knobturn::step work out the change from
 * that anchor and adds it to StartValue; mouseup ends the edit. The drawing itself is left to
 * knobface, which gets the geometry and the value.
 */
#include "ui/kit/widgets/knobs/knob28sc.h"

#include "input/keytests.h"
#include "ui/kit/widgets/knobs/knobgeometry.h"
#include "ui/kit/widgets/knobs/knobturn.h"

using platform::Ref;

// ---- Mouse --------------------------------------------------------------

bool knob28sc::MouseDownLive(std::int64_t x, std::int64_t y, bool)
{
    if (!HasFocus)
        SetFocus();
    // A reset leaves before down is set and Started is called, so it does not begin an edit.
    if (RightClick()) {
        Reset();
        return false;
    }
    // A locked knob keeps the previous anchor (no owner locks it).
    if (!LockControl()) {
        startx = x;
        starty = y;
        StartValue = value();
    }
    down = true;
    Started();
    return true;
}

void knob28sc::MouseDrag(std::int64_t x, std::int64_t y)
{
    const knobturn::Turn turn = knobturn::step(x, y, startx, starty, LastMode);
    if (turn.reanchored) {
        // After a new anchor the value reached so far becomes the start, so later changes count
        // from here.
        StartValue = value();
        return;
    }
    // Shift is read now, so pressing it mid-drag rescales the whole distance.
    const double scale = Globals::KeyboardShiftKey() ? 0.1 : 1.0;
    // From a start of 0.5, a change of 0.2 gives 0.7, or 0.52 with Shift.
    Valuev(StartValue + scale * turn.change);
    PhysicalChange(value());
    LastMode = turn.axis;
}

void knob28sc::mouseup(std::int64_t, std::int64_t)
{
    down = false;
    Ended();
}

// ---- Value --------------------------------------------------------------

void knob28sc::Reset()
{
    value(ResetValue());
    PhysicalChange(valuet());
}

void knob28sc::valueuser(double x)
{
    value(x);
    PhysicalChange(value());
}

// ---- Drawing ------------------------------------------------------------

void knob28sc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    shown = valuet();
    knobface::DrawWedge(g, knobgeometry::knob28(), shown, MiddlePoint, wid, hei, Diwid(), Dihei(), pointsp);
    if (HasFocus || alwaysfocusview == 1)
        knobface::DrawFocusRing(g, knobgeometry::knob28());
}

