/*
 * Keeps named copies of entries in the skin colour list and mixes colours channel by channel.
 * LoadColors refreshes the copies, while the small getter functions read the list at the moment of
 * the call, so the two can disagree between a list change and the next LoadColors. The mixing
 * functions return a colour whose fourth component is 0, whatever the inputs held.
 */
#include "ui/kit/skinmanager/colormods.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Color;

namespace Colormods {

Color getbackcolor;
Color getbackcolordarker;
Color getdisplaycolor;
Color getdisplaycolorselect;
Color getdisplaycolormid;
Color gettextcolor;
Color getTextColorH;
Color selectedtextcolor;
Color NormalColor;

namespace {

Color skin(int index) { return MoreGlobals::ListColors[index]; }

// The weight belongs to a and must lie in 0 to 1, which keeps the result between the two inputs:
// 200 and 100 at 0.25 give 50 + 75 = 125.
std::uint8_t mixed(std::uint8_t a, std::uint8_t b, double weight)
{
    return std::uint8_t(platform::Trunc(double(a) * weight + double(b) * (1 - weight)));
}

} // namespace

void LoadColors()
{
    getbackcolor = skin(3);
    getbackcolordarker = GetBackColorDarkertc();
    getdisplaycolor = skin(0);
    getdisplaycolorselect = skin(1);
    getdisplaycolormid = JoinColors(skin(0), skin(1));
    gettextcolor = skin(6);
    getTextColorH = JoinColors(skin(6), skin(0));
    selectedtextcolor = skin(8);
    NormalColor = skin(0);
}

Color GetDisplayColortc() { return skin(0); }
Color GetBackColortc() { return skin(3); }
Color windowbackgroundcolor() { return skin(17); }
Color wavegridcolor() { return skin(19); }
Color wavegridcolorb() { return skin(20); }
Color devicebk() { return skin(21); }
Color DispTextColor() { return skin(1); }
Color GetBackColorDarkertc() { return skin(3); }

Color JoinColors(Color a, Color b)
{
    // The sums are formed as int, so they do not wrap at 255: 200 and 101 give 301 / 2 = 150.
    return {std::uint8_t((a.red + b.red) / 2), std::uint8_t((a.green + b.green) / 2),
            std::uint8_t((a.blue + b.blue) / 2), 0};
}

Color GetTextColor50() { return JoinColors(getdisplaycolor, gettextcolor); }

// With a display channel of 0 and a text channel of 200, the first mean is 100 and this one 50.
Color GetTextColor33() { return JoinColors(GetTextColor50(), getdisplaycolor); }

Color JoinColors(Color a, Color b, double weight)
{
    return {mixed(a.red, b.red, weight), mixed(a.green, b.green, weight), mixed(a.blue, b.blue, weight), 0};
}

Color Mix2Colors(Color a, Color b, double weight) { return JoinColors(a, b, weight); }

Color MixColors(Color a, Color b, double f1, double f2)
{
    // The factors are independent and need not add up to 1, hence the limits before narrowing: 200
    // and 100 with factors 1 and 1 give 300, held to 255.
    const auto channel = [&](std::uint8_t x, std::uint8_t y) {
        const double v = platform::Trunc(double(x) * f1 + double(y) * f2);
        return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue), 0};
}

platform::Color SeparatorColor() { return platform::HSV(MoreGlobals::hueval(), MoreGlobals::saturationval(), 0.6); }

} // namespace Colormods
