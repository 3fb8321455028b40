// A value control that keeps its value itself (Val): the base's value
// events are answered from it. Owners and subclasses set the value through
// the Valuev family, which clamps to 0..1 and reports every setting as
// ValueChanged(first, second); a true second flag asks that the change not
// be acted upon (a program mirroring an outside change). A plain press
// takes the keyboard focus before the subclass sees it.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

class LiveControlsc : public valuetempsetsc {
public:
    LiveControlsc();

    // ---- Handlers of the base events -----------------------------------
    double getvaluet() override { return Val; }
    void LostFocus() override {}
    void setvaluet(double x) override;
    // Every value set of the base (each fade step too) is a change to act on.
    void valuechangedt(double x) override;
    // Takes the focus (and redraws) when the control lacks it, then raises
    // MouseDownLive.
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations --------------------------------------------------------
    virtual double ActualValue() { return ActualVal; }
    // The base's valuet: the temporary value during an Option press, else Val.
    virtual double Valuev();
    virtual void Valuev(double x);
    virtual void Valuev(bool a, double x);
    virtual void Valuev(bool a, bool b, double x);
    // Sets without action: both of its ValueChanged carry the second flag.
    virtual void ValuevNoAction(double x);
    // A change made by the user: Valuev, then physicalchangeM.
    virtual void ValuevUser(double x);

    // ---- Events for the subclasses -----------------------------------------
    virtual void IsLocked() {}
    // The press, after the focus step (the sc event MouseDown belongs to the
    // base, hence the name).
    virtual bool MouseDownLive(std::int64_t, std::int64_t, bool) { return false; }
    virtual void physicalchangeM() {}
    virtual void ValueChanged(bool, bool) {}

    // ---- Properties --------------------------------------------------------
    // The value last handed to a Valuev setter before clamping.
    double ActualVal = 0;
    // Focus and handle position at the last drawing (kept by subclasses).
    bool LastFocus = false;
    double LastValue = 0;
    double lastvl = -1;
    double PreferredStep = 0.01;
    double Val = 0;
};
