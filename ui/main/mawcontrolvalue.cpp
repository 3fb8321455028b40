// The main window's step of the focused control: the "selectedup" and
// "selecteddown" keys pass +1 and -1. A tempo slider takes whole steps of
// its own, paced on a held key; every other value control moves by 0.025 of
// its travel per unit of the step, through the setter that reports a change
// by the user. The control's writer clamps.
#include "ui/main/maw.h"

#include "base/common/module1.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/base/livecontrolsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/base/livecontrolra.h"

using platform::Ref;

namespace {

// One unit of the step moves a value control by a fortieth of its travel.
constexpr double valueStep = 0.025;

// A tempo slider steps at once when the stamp is 0 (a fresh press), then
// only when more than 14 ticks have passed since the stamp; from the second
// step on the stamp is kept 11 ticks back, so a held key steps 15 ticks
// after the first step and then every 4 ticks.
void stepTempoSlider(pitchslidersc& slider, double step)
{
    const std::int64_t now = platform::Ticks();
    if (now - Module1::pitchcticks_keyb <= 14)
        return;
    Module1::pitchcticks_keyb = Module1::pitchcticks_keyb == 0 ? now : now - 11;
    // Up on the keys is down the slider: the sign turns, the size stays.
    slider.ADjust(-step);
}

// The focused control as a T, or nothing when it is of another class.
template <class T>
Ref<T> as(const Ref<sc>& control)
{
    return platform::IsA<T>(control) ? platform::Cast<T>(control) : nullptr;
}

} // namespace

void maw::SetControlValue(double step)
{
    const Ref<sc> focused = interf ? interf->focusedcontrol() : nullptr;
    if (!focused)
        return;
    const double by = valueStep * step;
    if (const Ref<pitchslidersc> slider = as<pitchslidersc>(focused)) {
        stepTempoSlider(*slider, step);
    } else if (const Ref<LiveControlsc> live = as<LiveControlsc>(focused)) {
        live->ValuevUser(live->value() + by);
    } else if (const Ref<LiveControlra> live = as<LiveControlra>(focused)) {
        live->ValuevUser(live->value() + by);
    } else if (const Ref<knob28RA> knob = as<knob28RA>(focused)) {
        knob->value(knob->value() + by);
    } else if (const Ref<HorizontalSliderRA> slider = as<HorizontalSliderRA>(focused)) {
        slider->value(slider->value() + by);
    } else if (const Ref<Knob38scExternalValue> knob = as<Knob38scExternalValue>(focused)) {
        knob->ValueUser(knob->Value() + by);
    }
}
