// The large rotary knob (38 x 38) whose value lives with its owner: it asks
// for the value whenever it needs it (ValueO) and hands every change on
// (Action, PhysicalChange). The value is a fraction 0..1. Dragging turns it
// (260 pixels cover the range, along whichever axis moved further from the
// reference point), a secondary click resets it, and MIDI reaches it as an
// absolute position or, while it has the focus, through the main window's
// relative control (ValueUser).
//
// Knob38ParentEvent forwards the owner's events to a container's interface
// events under the knob's name: 10 the value was set, 11 the user changed
// it, 13 ask the reset value, 24 ask the value.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>
#include <vector>

class scContainer;

class Knob38scExternalValue : public sc {
public:
    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void eMidiKnob(double x) override { Value(x); }
    bool eMidiKnobSet() override { return true; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void skinChangedUpdatee() override;

    // ---- Operations ---------------------------------------------------
    // Sets the owner's reset value (0 without one); no PhysicalChange.
    void Reset();
    // The owner's value, 0 when it does not answer.
    double Value();
    // Limits the value to 0..1, hands it to the owner and redraws at once.
    void Value(double x);
    // A change made by the user from outside the knob: Value, then
    // PhysicalChange with the value read back.
    void ValueUser(double x);
    // The coloured background: the text colour in the shape of the
    // "dknobamountdarkmi" picture cut by the ring mask, weakened by the
    // opacity grey.
    void displaycoloredbk_create();

    // ---- Events for the owner -----------------------------------------
    virtual void Action(double) {}
    virtual void PhysicalChange(double) {}
    virtual double ResetValue() { return 0; }
    virtual double ValueO() { return 0; }

    // ---- Properties ---------------------------------------------------
    // Axis of the last drag step: 0 none, 1 horizontal, 2 vertical.
    std::int64_t LastMode = 0;
    bool MiddlePoint = false;
    double StartValue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    bool displaycoloredbk = false;
    std::vector<platform::Ref<Pocture>> displaycoloredbk_dp = std::vector<platform::Ref<Pocture>>(1);
    double displaycoloredbk_opacity = 0.8;
    platform::Ref<Pocture> pointsp;

private:
    double shown = 0; // the owner's value, read once per face drawing
};

class Knob38ParentEvent : public Knob38scExternalValue {
public:
    void Action(double value) override;
    void PhysicalChange(double value) override;
    double ResetValue() override;
    double ValueO() override;
    using Knob38scExternalValue::Constructor;
    // Only stores the container: the knob takes no control id.
    void Constructor(const platform::Ref<scContainer>& container) { EventParent = container; }

    // The container that answers the knob; held weakly, since that container
    // owns the knob.
    platform::WeakRef<scContainer> EventParent;

private:
    platform::Variant ask(const platform::Variant& value, std::int64_t code);
};
