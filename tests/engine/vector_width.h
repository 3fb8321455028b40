// Runs the engine's kernels in 256-bit (or, `widest` and where the processor
// has it, 512-bit) or in 128-bit vectors while it lives, and the widths the
// processor can run.
#pragma once

#include <cstdlib>
#include <vector>

#include "core/widevectors.h"

struct VectorWidth {
    explicit VectorWidth(bool wide, bool widest = true) : was(simd::wideVectors), wasWidest(simd::widestVectors)
    {
        simd::wideVectors = wide;
        simd::widestVectors = widest && simd::widestAvailable();
    }
    ~VectorWidth()
    {
        simd::wideVectors = was;
        simd::widestVectors = wasWidest;
    }
    VectorWidth(const VectorWidth&) = delete;
    VectorWidth& operator=(const VectorWidth&) = delete;
    bool was, wasWidest;
};

// The widest vectors, in bits, that the tests may run: ZEMBRIO_TEST_VECTORS
// (128 or 256) stands in for a processor without the wider ones.
inline int testVectorLimit()
{
    const char* bits = std::getenv("ZEMBRIO_TEST_VECTORS");
    return bits != nullptr && *bits ? std::atoi(bits) : 512;
}

// false (128-bit), and true (256-bit) where the processor has it.
inline std::vector<bool> vectorWidths()
{
    if (simd::wideAvailable() && testVectorLimit() >= 256)
        return {false, true};
    return {false};
}

// Every width the processor can run, in bits: 128, and 256 and 512 where it
// has them.
inline std::vector<int> vectorBits()
{
    std::vector<int> bits = {128};
    if (simd::wideAvailable() && testVectorLimit() >= 256)
        bits.push_back(256);
    if (simd::wideAvailable() && simd::widestAvailable() && testVectorLimit() >= 512)
        bits.push_back(512);
    return bits;
}
