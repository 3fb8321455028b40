// Masks of skin pictures: rounded corners, a stored picture whose lower half
// is its mask, one skin picture masked by another, two masks combined, and
// the flat picture of the mask a picture makes.
#pragma once

#include "platform/ref.h"

class giffext;
class Pocture;

namespace Globals {

// Replaces the picture's mask by a rounded rectangle (corner size 15) about
// nine tenths opaque, fully transparent outside the rounding; nothing for
// no picture.
void AddRoundMask(const platform::Ref<Pocture>& picture);
// A picture of the image's width and half its height (at least 1 x 1): the
// image's upper rows, masked by the mask source's rows from that height on.
// Nothing for no image; without a mask source the result is transparent.
platform::Ref<Pocture> Maskpic2(const platform::Ref<Pocture>& image, const platform::Ref<Pocture>& maskSource);
// A skin picture with the image's settings and picture, masked by the mask's
// picture; nothing when either is missing or the image has no picture.
platform::Ref<giffext> maskpic(const platform::Ref<giffext>& image, const platform::Ref<giffext>& mask);
// A flat picture as opaque (as a mask) as both masks together: black only
// where both are black. Nothing when either is missing.
platform::Ref<Pocture> Mask2Mask(const platform::Ref<Pocture>& first, const platform::Ref<Pocture>& second);
// The flat grey picture of the mask the picture makes; nothing for none.
platform::Ref<Pocture> TransparencyMask(const platform::Ref<Pocture>& picture);

} // namespace Globals
