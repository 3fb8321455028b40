// Display backgrounds, display boxes and the star rating of the song list.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Grophics;
class GrophicsCustom;
class Pocture;

namespace ProGrophics {

// A new picture (each side 1 at least) filled with the control background
// colour, or with the display colour (skin colour 0) without backColour.
platform::Ref<Pocture> CreateDisplayBackground(std::int64_t width, std::int64_t height, bool backColour);

} // namespace ProGrophics

namespace Globals {

// A rounded box in the graphics' current colour, which is left as it was.
void DrawDisplay(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                 std::int64_t height, std::int64_t cornerSize);
void DrawDisplay(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                 std::int64_t height, std::int64_t cornerSize);
// Five star positions from (x, y) in the context's current colour: star i
// is filled at a rating (0 to 100) of 20 (i + 1) or more. With showAll the
// others show the empty star (unless hideEmpty), filled stars stepping by
// the selected star's width and empty ones by their own; without showAll
// only the filled stars, stepping by the filled star's width. The shared
// star pictures keep the colour of the last call.
void DrawStarRating(const platform::Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, std::int64_t rating,
                    bool showAll, bool hideEmpty);

} // namespace Globals
