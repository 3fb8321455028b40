// Shared pieces of the skinned widget tests: a fixture on the generated skin
// in known colours with a manual clock, injected modifier keys and fresh
// settings; an owner that answers its controls' value questions with a
// number and writes down every other report; a control drawn through its
// own DrawContent; and the pixels of a colour in an image.
#pragma once

#include "../host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/valuewin.h"

#include <QImage>
#include <QStringList>

namespace widgetstest {

inline const platform::Color displayColour{0x18, 0x30, 0x50}; // skin colour 0
inline const platform::Color textColour{0xF0, 0xA0, 0x20};    // skin colour 1: digits, check marks
inline const platform::Color iconColour{0x30, 0xD0, 0x60};    // skin colour 15

inline QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }
inline bool is(const QImage& image, int x, int y, platform::Color c)
{
    return (image.pixel(x, y) & 0xFFFFFF) == (rgb(c) & 0xFFFFFF);
}
inline int countOf(const QImage& image, platform::Color c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += is(image, x, y, c) ? 1 : 0;
    return n;
}
// The columns of the image that hold the colour somewhere.
inline int columnsWith(const QImage& image, platform::Color c)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (is(image, x, y, c)) {
                ++n;
                break;
            }
    return n;
}

// The pixels of both images that differ in colour (alpha aside); -1 for
// images of different sizes.
inline int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return n;
}

// The control drawn by its own DrawContent onto a picture of that size,
// filled first with the background.
inline QImage drawn(sc& control, std::int64_t width, std::int64_t height, QRgb background = qRgb(0, 0, 0))
{
    return gfxtest::drawn(control, width, height, background);
}

// Answers code 0 with `value` (code 35 with `takesSecondary`, 9 with
// `takesDoubleClick`), writes every other report down as
// "name:code:value" and takes code 2 as the new value.
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code, std::int64_t,
                                     const platform::Ref<sc>&, bool, bool) override
    {
        if (code == 0)
            return platform::Variant(value);
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        if (code == 2)
            value = v.DoubleValue();
        if (code == 35)
            return platform::Variant(takesSecondary);
        if (code == 9)
            return platform::Variant(takesDoubleClick);
        return {};
    }
    double value = 0;
    bool takesSecondary = false;
    bool takesDoubleClick = false;
    QStringList reports;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedDecimals = Globals::BPMDetectionDecimal;
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        skintest::freshSkin();
        MoreGlobals::ListColors[0] = displayColour;
        MoreGlobals::ListColors[1] = textColour;
        MoreGlobals::ListColors[15] = iconColour;
        imageModul::UpdateSkin();
        Keyboard::SetInjectedModifiers(&keys);
        prefmo::tempopercentdisplaymode = 0;
        prefmo::tempopercentwithdecimals = 2;
    }
    void TearDown() override
    {
        if (valuewin::exists())
            valuewin::instance()->Closer();
        Keyboard::SetInjectedModifiers(nullptr);
        prefmo::tempopercentdisplaymode = 1;
        prefmo::tempopercentwithdecimals = 2;
        Globals::BPMDetectionDecimal = savedDecimals;
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::Prefs = savedPrefs;
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), button, {}, QPoint(x, y));
    }
    void move(int x, int y) { QTest::mouseMove(canvas->canvas(), QPoint(x, y)); }
    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, QPoint(x, y));
    }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
        clock.advanceTicks(60); // the next press is no double click
    }
    // The canvas as drawn now.
    QImage canvasImage()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    Keyboard::Modifiers keys;
    platform::Ref<pprefs> savedPrefs;
    std::int64_t savedDecimals = 0;
    std::int64_t savedDoubleClick = 0;
};

} // namespace widgetstest
