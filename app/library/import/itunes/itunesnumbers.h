// Whole numbers from the texts of an iTunes library file.
#pragma once

#include "platform/text.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace itunesnumbers {

// The text's number, cut toward zero.
inline std::int64_t whole(const QString& text) { return std::int64_t(std::trunc(platform::Val(text))); }

} // namespace itunesnumbers
