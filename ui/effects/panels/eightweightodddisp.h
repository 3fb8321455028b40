// The band display of the eight-band panels: one bar per band, as high as
// the band's level, over the display's eight drawing settings. Its owner
// fills both and redraws it.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>

class eightweightodddisp : public sc {
public:
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // The drawing settings of the bands, 0 to 1.
    std::array<double, 8> initd{};
    // The bars' heights in pixels.
    std::array<double, 8> val{};
};
