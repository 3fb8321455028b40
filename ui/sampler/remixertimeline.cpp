/*
 * Turns a source's overview into a waveform mask, paints it through two tiled pictures, and
 * converts presses and drags into a new window start. SetWaveform builds the mask; DrawContent
 * cuts it into the tiles and records the window's x and width. ContentChanged compares against
 * that record and MouseDown hit-tests against it, so both work from what was last drawn. During a
 * drag newposition stands in for Position, until MouseUp reports and clears it.
 */
#include "ui/sampler/remixertimeline.h"

#include "base/globals/globalobjects.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/sampler/samplersourceview.h"
#include "ui/sampler/samplerwavetiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ref;

namespace {

const platform::Color kTimelineHidden{255, 255, 255};
const platform::Color kTimelineShown{0, 0, 0};

// The mask of the picture emptied (all hidden), then drawn on in black.
Ref<Grophics> clearedMask(const Ref<Pocture>& picture, std::int64_t width, std::int64_t height)
{
    const Ref<Grophics> g = picture->mask()->Grophics();
    g->ForeColor(kTimelineHidden);
    g->FillRect(0, 0, width, height);
    g->ForeColor(kTimelineShown);
    return g;
}

} // namespace

void RemixerTimeline::SetWaveform(const Ref<platform::MemoryBlock>& data)
{
    // Minus one in both marks the waveform as not yet drawn: ContentChanged then answers true with
    // or without a duration, since DrawContent stores 0 and 0 in the one case and a width of at
    // least 10 in the other.
    laststart = -1;
    lastlength = -1;
    points.clear();
    WaveMask = nullptr;
    if (!data || data->Size() == 0)
        return;
    // Samples per point, at one point for every two columns: 4000 bytes are 1000 floats, and a
    // width of 400 has 200 points, so step is 5.
    const double step = double(data->Size() / 4) / (double(wid) / 2);
    if (step <= 0)
        return;
    const std::int64_t n = std::int64_t(std::ceil(double(wid) / 2)) - 1;
    double pos = 0, peak = 0;
    for (std::int64_t j = 0; j <= n; ++j) {
        double v = 0;
        if (step <= 1) {
            v = Globals::SingleValueResampled(data, pos);
        } else {
            // The reads are summed, not averaged: each point takes the same k + 1 reads, so the
            // division by peak cancels the count. A step of 2.5 reads at pos, pos + 1 and pos +
            // 2.5.
            const auto k = std::int64_t(std::floor(step));
            for (std::int64_t i = 0; i < k; ++i)
                v += Globals::SingleValueResampled(data, pos + double(i));
            v += Globals::SingleValueResampled(data, pos + step);
        }
        peak = std::max(peak, v);
        points.push_back(v);
        pos += step;
    }
    // An all-zero overview stays a flat line rather than 0/0.
    for (double& v : points)
        v = peak > 0 ? v / peak : 0;
    // The shape: the top edge left to right, the bottom edge back.
    WaveMask = Globals::DNewPocture(std::max<std::int64_t>(1, wid), std::max<std::int64_t>(1, hei));
    const Ref<Grophics> g = WaveMask->Grophics();
    g->ForeColor(kTimelineHidden);
    g->FillRect(0, 0, wid, hei);
    g->ForeColor(kTimelineShown);
    std::vector<std::int64_t> polygon;
    polygon.reserve(4 * points.size());
    const double half = double(wavehalf()), middle = double(wavehalfpoint());
    for (std::size_t j = 0; j < points.size(); ++j) {
        polygon.push_back(std::int64_t(2 * j));
        polygon.push_back(std::int64_t(middle - points[j] * half));
    }
    for (std::size_t j = points.size(); j-- > 0;) {
        polygon.push_back(std::int64_t(2 * j));
        polygon.push_back(std::int64_t(points[j] * half + middle));
    }
    g->FillPolygon(polygon);
    // Each point's own column pair, so that a flat (all-zero) overview still
    // shows its middle line, which the polygon alone leaves empty.
    for (std::size_t j = 0; j < points.size(); ++j) {
        const auto top = std::int64_t(middle - points[j] * half);
        const auto bottom = std::int64_t(points[j] * half + middle);
        g->FillRect(std::int64_t(2 * j), top, 2, bottom - top + 1);
    }
}

void RemixerTimeline::CreateWavePocture()
{
    ++skinRebuilds;
    makeTiles();
    // The points depend on the width, so a resized strip needs them computed again. If the source
    // view is gone, the old mask stays.
    if (const Ref<SamplerSourceView> source = samplersource.Get())
        SetWaveform(source->SourceWaveformData);
}

void RemixerTimeline::makeTiles()
{
    wavePocture = tiledWavePicture(wid, waveheight(), ProGrophics::DPsamplertimelineWavePocture);
    SelWavePocture = tiledWavePicture(wid, waveheight(), ProGrophics::dpsamplertimelinewavePoctureSelected);
}

void RemixerTimeline::Disabled(bool value)
{
    if (value == Disabledval)
        return;
    Disabledval = value;
    Draw(nullptr, false, false);
}

std::int64_t RemixerTimeline::windowStartX() const
{
    const double shown = newposition != -1 ? newposition : Position;
    return Duration > 0 ? std::int64_t(double(wid) * shown / Duration) : 0;
}

std::int64_t RemixerTimeline::windowWidth() const
{
    return Duration > 0 ? std::max<std::int64_t>(10, std::int64_t(double(wid) * WindowLength / Duration)) : 0;
}

bool RemixerTimeline::ContentChanged()
{
    if (Disabledval != lastdisabled)
        return true;
    // Without a duration there is no window to move; a new waveform is
    // still a change.
    if (Duration == 0)
        return laststart == -1 && lastlength == -1;
    // Compared in whole columns, so a smaller move of Position needs no redraw: at width 400 and
    // Duration 20, positions 5 and 5.02 both give x 100.
    return windowStartX() != laststart || windowWidth() != lastlength;
}

void RemixerTimeline::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Recorded before the early return; otherwise a strip just disabled would go on reporting a
    // change.
    lastdisabled = Disabledval;
    if (Disabledval)
        return;
    if (!wavePocture || !SelWavePocture)
        makeTiles();
    const std::int64_t h = waveheight();
    const auto drawWhole = [&g](const Ref<Pocture>& picture) {
        g->DrawPicture(picture, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    };
    // The waveform in the normal tile.
    if (WaveMask) {
        // This tile's mask is cut again below for the window, so the waveform has to be painted
        // before that.
        clearedMask(wavePocture, wid, h)->DrawPicture(WaveMask, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
        drawWhole(wavePocture);
    }
    if (Duration == 0) {
        laststart = 0;
        lastlength = 0;
        return;
    }
    const std::int64_t x = windowStartX(), width = windowWidth();
    if (WaveMask) {
        // The window as a solid stretch of the normal tile, the waveform
        // inside it in the selected tile.
        clearedMask(wavePocture, wid, h)->FillRect(x, 0, width, h);
        clearedMask(SelWavePocture, wid, h)->DrawPicture(WaveMask, x, 0, width, h, x, 0, width, h);
        // Normal tile first: the other order would paint the solid window over the waveform inside
        // it.
        drawWhole(wavePocture);
        drawWhole(SelWavePocture);
    }
    laststart = x;
    lastlength = width;
}

bool RemixerTimeline::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (Disabledval)
        return false;
    if (laststart < x && x < laststart + lastlength) {
        mousedown();
        IsDown = true;
        startx = x;
        // Taken once per press, so that Move adds the whole distance from startx to a fixed start
        // instead of adding up steps.
        PositionChangeStart = StartPosition();
        Move(x);
        return true;
    }
    const std::int64_t now = platform::Ticks();
    if (now - lastclick <= Globals::DoubleClickTime) {
        // The upper limit keeps the window's end inside the source: with Duration 20 and
        // WindowLength 4, a click at 18 starts it at 16.
        const double start =
            std::min(Duration - WindowLength, std::max(0.0, double(x) / double(std::max<std::int64_t>(1, wid)) * Duration));
        DisplayPositionChange(start);
        Positionchanged(start);
        Draw(nullptr, false, false);
        lastclick = 0;
        return false;
    }
    lastclick = now;
    return false;
}

void RemixerTimeline::Move(std::int64_t x)
{
    const double start = double(x - startx) / double(std::max<std::int64_t>(1, wid)) * Duration + PositionChangeStart;
    newposition = std::min(Duration - WindowLength, std::max(0.0, start));
    DisplayPositionChange(newposition);
    Draw(nullptr, false, false);
}

void RemixerTimeline::MouseUp(std::int64_t x, std::int64_t)
{
    mouseup();
    Move(x);
    IsDown = false;
    // The report must come before the reset, which hands the drawing back to Position; if the
    // owner has not stored the new start by then, the window jumps back at the next draw.
    Positionchanged(newposition);
    newposition = -1;
}

void RemixerTimeline::Open() { AcceptRepeatMouseDrag = true; }
