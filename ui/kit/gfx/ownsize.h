// -10000 as a width or height given to a picture drawing: the picture's own.
#pragma once

#include <cstdint>

inline constexpr std::int64_t ownSize = -10000;

// The width or height given, or the picture's own `size` for ownSize.
inline std::int64_t sizeOrOwn(std::int64_t value, std::int64_t size) { return value == ownSize ? size : value; }
