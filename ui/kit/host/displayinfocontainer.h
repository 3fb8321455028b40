// A display area of a host canvas: a rectangle painted into the canvas's
// background picture as a rounded box.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DisplayInfoContainer : public platform::Object {
public:
    DisplayInfoContainer() = default;
    DisplayInfoContainer(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h)
        : left(l), top(t), width(w), height(h)
    {
    }
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};
