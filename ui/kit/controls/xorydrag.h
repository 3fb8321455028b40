// Decides whether a drag runs across or down, and measures it. While the
// pointer stays within 20 pixels of the press point, the axis along which it
// has travelled more over the last few steps wins; past 20 pixels the axis of
// the larger displacement wins. Ties go to the vertical axis. The measure is
// always the whole displacement, start minus current, along the chosen axis.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class XorYdrag : public platform::Object {
public:
    // Forgets the points seen and starts again at (x, y).
    void init(std::int64_t x, std::int64_t y);
    // Takes the next point; 0 for the first one, which becomes the start.
    double Add(std::int64_t x, std::int64_t y);

    std::vector<std::int64_t> prevx;
    std::vector<std::int64_t> prevy;
    double startx = 0;
    double starty = 0;
};
