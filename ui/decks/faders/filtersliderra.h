// The mixer's filter cut-off slider, 21 x 119 pixels: a knob moving over 90
// pixels, 1 at the top and 0 at the bottom, the value kept by the container
// under the control's name. Drags and the reset by a secondary click go
// through valuet_user (code 2, then 41), so an Option gesture moves only the
// temporary value while the knob stays at the real one.
#pragma once

#include "ui/kit/values/base/livecontrolra.h"

#include <cstdint>

class FilterSliderra : public LiveControlra {
public:
    FilterSliderra();
    // The size 21 x 119, then the control's construction.
    void Constructor() override;

    // ---- Handlers of the base events -----------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A secondary click resets; a plain press grabs the knob strictly inside
    // its 27 pixels.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Redraws, then hands the value over again unless noAction.
    void ValueChanged(bool first, bool noAction) override;

    // ---- Operations --------------------------------------------------------
    // Hands the current value to the container again (code 2).
    virtual void action();
    // The value 1, as the user's change.
    virtual void Reset();
    // The knob's top edge from the real value: 90 x (1 - value), truncated.
    virtual std::int64_t ValueToPixel();

    // ---- Properties --------------------------------------------------------
    double StartValue = 0;
    std::int64_t starty = 0;

private:
    // Whether the latest press took the knob.
    bool grabbed = false;
};
