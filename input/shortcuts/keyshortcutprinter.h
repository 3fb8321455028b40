// Printing the list of keyboard shortcuts, as far as the program has it yet:
// each request to print is counted. The printed page comes with the
// shortcut editor.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class KeyShortcutPrinter : public platform::Object {
public:
    // Prints the shortcuts of the current groups.
    void Draw() { ++prints; }

    inline static std::int64_t prints = 0;
};
