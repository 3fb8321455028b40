// The small value display beside a deck's pitch and tempo slider, as far as
// the program has it yet: the value it is told to show and whether that
// value is a pitch. Its digits come with the player panels.
#pragma once

#include "ui/kit/controls/sc.h"

class smalltimedisplaysc : public sc {
public:
    // The value to show; below -999 the display is blank. It shows the value
    // times 100, signed for a percent or a pitch, unsigned for a factor.
    void Digits_f(double value) { Digits_fv = value; }
    double Digits_f() const { return Digits_fv; }

    // The value is a pitch.
    bool ispitch = false;
    double Digits_fv = -1000;
};
