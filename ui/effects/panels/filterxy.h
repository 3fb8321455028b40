// The filter's XY pad: a diamond marker per filter, cut-off position across
// and resonance up; the second marker shows in two-filter mode and a press
// with Shift moves it. It reads and writes its panel's unit directly and
// sends no requests.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class FilterDisplayClass;

class FilterXYRA : public sc {
public:
    // Whether a marker moved or their number changed since the last drawing.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    double GetX(std::int64_t marker);
    double GetY(std::int64_t marker);
    // The pointer position in the pad's pixels sets the chosen marker's two
    // values, clamped to 0 to 1.
    void SetXY(std::int64_t x, std::int64_t y);
    // 1 while the unit runs two filters (mode 2), else 0.
    std::int64_t twomode();

    platform::WeakRef<FilterDisplayClass> eff;
    std::int64_t l1 = 0;
    std::array<double, 2> lastx{};
    std::array<double, 2> lasty{};
    std::int64_t shift1 = 0;
};
