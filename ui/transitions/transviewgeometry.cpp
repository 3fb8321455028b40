// The transition view's geometry: its two time axes (entry B's stretched
// against entry A's by their speed ratio), the scroll position kept in the
// shown transition, the zoom and the strips' vertical layout. Every pixel
// conversion truncates toward zero.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/values/tabclass.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/transitions/smpmod.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// Ticks the visible duration shows after a zoom change.
constexpr std::int64_t kZoomSpanTicks = 90;

double entrySpeed(const Ref<plit>& entry)
{
    return entry && entry->PlayerState ? entry->PlayerState->tempoOut() : 1.0;
}

// A wave factor of 0 or below (a "wavezoommin" of 0 or less, or a zoom
// outside 0..1) would make every conversion divide by 0 or flip the axis;
// such a factor counts as 1.
double usableFactor(double factor) { return factor > 0 ? factor : 1.0; }

std::int64_t scaled(std::int64_t design, double scale) { return std::int64_t(double(design) * scale); }

} // namespace

double transViewsc::scale() const { return originalsp && originalsp->scale > 0 ? originalsp->scale : 1.0; }

double transViewsc::SecondsPerPixel(std::int64_t half) const
{
    const std::size_t k = half == 1 ? 1 : 0;
    // Before the first drawing makes the pictures, the axes use the factor
    // the drawing would give them.
    const double factor = wavePocture[k] ? wavePocture[k]->nzoomv
                                         : Globals::WaveZoomInRange(pzoomval) * (k == 1 ? ResampleAmount(1) : 1.0);
    return usableFactor(factor) / wavecpic::pointsPerSecond;
}

double transViewsc::ResampleAmount(std::int64_t half) const
{
    if (half == 0)
        return 1.0;
    const double a = entrySpeed(item[0]);
    const double b = item[1] ? entrySpeed(item[1]) : a;
    return a != 0 ? b / a : 1.0;
}

void transViewsc::UpdateResample()
{
    const double a = ResampleAmount(1);
    if (a == lastresampleamount)
        return;
    lastresampleamount = a;
    Redraw();
}

double transViewsc::PixelToPosition(std::int64_t x, std::int64_t half) const
{
    const double s0 = SecondsPerPixel(0);
    const double S = ScrollPosition();
    if (half == 0)
        return double(x) * s0 + S;
    if (half != 1)
        return 0;
    const double P = transiv ? transiv->OffsetA + transiv->adjust : 0;
    return ((double(x) * s0 + S) - P) / s0 * SecondsPerPixel(1);
}

std::int64_t transViewsc::PositionToPixel(double position, std::int64_t half) const
{
    if (half == 0)
        return std::int64_t((position - ScrollPosition()) / SecondsPerPixel(0));
    if (half != 1)
        return 0;
    const double P = transiv ? transiv->OffsetA + transiv->adjust : 0;
    return std::int64_t(double(PositionToPixel(P, 0)) + position / SecondsPerPixel(1));
}

double transViewsc::ScrollPosition() const { return transiv ? transiv->ScrollPositionval : 0; }

void transViewsc::Scrollposition(double value)
{
    if (!transiv)
        return;
    transiv->ScrollPositionval = std::max(0.0, value);
    Redraw();
    // The sample player's waveform is drawn against this axis.
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("transition sample"), 0) == 1 && smpmod::smpPlayViewp &&
        smpmod::smpPlayViewp->wave)
        smpmod::smpPlayViewp->wave->Reset();
}

void transViewsc::ScrollView(std::int64_t pixels, double secondsPerPixel)
{
    Scrollposition(ScrollPosition() + double(pixels) * secondsPerPixel);
    lastpreviewposition[1] = 0;
    Redraw();
}

bool transViewsc::zoomtt(std::int64_t flag, double value)
{
    if (value != pzoomval) {
        showAreaDuration = platform::Ticks() + kZoomSpanTicks;
        CaptionViewMode[1] = 6;
    }
    pzoomval = value;
    if (!wavePocture[0] || !transiv)
        return false;
    wavePocture[0]->nzoom(Globals::WaveZoomInRange(pzoomval));
    for (const Ref<wavecpic>& picture : wavePocture)
        if (picture)
            picture->sca = flag != 0 ? 2.0 : 1.5;
    return true;
}

void transViewsc::zoom(std::int64_t flag, double value)
{
    if (!zoomtt(flag, value))
        return;
    OnlyTimeIndicator = false;
    const double P = transiv->OffsetA + transiv->adjust;
    Scrollposition(P - double(wid) * SecondsPerPixel(0) * 0.5);
    transiv->zoomvalue = pzoomval;
}

void transViewsc::zoom_scrolltostart(std::int64_t flag, double value)
{
    if (!zoomtt(flag, value))
        return;
    OnlyTimeIndicator = false;
    Scrollposition(0);
    transiv->zoomvalue = pzoomval;
}

std::int64_t transViewsc::diKwaveHeight() const
{
    const bool alternative = Globals::ctab && Globals::ctab->boolv[2];
    return prefmo::transeditwaveheight[alternative ? 1 : 0];
}

std::int64_t transViewsc::KwaveHeight() const { return scaled(diKwaveHeight(), scale()); }

std::int64_t transViewsc::infotTop() const { return scaled(diinfotTop(), scale()); }

std::int64_t transViewsc::KPoint() const { return scaled(dikPoint(), scale()); }

std::int64_t transViewsc::topwavetop(std::int64_t half) const
{
    return half * (KwaveHeight() + 2 * KPoint()) + KPoint() + half;
}

std::int64_t transViewsc::ditopwavetop(std::int64_t half) const
{
    return half * (diKwaveHeight() + 2 * dikPoint()) + dikPoint() + half;
}

std::int64_t transViewsc::Dppoint_height() const
{
    return ProGrophics::dpPoint ? scaled(ProGrophics::dpPoint->height(), scale()) : 0;
}

std::int64_t transViewsc::Dppoint_width() const
{
    return ProGrophics::dpPoint ? scaled(ProGrophics::dpPoint->width(), scale()) : 0;
}
