// The page switch at the left edge of the master adjust panel. Its upper
// part (y below 35) steps the current tab's page (compressor, tempo) and
// has the main window rebuild its interface; its lower part switches the
// shown page's function on or off through the panel. It draws the page
// names and the on/off state, the current ones lit.
#pragma once

#include "ui/kit/controls/sc.h"

class mainadjust;

class mainadjusteditswitch : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // The panel whose page and on/off state it switches; held weakly, as the
    // panel holds the switch.
    platform::WeakRef<mainadjust> mainadjustp;
};
