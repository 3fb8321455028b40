// Comparing the effect presets of one side of a transition.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class effepres;

namespace effm {

// Whether the two presets differ for a side of a transition (0 the incoming
// entry's start, 1 the outgoing entry's end). Presets without automation for
// that side count as equal whatever they hold, and so do two nils; one with
// automation against one without differs; two with automation differ in
// their entry count, or in an entry's effect type, parameter values or
// envelopes of that side. Neither preset changes.
bool compareeffectpresets_wpoints(const platform::Ref<effepres>& first, const platform::Ref<effepres>& second,
                                  std::int64_t side);

} // namespace effm
