// What the three labels share: where a line of text starts for an
// alignment, and how a text too wide loses characters from its end (no
// ellipsis). Widths are measured through the interface text replacement,
// as the text is shown.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class GrophicsCustom;

namespace labeltext {

// 0 left (also any unknown alignment), 1 centred, 2 right, for a text of
// width textWidth in a box of width boxWidth.
std::int64_t alignedLeft(std::int64_t align, std::int64_t boxWidth, double textWidth);

// The text shortened from its end until it fits boxWidth when drawn at x;
// empty when not even one character fits.
QString cutToFit(const GrophicsCustom& g, QString text, std::int64_t boxWidth, std::int64_t x);

// Entry index of the skin colour list; the index error past its end.
platform::Color skinColour(std::int64_t index);

} // namespace labeltext
