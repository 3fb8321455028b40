// The value control base of the main window's panels: the design of
// valuetempsetsc (temporary Option value, fade menu, MIDI input), with the
// value kept by the container that holds the control. The container answers
// code 0 with the value, takes a new one with code 2 and hears of a change
// the user made with code 41.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

class valuetempsetra : public valuetempsetsc {
public:
    valuetempsetra();

    // ---- Handlers of the base events -----------------------------------
    // The container's value.
    double getvaluet() override;
    // Hands the value to the container.
    void setvaluet(double x) override;

    // ---- Operations --------------------------------------------------------
    using valuetempsetsc::valuet;
    // As the base's; a temporary value also tells the container that the
    // user changed it (code 41, with the stored value) before
    // valuetempchanged.
    void valuet(double x) override;
};
