// Digit displays: a short text of digits drawn cell by cell from the skin's
// prepared digit sets, like a segment display, or, when the user chose so,
// as text in the "digits font" with dim ghost digits in the blank places.
//
// Glyph form: "0"-"9" draw the unlit cell, then the digit; " " the unlit
// cell alone; "-" the unlit cell and the minus; ":" and "." (also ",") their
// narrow cell of 4 without an unlit one; other characters are dropped. Each
// character takes its cell (10 large, 8 small; 4 narrow) plus a gap (2
// large, 1 small), the last gap included; y is the cells' top.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class GrophicsCustom;

namespace imageModul {

// Alignment 1 centres within width, 2 aligns right (ending one gap before
// x + width); any other value draws from x.
void DrawDigits(const platform::Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                std::int64_t alignment, std::int64_t width);
void DrawSmallDigits(const platform::Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                     std::int64_t alignment, std::int64_t width);
// In the icon colour, without unlit cells.
void DrawSmallDigitsIC(const platform::Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                       std::int64_t alignment, std::int64_t width);
// The text form: every character, no gaps, in the "digits font" ("name" or
// "name:offset" in pixels down; "System" when the name is empty). Colours:
// the display text colour on the display colour, or with alternate the icon
// colour on the control background; blanks are drawn as a dim "0", and so
// is the whole empty display "  .  ".
void DrawDigits_string(const platform::Ref<GrophicsCustom>& context, const QString& text, std::int64_t x,
                       std::int64_t y, std::int64_t alignment, std::int64_t width, std::int64_t textSize,
                       bool alternate);
// "Verdana".
QString defaultdigitsfont();
// With "no ms" set, "12.5" becomes "12" and "01:23.4" becomes "01:23";
// other texts stay.
void uidisablesdigits(QString& text);

} // namespace imageModul
