// One-colour versions of skin pictures, for the skin picture loader.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

class giffext;

namespace grapfuncs {

// A new skin picture of the source's size and settings, all of it in the
// colour, masked by the source: the source's silhouette. The source must
// have a picture (missing-object failure otherwise) and is not changed.
platform::Ref<giffext> PicAsMask(platform::Color colour, const platform::Ref<giffext>& source);
// A new skin picture with the source's settings and a blank picture of its
// size, for the caller to colour; nothing when the source or its picture is
// missing.
platform::Ref<giffext> ufo(const platform::Ref<giffext>& source);

} // namespace grapfuncs
