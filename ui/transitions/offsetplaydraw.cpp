// The drawing of the transition offset view: a cached background, two wave
// pictures and the composed view (holdPic). A full drawing composes holdPic;
// the play line's frequent moves only copy holdPic and invert one column.
#include "ui/transitions/offsetplaysc.h"

#include "base/common/timetext.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "model/bridge/pconv.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

platform::Color skin(std::size_t i) { return MoreGlobals::ListColors[i]; }

// Renders the strip's columns from start on into the picture's own pixels,
// one column per pixel at the picture's zoom: the level mirrored about the
// middle row in the display colour on the selection colour. position then
// holds the time at column 0, the start rounded down to a whole pixel.
// Without a decoder, or one with no reader, only the clearing happens.
void renderStrip(wavecpic& picture, double start, const Ref<pconv>& decoder, std::int64_t columns)
{
    // A zoom that isn't positive becomes 1, so the scale isn't taken from a zero zoom.
    picture.pZoom = picture.nzoomv > 0 ? picture.nzoomv : 1;
    const double perPixel = picture.uc_sectopixel();
    // At 50 pixels per second a start of 10.37 is pixel 518.5, so position becomes 518 / 50 =
    // 10.36. DrawWC uses the difference when it picks the column to copy from.
    picture.position = std::floor(start * perPixel) / perPixel;
    // Zero or less means the full width, and more than the width is cut to it.
    columns = std::min<std::int64_t>(columns > 0 ? columns : picture.width(), picture.width());
    const Ref<::Grophics>& g = picture.Grophics();
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->FillRect(0, 0, picture.width(), picture.height());
    if (!decoder || decoder->handle == nullptr)
        return;
    // The overview keeps half as many points per second as the zoom counts.
    decoder->Dispbuf_seek(0, float(std::max(0.0, picture.position)), float(picture.pZoom / 2));
    const std::int64_t half = picture.heighthalf > 0 ? picture.heighthalf : picture.height() / 2;
    g->ForeColor(Colormods::getdisplaycolor);
    const double position = picture.position;
    // Time before 0 has no sound, and the seek above stops at 0. With a position of -0.5 at 50
    // pixels per second, columns 0 to 24 stay blank and drawing starts at 25.
    const std::int64_t first = position < 0 ? std::int64_t(std::ceil(-position * perPixel)) : 0;
    for (std::int64_t x = first; x < columns; ++x) {
        const double level = std::clamp(double(decoder->dispbuf_value(0)), 0.0, 1.0);
        // With half at 40, a level of 0.5 gives h = 20: a bar from row 20, 40 rows high. A level
        // that rounds to 0 leaves the column blank.
        const std::int64_t h = std::int64_t(std::lround(level * double(half)));
        if (h > 0)
            g->FillRect(x, half - h, 1, 2 * h);
    }
}

} // namespace

QString OffsetPlaysc::FormatRemaining(double seconds)
{
    // A negative time means the trigger point has passed, so the text is empty instead of counting
    // below zero.
    return seconds < 0 ? QString() : Globals::FormatTimeWithMS(seconds);
}

void OffsetPlaysc::CreateWavePocture()
{
    ++skinRebuilds;
    // Both pictures are made anew and filled with the blank colour, so a strip that isn't rendered
    // yet shows as empty.
    for (auto& picture : wavePocture) {
        picture = New<wavecpic>(wid + 31, stripHeight, 32, 1.0);
        picture->Grophics()->ForeColor(Colormods::getdisplaycolorselect);
        picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
        picture->outw = wid - 4;
        picture->heighthalf = stripHeight / 2;
    }
    // Side 1 starts at the same scale; DrawWC gives it the tempo ratio.
    for (auto& picture : wavePocture)
        picture->nzoom(Globals::WaveZoomInRange(pzoom));
}

void OffsetPlaysc::CreateWaveBackground()
{
    CreateWavePocture();
    CaptionBackground = Globals::DNewPocture(113, 20);
    // The caption picture itself is filled as a full rectangle; its rounded corners come from this
    // mask alone.
    const Ref<Pocture> mask = CaptionBackground->mask();
    mask->Grophics()->ForeColor(platform::Color{255, 255, 255});
    mask->Grophics()->FillRect(0, 0, 113, 20);
    mask->Grophics()->ForeColor(platform::Color{0x33, 0x33, 0x33});
    ProGrophics::FillRoundRectTC(mask->Grophics(), 0, 0, 113, 20, 5, 5, 0);
    CaptionBackground->Grophics()->ForeColor(skin(0));
    CaptionBackground->Grophics()->FillRect(0, 0, 113, 20);
    midpic = nullptr;
    if (!mainpic || mainpic->width() != wid)
        mainpic = Globals::DNewPocture(wid, hei);
    // Refilled even when the picture is kept, so that a changed colour reaches it.
    mainpic->Grophics()->ForeColor(Colormods::getdisplaycolor);
    mainpic->Grophics()->FillRect(0, 0, mainpic->width(), mainpic->height());
}

void OffsetPlaysc::DrawWC(std::int64_t side)
{
    if (side < 0 || side > 1 || !converter[0][std::size_t(side)] || !wavePocture[std::size_t(side)])
        return;
    const Ref<wavecpic>& picture = wavePocture[std::size_t(side)];
    const double r = side == 1 ? ResampleAmount(0) : 1;
    // The range limit applies before the ratio, so side 1 may end up outside it: a zoom of 40 with
    // a ratio of 1.05 gives 42.
    picture->nzoom(Globals::WaveZoomInRange(pzoom) * r);
    double start = 0;
    double shift = 0;
    if (side == 0) {
        start = ScrollPosition(0);
    } else {
        start = ComingNextStartTime ? ComingNextStartTime(GetOffset1()) : 0;
        // Side 1 is rendered from its start time, and the time at the view's left edge is added as
        // a shift. A zero ratio counts as 1 to keep the division valid.
        shift = PixelToPosition(0, 1) / (r != 0 ? r : 1);
    }
    renderStrip(*picture, start, converter[0][std::size_t(side)], wid - 3);
    // Turns the rounding remainder and the shift into the first column to copy. With start 10.37,
    // position 10.36, shift 0.4 and 50 pixels per second it is 50 * 0.41 = 20.5, cut to 20.
    const auto column = std::int64_t(picture->uc_sectopixel() * (start + shift - picture->position));
    HoldGrophics->DrawPicture(Ref<Pocture>(picture), 2, side * strip1Top, wid - 4, stripHeight, column, 0, wid - 4,
                              stripHeight);
}

void OffsetPlaysc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The fast path needs a composed picture; before the first full drawing
    // there is none.
    if (OnlyTimeIndicator && holdPic) {
        // The play line is drawn on g and never into holdPic, so copying holdPic again removes the
        // line at its old place.
        g->DrawPictureNoGUIZoom(holdPic, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
        OnlyTimeIndicator = false;
        DrawNowPlayingPosition(g);
        return;
    }
    // Forced, so that the column is current even while isdown is set, and with noDraw, because a
    // Draw from inside the drawing would start it again.
    UpdateTime(true, false, true);
    // A missing mainpic stands for everything CreateWaveBackground makes, including the wave
    // pictures DrawWC needs.
    if (!mainpic)
        CreateWaveBackground();
    needsdraw = false;
    if (!holdPic || holdPic->width() != wid || holdPic->height() != hei) {
        needsdraw = true;
        holdPic = Globals::DNewPocture(wid, hei);
    }
    // DrawWC draws through this member, so it must point at the current holdPic before the strips
    // are drawn.
    HoldGrophics = holdPic->Grophics();
    HoldGrophics->DrawPicture(mainpic, 0, 0, mainpic->width(), mainpic->height(), 0, 0, mainpic->width(),
                              mainpic->height());
    if (contentOKv != 0 || !manual()) {
        // Nothing to show: the plain background.
        HoldGrophics->ForeColor(skin(1));
        HoldGrophics->TextFont(QStringLiteral("Geneva"));
        HoldGrophics->TextSize(13);
    } else {
        DrawWC(0);
        DrawWC(1);
        needsdraw = false;
        HoldGrophics->ForeColor(Colormods::MixColors(skin(0), skin(1), 0.75, 0.25));
        HoldGrophics->FillRect(0, stripHeight, wid, 9);
        HoldGrophics->FillRect(0, barTop, wid, 9);
        const double s0 = SecondsPerPixel(0, 0);
        if (s0 > 0 && ProGrophics::DPPlayPoint) {
            // The marker is centred on the preview's start. With a start of 35, a scroll position
            // of 10 and 0.25 seconds per pixel, p is 100; a picture 9 wide then begins at 95.5,
            // cut to 95.
            const auto p = std::int64_t((PreviewStart[0] - ScrollPosition(0)) / s0);
            const std::int64_t w = ProGrophics::dpPoint ? ProGrophics::dpPoint->width() : 0;
            HoldGrophics->DrawPicture(ProGrophics::DPPlayPoint, std::int64_t(double(p) - double(w) / 2), barTop,
                                      -10000, -10000, 0, 0, -10000, -10000);
        }
        if (CaptionViewMode == 2 && CaptionBackground) {
            const std::int64_t h = CaptionBackground->height();
            // For the caption's height of 20 the top is 40 - 10 + 62 = 92, which puts the text
            // line at 104 inside it.
            HoldGrophics->DrawPicture(CaptionBackground, 12, std::int64_t(40.0 - double(h) / 2 + 62), 113, h, 0, 0,
                                      113, h);
            HoldGrophics->ForeColor(skin(1));
            HoldGrophics->TextFont(Globals::ListTextFont);
            HoldGrophics->TextSize(11);
            Globals::DrawStrTC(HoldGrophics, Globals::FormatTimeWithMS(PixelToPosition(nowposition, 0)), 0, 15,
                               104);
        }
    }
    g->DrawPictureNoGUIZoom(holdPic, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    DrawNowPlayingPosition(g);
    OnlyTimeIndicator = false;
}

void OffsetPlaysc::DrawNowPlayingPosition(const Ref<GrophicsCustom>& g)
{
    if (contentOKv != 0 || !manual())
        return;
    // Despite its name this holds a pixel column, set by UpdateTime. A column outside the view
    // draws no line.
    const std::int64_t x = DrawNowPlayingPositionTime;
    if (x >= 0 && x < wid)
        g->drawlinevalueinverted(x, 0, x, hei - 1);
}

void OffsetPlaysc::UpdateTime(bool force, bool keepPreview, bool noDraw)
{
    if (!force && isdown)
        return;
    const std::int64_t current = GetOffset0();
    const double g = DisplayNowPlayingPosition ? DisplayNowPlayingPosition(current) : 0;
    const double h = DisplayNowPlayingPositionPreview ? DisplayNowPlayingPositionPreview(current) : 0;
    // The line follows whichever is further on, the playing position or the preview's.
    const double m = g < h ? h : g;
    if (keepPreview)
        lastpreviewposition = m;
    lastnowplayingposition = m;
    const double s0 = SecondsPerPixel(0, 0);
    if (s0 <= 0)
        return;
    const auto lineAt = [&](std::int64_t x) {
        DrawNowPlayingPositionTime = x;
        if (noDraw)
            return;
        // The flag sends DrawContent down its short path. It is cleared again afterwards, so that
        // a Draw that never reached DrawContent can't shorten the next full drawing.
        OnlyTimeIndicator = true;
        Draw(nullptr, false, false);
        OnlyTimeIndicator = false;
    };
    // The cast cuts toward zero, so a position less than one pixel left of the view still counts
    // as column 0.
    const auto x = std::int64_t((m - ScrollPosition(0)) / s0);
    DrawNowPlayingPositionTime = x;
    if (x >= 0 && x < wid) {
        // Once playing has caught up with the preview, the kept preview position is dropped; 0
        // means none is kept.
        if (g >= h)
            lastpreviewposition = 0;
        // At 0.25 seconds per pixel many calls fall on the same column, and those skip the redraw.
        if (x != LastDrawNowPlayingPositionTime) {
            LastDrawNowPlayingPositionTime = x;
            lineAt(x);
        }
        return;
    }
    if (lastpreviewposition == 0) {
        OnlyTimeIndicator = false;
        return;
    }
    // The current position is out of view, so the line goes to the kept preview position if that
    // is visible.
    const auto kept = std::int64_t((lastpreviewposition - ScrollPosition(0)) / s0);
    if (kept >= 0 && kept < wid)
        lineAt(kept);
    else
        OnlyTimeIndicator = false;
}

void OffsetPlaysc::updateremaining()
{
    const bool showing = contentOKv == 0 && enabledval && manual();
    if (showing) {
        if (!UpdateRemaininge)
            return;
        const std::int64_t current = GetOffset0();
        // The trigger time is the track's length plus the offset. With a length of 240, an offset
        // of -10 and a position of 200, 30 seconds remain.
        const double t = Offset(0) + (NowPlayingDuration ? NowPlayingDuration(current) : 0);
        const double p = NowPlayingPosition ? NowPlayingPosition(current) : 0;
        UpdateRemaininge(FormatRemaining(t - p));
        return;
    }
    // An empty text clears the owner's display, so no old time stays once there is nothing to
    // count down.
    if (UpdateRemaininge)
        UpdateRemaininge(QString());
}
