#include "tempo/binmaths.h"

#include <cmath>
#include <cstring>

#include "core/widevectors.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace binmaths {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kInvTwoPi = 0.15915494f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kQuarterPi = 0.78539819f;
constexpr float kTanEighthPi = 0.41421356f;
constexpr double kTurn = 6.283185307179586;
constexpr double kInvTurn = 1.0 / kTurn;
constexpr double kQuarterTurn = kTurn / 4;
constexpr double kInvQuarterTurn = 4 / kTurn;
// Added and taken away again, it rounds a double below 2^51 in size to the
// nearest whole number.
constexpr double kRoundDouble = 6755399441055744.0;

// Near-minimax polynomials fitted to this use: atan(t) = t + t^3 P(t^2) for
// |t| <= tan(pi / 8), sin(r) = r + r^3 S(r^2) and cos(r) = 1 - r^2 / 2 +
// r^4 C(r^2) for |r| <= pi / 4. Their own error is below 3e-8; the float
// arithmetic and the octant and quarter offsets make up the rest of the
// bounds.
constexpr float kAtan0 = -0.33332956f, kAtan1 = 0.19977926f, kAtan2 = -0.13879851f, kAtan3 = 0.080603085f;
constexpr float kSin0 = -0.16666655f, kSin1 = 0.0083321007f, kSin2 = -0.00019503963f;
constexpr float kCos0 = 0.041666653f, kCos1 = -0.0013887654f, kCos2 = 2.4463838e-05f;

} // namespace

// 128-bit vectors: the baseline of every x86-64 processor.
#define BINMATHS_SPACE narrow
#define BINMATHS_FLOATS 4
#define BINMATHS_ATTR __attribute__((always_inline)) inline
#define BINMATHS_LOW 0, 1
#define BINMATHS_HIGH 2, 3
#define BINMATHS_ALL 0, 1, 2, 3
namespace {
#include "tempo/binmaths_lanes.h"
} // namespace
#undef BINMATHS_SPACE
#undef BINMATHS_FLOATS
#undef BINMATHS_ATTR
#undef BINMATHS_LOW
#undef BINMATHS_HIGH
#undef BINMATHS_ALL

#if defined(__x86_64__) && defined(__GNUC__)
#define BINMATHS_HAVE_WIDE 1
#define BINMATHS_SPACE wide
#define BINMATHS_FLOATS 8
#define BINMATHS_ATTR __attribute__((target("avx2"), always_inline)) inline
#define BINMATHS_LOW 0, 1, 2, 3
#define BINMATHS_HIGH 4, 5, 6, 7
#define BINMATHS_ALL 0, 1, 2, 3, 4, 5, 6, 7
namespace {
#include "tempo/binmaths_lanes.h"
} // namespace
#undef BINMATHS_SPACE
#undef BINMATHS_FLOATS
#undef BINMATHS_ATTR
#undef BINMATHS_LOW
#undef BINMATHS_HIGH
#undef BINMATHS_ALL

namespace {

#define BINMATHS_WIDE __attribute__((target("avx2")))
BINMATHS_WIDE void analyseWide(const Analysis& a, int count) { wide::analyse(a, count); }
BINMATHS_WIDE void synthesiseWide(const Synthesis& s, int count) { wide::synthesise(s, count); }
BINMATHS_WIDE void blendWide(const float* a, const float* b, float f, float* out, int count) { wide::blend(a, b, f, out, count); }
BINMATHS_WIDE void anglesWide(const float* y, const float* x, float* out, int count) { wide::angles(y, x, out, count); }
BINMATHS_WIDE void turnsWide(const double* phase, double* wrapped, float* sine, float* cosine, int count)
{
    wide::turns(phase, wrapped, sine, cosine, count);
}
#undef BINMATHS_WIDE

} // namespace
#endif

void analyse(const Analysis& a, int count)
{
#if defined(BINMATHS_HAVE_WIDE)
    if (simd::wide())
        return analyseWide(a, roundedBins(count));
#endif
    narrow::analyse(a, roundedBins(count));
}

void synthesise(const Synthesis& s, int count)
{
#if defined(BINMATHS_HAVE_WIDE)
    if (simd::wide())
        return synthesiseWide(s, count);
#endif
    narrow::synthesise(s, count);
}

void blend(const float* a, const float* b, float f, float* out, int count)
{
#if defined(BINMATHS_HAVE_WIDE)
    if (simd::wide())
        return blendWide(a, b, f, out, roundedBins(count));
#endif
    narrow::blend(a, b, f, out, roundedBins(count));
}

void angles(const float* y, const float* x, float* out, int count)
{
#if defined(BINMATHS_HAVE_WIDE)
    if (simd::wide())
        return anglesWide(y, x, out, count);
#endif
    narrow::angles(y, x, out, count);
}

void turns(const double* phase, double* wrapped, float* sine, float* cosine, int count)
{
#if defined(BINMATHS_HAVE_WIDE)
    if (simd::wide())
        return turnsWide(phase, wrapped, sine, cosine, count);
#endif
    narrow::turns(phase, wrapped, sine, cosine, count);
}

} // namespace binmaths

#undef BINMATHS_HAVE_WIDE
