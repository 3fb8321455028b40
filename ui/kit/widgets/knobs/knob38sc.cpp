/*
 * Turns drags into a stored value, with separate reports for value changes and for changes made by
 * hand. A press records the anchor and the value, and drags set the value relative to them.
 * ValueChanged redraws and calls Action, while the drag and Reset call PhysicalChange themselves.
 */
#include "ui/kit/widgets/knobs/knob38sc.h"

#include "input/keytests.h"
#include "ui/kit/widgets/knobs/knobgeometry.h"
#include "ui/kit/widgets/knobs/knobturn.h"

using platform::Ref;

// ---- Mouse --------------------------------------------------------------

bool Knob38sc::MouseDownLive(std::int64_t x, std::int64_t y, bool)
{
    // LockControl is asked only after this branch, so it has no say over a secondary press.
    if (RightClick()) {
        Reset();
        return false;
    }
    if (LockControl())
        return true;
    startx = x;
    starty = y;
    StartValue = value();
    return true;
}

void Knob38sc::MouseDrag(std::int64_t x, std::int64_t y)
{
    const knobturn::Turn turn = knobturn::step(x, y, startx, starty, LastMode);
    if (turn.reanchored) {
        // The change is counted from the anchor, so a new anchor needs the value reached so far as
        // its start.
        StartValue = value();
        return;
    }
    const double scale = Globals::KeyboardShiftKey() ? 0.1 : 1.0;
    Valuev(StartValue + scale * turn.change);
    // Read after the new value is set, so the owner hears the result and not the value before the
    // step.
    PhysicalChange(valuet());
    LastMode = turn.axis;
}

// ---- Value --------------------------------------------------------------

void Knob38sc::ValueChanged(bool, bool)
{
    Draw(nullptr, false, false);
    if (!NoAction)
        Action(value());
}

void Knob38sc::Reset()
{
    value(ResetValue());
    PhysicalChange(value());
}

// ---- Drawing ------------------------------------------------------------

void Knob38sc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    shown = valuet();
    knobface::DrawWedge(g, knobgeometry::knob38(), shown, MiddlePoint, wid, hei, Diwid(), Dihei(), pointsp);
    if (HasFocus || alwaysfocusview == 1)
        knobface::DrawFocusRing(g, knobgeometry::knob38());
}

