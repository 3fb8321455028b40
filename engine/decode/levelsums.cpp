/*
 * Turns runs of samples into level sums and per-point overview levels. Each public function except
 * levelSumFloat asks simd::wide() on every call and goes to the AVX2 build or the plain one, both
 * made from the same inline body, so an edit to a body changes both. The 16-bit sums add in
 * integers and convert at the end; the float sums fix their order of addition instead, because
 * rounding depends on it. There is no shared state, and the callers own the output arrays.
 */
#include "decode/levelsums.h"

#include <algorithm>
#include <cstdlib>

#include "core/widevectors.h"

// The sums below but the running one have a 256-bit form (AVX2) beside the
// plain one: the same loops compiled for the wider vectors, so the same
// results (the integer sums are exact, the overview levels are made sample by
// sample, and the eight partial sums of sumLevels stay eight lanes).
#if defined(__x86_64__) && defined(__GNUC__)
#define LEVELS_WIDE __attribute__((target("avx2"), flatten))
#endif

namespace {

// Frames per inner loop: their levels add up in 32-bit integers.
constexpr int kRun = 8192;

// Adds level(i) in 32-bit lanes and moves each run's part to 64 bits. The largest level used here
// is |left + right| = 65536, and 8192 x 65536 = 536870912 still fits an int32_t; a longer run or a
// larger level needs this checked again. A count of 0 gives 0.
template <typename Level> double integerSum(int count, Level level)
{
    int64_t sum = 0;
    for (int at = 0; at < count; at += kRun) {
        const int end = std::min(count, at + kRun);
        int32_t part = 0;
        for (int i = at; i < end; ++i)
            part += level(i);
        sum += part;
    }
    return static_cast<double>(sum);
}

// -|x|, which a 16-bit sample always has (|x| does not, for -32768).
inline int16_t negativeMagnitude(int16_t x)
{
    // 5 and -5 both give -5. For -32768 the negation wraps back to -32768 in the cast, and min
    // keeps it.
    return std::min(x, static_cast<int16_t>(-x));
}

// The mono test comes first, as the later branches read a second sample per frame; monoMix has no
// effect there. With more than two channels the first two count.
inline double levelSum16Body(const int16_t* frames, int count, int channels, bool monoMix)
{
    const auto stride = static_cast<size_t>(channels);
    // The levels as negative 16-bit magnitudes, so that the loops stay in
    // 16-bit lanes until they add up.
    if (channels == 1)
        return -integerSum(count, [&](int i) { return static_cast<int32_t>(negativeMagnitude(frames[i])); });
    if (channels == 2 && !monoMix)
        return -integerSum(count, [&](int i) {
            // The smaller of two negative magnitudes is the louder channel: samples 3 and -8 give
            // min(-3, -8) = -8, which the outer minus turns into 8.
            return static_cast<int32_t>(std::min(negativeMagnitude(frames[2 * i]), negativeMagnitude(frames[2 * i + 1])));
        });
    // The halving waits until after the sum, so that the terms stay whole: samples 3 and -8 give
    // |-5|, and 0.5 x 5 = 2.5.
    if (monoMix)
        return 0.5 * integerSum(count, [&](int i) {
            return std::abs(static_cast<int32_t>(frames[i * stride]) + frames[i * stride + 1]);
        });
    return integerSum(count, [&](int i) {
        return std::max(std::abs(static_cast<int32_t>(frames[i * stride])),
                        std::abs(static_cast<int32_t>(frames[i * stride + 1])));
    });
}

inline void overviewLevels16Body(const int16_t* frames, int count, int step, int channels, float* out)
{
    // Rounded up, since the first frame is always taken: 5 frames at step 2 give 3 levels, from
    // frames 0, 2 and 4. The levels are not limited to 1; two channels at full scale add up to
    // about 2.
    const int n = (count + step - 1) / step;
    if (channels == 2 && step == 1) {
        for (int k = 0; k < n; ++k)
            out[k] = (std::abs(static_cast<float>(frames[2 * k])) + std::abs(static_cast<float>(frames[2 * k + 1])))
                / 32767.0f;
    } else if (channels == 2) {
        for (int k = 0; k < n; ++k)
            out[k] = (std::abs(static_cast<float>(frames[4 * k])) + std::abs(static_cast<float>(frames[4 * k + 1])))
                / 32767.0f;
    } else {
        const auto stride = static_cast<size_t>(channels) * step;
        for (int k = 0; k < n; ++k)
            out[k] = std::abs(static_cast<float>(frames[k * stride])) / 32767.0f;
    }
}

inline void overviewLevelsInterleavedBody(const float* frames, int count, int step, int channels, float* out)
{
    const int n = (count + step - 1) / step;
    // Widened to size_t so that the index products below are not computed in int.
    const auto stride = static_cast<size_t>(step);
    if (channels == 2) {
        for (int k = 0; k < n; ++k)
            out[k] = std::abs(frames[2 * k * stride]) + std::abs(frames[2 * k * stride + 1]);
    } else {
        for (int k = 0; k < n; ++k)
            out[k] = std::abs(frames[k * stride]);
    }
}

inline void overviewLevelsPlanarBody(const float* const* planar, int count, int step, int channels, float* out)
{
    const int n = (count + step - 1) / step;
    const auto stride = static_cast<size_t>(step);
    const float* l = planar[0];
    if (channels == 2) {
        // The second channel's pointer is fetched only for two channels, so a mono caller may pass
        // an array of one.
        const float* r = planar[1];
        for (int k = 0; k < n; ++k)
            out[k] = std::abs(l[k * stride]) + std::abs(r[k * stride]);
    } else {
        for (int k = 0; k < n; ++k)
            out[k] = std::abs(l[k * stride]);
    }
}

inline float sumLevelsBody(const float* levels, int n)
{
    // Float addition may not be reordered by the compiler, so a plain running sum would stay
    // scalar. Eight fixed lanes allow vectors and give the same result in both builds.
    float part[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int l = 0; l < 8; ++l)
            part[l] += levels[i + l];
    // The leftovers are added before the lanes: for n = 19, two rounds cover 16 levels, the last 3
    // go into sum, then the eight parts follow. Changing this order changes the rounding.
    float sum = 0;
    for (; i < n; ++i)
        sum += levels[i];
    for (float p : part)
        sum += p;
    return sum;
}

#ifdef LEVELS_WIDE
// flatten pulls the body and its lambdas into this function, where they compile for AVX2. On a
// processor without AVX2 this would be an illegal instruction, so simd::wide() must be asked
// before any of the Wide functions is called.
LEVELS_WIDE double levelSum16Wide(const int16_t* frames, int count, int channels, bool monoMix)
{
    return levelSum16Body(frames, count, channels, monoMix);
}

LEVELS_WIDE void overviewLevels16Wide(const int16_t* frames, int count, int step, int channels, float* out)
{
    overviewLevels16Body(frames, count, step, channels, out);
}

LEVELS_WIDE void overviewLevelsInterleavedWide(const float* frames, int count, int step, int channels, float* out)
{
    overviewLevelsInterleavedBody(frames, count, step, channels, out);
}

LEVELS_WIDE void overviewLevelsPlanarWide(const float* const* planar, int count, int step, int channels, float* out)
{
    overviewLevelsPlanarBody(planar, count, step, channels, out);
}

LEVELS_WIDE float sumLevelsWide(const float* levels, int n)
{
    return sumLevelsBody(levels, n);
}
#endif

} // namespace

double levelSum16(const int16_t* frames, int count, int channels, bool monoMix)
{
#ifdef LEVELS_WIDE
    if (simd::wide())
        return levelSum16Wide(frames, count, channels, monoMix);
#endif
    return levelSum16Body(frames, count, channels, monoMix);
}

// A running sum in frame order: one form.
double levelSumFloat(const float* frames, int count, int channels, bool monoMix, double sum)
{
    // sum comes in and goes out in double precision, so a file can be passed in pieces, each call
    // continuing from the last result, and give exactly what one call over all frames gives.
    const auto stride = static_cast<size_t>(channels);
    if (channels == 1) {
        for (int i = 0; i < count; ++i)
            sum += std::abs(static_cast<double>(frames[i]));
    } else if (monoMix) {
        for (int i = 0; i < count; ++i)
            sum += std::abs((static_cast<double>(frames[i * stride]) + frames[i * stride + 1]) * 0.5);
    } else {
        for (int i = 0; i < count; ++i)
            sum += std::max(std::abs(static_cast<double>(frames[i * stride])),
                            std::abs(static_cast<double>(frames[i * stride + 1])));
    }
    return sum;
}

void overviewLevels16(const int16_t* frames, int count, int step, int channels, float* out)
{
#ifdef LEVELS_WIDE
    if (simd::wide())
        return overviewLevels16Wide(frames, count, step, channels, out);
#endif
    overviewLevels16Body(frames, count, step, channels, out);
}

void overviewLevelsInterleaved(const float* frames, int count, int step, int channels, float* out)
{
#ifdef LEVELS_WIDE
    if (simd::wide())
        return overviewLevelsInterleavedWide(frames, count, step, channels, out);
#endif
    overviewLevelsInterleavedBody(frames, count, step, channels, out);
}

void overviewLevelsPlanar(const float* const* planar, int count, int step, int channels, float* out)
{
#ifdef LEVELS_WIDE
    if (simd::wide())
        return overviewLevelsPlanarWide(planar, count, step, channels, out);
#endif
    overviewLevelsPlanarBody(planar, count, step, channels, out);
}

float sumLevels(const float* levels, int n)
{
#ifdef LEVELS_WIDE
    if (simd::wide())
        return sumLevelsWide(levels, n);
#endif
    return sumLevelsBody(levels, n);
}
