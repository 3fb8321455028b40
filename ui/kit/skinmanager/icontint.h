// One-colour icons: a black-on-white shape becomes the mask of a picture
// filled with the colour, so that it shows the colour where the shape is
// black, nothing where it is white, and partly where it is grey.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

class Pocture;

namespace imageModul {

// A new picture of the shape's size at the default depth, all in the
// colour, masked by the shape; none for no shape.
platform::Ref<Pocture> PoctureToColorMask(const platform::Ref<Pocture>& shape, platform::Color colour);
// The icon in black, or in the skin's icon colour of the moment.
platform::Ref<Pocture> GetIconMask(const platform::Ref<Pocture>& icon, bool black);

} // namespace imageModul
