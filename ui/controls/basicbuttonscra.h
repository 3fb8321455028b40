// The small push button of the deck and mixer panels: the basic button's
// two-frame face, shape, icon or caption, reporting to its container. A
// press sends 46, then in the normal mode a write of false (2) and the
// action (10); in the double-click mode the action comes only at the second
// of two presses at most the double-click time apart. While held, drag
// reports send auto-repeat ticks (47 with 0) and the vertical distance from
// the press (47); every release sends 23, one on the button also 6. Under an
// inverted skin the released and pressed frames swap.
#pragma once

#include "ui/kit/buttons/basicbuttonsc.h"

class basicbuttonscra : public basicbuttonsc {
public:
    // ---- The base's events, as codes to the container -----------------
    bool downr(std::int64_t x, std::int64_t y) override { return Downr(x, y); }
    void pressvalue() override;
    void repeataction() override;
    void dragaction(double distance) override { Dragaction(distance); }
    void UpActionValid() override { upactionvalid(); }

    // ---- Operations ----------------------------------------------------
    bool Downvalueskin() const override;
    // The caption in "System" 11, centred on one line, not moved while
    // held; without a caption the tinted icon.
    void DrawIcon(const platform::Ref<GrophicsCustom>& g) override;
    // Code 46; always false, so no press is refused.
    virtual bool Downr(std::int64_t x, std::int64_t y);
    void action() override;
    virtual void Dragaction(double distance);
    void upaction() override;
    virtual void upactionvalid();

    // Set by the panels and kept for them; the drawing does not read them.
    std::int64_t RoundRectAmount = 12;
    std::int64_t specialmaskx = -1;
    std::int64_t specialmasky = -1;
    std::int64_t specialmaskw = -1;
    std::int64_t specialmaskh = -1;

private:
    void send(std::int64_t code, const platform::Variant& value);
};
