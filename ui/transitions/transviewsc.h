// The transition view, as far as the program has it yet: what the transition
// upkeep tells it. The view fills these in; until then they do nothing.
#pragma once

#include "ui/kit/sc.h"

#include <cstdint>

class transViewsc : public sc {
public:
    // Shows the hand-over at the position (-1 none).
    virtual void SetView(std::int64_t position, std::int64_t mode) { (void)position, (void)mode; }

    // Not 0 while the view's content is valid.
    std::int64_t ContentOKv = 0;
};
