// The drawing and sizing the captioned check boxes share: the skin's "on"
// and "off" marks tinted in the icon colour, drawn at (0, 2), the caption at
// x 21 in "System" 11 centred in the height, and the width of a caption.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class GrophicsCustom;
class Pocture;

namespace checkboxface {

// Both marks, in the skin's icon colour of this moment; none for a mark the
// skin lacks.
void buildMarks(platform::Ref<Pocture>& on, platform::Ref<Pocture>& off);
void draw(const platform::Ref<GrophicsCustom>& g, bool value, const QString& text, const platform::Ref<Pocture>& on,
          const platform::Ref<Pocture>& off);
// The caption's width in "System" 11 through the word replacement, plus 24.
std::int64_t width(const QString& text);

} // namespace checkboxface
