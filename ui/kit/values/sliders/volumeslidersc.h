// The deck's volume fader of the alternative deck view, 62 x 144 pixels:
// only the handle (and, focused, the focus ring) is drawn; the value runs
// from 0 at the bottom (handle top at 106) to 1 at the top (0). Moving it
// sets the volume of the deck in pla1, shows the level in the main window's
// value display, and starts a deck armed to start when its fader opens.
#pragma once

#include "ui/kit/values/base/livecontrolsc.h"

class Pocture;

class volumeslidersc : public LiveControlsc {
public:
    volumeslidersc();
    // The size 62 x 144, then the control's construction.
    void Constructor() override;

    // ---- Handlers ------------------------------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void physicalchangeM() override { physicalChange(); }
    void ValueChanged(bool first, bool second) override;
    // Grabs the handle in the 31 pixels below its top edge; a right-click
    // resets to 1.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations --------------------------------------------------------
    // Applies the value to the deck, starting it first when it waits for its
    // fader; without a deck reports it through volchange.
    virtual void action();
    // Shows "Volume" and the value in percent in the main window's display.
    virtual void physicalChange();
    virtual void Reset();
    virtual std::int64_t UpdateValue();
    // Sets without applying to the deck.
    virtual void ValueNoAction(double x);
    // The handle's top edge below the control's top.
    virtual std::int64_t ValueToPixel();

    // ---- Events for the owner ----------------------------------------------
    virtual void PhysicalActivation(double) {}
    virtual void volchange(double) {}

    // ---- Properties ----------------------------------------------------------
    platform::Ref<Pocture> altp;
    bool lastLocked = false;
    bool locked = false;
    bool NoAction = false;
    double StartValue = 0;
    std::int64_t starty = 0;
};
