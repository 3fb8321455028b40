// The background picture of a display area: the skin's display colour,
// with the display text colour brought in where a light-mask skin picture is
// dark, cut to a rounded rectangle of a given opacity by its own mask.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class giffext;
class Pocture;

namespace uiGrophicsrender {

// A new picture of that size (at least 1 x 1) with its mask. Roundness 10
// and above rounds the ends over the whole height, smaller values give
// corners of height / (11 - roundness); grey level 0 is opaque inside the
// rounded rectangle, 1 fully transparent; outside it is always transparent.
// Without a light mask the picture is the display colour alone.
platform::Ref<Pocture> CreateDisplay(std::int64_t width, std::int64_t height, std::int64_t roundness,
                                     double greyLevel, const platform::Ref<giffext>& lightMask);

} // namespace uiGrophicsrender
