// Hue, saturation and value of colours, each 0 to 1 in the standard HSV
// model: the one place where the program converts between the two forms.
#pragma once

#include "platform/color.h"

namespace platform {

// The opaque colour of that hue, saturation and value. Each is limited to
// 0..1 first, so no argument gives an invalid colour.
Color HSV(double hue, double saturation, double value);

// 0 for the hue of a grey, which has none.
double Hue(Color colour);
double Saturation(Color colour);
// max(red, green, blue) / 255.
double Value(Color colour);

} // namespace platform
