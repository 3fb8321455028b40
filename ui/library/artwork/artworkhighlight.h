// The two pictures both artwork views draw over their covers: the frame that
// marks the filtering album and the clear icon that ends the filter.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>

class Pocture;

namespace artworkhighlight {

// A side × side picture of the colour whose mask is grey 0.25 (three
// quarters see-through) except for a white rounded square inset by 0.07 of
// the side, its corner arcs a tenth of the inner side: laid over a cover it
// dims the cover's edge and rounds its corners.
platform::Ref<Pocture> frame(std::int64_t side, platform::Color colour);

// The skin's cancel disc in the window background colour with the cancel
// cross in the icon colour on it; none when the skin lacks the disc. A
// missing cross leaves the plain disc.
platform::Ref<Pocture> cancelIcon();

} // namespace artworkhighlight
