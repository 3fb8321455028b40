/*
 * Runs a large knob whose value lives outside it: reads go through ValueO and writes through
 * Action, followed by a redraw. User changes are also announced through PhysicalChange, which
 * programmed changes through Value(x) do not do. Knob38ParentEvent implements these hooks by
 * sending each as an interface event to its parent container.
 */
#include "ui/kit/values/knobs/knob38scexternalvalue.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/values/knobs/knobdrag.h"
#include "ui/kit/values/knobs/knobface.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

double Knob38scExternalValue::Value() { return ValueO(); }

void Knob38scExternalValue::Value(double x)
{
    // Action gets the limited value before Draw, because drawing reads the value back through
    // ValueO.
    Action(std::max(0.0, std::min(1.0, x)));
    Draw(nullptr, false, false);
}

void Knob38scExternalValue::ValueUser(double x)
{
    Value(x);
    // The value is read back and not passed on as x, so the announcement carries what the owner
    // now holds: for x 1.3 Action was given 1.
    PhysicalChange(Value());
}

// Goes through Value and not ValueUser, so a reset sends no PhysicalChange.
void Knob38scExternalValue::Reset() { Value(ResetValue()); }

bool Knob38scExternalValue::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (!HasFocus) {
        SetFocus();
        Draw(nullptr, false, false);
    }
    if (RightClick()) {
        Reset();
        return false;
    }
    startx = x;
    starty = y;
    StartValue = Value();
    return true;
}

void Knob38scExternalValue::MouseDrag(std::int64_t x, std::int64_t y)
{
    const knobdrag::Step step = knobdrag::step(x - startx, y - starty);
    // On a change of axis the drag starts again from the current point and value, and this move
    // changes nothing. Keeping the old start would make the value jump to the distance on the
    // other axis.
    if (step.axis != LastMode && LastMode >= 1) {
        startx = x;
        starty = y;
        LastMode = 0;
        StartValue = Value();
        return;
    }
    // Counted from the start value, not from the last move: 130 pixels from 0.25 give 0.75.
    Value(StartValue + double(step.change) / 260);
    PhysicalChange(Value());
    LastMode = step.axis;
}

// Only drops the kept picture; the next DrawContent that needs it builds it with the new skin's
// pictures.
void Knob38scExternalValue::skinChangedUpdatee() { displaycoloredbk_dp[0] = nullptr; }

void Knob38scExternalValue::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (displaycoloredbk) {
        if (!displaycoloredbk_dp[0])
            displaycoloredbk_create();
        // Drawn first, since the wedge and the focus ring go on top of it.
        g->DrawPicture(displaycoloredbk_dp[0], 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    }
    shown = Value();
    knobface::DrawWedge(g, knobface::Large(), shown, MiddlePoint, wid, hei, Diwid(), Dihei(), pointsp);
    if (HasFocus)
        knobface::DrawFocusRing(g, knobface::Large());
}


// ---- Knob38ParentEvent -----------------------------------------------

Variant Knob38ParentEvent::ask(const Variant& value, std::int64_t code)
{
    // The parent may be absent, in which case the event is dropped and an empty Variant returned.
    // The local reference keeps the container alive during the call.
    const platform::Ref<scContainer> parent = EventParent.Get();
    if (!parent)
        return Variant();
    return parent->interfaceEventsA(s_name, value, code, platform::Self(this));
}

void Knob38ParentEvent::Action(double value) { ask(Variant(value), 10); }

void Knob38ParentEvent::PhysicalChange(double value) { ask(Variant(value), 11); }

double Knob38ParentEvent::ResetValue() { return ask(Variant(std::int64_t(0)), 13).DoubleValue(); }

double Knob38ParentEvent::ValueO() { return ask(Variant(std::int64_t(0)), 24).DoubleValue(); }
