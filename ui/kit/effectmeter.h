// The horizontal level meter of an effect panel, as far as the program has
// it yet: the value it shows.
#pragma once

#include "ui/kit/controls/sc.h"

class EffectmeterHorizontalsc : public sc {
public:
    double Value = 0;
};
