// The transition view's drawing. A full pass renders the whole control into
// the held picture (background, the two strips with their effect lanes, the
// filter labels, the point rows, the fade curves, the preview start and the
// captions), copies it out and draws the play-position lines over the copy.
// A markers-only pass (OnlyTimeIndicator) copies the held picture again and
// redraws the lines. Colours come only from the skin's colour list.
#include "ui/transitions/transviewsc.h"

#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/texthyc.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

constexpr std::int64_t kOwn = -10000;

platform::Color listColour(std::size_t i) { return MoreGlobals::ListColors[i]; }

QString filterName(std::int64_t kind)
{
    // Kinds 1 and 2 are filters; every other value reads as Volume, including the 0 that
    // drawFilterLabel passes while no transition is loaded.
    switch (kind) {
    case 1:
        return QStringLiteral("Lowpass");
    case 2:
        return QStringLiteral("Highpass");
    default:
        return QStringLiteral("Volume");
    }
}

// A length with one decimal taken with floor: "#" for a whole number,
// "#.#" otherwise.
QString tenths(double v)
{
    // The formatting in the second return rounds, so callers cut to tenths first: 2.37 becomes
    // floor(23.7) / 10 = 2.3 and reads "2.3", while 3.04 becomes 3 and reads "3".
    if (v == std::floor(v))
        return QString::number(std::int64_t(v));
    return QString::number(v, 'f', 1);
}

// The two conversions part on fractions and on the negative columns of a scrolled view: -1.5 gives
// -1 here and -2 with nearest, 2.6 gives 2 and 3.
std::int64_t toward0(double v) { return std::int64_t(v); }
std::int64_t nearest(double v) { return std::int64_t(std::lround(v)); }

} // namespace

void transViewsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (KwaveHeight() != creathei || creatwid != wid)
        CreateWaveBackground();
    const bool onlyMarkers = OnlyTimeIndicator;
    // Read and cleared before anything is drawn, so one request serves one pass; the zoom methods
    // clear it too, to force a full pass.
    OnlyTimeIndicator = false;
    // Without a held picture, or with drawing set, a markers-only request falls through to the
    // full pass below.
    if (onlyMarkers && drawing == 0 && holdPic) {
        g->DrawPictureNoGUIZoom(holdPic, 0, 0, kOwn, kOwn, 0, 0, kOwn, kOwn);
        // The lines go onto g and never into holdPic, so copying the picture again is enough to
        // wipe them from their former places.
        DrawNowPlayingPosition(g);
        return;
    }
    drawing = 0;
    UpdateTime(true, false, true);
    if (!mainpic)
        CreateWaveBackground();
    // A view of width or height 0 still makes a 1 x 1 picture, made again
    // at every pass.
    if (!holdPic || holdPic->width() != wid || holdPic->height() != hei)
        holdPic = Globals::DNewPocture(std::max<std::int64_t>(1, wid), std::max<std::int64_t>(1, hei));
    // Fetched again at every full pass, because the picture may just have been replaced by one of
    // a new size.
    HoldGrophics = holdPic->Grophics();
    HoldGrophics->ForeColor(Colormods::getdisplaycolor);
    Globals::FillEntire(HoldGrophics);

    // The strips need both ContentOKv at 0 and mmoMan() off. Otherwise the pass leaves the plain
    // fill, with the progress bar only at ContentOKv 3.
    if (ContentOKv != 0 || Globals::mmoMan()) {
        if (ContentOKv == 3 && !Globals::mmoMan())
            drawProgressBar();
    } else {
        const std::int64_t KH = KwaveHeight();
        const std::int64_t KP = KPoint();
        DrawWC(0, 0);
        if (tmode == 0)
            DrawWC(1, 0);
        drawFilterLabel(0);
        drawFilterLabel(1);
        // Four point rows, one above and one below each strip. With KH 100 and KP 10 their tops
        // are 0, 110, 120 and 230, leaving 10 to 110 for the upper strip and 130 to 230 for the
        // lower.
        HoldGrophics->ForeColor(Colormods::MixColors(listColour(0), listColour(1), 0.75, 0.25));
        for (const std::int64_t top : {std::int64_t(0), KH + KP, KH + 2 * KP, 2 * KH + 3 * KP})
            HoldGrophics->FillRect(0, top, wid, KP);
        if (transiv) {
            drawFadeCurves();
            const ttransi& t = *transiv;
            // PreviewStartA excludes adjust, so it is added before scrolling is taken off: start
            // 30, adjust 2, scroll 12 and 0.125 seconds per pixel give column 160. Half the
            // point's width is then subtracted to centre the marker there.
            const std::int64_t p = toward0((t.PreviewStartA + t.adjust - ScrollPosition()) / SecondsPerPixel(0));
            HoldGrophics->DrawPicture_GZSc(ProGrophics::DPPlayPoint, toward0(double(p) - double(Dppoint_width()) / 2),
                                           2 * KH + 3 * KP, kOwn, kOwn, 0, 0, kOwn, kOwn);
            const double D = NowPlayingDuration();
            // zoomtt sets mode 6 when the zoom changes. The scroll position cancels out in the
            // subtraction, so the caption is the time span of the full width: 800 pixels at 0.025
            // seconds give 20 seconds.
            if (CaptionViewMode[1] == 6)
                drawCaption(1, QStringLiteral("A: ") +
                                   Globals::FormatTimeminsec(PixelToPosition(wid, 0) - PixelToPosition(0, 0)));
            if (CaptionViewMode[0] == 1) {
                QString L = QStringLiteral("0");
                if (t.fadeoutlength != 0) {
                    double Q = t.fadeoutlength;
                    // A fade-out that runs past entry A's end is shown with the length that is
                    // left: with D 200, adjust 0, start 195 and length 8, the caption says 5.
                    if (t.fadeoutstartA + t.adjust + t.fadeoutlength >= D)
                        Q = D - t.adjust - t.fadeoutstartA;
                    L = tenths(std::floor(10 * Q) / 10);
                }
                drawCaption(0, QStringLiteral("Fade-out: ") + L + QStringLiteral(" sec"));
            }
            const std::int64_t lower = CaptionViewMode[1];
            if (lower == 2) {
                const QString L =
                    t.fadeinlength == 0 ? QStringLiteral("0") : tenths(std::floor(10 * t.fadeinlength) / 10);
                drawCaption(1, QStringLiteral("Fade-in: ") + L + QStringLiteral(" sec"));
            } else if (lower == 4) {
                drawCaption(1, Globals::FormatTimeWithMS1plus(PixelToPosition(nowposition, 0)));
            } else if (lower == 5) {
                // Before entry B begins, its axis gives negative times; these are shown as 0.
                drawCaption(1, Globals::FormatTimeWithMS1plus(std::max(0.0, PixelToPosition(nowposition, 1))));
            } else if (lower == 3) {
                // adjust would shift both sides equally, so it is left out. B at 62 after a
                // fade-out ending at 60.5 gives "Gap: 1.5"; an R of exactly 0 reads "Overlap: 0".
                const double R = t.OffsetA - (t.fadeoutstartA + t.fadeoutlength);
                // The floor is taken before the sign is dropped, so an overlap is rounded up in
                // size: -3.75 becomes -3.8 and reads "3.8".
                const QString L = R == 0 ? QStringLiteral("0") : tenths(std::abs(std::floor(10 * R) / 10));
                drawCaption(1, (R > 0 ? QStringLiteral("Gap: ") : QStringLiteral("Overlap: ")) + L +
                                   QStringLiteral(" sec"));
            }
        }
    }
    g->DrawPictureNoGUIZoom(holdPic, 0, 0, kOwn, kOwn, 0, 0, kOwn, kOwn);
    DrawNowPlayingPosition(g);
    // Cleared once more so that a markers-only request raised during this full pass does not carry
    // over to the next one.
    OnlyTimeIndicator = false;
}

void transViewsc::drawProgressBar()
{
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("hidprog"), 0) != 0)
        return;
    if (!ProGrophics::DPProgressOff || !ProGrophics::DPProgress)
        return;
    // Centres a bar 156 units wide: a Diwid() of 500 puts it at 172.
    const std::int64_t x = (Diwid() - 156) / 2;
    HoldGrophics->DrawPicture_GZ(ProGrophics::DPProgressOff, x, 71, kOwn, kOwn, 0, 0, kOwn, kOwn);
    // Progress is a percentage: 40 on a picture 200 wide gives 80. The same w and h are passed as
    // both sizes of the call, so the bar is uncovered from the left and not squeezed; a width of 0
    // draws nothing.
    const std::int64_t w = toward0(double(ProGrophics::DPProgress->width()) * Progress / 100);
    const std::int64_t h = ProGrophics::DPProgress->height();
    if (w > 0)
        HoldGrophics->DrawPicture_GZ(ProGrophics::DPProgress, x, 71, w, h, 0, 0, w, h);
}

void transViewsc::drawFilterLabel(std::int64_t half)
{
    // The half whose effects are being edited goes without its label.
    if (FXEdit() && FxIndex(false) == half)
        return;
    // The same layout as the point rows but in unscaled units, as the _GZ calls take them: with a
    // point row of 10 and a wave height of 100 the labels start at 10 and 130.
    const std::int64_t top = half == 0 ? dikPoint() : 3 * dikPoint() + diKwaveHeight();
    HoldGrophics->DrawPicture_GZ(ProGrophics::DPTransitionFilterBackground, 0, top, kOwn, kOwn, 0, 0, kOwn, kOwn);
    HoldGrophics->ForeColor(listColour(1));
    HoldGrophics->TextSize(10);
    const std::int64_t kind = transiv ? (half == 0 ? transiv->fadeouttypeval : transiv->fadeintypeval) : 0;
    const std::int64_t y = top + textHYCmodule::TextHYC(HoldGrophics, HoldGrophics->TextHeight());
    Globals::DrawStrTC_GZ(HoldGrophics, filterName(kind), 0, 6, y);
}

void transViewsc::drawCaption(std::int64_t half, const QString& text)
{
    const std::int64_t KH = KwaveHeight();
    const std::int64_t KP = KPoint();
    // The plate is placed with the scaled measures and the text below with the unscaled ones,
    // because their drawing calls differ; a change to one position has to be made in both.
    const std::int64_t plateY = half == 0 ? KP + KH - infotTop() - 3 : 2 * KH + 3 * KP - infotTop() - 3;
    HoldGrophics->DrawPicture_GZSc(CaptionBackground, 0, plateY, kOwn, kOwn, 0, 0, kOwn, kOwn);
    HoldGrophics->ForeColor(listColour(1));
    HoldGrophics->TextFont(Globals::ListTextFont);
    HoldGrophics->TextSize(13);
    // Measured after the font and size are set, since the text height depends on both.
    const std::int64_t T = textHYCmodule::TextHYC(HoldGrophics, HoldGrophics->TextHeight());
    const std::int64_t y = half == 0 ? dikPoint() + diKwaveHeight() - diinfotTop() + T
                                     : 2 * diKwaveHeight() + 3 * dikPoint() - diinfotTop() + T;
    Globals::DrawStrTC_GZ(HoldGrophics, text, 0, 3, y);
}

void transViewsc::drawFadeCurves()
{
    const ttransi& t = *transiv;
    const std::int64_t KH = KwaveHeight();
    const std::int64_t KP = KPoint();
    const double DH = double(Dppoint_height());
    const double DW = double(Dppoint_width());
    // E also shows the handles at the bends of the curves. It is off while effects are edited with
    // shiftpres set; the lines alone can still appear through fadesvisible1.
    const bool E = FadeModeval && !(FXEdit() && shiftpres != 0);
    const bool segments = E || fadesvisible1 == 1;
    const Ref<giffext>& point = ProGrophics::dpPoint;
    // x is the point's centre but y is its top edge, which is why the curve lines add DH / 2 to
    // run through the middle of the points.
    const auto drawPoint = [&](double x, double y) {
        HoldGrophics->DrawPicture_GZSc(point, toward0(x - DW / 2 + 1), toward0(y), kOwn, kOwn, 0, 0, kOwn, kOwn);
    };
    HoldGrophics->ForeColor(listColour(1));

    // The fade-out, on entry A's axis; a start or end past A's end is drawn
    // at A's end.
    const double S = ScrollPosition();
    const double s0 = SecondsPerPixel(0);
    const double D = NowPlayingDuration();
    const std::int64_t ts = nearest((std::min(D, t.fadeoutstartA + t.adjust) - S) / s0);
    // Only the length is multiplied by the entry's rate. With D 200, start 190, length 20, rate 1,
    // scroll 180 and 0.125 seconds per pixel, the end is held at 200 and the fade covers columns
    // 80 to 160.
    const std::int64_t us =
        nearest((std::min(D, t.fadeoutstartA + t.adjust + t.fadeoutlength * ItemRate(0)) - S) / s0);
    // The bend is a fraction of the drawn span, after the limit at A's end: 0.25 between 80 and
    // 160 gives 100. Its amount counts downward from the top row.
    const std::int64_t o = toward0(t.FadeOutIntermedstart * double(us - ts) + double(ts));
    if (segments) {
        HoldGrophics->DrawLine(ts, toward0(DH / 2), o, toward0(DH / 2 + t.FadeOutIntermedAmount * double(KH + KP)));
        HoldGrophics->DrawLine(o, toward0(DH / 2 + t.FadeOutIntermedAmount * double(KH + KP)), us,
                               toward0(double(KH + KP) + DH / 2));
    }
    drawPoint(double(ts), 0);
    drawPoint(double(us), double(KH + KP));
    if (E)
        drawPoint(double(o), t.FadeOutIntermedAmount * double(KH + KP));
    // The lower strip is drawn only at tmode 0, so the fade-in stops here for the other modes.
    if (tmode != 0)
        return;

    // The fade-in: its start on entry A's axis, its length on B's.
    const double s1 = SecondsPerPixel(1);
    const std::int64_t m = toward0((t.OffsetA + t.adjust - S) / s0);
    // The length is converted on B's axis and added to the start on A's: offset 62, scroll 50 and
    // 0.125 give 96, and a length of 4 at 0.25 with rate 1 adds 16, ending at 112.
    const std::int64_t n = nearest(t.fadeinlength / s1 * ItemRate(1) + (t.OffsetA + t.adjust - S) / s0);
    const std::int64_t q = toward0(t.FadeInIntermedStart * double(n - m) + double(m));
    const std::int64_t bottom = 2 * KH + 3 * KP;
    // The fade-in rises, so its amount counts upward from the lowest row; 0 leaves the bend at the
    // bottom.
    const std::int64_t mid = toward0(double(bottom) - t.FadeInIntermedAmount * (double(KH) + DH / 2));
    if (segments) {
        HoldGrophics->DrawLine(m, bottom, q, mid);
        HoldGrophics->DrawLine(q, mid, n, toward0(double(KH + 2 * KP) + DH / 2));
    }
    drawPoint(double(n), double(KH + 2 * KP));
    if (E)
        drawPoint(double(q), double(KH + 2 * KP) + (1 - t.FadeInIntermedAmount) * (double(KH) + DH / 2));
}

void transViewsc::DrawNowLine(const Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y1, std::int64_t y2)
{
    // The end row passed is y2 - 1, so the upper line and the lower one, which starts at the upper
    // one's y2, do not share a row.
    g->drawlinevalueinverted(x, y1, x, y2 - 1);
}

void transViewsc::DrawNowPlayingPosition(const Ref<GrophicsCustom>& g)
{
    const std::int64_t KH = KwaveHeight();
    const std::int64_t KP = KPoint();
    if (ContentOKv == 0 && Globals::mmoAS()) {
        // A column outside the control, such as -1 for a hidden marker,
        // draws nothing.
        const auto line = [&](std::int64_t x, std::int64_t y1, std::int64_t y2) {
            if (x >= 0 && x < wid)
                DrawNowLine(g, x, y1, y2);
        };
        line(DrawNowPlayingPositionTime[0], 0, KH + 2 * KP);
        line(DrawNowPlayingPositionTime[1], KH + 2 * KP, 2 * (KH + 2 * KP));
    }
    if (!transiv || !item[0])
        return;
    const plit& a = *item[0];
    // The first spPre value wins, and spEnd counts only when that list is empty. With neither, h
    // stays 0, which lies at or left of the control's edge.
    double h = 0;
    if (a.spID != 0 && a.spPreCount() >= 1)
        h = a.spPre[0];
    else if (a.spID != 0 && a.spPreCount() == 0 && a.spEnd != 0)
        h = a.spEnd;
    const std::int64_t x = nearest((h - transiv->ScrollPositionval) / SecondsPerPixel(0));
    g->ForeColor(Colormods::getdisplaycolor);
    g->DrawLine(x, KP, x, KP + KH);
}
