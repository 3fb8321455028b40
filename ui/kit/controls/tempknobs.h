// The temporary knobs of the MIDI controller: a value control picked with
// Shift and a secondary click is bound to one of 30 slots from the menu
// "tempknobAssign", then set or moved by the slot's temp-knob mapping.
// Everything runs on the main thread.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class DMenu;
class sc;

namespace midiMod {

constexpr std::int64_t tempKnobSlots = 30;
// The control bound to each slot 0 to 29, held weakly, so a slot never
// keeps a closed panel's control alive; a freed control leaves its slot
// empty. A control sits in one slot at most.
inline std::array<platform::WeakRef<sc>, tempKnobSlots> tempKnobList;
// Moves the control into the slot (0 to 29), out of any other slot first;
// the slot's earlier control loses it.
void setTempKnob(std::int64_t slot, const platform::Ref<sc>& control);
// The menu "tempknobAssign" for the control: one item per slot, "Temp Knob "
// and the slot + 1, "--" in front of an empty slot, the control's own slot
// checked; the control in its extra.
platform::Ref<DMenu> tempKnobMenu(const platform::Ref<sc>& control);
// Shows that menu at the control, in the control's host canvas.
void tempKnobAssign(const platform::Ref<sc>& control);
// The menu's choice: the control in the menu's extra goes to the slot of
// the chosen item.
void tempKnobAssignB(const platform::Ref<DMenu>& menu);
// Sets the slot's control to the value, or adds the amount to it; nothing
// when the slot is empty or its control is gone.
void tempKnob(std::int64_t slot, double value);
void tempKnobadd(std::int64_t slot, double amount);

} // namespace midiMod
