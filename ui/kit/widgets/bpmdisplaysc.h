// A deck's BPM readout, as far as the program has it yet: the value it
// shows, which the user may be dragging. Its digits, their decimals and its
// drag come with the player panels.
#pragma once

#include "ui/kit/controls/sc.h"

class bpmdisplaysc : public sc {
public:
    // Takes the value to show, unless the user is dragging the display and
    // force is false.
    void BPMf(bool force, double value)
    {
        if (!dragging || force)
            BPMv = value;
    }

    // The value shown.
    double BPMv = 0;
    // The user is dragging the display.
    bool dragging = false;
};
