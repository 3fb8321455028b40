// The deck's filter fader of the alternative deck view, 21 x 119 pixels:
// only the handle (and, focused, the focus ring) is drawn; the value runs
// from 0 at the bottom (handle top at 90) to 1 at the top (0). Moving it
// sets the filter frequency of the deck state in pla1.
#pragma once

#include "ui/kit/values/base/livecontrolsc.h"


class FilterSlidersc : public LiveControlsc {
public:
    FilterSlidersc();
    // The size 21 x 119, then the control's construction.
    void Constructor() override;

    // ---- Handlers ------------------------------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void ValueChanged(bool first, bool second) override;
    // Raises downaction, then grabs the handle in the 26 pixels below its
    // top edge; a right-click resets to 1.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    // Applies a pending ActionValue, then raises UpAction.
    void mouseup(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------------
    // The deck state's filter frequency becomes the value (nothing without a
    // deck).
    virtual void action();
    // Whether the drawing at that handle position and focus would differ
    // from the last one.
    virtual bool Changed(std::int64_t position, bool focus);
    virtual void Reset();
    virtual std::int64_t UpdateValue();
    virtual std::int64_t ValueToPixel();

    // ---- Events for the owner ----------------------------------------------
    virtual void AskTempoRange() {}
    virtual void downaction() {}
    virtual void PhysicalAction(double) {}
    virtual void Resetted() {}
    virtual void UpAction() {}

    // ---- Properties ----------------------------------------------------------
    // A value the next release applies and reports, when it is not 0.
    double ActionValue = 0;
    // True: every content check reports a change.
    bool forcechange = false;
    std::int64_t LastTicks = 0;
    double StartValue = 0;
    std::int64_t starty = 0;
    double tempval = 0;
    double updatevalue = 0;
};
