// A check box: the skin's check-mark picture, on or off. A press flips it
// at once (the press is not taken); every setting of Value, also to the
// value it has, redraws and reports ValueChanged.
#pragma once

#include "ui/kit/controls/sc.h"

class JustACheckBoxsc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations -------------------------------------------------
    virtual bool Value() const { return Valueval; }
    virtual void Value(bool value);

    // ---- Events for owners ------------------------------------------
    virtual void ValueChanged(bool) {}

    // ---- Properties -------------------------------------------------
    bool Valueval = false;
};
