// The source view drawn from its overview: the title and times in the
// header band, "- - -" without a source, the progress of a load, the wave
// outline from 24 down, the clip start, clip end and preview lines, the
// selection LEDs and the clip's two handles; and
// the mouse: the clip's handles in the bottom strip dragged, the waveform
// dragged to scroll (on past the edges), a double click in the strip for
// the clip start or end, a right click for the lists' entries, a drop of a
// playlist entry loads it.
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/system/keyboardstate.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/sampler/samplersourceview.h"
#include "ui/sampler/samplerwavetiles.h"
#include "base/settings/prefs.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/grophics.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ref;

void SamplerSourceView::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // No background of its own: the panel's shows through.
    const std::int64_t width = Diwid(), height = Dihei();
    if (LoadingMode) {
        // The skin's progress bar, unless the setting hides it.
        if (Globals::Prefs->Int(QStringLiteral("hidprog"), 0) == 0 && ProGrophics::DPProgressOff &&
            ProGrophics::DPProgress) {
            const std::int64_t left = (width - 156) / 2;
            g->DrawPicture(ProGrophics::DPProgressOff, left, 28, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
            const std::int64_t done = std::int64_t(double(ProGrophics::DPProgress->width()) * LoadingProgress);
            if (done > 0)
                g->DrawPicture(ProGrophics::DPProgress, left, 28, done, -10000, 1.0, 0, 0, done, -10000, false);
        }
        return;
    }
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->TextSize(10);
    g->TextFont(prefmo::devicefont);
    QString title = SampleRate() >= 1 ? SourceName : missingt;
    while (!title.isEmpty() && g->strWid(title, -1) > 280)
        title.chop(1);
    g->DrawStrTC(title, -1, 5, g->TextHYC(26, false, 1));
    // The times: the preview's position (or the length recorded so far, or
    // the clip start) and the clip's length.
    if (SampleRate() >= 1) {
        const double rate = double(SampleRate());
        const double first = FilePlay()     ? playbackpositionval
                             : IsRecording ? double(SourceLength()) / rate
                                           : double(ClipStart()) / rate;
        imageModul::DrawSmallDigits(g, Globals::FormatTimeWithMS(first), 446, 4, 0, 0);
        if (!IsRecording)
            imageModul::DrawSmallDigits(g, Globals::FormatTimeWithMS(double(ClipLength()) / rate), 520, 4, 0, 0);
    }
    if (!CurrentSourceOk()) {
        g->TextSize(16);
        const QString none = QStringLiteral("- - -");
        g->DrawStrTC(none, -1, std::int64_t((double(width) - g->strWid(none, -1)) / 2), g->TextHYC(height, false, 1));
        return;
    }
    // The wave picture: the skin's wave tiles, shown where its mask is
    // black; made again when the view's width changes.
    if (!WavePocture || WavePocture->width() != std::max<std::int64_t>(1, width))
        WavePocture = tiledWavePicture(width, kWaveHeight, ProGrophics::dpsamplerwavePocture);
    const Ref<Grophics> mask = WavePocture->mask()->Grophics();
    mask->ForeColor(platform::Color{255, 255, 255});
    mask->FillRect(0, 0, width, kWaveHeight);
    mask->ForeColor(platform::Color{0, 0, 0});
    // The outline: one point pair every two columns, from the top of the
    // wave picture.
    const std::int64_t d = 2 * (SamplePositionToWavePosition(ScrollPosition()) / 2);
    std::int64_t last = 2 * ((d + width - 1) / 2);
    last = std::min(last, SamplePositionToWavePosition(SourceLength()) - 1);
    std::vector<std::int64_t> top, bottom;
    if (SourceWaveformData) {
        const auto* values = reinterpret_cast<const float*>(SourceWaveformData->Data());
        const std::int64_t count = SourceWaveformData->Size() / 4;
        for (std::int64_t j = d; j <= last; j += 2) {
            double v = 0;
            for (std::int64_t k = 0; k <= InternalZoomValue; ++k) {
                const std::int64_t i = (InternalZoomValue + 1) * j + k;
                if (i >= 0 && i < count)
                    v = std::max(v, double(values[i]));
            }
            if (IsRecording)
                v = PollRecWaveMaxAmp > 0 ? v / PollRecWaveMaxAmp : 0;
            top.insert(top.end(), {j - d, std::int64_t(22 - std::max(0.0, 22 * v))});
            bottom.insert(bottom.end(), {j - d, std::int64_t(22 + std::max(1.0, 22 * v))});
        }
    }
    if (!top.empty()) {
        // The polygon's coordinates start at index 1, as everywhere in the
        // drawing layer.
        std::vector<std::int64_t> outline{0};
        outline.insert(outline.end(), top.begin(), top.end());
        for (std::size_t k = bottom.size(); k >= 2; k -= 2)
            outline.insert(outline.end(), {bottom[k - 2], bottom[k - 1]});
        Globals::FillPolTC(mask, outline);
    }
    // The markers invert a column of the mask: a line through the wave.
    const std::int64_t cs = SamplePositionToWavePosition(ClipStart() - ScrollPosition());
    const std::int64_t ce = cs + SamplePositionToWavePosition(ClipLength());
    if (!IsRecording) {
        const auto mark = [&](std::int64_t column) {
            if (column < 0 || column >= width)
                return;
            for (std::int64_t y = 0; y < kWaveHeight; ++y) {
                const platform::Color c = mask->Pixel(column, y);
                mask->Pixel(column, y, platform::Color{std::uint8_t(255 - c.red), std::uint8_t(255 - c.green),
                                                       std::uint8_t(255 - c.blue), 0});
            }
        };
        mark(cs);
        std::int64_t p = cs;
        if (playbackpositionval != -1) {
            p = playbackpositionfile ? SamplePositionToWavePosition(std::int64_t(
                                           playbackpositionval * double(SampleRate()) - double(ScrollPosition())))
                                     : cs + SamplePositionToWavePosition(std::int64_t(double(ClipLengthval) *
                                                                                      playbackpositionval));
            if (p != cs)
                mark(p);
        }
        if (ce != cs && ce != p)
            mark(ce);
    }
    g->DrawPicture(WavePocture, 0, 24, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // The selection LEDs under the wave, every 7 pixels along the clip, the
    // last one cut at the clip's end.
    if (const Ref<giffext>& led = ProGrophics::DPSampleSelectionLed) {
        const std::int64_t c = SamplePositionToWavePosition(ClipLength());
        const std::int64_t n = (c + 6) / 7;
        for (std::int64_t k = 0; k < n; ++k) {
            const std::int64_t x = cs + 7 * k;
            if (x > width)
                break;
            const std::int64_t w = k == n - 1 ? std::min(led->width(), c - 7 * k) : led->width();
            g->DrawPicture(led, x, height - 9, w, -10000, 1.0, 0, 0, w, -10000, false);
        }
    }
    if (IsRecording)
        return;
    // The clip's two handles, where their columns are near the view.
    if (const Ref<Pocture> handle = imageModul::giff(QStringLiteral("csamplersourceslider"))) {
        for (const std::int64_t column : {cs, ce})
            if (column >= -29 && column <= width + 29)
                g->DrawPicture(handle, column - 9, height - 11, -10000, -10000, 1.0, 0, 0, -10000, -10000, false,
                               false);
    }
}

bool SamplerSourceView::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (IsRecording)
        return false;
    if (RightClick()) {
        prefmo::viewPlaylistFilesMenu(platform::Self<sc>(this), x, y, nullptr);
        return true;
    }
    GrophicsLastX = x;
    if (y < Dihei() - 11) {
        GrophicsAdjustIndex = 2;
        GrophicsAdjustInitialValue = ScrollPosition();
        return true;
    }
    const std::int64_t cs = SamplePositionToWavePosition(ClipStart() - ScrollPosition());
    const std::int64_t ce = cs + SamplePositionToWavePosition(ClipLength());
    if (cs >= 0 && cs - 9 <= x && x < cs + 11) {
        GrophicsAdjustIndex = 0;
        GrophicsAdjustInitialValue = ClipStart();
        return true;
    }
    if (ce - 9 <= x && x <= ce + 11) {
        GrophicsAdjustIndex = 1;
        GrophicsAdjustInitialValue = ClipLength();
        return true;
    }
    // A click in the strip: the second at the same place within the
    // double-click time sets the clip start (with Shift the clip end).
    const std::int64_t now = platform::Ticks();
    if (now - lastclickticks < Globals::DoubleClickTime && x == lastdoubleclickx) {
        const std::int64_t frame = WavePositionToSamplePosition(x + SamplePositionToWavePosition(ScrollPosition()));
        if (Keyboard::AsyncShiftKey())
            ClipLength(std::max<std::int64_t>(0, frame - ClipStart()));
        else
            ClipStart(frame);
        lastclickticks = 0;
        Draw(nullptr, false, false);
        return false;
    }
    lastdoubleclickx = x;
    lastclickticks = now;
    return false;
}

void SamplerSourceView::MouseDrag(std::int64_t x, std::int64_t)
{
    const std::int64_t i = GrophicsAdjustIndex;
    const std::int64_t SL = SourceLength();
    const std::int64_t width = Diwid();
    std::int64_t& v = GrophicsAdjustInitialValue;
    std::int64_t m = 0;
    if (x >= 1 && x < width) {
        m = x - GrophicsLastX;
    } else {
        // Outside the view the travel so far becomes the reference, and the
        // view scrolls on by a fifth of the distance from its edge.
        const std::int64_t travel = WavePositionToSamplePosition(x - GrophicsLastX);
        if (i == 1)
            v = std::min(SL - ClipStart(), v + travel);
        else if (i == 0)
            v = std::min(SL - WavePositionToSamplePosition(40), v + travel);
        else
            v = v - travel;
        GrophicsLastX = x;
        const double before = double(WavePositionToSamplePosition(x)) / 5;
        const double after = double(WavePositionToSamplePosition(x - width)) / 5;
        const double upper = i == 1 ? double(SL - ClipStart()) : double(SL - WavePositionToSamplePosition(40));
        if (x < 0) {
            if (i == 2)
                v = std::int64_t(std::max(0.0, double(v) - before));
            else
                v = std::int64_t(std::min(upper, std::max(0.0, double(v) + before)));
        } else if (x > width) {
            v = std::int64_t(i == 2 ? std::max(0.0, double(v) - after) : std::max(0.0, double(v) + after));
        }
    }
    const std::int64_t moved = WavePositionToSamplePosition(m);
    const std::int64_t shortest = WavePositionToSamplePosition(20);
    if (i == 1) {
        ClipLength(v + moved);
        if (ClipLength() < shortest)
            ClipLength(shortest);
        if (ClipStart() + ClipLength() > SL)
            ClipLength(SL - ClipStart());
    } else if (i == 0) {
        ClipStart(std::max<std::int64_t>(0, v + moved));
        if (ClipStart() > SL - shortest)
            ClipStart(std::max<std::int64_t>(0, SL - shortest));
        if (ClipStart() + ClipLength() > SL)
            ClipLength(SL - ClipStart());
    } else {
        ScrollPosition(double(v - moved));
    }
    Draw(nullptr, false, false);
}

void SamplerSourceView::MouseUp(std::int64_t x, std::int64_t)
{
    // A scroll press that did not move the view is a click on a time.
    if (GrophicsAdjustIndex == 2 && GrophicsAdjustInitialValue == ScrollPositionval && SampleRate() > 0)
        ChangePosition(std::max(0.0, double(WavePositionToSamplePosition(x) + ScrollPosition()) / double(SampleRate())));
}

void SamplerSourceView::DropObject(const Ref<InternalDragItem>& item)
{
    if (item && item->Count() > 0 && !item->plit.empty() && item->plit.front())
        LoadFile(item->plit.front(), 0, 0, nullptr);
}

void SamplerSourceView::openPlitev(const Ref<plit>& entry) { LoadFile(entry, 0, 0, nullptr); }
