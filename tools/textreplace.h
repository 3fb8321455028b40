// The user's replacements of interface texts. Until the wording tools load
// replacement sets, every text stands as it is.
#pragma once

#include <QString>

#include <cstdint>

namespace textReplace {

// The text with the replacements of that set applied; the code tells a
// measuring caller (125) from a drawing one (0).
inline QString replace(const QString& text, std::int64_t set, std::int64_t code)
{
    (void)set, (void)code;
    return text;
}

} // namespace textReplace
