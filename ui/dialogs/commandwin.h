// The command selector window ("Misc Functions"), as far as the program has
// it yet: what it was asked to do. The drawn window with its list of
// commands comes with the set-up windows.
#pragma once

#include <cstdint>

class commandwin {
public:
    static void Construct() { ++constructions; }
    static void Show() { ++shows; }

    inline static std::int64_t constructions = 0;
    inline static std::int64_t shows = 0;
};
