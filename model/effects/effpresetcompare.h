// Whether two effect presets differ once their automation is taken into
// account.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class effepres;

namespace effm {

// True when the presets differ in point set `set` (0 or 1). Presets that
// carry no automation there (no envelope with points and a length other than
// 0) count as the same whatever their parameters; otherwise every entry's
// type, float parameters, integer parameters (as far as the first preset's
// entry uses them) and the envelopes' point counts, lengths and points are
// compared exactly. Names, on/off flags, kinds, bypass values, switches and
// envelope starts are not compared; a not-a-number value equals anything.
bool compareeffectpresets_wpoints(const platform::Ref<effepres>& first, const platform::Ref<effepres>& second,
                                  std::int64_t set);

} // namespace effm
