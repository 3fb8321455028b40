// The cell background of the program's small owner-drawn lists (the
// locations list, the export, rotation, new-files and column sort lists):
// the selected row as the skin's bevelled selection bar, every other row
// filled and closed on the right by a faint separator line, a quarter of the
// separator colour on the list background.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>

class GrophicsCustom;

namespace rowbackground {

void Paint(const platform::Ref<GrophicsCustom>& g, bool selected, platform::Color fill, std::int64_t x,
           std::int64_t y, std::int64_t width, std::int64_t height);

} // namespace rowbackground
