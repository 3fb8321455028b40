// The main window's relative controller input for the focused control.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"
#include "ui/main/controls/livecontrolra.h"

using platform::Ref;

void maw::SetControlValue(double step)
{
    const Ref<sc> focused = interf ? interf->focusedcontrol() : nullptr;
    if (platform::IsA<Knob38scExternalValue>(focused)) {
        const Ref<Knob38scExternalValue> knob = platform::Cast<Knob38scExternalValue>(focused);
        knob->ValueUser(knob->Value() + step);
    } else if (platform::IsA<LiveControlra>(focused)) {
        // A keyboard step of 1 nudges a live control's real value by 0.025,
        // as the user's own change.
        const Ref<LiveControlra> control = platform::Cast<LiveControlra>(focused);
        control->ValuevUser(control->value() + 0.025 * step);
    } else if (platform::IsA<knob28RA>(focused)) {
        const Ref<knob28RA> knob = platform::Cast<knob28RA>(focused);
        knob->value(knob->value() + step);
    }
}
