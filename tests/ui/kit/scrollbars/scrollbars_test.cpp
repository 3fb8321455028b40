// The two scroll bars on an offscreen canvas with the generated skin: the
// value model with its clamping, rounding and reports, arrow presses and
// their repeats on a manual clock through the host's drag-repeat events,
// the glide of a track press, dragging the bar, the bar never longer than
// its travel, recolouring at the next drawing; grabs to
// build/screens/ui-menus/.
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/scrollbars/horizontalscrollbarsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <QTest>

#include <cmath>

using platform::Color;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

class VBar : public ZembrioScrollbarsc {
public:
    void ValueChanged(std::int64_t v) override { values.push_back(v); }
    std::vector<std::int64_t> values;
};

class HBar : public horizontalscrollbarsc {
public:
    void ValueChanged(std::int64_t v) override { values.push_back(v); }
    std::vector<std::int64_t> values;
};

// Writes down every interface event it gets.
class Listening : public scContainer {
public:
    Variant interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                           const Ref<sc>&, bool, bool) override
    {
        heard.push_back(name + ":" + QString::number(code) + ":" + value.StringValue());
        return Variant();
    }
    QStringList heard;
};

class ScrollBars : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
    }

    // A vertical bar at (x, y) on the canvas, of the design height.
    Ref<VBar> vbar(std::int64_t x, std::int64_t y, std::int64_t height)
    {
        auto bar = New<VBar>();
        bar->s_name = "v";
        bar->wid = imageModul::sbBackMiddle->width();
        bar->hei = height;
        canvas->adder(0, bar, x, y, false, false);
        return bar;
    }
    Ref<HBar> hbar(std::int64_t x, std::int64_t y, std::int64_t width)
    {
        auto bar = New<HBar>();
        bar->s_name = "h";
        bar->wid = width;
        bar->hei = imageModul::vbBackMiddle->height();
        canvas->adder(0, bar, x, y, false, false);
        return bar;
    }
    void press(const Ref<sc>& c, std::int64_t x, std::int64_t y)
    {
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(c->lef + x), int(c->topp + y)));
    }
    void moveTo(const Ref<sc>& c, std::int64_t x, std::int64_t y)
    {
        QTest::mouseMove(canvas->canvas(), QPoint(int(c->lef + x), int(c->topp + y)));
    }
    void release(const Ref<sc>& c, std::int64_t x, std::int64_t y)
    {
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(c->lef + x), int(c->topp + y)));
    }
    // The host's repeat of a held press, at the tick count given since the
    // press (whole ticks; a little over, so rounding cannot fall short).
    void repeatAt(const Ref<sc>& c, std::int64_t ticks, std::int64_t x, std::int64_t y)
    {
        clock.set(pressMicros + double(ticks) * 1e6 / 60.0 + 1);
        canvas->Event_DMouseDragRepeat(c->lef + x, c->topp + y);
    }
    void pressAtTick(const Ref<sc>& c, std::int64_t x, std::int64_t y)
    {
        pressMicros = clock.microseconds();
        press(c, x, y);
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    double pressMicros = 0;
};

// The value model is the same for both bars, but for the maxima's cap and
// where the reports go.
template <class Bar> void valueModel(bool vertical)
{
    auto bar = New<Bar>();
    bar->s_name = "bar";
    auto box = New<Listening>();
    bar->parentInv = box;

    // An empty bar stores 0 and still reports it.
    bar->Value(7.0);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->values, std::vector<std::int64_t>{0});

    bar->Maximum(-3);
    bar->MaximumTotal(-3);
    bar->MaximumVisible(-2.5);
    EXPECT_EQ(bar->Maximum(), 0);
    EXPECT_EQ(bar->MaximumTotal(), 0);
    EXPECT_EQ(bar->MaximumVisible(), 0);

    bar->Maximum(40);
    bar->values.clear();
    struct Case {
        double set;
        double stored;
        std::int64_t value;
    };
    for (const Case& c : {Case{-5, 0, 0}, Case{50, 40, 40}, Case{2.5, 2.5, 3}, Case{2.4, 2.4, 2}, Case{2.4, 2.4, 2}}) {
        bar->Value(c.set);
        EXPECT_EQ(bar->StoredValue, c.stored) << c.set;
        EXPECT_EQ(bar->Value(), c.value) << c.set;
    }
    // Every call reports, the same position too.
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{0, 40, 3, 2, 2}));

    // The two-argument form reports changes against what it reported last.
    bar->values.clear();
    bar->Value(true, 10.0);
    bar->Value(true, 10.2);
    bar->Value(false, 11.0);
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{10, 11}));

    bar->MaximumTotal(100);
    bar->MaximumVisible(500.7);
    EXPECT_EQ(bar->MaximumVisible(), vertical ? 100 : 500) << "only the vertical bar caps what it answers";

    if (vertical) {
        EXPECT_EQ(box->heard, (QStringList{"bar:3:0", "bar:3:0", "bar:3:40", "bar:3:3", "bar:3:2", "bar:3:2",
                                           "bar:3:10", "bar:3:11"}));
    } else {
        EXPECT_TRUE(box->heard.isEmpty()) << "the horizontal bar reports only to ValueChanged";
    }
}

} // namespace

TEST(ScrollBarValues, ClampRoundAndReport)
{
    {
        SCOPED_TRACE("vertical");
        valueModel<VBar>(true);
    }
    {
        SCOPED_TRACE("horizontal");
        valueModel<HBar>(false);
    }
    // Only the vertical bar sets a position without a report.
    auto bar = New<VBar>();
    bar->Maximum(10);
    bar->ValueDraw(12);
    EXPECT_EQ(bar->Value(), 10);
    EXPECT_TRUE(bar->values.empty());
}

TEST_F(ScrollBars, AnEmptyBarRefusesPressesAndShowsOnlyItsTrack)
{
    makeCanvas(200, 220);
    auto empty = vbar(10, 10, 200);
    auto full = vbar(40, 10, 200);
    full->Maximum(10);
    full->MaximumTotal(20);
    full->MaximumVisible(5);
    auto flat = hbar(70, 10, 120);
    // The track, the middle and the arrows of each.
    for (std::int64_t at : {2, 100, 178, 195}) {
        EXPECT_FALSE(empty->MouseDownAction(5, at)) << at;
        press(empty, 5, at);
        release(empty, 5, at);
        EXPECT_FALSE(flat->MouseDownAction(at * 120 / 200, 5)) << at;
        press(flat, at * 120 / 200, 5);
        release(flat, at * 120 / 200, 5);
    }
    EXPECT_TRUE(empty->values.empty());
    EXPECT_TRUE(flat->values.empty());
    EXPECT_FALSE(empty->UpButtonDownValue || empty->DownButtonDownValue || empty->BarDown || empty->EmptyDown);

    // The arrows' rows of the empty bar are track like the rest; those of
    // the bar with a maximum are not.
    const QImage image = drawn();
    const int arrowRow = int(empty->topp + 200 - 8);
    EXPECT_EQ(image.pixel(int(empty->lef) + 7, arrowRow), image.pixel(int(empty->lef) + 7, int(empty->topp) + 100));
    EXPECT_NE(image.pixel(int(full->lef) + 7, arrowRow), image.pixel(int(empty->lef) + 7, arrowRow));
}

TEST_F(ScrollBars, ArrowsStepAndRepeatAfter26ThenEvery4Ticks)
{
    makeCanvas(300, 240);
    auto bar = vbar(10, 10, 200);
    bar->Maximum(100);
    bar->MaximumTotal(200);
    bar->MaximumVisible(20);
    bar->stepsize = 1;
    bar->ValueDraw(50);
    bar->AcceptRepeatMouseDrag = true;
    const std::int64_t upArrow = 200 - 22;   // within the up arrow's half
    const std::int64_t downArrow = 200 - 4;  // within the down arrow's

    pressAtTick(bar, 5, upArrow);
    EXPECT_TRUE(bar->UpButtonDownValue);
    struct Step {
        std::int64_t ticks;
        std::int64_t value;
    };
    for (const Step& s : {Step{1, 49}, Step{25, 49}, Step{26, 48}, Step{29, 48}, Step{30, 47}, Step{33, 47},
                          Step{34, 46}}) {
        repeatAt(bar, s.ticks, 5, upArrow);
        EXPECT_EQ(bar->Value(), s.value) << "at tick " << s.ticks;
    }
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{49, 48, 47, 46}));
    release(bar, 5, upArrow);
    EXPECT_FALSE(bar->UpButtonDownValue);

    // The row where the arrows meet is the up arrow's; at 0 the up arrow
    // keeps 0 but reports it and shows pressed until the release.
    bar->ValueDraw(0);
    bar->values.clear();
    const std::int64_t meet = 200 - 15;
    press(bar, 5, meet);
    EXPECT_TRUE(bar->UpButtonDownValue);
    EXPECT_EQ(bar->values, std::vector<std::int64_t>{0});
    release(bar, 5, meet);
    EXPECT_FALSE(bar->UpButtonDownValue);
    press(bar, 5, meet + 1);
    EXPECT_TRUE(bar->DownButtonDownValue);
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{0, 1}));
    release(bar, 5, meet + 1);
    bar->ValueDraw(46);

    // The down arrow the same way; without repeats accepted a held button
    // stands still however long it is held.
    bar->AcceptRepeatMouseDrag = false;
    pressAtTick(bar, 5, downArrow);
    EXPECT_EQ(bar->Value(), 47);
    EXPECT_TRUE(bar->DownButtonDownValue);
    repeatAt(bar, 200, 5, downArrow);
    EXPECT_EQ(bar->Value(), 47);
    release(bar, 5, downArrow);
    EXPECT_FALSE(bar->DownButtonDownValue);

    // The horizontal arrows step by 15; the left one at 10 stops at 0 and
    // reports it.
    auto hb = hbar(40, 10, 200);
    hb->Maximum(100);
    hb->MaximumTotal(300);
    hb->MaximumVisible(100);
    hb->Value(10.0);
    hb->values.clear();
    hb->AcceptRepeatMouseDrag = true;
    pressAtTick(hb, 200 - 22, 5);
    EXPECT_EQ(hb->Value(), 0);
    EXPECT_TRUE(hb->LeftButtonDownValue);
    release(hb, 200 - 22, 5);
    pressAtTick(hb, 200 - 4, 5);
    EXPECT_EQ(hb->Value(), 15);
    repeatAt(hb, 25, 200 - 4, 5);
    repeatAt(hb, 26, 200 - 4, 5);
    repeatAt(hb, 30, 200 - 4, 5);
    release(hb, 200 - 4, 5);
    EXPECT_EQ(hb->values, (std::vector<std::int64_t>{0, 15, 30, 45}));
    EXPECT_FALSE(hb->RightButtonDownValue);
}

TEST_F(ScrollBars, ATrackPressGlidesTowardThePointerAndStopsOnIt)
{
    makeCanvas(200, 340);
    auto bar = vbar(10, 10, 303);
    bar->MaximumTotal(1000);
    bar->MaximumVisible(10);
    // A maximum of twice the glide's span puts a target of 2 (y - centre of
    // the bar at the top) under the pointer; a span that is a power of two
    // keeps the quotient exact.
    const std::int64_t span = bar->BarMaxHeight() - bar->BarHeight() - bar->BarMinY();
    ASSERT_EQ(span, 256);
    bar->Maximum(2 * span);
    ASSERT_EQ(bar->BarHeight() % 2, 0);
    ASSERT_EQ(std::int64_t(std::ceil(double(bar->Maximum()) / 303 * 2.5)), 5) << "a step of 5";
    const std::int64_t centre = bar->BarMinY() + bar->BarHeight() / 2;
    bar->AcceptRepeatMouseDrag = true;

    pressAtTick(bar, 5, 200); // the track below the bar
    EXPECT_TRUE(bar->EmptyDown);
    EXPECT_TRUE(bar->values.empty()) << "the press itself moves nothing";
    moveTo(bar, 5, centre + 6); // target 12
    for (std::int64_t tick = 1; tick <= 3; ++tick)
        repeatAt(bar, tick, 5, centre + 6);
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{5, 10, 12, 12}));

    // Toward a smaller target it stops on the target likewise.
    bar->values.clear();
    moveTo(bar, 5, centre + 1); // target 2
    repeatAt(bar, 4, 5, centre + 1);
    repeatAt(bar, 5, 5, centre + 1);
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{7, 2, 2}));
    release(bar, 5, centre + 1);
    EXPECT_FALSE(bar->EmptyDown);
}

TEST_F(ScrollBars, DraggingTheBarReportsEachStep)
{
    makeCanvas(200, 340);
    auto bar = vbar(10, 10, 300);
    bar->Maximum(100);
    bar->MaximumTotal(1000);
    bar->MaximumVisible(100);
    const std::int64_t span = bar->BarMaxHeight() - bar->BarHeight();
    ASSERT_EQ(span % 10, 0) << span;
    const std::int64_t grab = bar->BarMinY() + bar->BarHeight() / 2;

    // The bar's first row is track, the next one the bar.
    EXPECT_TRUE(bar->MouseDownAction(5, bar->BarMinY()));
    EXPECT_TRUE(bar->EmptyDown);
    EXPECT_FALSE(bar->BarDown);
    bar->MouseUpAction(5, 0);
    EXPECT_TRUE(bar->MouseDownAction(5, bar->BarMinY() + 1));
    EXPECT_TRUE(bar->BarDown);
    bar->MouseUpAction(5, 0);
    EXPECT_TRUE(bar->values.empty());

    press(bar, 5, grab);
    EXPECT_TRUE(bar->BarDown);
    for (std::int64_t dy : {span / 10, span / 5, std::int64_t(1000), std::int64_t(0)})
        moveTo(bar, 5, grab + dy);
    release(bar, 5, grab);
    EXPECT_EQ(bar->values, (std::vector<std::int64_t>{10, 20, 100, 0}));

    auto hb = hbar(40, 10, 150);
    hb->Maximum(50);
    hb->MaximumTotal(200);
    hb->MaximumVisible(40);
    const std::int64_t hspan = hb->BarMaxWidth() - hb->BarWidth();
    const std::int64_t hgrab = hb->BarMinX() + hb->BarWidth() / 2;
    press(hb, hgrab, 5);
    ASSERT_TRUE(hb->BarDown);
    moveTo(hb, hgrab + hspan / 2, 5);
    moveTo(hb, hgrab + hspan, 5);
    release(hb, hgrab + hspan, 5);
    EXPECT_EQ(hb->values, (std::vector<std::int64_t>{25, 50}));
}

TEST_F(ScrollBars, TheBarStaysWithinItsTravelAndGrabsBothBars)
{
    makeCanvas(260, 230);
    // A list narrower than its view: 500 visible over 100.
    auto wide = hbar(10, 10, 240);
    wide->Maximum(10);
    wide->MaximumTotal(100);
    wide->MaximumVisible(500);
    auto narrow = hbar(10, 40, 240);
    narrow->Maximum(10);
    narrow->MaximumTotal(100);
    narrow->MaximumVisible(10);
    auto tall = vbar(10, 70, 150);
    tall->Maximum(10);
    tall->MaximumTotal(100);
    tall->MaximumVisible(500);
    auto middle = vbar(40, 70, 150);
    middle->Maximum(100);
    middle->MaximumTotal(400);
    middle->MaximumVisible(60);
    middle->ValueDraw(50);
    auto held = vbar(70, 70, 150);
    held->Maximum(100);
    held->MaximumTotal(400);
    held->MaximumVisible(100);
    held->UpButtonDown(true);

    EXPECT_EQ(wide->MaximumVisible(), 500);
    EXPECT_EQ(wide->BarWidth(), wide->BarMaxWidth());
    EXPECT_EQ(tall->BarHeight(), tall->BarMaxHeight());
    const QImage image = drawn();
    // Past the end of the travel the wide bar shows the arrows as the
    // narrow one does.
    for (std::int64_t x = wide->BarMaxX(); x < wide->wid; ++x)
        for (int y = 0; y < int(wide->hei); ++y)
            ASSERT_EQ(image.pixel(int(wide->lef + x), int(wide->topp) + y),
                      image.pixel(int(narrow->lef + x), int(narrow->topp) + y))
                << x << "," << y;
    // The bar is drawn over the track: the wide bar's middle differs from
    // the narrow bar's empty track there.
    EXPECT_NE(image.pixel(int(wide->lef + 150), int(wide->topp) + 7),
              image.pixel(int(narrow->lef + 150), int(narrow->topp) + 7));
    // The held arrow is drawn pressed: its rows differ from the other's.
    EXPECT_NE(image.copy(int(held->lef), int(held->topp + 150 - 30), int(held->wid), 15),
              image.copy(int(middle->lef), int(middle->topp + 150 - 30), int(middle->wid), 15));
    EXPECT_EQ(image.copy(int(tall->lef), int(tall->topp + 150 - 15), int(tall->wid), 15),
              image.copy(int(middle->lef), int(middle->topp + 150 - 15), int(middle->wid), 15))
        << "the down arrows alike";
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "scrollbars", canvas->canvas()->grab().toImage()));
}

TEST_F(ScrollBars, TheBarTakesTheListColourAtTheNextDrawing)
{
    makeCanvas(100, 230);
    auto bar = vbar(10, 10, 200);
    bar->Maximum(10);
    bar->MaximumTotal(100);
    bar->MaximumVisible(50);
    const int x = int(bar->lef) + 7;
    const int y = int(bar->topp + bar->BarMinY() + bar->BarHeight() / 2);
    const QRgb before = drawn().pixel(x, y);

    MoreGlobals::ListColors[4] = Color{20, 200, 40};
    Globals::CreateGrophics2();
    bar->DrawDirt();
    const QRgb after = drawn().pixel(x, y);
    EXPECT_NE(after, before);
    EXPECT_GT(qGreen(after), qRed(after)) << "tinted toward the new list colour";
}

TEST_F(ScrollBars, ABarLongerThanItsPictureIsCutThere)
{
    makeCanvas(60, 1420);
    auto bar = vbar(10, 10, 1400);
    bar->Maximum(10);
    bar->MaximumTotal(100);
    bar->MaximumVisible(100);
    ASSERT_GT(bar->BarHeight(), 1200 + 20);
    const QImage image = drawn();
    const int x = int(bar->lef) + 7;
    const int top = int(bar->topp + bar->BarMinY());
    // Bar above row 1200 of the bar, track below it down to the arrows.
    EXPECT_NE(image.pixel(x, top + 1100), image.pixel(x, top + 1210));
    EXPECT_EQ(image.pixel(x, top + 1210), image.pixel(x, top + 1300));
}
