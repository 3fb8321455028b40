// A small value knob, as far as the program has it yet: its value, kept
// within 0 to 1, and the hook that reports a new value.
#pragma once

#include "ui/kit/controls/sc.h"

#include <algorithm>
#include <functional>

class knob28RA : public sc {
public:
    // Limits the value to 0..1, stores it and reports it.
    void SetValue(double value)
    {
        Value = std::clamp(value, 0.0, 1.0);
        if (ValueChanged)
            ValueChanged(Value);
    }

    double Value = 0;
    std::function<void(double)> ValueChanged;
};
