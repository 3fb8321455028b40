// The live value control: its stored value.
#include "ui/kit/values/base/livecontrolsc.h"

LiveControlsc::LiveControlsc() = default;

void LiveControlsc::setvaluet(double x)
{
    Val = x;
    ActualVal = x;
}

void LiveControlsc::valuechangedt(double) { ValueChanged(true, false); }
