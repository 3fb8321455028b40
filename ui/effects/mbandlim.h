// The master multiband limiter with its panel. The limiter's Constructor,
// which builds the panel, is defined with the panel (mbandlim.cpp).
#pragma once

#include "model/effects/mbandlimobj.h"
#include "ui/effects/mbandlimsc.h"
