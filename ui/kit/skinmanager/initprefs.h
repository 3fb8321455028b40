// The skin start-up file "initprefs.pref" in the settings folder of the
// running version: what the skin needs before the first window is drawn
// (the current picture set, skin colours 0 to 22 and a few display
// options), read at start-up and written when the application saves its
// files. Little-endian, no record header:
//
//   int32 660 | uint16 n, n bytes UTF-8 set name | 23 x (red, green, blue)
//   | int32 buffer mode | int16 depth choice | int32 line step
//   | int32 line amount | byte colourising off | int32 0
//   | 10 x int32 picture options | int32 0
//
// 138 + n bytes in all. The reader checks neither the format number nor
// the values; a file shorter than its layout gives zeros for what is
// missing.
#pragma once

#include <array>
#include <cstdint>

namespace imageModul {

// 0: panel containers draw through an off-screen picture of their own
// size; 1: without it.
extern std::int64_t macbufferingmode;
// The colour depth choice 0 to 5 for new pictures; set it with
// bitdepthiSet, which keeps bitdepth in step.
extern std::int64_t bitdepthi;
// The colour depth for new pictures (32, 16, 8, 4, 2 or 1) that the choice
// gives; the pixels are 32-bit whatever it says.
extern std::int64_t bitdepth;
// The line mode step (0 to 90) and amount (-250 to 250).
extern std::int64_t rhlinestep;
extern std::int64_t rhlineam;
// Entry 0: the darkening level of skin pictures (0 off, 10 also darkens
// the mask folder's pictures); 1 to 9 are kept and read by nothing else.
extern std::array<std::int64_t, 10> imageoptions;

// The depth of a choice: 0 to 5 give 32, 16, 8, 4, 2, 1; any other 32.
std::int64_t bitdepthFor(std::int64_t choice);
void bitdepthiSet(std::int64_t choice);

// 0 reads the file into the globals (no file: the skin colours of the
// current picture set, nothing else changes); any other value writes them,
// replacing the file in one step (nothing is written when it cannot be).
void initPrefs(std::int64_t write);

} // namespace imageModul
