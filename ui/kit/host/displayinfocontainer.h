// A display area of a host canvas: a rectangle painted into the canvas's
// background picture as a rounded box.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DisplayInfoContainer : public platform::Object {
public:
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};
