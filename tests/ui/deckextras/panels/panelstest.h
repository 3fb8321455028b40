// The fixture of the small panel tests: an offscreen canvas on the generated
// skin (its colours, digit and time-digit pictures loaded) and the manual
// clock, the panel under test placed at the canvas origin, QTest presses
// spaced apart so that no two read as a double click, and grabs of the
// canvas saved to build/screens/ui-deck-extras/.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/timedigits.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace panelstest {

inline bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The colour halfway between two.
inline QRgb halfway(QRgb a, QRgb b)
{
    return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

inline QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        imageModul::CreateTimePics();
    }

    // The control on a canvas of that size, at the origin.
    void place(const platform::Ref<sc>& control, int width, int height)
    {
        makeCanvas(width, height);
        canvas->adder(0, control, 0, 0, false, false);
    }
    QImage frame()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    QImage frame(const QRect& area) { return frame().copy(area); }

    // Each press a second after the last, so none makes a double click.
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advance(1e6);
        QTest::mousePress(canvas->canvas(), button, {}, p);
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }
    // A move with the button held, a little later than the last.
    void drag(QPoint p)
    {
        clock.advance(50000);
        QTest::mouseMove(canvas->canvas(), p);
    }

    static bool save(const QString& name, const QImage& image)
    {
        return guitest::saveScreen(QStringLiteral("ui-deck-extras"), name, image);
    }
};

} // namespace panelstest
