// The level meters on the generated skin with a manual clock: how far bar
// and overdrive strip light for a value, the held peak and its clearing,
// which settings freeze which meters, when a value set redraws, and a grab
// of every meter at several levels.
#include "meterstest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumeterhorizontalsc.h"
#include "ui/kit/values/meters/vumetersc.h"

#include <QColor>

using namespace meterstest;
using platform::New;
using platform::Ref;

namespace {

class Meters : public Fixture {};

// Tinted towards the meter colour: drawn through a mask, partly or fully.
bool lit(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qGreen(p) - std::max(qRed(p), qBlue(p)) > 30;
}

int litRows(const QImage& image, int x, int from, int to)
{
    int n = 0;
    for (int y = from; y < to; ++y)
        n += lit(image, x, y) ? 1 : 0;
    return n;
}

int litColumns(const QImage& image, int y, int from, int to)
{
    int n = 0;
    for (int x = from; x < to; ++x)
        n += lit(image, x, y) ? 1 : 0;
    return n;
}

// The first row at or below `from` with a lit pixel in the column; `to` when none.
int firstLitRow(const QImage& image, int x, int from, int to)
{
    for (int y = from; y < to; ++y)
        if (lit(image, x, y))
            return y;
    return to;
}

Ref<vumetersc> vertical()
{
    auto m = New<vumetersc>();
    m->Constructor(QStringLiteral("vu"));
    return m;
}

Ref<vumeterHorizontalsc> horizontal()
{
    auto m = New<vumeterHorizontalsc>();
    m->wid = 120;
    m->hei = 10;
    return m;
}

// Counts the redraw requests and the paintings of a meter.
template <class M> class Counted : public M {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool flag1, bool flag2) override
    {
        if (!context)
            ++requests;
        M::Draw(context, flag1, flag2);
    }
    void DrawContent(const Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override
    {
        ++paints;
        M::DrawContent(g, flag, n);
    }
    int requests = 0;
    int paints = 0;
};

} // namespace

TEST_F(Meters, BarAndOverdriveStripFollowTheValue)
{
    struct Case {
        double value;
        int barTop;        // the vertical bar's first row, 122 for none
        int overdriveRows; // lit rows of the strip above the vertical bar
        int overdriveColumns; // lit columns of the horizontal meter's strip
    };
    const Case cases[] = {
        {0, 122, 0, 0}, {0.5, 16 + 54, 0, 0}, {1.0, 16 + 1, 0, 0},
        {1.5, 16 + 1, 4, 4}, // trunc(12 x 0.5^1.5)
        {2.0, 16 + 1, 12, 12}, {3.0, 16 + 1, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto v = vertical();
        v->Value(c.value);
        const QImage vi = drawn(*v, 10, 122);
        // The bar's rows carry gaps between segments: its top is within a
        // segment of the first row it may light.
        const int top = firstLitRow(vi, 5, 16, 122);
        EXPECT_GE(top, c.barTop);
        if (c.barTop < 122) {
            EXPECT_LT(top, c.barTop + 4);
        }
        EXPECT_EQ(litRows(vi, 5, 0, 16), c.overdriveRows);
        EXPECT_EQ(litRows(vi, 5, 12 - c.overdriveRows, 12), c.overdriveRows) << "the strip grows up from row 12";

        auto h = horizontal();
        h->Value(c.value);
        const QImage hi = drawn(*h, 120, 10);
        EXPECT_EQ(litColumns(hi, 5, 106, 120), c.overdriveColumns);
        EXPECT_EQ(litColumns(hi, 5, 108, 108 + c.overdriveColumns), c.overdriveColumns)
            << "the strip grows right from 12 columns before the edge";
    }
}

TEST_F(Meters, APeakClearsAtTheFirstDrawingMoreThan400TicksAfterTheLast)
{
    auto m = vertical();
    drawn(*m, 10, 122); // the first drawing clears the new meter's peak
    const std::int64_t cleared = m->LastPeakTicks;
    EXPECT_EQ(cleared, platform::Ticks());
    m->Value(0.8);
    drawn(*m, 10, 122);
    EXPECT_DOUBLE_EQ(m->Peak, 0.8);

    // The level falls: the mark stays just below the peak's level, rows
    // 16 + 23 to 16 + 27, while the bar starts at row 16 + 85.
    m->Value(0.2);
    clock.advanceTicks(300);
    QImage image = drawn(*m, 10, 122);
    EXPECT_GT(litRows(image, 5, 39, 43), 0);
    EXPECT_EQ(litRows(image, 5, 43, 101), 0);
    EXPECT_FALSE(m->ContentChanged()) << "300 ticks after the clearing a still meter has nothing to draw";
    clock.advanceTicks(1);
    EXPECT_TRUE(m->ContentChanged()) << "from 301 ticks the due clearing counts as a change";

    clock.advanceTicks(99);
    drawn(*m, 10, 122);
    EXPECT_DOUBLE_EQ(m->Peak, 0.8) << "exactly 400 ticks keep the peak";
    clock.advanceTicks(1);
    image = drawn(*m, 10, 122);
    EXPECT_EQ(m->Peak, 0);
    EXPECT_EQ(m->LastPeakTicks, cleared + 401);
    EXPECT_EQ(litRows(image, 5, 16, 101), 0) << "a cleared peak draws no mark";
    drawn(*m, 10, 122);
    EXPECT_DOUBLE_EQ(m->Peak, 0.2) << "the next drawing takes the current value again";

    // The horizontal meter holds its peak the same way and marks it with
    // three columns, never right of column 101.
    auto h = horizontal();
    drawn(*h, 120, 10);
    h->Value(1.0);
    drawn(*h, 120, 10);
    h->Value(0.3);
    image = drawn(*h, 120, 10);
    EXPECT_EQ(litColumns(image, 5, 31, 101), 0);
    EXPECT_GT(litColumns(image, 5, 101, 104), 0);
    EXPECT_EQ(litColumns(image, 5, 104, 120), 0);
}

TEST_F(Meters, TheSameValueTwiceRedrawsOnceExceptOnTheLimiterMeter)
{
    makeCanvas(200, 200, false);
    auto v = New<Counted<vumetersc>>();
    v->Constructor(QStringLiteral("vu"));
    auto h = New<Counted<vumeterHorizontalsc>>();
    h->wid = 120;
    h->hei = 10;
    auto e = New<Counted<EffectmeterHorizontalsc>>();
    e->wid = 72;
    e->hei = 8;
    auto l = New<Counted<limiterminivumetersc>>();
    l->Constructor();
    EXPECT_EQ(l->s_name, "limv");
    EXPECT_EQ(l->wid, 32);
    EXPECT_EQ(l->hei, 8);
    canvas->adder(0, v, 10, 10, false, false);
    canvas->adder(0, h, 30, 10, false, false);
    canvas->adder(0, e, 30, 30, false, false);
    canvas->adder(0, l, 30, 50, false, false);
    canvas->DrawAll(nullptr, false, 0);

    struct Meter {
        const char* name;
        std::function<void(double)> set;
        int* requests;
        int* paints;
        int twice; // redraws after the same value twice
    };
    const Meter meters[] = {
        {"vertical", [&](double x) { v->Value(x); }, &v->requests, &v->paints, 1},
        {"horizontal", [&](double x) { h->Value(x); }, &h->requests, &h->paints, 1},
        {"effect", [&](double x) { e->Value(x); }, &e->requests, &e->paints, 1},
        // 0.3 x 32 is no whole column, so the limiter paints every time.
        {"limiter", [&](double x) { l->Value(x); }, &l->requests, &l->paints, 2},
    };
    for (const Meter& m : meters) {
        SCOPED_TRACE(m.name);
        *m.requests = *m.paints = 0;
        m.set(0.3);
        m.set(0.3);
        EXPECT_EQ(*m.requests, m.twice);
        EXPECT_EQ(*m.paints, m.twice);
    }

    // The settings freeze the meters they govern at their last value.
    const Ref<pprefs> savedPrefs = Globals::Prefs;
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
    Globals::Prefs->SetInt("no meters", 1);
    prefmo::UpdateUIDisables();
    v->Value(0.6);
    h->Value(0.6);
    e->Value(0.6);
    EXPECT_DOUBLE_EQ(v->valueval, 0.3);
    EXPECT_DOUBLE_EQ(h->valueval, 0.6);
    EXPECT_DOUBLE_EQ(e->valueval, 0.6);
    Globals::Prefs->SetInt("no eff meters", 1);
    prefmo::UpdateUIDisables();
    h->requests = 0;
    h->Value(0.9);
    e->Value(0.9);
    l->Value(0.9);
    EXPECT_DOUBLE_EQ(h->valueval, 0.6);
    EXPECT_DOUBLE_EQ(e->valueval, 0.6);
    EXPECT_EQ(h->requests, 0);
    EXPECT_DOUBLE_EQ(l->valueval, 0.9) << "no setting governs the limiter meter";
    Globals::Prefs = savedPrefs;
}

TEST_F(Meters, ASkinChangeOrANewSizeRebuildsTheVerticalMetersPictures)
{
    auto m = vertical();
    m->Value(0.9);
    QImage image = drawn(*m, 10, 122);
    EXPECT_TRUE(is(image, 5, 120, meterColour) || is(image, 5, 119, meterColour));
    const Ref<Pocture> first = m->dpvu2;
    drawn(*m, 10, 122);
    EXPECT_EQ(m->dpvu2, first) << "the pictures are kept between drawings";

    const platform::Color red{0xD0, 0x10, 0x10};
    MoreGlobals::ListColors[18] = red;
    m->skinChangedUpdatee();
    image = drawn(*m, 10, 122);
    EXPECT_NE(m->dpvu2, first);
    EXPECT_TRUE(is(image, 5, 120, red) || is(image, 5, 119, red));

    m->wid = 14;
    drawn(*m, 14, 122);
    EXPECT_EQ(m->dpvu2->width(), 14);
    EXPECT_EQ(m->dpvu2->height(), 106);
    EXPECT_EQ(m->dpvuclip2->height(), 12);
}

TEST_F(Meters, GrabOfTheMetersAtSeveralLevels)
{
    makeCanvas(260, 150, false);
    // Each vertical meter first sees `held`, then falls to `value`: the mark
    // shows the held peak above the bar.
    struct Level {
        double held, value;
        bool border;
    };
    const Level levels[] = {{0, 0, false},   {0, 0.25, false}, {0.9, 0.5, false}, {1.0, 0.3, true},
                            {0, 1.0, false}, {0, 1.5, false},  {0, 2.0, false}};
    std::vector<Ref<vumetersc>> verticals;
    std::int64_t x = 10;
    for (const Level& l : levels) {
        auto m = vertical();
        m->hasBorder = l.border;
        canvas->adder(0, m, x, 10, false, false);
        verticals.push_back(m);
        x += 18;
    }
    std::vector<Ref<vumeterHorizontalsc>> horizontals;
    for (int i = 0; i < 3; ++i) {
        auto h = horizontal();
        canvas->adder(0, h, 130, 10 + 16 * i, false, false);
        horizontals.push_back(h);
    }
    auto effect = New<EffectmeterHorizontalsc>();
    effect->wid = 72;
    effect->hei = 8;
    canvas->adder(0, effect, 130, 62, false, false);
    auto limiter = New<limiterminivumetersc>();
    limiter->Constructor();
    canvas->adder(0, limiter, 130, 78, false, false);
    canvas->DrawAll(nullptr, false, 0); // the first drawings clear the peaks

    for (std::size_t i = 0; i < verticals.size(); ++i) {
        verticals[i]->Value(levels[i].held);
        verticals[i]->Value(levels[i].value);
    }
    horizontals[0]->Value(0.8);
    horizontals[0]->Value(0.4);
    horizontals[1]->Value(1.0);
    horizontals[2]->Value(1.6);
    effect->Value(0.6);
    limiter->Value(0.4);

    const QImage image = canvas->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen("ui-values", "meters", image));
    // The meter at 0.9 then 0.5 shows its mark above the bar; the one at 2.0
    // lights its whole strip.
    const int held = 10 + 2 * 18 + 5;
    const int markRow = 10 + 16 + (106 - 94) + 1;
    EXPECT_GT(litRows(image, held, markRow, markRow + 3), 0);
    EXPECT_EQ(litRows(image, 10 + 6 * 18 + 5, 10, 22), 12);
    EXPECT_EQ(litRows(image, 10 + 5 * 18 + 5, 10, 22), 4);
}

TEST_F(Meters, TheLimiterMeterGrowsFromItsRightEdgeAtItsZoom)
{
    struct Case {
        double scale; // 0: no zoom record
        double value;
        int width, height, lit;
    };
    for (const Case& c : {Case{0, 0.5, 32, 8, 16}, Case{0, 1.0, 32, 8, 32}, Case{0, 0, 32, 8, 0},
                          Case{1.5, 0.25, 48, 12, 12}, Case{1.5, 2.0, 48, 12, 48}}) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.value));
        auto l = New<limiterminivumetersc>();
        l->Constructor();
        if (c.scale > 0) {
            l->originalsp = New<sczoomoriginalproperties>(l);
            l->originalsp->scale = c.scale;
        }
        l->Value(c.value);
        const QImage image = drawn(*l, 64, 16);
        const int row = c.height / 2;
        int leftmost = 64, rightmost = -1;
        for (int x = 0; x < 64; ++x)
            if (lit(image, x, row)) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        if (c.lit == 0) {
            EXPECT_EQ(rightmost, -1);
            continue;
        }
        EXPECT_GE(leftmost, c.width - c.lit);
        EXPECT_LE(leftmost, c.width - c.lit + 2);
        EXPECT_GE(rightmost, c.width - 3) << "the bar reaches the right edge";
        EXPECT_LT(rightmost, c.width);
        EXPECT_FALSE(lit(image, c.width / 2, c.height + 1)) << "nothing below the meter's height";
        EXPECT_EQ(l->lastintvalue, std::int64_t(c.width * c.value));
    }
}
