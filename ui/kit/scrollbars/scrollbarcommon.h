// What both scroll bars share besides their skin pieces: the repeat of a held
// arrow and the length of the cached bar picture.
#pragma once

#include <cstdint>

namespace scrollbars {

// Ticks from an arrow press to its first repeat, and between repeats.
inline constexpr std::int64_t firstRepeat = 26;
inline constexpr std::int64_t nextRepeat = 4;
// The cached bar picture's length; a longer bar is cut there.
inline constexpr std::int64_t barCacheLength = 1200;

} // namespace scrollbars
