// Effect presets in the older unframed layout that preference files hold.
#pragma once

#include "platform/ref.h"

class bmStream;
class effepres;

namespace effm {

// One preset: the int32 1 (any other value ends the read with nothing), 41
// slots of an enabled byte, 21 pairs of a double and an int32, a name and an
// int32 type, then the int32 count of used slots and 100 int32 values. Slot
// 0 gives the preset its name and kind.
platform::Ref<effepres> ReadEffectPreset673(const platform::Ref<bmStream>& stream);

} // namespace effm
