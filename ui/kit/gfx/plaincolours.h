// Opaque black and white, the colours of masks and of plain shadings.
#pragma once

#include "platform/color.h"

inline constexpr platform::Color opaqueBlack{0, 0, 0, 0};
inline constexpr platform::Color opaqueWhite{255, 255, 255, 0};
