// The temporary knobs of the MIDI controller: a control of a panel bound to
// a knob number from its menu ("tempknobassign"), then set or moved by the
// knob's mapping. Everything runs on the main thread.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class DMenu;
class sc;

namespace midiMod {

// The controls bound to the temporary knobs, by knob number; held weakly, so
// a knob never keeps a closed panel's control alive.
inline std::vector<platform::WeakRef<sc>> tempKnobList;
// Binds a control to a temporary knob number.
void tempKnobBind(std::int64_t knob, const platform::Ref<sc>& control);
// The temp-knob menu's choice: the control in the menu's extra is bound to
// the knob of the chosen index.
void tempKnobAssignB(const platform::Ref<DMenu>& menu);
// Sets the bound control to the value, or adds the amount to it; nothing
// when none is bound or the control is gone.
void tempKnob(std::int64_t knob, double value);
void tempKnobadd(std::int64_t knob, double amount);

} // namespace midiMod
