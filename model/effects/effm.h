// Effect presets in the older unframed layout that preference files hold (as
// items of kind 19); the program reads this layout but never writes it.
#pragma once

#include "platform/ref.h"

class bmStream;
class effepres;

namespace effm {

// One preset: the int32 1 (any other value ends the read with nothing, after
// the marker alone), 41 slots of an enabled byte, 21 pairs of a double
// (float parameter k) and an int32 (integer parameter 0, k), a name and an
// int32 type, then the int32 count of used slots and 100 int32 values that
// carry nothing. Slot 0 gives the preset its name and kind: a chain preset
// (type 20) holds the used slots after slot 0, a single-effect preset slot 0
// alone. A used count above 40 keeps the 40 slots there are. A stream that
// ends inside the preset raises DamagedRecordException.
platform::Ref<effepres> ReadEffectPreset673(const platform::Ref<bmStream>& stream);

} // namespace effm
