// The multiband dynamics stage with its panel. The stage's Constructor,
// which builds the panel, is defined with the panel (mbandlim.cpp).
#pragma once

#include "model/effects/mbandlimobj.h"
#include "ui/effects/mbandlimsc.h"
