/*
 * Sets the two kernel switches from processor probes during static initialisation; builds for
 * another architecture or without GNU extensions report false.
 */
#include "core/widevectors.h"

namespace simd {

bool wideAvailable()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // Static initialisers may run before the library's own CPU probe.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<bool> wideVectors{wideAvailable()};

bool widestAvailable()
{
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    // All four subsets must be present; a single missing one gives false.
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq");
#else
    return false;
#endif
}

std::atomic<bool> widestVectors{widestAvailable()};

} // namespace simd
