// How hard a limiter or compressor works, in its panel: a small bar that
// grows from the right edge (32 x 8, scaled by the control's zoom record).
// Every value set is drawn, even the same one again.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class limiterminivumetersc : public sc {
public:
    // 32 x 8, named "limv".
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool scalablecontrol() override { return true; }

    // ---- Operations -------------------------------------------------
    void Value(double value);

    // ---- Properties -------------------------------------------------
    bool ForceRedraw = false;
    std::int64_t lastintvalue = 0;
    double valueval = 0;

private:
    // The drawn width and height: 32 x 8 times the zoom record's scale.
    std::int64_t drawnWidth() const;
    std::int64_t drawnHeight() const;
};
