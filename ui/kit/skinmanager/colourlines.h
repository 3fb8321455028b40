// One colour as a line of the colour text files ("Colors.txt" of an image
// set, the colour editor's exchange file): "red,green,blue" in decimal.
#pragma once

#include "platform/color.h"

#include <QString>

namespace imageModul {

// Each field read as a decimal number truncated toward zero ("12.9" is 12,
// a missing or non-numeric field 0) and held to 0..255; further fields are
// ignored.
platform::Color ColorFromLine(const QString& line);
// The colour as such a line: "71,67,64".
QString ColorLine(platform::Color colour);

} // namespace imageModul
