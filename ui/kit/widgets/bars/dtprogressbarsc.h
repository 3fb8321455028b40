// The progress bar: a frame in a mix of the display colours, filled from
// the left in proportion to value / maximum and shaded by the lower half of
// "dqueuebottomfade", with marker lines drawn inverted. The owner sets
// value, maximum and Markers and asks for a redraw.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>
#include <vector>

class RecDoneMarkerClass;

class dtProgressBarsc : public sc {
public:
    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations ---------------------------------------------------
    // value / maximum x wid, truncated, not clamped.
    std::int64_t ValueToPixelValue() const;

    // ---- Properties ---------------------------------------------------
    double maximum = 0;
    double value = 0;
    std::int64_t lastpixval = 0;
    // Lines at their Position, in the units of value.
    std::vector<platform::Ref<RecDoneMarkerClass>> Markers;
    // The shading, wid x hei, made at the first drawing and kept.
    platform::Ref<Pocture> botshadow;
};
