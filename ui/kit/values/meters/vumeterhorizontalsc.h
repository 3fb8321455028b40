// The small horizontal master meter of the main adjustment panel (120 x 10
// there): the bar grows to the right over 105 columns, a 3-column mark shows
// the held peak, and the overdrive strip in the last 12 columns grows to the
// right, full at 2.0. It draws the shared meter pictures of the skin and
// applies no interface zoom of its own.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class vumeterHorizontalsc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Stores a changed value and redraws, unless "no eff meters" is on.
    void Value(double value);

    // ---- Properties -------------------------------------------------
    bool ForceRedraw = false;
    std::int64_t lastintpeak = 0;
    std::int64_t lastintvalue = 0;
    std::int64_t LastPeakTicks = 0;
    double Peak = 0;
    double valueval = 0;
};
