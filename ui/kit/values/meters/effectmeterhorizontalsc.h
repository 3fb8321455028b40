// The output level of an effect in its panel (72 x 8 there): the skin's
// meter background with a bar growing to the right over 71 columns. It keeps
// a held peak as the other meters do but draws no mark for it, so only the
// bar counts as a change of content.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class EffectmeterHorizontalsc : public sc {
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
