// The steps the picture sets are made with: a blank copy of a skin picture
// (its settings and a blank picture of its size), a fill with one colour,
// a mask drawn from a skin picture, one picture drawn over another.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

class giffext;
class Grophics;
class Pocture;

namespace ProGrophics::recipes {

// The whole picture filled with the colour; missing-object failure for none.
void fill(const platform::Ref<giffext>& picture, platform::Color colour);
void fill(const platform::Ref<Pocture>& picture, platform::Color colour);
// The shape drawn whole at (0, 0) into the picture's mask; a missing shape
// draws nothing.
void maskWith(const platform::Ref<giffext>& picture, const platform::Ref<giffext>& shape);
void maskWith(const platform::Ref<Pocture>& picture, const platform::Ref<giffext>& shape);
// The source drawn whole at (0, 0) through its mask onto the graphics.
void drawOver(const platform::Ref<Grophics>& target, const platform::Ref<giffext>& source);
void drawOver(const platform::Ref<Grophics>& target, const platform::Ref<Pocture>& source);

} // namespace ProGrophics::recipes
