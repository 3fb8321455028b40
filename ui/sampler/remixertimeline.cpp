#include "ui/sampler/remixertimeline.h"

#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/sampler/samplersourceview.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

using platform::Ref;

void RemixerTimeline::SetWaveform(const Ref<platform::MemoryBlock>& data)
{
    waveform = data ? data : platform::New<platform::MemoryBlock>();
    DrawDirt();
}

double RemixerTimeline::clamped(double seconds) const
{
    return std::clamp(seconds, 0.0, std::max(0.0, Duration - WindowLength));
}

double RemixerTimeline::timeAt(std::int64_t x) const
{
    const std::int64_t w = Diwid();
    return w > 0 ? double(x) / double(w) * Duration : 0;
}

bool RemixerTimeline::MouseDown(std::int64_t x, std::int64_t, bool)
{
    const double at = timeAt(x);
    if (Duration > 0 && at >= Position && at <= Position + WindowLength) {
        dragging = true;
        dragX = x;
        dragStart = StartPosition();
        return true;
    }
    dragging = false;
    const double now = platform::Microseconds();
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 1000.0;
    if (now - lastOutsideClick <= interval) {
        lastOutsideClick = -1e18;
        Position = clamped(at);
        DisplayPositionChange(Position);
        Positionchanged(Position);
        DrawDirt();
    } else {
        lastOutsideClick = now;
    }
    return true;
}

void RemixerTimeline::MouseDrag(std::int64_t x, std::int64_t)
{
    if (!dragging)
        return;
    const double moved = clamped(dragStart + timeAt(x - dragX));
    if (moved == Position)
        return;
    Position = moved;
    DisplayPositionChange(Position);
    DrawDirt();
}

void RemixerTimeline::MouseUp(std::int64_t, std::int64_t)
{
    if (!dragging)
        return;
    dragging = false;
    Positionchanged(Position);
}

void RemixerTimeline::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = Diwid(), h = Dihei();
    g->ForeColor(platform::Color{0x24, 0x27, 0x2d});
    g->FillRect(0, 0, w, h);
    if (Duration <= 0)
        return;
    // The marker: the part of the source the view shows.
    const auto x1 = std::int64_t(Position / Duration * double(w));
    const auto x2 = std::int64_t((Position + WindowLength) / Duration * double(w));
    g->ForeColor(platform::Color{0x3c, 0x55, 0x70});
    g->FillRect(x1, 0, std::max<std::int64_t>(2, std::min(w, x2) - x1), h);
    // The waveform, at the source's rate: a source shorter than the strip
    // leaves the rest of it empty.
    const Ref<SamplerSourceView> source = samplersource.Get();
    const double blocksPerSecond = source ? double(source->SampleRate) / 80.0 : 0;
    const platform::MemoryBlock& peaks = *waveform;
    g->ForeColor(platform::Color{0x9a, 0xa4, 0xb0});
    for (std::int64_t x = 0; x < w && blocksPerSecond > 0; ++x) {
        const auto first = std::int64_t(timeAt(x) * blocksPerSecond);
        const auto last = std::max(first + 1, std::int64_t(timeAt(x + 1) * blocksPerSecond));
        if (first >= peaks.Size())
            break;
        int peak = 0;
        for (std::int64_t b = first; b < std::min<std::int64_t>(peaks.Size(), last); ++b)
            peak = std::max(peak, int(peaks.UInt8Value(b)));
        const std::int64_t half = peak * (h / 2 - 1) / 255;
        g->DrawLine(x, h / 2 - half, x, h / 2 + half);
    }
    g->ForeColor(platform::Color{0xd0, 0xd8, 0xe0});
    g->DrawRect(x1, 0, std::max<std::int64_t>(2, std::min(w, x2) - x1), h);
}
