// The mixer's vertical volume fader, 62 x 144 pixels: a knob picture moving
// over 106 pixels, value 1 at the top and 0 at the bottom. The value lives
// with the container (decks' volumes, the master level) and is reached by
// the control's name; a grab reports code 42, every drag step code 41, and
// a secondary click sets the reset value (1, the master panel sets 0.5).
#pragma once

#include "ui/kit/values/base/livecontrolra.h"

#include <cstdint>

class volumesliderra : public LiveControlra {
public:
    volumesliderra();
    // The size 62 x 144, then the control's construction.
    void Constructor() override;

    // ---- Handlers of the base events -----------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A secondary click resets; a plain press grabs the knob strictly inside
    // its 32 pixels.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------------
    // resetval, reported as the user's change (code 41).
    virtual void Reset();
    // The knob's top edge: 106 x (1 - valuet), truncated.
    virtual std::int64_t ValueToPixel();
    // Tells the container that the user took hold of the fader (code 42).
    virtual void physicalactivation();

    // ---- Properties --------------------------------------------------------
    double StartValue = 0;
    std::int64_t starty = 0;
    double resetval = 1.0;

private:
    // Whether the latest press took the knob: a press the Option gesture
    // captured beside the knob drags nothing.
    bool grabbed = false;
};
