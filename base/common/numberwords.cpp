#include "base/common/numberwords.h"

#include <array>

namespace Module1 {

QString numberstring_to_englishstring(const QString& digits)
{
    static const std::array<const char*, 10> words = {"Zero", "One", "Two",   "Three", "Four",
                                                      "Five", "Six", "Seven", "Eight", "Nine"};
    QString out;
    // Characters, not UTF-16 units: a character outside the Basic
    // Multilingual Plane is one word.
    for (const char32_t c : digits.toUcs4()) {
        const int value = c >= U'0' && c <= U'9' ? int(c - U'0') : 0;
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QLatin1String(words[std::size_t(value)]);
    }
    return out;
}

} // namespace Module1
