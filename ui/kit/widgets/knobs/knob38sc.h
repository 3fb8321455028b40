// The 38-pixel rotary knob of the windows (the recording review's
// headphone level). It keeps its value itself (LiveControlsc) and turns like
// knob28sc; it redraws on every change and reports it through Action unless
// NoAction is set. Its drag reports the value shown (valuet) through
// PhysicalChange. Its centre-detent pointer stays near the face around the
// middle (see knobgeometry).
#pragma once

#include "ui/kit/values/base/livecontrolsc.h"

#include <cstdint>
#include <vector>

class Knob38sc : public LiveControlsc {
public:
    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void physicalchangeM() override { PhysicalChange(value()); }
    void ValueChanged(bool, bool) override;

    // ---- Operations ---------------------------------------------------
    // The stored value to ResetValue's answer, then PhysicalChange (value).
    void Reset();

    // ---- Events for the owner -----------------------------------------
    virtual void Action(double) {}
    virtual bool LockControl() { return false; }
    virtual void PhysicalChange(double) {}
    virtual double ResetValue() { return 0; }

    // ---- Properties ---------------------------------------------------
    std::int64_t alwaysfocusview = 0;
    bool blockme = false;
    std::int64_t LastMode = 0;
    bool locked = false;
    bool MiddlePoint = false;
    // Changes are drawn but not reported through Action.
    bool NoAction = false;
    double StartValue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    platform::Ref<Pocture> pointsp;

private:
    double shown = 0;
};
