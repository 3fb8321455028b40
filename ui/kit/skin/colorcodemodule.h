// The colour codes that mark songs in the lists (base/values/colorcodes.h)
// and the pictures coloured with them.
#pragma once

#include "base/values/colorcodes.h"
#include "platform/color.h"
#include "platform/ref.h"

class giffext;
class Pocture;

namespace ColorCodeModule {

// The whole picture (a skin picture's composed picture) filled with the
// colour in place, its mask keeping the shape; the same object comes back.
// Missing-object failure for no picture.
platform::Ref<Pocture> Colorize(platform::Color colour, const platform::Ref<Pocture>& picture);
platform::Ref<giffext> Colorize(platform::Color colour, const platform::Ref<giffext>& picture);

} // namespace ColorCodeModule
