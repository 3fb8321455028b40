/*
 * Draws a fade template's icon in three stages. The template's lengths become four columns on a
 * shared time scale, the two volume areas are painted on their own masked pictures, and both are
 * laid on the result picture under the outlines, which is then scaled into the caller's context.
 * The scratch pictures are shared by all calls and keep their old content, so each drawing has to
 * repaint them completely, and one drawing must finish before the next begins.
 */
#include "ui/decks/fadeicon.h"

#include "base/globals/skincolors.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/ttransi.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

#include <algorithm>
#include <vector>

namespace MoreGlobals {

platform::Ref<Pocture> drawFadeIcontemp_outp;
platform::Ref<Pocture> drawFadeIcontemp_inp;
platform::Ref<Pocture> drawFadeIcontemp_result;

namespace {

constexpr std::int64_t PicW = 144;
constexpr std::int64_t PicH = 52;
// The width the whole hand-over is scaled to, and the line of the outlines.
constexpr double Span = 132;
constexpr std::int64_t LineH = 51;
// The mask grey inside an area: about 27 % opacity.
const platform::Color AreaMask{0xBB, 0xBB, 0xBB};
const platform::Color Clear{0xFF, 0xFF, 0xFF};

using Curve = double (*)(const platform::Ref<fadtem>&, double);

// The curve's value at column c of the span from first to last; a span of
// no width has its one point at the bottom.
std::int64_t curveY(const platform::Ref<fadtem>& templ, Curve curve, std::int64_t c, std::int64_t first,
                    std::int64_t last, std::int64_t height)
{
    if (first == last)
        return height;
    // t runs from 0 at the first column to 1 at the last: for columns 6 to 138, column 72 gives
    // 0.5. The curve's result is used directly as a distance from the top, so 0 is the top edge
    // and 1 is the full height.
    const double t = double(c - first) / double(last - first);
    return std::int64_t(curve(templ, t) * double(height));
}

void addPoint(std::vector<std::int64_t>& points, std::int64_t x, std::int64_t y)
{
    points.push_back(x);
    points.push_back(y);
}

// A solid picture of colour 1 whose mask shows it only inside the polygon.
void paintArea(const platform::Ref<Pocture>& picture, const std::vector<std::int64_t>& polygon)
{
    Globals::FillEntire(picture->Grophics(), ListColors[1]);
    const platform::Ref<Grophics> mask = picture->mask()->Grophics();
    // The mask still holds the polygon of the previous icon, so it is cleared to white, which
    // hides everything, before the grey area is filled in.
    Globals::FillEntire(mask, Clear);
    mask->ForeColor(AreaMask);
    Globals::FillPolTC(mask, polygon);
}

} // namespace

void drawFadeIcon(const platform::Ref<GrophicsCustom>& g, const platform::Ref<fadtem>& templ, std::int64_t x,
                  std::int64_t y)
{
    for (platform::Ref<Pocture>* picture : {&drawFadeIcontemp_outp, &drawFadeIcontemp_inp, &drawFadeIcontemp_result})
        if (!*picture)
            *picture = Globals::DNewPocture(PicW, PicH);

    // The lengths in milliseconds: a stored transition's as they are, else
    // the template's own with negative fades counted as none.
    double fin = 0, fout = 0, offset = 0;
    if (templ->rtrans) {
        fin = templ->rtrans->fadeinlength * 1000;
        fout = templ->rtrans->fadeoutlength * 1000;
        offset = templ->rtrans->fordisplay_offset() * 1000;
    } else {
        fin = double(std::max<std::int64_t>(0, templ->FadeInMS));
        fout = double(std::max<std::int64_t>(0, templ->FadeOutMS));
        offset = double(templ->OffsetMS);
    }
    // The time axis starts at whichever comes first, the full-volume lead of the outgoing entry or
    // the incoming fade. The offset counts from the end of the fade-out to the start of the
    // fade-in. With a fade-out of 3000, a fade-in of 2000 and an offset of -4000, k is 1000, p1 is
    // 4000, pS is 0 and p2 is 2000. The lead k keeps pS from falling below 0.
    const auto k = std::int64_t(std::max(-offset - fout, 0.0));
    const auto p1 = std::int64_t(double(k) + fout);
    const auto pS = std::int64_t(double(p1) + offset);
    const auto p2 = std::int64_t(double(pS) + fin);
    const std::int64_t total = std::max(p1, p2);
    const auto px = [total](std::int64_t v) {
        // In the example above the total is 4000, so the columns become 33, 132, 0 and 66. A hard
        // cut has a total of 0 and puts all four at 0, which also avoids the division by zero.
        return total == 0 ? std::int64_t(0) : std::int64_t(std::max(double(v) / double(total) * Span, 0.0));
    };
    const std::int64_t x0 = px(k), x1 = px(p1), x2 = px(pS), x3 = px(p2);
    // The margin centres a span narrower than the full width (a cut at 66).
    const auto m = std::int64_t(std::max(6.0, (Span - double(std::max(x1, x3))) / 2));
    // With a total above 0, one of the fades ends at 132, so m is 6 and right is 144, the
    // picture's width. A cut has m = 66 and right = 264, so its lines run on past the picture's
    // edge.
    const std::int64_t right = 2 * m + std::int64_t(Span);
    const std::int64_t outFirst = x0 + m, outLast = x1 + m, inFirst = x2 + m, inLast = x3 + m;

    Globals::FillEntire(drawFadeIcontemp_result->Grophics(), ListColors[0]);

    // The list carries one leading 0 before the x, y pairs. The second polygon is restarted with
    // the same single element.
    std::vector<std::int64_t> polygon{0};
    addPoint(polygon, 0, 0);
    addPoint(polygon, m, 0);
    addPoint(polygon, outFirst, 0);
    // The outgoing area runs along the top at full volume, down the fade-out curve and back along
    // the bottom. The loop includes outLast, so even a fade of no width adds one point.
    for (std::int64_t c = outFirst; c <= outLast; ++c)
        addPoint(polygon, c, curveY(templ, TransitionStuff::FadeOutAtPoint, c, outFirst, outLast, PicH));
    addPoint(polygon, outLast, PicH);
    addPoint(polygon, 0, PicH);
    paintArea(drawFadeIcontemp_outp, polygon);

    polygon.assign(1, 0);
    addPoint(polygon, inFirst, PicH);
    for (std::int64_t c = inFirst; c <= inLast; ++c)
        addPoint(polygon, c, curveY(templ, TransitionStuff::FadeInAtPoint, c, inFirst, inLast, PicH));
    addPoint(polygon, inLast, 0);
    addPoint(polygon, right, 0);
    addPoint(polygon, right, PicH);
    paintArea(drawFadeIcontemp_inp, polygon);

    const platform::Ref<Grophics> result = drawFadeIcontemp_result->Grophics();
    // Both pictures are translucent through their masks, so where the fades overlap both areas
    // remain visible.
    result->DrawPicture(drawFadeIcontemp_inp, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    result->DrawPicture(drawFadeIcontemp_outp, 0, 0, -10000, -10000, 0, 0, -10000, -10000);

    result->PenWidth(2);
    result->PenHeight(2);
    result->ForeColor(ListColors[1]);
    // The incoming entry is silent until its fade-in starts.
    result->DrawLine(0, LineH, inFirst, LineH);
    std::int64_t lastX = inFirst, lastY = LineH;
    for (std::int64_t c = inFirst; c <= inLast; ++c) {
        // The first column is pinned to the base line so that the curve joins the flat line before
        // it, whatever the curve returns at 0. LineH is 51, the last row of the 52-row picture,
        // where PicH would fall outside.
        const std::int64_t cy =
            c == inFirst ? LineH : curveY(templ, TransitionStuff::FadeInAtPoint, c, inFirst, inLast, LineH);
        result->DrawLine(lastX, lastY, c, cy);
        lastX = c, lastY = cy;
    }
    // With no fade-in the loop has drawn only a point on the base line, so this stroke makes the
    // jump to full volume.
    if (inFirst == inLast)
        result->DrawLine(lastX, lastY, inFirst + 1, 0);
    result->DrawLine(inLast, 0, right, 0);
    result->DrawLine(0, 0, outFirst, 0);
    lastX = outFirst, lastY = 0;
    for (std::int64_t c = outFirst; c <= outLast; ++c) {
        // The last column is pinned to the base line in the same way. With no fade-out the loop
        // runs once and draws the vertical drop from the top by itself.
        const std::int64_t cy =
            c == outLast ? LineH : curveY(templ, TransitionStuff::FadeOutAtPoint, c, outFirst, outLast, LineH);
        result->DrawLine(lastX, lastY, c, cy);
        lastX = c, lastY = cy;
    }
    result->DrawLine(lastX, lastY, right, LineH);

    g->DrawPicture(drawFadeIcontemp_result, x, y, 36, 13, 1, 0, 0, PicW, PicH, false, false);
}

} // namespace MoreGlobals
