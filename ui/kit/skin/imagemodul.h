// The skin manager, as far as the program has one yet: the packed resources
// file, in which resources missing from the resources folder are looked up,
// the colour depth of new pictures, the switch that turns colourising off,
// and the skin picture copies and pixel-editing pictures the picture
// operations make.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class foitem;
class giffext;
class Pocture;

namespace imageModul {

// The root entry of "ZembrioResources" in the bundle's resources folder,
// opened at the first call that can open it and kept for the run; nothing
// while it cannot be opened.
platform::Ref<foitem> resourcesstreamfoget();

// The colour depth of new pictures (32, 16, 8, 4, 2 or 1), read at every
// creation; the pixels are 32-bit whatever it says.
extern std::int64_t bitdepth;
// True turns every colourising operation off: they hand back their source.
extern bool noColorize;

// A skin picture holding the picture itself (shared, not copied).
platform::Ref<giffext> newgiffext(const platform::Ref<Pocture>& picture);
// A skin picture with a blank picture of that size (at least 1 x 1).
platform::Ref<giffext> newgiffext(std::int64_t width, std::int64_t height);
// A skin picture with the source's settings and a blank picture of the
// size of its held picture; nothing when it holds none. Missing-object
// failure for no source.
platform::Ref<giffext> newgiffext(const platform::Ref<giffext>& source);
// A picture whose pixels are edited one by one: 32-bit when the default
// depth is below 16, else a picture at the default depth.
platform::Ref<Pocture> dnewPoctureve(std::int64_t width, std::int64_t height);

} // namespace imageModul
