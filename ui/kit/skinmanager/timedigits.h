// The two-digit pictures of the editor display's clock: every number 00 to
// 99 as one picture of 24 x 19 (the tens at x 0, the units at x 12), and the
// ":" and "." cells (4 x 19), all on skin colour 0 and without unlit cells,
// built from the large digit set at each re-skin.
#pragma once

#include "platform/ref.h"

#include <array>

class giffext;

namespace imageModul {

// 0 to 99 the numbers, 100 the colon, 101 the point; 102 to 201 stay empty.
extern std::array<platform::Ref<giffext>, 202> TimeDigitPocture;

// Builds entries 0 to 101 anew from ProGrophics::digits and skin colour 0.
void CreateTimePics();

} // namespace imageModul
