// The colours the colour editor keeps copied from the skin colours, as far
// as the program has them yet, and its colour mixing. The copies follow the
// skin colour list only when LoadColors runs: a skin change runs it first.
#pragma once

#include "platform/color.h"

#include <cstdint>

namespace Colormods {

// Set by LoadColors: skin colour 3 (both), 0, 1, the mean of 0 and 1, 6,
// the mean of 6 and 0, and 8.
extern platform::Color getbackcolor;
extern platform::Color getbackcolordarker;
extern platform::Color getdisplaycolor;
extern platform::Color getdisplaycolorselect;
extern platform::Color getdisplaycolormid;
extern platform::Color gettextcolor;
extern platform::Color getTextColorH;
extern platform::Color selectedtextcolor;
// The outline colour of captions drawn over a list: the list's own
// background (skin colour 0), so the caption stands clear of rows behind it.
extern platform::Color NormalColor;

void LoadColors();

// 21: the last entry "Colors.txt" and the built-in colours cover.
constexpr std::int64_t colorsUb() { return 21; }
// Skin colours 0, 3, 17, 19, 20 and 21, read now.
platform::Color GetDisplayColortc();
platform::Color GetBackColortc();
platform::Color windowbackgroundcolor();
platform::Color wavegridcolor();
platform::Color wavegridcolorb();
platform::Color devicebk();
// Skin colour 1, the display text colour, read now.
platform::Color DispTextColor();
// Skin colour 3 read now, from which LoadColors caches getbackcolordarker.
platform::Color GetBackColorDarkertc();
// The mean of the cached display and list text colours: a text colour at
// half strength.
platform::Color GetTextColor50();
// GetTextColor50 averaged once more with the cached display colour: a
// quarter of the text colour in the display colour.
platform::Color GetTextColor33();

// Each channel (a + b) / 2, truncated.
platform::Color JoinColors(platform::Color a, platform::Color b);
// Each channel a x weight + b x (1 - weight), truncated.
platform::Color JoinColors(platform::Color a, platform::Color b, double weight);
platform::Color Mix2Colors(platform::Color a, platform::Color b, double weight);
// Each channel a x f1 + b x f2, truncated and kept within 0 to 255.
platform::Color MixColors(platform::Color a, platform::Color b, double f1, double f2);
// The separator line colour: the hue and saturation of skin colour 0 at
// value 0.6.
platform::Color SeparatorColor();

} // namespace Colormods
