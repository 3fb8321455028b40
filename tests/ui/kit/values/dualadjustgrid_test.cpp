// The X/Y pad: where the handle is drawn for its values, which presses take
// it, what a drag reports, and values set from outside while held and not.
#include "valuetest.h"

#include "ui/kit/values/pads/dualadjustgridsc.h"

using namespace valuetest;
using platform::New;
using platform::Ref;

namespace {

class DualAdjustGrid : public buttontest::Fixture {
protected:
    // A 225 x 130 grid "grid0" at (10, 10) in an owner on a canvas.
    Ref<DualAdjustGridsc> placed()
    {
        makeCanvas(250, 150);
        owner = New<Owner>();
        owner->wid = 250;
        owner->hei = 150;
        auto g = New<DualAdjustGridsc>();
        g->s_name = QStringLiteral("grid0");
        g->wid = 225;
        g->hei = 130;
        owner->adder(0, g, 10, 10, false);
        canvas->adder(0, owner, 0, 0, false, false);
        return g;
    }
    // The handle's picture on the grid drawn alone on black.
    static QRect handleBox(DualAdjustGridsc& g)
    {
        const QImage image = buttontest::drawn(g, 225, 130, qRgb(0, 0, 0));
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    Ref<Owner> owner;
};

} // namespace

TEST_F(DualAdjustGrid, TheHandleSitsAtTheCornerItsValuesGive)
{
    auto g = placed();
    struct Case {
        double x, y;
        QPoint corner;
    };
    // Values beyond 0..1 draw at the nearest edge.
    const Case cases[] = {{1, 0, {205, 110}}, {0, 1, {0, 0}}, {0.5, 0.5, {102, 55}}, {1.7, -0.4, {205, 110}},
                          {-2, 3, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        g->valx = c.x;
        g->valy = c.y;
        const QRect box = handleBox(*g);
        // The handle's disc mask leaves its outermost pixel ring clear.
        EXPECT_TRUE(QRect(c.corner, QSize(20, 20)).contains(box)) << box.x() << "," << box.y();
        EXPECT_GE(box.width(), 16);
        EXPECT_GE(box.height(), 16);
    }
    EXPECT_DOUBLE_EQ(g->valx, -2) << "the stored value stays unclamped";
}

TEST_F(DualAdjustGrid, APressTakesTheHandleByItsLeftEdgeButNotItsTopEdge)
{
    auto g = placed();
    g->valx = 0.5;
    g->valy = 0.5; // handle corner (102.5, 55)
    struct Case {
        std::int64_t x, y;
        bool takes;
    };
    const Case cases[] = {{102, 60, false}, {103, 60, true}, {122, 60, true}, {123, 60, false},
                          {110, 55, false}, {110, 56, true}, {110, 74, true},  {110, 75, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(g->MouseDown(c.x, c.y, false), c.takes);
        EXPECT_EQ(g->down, c.takes);
        EXPECT_EQ(g->startx, c.x) << "every press is recorded";
        g->MouseUp(c.x, c.y);
    }
}

TEST_F(DualAdjustGrid, ADragReportsBothValuesAndStopsAtTheEdges)
{
    auto g = placed();
    g->valx = 0.5;
    g->valy = 0.5;
    QWidget* view = canvas->canvas();
    const QPoint start(10 + 112, 10 + 65);
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    EXPECT_TRUE(g->down);
    EXPECT_EQ(owner->reports, QStringList({"grid0:18:0.5", "grid0:19:0.5"}));
    owner->reports.clear();
    QTest::mouseMove(view, start + QPoint(41, -22));
    EXPECT_NEAR(g->valx, 0.5 + 41 / 205.0, 1e-12);
    EXPECT_NEAR(g->valy, 0.7, 1e-12) << "up raises the value";

    // 410 right of the press: exactly 1 is reported.
    owner->reports.clear();
    QTest::mouseMove(view, start + QPoint(410, 0));
    EXPECT_EQ(owner->reports.first(), "grid0:18:1");
    EXPECT_EQ(g->valx, 1.0);

    // Values set from outside are dropped while held, even when still.
    g->SetValue(0, 0.1);
    g->SetValue(1, 0.9);
    EXPECT_EQ(g->valx, 1.0);
    EXPECT_DOUBLE_EQ(g->valy, 0.5);
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(410, 0));
    EXPECT_FALSE(g->down);
    g->SetValue(0, 0.1);
    g->SetValue(1, 0.9);
    EXPECT_DOUBLE_EQ(g->valx, 0.1);
    EXPECT_DOUBLE_EQ(g->valy, 0.9);
}

TEST_F(DualAdjustGrid, ADragStartedOffTheHandleMovesItFromItsValuesAtThePress)
{
    auto g = placed();
    g->valx = 0;
    g->valy = 1; // handle at the top-left corner
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 150, 10 + 100));
    EXPECT_FALSE(g->down);
    EXPECT_TRUE(owner->reports.isEmpty());
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 150, 10 + 100));
    // The host hands the drags of a press to the pressed control whatever
    // its press answered.
    g->MouseDragAction(150 + 41, 100 + 11);
    EXPECT_NEAR(g->valx, 0.2, 1e-12);
    EXPECT_NEAR(g->valy, 0.9, 1e-12);
    EXPECT_EQ(owner->reports, QStringList({"grid0:18:0.2", "grid0:19:0.9"}));
}

TEST_F(DualAdjustGrid, AnEqualValueDoesNotRedrawAndTheGrabShowsTheHandle)
{
    auto g = placed();
    canvas->DrawAll(nullptr, false, 0);
    const QImage before = grab(canvas, 0, 0, 250, 150);
    g->SetValue(0, 0);
    g->SetValue(1, 0);
    EXPECT_EQ(grab(canvas, 0, 0, 250, 150), before) << "equal values leave the canvas as it was";
    g->SetValue(0, 1);
    const QImage moved = grab(canvas, 0, 0, 250, 150);
    EXPECT_NE(moved, before) << "a new value redraws at once";
    save(QStringLiteral("xypad-1-0"), moved.scaled(moved.size() * 2));
    g->SetValue(0, 0.3);
    g->SetValue(1, 0.8);
    save(QStringLiteral("xypad-0.3-0.8"), grab(canvas, 0, 0, 250, 150).scaled(500, 300));
}
