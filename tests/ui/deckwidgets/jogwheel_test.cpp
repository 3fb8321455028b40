// The jog wheel under QTest's mouse on the 103-pixel wheel: the marker's
// value from the pointer and where it is drawn, a full circle counted as one
// turn (ten with Shift), running reports at most every 7 ticks carrying the
// sum of the steps between them, the lower bound of the running position,
// the six o'clock crossing, the filter of steps off the wheel's face, the
// press without the focus and the secondary click's menu.
#include "faderstest.h"

#include "tests/support/guiapp.h"
#include "tests/support/playlistfilessources.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/kit/menus/dmenu.h"

#include <cmath>
#include <numbers>

using namespace faderstest;

namespace {

class JogWheel : public Fixture {
protected:
    // What the secondary click's playlist-files menu reads.
    guitest::PlaylistFilesSources menuSources;

    // The wheel at (150, 40), its container answering code 45 with start.
    platform::Ref<PlayerJogWheelra> wheel(double start, bool focusable = true)
    {
        auto w = place<PlayerJogWheelra>("jog", 0, 150, 40);
        w->s_AcceptFocus = focusable;
        mixer->start = start;
        return w;
    }
    // The point at angle a (degrees clockwise from six o'clock) on a circle
    // of radius r around the wheel's centre.
    static QPoint onCircle(double a, double r = 35)
    {
        const double t = a * std::numbers::pi / 180;
        return {int(std::lround(51 - r * std::sin(t))), int(std::lround(51 + r * std::cos(t)))};
    }
    // The values of the reports with that code, in order.
    QList<double> reported(int code) const
    {
        QList<double> out;
        const QString tag = ":" + QString::number(code) + ":";
        for (const QString& r : mixer->reports)
            if (r.contains(tag))
                out << r.section(':', 2).toDouble();
        return out;
    }
    // From the press at 25 degrees, steps of `step` degrees, `n` of them,
    // each `ticks` after the last; released at the last point. The points
    // stay off six o'clock's column, where the angle 0 would read as a
    // turn without a reference.
    void turn(double step, int n, int ticks)
    {
        mixer->reports.clear();
        QPoint p = onCircle(25);
        press(p.x(), p.y());
        for (int i = 1; i <= n; ++i) {
            clock.advanceTicks(ticks);
            p = onCircle(25 + step * i);
            move(p.x(), p.y());
        }
        release(p.x(), p.y());
    }
};

} // namespace

TEST_F(JogWheel, APressSetsTheMarkerToThePointersAngle)
{
    auto w = wheel(0);
    struct Case {
        QPoint at;
        double value;
        QPoint marker;
    };
    const Case cases[] = {
        {{102, 51}, 0, {65, 38}}, {{51, 102}, 0.25, {38, 65}}, {{0, 51}, 0.5, {11, 38}}, {{51, 0}, 0.75, {38, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        mixer->reports.clear();
        press(c.at.x(), c.at.y());
        release(c.at.x(), c.at.y());
        EXPECT_EQ(mixer->reports.value(0), "jog:45:0") << "the turn starts first";
        EXPECT_EQ(mixer->reports.value(1), "jog:2:" + QString::number(c.value));
        EXPECT_DOUBLE_EQ(mixer->values["jog"], c.value);
        valuestest::drawn(*w);
        EXPECT_EQ(QPoint(int(w->lastx), int(w->lasty)), c.marker);
    }
    w->Reset();
    valuestest::drawn(*w);
    EXPECT_EQ(QPoint(int(w->lastx), int(w->lasty)), QPoint(65, 38)) << "1 sits where 0 does";
}

TEST_F(JogWheel, AFullClockwiseCircleIsOneTurnAndTenWithShift)
{
    auto w = wheel(5);
    turn(10, 36, 10);
    ASSERT_FALSE(reported(44).isEmpty());
    EXPECT_NEAR(reported(44).back(), 6, 1e-9) << "the starting answer plus one turn";
    EXPECT_EQ(reported(43).size(), 36) << "10 ticks apart: every step reports";

    keys.shift = true;
    turn(10, 36, 10);
    keys.shift = false;
    EXPECT_NEAR(reported(44).back(), 15, 1e-9);

    // Counter-clockwise subtracts.
    turn(-10, 36, 10);
    EXPECT_NEAR(reported(44).back(), 4, 1e-9);
    (void)w;
}

TEST_F(JogWheel, RunningReportsComeAtMostEverySevenTicksAndCarryTheSum)
{
    wheel(2);
    turn(10, 15, 1);
    const QList<double> running = reported(43);
    ASSERT_EQ(running.size(), 3) << "steps 1, 8 and 15";
    // The points are whole pixels: each step is 10 degrees give or take one.
    EXPECT_NEAR(running[0], 2 + 1 * 10 / 360.0, 3e-3);
    EXPECT_NEAR(running[1], 2 + 8 * 10 / 360.0, 3e-3);
    EXPECT_NEAR(running[2], 2 + 15 * 10 / 360.0, 3e-3);
    EXPECT_EQ(reported(44).size(), 1) << "the release always reports";
}

TEST_F(JogWheel, RunningPositionsStopAtZeroWhileTheFinalOneMayNot)
{
    wheel(0.2);
    mixer->reports.clear();
    QPoint p = onCircle(200);
    press(p.x(), p.y());
    for (int i = 1; i <= 10; ++i) {
        clock.advanceTicks(10);
        p = onCircle(200 - 10 * i);
        move(p.x(), p.y());
    }
    p = onCircle(80);
    release(p.x(), p.y());
    const QList<double> running = reported(43);
    ASSERT_FALSE(running.isEmpty());
    EXPECT_DOUBLE_EQ(running.back(), 0);
    EXPECT_NEAR(reported(44).value(0), -20 / 360.0, 3e-3) << "the release's step goes below 0";
}

TEST_F(JogWheel, CrossingSixOClockCountsTheShortWay)
{
    auto w = wheel(0);
    press(60, 80);
    move(45, 80);
    EXPECT_NEAR(w->extValue, (360 - 342.7585 + 11.6855) / 360, 1e-4) << "about +0.0804 turns";
    release(45, 80);
}

TEST_F(JogWheel, StepsOffTheFaceCountOnlyAfterFourTheSameWay)
{
    auto w = wheel(5);
    press(20, 80);
    // Up the left side, outside the control: clockwise.
    std::vector<bool> counted;
    double before = w->extValue;
    for (int y = 90; y >= 10; y -= 10) {
        move(-20, y);
        counted.push_back(w->extValue != before);
        before = w->extValue;
    }
    EXPECT_EQ(counted, std::vector<bool>({false, false, false, true, true, true, true, true, true}));
    // Back down: the counter has to pass from 4 to -4.
    counted.clear();
    for (int y = 15; y <= 95; y += 10) {
        move(-20, y);
        counted.push_back(w->extValue != before);
        before = w->extValue;
    }
    EXPECT_EQ(counted, std::vector<bool>({false, false, false, false, false, false, false, true, true}));
    EXPECT_LT(w->extValue, 5 + 6 * 0.1) << "the eighth step back took some off";
    release(-20, 95);
}

TEST_F(JogWheel, AFlaggedPressTurnsOnlyOnTheMarkerAsDrawn)
{
    // An ordinary press gets the focus first and turns anywhere; a press
    // the base flags turns only from inside the marker.
    auto w = wheel(0);
    valuestest::drawn(*w); // the marker's corner at (65, 38) for the value 0
    EXPECT_FALSE(w->MouseDownLive(30, 50, true));
    EXPECT_TRUE(mixer->reports.isEmpty());
    EXPECT_FALSE(w->MouseDownLive(65, 50, true)) << "the marker's edge";
    EXPECT_TRUE(w->MouseDownLive(78, 51, true));
    EXPECT_EQ(mixer->reports.value(0), "jog:45:0");
}

TEST_F(JogWheel, ASecondaryClickOpensTheDecksPlaylistFilesMenu)
{
    auto w = wheel(0);
    w->pla = valuestest::makeDeck();
    EXPECT_TRUE(click(40, 40, 50, 50, Qt::RightButton).isEmpty()) << "no turn";
    ASSERT_TRUE(fadeMenu());
    EXPECT_EQ(fadeMenu()->name, "viewplaylistfiles");
    canvas->StopMenu(false, true);

    // The wheel as drawn at 0.3.
    mixer->values["jog"] = 0.3;
    const QImage image = canvasImage();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "jogwheel", image.copy(140, 30, 123, 123)));
}
