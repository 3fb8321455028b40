// The progress bar, as far as the program has it yet: its value and
// maximum. The skinned drawing comes with the skinned widgets.
#pragma once

#include "ui/kit/controls/sc.h"

class dtProgressBarsc : public sc {
public:
    double maximum = 0;
    double value = 0;
};
