/*
 * Lights part of a ring by letting a polygon decide which pixels of the light picture show over
 * the dark one. DrawWedge picks a builder for the point list and hands the list to Draw_draw,
 * which writes it into the ring mask's mask, carries the result into the light picture's mask and
 * draws the light picture last. DrawInner takes the same masking path with three pictures of its
 * own.
 */
#include "ui/kit/values/knobs/knobface.h"

#include "platform/color.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/widgets/focuspics.h"

#include <cmath>

using platform::Ref;
using platform::Trunc;

namespace knobface {

namespace {

constexpr double pi = 3.141592653589793;

// The direction of a fraction of a turn: 0 down, 0.25 left, 0.5 up, 0.75
// right (screen y grows downwards), in radians.
double angle(double fraction)
{
    // The added 90 degrees turn zero from right to down: 0.75 gives 270 + 90 = 360, which wraps to
    // 0, the direction right. One subtraction is enough for fractions up to 1, where 450 becomes
    // 90.
    double a = fraction * 360 + 90;
    if (a >= 360)
        a -= 360;
    return a * pi / 180;
}

struct Point {
    std::int64_t x, y;
};

Points list(Point a, Point b, Point c, Point d, Point e, Point f)
{
    return {0, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, e.x, e.y, f.x, f.y};
}

// The wedge that starts at the bottom and grows clockwise: the corner
// points cover the ring once the wedge has passed the left and the top.
Points fromBottom(Point centre, std::int64_t side, double fraction, Point end, std::int64_t farRight)
{
    // Below its threshold a corner gives way to the end point. At 0.25 in a 38 x 38 control the
    // end is (-381, 19), so the points (19, 19), (19, 38), (0, 38) and the end cover just the
    // lower left quarter of the face.
    const Point p4 = fraction >= 0.32 ? Point{0, 0} : end;
    // At 1 the end lies far below the face again. With farRight at 76 the edge from that corner to
    // (19, 419) is still near x 71 at row 38, outside the large face, so the whole ring is lit.
    const Point p5 = fraction >= 0.65 ? Point{farRight, 0} : end;
    return list(centre, {centre.x, side}, {0, side}, p4, p5, end);
}

void drawWhole(Grophics& target, const Ref<Pocture>& picture)
{
    target.DrawPicture(picture, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

void drawAt(const Ref<GrophicsCustom>& g, const Ref<giffext>& picture, std::int64_t x, std::int64_t y)
{
    g->DrawPicture(picture, x, y, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false);
}

void drawAt(const Ref<GrophicsCustom>& g, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    g->DrawPicture(picture, x, y, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
}

// The ring mask's own mask: the wedge in black on white, or all white.
void shapeRingMask(const Ref<Pocture>& ringmask, const Points& points, bool lit, std::int64_t W, std::int64_t H)
{
    const Ref<Grophics> m = ringmask->mask()->Grophics();
    m->ForeColor(opaqueWhite);
    m->FillRect(0, 0, W, H);
    m->ForeColor(opaqueBlack);
    if (lit)
        Globals::FillPolTC(m, points);
}

// The light picture's mask: cleared, then the shaped ring mask drawn in.
// The ring mask's own mask is made opaque again afterwards: the skin cuts
// the dark rings from the same picture when it rebuilds its colours, and a
// wedge left in it would cut them too.
void shapeLight(const Ref<Pocture>& light, const Ref<Pocture>& ringmask, std::int64_t W, std::int64_t H)
{
    // The ring mask is drawn through its own mask, so only its part inside the wedge reaches the
    // light picture's mask. That has to happen before the ring mask's mask is filled black again
    // below.
    const Ref<Grophics> m = light->mask()->Grophics();
    m->ForeColor(opaqueWhite);
    m->FillRect(0, 0, W, H);
    drawWhole(*m, ringmask);
    const Ref<Grophics> ringOwn = ringmask->mask()->Grophics();
    ringOwn->ForeColor(opaqueBlack);
    ringOwn->FillRect(0, 0, W, H);
}

double far(double, std::int64_t) { return 400; }
double farRight(double) { return 400; }
double largeLeft(double value, std::int64_t designWidth) { return value >= 0.35 ? double(designWidth) : 400; }
double largeRight(double value) { return value < 0.65 ? 38 : 400; }

} // namespace

const Geometry& Large()
{
    static const Geometry g{19,
                            38,
                            &ProGrophics::dp38knobdark,
                            &ProGrophics::dp38knoblight,
                            &ProGrophics::dp38knobmask,
                            &focuspics::roundfocusring38,
                            largeLeft,
                            largeRight};
    return g;
}

const Geometry& Small()
{
    static const Geometry g{14,
                            28,
                            &ProGrophics::dp28knobdark,
                            &ProGrophics::dp28knoblight,
                            &ProGrophics::dp28knobmask,
                            &focuspics::roundfocusring28,
                            far,
                            farRight};
    return g;
}

Points NormalPoints(const Geometry& geometry, double value, std::int64_t w, std::int64_t h)
{
    const double a = angle(value);
    // The end is measured from the middle of the control's current size, the first point from
    // geometry.centre; the two agree when the control has the geometry's own size.
    const Point end{Trunc(double(w) / 2 + 400 * std::cos(a)), Trunc(double(h) / 2 + 400 * std::sin(a))};
    const std::int64_t c = geometry.centre;
    return fromBottom({c, c}, geometry.size, value, end, 76);
}

Points MiddlePointLeftPoints(const Geometry& geometry, double value, std::int64_t W, std::int64_t H)
{
    // The sine is subtracted below instead of added, which mirrors the angle vertically: 0 points
    // up, and 0.5 - value runs from 0 at the top to 0.5 at the bottom. Value 0.25 gives 180
    // degrees, left.
    const double a = angle(0.5 - value);
    const double r = geometry.leftRadius(value, W);
    const Point end{Trunc(double(W) / 2 + r * std::cos(a)), Trunc(double(H) / 2 - r * std::sin(a))};
    const Point p3 = value >= 0.35 ? Point{end.x + 6, -50} : Point{-20, 0};
    const std::int64_t c = geometry.centre;
    return list({c, c}, {c, 0}, p3, end, end, end);
}

Points MiddlePointRightPoints(const Geometry& geometry, double value, std::int64_t W, std::int64_t H)
{
    // The cosine is subtracted too, so the same angles open to the right: value 0.75 gives 180
    // degrees and an end 400 pixels to the right.
    const double a = angle(value - 0.5);
    const double r = geometry.rightRadius(value);
    const Point end{Trunc(double(W) / 2 - r * std::cos(a)), Trunc(double(H) / 2 - r * std::sin(a))};
    const Point p3 = value >= 0.65 ? Point{39, 0} : Point{end.x - 6, -50};
    const std::int64_t c = geometry.centre;
    return list({c, c}, {c, 0}, p3, end, end, end);
}

void Draw_draw(const Ref<GrophicsCustom>& g, const Geometry& geometry, const Points& points, bool middle, double value,
               std::int64_t W, std::int64_t H, Ref<Pocture>& lightPicture)
{
    drawAt(g, *geometry.dark, 0, 0);
    const Ref<giffext>& light = *geometry.light;
    const Ref<giffext>& ringmask = *geometry.ringmask;
    // Set before the check below, so the caller's reference becomes null when there is no light
    // picture, and only the dark ring is drawn.
    lightPicture = light ? light->p() : nullptr;
    const Ref<Pocture> shape = ringmask ? ringmask->p() : nullptr;
    if (!lightPicture || !shape)
        return;
    const bool lit = middle ? value != 0.5 : value != 0;
    shapeRingMask(shape, points, lit, W, H);
    shapeLight(lightPicture, shape, W, H);
    drawAt(g, lightPicture, 0, 0);
}

double InnerFraction(double value, std::int64_t sweeps, bool reversed)
{
    // With 4 sweeps, 0.3 gives 1.2 and folds to 0.8, and 0.6 gives 2.4 and folds to 0.4, so the
    // ring fills and empties by turns. Since one fold is applied, the result stays within 0..1 for
    // products up to 5.
    double b = double(sweeps) * (reversed ? 1 - value : value);
    if (b > 4)
        b -= 4;
    else if (b > 3)
        b = 4 - b;
    else if (b > 2)
        b -= 2;
    else if (b > 1)
        b = 2 - b;
    return b;
}

Points InnerPoints(double fraction)
{
    const double a = angle(fraction);
    const Point end{Trunc(7 + 400 * std::cos(a)), Trunc(7 + 400 * std::sin(a))};
    return fromBottom({7, 7}, 14, fraction, end, 38);
}

void DrawInner(const Ref<GrophicsCustom>& g, double fraction)
{
    drawAt(g, ProGrophics::dp28knobdarkin, 7, 7);
    const Ref<Pocture> light = ProGrophics::dp28knoblightin ? ProGrophics::dp28knoblightin->p() : nullptr;
    const Ref<Pocture> shape = ProGrophics::dp28knobmaskin ? ProGrophics::dp28knobmaskin->p() : nullptr;
    if (!light || !shape)
        return;
    shapeRingMask(shape, InnerPoints(fraction), true, 14, 14);
    shapeLight(light, shape, 14, 14);
    drawAt(g, light, 7, 7);
}

void DrawFocusRing(const Ref<GrophicsCustom>& g, const Geometry& geometry)
{
    drawAt(g, *geometry.focusring, 0, 0);
}

void DrawWedge(const Ref<GrophicsCustom>& g, const Geometry& geometry, double shown, bool middlePoint, std::int64_t w,
               std::int64_t h, std::int64_t W, std::int64_t H, Ref<Pocture>& lightPicture)
{
    // Exactly 0.5 takes the left branch, where Draw_draw lights nothing.
    if (!middlePoint)
        Draw_draw(g, geometry, NormalPoints(geometry, shown, w, h), false, shown, W, H, lightPicture);
    else if (shown > 0.5)
        Draw_draw(g, geometry, MiddlePointRightPoints(geometry, shown, W, H), true, shown, W, H, lightPicture);
    else
        Draw_draw(g, geometry, MiddlePointLeftPoints(geometry, shown, W, H), true, shown, W, H, lightPicture);
}

} // namespace knobface
