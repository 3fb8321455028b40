// The manual shuffle panel of the main window, as far as the program has it
// yet: a container the registry creates and constructs, which keeps the
// moments of its clicks.
#pragma once

#include "platform/clock.h"
#include "ui/kit/controls/sccontainer.h"

#include <vector>

class manualshufflesc : public scContainer {
public:
    // One click at `time` (microseconds), as a key gives it: a moment more
    // than 6 s old stands for now.
    void addvalue(double time) { Dotap(true, time); }
    void Dotap(bool external, double time)
    {
        const double now = platform::Microseconds();
        taps.push_back(!external || now - time > 6000000 ? now : time);
    }
    // The click moments, microseconds, in click order.
    std::vector<double> taps;
};
