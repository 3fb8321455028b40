// The comb display of the "Reverb HC" panel: one trace per comb of the
// effect's reverb model, extended by one segment at every drawing while a
// sweep position runs from the left edge to the right and starts again,
// clearing the control at each new pass. Even combs hang from the top edge,
// odd combs stand on the bottom edge. It keeps no picture: it draws
// straight onto its parent. The set-up object (reverbp::updatedisp) fills
// the levels; the panel fills the eight drawing settings.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>

class ReverbTodddisp : public sc {
public:
    ReverbTodddisp() { nodoublebuffer = 1; }
    void Constructor() override;
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    std::int64_t count = 0;
    std::array<double, 31> val{};
    std::array<double, 31> lval{};
    std::array<double, 31> lpos{};
    std::int64_t pos = 0;
    // Hue of comb 0, hue step, even and odd combs' advance, saturation,
    // brightness, odd and even combs' line end toward the sweep.
    std::array<double, 8> initd{};
};
