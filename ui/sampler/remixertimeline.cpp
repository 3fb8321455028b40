#include "ui/sampler/remixertimeline.h"

#include "base/globals/globalobjects.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/sampler/samplersourceview.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void RemixerTimeline::SetWaveform(const Ref<platform::MemoryBlock>& data)
{
    laststart = -1;
    lastlength = -1;
    points.clear();
    hasWaveform = false;
    if (!data || data->Size() == 0)
        return;
    const double step = double(data->Size() / 4) / (double(wid) / 2);
    if (step <= 0)
        return;
    hasWaveform = true;
    const std::int64_t n = std::int64_t(std::ceil(double(wid) / 2)) - 1;
    double pos = 0, peak = 0;
    for (std::int64_t j = 0; j <= n; ++j) {
        double v = 0;
        if (step <= 1) {
            v = Globals::SingleValueResampled(data, pos);
        } else {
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
}

void RemixerTimeline::CreateWavePocture()
{
    ++skinRebuilds;
    if (const Ref<SamplerSourceView> source = samplersource.Get())
        SetWaveform(source->SourceWaveformData);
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
    // Without a duration there is no window to move.
    if (Duration == 0)
        return false;
    return windowStartX() != laststart || windowWidth() != lastlength;
}

void RemixerTimeline::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    lastdisabled = Disabledval;
    if (Disabledval)
        return;
    const std::int64_t w = Diwid(), h = Dihei();
    const std::int64_t half = wavehalf(), middle = wavehalfpoint();
    const auto drawWave = [&](platform::Color colour, std::int64_t from, std::int64_t to) {
        if (!hasWaveform)
            return;
        g->ForeColor(colour);
        for (std::size_t j = 0; j < points.size(); ++j) {
            const auto x = std::int64_t(2 * j);
            if (x < from || x >= to)
                continue;
            const auto top = std::int64_t(double(middle) - points[j] * double(half));
            const auto bottom = std::int64_t(points[j] * double(half) + double(middle));
            g->DrawLine(x, top, x, bottom);
            g->DrawLine(x + 1, top, x + 1, bottom);
        }
    };
    g->ForeColor(platform::Color{0x24, 0x27, 0x2d});
    g->FillRect(0, 0, w, h);
    drawWave(platform::Color{0x7a, 0x84, 0x90}, 0, w);
    if (Duration == 0)
        return;
    const std::int64_t x = windowStartX(), width = windowWidth();
    if (hasWaveform) {
        g->ForeColor(platform::Color{0x3c, 0x55, 0x70});
        g->FillRect(x, 0, width, h);
        drawWave(platform::Color{0xd0, 0xd8, 0xe0}, x, x + width);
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
        PositionChangeStart = StartPosition();
        Move(x);
        return true;
    }
    const std::int64_t now = platform::Ticks();
    if (now - lastclick <= Globals::DoubleClickTime) {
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
    Positionchanged(newposition);
    newposition = -1;
}

void RemixerTimeline::Open() { AcceptRepeatMouseDrag = true; }
