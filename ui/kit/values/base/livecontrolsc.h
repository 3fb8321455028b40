// A live value control that keeps its value itself (Val): the base's value
// events are answered from it. The press, focus and Valuev behaviour it
// shares with the owner-kept LiveControlra come from LiveControlOf.
#pragma once

#include "ui/kit/values/base/livecontrolof.h"
#include "ui/kit/values/base/valuetempsetsc.h"

class LiveControlsc : public LiveControlOf<valuetempsetsc> {
public:
    LiveControlsc();

    // ---- Handlers of the base events -----------------------------------
    double getvaluet() override { return Val; }
    void setvaluet(double x) override;
    // Every value set of the base (each fade step too) is a change to act on.
    void valuechangedt(double x) override;

    // ---- Properties --------------------------------------------------------
    double Val = 0;
};
