// The blur of the picture tools: every blur level, the thumbnail blur, the
// partial unblur and the feathered edges of masks and edit regions go
// through it.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Pocture;

namespace Module1 {

// A new picture of the same size and pixel format holding the picture
// blurred by a Gaussian whose standard deviation is the radius (edges
// repeat their outermost pixels); a radius of 0 or less gives a copy. The
// picture itself stays as it was; a mask blurs the same way. The integer
// plays no part. Nothing for no picture.
platform::Ref<Pocture> blurimage(const platform::Ref<Pocture>& picture, double radius, std::int64_t unused);

} // namespace Module1
