#include "ui/kit/controls/tempknobs.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace midiMod {

void tempKnobBind(std::int64_t knob, const Ref<sc>& control)
{
    if (knob < 0)
        return;
    if (std::int64_t(tempKnobList.size()) <= knob)
        tempKnobList.resize(std::size_t(knob + 1));
    tempKnobList[std::size_t(knob)] = control;
}

void tempKnobAssignB(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const Ref<platform::Object> held = menu->extra.ObjectValue();
    if (platform::IsA<sc>(held))
        tempKnobBind(menu->SelectedItem(), platform::Cast<sc>(held));
}

namespace {
Ref<sc> tempKnobControlOf(std::int64_t knob)
{
    if (knob < 0 || knob >= std::int64_t(tempKnobList.size()))
        return nullptr;
    return tempKnobList[std::size_t(knob)].Get();
}
} // namespace

void tempKnob(std::int64_t knob, double value)
{
    if (const Ref<sc> control = tempKnobControlOf(knob))
        control->MidiKnob(value);
}

void tempKnobadd(std::int64_t knob, double amount)
{
    if (const Ref<sc> control = tempKnobControlOf(knob))
        control->MidiKnobAdd(amount);
}

} // namespace midiMod
