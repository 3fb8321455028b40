// The small picture of a fade template: the outgoing volume falling along
// the fade-out curve, the incoming volume rising along the fade-in curve,
// the gap or overlap between them to scale, and both outlines. It is drawn
// at four times its size on shared scratch pictures and scaled to 36 x 13
// into the caller's context.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class fadtem;
class GrophicsCustom;
class Pocture;

namespace MoreGlobals {

// The scratch pictures, 144 x 52, made by the first drawing and kept: the
// fade-out area, the fade-in area and the finished icon.
extern platform::Ref<Pocture> drawFadeIcontemp_outp;
extern platform::Ref<Pocture> drawFadeIcontemp_inp;
extern platform::Ref<Pocture> drawFadeIcontemp_result;

// Draws the template's icon with its top-left corner at (x, y) of g, through
// g's DrawPicture (so g's offset and zoom apply). The template must exist.
void drawFadeIcon(const platform::Ref<GrophicsCustom>& g, const platform::Ref<fadtem>& templ, std::int64_t x,
                  std::int64_t y);

} // namespace MoreGlobals
