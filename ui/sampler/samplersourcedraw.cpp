// The source view drawn from its overview: the title and times in the
// header band, "- - -" without a source, the progress of a load, the wave
// outline from 24 down, and the clip start, clip end and preview lines; and
// the mouse: a press sets the clip start, a drag its end, a drop of a
// playlist entry loads it.
#include "base/common/timetext.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/sampler/samplersourceview.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ref;

void SamplerSourceView::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t width = Diwid(), height = Dihei();
    g->ForeColor(platform::Color{0x1c, 0x1f, 0x24});
    g->FillRect(0, 0, width, height);
    g->ForeColor(Colormods::getdisplaycolorselect);
    if (LoadingMode) {
        const std::int64_t left = (width - 156) / 2;
        g->DrawRect(left, 28, 156, 8);
        g->FillRect(left, 28, std::int64_t(156 * LoadingProgress), 8);
        return;
    }
    g->TextSize(10);
    g->TextFont(prefmo::devicefont);
    QString title = SampleRate() >= 1 ? SourceName : missingt;
    while (!title.isEmpty() && g->strWid(title, -1) > 280)
        title.chop(1);
    g->DrawStrTC(title, -1, 5, g->TextHYC(26, false, 1));
    if (!CurrentSourceOk()) {
        g->TextSize(16);
        const QString none = QStringLiteral("- - -");
        g->DrawStrTC(none, -1, std::int64_t((double(width) - g->strWid(none, -1)) / 2), g->TextHYC(height, false, 1));
        return;
    }
    // The outline: one point pair every two columns.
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
            top.insert(top.end(), {j - d, 24 + std::int64_t(22 - std::max(0.0, 22 * v))});
            bottom.insert(bottom.end(), {j - d, 24 + std::int64_t(22 + std::max(1.0, 22 * v))});
        }
    }
    if (!top.empty()) {
        // The polygon's coordinates start at index 1, as everywhere in the
        // drawing layer.
        std::vector<std::int64_t> outline{0};
        outline.insert(outline.end(), top.begin(), top.end());
        for (std::size_t k = bottom.size(); k >= 2; k -= 2)
            outline.insert(outline.end(), {bottom[k - 2], bottom[k - 1]});
        g->FillPolTC(outline);
    }
    if (IsRecording)
        return;
    const std::int64_t cs = SamplePositionToWavePosition(ClipStart() - ScrollPosition());
    const auto mark = [&](std::int64_t column) {
        if (column >= 0 && column < width)
            g->DrawLineInverted(column, 24, column, 24 + 43);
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
    const std::int64_t ce = cs + SamplePositionToWavePosition(ClipLength());
    if (ce != cs && ce != p)
        mark(ce);
    // The clip as a strip under the wave.
    const std::int64_t left = std::clamp<std::int64_t>(cs, 0, width);
    const std::int64_t right = std::clamp<std::int64_t>(ce, 0, width);
    if (right > left)
        g->FillRect(left, height - 9, right - left, 4);
}

bool SamplerSourceView::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (IsBusy() || !CurrentSourceOk())
        return false;
    pressFrame = std::clamp<std::int64_t>(ScrollPosition() + WavePositionToSamplePosition(std::max<std::int64_t>(0, x)),
                                          0, SourceLength());
    const std::int64_t end = ClipStart() + ClipLength();
    ClipStart(pressFrame);
    ClipLength(std::max<std::int64_t>(1, std::min(end, SourceLength()) - pressFrame));
    Draw(nullptr, false, false);
    return true;
}

void SamplerSourceView::MouseDrag(std::int64_t x, std::int64_t)
{
    if (IsBusy() || !CurrentSourceOk())
        return;
    const std::int64_t at =
        std::clamp<std::int64_t>(ScrollPosition() + WavePositionToSamplePosition(x), 0, SourceLength());
    if (at < pressFrame) {
        ClipStart(at);
        ClipLength(pressFrame - at);
    } else {
        if (ClipStart() != pressFrame)
            ClipStart(pressFrame);
        ClipLength(at - pressFrame);
    }
    Draw(nullptr, false, false);
}

void SamplerSourceView::DropObject(const Ref<InternalDragItem>& item)
{
    if (item && item->Count() > 0 && !item->plit.empty() && item->plit.front())
        LoadFile(item->plit.front(), 0, 0, nullptr);
}

void SamplerSourceView::openPlitev(const Ref<plit>& entry) { LoadFile(entry, 0, 0, nullptr); }
