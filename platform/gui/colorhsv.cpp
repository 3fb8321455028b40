#include "platform/gui/colorhsv.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double unit(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0); }

QColor toQColor(Color colour) { return QColor(colour.red, colour.green, colour.blue); }

} // namespace

Color HSV(double hue, double saturation, double value)
{
    const QColor rgb = QColor::fromHsvF(float(unit(hue)), float(unit(saturation)), float(unit(value))).toRgb();
    return {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue()), 0};
}

double Hue(Color colour)
{
    const float hue = toQColor(colour).hsvHueF();
    return hue < 0 ? 0.0 : double(hue);
}

double Saturation(Color colour) { return double(toQColor(colour).hsvSaturationF()); }

double Value(Color colour) { return std::max({colour.red, colour.green, colour.blue}) / 255.0; }

} // namespace platform
