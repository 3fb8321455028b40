// A deck's vertical pitch and tempo slider. Its knob shows, and dragging it
// sets, the tempo, rate or pitch of its deck (pla1), whichever the deck
// state's view mode names; down is faster or higher. On top of the value
// control base it has a grab band on the knob (a press beside the knob does
// not move the value), a right-click back to the unchanged speed or pitch,
// a Shift press that bends the deck's speed while the button is held and
// springs back on release, and a Shift preview that draws the knob at the
// centre, where a Shift press takes hold. Before every drawing it refreshes
// the deck's percent and BPM readouts. Shift is read from the keyboard's
// state at the moment it matters, never from the event.
//
// The owner sets pla1 before the slider is drawn or used.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

class pitchslidersc : public valuetempsetsc {
public:
    // 62 x 144 pixels, with repeated drags while the button is held.
    void Constructor() override;

    // ---- Handlers ------------------------------------------------------------
    // A press on the knob takes hold (true); a right-click resets.
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override;
    void mouseup(std::int64_t x, std::int64_t y) override;
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // The position that shows the deck's value; the bend while a Shift
    // press runs with Shift held.
    double getvaluet() override;
    void mightDraw() override { DispString(); }
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    // Stores the position into the deck state and applies it; only the bend
    // while a Shift press runs with Shift held.
    void setvaluet(double p) override;
    void valuetempchanged(double) override { DispString(); }

    // ---- Operations ------------------------------------------------------------
    // Moves the view mode's value by steps (the deck key commands).
    virtual void ADjust(double steps);
    // Refreshes the percent readout of the deck's panel and its BPM readout.
    virtual void DispString();
    // Redraws when Shift changed since the last drawing; then tells the
    // composition the deck plays that the tempo changed (mode 1 a finished
    // change, 0 one during a drag).
    virtual void ExtTimedUpdate(std::int64_t mode);
    // Back to factor 1 or pitch 0.
    virtual void Reset();
    // The owner's periodic call: redraws when Shift changed.
    virtual void timer();
    virtual void upd();
    // trunc(value x 103 + 20).
    virtual std::int64_t UpdateValue();
    // The speed factor less 1; a pitch in steps times 0.001.
    virtual double valuePercent();
    // The knob's top in the control: 7 at position 0, 110 at position 1.
    virtual std::int64_t ValueToPixel();
    // Signed position and range to a factor, and back, with the equal
    // slow-down and speed-up of the settings.
    virtual double APplyrange(double s, double r);
    virtual double APplyrange_get01(double f, double r);
    // The signed fraction the position stands for; a pitch in steps x 0.001.
    virtual double valuePercentNewer();
    // The speed factor; a pitch in steps times 0.001.
    virtual double valuePercent100();
    // A readout value in the readout style of the settings back to a factor.
    virtual double convertpercentagetorate(double x);

    // ---- Events ------------------------------------------------------------------
    virtual void downaction() {}
    virtual void upaction() {}

    // ---- Properties --------------------------------------------------------------
    // The Shift state at the last drawing.
    bool lshift1 = false;
    // A Shift press (bend) runs.
    bool lshift1set = false;
    // The position and the pointer's y at which the current drag started.
    double StartValue = 0;
    std::int64_t starty = 0;
    // Multiplies the drag distance while Shift is held.
    double shiftkey_moreless_precise = 1.0;

    // The knob's travel in pixels, and its top at position 0.
    static constexpr double Travel = 103;
    static constexpr std::int64_t TravelTop = 7;

private:
    // A Shift press runs and Shift is still held: the slider moves the bend.
    bool bending() const;
    // The current press took hold of the knob or started a bend, so the
    // drag start above belongs to it; other drags (after an Option press
    // beside the knob) change nothing.
    bool held = false;
    void redraw() { Draw(nullptr, false, false); }
};
