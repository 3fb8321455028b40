// A sampler's controls panel, as far as the program has one yet: an empty
// container that knows its sampler's index; its buttons and knobs come with
// the sampler.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class HorizontalSliderRA;

class SamplerControlsDisplaysc : public scContainer {
public:
    std::int64_t ind = 0;
    // The strip's sliders: 0 rate, 4 master, 5 crossfader; nothing until
    // the strip builds them.
    std::array<platform::Ref<HorizontalSliderRA>, 6> slid;
};
