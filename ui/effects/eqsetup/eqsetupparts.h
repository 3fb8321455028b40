// The equaliser set-up's own controls: a slider and a curve display that
// hand their events to the window.
#pragma once

#include "ui/kit/widgets/equaliser/equalizermagnitudedisplaysc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

#include <functional>
#include <vector>

namespace eqsetupparts {

class Slider : public Slidersc {
public:
    void ValueChanged(std::int64_t) override
    {
        if (const auto hook = changed)
            hook();
    }
    std::function<void()> changed;
};

class CurveDisplay : public EqualizerMagnitudeDisplaysc {
public:
    std::vector<std::int64_t> GetArray() override
    {
        const auto hook = curve;
        return hook ? hook() : std::vector<std::int64_t>(Points, 0);
    }
    std::function<std::vector<std::int64_t>()> curve;
};

} // namespace eqsetupparts
