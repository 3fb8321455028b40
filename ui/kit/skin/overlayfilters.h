// The picture filters of the interface overlays' set-up, and the skin
// loader's darkening.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/pocture.h"

#include <cstdint>

namespace overlayMod {

// ---- Filters: each returns a new opaque picture of the source's size ----
// The grey of each pixel's value; the amount plays no part.
platform::Ref<Pocture> greyscale(const platform::Ref<Pocture>& picture, double amount);
// Each channel v becomes 255 - v; the amount plays no part.
platform::Ref<Pocture> invert(const platform::Ref<Pocture>& picture, double amount);
// Each channel v becomes v q + (1 - q) 255 with q = 1 - amount, truncated:
// 0 keeps the picture, 1 makes it white.
platform::Ref<Pocture> transparency(const platform::Ref<Pocture>& picture, double amount);
// A pixel whose value is at most the level is copied as it is (alpha too);
// the others become white (mode 1) or black (any other mode).
platform::Ref<Pocture> thresh(const platform::Ref<Pocture>& picture, double level, std::int64_t mode);
// Each pixel of hue H, saturation S and value V becomes hue H, saturation
// S^(1 + 0.7 d) and value max(0, V^(2 - a) - d); n plays no part. Nothing
// for nothing; the source itself when a picture offers no pixel access.
platform::Ref<Pocture> darken(const platform::Ref<Pocture>& picture, double a, std::int64_t n, double d);
// The skin's darkening of a level: darken with a = 1 - level / 18 and, above
// level 5, d = (level - 5) / 5 x 0.7 (else 0).
platform::Ref<Pocture> darkeni(const platform::Ref<Pocture>& picture, std::int64_t level);

} // namespace overlayMod
