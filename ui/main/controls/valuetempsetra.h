// The skinned value slider of the main window's panels, as far as the
// program has it yet: its value lives with the container that holds it,
// which answers code 0 with it and takes a new one with code 2.
#pragma once

#include "app/common/numbertext.h"
#include "ui/kit/controls/sc.h"

class valuetempsetra : public sc {
public:
    // The container's value.
    double value() { return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 0).DoubleValue(); }
    // Hands the value (0 to 1 unless notbounds01) to the container, then
    // redraws.
    void value(double x)
    {
        interfaceEvents(s_name, platform::Variant(notbounds01 ? x : Module2::clip01(x)), 2);
        Draw(nullptr, false, false);
    }

    bool notbounds01 = false;
};
