// Shared pieces of the button tests: a fixture on the generated skin with a
// manual clock, the double-click interval of a running application and
// distinct icon, text and window colours; a container that writes down the
// reports its buttons send and answers their questions; pictures drawn
// through a button's own drawing; the boxes of a colour's pixels.
#pragma once

#include "../host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "platform/numbers.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace buttontest {

inline const platform::Color iconColour{0xE0, 0x10, 0x90}; // skin colour 15
inline const platform::Color onColour{0x10, 0xB0, 0x40};   // skin colour 17
inline const platform::Color textColour{0x20, 0x40, 0xF0}; // skin colour 1

inline QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }

// The box around every pixel of exactly that colour.
inline QRect boxOf(const QImage& image, platform::Color colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb(colour) & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The box around every pixel tinted towards the colour: text drawn with
// smoothing on a grey face keeps the text colour's hue where it shows.
inline QRect boxOfTint(const QImage& image, platform::Color colour)
{
    const int hue = QColor(rgb(colour)).hsvHue();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.hsvSaturation() > 60 && std::abs(c.hsvHue() - hue) < 15)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

using gfxtest::drawn;

// A picture of the size, black where the shape is (a one-colour glyph).
inline platform::Ref<Pocture> glyph(std::int64_t width, std::int64_t height)
{
    auto picture = platform::New<Pocture>(width, height, 32);
    picture->pv->ModifiableImage().fill(qRgb(0, 0, 0));
    return picture;
}

// Writes down each report as "name:code:value" and answers the questions:
// code 0 and 17 with `value`, code 30 with `label`.
class Panel : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>& control, bool, bool) override
    {
        if (code == 0 || code == 17)
            return platform::Variant(value);
        if (code == 30)
            return platform::Variant(label);
        const QString shown = v.type() == platform::Variant::Type::Object ? QStringLiteral("item") : v.StringValue();
        reports.push_back(name + ":" + QString::number(code) + ":" + shown);
        if (onReport)
            onReport(control);
        return {};
    }
    bool value = false;
    QString label;
    QStringList reports;
    std::function<void(const platform::Ref<sc>&)> onReport;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        MoreGlobals::ListColors[1] = textColour;
        MoreGlobals::ListColors[15] = iconColour;
        MoreGlobals::ListColors[17] = onColour;
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
    }
    void TearDown() override
    {
        Globals::DoubleClickTime = savedDoubleClick;
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }
    // The control in a panel that takes its reports, without a host.
    template <class T> platform::Ref<Panel> inPanel(const platform::Ref<T>& control)
    {
        auto panel = platform::New<Panel>();
        panel->adder(0, control, 0, 0, false);
        return panel;
    }

    std::int64_t savedDoubleClick = 0;
};

} // namespace buttontest
