// The point editor's geometry: the inset that keeps the point markers at
// the edges whole, the drawable area inside it, the conversions between the
// editor's pixels and envelope coordinates (x and y from 0 to 1, y 1 at the
// top) and the knob value.
//
// In a composition whose wave points are on, with a deck player bound, the
// envelope follows that deck's waveform: x is scaled to the waveform's
// pixels per second at the deck's tempo and shifted so that the current
// part's counter stands at the deck's now line. Without a current part, or
// with an area of no duration (which the offsets are divided by), the
// mapping stays the identity as outside the mode.
#include "ui/transitions/pointeditor/xydisp.h"

#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/effects/effe.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>

using platform::Ref;

namespace {

double markerWidth() { return ProGrophics::DPFilterDiamond ? double(ProGrophics::DPFilterDiamond->width()) : 0; }

} // namespace

std::int64_t xydisp::Filth() const { return std::int64_t(markerWidth() / 2.0 * ProGrophics::guizoom2); }

std::int64_t xydisp::diFilth() const { return std::int64_t(markerWidth() / 2.0); }

double xydisp::wtox(std::int64_t x, std::int64_t w) const
{
    return std::max(0.0, std::min(1.0, double(x - Filth()) / double(w)));
}

double xydisp::Htoy(std::int64_t y, std::int64_t h) const
{
    return 1.0 - std::max(0.0, std::min(1.0, double(y - Filth()) / double(h)));
}

double xydisp::Resize_pointx(double x) const { return (x - offset_xy01 + wavestart_notzeropixels) * coeffs_rate; }

std::int64_t xydisp::PosToX(double x) const
{
    const double f = ((x + wavestart_notzeropixels) - offset_xy01) * coeffs_rate;
    if (f < 0)
        return -1;
    return std::int64_t(double(Aw()) * f + double(Filth()));
}

bool xydisp::followsWave() const
{
    return clp && clp->clextp && clp->clextp->wavepoints_modev == 1 && pla;
}

void xydisp::Resizearr(const Ref<pointxylist>& dest, const Ref<pointxylist>& src)
{
    dest->Clear();
    if (followsWave()) {
        Coeffs_make();
        // New visible points in display fractions, the edge points too.
        for (const Ref<PointXY>& p : src->p)
            dest->append(platform::New<PointXY>((p->X() - offset_xy01 + wavestart_notzeropixels) * coeffs_rate, p->y()));
        return;
    }
    // Outside the mode the very points of the list.
    for (const Ref<PointXY>& p : src->p)
        dest->append(p);
}

void xydisp::Coeffs_make()
{
    const auto identity = [this] {
        coeffs_rate = 1.0;
        wavestart_notzeropixels = 0;
        wavestart_notzeropixels_Pixels = 0;
        offset_seconds = 0;
        offset_xy01 = 0;
    };
    const Ref<PointArr> envelope = followsWave() ? Points(-1, -1, 0) : nullptr;
    if (!envelope) {
        identity();
        return;
    }
    const Ref<compLayerPart> part = clp->Curp();
    const Ref<wavec> wave = pla->wave.Get();
    const std::int64_t once = envelope->once ? 1 : 0;
    const double duration = clp->clfxp->PositionPercent2Seconds(*clp, once, 1.0);
    const double pps = wave ? wave->Sectopixel_another() : 0;
    const std::int64_t across = Aw() - Filth();
    const double tempo = clp->clextp->plav ? clp->clextp->plav->OutputTempo() : 1.0;
    if (!part || !(duration > 0) || !(pps > 0) || across <= 0 || !(tempo > 0)) {
        identity();
        return;
    }
    xyduration_seconds = duration;
    offset_seconds = part->getcounter(0, once);
    offset_xy01 = offset_seconds / xyduration_seconds;
    wavestart_notzeropixels_Pixels = prefmo::wsp1 - Filth();
    wavestart_notzeropixels = double(prefmo::wsp1 - Filth()) / pps / xyduration_seconds / tempo;
    coeffs_rate = tempo * pps * xyduration_seconds / double(across);
}

double xydisp::getKnobf() const
{
    const Ref<transEffDisp> panel = main.Get();
    const Ref<effe> unit = panel ? panel->CurEff() : nullptr;
    if (!unit)
        return 0;
    const std::int64_t k = unit->selparam();
    if (k < 0 || k >= std::int64_t(unit->fParamVal.size()))
        return 0;
    return unit->fParamVal[std::size_t(k)];
}
