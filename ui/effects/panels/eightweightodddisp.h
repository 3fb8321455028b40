// The band display of the eight-band panels: one trace per band, extended
// by one segment at every drawing while a sweep position moves one pixel
// to the right, like an oscilloscope whose traces are never erased. Even
// bands hang from the top edge, odd bands stand on the bottom edge, and the
// two sweep in opposite directions, swapping at every pass. It keeps no
// picture: it draws straight onto its parent. Its owner fills the band
// levels and the eight drawing settings; count says how many bands draw.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>

class eightweightodddisp : public sc {
public:
    eightweightodddisp() { nodoublebuffer = 1; }
    void Constructor() override;
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Bands drawn, 0 to 8.
    std::int64_t count = 0;
    // The drawing settings, 0 to 1: hue of band 0, hue step, the even and
    // odd bands' advance, saturation, brightness, the odd and even bands'
    // line end between the trace (0) and the sweep (1).
    std::array<double, 8> initd{};
    // 1 while the odd bands sweep left to right (the even ones then mirror).
    std::int64_t inv1 = 0;
    std::array<double, 8> lpos{};
    std::array<double, 8> lval{};
    std::int64_t pos = 0;
    // The bands' levels in pixels, 0 to hei - 1.
    std::array<double, 8> val{};
};
