// Numbers written by mask, the program's one way of turning numbers into
// display and file texts: Format(0.4, "#.##") is ".4", Format(7, "000") is
// "007", Format(0.64, "#%") is "64%".
//
// The mask's characters:
// - "0" a digit that is always written; "#" a digit written only where the
//   number has one. The whole part gets at least as many digits as it has
//   "0"s and never loses one: 12345 under "000" is "12345". A whole part of
//   zero under "#" alone writes no digit (0.4 under "#.##" is ".4").
// - "." the decimal mark, written in the locale's form. The number is rounded
//   to as many decimals as placeholders follow the mark, to the nearest, a
//   number exactly halfway going away from zero. Trailing zeros at "#" places
//   are dropped, those at "0" places kept, and the mark is written only when a
//   decimal follows it: 3 under "#.##" is "3", under "#.00" "3.00".
// - "," anywhere among the whole digits: the whole digits in groups of three,
//   with the locale's group separator.
// - "%": the number times 100; the "%" is written where it stands.
// - "-": a minus sign where it stands when the number is negative, nothing
//   otherwise. "+": a plus or minus sign always. A mask with neither writes
//   no sign: -5 under "#" is "5". A number that rounds to zero is not negative.
// - Every other character is written as it stands.
// Zero: a mask of placeholders alone gives the empty text for a number that
// writes no digit (0 under "#", "#.#" or "-#"); when the mask writes anything
// else (a sign, a percent sign, other text) the number shows as one "0", so
// 0 under "#%" is "0%" and under "+#" "+0".
// An empty mask writes the number in its shortest exact form with "." as
// the mark ("0.1", "3", "1e+20"); a number that is not finite is written
// "nan", "inf" or "-inf".
#pragma once

#include <QString>

class QLocale;

namespace platform {

// In the user's locale.
QString Format(double value, const QString& mask);
QString Format(double value, const QString& mask, const QLocale& locale);

} // namespace platform
