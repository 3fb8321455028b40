// The row backgrounds of the owner-drawn lists: a rectangle in the drawing
// context's current colour, optionally shaded like a raised bevel (the
// shared light and shadow pictures under a veil of the fill colour) and
// optionally fading out to the right. Each finished picture is kept in
// Globals::BevelCacheDict, which a skin application empties.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>
#include <optional>

class GrophicsCustom;

namespace Globals {

// shaded: light and shadow under a veil; faint: the veil lets 13 % of the
// shading through instead of 40 %; fadeRight: the fill fades out along the
// skin's ramp "columnfadedtoright". The picture is made at the logical size
// and drawn through the context (its origin and zoom). Pictures narrower
// than 4 are made anew at every call.
void BevelFillRect(const platform::Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, bool shaded, bool faint, bool fadeRight);

// The cache key of a bevel: the colour, the sum of width and height (a
// 10 x 20 picture serves 20 x 10) and each flag apart, so that different
// colours or flags never share a picture. None when the sum lies outside
// what the key holds (such pictures are not kept).
std::optional<std::int64_t> bevelCacheKey(platform::Color colour, std::int64_t width, std::int64_t height,
                                          bool shaded, bool faint, bool fadeRight);

} // namespace Globals
