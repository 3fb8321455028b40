// The overlay picture filters. Each makes its result first and then visits
// every pixel of the source once, column by column.
#include "ui/kit/skin/overlayfilters.h"

#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;

namespace overlayMod {

namespace {

// Runs the pixel rule over the whole picture into a new one of its size;
// `fill` (when given) fills the result first.
template <class Rule>
Ref<Pocture> filtered(const Ref<Pocture>& picture, const Color* fill, Rule rule)
{
    const Ref<Pocture> result = Globals::DNewPocture(picture);
    if (fill)
        Globals::FillEntire(result->Grophics(), *fill);
    const Ref<platform::RGBSurface> from = picture->RGBSurface();
    const Ref<platform::RGBSurface> to = result->RGBSurface();
    if (!from || !to)
        return result;
    for (std::int64_t x = 0; x < picture->width(); ++x)
        for (std::int64_t y = 0; y < picture->height(); ++y)
            rule(*from, *to, x, y);
    return result;
}

Color opaque(int r, int g, int b) { return Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 0}; }

} // namespace

Ref<Pocture> greyscale(const Ref<Pocture>& picture, double)
{
    return filtered(picture, nullptr, [](platform::RGBSurface& from, platform::RGBSurface& to, auto x, auto y) {
        const Color c = from.Pixel(x, y);
        const int m = std::max({c.red, c.green, c.blue});
        to.Pixel(x, y, opaque(m, m, m));
    });
}

Ref<Pocture> invert(const Ref<Pocture>& picture, double)
{
    return filtered(picture, nullptr, [](platform::RGBSurface& from, platform::RGBSurface& to, auto x, auto y) {
        const Color c = from.Pixel(x, y);
        to.Pixel(x, y, opaque(255 - c.red, 255 - c.green, 255 - c.blue));
    });
}

Ref<Pocture> transparency(const Ref<Pocture>& picture, double amount)
{
    const double q = 1 - amount;
    const auto channel = [q](int v) { return int(v * q + (1 - q) * 255); };
    return filtered(picture, nullptr, [&](platform::RGBSurface& from, platform::RGBSurface& to, auto x, auto y) {
        const Color c = from.Pixel(x, y);
        to.Pixel(x, y, opaque(channel(c.red), channel(c.green), channel(c.blue)));
    });
}

Ref<Pocture> thresh(const Ref<Pocture>& picture, double level, std::int64_t mode)
{
    const Color fill = mode == 1 ? opaque(255, 255, 255) : opaque(0, 0, 0);
    return filtered(picture, &fill, [level](platform::RGBSurface& from, platform::RGBSurface& to, auto x, auto y) {
        const Color c = from.Pixel(x, y);
        if (level >= platform::Value(c))
            to.Pixel(x, y, c);
    });
}

Ref<Pocture> darken(const Ref<Pocture>& picture, double a, std::int64_t, double d)
{
    if (!picture)
        return nullptr;
    const Ref<Pocture> result = Globals::DNewPocture(picture);
    const Ref<platform::RGBSurface> from = picture->RGBSurface();
    const Ref<platform::RGBSurface> to = result->RGBSurface();
    // Checked once: the skin loader runs every skin picture through here.
    if (!from || !to)
        return picture;
    const double saturationPower = 1 + 0.7 * d;
    const double valuePower = 2 - a;
    // Every row, an odd last one included: a skin picture of odd height keeps
    // its last row instead of losing it to black.
    for (std::int64_t x = 0; x < picture->width(); ++x)
        for (std::int64_t y = 0; y < picture->height(); ++y) {
            const Color c = from->Pixel(x, y);
            to->Pixel(x, y,
                      platform::HSV(platform::Hue(c), std::pow(platform::Saturation(c), saturationPower),
                                    std::max(0.0, std::pow(platform::Value(c), valuePower) - d)));
        }
    return result;
}

Ref<Pocture> darkeni(const Ref<Pocture>& picture, std::int64_t level)
{
    const double a = 1 - double(level) / 18;
    const double d = level > 5 ? double(level - 5) / 5 * 0.7 : 0;
    return darken(picture, a, 2, d);
}

} // namespace overlayMod
