// The file browser window from which files are added to the library, as far
// as the program has it yet: what it was asked to do. The drawn window comes
// with the file browser itself.
#pragma once

#include <cstdint>

class FileBrowserWin {
public:
    // Prepares the window; single set: a window that chooses one file.
    static void Construct(bool single)
    {
        ++constructions;
        lastSingle = single;
    }
    static void Show() { ++shows; }

    inline static std::int64_t constructions = 0;
    inline static bool lastSingle = true;
    inline static std::int64_t shows = 0;
};
