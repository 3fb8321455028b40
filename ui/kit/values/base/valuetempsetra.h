// The value control base of the main window's live controls (mixer sliders,
// crossfader, jog wheel, rotary knobs): the design of valuetempsetsc
// (temporary Option value, timed-set menu, MIDI input), with the value kept
// by the container that holds the control, reached by the control's name.
// The container answers code 0 with the value, takes a new one with code 2,
// hears of a change the user made with code 41 and of the temporary value
// with code 43.
//
// A timed set chosen from the menu joins the fader list (keybmod::destsc),
// whose pass moves the value along it against the microsecond clock; a
// "Wait Fade-In" starts from 0, where the choice put the value.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

class valuetempsetra : public valuetempsetsc {
public:
    valuetempsetra();

    // ---- Handlers of the base events -----------------------------------
    // The container's value (code 0); 0 without a container or an answer.
    double getvaluet() override;
    // Hands the value to the container (code 2).
    void setvaluet(double x) override;

    // ---- Operations --------------------------------------------------------
    using valuetempsetsc::valuet;
    // Clamps (unless notbounds01). Normally value set (x); during an Option
    // gesture the temporary value, then changedbyusermouse (code 41 with the
    // real value, unchanged) and the valuetempchanged event. Redraws.
    void valuet(double x) override;
    using valuetempsetsc::valuetempchanged;
    // Sends valuet to the container with code 43.
    virtual void valuetempchanged();
};
