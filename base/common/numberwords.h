// A number written digit by digit in English words, as the rearrange tool
// reads out the number being typed while the entries' labels are hidden.
#pragma once

#include <QString>

namespace Module1 {

// Each character as its digit word with a capital first letter ("Zero" ...
// "Nine"), separated by single blanks: "2024" is "Two Zero Two Four". A
// character that is no digit reads as zero; the empty text stays empty.
QString numberstring_to_englishstring(const QString& digits);

} // namespace Module1
