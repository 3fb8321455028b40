// The skin colours: the accessors of the colour list's entries with fixed
// roles, the hue, saturation and value of entries 0, 1 and 3, two mixing
// helpers, and the loading of a picture set's "Colors.txt": a heading line,
// then entries 0 to 21 one per line as "red,green,blue"; later lines are
// ignored. The list itself is MoreGlobals::ListColors.
#pragma once

#include "platform/color.h"

#include <cstdint>

namespace imageModul {

// Mode 0: entries 0 to 21 from the current set's "Colors.txt", or the
// built-in colours when the set has none; entries 22 to 29 stay. A file
// that is there but short gives black for each missing line; a channel
// outside 0 to 255 is clamped.
void defaultColors(std::int64_t mode);

platform::Color ListColor_Back();           // 4
platform::Color ListColor_Mod();            // 5
platform::Color ListColor_Text();           // 6
platform::Color ListColor_Misc();           // 7
platform::Color Listcolor_textSelected();   // 8
platform::Color ListColor_BackSel();        // 9
platform::Color MenuColor_Back();           // 10
platform::Color MenuColor_BackSel();        // 11
platform::Color MenuColor_Text();           // 12
platform::Color MenuColor_TextSel();        // 13
platform::Color iconColor();                // 15
platform::Color window_backcolor();         // 17
platform::Color ListColor_SCContainerbk();  // 21
// The mean of entries 4 and 6, each channel truncated.
platform::Color ListColor_Backtext();
// The value plus 0.5, less 1 while above 1: a brightness far from the one
// given.
double FindOppositeDarknessValue(double value);

} // namespace imageModul

namespace MoreGlobals {

// Hue, saturation and value (0 to 1) of entries 0, 1 and 3, at every call.
double hueval();
double saturationval();
double displayvalue();
double texthueval();
double textsaturationval();
double textvalueval();
double backhue();
double backsaturation();
double backvalue();
// Each channel first x weight + second x (1 - weight), truncated.
platform::Color listColorsm(std::int64_t first, std::int64_t second, double weight);

} // namespace MoreGlobals
