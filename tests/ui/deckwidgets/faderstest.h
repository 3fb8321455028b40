// Shared pieces of the mixer fader and jog wheel tests: a panel that holds
// each control's value by name and writes down every other request as
// "name:code:value", the fixture that places controls on it inside the
// main window's offscreen canvas, and QTest mouse helpers in control
// coordinates.
#pragma once

#include "../kit/values/valuestest.h"

#include "base/globals/globalsettings.h"

#include <QMap>

namespace faderstest {

class Mixer : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        if (code == 0)
            return platform::Variant(values.value(name));
        if (code == 2 && !refuse)
            values[name] = v.DoubleValue();
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        if (code == 45)
            return platform::Variant(start);
        return {};
    }
    QMap<QString, double> values;
    QStringList reports;
    // Code 2 is written down but the value is kept.
    bool refuse = false;
    // The answer to code 45, a jog turn's starting position.
    double start = 0;
};

class Fixture : public valuestest::Fixture {
protected:
    void SetUp() override
    {
        valuestest::Fixture::SetUp();
        savedMode = Globals::MixModeValue;
        savedPlaying = Globals::NowPlaying;
        savedManual = Globals::ismanualdeckview;
        Globals::MixModeValue = 0;
        Globals::NowPlaying = 0;
        Globals::ismanualdeckview = false;
        mainCanvas(420, 320);
        mixer = platform::New<Mixer>();
        mixer->Constructor();
        mixer->bounder(0, 0, 420, 320);
        canvas->adder(0, mixer, 0, 0, false, false);
    }
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedPlaying;
        Globals::ismanualdeckview = savedManual;
        valuestest::Fixture::TearDown();
    }

    // A constructed control named `name` at (left, top) of the panel, which
    // holds the value v for it.
    template <class T> platform::Ref<T> place(const QString& name, double v, int left, int top)
    {
        auto control = platform::New<T>();
        control->Constructor();
        control->s_name = name;
        control->s_AcceptFocus = true;
        mixer->values[name] = v;
        mixer->adder(0, control, left, top, false);
        // The canvas lets a panel's children draw when the panel is added;
        // these come after it.
        control->s_manualdraw = 1;
        at = QPoint(left, top);
        mixer->reports.clear();
        return control;
    }

    // Mouse input at a point of the control placed last.
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), b, {}, at + QPoint(x, y));
    }
    void move(int x, int y) { QTest::mouseMove(canvas->canvas(), at + QPoint(x, y)); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), b, {}, at + QPoint(x, y));
    }
    // A press, a move and a release; the requests they made.
    QStringList click(int x, int y, int toX, int toY, Qt::MouseButton b = Qt::LeftButton)
    {
        mixer->reports.clear();
        press(x, y, b);
        move(toX, toY);
        release(toX, toY, b);
        return mixer->reports;
    }

    platform::Ref<Mixer> mixer;
    QPoint at;
    std::int64_t savedMode = 0;
    std::int64_t savedPlaying = 0;
    bool savedManual = false;
};

} // namespace faderstest
