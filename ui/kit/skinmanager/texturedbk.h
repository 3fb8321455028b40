// Textured backgrounds: the panel background colour (skin colour 21) with
// the skin picture "nvcomplayerbk" stretched over it to the picture's width
// and to its height times a factor (above 1 only the texture's upper part
// shows).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class giffext;
class Pocture;

namespace imageModul {

// Paints the whole picture. Missing-object failure for no picture, and
// when there is no picture root at all (after the colour fill).
void texturedbk(const platform::Ref<Pocture>& picture, double heightFactor);
// The picture for a textured background: at the default depth, at least
// 1 x 1.
platform::Ref<Pocture> texturedbkpic(std::int64_t width, std::int64_t height);
// A new skin picture holding a new picture of that size, painted.
platform::Ref<giffext> texturedbk(std::int64_t width, std::int64_t height, double heightFactor);

} // namespace imageModul
