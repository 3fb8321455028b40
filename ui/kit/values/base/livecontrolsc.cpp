// The live value control: its stored value and the Valuev setters.
#include "ui/kit/values/base/livecontrolsc.h"

#include <algorithm>

namespace {

double clip01(double x) { return std::max(0.0, std::min(1.0, x)); }

} // namespace

LiveControlsc::LiveControlsc() = default;

void LiveControlsc::setvaluet(double x)
{
    Val = x;
    ActualVal = x;
}

void LiveControlsc::valuechangedt(double) { ValueChanged(true, false); }

bool LiveControlsc::mousedown(std::int64_t x, std::int64_t y, bool flag)
{
    if (!HasFocus) {
        SetFocus();
        Draw(nullptr, false, false);
    }
    return MouseDownLive(x, y, flag);
}

double LiveControlsc::Valuev() { return valuet(); }

void LiveControlsc::Valuev(double x) { Valuev(false, x); }

void LiveControlsc::Valuev(bool a, double x)
{
    ActualVal = x;
    valuet(clip01(x));
    ValueChanged(!a, false);
}

void LiveControlsc::Valuev(bool a, bool b, double x)
{
    ActualVal = x;
    valuet(clip01(x));
    ValueChanged(!a, b);
}

void LiveControlsc::ValuevNoAction(double x)
{
    ActualVal = x;
    Valuev(true, true, clip01(x));
    ValueChanged(true, true);
}

void LiveControlsc::ValuevUser(double x)
{
    Valuev(false, x);
    physicalchangeM();
}
