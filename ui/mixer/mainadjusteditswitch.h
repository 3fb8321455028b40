// The two-part switch at the left of the master adjust panel. Its label
// band names the function the panel edits now, "Compressor" or "Tempo" (the
// current tab's mainadjust_editindex); a click above y 35 switches to the
// other function and has the main window lay out its devices again. Below
// y 35 it shows whether that function is on ("On", opaque) or off ("Off",
// faint), and a click there toggles it through the panel.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>

class Pocture;
class mainadjust;

class mainadjusteditswitch : public sc {
public:
    // Always redrawn: the function lives in the tab, its state in the panel.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Switches the function or toggles its state; never takes the press.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    // The state pictures are built again in the new skin's colour.
    void skinChangedUpdatee() override;

    // Builds both state pictures: the word in the display selection colour
    // on a transparent ground, "Off" at 15 percent opacity, "On" opaque.
    virtual void Onoffswitch_create();
    // The left edge that centres a text of that width in the switch's
    // width: only the result is truncated, so a fractional width counts.
    static std::int64_t centredLeft(std::int64_t width, double textWidth);

    // The state pictures: index 0 "Off", 1 "On"; empty until first drawn.
    std::array<platform::Ref<Pocture>, 2> onoffswitch_dp;
    // The panel whose function the switch shows and toggles; held weakly,
    // as the panel holds the switch.
    platform::WeakRef<mainadjust> mainadjustp;
};
