// The transition view's drag steps: the fade handles, the intermediate
// points, the offset bar and the scroll position, each recomputed from the
// press's start values and the pointer (nothing accumulates); the clamped
// offset setter; and the hover feedback of plain moves. Option, read afresh
// at every step, couples the fade-out start and the offset.
#include "ui/transitions/transviewsc.h"

#include "base/system/keyboardstate.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"

#include <algorithm>

using platform::Ref;

namespace {

double clampUnit(double v) { return std::max(0.0, std::min(1.0, v)); }

} // namespace

// FadeEditIndex, set by MouseDown, picks what moves: 0 to 2 are the fade strips, 4 and 5 the
// intermediate points. With -1 the step goes to DragTarget instead, the offset bar or the scroll
// position.
void transViewsc::Mmousedrag(std::int64_t x, std::int64_t y)
{
    if (!transiv)
        return;
    ttransi& tr = *transiv;
    const double H = double(KwaveHeight());
    const double K = double(KPoint());
    const double P = double(Dppoint_height());
    switch (FadeEditIndex) {
    case 0:
        // The fade-out start is stored relative to adjust, so adjust comes off both terms, and the
        // cap keeps the start inside entry A. With a duration of 200, adjust 10 and the pointer at
        // 205, min(190, 195) stores 190.
        tr.fadeoutstartA = std::min(NowPlayingDuration() - tr.adjust, PixelToPosition(x, 0) - tr.adjust);
        CaptionViewMode[1] = 4;
        if (Keyboard::AsyncOptionKey())
            OffsetSetter(true, EditIndex(), DragStartvaluet[1] + double(x - startx) * SecondsPerPixel(1));
        nowposition = x;
        Redraw();
        return;
    case 1:
        tr.fadeoutlength = std::max(0.0, PixelToPosition(x, 0) - (tr.adjust + tr.fadeoutstartA)) * itemRater(0);
        nowposition = x;
        Redraw();
        return;
    case 2:
        tr.fadeinlength = std::max(0.0, PixelToPosition(x, 1)) * itemRater(1);
        Redraw();
        return;
    case 3:
        return;
    case 4: {
        const double p = PixelToPosition(x, 1);
        // The point is stored as a fraction of the fade: a pointer 2 s into an 8 s fade-in gives
        // 0.25. A zero length would divide by zero, so it gives 0.
        tr.FadeInIntermedStart = tr.fadeinlength > 0 ? clampUnit(std::max(0.0, p) / tr.fadeinlength) : 0;
        // Pixels grow downwards but the amount grows upwards, hence the 1 minus. With H 100, K 10
        // and P 10 the range runs from y 125 (amount 1) to y 230 (amount 0).
        tr.FadeInIntermedAmount = 1 - clampUnit((double(y) - (H + 2 * K + P / 2)) / (H + P / 2));
        Redraw();
        return;
    }
    case 5: {
        const double p = PixelToPosition(x, 0);
        if (tr.fadeoutlength > 0) {
            const double s = tr.fadeoutstartA + tr.adjust;
            // Only the part of the fade-out inside entry A counts.
            const double w = std::max(0.0, std::min(NowPlayingDuration() - s, tr.fadeoutlength));
            // A fade-out that starts at or after the end of entry A has no part to measure
            // against, so the point keeps its last value.
            if (w > 0)
                tr.FadeOutIntermedstart = clampUnit(std::max(0.0, p - s) / w);
        } else {
            tr.FadeOutIntermedstart = 0;
        }
        tr.FadeOutIntermedAmount = clampUnit((double(y) - P / 2) / (H + K));
        Redraw();
        return;
    }
    default:
        if (DragTarget == 1)
            BarDragAction(x, y);
        else if (DragTarget == 2)
            ScrollDragAction(x, y);
    }
}

void transViewsc::BarDragAction(std::int64_t x, std::int64_t y)
{
    if (tmode != 0 || !transiv)
        return;
    // While the effect of entry 1 is edited, the same drag adjusts its effect area and leaves the
    // offset alone.
    if (FXEdit() && FxIndex(false) == 1) {
        nowposition = x;
        FXAdjust(x, y, 1);
        Redraw();
        return;
    }
    // The whole pointer distance since the press is added to the value saved there. At 0.1 s per
    // pixel and a ratio of 1.25, 50 pixels add 4 s.
    const double v = DragStartvalue + double(x - startx) * SecondsPerPixel(1) / ResampleAmount(1);
    if (Keyboard::AsyncOptionKey())
        transiv->fadeoutstartA = std::min(NowPlayingDuration() - transiv->adjust,
                                          DragStartvaluet[0] + double(x - startx) * SecondsPerPixel(0));
    // True holds back the preview restart and the host's notice during the drag; MouseUp does
    // both.
    OffsetSetter(true, EditIndex(), v);
    Redraw();
}

void transViewsc::ScrollDragAction(std::int64_t x, std::int64_t y)
{
    // Option overrides effect editing, so the view can still be scrolled while an area is edited.
    if (!Keyboard::AsyncOptionKey() && FXEdit() && FxIndex(false) == 0) {
        FXAdjust(x, y, 0);
    } else {
        // The distance is taken as startx minus x, so that a drag to the right moves to an earlier
        // position: 100 pixels at 0.05 s take 30 back to 25.
        Scrollposition(double(startx - x) * SecondsPerPixel(0) + DragStartvalue);
        lastpreviewposition[1] = 0;
        DrawNowPlayingPositionTime[1] = -1;
    }
    Redraw();
}

// The entry index is ignored; the one offset belongs to the transition. It is held within plus or
// minus the playing entry's duration.
void transViewsc::OffsetSetter(bool noUpdate, std::int64_t, double seconds)
{
    if (!transiv)
        return;
    const double d = NowPlayingDuration();
    transiv->OffsetA = std::max(-d, std::min(d, seconds));
    if (!noUpdate) {
        AutoPreviewStart();
        UpdateChange(0);
    }
    Scrollposition(ScrollPosition());
}

double transViewsc::OffsetPositive(std::int64_t) const { return transiv ? transiv->OffsetA + transiv->adjust : 0; }

void transViewsc::MouseMove(std::int64_t x, std::int64_t y)
{
    if (!isdown) {
        const std::int64_t mark = 0 <= y && y <= KPoint() + KwaveHeight() ? 4 : 5;
        if (x != nowposition || CaptionViewMode[1] != mark) {
            CaptionViewMode[1] = mark;
            nowposition = x;
            Redraw();
        }
    }
    if (!transiv || isdown)
        return;
    for (std::int64_t i = 0; i <= 1; ++i) {
        const std::int64_t noted = FXMode[1];
        const bool answers =
            (FXEdit() || platform::Ticks() - fxmodeticks < 0) && FxIndex(false) == i && !tempvalueb[1];
        // A lane answers while effects are edited, or until fxmodeticks has passed, and only if it
        // is the edited one. Drawing a new area, tempvalueb[1], suspends the hover.
        if (answers) {
            const std::int64_t top = topwavetop(i);
            if (top <= y && y < top + KwaveHeight()) {
                tempvalueb[3] = true;
                if (const Ref<PointArr> e = Curp(0)) {
                    const LaneZones zones = EffectZones(i, x, y, *e);
                    // The left handle wins where both would match, as on a very narrow area.
                    FXMode[1] = zones.leftHandle ? 1 : zones.rightHandle ? 2 : 0;
                }
            } else {
                FXMode[1] = 0;
            }
        }
        if (FXMode[1] != noted)
            Redraw();
    }
}
