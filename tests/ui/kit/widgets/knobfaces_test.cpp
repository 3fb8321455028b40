// The skinned knobs' faces as the host canvas draws them with the generated
// skin: a plain knob at 0 shows only the dark ring and at 1 the whole ring
// lit, a centre-detent knob at 0.5 shows no arc and lights towards either
// side, and knobs of one size drawn in a row each show their own value.
// Grabs to build/screens/ui-widgets/.
#include "widgetknobtest.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skin/picturesets.h"

#include <type_traits>

using namespace knobtest;
using namespace widgetknobtest;
using platform::New;
using platform::Ref;

namespace {

struct Face {
    bool middle;
    double value;
    double from, to; // the lit directions, as fractions of a turn
};

const Face faces[] = {
    {false, 0, 0, 0},       {false, 0.25, 0, 0.25},  {false, 1, 0, 1},     {true, 0.5, 0.5, 0.5},
    {true, 0.25, 0.25, 0.5}, {true, 0.75, 0.5, 0.75}, {true, 0, 0, 0.5},    {true, 1, 0.5, 1},
    // Near the middle the large window knob's pointer stays close to the face.
    {true, 0.4, 0.4, 0.5},   {true, 0.6, 0.5, 0.6},
};

class WidgetKnobFaces : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeCanvas(520, 160);
    }
    // One knob of each face in a row at y, 48 pixels apart.
    template <class Knob> std::vector<Ref<sc>> row(std::int64_t y, int side)
    {
        std::vector<Ref<sc>> knobs;
        std::int64_t x = 10;
        for (const Face& f : faces) {
            auto k = New<Knob>();
            k->wid = k->hei = side;
            k->MiddlePoint = f.middle;
            if constexpr (std::is_same_v<Knob, knob38RA>) {
                k->s_name = QStringLiteral("p%1").arg(x);
                k->parentInv = owner;
                owner->values[k->s_name] = f.value;
            } else {
                k->Val = f.value;
            }
            canvas->adder(0, k, x, y, false, false);
            knobs.push_back(k);
            x += 48;
        }
        return knobs;
    }
};

void expectWedges(const QImage& image, const std::vector<Ref<sc>>& knobs, int size, const char* kind)
{
    const auto origin = [&](std::size_t i) { return QPoint(int(knobs[i]->lef), int(knobs[i]->topp)); };
    const Wedge whole = litIn(image, origin(2), size, 0, 1);
    const int full = whole.inside + whole.edge;
    ASSERT_GT(full, size * 4) << kind << ": the whole ring lights at 1";
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        const Face& f = faces[i];
        SCOPED_TRACE(testing::Message() << kind << (f.middle ? " centre detent " : " plain ") << f.value);
        const Wedge w = litIn(image, origin(i), size, f.from, f.to);
        EXPECT_EQ(w.outside, 0) << "lit outside the wedge";
        const double share = f.to - f.from;
        if (share == 0) {
            EXPECT_EQ(w.inside + w.edge, 0) << "nothing lights";
            continue;
        }
        EXPECT_NEAR(double(w.inside + w.edge) / full, share, 0.06) << "the arc covers its share of the ring";
    }
    // At 1 the whole ring is lit: between the innermost and the outermost
    // lit radius no ring pixel is left unlit (the unlit ones are the dark
    // ring's soft rims).
    const double c = size / 2.0;
    double rmin = size, rmax = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (lit(image.pixel(origin(2).x() + x, origin(2).y() + y))) {
                rmin = std::min(rmin, radius(x, y, c));
                rmax = std::max(rmax, radius(x, y, c));
            }
    int gaps = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = radius(x, y, c);
            gaps += r > rmin + 1 && r < rmax - 1 && !lit(image.pixel(origin(2).x() + x, origin(2).y() + y));
        }
    EXPECT_GT(rmax - rmin, 3) << kind;
    EXPECT_EQ(gaps, 0) << kind << ": unlit ring pixels at 1";
    // The dark ring is there where nothing is lit.
    int ring = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ring += image.pixel(origin(0).x() + x, origin(0).y() + y) != image.pixel(0, 0);
    EXPECT_GT(ring, size * 4) << kind << ": the dark ring at 0";
}

} // namespace

TEST_F(WidgetKnobFaces, EachKnobLightsItsRingOnlyInsideTheArcOfItsValueAndMode)
{
    const auto smalls = row<knob28sc>(10, 28);
    const auto larges = row<Knob38sc>(60, 38);
    const auto panels = row<knob38RA>(110, 38);
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "knob-faces", image.scaled(image.size() * 3));
    expectWedges(image, smalls, 28, "knob28sc");
    expectWedges(image, larges, 38, "Knob38sc");
    expectWedges(image, panels, 38, "knob38RA");
}

TEST_F(WidgetKnobFaces, TwoKnobsOfOneSizeInARowEachShowTheirOwnValue)
{
    for (int side : {28, 38}) {
        SCOPED_TRACE(side);
        const auto make = [&](std::int64_t x, double v) -> Ref<LiveControlsc> {
            Ref<LiveControlsc> k;
            if (side == 28)
                k = New<knob28sc>();
            else
                k = New<Knob38sc>();
            k->wid = k->hei = side;
            k->Val = v;
            canvas->adder(0, k, x, side == 28 ? 10 : 60, false, false);
            return k;
        };
        const std::int64_t y = side == 28 ? 10 : 60;
        auto a = make(10, 0.25);
        auto b = make(10 + side, 0.75);
        const QImage both = screen();
        EXPECT_EQ(litIn(both, QPoint(10, int(y)), side, 0, 0.25).outside, 0);
        EXPECT_EQ(litIn(both, QPoint(10 + side, int(y)), side, 0, 0.75).outside, 0);
        EXPECT_GT(litIn(both, QPoint(10 + side, int(y)), side, 0, 0.75).inside,
                  2 * litIn(both, QPoint(10, int(y)), side, 0, 0.25).inside);

        // One redrawn alone after its value changed, then the other: the
        // shared ring masks carry nothing from one knob to the next.
        a->value(0.5);
        b->Draw(nullptr, false, false);
        const QImage again = canvas->dbpv->pv->image();
        guitest::saveScreen("ui-widgets", QStringLiteral("knobs-in-a-row-%1").arg(side),
                            again.copy(0, int(y) - 4, 2 * side + 20, side + 8).scaled((2 * side + 20) * 4, (side + 8) * 4));
        EXPECT_EQ(litIn(again, QPoint(10, int(y)), side, 0, 0.5).outside, 0);
        EXPECT_GT(litIn(again, QPoint(10, int(y)), side, 0.3, 0.5).inside, 0) << "the first shows 0.5";
        EXPECT_EQ(litIn(again, QPoint(10 + side, int(y)), side, 0, 0.75).outside, 0);
        EXPECT_GT(litIn(again, QPoint(10 + side, int(y)), side, 0.5, 0.75).inside, 0) << "the second still 0.75";
    }
}

TEST_F(WidgetKnobFaces, TheFocusRingShowsWithTheFocusOrAlwaysFocusViewAndThePanelKnobsCaption)
{
    auto plain = New<knob28sc>();
    plain->wid = plain->hei = 28;
    canvas->adder(0, plain, 10, 10, false, false);
    auto always = New<knob28sc>();
    always->wid = always->hei = 28;
    always->alwaysfocusview = 1;
    canvas->adder(0, always, 50, 10, false, false);
    auto panel = New<knob38RA>();
    panel->Constructor();
    panel->s_name = QStringLiteral("cap");
    panel->parentInv = owner;
    panel->char_ = QStringLiteral("B");
    canvas->adder(0, panel, 90, 10, false, false);
    const QImage image = screen();
    guitest::saveScreen("ui-widgets", "knob-focus-and-caption", image.copy(0, 0, 140, 60).scaled(560, 240));
    const auto ringPixels = [&](int left, int side) {
        int n = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                n += image.pixel(left + x, 10 + y) == qRgb(textColour.red, textColour.green, textColour.blue);
        return n;
    };
    EXPECT_EQ(ringPixels(10, 28), 0) << "no focus, no ring";
    EXPECT_GT(ringPixels(50, 28), 20) << "alwaysfocusview shows the ring";
    // The caption in the mean of skin colours 15 and 17, in the middle.
    const platform::Color ink =
        Colormods::JoinColors(MoreGlobals::ListColors[15], MoreGlobals::ListColors[17]);
    int caption = 0;
    for (int y = 12; y < 26; ++y)
        for (int x = 12; x < 26; ++x) {
            const QColor p(image.pixel(90 + x, 10 + y));
            caption += std::abs(p.red() - ink.red) + std::abs(p.green() - ink.green) + std::abs(p.blue() - ink.blue) < 40;
        }
    EXPECT_GT(caption, 3);
}
