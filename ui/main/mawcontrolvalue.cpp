// The main window's relative controller input for the focused control.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"

using platform::Ref;

void maw::SetControlValue(double step)
{
    const Ref<sc> focused = interf ? interf->focusedcontrol() : nullptr;
    if (platform::IsA<Knob38scExternalValue>(focused)) {
        const Ref<Knob38scExternalValue> knob = platform::Cast<Knob38scExternalValue>(focused);
        knob->ValueUser(knob->Value() + step);
    } else if (platform::IsA<knob28RA>(focused)) {
        const Ref<knob28RA> knob = platform::Cast<knob28RA>(focused);
        knob->value(knob->value() + step);
    }
}
