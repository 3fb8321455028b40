/*
 * Renders a stretch of audio amplitude as a filled polygon on the picture's mask, and skips the
 * work while the last rendering still serves. Draw asks NeedsDraw, then clears the mask, seeks the
 * decoder's display buffer, scales its values into points and fills them. At the end it records
 * zoom, scale, decoded length and covered seconds, which the next call is compared with. NeedsDraw
 * is not a pure query, as its rate limit moves lt.
 */
#include "ui/decks/wavecpic.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// A decoder kind whose files have no display buffers to draw.
constexpr std::int64_t noDisplayType = 10;
// Decoding that moved on by more than this many seconds renders again.
constexpr double decodedStep = 30;
// Progressive renderings while decoding: at most one per this many ticks.
constexpr std::int64_t progressiveTicks = 40;

} // namespace

wavecpic::wavecpic(std::int64_t width, std::int64_t height, std::int64_t depth, double widthfactor)
    : Pocture(width, height, depth), kbuffersize(std::int64_t(2265 * widthfactor))
{
    // A factor of 1 gives 2265 values, drawn 4530 pixels wide, and 2266 elements here. The max
    // keeps the size valid for a negative factor.
    pointd.assign(std::size_t(std::max<std::int64_t>(kbuffersize, 0) + 1), 0.0);
}

double wavecpic::nzoom() const
{
    return pla && pla->wholewave == 1 ? -1 : nzoomv;
}

void wavecpic::addit(const Ref<pconv>& conv, double a, double b, double c)
{
    if (!conv)
        return;
    conv->Dispbuf_setfloat(dispbuf_idx, 0, a);
    conv->Dispbuf_setfloat(dispbuf_idx, 1, b);
    conv->Dispbuf_setfloat(dispbuf_idx, 2, c);
}

void wavecpic::Setwhole(std::int64_t count)
{
    nzoomv = -1;
    kbuffersize = count;
    // The whole-file values must fit, however many the count asks for.
    if (std::int64_t(pointd.size()) < count + 1)
        pointd.assign(std::size_t(count + 1), 0.0);
}

bool wavecpic::NeedsDraw(double start, double written)
{
    if (clearb)
        return true;
    if (written != -1 && written - curwrite > decodedStep)
        return true;
    if (written == -1 && curwrite != -1)
        return true;
    const auto progressive = [this] {
        const std::int64_t now = platform::Ticks();
        if (now > lt) {
            // A true answer uses up the slot: asked at tick 1000, it sets lt to 1040, and the next
            // true comes at 1041 or later.
            lt = now + progressiveTicks;
            return true;
        }
        return false;
    };
    if (nzoom() == -1) {
        if (written == -1)
            return lt != 0;
        return progressive();
    }
    if (start < position || nzoom() != pZoom)
        return true;
    // At zoom 2 with 2265 values the picture covers 8.2 s, cut to 8. With outw 500, about 0.907 s,
    // a new rendering is due once start is more than about 6.19 s past position.
    const double covered = std::trunc(uc_pixeltosec(double(2 * kbuffersize)));
    const double margin = uc_pixeltosec(double(outw));
    if ((start - position) + margin > covered - margin)
        return true;
    // The last rendering held less audio than its width has room for, so it is refilled as
    // decoding goes on. After decoding, bufsizesec is the whole span and this no longer holds.
    if (covered > bufsizesec)
        return progressive();
    return false;
}

void wavecpic::Draw(double start, const Ref<pconv>& conv, std::int64_t reset)
{
    if (!conv)
        return;
    const std::int64_t b = dispbuf_idx;
    const std::int64_t k = kbuffersize;
    const double target = double(conv->dispbuf_curmax(b)) * double(heighthalf);
    const Ref<::Grophics>& g = mask()->Grophics();
    const double q = uc_pixeltosec2(1);
    const double written = std::trunc(double(conv->dispbuf_curwrite(b)));
    // Makes the whole-wave branch of NeedsDraw answer false, so a finished whole wave isn't
    // rendered on every call.
    if (written == -1)
        lt = 0;
    const auto clearMask = [&] {
        // Snaps the left edge down to a whole drawn value. At zoom 2 a value lasts 0.003628 s, so
        // start 10 gives about 9.9991; position stays at or before start, as NeedsDraw expects.
        position = q != 0 ? std::floor(start / q) * q : start;
        g->ForeColor(platform::Color{255, 255, 255});
        g->FillRect(0, 0, width(), height());
    };
    if (conv->Convtype() == noDisplayType) {
        clearMask();
        return;
    }
    if (!(std::abs(target - pMax) > 0.1) && !NeedsDraw(start, written))
        return;
    clearMask();
    if (reset == 1) {
        conv->Dispbuf_setfloat(b, 0, -1);
        conv->Dispbuf_setfloat(b, 1, -1);
    }
    const double zoom = nzoom();
    conv->Dispbuf_renormalize(b, zoom);
    conv->Dispbuf_seek(b, float(position), float(zoom));
    const bool whole = zoom == -1;
    conv->Dispbuf_setint(b, 0, whole ? k : 0);
    // Visibility 1 gives black, 0.6 gives 102, and 0 gives 255, the white of the cleared mask.
    const auto grey = std::int64_t(std::lround((1 - Visibility) * 255));
    const auto level = std::uint8_t(std::clamp<std::int64_t>(grey, 0, 255));
    g->ForeColor(platform::Color{level, level, level});

    // Coordinates start at index 1, x before y, and element 0 stays unused. Mode 0 needs an upper
    // and a lower edge, modes 1 and 2 one edge plus two baseline points; another mode gives 0 and
    // draws nothing.
    const std::int64_t bound = pointsmode == 0 ? 4 * k : (pointsmode == 1 || pointsmode == 2) ? 2 * k + 4 : 0;
    if (std::int64_t(points.size()) != bound + 1)
        points.assign(std::size_t(bound + 1), 0);
    std::vector<double> z(std::size_t(std::max<std::int64_t>(k, 0)), 0.0);
    if (whole) {
        if (std::int64_t(pointd.size()) < k + 1)
            pointd.assign(std::size_t(k + 1), 0.0);
        double m = 0;
        // The peak must be known before scaling, hence two passes. With a peak of 0.5 and
        // heighthalf 40, f is 1.6 and the peak stands 32 pixels high; silence gives f 0, not a
        // division by zero.
        for (std::int64_t i = 0; i < k; ++i) {
            pointd[std::size_t(i)] = double(conv->dispbuf_value(b));
            m = std::max(m, pointd[std::size_t(i)]);
        }
        // The loudest value reaches 80 % of the full scale.
        const double f = m > 0 ? 0.8 / m : 0;
        for (std::int64_t i = 0; i < k; ++i)
            z[std::size_t(i)] = pointd[std::size_t(i)] * f * double(heighthalf);
    } else {
        for (std::int64_t i = 0; i < k; ++i) {
            z[std::size_t(i)] = double(conv->dispbuf_value(b)) * double(heighthalf);
        }
    }
    const std::int64_t mid = heightmiddlepoint;
    auto at = [&](std::int64_t index) -> std::int64_t& { return points[std::size_t(index)]; };
    for (std::int64_t i = 0; i < k && bound > 0; ++i) {
        const double zi = z[std::size_t(i)];
        switch (pointsmode) {
        case 0:
            at(2 * i + 1) = 2 * i;
            at(2 * i + 2) = std::int64_t(double(mid) - zi);
            // The lower edge is stored backwards so the outline closes. With k = 3, value 0 fills
            // 1, 2 and 11, 12, while value 2 fills 5, 6 and 7, 8.
            at(4 * k - 1 - 2 * i) = 2 * i;
            at(4 * k - 2 * i) = std::int64_t(double(mid) + zi);
            break;
        case 1:
            at(2 * i + 1) = 2 * i;
            at(2 * i + 2) = std::int64_t(double(mid) - zi);
            break;
        case 2:
            at(2 * i + 1) = 2 * i;
            at(2 * i + 2) = std::int64_t(double(mid) + zi);
            break;
        }
    }
    if ((pointsmode == 1 || pointsmode == 2) && k > 0) {
        // Close the outline along the baseline.
        at(2 * k + 1) = 2 * (k - 1);
        at(2 * k + 2) = mid;
        at(2 * k + 3) = 0;
        at(2 * k + 4) = mid;
    }
    if (bound > 0 && k > 0)
        Globals::FillPolTC(g, points);

    pMax = target;
    // uc_sectopixel divides by pZoom, so whole-wave mode stores the buffer's own figure instead of
    // the marker -1.
    pZoom = whole ? double(conv->dispbuf_floatf(b, 0)) : zoom;
    clearb = false;
    curwrite = written;
    const double span = uc_pixeltosec(double(2 * k));
    // While decoding, only the decoded part counts: written 12, position 9 and a span of 8.2 give
    // 3 s.
    bufsizesec = written == -1 ? span : std::min(written - position, span);
}
