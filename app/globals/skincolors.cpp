/*
 * Builds the default colour list, dark backgrounds with light texts, once during static
 * initialisation.
 */
#include "app/globals/skincolors.h"

namespace MoreGlobals {

namespace {

std::array<platform::Color, 22> greyScheme()
{
    std::array<platform::Color, 22> colors;
    // Every index gets the middle grey first, so those not set below still hold a defined colour.
    colors.fill(platform::Color::FromInteger(0x808080));
    colors[0] = platform::Color::FromInteger(0x202020);  // displays
    colors[1] = platform::Color::FromInteger(0xE0E0E0);  // display texts
    colors[2] = platform::Color::FromInteger(0xF0F0F0);  // once-texts
    colors[15] = platform::Color::FromInteger(0xD0D0D0); // icons, message texts
    colors[17] = platform::Color::FromInteger(0x303030); // window background
    return colors;
}

} // namespace

std::array<platform::Color, 22> ListColors = greyScheme();

} // namespace MoreGlobals
