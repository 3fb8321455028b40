// Whole-area fills, the polygon fill and the outline of a whole context, in
// the current colour of the graphics given (one form sets it).
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>
#include <vector>

class Grophics;
class GrophicsCustom;
class Pocture;

namespace Globals {

// (0, 0, width, height) of the graphics.
void FillEntire(const platform::Ref<Grophics>& graphics);
// The colour becomes the graphics' current colour (and stays), then as above.
void FillEntire(const platform::Ref<Grophics>& graphics, platform::Color colour);
// (inset, inset, width - 2 inset, height - 2 inset).
void FillEntire(const platform::Ref<Grophics>& graphics, std::int64_t inset);
// The whole picture through its own graphics.
void FillEntire(const platform::Ref<Pocture>& picture);
// Points as x, y from index 1 on, passed unchanged.
void FillPolTC(const platform::Ref<Grophics>& graphics, const std::vector<std::int64_t>& points);
// The outline of (0, 0, Width, Height) of the context.
void drawentire(const platform::Ref<GrophicsCustom>& context);

} // namespace Globals
