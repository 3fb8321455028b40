// Shared pieces of the value button tests: the button fixture (generated
// skin, manual clock, known colours), a container that writes down what its
// controls report and answers code 0 with a number, face strips of four
// flat frames, and a canvas grab.
#pragma once

#include "../buttons/buttontest.h"

#include "ui/kit/gfx/giffext.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

#include <array>

namespace valuetest {

// The colours of the four frames of a test strip.
inline const std::array<platform::Color, 4> frameColours{
    platform::Color{0x40, 0x40, 0xC0}, platform::Color{0xC0, 0x40, 0x40}, platform::Color{0x40, 0xC0, 0x40},
    platform::Color{0xC0, 0xC0, 0x40}};

// A strip of four frames of width x height, frame k in frameColours[k].
inline platform::Ref<giffext> strip(std::int64_t width, std::int64_t height)
{
    auto picture = platform::New<Pocture>(width, 4 * height, 32);
    QImage& image = picture->pv->ModifiableImage();
    for (int k = 0; k < 4; ++k)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, int(k * height) + y, buttontest::rgb(frameColours[std::size_t(k)]));
    return platform::New<giffext>(picture);
}

// An opaque (all black) mask of that size.
inline platform::Ref<giffext> solidMask(std::int64_t width, std::int64_t height)
{
    return platform::New<giffext>(buttontest::glyph(width, height));
}

// Writes down each report as "name:code:value" and answers code 0 with
// `value`; `onReport` runs after each one.
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>& control, bool, bool) override
    {
        if (code == 0)
            return platform::Variant(value);
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        if (onReport)
            onReport(code, control);
        return {};
    }
    std::int64_t value = 0;
    QStringList reports;
    std::function<void(std::int64_t, const platform::Ref<sc>&)> onReport;
};

// The host canvas's back buffer, a piece of it.
inline QImage grab(const platform::Ref<pgui>& canvas, int x, int y, int w, int h)
{
    return canvas->dbpv->pv->image().copy(x, y, w, h);
}

inline bool save(const QString& name, const QImage& image)
{
    return guitest::saveScreen(QStringLiteral("ui-values"), name, image);
}

} // namespace valuetest
