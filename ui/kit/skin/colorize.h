// Recolouring: every pixel keeps its brightness (HSV value) and takes the
// hue and saturation given. imageModul::noColorize turns it all off: the
// operations then hand back their source itself.
#pragma once

#include "platform/ref.h"

class giffext;
class Pocture;

namespace Globals {

// A new opaque picture of the source's size; the source itself when
// colourising is off; nothing for no source.
platform::Ref<Pocture> Colorize(const platform::Ref<Pocture>& source, double hue, double saturation);
// As Colorize, each pixel keeping its own saturation plus the increment and
// its value less the decrement (both limited to 0..1); the last argument
// plays no part.
platform::Ref<Pocture> ColorizeAndDarken(const platform::Ref<Pocture>& source, double hue, double saturationIncrement,
                                         double valueDecrement, double unused);
// A new skin picture with the source's settings and its drawn picture
// recoloured; nothing for no source.
platform::Ref<giffext> Colorize(const platform::Ref<giffext>& source, double hue, double saturation);
// A new skin picture whose picture is a recoloured copy of the source; the
// source itself when colourising is off; nothing for no source or no picture.
platform::Ref<giffext> SetHueSaturation(const platform::Ref<giffext>& source, double hue, double saturation);

} // namespace Globals
