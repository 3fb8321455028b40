// The main window's windowed frame, as leaving full screen gives it: the
// remembered frame, at least 100 pixels each way, within the screen's
// available area below the menu bar.
#pragma once

#include <cstdint>

namespace windowmod {
struct Screen;
}

struct mawFrame {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The frame for the remembered left, top (both from the screen's origin),
// width and height on the screen.
mawFrame mawWindowedFrame(const windowmod::Screen& screen, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height);
