// The point editor's geometry: the inset that keeps the point markers at
// the edges whole, the drawable area inside it, the conversions between the
// editor's pixels and envelope coordinates (x and y from 0 to 1, y 1 at the
// top) and the knob value.
//
// The waveform-following mode of a composition (the envelope scaled to a
// deck waveform's time axis) needs the composition's engine for the area's
// duration and the part's counter. The composition has no engine here, so
// the mode never holds and the mapping stays the identity; the same holds,
// whatever the engine, without a current part or with an area of no
// duration, which would otherwise divide by zero.
#include "ui/transitions/pointeditor/xydisp.h"

#include "model/effects/effe.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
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

void xydisp::Resizearr(const Ref<pointxylist>& dest, const Ref<pointxylist>& src)
{
    dest->Clear();
    // Outside the waveform-following mode the very points of the list.
    for (const Ref<PointXY>& p : src->p)
        dest->append(p);
}

void xydisp::Coeffs_make()
{
    // Outside the waveform-following mode (always, see above): the identity.
    coeffs_rate = 1.0;
    wavestart_notzeropixels = 0;
    wavestart_notzeropixels_Pixels = 0;
    offset_seconds = 0;
    offset_xy01 = 0;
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
