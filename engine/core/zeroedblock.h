// Zeroed sample blocks for rings, delay lines and scratch buffers.
#pragma once

#include <cstring>

#include "core/mallocsmallards.h"

// `count` floats from mallocthru, all 0 (null when the allocator fails);
// freed with freethru.
inline float* zeroedFloats(int count)
{
    const size_t bytes = sizeof(float) * static_cast<size_t>(count > 0 ? count : 0);
    float* block = static_cast<float*>(mallocthru(static_cast<unsigned>(bytes), 0));
    if (block)
        std::memset(block, 0, bytes);
    return block;
}
