// Status lamps in any hue from the one skin picture "mled" (unlit above,
// lit below, each half as high as the picture), shaped by "ledmask". The
// tinted copies are kept per hue in HuedPocturesDict (the hue, plus 1 for
// the small size); the small size, 1/1.5 of the full one, is made from the
// full copy at every draw.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class GrophicsCustom;
class Pocture;

namespace imageModul {

// The LED with its top-left corner at (x, y); nothing without a context or
// without the skin's "mled".
void DrawLed(const platform::Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, bool on, double hue,
             bool small);
// A copy in which every pixel takes the hue, keeps its value and its
// saturation less a quarter (0 at least); the picture itself while
// colourising is off; none for none. The copy carries no mask.
platform::Ref<Pocture> hueled(const platform::Ref<Pocture>& picture, double hue);

} // namespace imageModul
