// Small vectors in the compiler's vector extension, for loops that run four
// frames or several filters at once: four floats or int32s (f4, i4), two
// doubles (d2) with their lane masks (l2), two floats (f2). Every operator
// works lane by lane with the rounding of the scalar operation, so a vector
// loop gives the scalar loop's results; the compiler lowers them to the
// target's vector instructions. Comparisons give lane masks (all bits set
// where true).
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace simd {

using f4 = float __attribute__((vector_size(16)));
using i4 = int32_t __attribute__((vector_size(16)));
using d2 = double __attribute__((vector_size(16)));
using l2 = int64_t __attribute__((vector_size(16)));
using f2 = float __attribute__((vector_size(8)));

template <typename V, typename T> inline V load(const T* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T, typename V> inline void store(T* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

inline f4 splat(float x) { return f4{x, x, x, x}; }
inline i4 splat(int32_t x) { return i4{x, x, x, x}; }
inline d2 splat(double x) { return d2{x, x}; }

// Lanes of a where the mask is set, of b elsewhere (bit by bit).
inline f4 select(i4 mask, f4 a, f4 b) { return (f4)((mask & (i4)a) | (~mask & (i4)b)); }
inline i4 select(i4 mask, i4 a, i4 b) { return (mask & a) | (~mask & b); }
inline d2 select(l2 mask, d2 a, d2 b) { return (d2)((mask & (l2)a) | (~mask & (l2)b)); }

// a > b ? a : b and a < b ? a : b in each lane (std::max(b, a) and
// std::min(b, a) for numbers); any: a mask with a lane set.
#if defined(__SSE2__)
inline d2 max(d2 a, d2 b) { return _mm_max_pd(a, b); }
inline d2 min(d2 a, d2 b) { return _mm_min_pd(a, b); }
inline bool any(l2 mask) { return _mm_movemask_pd(_mm_castsi128_pd(__m128i(mask))) != 0; }
inline bool any(i4 mask) { return _mm_movemask_ps(_mm_castsi128_ps(__m128i(mask))) != 0; }
inline f4 max(f4 a, f4 b) { return _mm_max_ps(a, b); }
// Two doubles rounded to floats in lanes 0 and 1 (2 and 3 are 0), and the
// floats of lanes 0 and 1 widened.
inline f4 narrow(d2 x) { return _mm_cvtpd_ps(x); }
inline d2 widen(f4 x) { return _mm_cvtps_pd(x); }
#else
inline d2 max(d2 a, d2 b) { return select(a > b, a, b); }
inline d2 min(d2 a, d2 b) { return select(a < b, a, b); }
inline bool any(l2 mask) { return (mask[0] | mask[1]) != 0; }
inline bool any(i4 mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }
inline f4 max(f4 a, f4 b) { return select(a > b, a, b); }
inline f4 narrow(d2 x) { return f4{static_cast<float>(x[0]), static_cast<float>(x[1]), 0, 0}; }
inline d2 widen(f4 x) { return d2{x[0], x[1]}; }
#endif

} // namespace simd
