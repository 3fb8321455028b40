// The colour codes that mark songs in the lists (base/values/colorcodes.h)
// and the pictures coloured with them.
#pragma once

#include "base/values/colorcodes.h"
#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>

class giffext;
class Pocture;

namespace ColorCodeModule {

// The whole picture (a skin picture's composed picture) filled with the
// colour in place, its mask keeping the shape; the same object comes back.
// Missing-object failure for no picture.
platform::Ref<Pocture> Colorize(platform::Color colour, const platform::Ref<Pocture>& picture);
platform::Ref<giffext> Colorize(platform::Color colour, const platform::Ref<giffext>& picture);
// A new opaque picture of that size filled with the colour: the swatch of a
// menu item (every caller asks for 32 x 13). A side below 1 becomes 1;
// nothing when no picture could be made.
platform::Ref<Pocture> GetColorCodeBox(std::int64_t width, std::int64_t height, platform::Color colour);

} // namespace ColorCodeModule
