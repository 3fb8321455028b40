// Whether the engine's kernels that have a 256-bit form (AVX2) use it. It is
// on where the processor has AVX2; the wide and the 128-bit kernels do the same
// operations lane by lane (no fused multiply-adds), so either gives the same
// results. Tests clear it to check the 128-bit kernels.
#pragma once

#include <atomic>

namespace simd {

// Whether this processor runs AVX2 code.
bool wideAvailable();

extern std::atomic<bool> wideVectors;

inline bool wide()
{
    return wideVectors.load(std::memory_order_relaxed);
}

// Whether this processor runs AVX-512 code (F, VL, BW and DQ). The kernels
// that have a 512-bit form use it where the wide kernels are on and
// widestVectors is set (it is where the processor has it); the same
// operations lane by lane, so the same results. Tests clear it to check the
// 256-bit kernels on such processors.
bool widestAvailable();

extern std::atomic<bool> widestVectors;

inline bool widest()
{
    return wide() && widestVectors.load(std::memory_order_relaxed);
}

} // namespace simd
