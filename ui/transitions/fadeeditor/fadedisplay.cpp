/*
 * Draws a fade template as two wave lanes cut to their level curves, and lets the user drag the
 * bar of its sample. axisOf lays both fades on one millisecond axis, ColumnsOf scales that axis to
 * pixel columns, and DrawContent turns the columns into mask polygons on cached pictures, which it
 * then draws. Drawing also leaves samplestart and samplelength behind for MouseDown's hit test, so
 * a drawing has to come before a grab. MouseDrag writes the new offset straight into the shown
 * template and redraws; MouseUp reports it to the owner.
 */
#include "ui/transitions/fadeeditor/fadedisplay.h"

#include "model/transitions/fadtem.h"
#include "platform/color.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>
#include <vector>

using platform::Ref;

namespace {

// With lanes 50 high, the outgoing one fills rows 1 to 50 and the incoming one rows 71 to 120,
// leaving the strip rows 54 to 67; a change to one top or height affects the others.
constexpr std::int64_t kOutTop = 1;
constexpr std::int64_t kStripTop = 54;
constexpr std::int64_t kInTop = 71;
constexpr std::int64_t kStripHeight = 14;
const platform::Color kClear{255, 255, 255};
const platform::Color kOpaque{0, 0, 0};

// A fade's relative position at column x; a fade of no width is over at
// its own column.
double fadeAt(std::int64_t x, std::int64_t start, std::int64_t end)
{
    return end == start ? 1.0 : double(x - start) / double(end - start);
}

Ref<Pocture> lanePicture(std::int64_t width, std::int64_t height, const Ref<giffext>& skin)
{
    const Ref<Pocture> picture = Globals::DNewPocture(std::max<std::int64_t>(1, width), height);
    if (skin)
        picture->Grophics()->DrawPicture(skin, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return picture;
}

// The time axis in milliseconds: the fade-out from a to b, the fade-in from
// c to d, over the span max(b, d).
struct FadeAxis {
    std::int64_t a, b, c, d, span;
};

FadeAxis axisOf(const fadtem& t)
{
    FadeAxis axis{};
    // A negative offset longer than the fade-out would start the incoming fade before 0, so the
    // outgoing fade moves right instead. FadeOutMS 2000, OffsetMS -3000 and FadeInMS 4000 give a
    // 1000, b 3000, c 0, d 4000 and span 4000.
    axis.a = std::max<std::int64_t>(0, -(t.OffsetMS + t.FadeOutMS));
    axis.b = axis.a + t.FadeOutMS;
    axis.c = axis.b + t.OffsetMS;
    axis.d = axis.c + t.FadeInMS;
    axis.span = std::max(axis.b, axis.d);
    return axis;
}

} // namespace

FadeDisplay::Columns FadeDisplay::ColumnsOf(const fadtem& templ)
{
    const FadeAxis axis = axisOf(templ);
    const std::int64_t span = axis.span;
    const auto column = [span](std::int64_t v) -> std::int64_t {
        if (span <= 0)
            return 0;
        return std::int64_t(std::max(double(v) / double(span) * double(kDrawWidth), 0.0));
    };
    Columns result;
    // With a positive span the later fade end falls on column 554, so the margin is 16. The
    // halving matters for a zero span, where it gives 277.
    result.margin = std::max<std::int64_t>(kMargin, (kDrawWidth - std::max(column(axis.b), column(axis.d))) / 2);
    result.outStart = column(axis.a) + result.margin;
    result.outEnd = column(axis.b) + result.margin;
    result.inStart = column(axis.c) + result.margin;
    result.inEnd = column(axis.d) + result.margin;
    return result;
}

void FadeDisplay::DrawNill()
{
    transition = nullptr;
    Draw(nullptr, false, false);
}

void FadeDisplay::makePictures()
{
    // Each picture is made once, at the width the control has on the first draw; later draws redo
    // only its mask.
    if (!inp)
        inp = lanePicture(wid, kLaneHeight, ProGrophics::dptransitionwavePocture);
    if (!outp)
        outp = lanePicture(wid, kLaneHeight, ProGrophics::dptransitionwavePocture);
    if (!samplep)
        samplep = lanePicture(wid, kStripHeight, ProGrophics::DPTransitionSmallWavePocture);
}

void FadeDisplay::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    makePictures();
    if (!transition)
        return;
    const fadtem& t = *transition;
    const Columns k = ColumnsOf(t);

    // The outgoing lane: opaque left of its fade, the band under the level
    // curve during it, clear after it.
    const Ref<Grophics> out = outp->mask()->Grophics();
    out->ForeColor(kClear);
    out->FillRect(0, 0, wid, kLaneHeight);
    out->ForeColor(kOpaque);
    // The leading 0 is a filler: the x, y pairs begin at index 1. The curve's value times 50 is
    // used directly as y from the top, so 0.5 gives row 25 and the polygon fills what lies below
    // it.
    std::vector<std::int64_t> points{0, 0, 0, k.margin, 0, k.outStart, 0};
    for (std::int64_t x = k.outStart; x <= k.outEnd; ++x) {
        points.push_back(x);
        points.push_back(std::int64_t(kLaneHeight * TransitionStuff::FadeOutAtPoint(transition,
                                                                                      fadeAt(x, k.outStart, k.outEnd))));
    }
    points.insert(points.end(), {k.outEnd, kLaneHeight, 0, kLaneHeight});
    out->FillPolygon(points);

    // The incoming lane: clear before its fade, the band under the curve
    // during it, opaque from its end to the lanes' right end.
    const Ref<Grophics> in = inp->mask()->Grophics();
    in->ForeColor(kClear);
    in->FillRect(0, 0, wid, kLaneHeight);
    in->ForeColor(kOpaque);
    const std::int64_t right = kDrawWidth + 2 * k.margin;
    points = {0, k.inStart, kLaneHeight};
    for (std::int64_t x = k.inStart; x <= k.inEnd; ++x) {
        points.push_back(x);
        points.push_back(std::int64_t(kLaneHeight * TransitionStuff::FadeInAtPoint(transition,
                                                                                     fadeAt(x, k.inStart, k.inEnd))));
    }
    points.insert(points.end(), {k.inEnd, 0, right, 0, right, kLaneHeight});
    in->FillPolygon(points);

    g->DrawPicture(inp, 0, kInTop, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->DrawPicture(outp, 0, kOutTop, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);

    if (t.SampleName.isEmpty())
        return;
    const auto span = double(axisOf(t).span);
    // The length times 1000 is set against a span in milliseconds: 2 on a span of 4000 makes a bar
    // 277 pixels wide. An offset of 0.25 starts it 138.5 pixels after the fixed margin, at column
    // 154.
    samplelength = span > 0 ? std::max(t.SampleLengthDisplay * 1000 / span * kDrawWidth, 0.0) : 0;
    samplestart = std::max(0.0, t.SampleOffset * kDrawWidth);
    const Ref<Grophics> strip = samplep->mask()->Grophics();
    strip->ForeColor(kClear);
    Globals::FillEntire(strip);
    strip->ForeColor(kOpaque);
    strip->FillRect(std::int64_t(kMargin + samplestart), 1, std::int64_t(samplelength), 12);
    g->DrawPicture(samplep, 0, kStripTop, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

bool FadeDisplay::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (!transition || transition->SampleName.isEmpty())
        return false;
    const double left = kMargin + samplestart;
    // The rows reach slightly beyond the strip's 54 to 67. Both side comparisons are strict, so a
    // bar of zero length can't be grabbed.
    if (y < 53 || y > 69 || !(double(x) > left && double(x) < left + samplelength))
        return false;
    mousedownstartvalue = transition->SampleOffset;
    mousedownstartx = x;
    return true;
}

void FadeDisplay::MouseDrag(std::int64_t x, std::int64_t)
{
    if (!transition)
        return;
    transition->SampleOffset =
        std::min(1.0, std::max(0.0, double(x - mousedownstartx) / double(kDrawWidth) + mousedownstartvalue));
    // The anchor follows the pointer on each step. After a drag past either end the bar therefore
    // moves again as soon as the pointer turns back, without first covering the overshoot.
    mousedownstartvalue = transition->SampleOffset;
    mousedownstartx = x;
    Draw(nullptr, false, false);
}

void FadeDisplay::MouseUp(std::int64_t, std::int64_t)
{
    if (transition)
        OffsetUpdated(transition->SampleOffset);
}
