// The knob faces as the host canvas draws them with the generated skin:
// the light ring shows only inside the wedge of the value, in normal and
// middle-point mode, for both sizes; knobs of one size sharing their
// pictures each show their own value; the small knob's inner ring shows
// the folded value. Grabs to build/screens/ui-values/.
#include "knobtest.h"

#include "ui/kit/skin/picturesets.h"

#include <QPainter>

using namespace knobtest;
using platform::Ref;

namespace {

struct Face {
    bool middle;
    double value;
    double from, to; // the lit directions, as fractions of a turn
};

// Normal mode lights from the bottom clockwise to the value; middle-point
// mode lights between the top and the value.
const Face faces[] = {
    {false, 0, 0, 0},      {false, 0.25, 0, 0.25}, {false, 1, 0, 1},
    {true, 0.25, 0.25, 0.5}, {true, 0.5, 0.5, 0.5}, {true, 0.75, 0.5, 0.75},
};

class KnobFaces : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(420, 120);
    }
    // A row of faces at y, 48 pixels apart; the knob at index i shows faces[i].
    template <class Make> std::vector<Ref<sc>> row(std::int64_t y, Make make)
    {
        std::vector<Ref<sc>> knobs;
        std::int64_t x = 10;
        for (const Face& f : faces) {
            knobs.push_back(make(QStringLiteral("k%1-%2").arg(y).arg(x), x, y, f));
            x += 48;
        }
        return knobs;
    }
};

// The lit share of the ring at each face, against the fully lit ring.
void expectWedges(const QImage& image, const std::vector<Ref<sc>>& knobs, int size, const char* kind)
{
    const Wedge whole = litIn(image, QPoint(int(knobs[2]->lef), int(knobs[2]->topp)), size, 0, 1);
    const int full = whole.inside + whole.edge;
    ASSERT_GT(full, size * 4) << kind << ": the whole ring lights at 1";
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        const Face& f = faces[i];
        SCOPED_TRACE(testing::Message() << kind << (f.middle ? " middle " : " normal ") << f.value);
        const Wedge w = litIn(image, QPoint(int(knobs[i]->lef), int(knobs[i]->topp)), size, f.from, f.to);
        EXPECT_EQ(w.outside, 0) << "lit outside the wedge";
        const double share = f.to - f.from;
        if (share == 0) {
            EXPECT_EQ(w.inside + w.edge, 0) << "nothing lights";
            continue;
        }
        const double got = double(w.inside + w.edge) / full;
        EXPECT_NEAR(got, share, 0.06) << "the wedge covers its share of the ring";
    }
}

} // namespace

TEST_F(KnobFaces, TheLightRingShowsOnlyInsideTheWedgeOfEachValueAndMode)
{
    const auto smalls = row(10, [&](const QString& name, std::int64_t x, std::int64_t y, const Face& f) -> Ref<sc> {
        auto k = small(name, x, y, f.value);
        k->MiddlePoint = f.middle;
        return k;
    });
    const auto larges = row(60, [&](const QString& name, std::int64_t x, std::int64_t y, const Face& f) -> Ref<sc> {
        auto k = large(name, x, y, f.value);
        k->MiddlePoint = f.middle;
        return k;
    });
    const QImage image = screen();
    guitest::saveScreen("ui-values", "knob-faces", image.scaled(image.size() * 3));
    expectWedges(image, smalls, 28, "small");
    expectWedges(image, larges, 38, "large");

    // The dark ring shows where nothing is lit: the empty face is not blank.
    int ringPixels = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x)
            ringPixels += image.pixel(int(smalls[0]->lef) + x, 10 + y) != image.pixel(0, 0);
    EXPECT_GT(ringPixels, 28 * 4);
}

TEST_F(KnobFaces, KnobsOfOneSizeDrawnOneAfterTheOtherEachShowTheirOwnValue)
{
    auto a = small(QStringLiteral("a"), 10, 10, 0.25);
    auto b = small(QStringLiteral("b"), 38, 10, 0.75);
    const QImage both = screen();
    EXPECT_EQ(litIn(both, {10, 10}, 28, 0, 0.25).outside, 0);
    EXPECT_EQ(litIn(both, {38, 10}, 28, 0, 0.75).outside, 0);
    EXPECT_GT(litIn(both, {38, 10}, 28, 0, 0.75).inside, 2 * litIn(both, {10, 10}, 28, 0, 0.25).inside);

    // Redrawing one alone, after the other changed, keeps each its own wedge.
    owner->values["a"] = 0.5;
    a->Draw(nullptr, false, false);
    b->Draw(nullptr, false, false);
    const QImage again = canvas->dbpv->pv->image();
    guitest::saveScreen("ui-values", "knobs-in-a-row", again.copy(0, 0, 80, 50).scaled(240, 150));
    EXPECT_EQ(litIn(again, {10, 10}, 28, 0, 0.5).outside, 0);
    EXPECT_GT(litIn(again, {10, 10}, 28, 0, 0.5).inside, 0);
    EXPECT_EQ(litIn(again, {38, 10}, 28, 0, 0.75).outside, 0);
}

TEST_F(KnobFaces, TheInnerRingShowsTheValueFoldedByItsSweeps)
{
    struct Case {
        std::int64_t sweeps, reversed;
        double value;
        double innerTo, outerTo; // lit from the bottom to these fractions
    };
    // Two sweeps at 0.75 fold 1.5 back to 0.5: the inner wedge reaches the
    // top while the outer one reaches three quarters. Five reversed sweeps
    // at 0 fill the inner ring and leave the outer one dark.
    const Case cases[] = {{2, 0, 0.75, 0.5, 0.75}, {5, 1, 0, 1, 0}, {1, 0, 1, 1, 1}};
    std::vector<Ref<knob28RA>> knobs;
    std::int64_t x = 10;
    for (const Case& c : cases) {
        auto k = small(QStringLiteral("in%1").arg(x), x, 10, c.value);
        k->CombThree = c.sweeps;
        k->combthreerev = c.reversed;
        knobs.push_back(k);
        x += 40;
    }
    const QImage image = screen();
    guitest::saveScreen("ui-values", "knob-inner-rings", image.copy(0, 0, 140, 50).scaled(840, 300));

    const QPoint fullAt(int(knobs[2]->lef), 10);
    const Wedge innerWhole = litIn(image, fullAt, 28, 0, 1, 0, 7);
    const Wedge outerWhole = litIn(image, fullAt, 28, 0, 1, 7.5, 20);
    const int innerFull = innerWhole.inside + innerWhole.edge;
    const int outerFull = outerWhole.inside + outerWhole.edge;
    ASSERT_GT(innerFull, 10);
    ASSERT_GT(outerFull, 40);
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.sweeps << " sweeps at " << c.value);
        const QPoint origin(int(knobs[i]->lef), 10);
        const Wedge inner = litIn(image, origin, 28, 0, c.innerTo, 0, 7);
        const Wedge outer = litIn(image, origin, 28, 0, c.outerTo, 7.5, 20);
        EXPECT_EQ(inner.outside, 0);
        EXPECT_EQ(outer.outside, 0);
        EXPECT_NEAR(double(inner.inside + inner.edge) / innerFull, c.innerTo, 0.1);
        EXPECT_NEAR(double(outer.inside + outer.edge) / outerFull, c.outerTo, 0.06);
    }
    // The first knob's inner wedge reaches the top.
    int nearTop = 0;
    for (int py = 0; py < 28; ++py)
        for (int px = 0; px < 28; ++px)
            if (radius(px, py, 14) < 7 && lit(image.pixel(int(knobs[0]->lef) + px, 10 + py)))
                nearTop += turn(px, py, 14) > 0.4 && turn(px, py, 14) < 0.5;
    EXPECT_GT(nearTop, 0);
}

TEST_F(KnobFaces, ASkinRebuildAfterAKnobDrewKeepsTheDarkRingWhole)
{
    // An empty face leaves the shared ring mask with nothing lit; the dark
    // rings are cut from that same mask when the skin's colours are built
    // again.
    auto k = small(QStringLiteral("k"), 10, 10, 0);
    auto big = large(QStringLiteral("big"), 50, 10, 0);
    screen();
    MoreGlobals::ListColors[18] = platform::Color{0xE0, 0x60, 0x20};
    imageModul::UpdateSkin();
    owner->values["k"] = 0.5;
    owner->values["big"] = 0.5;
    const QImage image = screen();
    guitest::saveScreen("ui-values", "knobs-after-skin-rebuild", image.copy(0, 0, 100, 50).scaled(300, 150));
    // The unlit right half of each ring shows the dark ring, not the ground.
    for (const auto& [origin, size] : {std::pair{QPoint(10, 10), 28}, std::pair{QPoint(50, 10), 38}}) {
        int dark = 0, bare = 0;
        const double c = size / 2.0;
        for (int y = 0; y < size; ++y)
            for (int x = int(c) + 2; x < size; ++x) {
                const double r = radius(x, y, c);
                if (r < c * 0.7 || r > c * 0.85)
                    continue;
                (image.pixel(origin.x() + x, origin.y() + y) == image.pixel(0, 0) ? bare : dark)++;
            }
        EXPECT_GT(dark, 0) << size;
        EXPECT_EQ(bare, 0) << size;
    }
}

TEST_F(KnobFaces, TheLargeKnobsColouredBackgroundIsBuiltOnceAndAnewAfterASkinChange)
{
    auto knob = large(QStringLiteral("bk"), 10, 10, 0.3);
    knob->displaycoloredbk = true;
    screen();
    const Ref<Pocture> first = knob->displaycoloredbk_dp[0];
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 38);
    // The text colour, shown through the ring at most at a fifth of its
    // strength (where the art is black).
    EXPECT_EQ(first->pv->Pixel(19, 2), textColour);
    const int ringGrey = qGray(first->pv->Mask()->image().pixel(19, 3));
    EXPECT_GE(ringGrey, 203);
    EXPECT_LT(ringGrey, 255);
    EXPECT_EQ(qGray(first->pv->Mask()->image().pixel(19, 19)), 255) << "nothing in the middle";
    screen();
    EXPECT_EQ(knob->displaycoloredbk_dp[0], first) << "kept between drawings";

    const platform::Color changed{0xF0, 0xC0, 0x20, 0};
    MoreGlobals::ListColors[1] = changed;
    knob->skinChangedUpdatee();
    screen();
    ASSERT_TRUE(knob->displaycoloredbk_dp[0]);
    EXPECT_NE(knob->displaycoloredbk_dp[0], first);
    EXPECT_EQ(knob->displaycoloredbk_dp[0]->pv->Pixel(19, 2), changed);
}
