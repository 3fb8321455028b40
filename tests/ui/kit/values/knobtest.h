// Shared pieces of the knob tests: a fixture on the generated skin with a
// saturated meter colour (so the lit ring stands out from the grey dark
// ring), an owner that answers the knobs' questions by name and writes down
// what they send, mouse input through the real host canvas, and the
// classification of a face's pixels by direction from its centre.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"

#include <QColor>
#include <QMap>
#include <QTest>

#include <cmath>

namespace knobtest {

inline const platform::Color meterColour{0xF0, 0x70, 0x10}; // skin colour 18: the lit ring's hue
inline const platform::Color textColour{0x20, 0x40, 0xF0}; // skin colour 1: the focus ring
inline const platform::Color iconColour{0xE0, 0x10, 0x90}; // skin colour 15: letter and dot

// Answers code 0 and 24 with the knob's value, 13 with the reset value,
// 7 and 54 with their flags; stores what code 2 and 10 send; writes every
// other code down as "name:code:value".
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        switch (code) {
        case 0:
        case 24:
            return platform::Variant(values.value(name));
        case 2:
        case 10:
            values[name] = v.DoubleValue();
            sets.push_back(v.DoubleValue());
            return {};
        case 13:
            asked.push_back(name + ":13");
            return answerReset ? platform::Variant(resetTo) : platform::Variant();
        case 7:
            return platform::Variant(std::int64_t(dot ? 1 : 0));
        case 54:
            return platform::Variant(std::int64_t(middle ? 1 : 0));
        default:
            asked.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
            return {};
        }
    }
    QMap<QString, double> values;
    std::vector<double> sets;
    QStringList asked;
    bool answerReset = true;
    double resetTo = 0;
    bool dot = false;
    bool middle = false;
};

// The large knob reporting its user changes.
class Large : public Knob38ParentEvent {
public:
    void PhysicalChange(double v) override
    {
        changes.push_back(v);
        Knob38ParentEvent::PhysicalChange(v);
    }
    std::vector<double> changes;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        MoreGlobals::ListColors[1] = textColour;
        MoreGlobals::ListColors[15] = iconColour;
        MoreGlobals::ListColors[18] = meterColour;
        imageModul::UpdateSkin();
        owner = platform::New<Owner>();
    }
    void TearDown() override
    {
        if (shiftDown)
            QTest::keyRelease(canvas->canvas(), Qt::Key_Shift);
        inputtest::Fixture::TearDown();
    }

    platform::Ref<knob28RA> small(const QString& name, std::int64_t x, std::int64_t y, double value)
    {
        auto knob = platform::New<knob28RA>();
        knob->Constructor(name);
        knob->parentInv = owner;
        owner->values[name] = value;
        canvas->adder(0, knob, x, y, false, false);
        return knob;
    }
    platform::Ref<Large> large(const QString& name, std::int64_t x, std::int64_t y, double value)
    {
        auto knob = platform::New<Large>();
        knob->Constructor(owner);
        knob->s_name = name;
        knob->wid = knob->hei = 38;
        owner->values[name] = value;
        canvas->adder(0, knob, x, y, false, false);
        return knob;
    }

    QPoint at(const platform::Ref<sc>& c, std::int64_t x, std::int64_t y) const
    {
        return QPoint(int(c->lef + x), int(c->topp + y));
    }
    void press(const platform::Ref<sc>& c, std::int64_t x, std::int64_t y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), b, {}, at(c, x, y));
    }
    void moveTo(const platform::Ref<sc>& c, std::int64_t x, std::int64_t y)
    {
        QTest::mouseMove(canvas->canvas(), at(c, x, y));
    }
    void release(const platform::Ref<sc>& c, std::int64_t x, std::int64_t y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), b, {}, at(c, x, y));
    }
    // Shift through the key events that keep the key-state table.
    void shift(bool down)
    {
        if (down)
            QTest::keyPress(canvas->canvas(), Qt::Key_Shift);
        else
            QTest::keyRelease(canvas->canvas(), Qt::Key_Shift);
        shiftDown = down;
    }
    QImage screen()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    platform::Ref<Owner> owner;
    bool shiftDown = false;
};

// A pixel of the lit ring: the meter colour's hue, strongly saturated.
inline bool lit(QRgb pixel)
{
    const QColor c(pixel);
    const int hue = QColor(meterColour.red, meterColour.green, meterColour.blue).hsvHue();
    return c.hsvSaturation() > 90 && std::abs(c.hsvHue() - hue) < 20 && c.value() > 60;
}

// The direction of a pixel from the face's centre as a fraction of a turn
// the way the knob counts it: 0 down, 0.25 left, 0.5 up, 0.75 right.
inline double turn(int x, int y, double centre)
{
    const double a = std::atan2(y + 0.5 - centre, x + 0.5 - centre) * 180 / 3.141592653589793;
    double f = (a - 90) / 360;
    while (f < 0)
        f += 1;
    return f;
}
inline double radius(int x, int y, double centre) { return std::hypot(x + 0.5 - centre, y + 0.5 - centre); }

// The lit pixels of a face of `size` at `origin` in the picture, split into
// those whose direction lies within [from, to] (with a margin of 0.03 turn
// around the edges left out) and those clearly outside it; only pixels
// with a radius in [rmin, rmax] count.
struct Wedge {
    int inside = 0;
    int outside = 0;
    int edge = 0;
};
inline Wedge litIn(const QImage& image, QPoint origin, int size, double from, double to, double rmin = 0,
                   double rmax = 1000)
{
    const double margin = 0.03;
    Wedge w;
    const double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = radius(x, y, c);
            if (r < rmin || r > rmax || !lit(image.pixel(origin.x() + x, origin.y() + y)))
                continue;
            const double f = turn(x, y, c);
            const auto near = [&](double edge) { return std::abs(f - edge) < margin || std::abs(f - edge) > 1 - margin; };
            if (near(from) || near(to))
                ++w.edge;
            else if (f > from && f < to)
                ++w.inside;
            else
                ++w.outside;
        }
    return w;
}

} // namespace knobtest
