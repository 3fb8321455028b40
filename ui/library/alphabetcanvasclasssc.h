// The library panel's letter bar, as far as the program has it yet: the
// requests to make its letter pictures again from the skin, counted until
// its drawing exists.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class AlphabetCanvasClasssc : public sc {
public:
    virtual void CreatePics() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;

    // Library track list: per letter cell, whether the shown list has
    // entries under it.
    std::array<bool, 27> HasAlpha{};
};
