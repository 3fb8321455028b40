// The compressor's detector at rest. With the look-ahead on and auto-level
// or averaging active, every chunk's scan runs the detector over the whole
// range again, so that its state advances on every scan. While the levels
// of a range cannot pass the threshold, that scan finds nothing whatever the
// state; the detector then only counts the steps it skips and, when it must
// look again, brings its state to what those steps would have left:
// the auto-level peak decayed once per step (decay^k), the counter moved on
// by k with the factor of its last wrap, and the moving average's window
// holding the levels of the last steps, its sum added up again.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "effects/zmcompress.h"

namespace {

// A margin below the threshold that keeps a level, an average of such
// levels (with the rounding of its running sum) and their rounding to float
// at or below the threshold itself.
constexpr float kQuiet = 1.0f - 0x1p-20f;

typedef float Four __attribute__((vector_size(16)));
typedef int FourBits __attribute__((vector_size(16)));

inline Four magnitude(Four v) { return reinterpret_cast<Four>(reinterpret_cast<FourBits>(v) & 0x7fffffff); }

// The largest of four lanes, none of them not a number.
inline float largestLane(Four v)
{
    Four other = __builtin_shuffle(v, FourBits{2, 3, 0, 1});
    v = other > v ? other : v;
    other = __builtin_shuffle(v, FourBits{1, 0, 3, 2});
    v = other > v ? other : v;
    return v[0];
}

// The largest of `level` and the frame levels k = from .. to - 1, four
// frames to a vector. A level that is not a number is passed over, as by
// std::max(level, x); no other level is, so the order does not matter.
template <int Channels>
float largestLevel(const float* d0, const float* d1, int from, int to, float level)
{
    auto frame = [&](int k) {
        return Channels == 2 ? (std::fabs(d0[k]) + std::fabs(d1[k])) * 0.5f : std::fabs(d0[k]);
    };
    int k = from;
    if (to - from >= 8) {
        const Four half = {0.5f, 0.5f, 0.5f, 0.5f};
        Four most = {level, level, level, level};
        for (; k + 4 <= to; k += 4) {
            Four a, b;
            std::memcpy(&a, d0 + k, sizeof a);
            std::memcpy(&b, d1 + k, sizeof b);
            const Four x = Channels == 2 ? (magnitude(a) + magnitude(b)) * half : magnitude(a);
            most = x > most ? x : most;
        }
        level = largestLane(most);
    }
    for (; k < to; ++k)
        level = std::max(level, frame(k));
    return level;
}

// The largest of `level` and x[0 .. n - 1], none of them a number that is
// not a number, four to a vector.
float largestOf(const float* x, int n, float level)
{
    int k = 0;
    if (n >= 8) {
        Four most = {level, level, level, level};
        for (; k + 4 <= n; k += 4) {
            Four v;
            std::memcpy(&v, x + k, sizeof v);
            most = v > most ? v : most;
        }
        level = largestLane(most);
    }
    for (; k < n; ++k)
        level = std::max(level, x[k]);
    return level;
}

} // namespace

float zmcompress::frameLevel(int frame) const
{
    if (frame < 0)
        return 0.0f;  // before the first frame: silence
    const int k = frame % kRing;
    const float* const* ring = sideChainInput ? detectRing : audioRing;
    return channels == 2 ? (std::fabs(ring[0][k]) + std::fabs(ring[1][k])) * 0.5f : std::fabs(ring[0][k]);
}

void zmcompress::noteLevels(int at, int frames)
{
    const float* d0 = (sideChainInput ? detectRing : audioRing)[0];
    const float* d1 = (sideChainInput ? detectRing : audioRing)[channels - 1];
    for (int end = at + frames; at < end;) {
        // A block's first frame starts its level again; frames are stored
        // in order from ring index 0 on, so every block is met from its start.
        const int block = at / kBlock, stop = std::min(end, (block + 1) * kBlock);
        const float level = at % kBlock == 0 ? 0.0f : blockLevel[block];
        blockLevel[block] = channels == 2 ? largestLevel<2>(d0, d1, at, stop, level)
                                          : largestLevel<1>(d0, d0, at, stop, level);
        at = stop;
    }
}

float zmcompress::rangeLevel(int first, int end) const
{
    // Frames before the first one are silent.
    first = std::max(first, 0);
    // The blocks first / kBlock .. (end - 1) / kBlock, in at most two runs
    // of the ring.
    constexpr int kBlocks = kRing / kBlock;
    const int from = first / kBlock, last = (end - 1) / kBlock;
    float level = 0.0f;
    for (int k = from % kBlocks, left = last - from + 1; left > 0; k = 0) {
        const int n = std::min(left, kBlocks - k);
        level = largestOf(blockLevel + k, n, level);
        left -= n;
    }
    return level;
}

bool zmcompress::rest(int first, int count)
{
    const bool average = averageLength > 0;
    const float quiet = thresholdLevel * kQuiet;
    if (average && quiet != quietLevel)
        countQuiet(quiet);
    // A level in the window above the margin may keep the average up.
    // The range must lie within the last ring's length less a block of the
    // frames stored, where the block levels hold only its frames.
    if (!detectorRests || count <= 0 || written + prewritten - first > kRing - kBlock ||
        (average && quietPushes < averageLength))
        return false;
    const float level = rangeLevel(first, first + count);
    double peak = 0;
    if (autoLevel) {
        // The peak only decays while no level reaches it, and the factor,
        // recomputed from the peak, grows at most to its value at the end.
        if (decayCount != count) {
            decayCount = count;
            decayFactor = std::pow(autoDecay, count);
        }
        peak = (restSteps > 0 ? restPeak : autoPeak) * decayFactor;
        const double norm = std::max(static_cast<double>(autoNorm), 1.5 / std::max(0.001, peak));
        if (level / inputGain > peak * kQuiet || level * norm > quiet)
            return false;
    } else if (level > quiet) {
        return false;
    }

    if (average) {
        // A scan of averageLength frames or more fills the whole window, so
        // that only the latest such scan needs writing.
        if (pending.count > 0 && count < averageLength)
            flushPending();
        pending = {first, count, averageIndex, restSteps};
        const int end = averageIndex + count;
        averageFull = averageFull || end >= averageLength;
        averageIndex = end % averageLength;
        quietPushes = std::min(kAverage, quietPushes + count);
    }
    restPeak = peak;
    restSteps += count;
    return true;
}

float zmcompress::normAt(long long step) const
{
    // The counter wraps on the step that brings it to autoLevelLength, and
    // every autoLevelLength steps after that.
    const long long length = std::max(1, autoLevelLength);
    const long long firstWrap = std::max(0, autoLevelLength - 1 - autoCounter);
    if (step < firstWrap)
        return autoNorm;
    const long long wrap = firstWrap + (step - firstWrap) / length * length;
    return static_cast<float>(1.5 / std::max(0.001, autoPeak * std::pow(autoDecay, static_cast<double>(wrap + 1))));
}

void zmcompress::flushPending()
{
    const Skipped s = pending;
    pending.count = 0;
    const int from = s.count - std::min(s.count, averageLength);
    const long long length = std::max(1, autoLevelLength);
    const long long firstWrap = std::max(0, autoLevelLength - 1 - autoCounter);
    float norm = autoLevel ? normAt(s.step + from) : 1.0f;
    for (int i = from; i < s.count; ++i) {
        const long long step = s.step + i;
        float level = frameLevel(s.first + i);
        if (autoLevel) {
            if (i > from && step >= firstWrap && (step - firstWrap) % length == 0)
                norm = normAt(step);
            level *= norm;
        }
        averageBuffer[(s.index + i) % averageLength] = level;
    }
}

void zmcompress::beforeStore(int frames)
{
    const int needed = pending.first + pending.count - std::min(pending.count, averageLength);
    if (pending.count > 0 && needed < written + prewritten + frames - kRing)
        flushPending();
}

void zmcompress::wake()
{
    if (restSteps == 0)
        return;
    // The window first: its levels take the factors of the state the rest
    // began with.
    if (pending.count > 0)
        flushPending();
    if (autoLevel) {
        const long long steps = restSteps;
        const long long length = std::max(1, autoLevelLength);
        const long long firstWrap = std::max(0, autoLevelLength - 1 - autoCounter);
        if (steps > firstWrap) {
            const long long wrap = firstWrap + (steps - 1 - firstWrap) / length * length;
            autoNorm = normAt(wrap);
            autoCounter = static_cast<int>(steps - 1 - wrap);
        } else {
            autoCounter += static_cast<int>(steps);
        }
        autoPeak *= std::pow(autoDecay, static_cast<double>(steps));
    }
    if (averageLength > 0) {
        double sum = 0.0;
        for (int i = 0, n = averageFull ? averageLength : averageIndex; i < n; ++i)
            sum += averageBuffer[i];
        averageSum = sum;
    }
    restSteps = 0;
}

void zmcompress::countQuiet(float quiet)
{
    wake();
    quietLevel = quiet;
    const int pushed = averageFull ? averageLength : averageIndex;
    int n = 0;
    for (int i = averageIndex; n < pushed; ++n) {
        i = i == 0 ? averageLength - 1 : i - 1;
        if (averageBuffer[i] > quiet)
            break;
    }
    quietPushes = n == pushed ? kAverage : n;
}
