// Shared pieces of the text field tests: an offscreen canvas with the
// generated skin, a manual clock, the double-click interval of 16 ticks and
// a field that counts its TextChanged events.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/keyboardstate.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/textfields/zembrioeditfieldsc.h"

#include <QTest>

namespace textfieldtest {

// The override counts and does not call the base class's TextChanged.
class Field : public ZembrioEditfieldsc {
public:
    Field() { s_AcceptFocus = true; }
    void TextChanged() override { ++changes; }
    int changes = 0;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Colormods::LoadColors();
        // Both values are globals that outlive the test, so they are saved before being
        // overwritten and TearDown writes them back.
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        savedFocus = Globals::TextAreaHasFocus;
        Globals::TextAreaHasFocus = 0;
    }
    void TearDown() override
    {
        // hold() hands the keyboard a pointer to this fixture's own member, so the pointer is
        // withdrawn before the fixture goes away.
        Keyboard::SetInjectedModifiers(nullptr);
        field = nullptr;
        inputtest::Fixture::TearDown();
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::TextAreaHasFocus = savedFocus;
        // Loaded again because a test may have overwritten colours, as the Rendering fixture does
        // with ListColors[2].
        Colormods::LoadColors();
    }
    // A field of that size at (10, 10) on a 300 x 100 canvas.
    platform::Ref<Field> placeField(std::int64_t w = 200, std::int64_t h = 22)
    {
        // A canvas the test has already made is kept. A second call adds another field at the same
        // place, and the member then refers to the newer one.
        if (!canvas)
            makeCanvas(300, 100);
        field = platform::New<Field>();
        field->wid = w;
        field->hei = h;
        canvas->adder(0, field, 10, 10, false, false);
        return field;
    }
    void hold(bool shift, bool command = false, bool option = false)
    {
        // The arguments arrive as shift, command, option, but the structure takes option before
        // command: hold(true, true) gives {true, false, true, false}.
        modifiers = Keyboard::Modifiers{shift, option, command, false};
        Keyboard::SetInjectedModifiers(&modifiers);
    }
    void release() { Keyboard::SetInjectedModifiers(nullptr); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(canvas->canvas(), k, mods);
    }
    void type(char c) { QTest::keyClicks(canvas->canvas(), QString(QLatin1Char(c))); }
    void press(std::int64_t x, std::int64_t y)
    {
        // The point is the canvas's: x 28 of a field from placeField is pressed at 38.
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(x), int(y)));
    }
    void releaseAt(std::int64_t x, std::int64_t y)
    {
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(x), int(y)));
    }
    // The clock does not move here, so two clicks in a row lie within the double-click interval
    // unless the test advances it.
    void click(std::int64_t x, std::int64_t y)
    {
        press(x, y);
        releaseAt(x, y);
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    platform::Ref<Field> field;
    Keyboard::Modifiers modifiers;
    std::int64_t savedDoubleClick = 0;
    std::int64_t savedFocus = 0;
};

} // namespace textfieldtest
