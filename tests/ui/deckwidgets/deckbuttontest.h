// Shared pieces of the deck button and check box tests: a container that
// writes down the codes its controls send and answers the press query (48)
// and value reads (0) from what it holds, a fixture on the generated skin
// with a manual clock and a plain (not inverted) skin, a canvas holding one
// such container, and a strip of four coloured frames.
#pragma once

#include "../kit/buttons/buttontest.h"

#include "platform/variant.h"
#include "tests/support/guiapp.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <QTest>

#include <array>

namespace deckbuttontest {

// Writes down "code" for each request, and "code:value" for writes (2) and
// drag distances (47); a write sets the held value, a read answers it.
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>& control, bool, bool) override
    {
        names.push_back(name);
        controls.push_back(control);
        if (code == 0) {
            codes.push_back(QStringLiteral("0"));
            return platform::Variant(value);
        }
        if (code == 2) {
            value = v.BooleanValue();
            codes.push_back(QStringLiteral("2:") + (value ? "true" : "false"));
            return {};
        }
        if (code == 47) {
            codes.push_back(QStringLiteral("47:") + QString::number(v.DoubleValue()));
            return {};
        }
        if (code == 49)
            menu = v.ObjectValue();
        codes.push_back(QString::number(code));
        if (code == 48)
            return platform::Variant(refuse);
        return {};
    }
    // The codes without the reads, which drawing and change queries add.
    QStringList sent() const
    {
        QStringList out;
        for (const QString& c : codes)
            if (c != QLatin1String("0"))
                out.push_back(c);
        return out;
    }
    bool value = false;
    bool refuse = false;
    QStringList codes;
    QStringList names;
    std::vector<platform::Ref<sc>> controls;
    platform::Ref<platform::Object> menu;
};

inline const std::array<platform::Color, 4> frames{platform::Color{0xD0, 0x20, 0x20}, platform::Color{0x20, 0xC0, 0x20},
                                                   platform::Color{0x20, 0x20, 0xD0}, platform::Color{0xD0, 0xD0, 0x20}};

// A face strip of that width and total height: rows [trunc(H/n * k),
// trunc(H/n * (k+1))) in frames[k], for n frames.
inline platform::Ref<giffext> strip(std::int64_t width, std::int64_t height, int n)
{
    auto picture = platform::New<Pocture>(width, height, 32);
    QImage& image = picture->pv->ModifiableImage();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, buttontest::rgb(frames[std::size_t(std::min<int>(n - 1, y * n / int(height)))]));
    return platform::New<giffext>(picture);
}

// The frame whose colour is at the point, or -1.
inline int frameAt(const QImage& image, int x, int y)
{
    for (int k = 0; k < 4; ++k)
        if ((image.pixel(x, y) & 0xFFFFFF) == (buttontest::rgb(frames[std::size_t(k)]) & 0xFFFFFF))
            return k;
    return -1;
}

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedInverted = imageModul::skininverted;
        imageModul::skininverted = false;
    }
    void TearDown() override
    {
        imageModul::skininverted = savedInverted;
        buttontest::Fixture::TearDown();
    }
    // A canvas with one owner filling it; the control at (left, top) in it.
    platform::Ref<Owner> onCanvas(const platform::Ref<sc>& control, std::int64_t left, std::int64_t top,
                                  int width = 200, int height = 100)
    {
        makeCanvas(width, height);
        owner = platform::New<Owner>();
        owner->bounder(0, 0, width, height);
        canvas->adder(0, owner, 0, 0, false, false);
        owner->adder(0, control, left, top, false);
        return owner;
    }
    // The control alone in a new owner on a canvas that is not shown.
    template <class T> platform::Ref<Owner> inOwner(const platform::Ref<T>& control)
    {
        if (!canvas)
            makeCanvas(300, 100, false);
        owner = platform::New<Owner>();
        owner->bounder(0, 0, 300, 100);
        canvas->adder(0, owner, 0, 0, false, false);
        owner->adder(0, control, 0, 0, false);
        return owner;
    }
    void press(QPoint p) { QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, p); }

    platform::Ref<Owner> owner;
    bool savedInverted = true;
};

} // namespace deckbuttontest
