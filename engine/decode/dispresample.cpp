/*
 * Condenses audio into a row of points, each the sum of the frame levels over framesPerPoint
 * frames, and reads that row back at a chosen number of points per value. Writing runs from write
 * through addLevels to addLevel, which stores a point and then publishes it by raising pointCount,
 * without taking pointsLock. The lock covers replacing the buffer and the readers that walk it.
 * Reading needs setreadrate first, then seekread, then repeated calls to read, which continue from
 * the position the last one left. The start, end and correlation searches work on the same points
 * but leave the read position alone.
 */
#include "decode/dispresample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "decode/levelsums.h"

namespace {

constexpr float kPointsPerSecond = 551.25f;

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// With half set, write takes every second frame, so pointRate is halved to keep a point equally
// long in time.
dispresample::dispresample(int rate, unsigned length, int channels, bool half)
    : pointRate(half ? rate / 2 : rate), pointChannels(channels), halfRate(half), coveredFrames(length)
{
    reset();
}

dispresample::~dispresample()
{
    std::free(pointData);
}

void dispresample::reset()
{
    renormKey = 0;
    renormGain = 1;
    cutoff = -1;
    fadeOutLength = fadeInLength = -1;
    fadeOutGain = fadeInGain = 1;
    fadeOutInverse = fadeInInverse = 1;
    // Scaling by the rate makes a point last equally long at any sample rate: at 22050 Hz with a
    // pointResolution of 80, 40 frames go into a point.
    framesPerPoint = static_cast<float>(pointRate) * pointResolution / 44100.0f;
    writeSum = writeFraction = 0;
    pointPeak = pointTotal = 0;
    pointTotalCount = 0;
    normGain = 0;
    pointCount = 0;
    std::lock_guard<std::mutex> hold(pointsLock);
    std::free(pointData);
    pointData = nullptr;
    allocated = capacity = 0;
    if (framesPerPoint <= 0)
        return;
    double wanted = std::ceil(static_cast<double>(coveredFrames) / framesPerPoint);
    // The upper limit keeps the later cast to int in range. On this return, or when calloc fails,
    // pointData stays null and write and read do nothing.
    if (wanted < 1 || wanted > 0x7fffffff)
        return;
    // calloc: pages of an overview that is never reached cost nothing.
    pointData = static_cast<float*>(std::calloc(static_cast<size_t>(wanted), sizeof(float)));
    if (pointData != nullptr)
        allocated = capacity = static_cast<int>(wanted);
}

void dispresample::setGrowBounds(unsigned bound1, unsigned bound2)
{
    growBound1 = bound1;
    growBound2 = bound2;
}

// A stereo frame yields the sum of both channels, so full scale gives about 2 where mono gives
// about 1.
float dispresample::level16(const int16_t* frames, int i) const
{
    const int16_t* f = frames + static_cast<size_t>(i) * pointChannels;
    if (pointChannels == 2)
        return (std::abs(static_cast<float>(f[0])) + std::abs(static_cast<float>(f[1]))) / 32767.0f;
    return std::abs(static_cast<float>(f[0])) / 32767.0f;
}

// Adds one frame's level; closes a point at its boundary (the part of the
// frame beyond it is carried into the next point).
void dispresample::addLevel(float c)
{
    writeSum += c;
    writeFraction += 1;
    if (writeFraction < framesPerPoint)
        return;
    // With 2.5 frames per point and three frames of level c, writeFraction reaches 3 and leaves
    // 0.5. The point gets 2.5c and the next one starts with 0.5c.
    writeFraction -= framesPerPoint;
    writeSum -= c * writeFraction;
    int k = pointCount.load(std::memory_order_relaxed);
    pointData[k] = writeSum;
    pointPeak = std::max(pointPeak, writeSum);
    pointTotal += writeSum;
    ++pointTotalCount;
    // The release store comes after the point's value is written, so a reader that sees the new
    // count through point() also sees the value.
    pointCount.store(k + 1, std::memory_order_release);
    writeSum = c * writeFraction;
}

void dispresample::write(const int16_t* frames16, int count, const float* interleaved, float* const* planar)
{
    if (pointData == nullptr || pointCount.load() >= capacity)
        return;
    // New audio can change the largest value, so the key is spoiled to make the next renormalize
    // measure again.
    renormKey = -1;
    const int step = halfRate ? 2 : 1;
    // The frames' levels a buffer at a time, then the points they close.
    constexpr int kLevels = 512;
    float levels[kLevels];
    // Blocks advance by a multiple of step, so at half rate the choice of every second frame
    // carries on evenly from block to block.
    for (int first = 0; first < count; first += kLevels * step) {
        const int frames = std::min(count - first, kLevels * step);
        if (planar != nullptr) {
            const float* const at[2] = {planar[0] + first, pointChannels == 2 ? planar[1] + first : nullptr};
            overviewLevelsPlanar(at, frames, step, pointChannels, levels);
        } else if (interleaved != nullptr) {
            overviewLevelsInterleaved(interleaved + (pointChannels == 2 ? 2 * static_cast<size_t>(first) : first),
                                      frames, step, pointChannels, levels);
        } else {
            overviewLevels16(frames16 + static_cast<size_t>(first) * pointChannels, frames, step, pointChannels,
                             levels);
        }
        // Rounds up because the first frame of a block counts: 5 frames at step 2 give 3 levels,
        // from frames 0, 2 and 4.
        if (!addLevels(levels, (frames + step - 1) / step))
            return;
    }
}

// Adds n frame levels: each run up to a point's boundary is summed at once,
// and the frame on the boundary closes the point as a single frame would.
// False once the overview is full.
bool dispresample::addLevels(const float* levels, int n)
{
    const bool whole = writeFraction == std::floor(writeFraction) && framesPerPoint == std::floor(framesPerPoint);
    for (int j = 0; j < n;) {
        // Frames until the one that closes the point (counted as the frames
        // themselves count, one by one, unless both counts are whole).
        int k = 0;
        float fraction = writeFraction, before = writeFraction;
        if (whole) {
            // With 80 frames per point and writeFraction at 78, k is 2: one level is summed
            // directly and the second goes to addLevel, which closes the point. The minimum of 1
            // guarantees progress.
            k = std::min(n - j, std::max(1, static_cast<int>(framesPerPoint - writeFraction)));
            before = writeFraction + static_cast<float>(k - 1);
            fraction = before + 1;
        } else {
            do {
                before = fraction;
                fraction += 1;
                ++k;
            } while (fraction < framesPerPoint && j + k < n);
        }
        // The levels ran out before the boundary, so the partial sum and count wait for the next
        // call.
        if (fraction < framesPerPoint) {
            writeSum += sumLevels(levels + j, k);
            writeFraction = fraction;
            return true;
        }
        writeSum += sumLevels(levels + j, k - 1);
        writeFraction = before;
        addLevel(levels[j + k - 1]);
        j += k;
        if (pointCount.load(std::memory_order_relaxed) >= capacity)
            return false;
    }
    return true;
}

// Grows in at most two steps, first to growBound1 and then to growBound2; beyond that the overview
// simply fills up.
void dispresample::allocMore()
{
    if (coveredFrames < growBound1)
        coveredFrames = growBound1;
    else if (coveredFrames < growBound2)
        coveredFrames = growBound2;
    else
        return;
    double wanted = std::ceil(static_cast<double>(coveredFrames) / framesPerPoint);
    if (wanted <= capacity || wanted > 0x7fffffff)
        return;
    auto* grown = static_cast<float*>(std::calloc(static_cast<size_t>(wanted), sizeof(float)));
    if (grown == nullptr)
        return;
    // The new buffer is allocated before the lock is taken, so readers wait only for the copy and
    // the swap.
    std::lock_guard<std::mutex> hold(pointsLock);
    if (pointData != nullptr)
        std::memcpy(grown, pointData, static_cast<size_t>(pointCount.load()) * sizeof(float));
    std::free(pointData);
    pointData = grown;
    allocated = capacity = static_cast<int>(wanted);
    // A gain of 0 makes read return 0 until seekread or readnorm works out the gain again.
    normGain = 0;
}

void dispresample::writefloat(const float* interleaved, int count)
{
    if (pointCount.load() + count >= capacity)
        allocMore();
    write(nullptr, count, interleaved, nullptr);
}

// Trims the overview to the real length once it is known. At 80 frames per point, 801 frames need
// 11 points; the buffer itself keeps its size, so capacity may not exceed allocated.
void dispresample::fend(int frames)
{
    if (framesPerPoint <= 0)
        return;
    double wanted = std::ceil(std::max(frames, 0) / static_cast<double>(framesPerPoint));
    capacity = static_cast<int>(std::min<double>(wanted, allocated));
    if (pointCount.load() > capacity)
        pointCount = capacity;
}

void dispresample::setreadrate(float rate)
{
    readRate = rate;
    readRateInverse = 1.0f / rate;
}

float dispresample::point(int k) const
{
    return k >= 0 && k < pointCount.load(std::memory_order_acquire) ? pointData[k] : 0.0f;
}

void dispresample::refreshNorm()
{
    if (pointTotalCount <= 0)
        return;
    // The reference level lies halfway between the loudest point and the average one. A peak of 40
    // and a mean of 20 give 30, so the loudest passages exceed 1 and are capped in read.
    float level = 0.5f * pointPeak + 0.5f * pointTotal / static_cast<float>(pointTotalCount);
    if (level > 0)
        normGain = 1.0f / level;
}

void dispresample::seekread(float seconds)
{
    std::lock_guard<std::mutex> hold(pointsLock);
    refreshNorm();
    float p = seconds * kPointsPerSecond;
    int k = static_cast<int>(p);
    // The rest of point k opens the first value. At 0.01 s, p is 5.5125, so 0.4875 of point 5 is
    // counted and reading goes on at point 6.
    readFraction = 1 - (p - static_cast<float>(k));
    readSum = point(k) * readFraction * readRateInverse;
    readPosition = k + 1;
    readStart = static_cast<float>(k + 1);
}

float dispresample::read(int mode)
{
    std::lock_guard<std::mutex> hold(pointsLock);
    if (pointData == nullptr)
        return 0;
    // Mode 1 skips cutoff, fades and renormGain, which lets renormalize measure the plain values.
    // Cutoff and fades count from the last seek, not from the start of the track.
    if (mode != 1) {
        const float along = static_cast<float>(readPosition) - readStart;
        if (fadeOutLength != -1) {
            if (along >= cutoff + fadeOutLength)
                return 0;
            fadeOutGain = std::pow(1 - clamp01((along - cutoff) * fadeOutInverse), 1.4f);
        } else if (cutoff != -1 && along >= cutoff) {
            return 0;
        }
        if (fadeInLength != -1)
            fadeInGain = std::pow(clamp01(along * fadeInInverse), 1.4f);
    }
    float v = 0;
    do {
        v = point(readPosition) * readRateInverse;
        ++readPosition;
        readSum += v;
        readFraction += 1;
    } while (readFraction < readRate);
    readFraction -= readRate;
    // The part of the last point beyond readRate is taken out and opens the next value. At a rate
    // of 2.5 after a seek to 0, the first value is (p0 + p1 + 0.5 p2) / 2.5 and half of p2 is
    // carried over.
    float value = readSum - v * readFraction;
    readSum = v * readFraction;
    float shown = std::min(1.0f, value * normGain);
    return mode == 1 ? shown : shown * fadeOutGain * fadeInGain * renormGain;
}

float dispresample::readnorm()
{
    std::lock_guard<std::mutex> hold(pointsLock);
    refreshNorm();
    return normGain;
}

// Reads the whole overview once to find its largest value, then sets renormGain so that this value
// comes out as renormMix. It leaves the read position at the end, so seekread must follow before
// reading. The lock is not held here because seekread and read each take it.
void dispresample::renormalize(float rate)
{
    if (rate == renormKey)
        return;
    renormKey = rate;
    setreadrate(rate);
    seekread(0);
    float largest = 0;
    while (readPosition < points())
        largest = std::max(largest, read(1));
    if (largest <= 0)
        largest = 1;
    renormGain = renormMix / largest;
}

void dispresample::setint(int which, int value)
{
    if (which != 0 || value < 1)
        return;
    // Spreads the overview over value / 2 reads: 10000 points and a value of 200 give 100 points
    // per read. An empty overview would give rate 0 and an infinite inverse, hence the fallback to
    // 1.
    float rate = static_cast<float>(capacity) / (static_cast<float>(value) * 0.5f);
    setreadrate(rate == 0 ? 1 : rate);
    seekread(0);
}

void dispresample::setfloat(int which, float seconds)
{
    switch (which) {
    case 0:
        cutoff = seconds == -1 ? -1 : seconds * kPointsPerSecond;
        break;
    case 1:
    case 2: {
        float& length = which == 1 ? fadeOutLength : fadeInLength;
        float& inverse = which == 1 ? fadeOutInverse : fadeInInverse;
        float& gain = which == 1 ? fadeOutGain : fadeInGain;
        // A zero length switches the fade off too, which avoids dividing by zero. The gain must
        // return to 1 because read multiplies by it even when the fade is off.
        if (seconds == -1 || seconds == 0) {
            length = -1;
            inverse = 1;
            gain = 1;
        } else {
            length = seconds * kPointsPerSecond;
            inverse = 1.0f / length;
        }
        break;
    }
    default:
        break;
    }
}

// Mean of the points i .. i + ceil(window) - 1 (below bound), the last one
// weighted by its part of the window.
float dispresample::windowMean(int i, float window, int bound) const
{
    if (window == 1)
        return point(i);
    int span = static_cast<int>(std::ceil(window));
    float sum = 0;
    for (int j = 0; j < span && i + j < bound; ++j) {
        // A window of 2.5 spans three points weighted 1, 1 and 0.5. Points past bound add nothing
        // while the divisor stays 2.5, so the mean drops towards the end.
        float w = j == span - 1 ? 1 - (static_cast<float>(span) - window) : 1;
        sum += point(i + j) * w;
    }
    return sum / window;
}

float dispresample::getstart(float fraction, float window)
{
    std::lock_guard<std::mutex> hold(pointsLock);
    const int count = points();
    if (pointData == nullptr || count == 0 || fraction == 0)
        return 0;
    const float perSecond = pointsPerSecond();
    const int n = std::min(count, static_cast<int>(60 * perSecond));
    float largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, pointData[i]);
    // The threshold follows the loudest point of the first 60 seconds only, so a louder passage
    // later does not move the start.
    const float threshold = largest * fraction * 0.95f;
    int start = n;
    for (int i = 0; i < n; ++i)
        if (windowMean(i, window, n) >= threshold) {
            start = i;
            break;
        }
    // The minimum keeps a start at the very first point distinct from the 0 returned when there is
    // nothing to search.
    return std::max(0.0002f, static_cast<float>(start) / perSecond);
}

float dispresample::getend(float fraction, float window)
{
    std::lock_guard<std::mutex> hold(pointsLock);
    const int count = points();
    if (pointData == nullptr || count == 0)
        return 0;
    const float perSecond = pointsPerSecond();
    const float threshold = pointPeak * fraction;
    int candidate = -1;
    // Finds where the last unbroken quiet stretch begins, within the final 90 seconds. For loud,
    // quiet, loud, quiet, quiet at a window of 1, the second loud point clears candidate 1 and the
    // result is point 3.
    for (int i = std::max(0, count - static_cast<int>(90 * perSecond)); i < count; ++i) {
        if (windowMean(i, window, count) >= threshold)
            candidate = -1;
        else if (candidate < 0)
            candidate = i;
    }
    const int end = candidate >= 0 ? candidate : count;
    return std::max(0.0f, static_cast<float>(end) / perSecond);
}

float dispresample::correlateend(float at, float halfWidth, float length, float otherAt, dispresample* other)
{
    if (other == nullptr)
        return at;
    std::unique_lock<std::mutex> mine(pointsLock, std::defer_lock), theirs(other->pointsLock, std::defer_lock);
    // A std::mutex cannot be locked twice by one thread, so comparing an overview with itself
    // locks once. Otherwise std::lock takes both without deadlock, even if another thread compares
    // the same pair the other way round.
    if (other == this)
        mine.lock();
    else
        std::lock(mine, theirs);
    const float perSecond = pointsPerSecond();
    int i0 = static_cast<int>(at * perSecond);
    int j0 = std::max(0, std::min(static_cast<int>(otherAt * perSecond), other->points() - 1));
    const int range = static_cast<int>(2 * perSecond * halfWidth);
    const int span = static_cast<int>(perSecond * length);
    i0 = std::max(0, i0 - range / 2);
    if (range <= 0)
        return static_cast<float>(i0) / perSecond;
    int best = range - 1;
    double bestSum = -1;
    for (int i = 0; i < range; ++i) {
        double sum = 0;
        for (int j = 0; j < span; ++j)
            sum += static_cast<double>(point(i0 + i + j)) * other->point(j0 + i + j);
        // Ties go to the later position, so if every sum is 0 the result is the last position of
        // the range.
        if (sum >= bestSum) {
            bestSum = sum;
            best = i;
        }
    }
    return static_cast<float>(i0 + best) / perSecond;
}
