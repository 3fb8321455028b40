// The X/Y adjust pad device, as far as the program has one yet: for each of
// its two axes (first index) and three assignments (second index), the
// control the assignment moves (an index into the pad's list of adjustable
// controls) and whether it moves its left (0) or right (1) twin. The pad's
// own controls and drawing come with the device.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class DualAdjustsc : public scContainer {
public:
    using Table = std::array<std::array<std::int64_t, 3>, 2>;
    Table ControlValue{};
    Table ControlLeftRight{};
};
