// The plain horizontal slider of the dialogs: a rail from skin pieces and
// a 13 x 16 thumb holding an integer value from MinValue (left) to MaxValue
// (right). Only a press on the thumb is taken; the drag reports every step
// through ValueChanged and the release through valuechangedup. The drawing
// occupies the top 16 pixels; the thumb travels wid - 14 pixels while the
// mouse travels wid - 7 for the whole range.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class Slidersc : public sc {
public:
    // ---- Handlers of the base's events --------------------------------
    // The thumb moved since the last drawing.
    bool ContentChanged() override { return PixelValue() != LastPixelValue; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // The knob's position 0..1 onto MinValue..MaxValue, rounded to the
    // nearest value, through the Value setter.
    void eMidiKnob(double x) override;
    bool eMidiKnobSet() override { return true; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations ---------------------------------------------------
    // The thumb's offset along the track, in pixels.
    std::int64_t PixelValue() const;
    // MinValue + (MaxValue - MinValue) x ValueInternal, truncated; a value
    // set through Value(v) reads back as v.
    std::int64_t Value() const;
    // Moves the thumb (not clamped: a value past a bound puts the thumb past
    // the rail's end), redraws and raises ValueChanged(v). With MinValue
    // equal to MaxValue the thumb stands at the left.
    void Value(std::int64_t v);

    // ---- Events for the owner -----------------------------------------
    virtual void ValueChanged(std::int64_t) {}
    virtual void valuechangedup(std::int64_t) {}

    // ---- Properties ---------------------------------------------------
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    // The thumb's place as a fraction of the track.
    double ValueInternal = 0;
    std::int64_t startx = 0;
    double startval = 0;
    // The thumb's offset at the last drawing, for the press test and the
    // redraw test.
    std::int64_t lastsliderleft = 0;
    std::int64_t LastPixelValue = 0;
    // The rail, (wid - 14) x 5, made again when the width changes.
    platform::Ref<Pocture> Background;
    // The thumb, 13 x 16, made once.
    platform::Ref<Pocture> SliderPic;

private:
    // ValueInternal from the mouse's x during a drag, limited to 0..1.
    void dragTo(std::int64_t x);
};
