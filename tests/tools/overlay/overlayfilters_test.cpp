// The overlay picture filters on a 2 x 3 picture (odd height): each pixel
// rule, the fills of the threshold, the darkening of the skin loader, and
// that no filter changes its source.
#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "tools/overlay/overlaymod.h"
#include "ui/kit/skin/picturecreation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using platform::Color;
using platform::Ref;

namespace {

// Indexed [x][y], so each inner row is a column of the picture, read top to bottom. Black, white
// and a grey sit among the coloured pixels so that the rules also meet zero saturation and both
// ends of the value range.
const Color fixture[2][3] = {
    {{200, 100, 50, 0}, {10, 20, 30, 0}, {255, 255, 255, 0}},
    {{0, 0, 0, 0}, {128, 64, 200, 0}, {90, 90, 90, 0}},
};

Ref<Pocture> source()
{
    const Ref<Pocture> picture = Globals::DNewPocture(2, 3);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y)
            picture->RGBSurface()->Pixel(x, y, fixture[x][y]);
    return picture;
}

Color at(const Ref<Pocture>& picture, int x, int y) { return picture->RGBSurface()->Pixel(x, y); }

// The casts wrap modulo 256, so a rule must pass channels already within 0 to 255.
Color rgb(int r, int g, int b) { return Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 0}; }

// Colour channels may differ by one step, which absorbs rounding in the floating-point rules;
// alpha must match exactly. The subtractions are done in int, so a negative difference does not
// wrap.
bool near(Color a, Color b)
{
    return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 && std::abs(a.blue - b.blue) <= 1 &&
           a.alpha == b.alpha;
}

std::string text(Color c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "/" +
           std::to_string(c.alpha);
}

} // namespace

TEST(OverlayFilters, EachFilterAppliesItsRuleToEveryPixel)
{
    // The largest channel as a fraction. At threshold 0.5, (90,90,90) gives 0.35 and stays, while
    // (128,64,200) gives 0.78 and is filled.
    const auto value = [](Color c) { return std::max({c.red, c.green, c.blue}) / 255.0; };
    const struct {
        const char* what;
        std::function<Ref<Pocture>(const Ref<Pocture>&)> filter;
        std::function<Color(Color)> expected;
    } cases[] = {
        {"greyscale", [](auto p) { return overlayMod::greyscale(p, 1); },
         [](Color c) {
             // Grey takes the largest channel, not a weighted mean: (200,100,50) becomes 200 in
             // all three.
             const int m = std::max({c.red, c.green, c.blue});
             return rgb(m, m, m);
         }},
        {"invert", [](auto p) { return overlayMod::invert(p, 1); },
         [](Color c) { return rgb(255 - c.red, 255 - c.green, 255 - c.blue); }},
        {"transparency 0 keeps", [](auto p) { return overlayMod::transparency(p, 0); },
         [](Color c) { return rgb(c.red, c.green, c.blue); }},
        {"transparency 0.3", [](auto p) { return overlayMod::transparency(p, 0.3); },
         [](Color c) {
             // A blend towards white, cut to an integer: 200 gives 140 + 76.5 = 216, and 0 gives
             // 76.
             const auto v = [](int channel) { return int(channel * 0.7 + 0.3 * 255); };
             return rgb(v(c.red), v(c.green), v(c.blue));
         }},
        {"transparency 1 is white", [](auto p) { return overlayMod::transparency(p, 1); },
         [](Color) { return rgb(255, 255, 255); }},
        {"threshold 0.5 over black", [](auto p) { return overlayMod::thresh(p, 0.5, 0); },
         [&](Color c) { return value(c) <= 0.5 ? c : rgb(0, 0, 0); }},
        {"threshold 0.5 over white", [](auto p) { return overlayMod::thresh(p, 0.5, 1); },
         [&](Color c) { return value(c) <= 0.5 ? c : rgb(255, 255, 255); }},
        // Level 0 keeps hue, saturation and value, the odd last row included.
        {"darkening level 0", [](auto p) { return overlayMod::darkeni(p, 0); },
         [](Color c) { return rgb(c.red, c.green, c.blue); }},
        {"darkening level 18 is black", [](auto p) { return overlayMod::darkeni(p, 18); },
         [](Color) { return rgb(0, 0, 0); }},
        // The set-up's darkening: values to the power 1 + k/10, here k = 10.
        {"darken to the power 2", [](auto p) { return overlayMod::darken(p, 0, 0, 0); },
         [&](Color c) {
             // Squaring the value leaves black and white where they are. For (200,100,50), 0.784
             // becomes 0.615, so the channels end near (157,78,39).
             return platform::HSV(platform::Hue(c), platform::Saturation(c), std::pow(platform::Value(c), 2));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so a filter that wrote into its source could not spoil the
        // cases after it.
        const Ref<Pocture> picture = source();
        const Ref<Pocture> result = c.filter(picture);
        ASSERT_TRUE(result);
        // This holds even for the cases that keep every colour: returning the argument itself as a
        // shortcut fails here.
        ASSERT_NE(result, picture) << "a new picture";
        ASSERT_EQ(result->width(), 2);
        ASSERT_EQ(result->height(), 3);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 3; ++y) {
                // The expectation is computed from the table, not from the picture, so a changed
                // source cannot shift it as well.
                EXPECT_TRUE(near(at(result, x, y), c.expected(fixture[x][y])))
                    << x << "," << y << ": " << text(at(result, x, y)) << " for "
                    << text(c.expected(fixture[x][y]));
                EXPECT_EQ(at(picture, x, y), fixture[x][y]) << "the source stays";
            }
    }
}

// A null source comes back as a null result, so callers must test what they get before using it.
TEST(OverlayFilters, DarkeningNothingGivesNothing) { EXPECT_FALSE(overlayMod::darken(nullptr, 1, 0, 0)); }
