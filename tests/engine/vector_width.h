// Runs the engine's kernels in 256-bit or in 128-bit vectors while it lives,
// and the widths the processor can run.
#pragma once

#include <vector>

#include "core/widevectors.h"

struct VectorWidth {
    explicit VectorWidth(bool wide) : was(simd::wideVectors) { simd::wideVectors = wide; }
    ~VectorWidth() { simd::wideVectors = was; }
    VectorWidth(const VectorWidth&) = delete;
    VectorWidth& operator=(const VectorWidth&) = delete;
    bool was;
};

// false (128-bit), and true (256-bit) where the processor has it.
inline std::vector<bool> vectorWidths()
{
    if (simd::wideAvailable())
        return {false, true};
    return {false};
}
