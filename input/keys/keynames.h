// The two tables behind the key names: the declaration names with their
// Mac virtual key codes, in the order in which names are compared, and the
// fixed display texts of the keys that are neither letters nor digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace keynames {

struct NamedKey {
    const char* name;
    std::int64_t code;
};

struct KeyText {
    std::int64_t code;
    const char* text;
};

// "A" to "Z", "0" to "9", "N0" to "N9", then the signs and the named keys.
std::span<const NamedKey> DeclarationNames();
// How many of them are letters and digits (main row and keypad).
constexpr std::size_t LettersAndDigits = 46;
// The keys with a fixed display text besides letters and digits; several
// codes share a text.
std::span<const KeyText> DisplayTexts();

} // namespace keynames
