// The 28-pixel rotary knob of the windows (fade templates, recording
// review). It keeps its value itself (LiveControlsc) and tells its owner
// through the events below. Dragging turns it: 260 pixels along the axis
// moved further cover the range (2600 with Shift), right and up increase;
// a secondary click resets it to ResetValue's answer. Plain mode lights the
// ring clockwise from the bottom, centre-detent mode (MiddlePoint) from the
// top towards either side.
#pragma once

#include "ui/kit/values/base/livecontrolsc.h"

#include <cstdint>
#include <vector>

class knob28sc : public LiveControlsc {
public:
    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void mouseup(std::int64_t x, std::int64_t y) override;
    void ValueChanged(bool, bool) override { Action(value()); }

    // ---- Operations ---------------------------------------------------
    // The stored value to ResetValue's answer, then PhysicalChange (valuet).
    void Reset();
    // The stored value set as the user would: Action, then PhysicalChange.
    void valueuser(double x);

    // ---- Events for the owner -----------------------------------------
    virtual void Action(double) {}
    virtual void Ended() {}
    virtual bool LockControl() { return false; }
    virtual void PhysicalChange(double) {}
    virtual double ResetValue() { return 0; }
    virtual void Started() {}

    // ---- Properties ---------------------------------------------------
    // 1: the focus ring shows without the focus too.
    std::int64_t alwaysfocusview = 0;
    // From a taken left press to its release.
    bool down = false;
    // Axis of the last drag step: 0 none, 1 horizontal, 2 vertical.
    std::int64_t LastMode = 0;
    bool MiddlePoint = false;
    bool NoAction = false;
    double StartValue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    platform::Variant StoreMe;
    // The shared lit ring of the size, taken at each drawing.
    platform::Ref<Pocture> pointsp;

private:
    double shown = 0; // valuet, read once per face drawing
};
