// What a live value control adds to its value base, whoever keeps the value:
// a plain press takes the keyboard focus before the subclass sees it, and
// the Valuev family sets the value through the base's valuet (clamped to
// 0..1) and reports every setting as ValueChanged(first, second); a true
// second flag asks that the change not be acted upon (a program mirroring
// an outside change).
//
// LiveControlsc puts it over the base that keeps its value in the control;
// LiveControlra over the base whose value lives with the owner.
#pragma once

#include <algorithm>
#include <cstdint>

template <class Base> class LiveControlOf : public Base {
public:
    // ---- Handlers of the base events -----------------------------------
    void LostFocus() override {}
    // Takes the focus (and redraws) when the control lacks it, then raises
    // MouseDownLive.
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override
    {
        if (!this->HasFocus) {
            this->SetFocus();
            this->Draw(nullptr, false, false);
        }
        return MouseDownLive(x, y, flag);
    }

    // ---- Operations --------------------------------------------------------
    virtual double ActualValue() { return ActualVal; }
    // The base's valuet: the temporary value during an Option press, else
    // the value.
    virtual double Valuev() { return this->valuet(); }
    virtual void Valuev(double x) { Valuev(false, x); }
    virtual void Valuev(bool a, double x)
    {
        ActualVal = x;
        this->valuet(clip01(x));
        ValueChanged(!a, false);
    }
    virtual void Valuev(bool a, bool b, double x)
    {
        ActualVal = x;
        this->valuet(clip01(x));
        ValueChanged(!a, b);
    }
    // Sets without action: both of its ValueChanged carry the second flag.
    virtual void ValuevNoAction(double x)
    {
        ActualVal = x;
        Valuev(true, true, clip01(x));
        ValueChanged(true, true);
    }
    // A change made by the user: Valuev, then physicalchangeM.
    virtual void ValuevUser(double x)
    {
        Valuev(false, x);
        physicalchangeM();
    }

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

private:
    static double clip01(double x) { return std::max(0.0, std::min(1.0, x)); }
};
