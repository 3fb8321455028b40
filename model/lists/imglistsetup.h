// The slideshow settings of an image list: background colour and its switch,
// fade and display length choices with their custom lengths, loop, the
// screen, song information and the width of the list part of the panel.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <array>
#include <cstdint>

class imgListSetup : public platform::Object {
public:
    // Fades off, loop on, five seconds a picture.
    imgListSetup()
    {
        intv[2] = 0;
        intv[4] = 1;
        intv[5] = 2;
    }

    std::array<double, 10> dv{};
    std::array<std::int64_t, 10> intv{};
    std::int64_t plistWidth = 0;
    platform::Color colorv;
};
