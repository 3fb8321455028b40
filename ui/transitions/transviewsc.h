// The transition view, as far as the program has one yet: what it was last
// asked to show, and whether its content is valid.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class transViewsc : public sc {
public:
    // Re-targets the view to the hand-over at the position (-1 none) and
    // redraws it.
    virtual void SetView(std::int64_t position, std::int64_t mode)
    {
        viewPosition = position;
        viewMode = mode;
        ++redraws;
    }

    std::int64_t viewPosition = 0;
    std::int64_t viewMode = 0;
    std::int64_t redraws = 0;
    // Not 0 while the view's content is valid.
    std::int64_t ContentOKv = 0;
};
