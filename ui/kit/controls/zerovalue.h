// The whole number 0 as the value of an event to the owner that carries none.
#pragma once

#include "platform/variant.h"

#include <cstdint>

inline const platform::Variant zeroValue{std::int64_t(0)};
