// Whether the application runs in full-screen mode and the main window's
// frame, kept between runs in "macfullscreen.pref" of the settings folder,
// 18 bytes, little-endian, no header:
//
//   byte full-screen flag; int32 left, top, width, height; byte maximised
//
// Left and top count from the current screen's left and top edge.
#pragma once

#include <cstdint>

namespace macfullscreenmodule {

extern std::int64_t mawleft;
extern std::int64_t mawtop;
extern std::int64_t mawwidth;
extern std::int64_t mawheight;
extern bool mawmaximized;

// Sets the frame and the full-screen flag from the file, else from the
// factory-default file, else from the current screen: full-screen on a
// screen 1024 pixels wide, otherwise a maximised window 50 pixels in from the
// usable area's edges.
void readfromdisk();
// Writes the file, in place of the old one; nothing when it cannot be made.
void writetodisk();

} // namespace macfullscreenmodule
