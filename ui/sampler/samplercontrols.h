// A sampler's controls panel, as far as the program has one yet: an empty
// container that knows its sampler's index; its buttons and knobs come with
// the sampler.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class SamplerControlsDisplaysc : public scContainer {
public:
    std::int64_t ind = 0;
};
