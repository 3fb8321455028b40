// The master multiband limiter with its panel: building the panel.
#pragma once

#include "model/effects/mbandlimobj.h"
#include "ui/effects/mbandlimsc.h"

inline void mbandlimobj::Constructor(void* first, void* second)
{
    setptr(0, first);
    setptr(1, second);
    view = platform::New<mbandlimsc>();
    view->Constructor();
}
