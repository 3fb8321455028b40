// Text helpers that both edit fields share: the characters of a text one
// code point each, the word ends and starts that Option and the arrows
// jump to, and the nearest character boundary under an x coordinate.
// Character lists hold an empty entry 0, so entry k is character k.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace editfieldtext {

// The characters of the text, one code point each.
inline QStringList codePoints(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        out.append(text.mid(i, step));
        i += step;
    }
    return out;
}

// Whether character k is a space; a position past the text is not.
inline bool isSpaceAt(const QStringList& characters, std::int64_t k)
{
    return k >= 0 && k < characters.size() && characters.at(k) == QLatin1String(" ");
}

// The end of the next word after the caret at p in a text of n characters;
// past the last word, `end`.
inline std::int64_t nextSpace(const QStringList& characters, std::int64_t p, std::int64_t n, std::int64_t end)
{
    if (p == n)
        return p;
    for (std::int64_t k = p + 2; k <= n; ++k)
        if (isSpaceAt(characters, k) && !isSpaceAt(characters, k - 1))
            return k - 1;
    return end;
}

// The start of the current or previous word before the caret at p.
inline std::int64_t previousSpace(const QStringList& characters, std::int64_t p)
{
    if (p == 0)
        return 0;
    for (std::int64_t k = p - 1; k >= 1; --k)
        if (isSpaceAt(characters, k) && !isSpaceAt(characters, k + 1))
            return k;
    return 0;
}

// The boundary (from 1) of boundaries 1 … count + 1 nearest to x, the later
// of two equally near; 0 for no characters or none within 1000 pixels.
template <typename Map>
std::int64_t nearestBoundary(std::int64_t count, std::int64_t x, const Map& map)
{
    if (count <= 0)
        return 0;
    std::int64_t best = 1000;
    std::int64_t result = 0;
    for (std::int64_t i = 1; i <= count + 1; ++i) {
        const std::int64_t d = std::abs(map(i) - x);
        best = std::min(best, d);
        if (d == best)
            result = i;
    }
    return result;
}

} // namespace editfieldtext
