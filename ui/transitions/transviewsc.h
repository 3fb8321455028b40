// The transition view, as far as the program has one yet: what it was last
// asked to show.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class transViewsc : public platform::Object {
public:
    // Re-targets the view and redraws it.
    void SetView(std::int64_t position, std::int64_t mode)
    {
        viewPosition = position;
        viewMode = mode;
        ++redraws;
    }

    std::int64_t viewPosition = 0;
    std::int64_t viewMode = 0;
    std::int64_t redraws = 0;
};
