/*
 * Controls the level of an audio stream with a look-ahead: input goes into ring buffers, a
 * detector measures it ahead of the delayed output, and a smoothed level state sets the gain of
 * the frames that leave. process cuts a block into chunks; settledRun handles those in which the
 * gain rests, and processt the others. Positions are running frame counts: written is the input
 * side, readCount the output side, scannedTo how far the detector has come. Changes of delay,
 * averaging length or mode restart these counts through reset.
 */
#include "effects/zmcompress.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/blockscale.h"
#include "core/paramsense.h"
#include "core/zeroedblock.h"
#include "effects/effcurves.h"
#include "effects/splitfilter.h"
#include "platform/rbj.h"

namespace {

paramsense* newMap(std::initializer_list<std::pair<float, float>> points)
{
    paramsense* map = new paramsense;
    map->setNumPoints(static_cast<int>(points.size()));
    int i = 0;
    for (auto [x, y] : points)
        map->setPoint(i++, x, y);
    return map;
}

} // namespace

// A channel count other than 2 is treated as mono, and mode 1 alone brings the separate detector
// rings and side-chain filters. chunkUnit scales with the rate: 8 frames at 44100 Hz, 17 at 96000.
// The filters must exist before updateCoeffs sets them up, and reset comes last because it derives
// the start level from the threshold, ratio and gain computed there.
zmcompress::zmcompress(int rate, int channelCount, int mode)
    : sampleRate(rate),
      channels(channelCount == 2 ? 2 : 1),
      sideChainInput(mode == 1),
      sideChainFilters(mode == 1),
      chunkUnit(static_cast<int>(rate * 8.0 / 44100.0)),
      chunkLength(chunkUnit),
      attackMap(newMap({{0, 32}, {0.1f, 380}, {0.28f, 520}, {0.4f, 1000}, {1, 20000}})),
      releaseMap(newMap({{0, 64}, {0.1f, 1000}, {0.5f, 16000}, {0.8f, 44100}, {1, 88200}})),
      averageBuffer(zeroedFloats(kAverage)),
      autoLevelLength(static_cast<int>(rate * 12.0 / 44100.0)),
      // One-pole factors defined at 44100 Hz, for the rate.
      autoDecay(paramsmoothingspeed_fordifferentsamplerate(0.99997, rate, 44100.0)),
      sideChainNormEvery(static_cast<int>(rate / 44100.0 * 64.0)),
      sideChainPeakDecay(paramsmoothingspeed_fordifferentsamplerate(0.999935, 44101.0, 44100.0)),
      averageTime((rate / 8192.0) * 0.0005)
{
    scanLevel = zeroedFloats(kRing);
    hotFrames = static_cast<int*>(mallocthru(sizeof(int) * kRing, 0));
    blockLevel = zeroedFloats(kRing / kBlock);
    for (int c = 0; c < channels; ++c) {
        audioRing[c] = zeroedFloats(kRing);
        if (sideChainInput)
            detectRing[c] = zeroedFloats(kRing);
        if (sideChainFilters)
            sideChainBuffer[c] = zeroedFloats(7 * std::max(1, chunkUnit));
    }
    if (sideChainFilters) {
        highPass = new rbj::HighPass(channels);
        lowPass = new rbj::LowPass(channels);
    }
    updateCoeffs();
    reset();
}

zmcompress::~zmcompress()
{
    delete postFilter;
    delete attackMap;
    delete releaseMap;
    delete highPass;
    delete lowPass;
    freethru(averageBuffer);
    freethru(scanLevel);
    freethru(hotFrames);
    freethru(blockLevel);
    for (int c = 0; c < 2; ++c) {
        freethru(audioRing[c]);
        freethru(detectRing[c]);
        freethru(sideChainBuffer[c]);
    }
}

void zmcompress::setParamF(int index, float value)
{
    switch (index) {
    case 0: attackKnob = value; break;
    case 1: releaseKnob = value; break;
    case 2: thresholdKnob = value; break;
    case 3: ratioKnob = value; break;
    case 4: lookaheadTime = value; break;
    // The auto-level divides by inputGain, so it must stay above 0.
    case 5: inputGain = std::max(0.001f, value); break;
    case 6: outputFactor = value; break;
    case 7: outputFactor2 = value; break;
    case 8: averageTime = value; break;
    case 9: lowPassAmount = value; break;
    case 10: highPassAmount = value; break;
    // One knob for both filters, off at 0.5: 0.25 gives a low-pass amount of 0.5, and 0.75 a
    // high-pass amount of 0.5.
    case 11:
        if (value < 0.5f) {
            lowPassAmount = 1.0f - 2.0f * value;
            highPassAmount = 0.0f;
        } else if (value > 0.5f) {
            highPassAmount = (value - 0.5f) * 2.0f;
            lowPassAmount = 0.0f;
        } else {
            lowPassAmount = highPassAmount = 0.0f;
        }
        break;
    case 12:
        if (postFilter)
            postFilter->setFrequency(0, static_cast<int>(value));
        break;
    default: break;
    }
    updateCoeffs();
}

// A change of mode alters what levelState means or how levels are scaled, so the old state is
// discarded. The reset follows updateCoeffs because it uses the new threshold, ratio and gain.
void zmcompress::setParamI(int index, int value)
{
    const bool on = value != 0;
    bool changed = false;
    switch (index) {
    case 0:
        changed = dynamicsMode != on;
        dynamicsMode = on;
        break;
    case 1: lookaheadOn = on; break;
    case 2:
        changed = reduceMode != value;
        reduceMode = value;
        break;
    case 3:
        changed = autoLevel != on;
        autoLevel = on;
        break;
    case 4: holdRequested = on; break;
    case 5:
        if (postFilter)
            postFilter->filterOn = on;
        break;
    default: break;
    }
    updateCoeffs();
    if (changed)
        reset();
}

void zmcompress::updateCoeffs()
{
    lookaheadFrames = lookaheadOn ? static_cast<int>(lookaheadTime * sampleRate * 0.5) : 0;
    const int delay = baseDelay + lookaheadFrames;
    // readCount starts at minus totalDelay, so a new delay needs a restart of the counts.
    if (delay != totalDelay) {
        totalDelay = delay;
        reset();
    }
    holdActive = reduceMode != 0 ? true : dynamicsMode ? false : holdRequested;
    thresholdLevel = std::max(0.01f, 2.0f * thresholdKnob);
    // Here the ratio knob has two parts: up to 0.25 it raises the ratio to 1 (0.1 gives 0.4) with
    // an exponent of 1; above that the ratio stays 1 and the exponent grows (0.5 gives 2).
    if (dynamicsMode) {
        effectiveRatio = std::min(1.0f, 4.0f * ratioKnob);
        dynamicsExponent = 1.0f + std::max(0.0f, 4.0f * ratioKnob - 1.0f);
    } else {
        effectiveRatio = ratioKnob;
    }
    // Slower attacks run in longer chunks: a knob of 0.14 gives 2 units, 16 frames at 44100 Hz.
    // The side-chain buffers are sized for the maximum of 7 units, so a larger factor here would
    // overrun them.
    const float k = attackKnob;
    const int units = k < 0.13f ? 1 : k < 0.23f ? 2 : k < 0.35f ? 3 : k < 0.45f ? 4 : k < 0.52f ? 5 : k < 0.62f ? 6 : 7;
    chunkLength = chunkUnit * units;
    const double rateScale = sampleRate / 44100.0;
    // The maps give a time in frames at 44100 Hz; its reciprocal is the base limit for the change
    // of levelState per frame. The attack map's point at 0.1 stands for 380 frames, so the limit
    // there is 1/380.
    attackCoef = 1.0 / std::max(16.0, attackMap->convertValue(attackKnob) * rateScale);
    releaseCoef = 1.0 / std::max(16.0, releaseMap->convertValue(releaseKnob) * rateScale);
    // With reduceMode the state is the gain itself, so an attack lowers it; the swap lets the rise
    // and fall limits in processt serve both cases.
    if (reduceMode != 0)
        std::swap(attackCoef, releaseCoef);
    // Makes up for the level lost to the threshold: 0.5 at ratio 1 gives 2, which brings a signal
    // held at 0.5 back to 1.
    autoMakeup = dynamicsMode || reduceMode != 0 ? 1.0f : ratioKnob / thresholdLevel + (1.0f - ratioKnob);
    // The moving average holds at most kAverage frames.
    const int average = std::clamp(static_cast<int>(averageTime * kAverage), 0, kAverage);
    // The sum, index and full flag describe a window of the old length and cannot carry over.
    if (average != averageLength) {
        averageLength = average;
        reset();
    }
    outputGain = autoMakeup * outputFactor * outputFactor2 * (autoLevel ? 2.0f : 1.0f);
    if (sideChainFilters) {
        // The high-pass runs from 20 Hz at amount 0 to 9020 Hz at 1. The low-pass falls with the
        // cube of open: an amount of 0.5 leaves 0.125 of the span, which is 2765 Hz.
        const double q = 0.2f;
        highPass->setup(sampleRate, 20.0f + 9000.0f * std::pow(highPassAmount, 1.9f), q);
        const float open = 1.0f - lowPassAmount;
        lowPass->setup(sampleRate, 21980.0f - 21960.0f * (1.0f - open * open * open), q);
    }
}

// Restarts the input at count 0 with the reader totalDelay frames behind, so the output begins
// with silence. The rings keep their old contents: negative positions play as silence, and later
// ones are written before they are read. The averaging buffer needs no clearing either, as entries
// are not subtracted until the window has filled again.
void zmcompress::reset(int)
{
    const float T = thresholdLevel, r = effectiveRatio;
    levelState = reduceMode != 0 ? 1.0 : (std::max(T, inputGain * T) * r + (1.0f - r)) * outputGain;
    holdTarget = static_cast<float>(levelState);
    rearm = true;
    currentGain = 1.0f;
    slowPeak = slowMean = 1.0;
    bestOver = 0.0;
    bestDistance = 0;
    sideChainPeak = 1.0;
    sideChainNorm = 1.0f;
    sideChainCounter = 0;
    autoPeak = 1.0;
    autoNorm = 1.0f;
    // A full counter makes the auto-level refresh its factor on the first frame.
    autoCounter = autoLevelLength;
    if (highPass) {
        highPass->reset();
        lowPass->reset();
    }
    written = writeIndex = 0;
    readCount = -totalDelay;
    scannedTo = readCount;
    hotCount = 0;
    prewritten = 0;
    averageSum = 0.0;
    averageIndex = 0;
    averageFull = false;
    restSteps = 0;
    pending.count = 0;
    quietPushes = kAverage;
}

// Reports the reduction as 0 to 1, and 0 until delayed audio starts to come out. Outside
// reduceMode it is half the distance of levelState above its rest level: an excess of 0.5 reads
// 0.25, and 2 or more reads 1.
float zmcompress::reduction() const
{
    if (readCount <= 0)
        return 0.0f;
    if (reduceMode != 0)
        return std::max(0.0f, 1.0f - holdTarget);
    const double e = levelState - (effectiveRatio * thresholdLevel + (1.0f - effectiveRatio));
    return e <= 0.0 ? 0.0f : static_cast<float>(std::min(2.0, e) / 2.0);
}

// Knobs for plain limiting: threshold 0.45 becomes a level of 0.9, and ratio 1 makes the gain
// threshold / level. The modes of setParamI stay as they were, so dynamicsMode or reduceMode left
// on still changes the result.
void zmcompress::initGeneralLimiter()
{
    setParamF(0, 0.14f);
    setParamF(1, 0.45f);
    setParamF(2, 0.45f);
    setParamF(3, 1.0f);
    setParamF(5, 1.0f);
    setParamF(4, 0.0f);
    setParamF(6, 1.0f);
    setParamF(7, 1.0f);
    setParamF(8, (static_cast<float>(sampleRate) / 8192.0f) * 0.0004f);
}

// The filter is created by the first call and reused by later ones; before that, its cutoff in
// setParamF and its switch in setParamI are ignored.
void zmcompress::enablePostFilterInit(int type, int frequency)
{
    if (!postFilter)
        postFilter = new splitfilther(sampleRate, channels);
    postFilter->setType(type);
    postFilter->setFrequency(0, frequency);
}

// Works in place, so input must reach the rings before delayed output overwrites the buffers.
// prewritten counts the frames already stored that processt or settledRun has yet to add to
// written.
void zmcompress::process(float** buffers, int frames)
{
    // Without a filtered side-chain, the block goes into the rings at once
    // (when they hold it beside what they hold already) and, unless the
    // detector re-scans the look-ahead chunk by chunk, through the detector
    // in one run, as far as its chunks will take it.
    const bool keyed = sideChainFilters && (lowPassAmount > 0.03f || highPassAmount > 0.03f);
    if (!keyed && prewritten == 0 && written - readCount + frames <= kRing) {
        const bool rescanning = rescans();
        if (!rescanning)
            wake();
        beforeStore(frames);
        store(buffers, buffers, writeIndex, frames);
        prewritten = frames;
        if (!rescanning) {
            if (hotThreshold != thresholdLevel)
                findHot();
            // Stops where the last chunk's scan range will end, so that the detector does not run
            // further ahead than the chunks need.
            detectUpTo(std::min(written + frames, readCount + frames + lookaheadFrames));
        }
    }
    for (int pos = 0; pos < frames; pos += chunkLength) {
        if (const int run = settledRun(buffers, pos, frames); run > 0) {
            // The loop adds chunkLength itself: a run of 48 with chunks of 16 adds 32 here.
            pos += run - chunkLength;
            continue;
        }
        const int n = std::min(chunkLength, frames - pos);
        float* chunk[2] = {buffers[0] + pos, channels == 2 ? buffers[1] + pos : nullptr};
        float** side = chunk;
        if (sideChainFilters && (lowPassAmount > 0.03f || highPassAmount > 0.03f)) {
            // The filter works on a copy, so the audio ring still gets the unfiltered chunk. If
            // both amounts exceed 0.03, the low-pass is used.
            for (int c = 0; c < channels; ++c)
                std::memcpy(sideChainBuffer[c], chunk[c], sizeof(float) * static_cast<size_t>(n));
            if (lowPassAmount > 0.03f)
                lowPass->process(n, sideChainBuffer);
            else
                highPass->process(n, sideChainBuffer);
            // Normalise the filtered side-chain to its recent peak.
            for (int j = 0; j < n; ++j) {
                for (int c = 0; c < channels; ++c) {
                    float& s = sideChainBuffer[c][j];
                    sideChainPeak = std::max(sideChainPeak * sideChainPeakDecay, static_cast<double>(std::fabs(s)));
                    // The counter moves once per sample of either channel, so an interval of 64
                    // lasts 32 stereo frames. The floor of 0.001 limits the factor to 1000 in near
                    // silence.
                    if (++sideChainCounter == sideChainNormEvery) {
                        sideChainCounter = 0;
                        sideChainNorm = static_cast<float>(1.0 / std::max(0.001, sideChainPeak));
                    }
                    s *= sideChainNorm;
                }
            }
            side = sideChainBuffer;
        }
        processt(chunk, chunk, side, nullptr, n);
    }
}

// The detector's state, held in locals while a run of frames passes it.
struct zmcompress::Detector {
    explicit Detector(zmcompress& z)
        : z(z), autoPeak(z.autoPeak), autoNorm(z.autoNorm), autoCounter(z.autoCounter), sum(z.averageSum),
          index(z.averageIndex), full(z.averageFull), buffer(z.averageBuffer), length(z.averageLength),
          autoLength(z.autoLevelLength), decay(z.autoDecay), inputGain(z.inputGain)
    {
    }
    // Writes the locals back when the run ends. The members they mirror are stale while a Detector
    // lives, so nothing may read or reset them in between.
    ~Detector()
    {
        z.autoPeak = autoPeak;
        z.autoNorm = autoNorm;
        z.autoCounter = autoCounter;
        z.averageSum = sum;
        z.averageIndex = index;
        z.averageFull = full;
    }
    // Auto-level, then moving average, of one frame's level.
    template <bool AutoLevel, bool Average>
    float take(float level)
    {
        if (AutoLevel)
            level = normalise(level);
        if (Average) {
            push(level);
            level = mean();
        }
        return level;
    }
    // The peak is tracked without inputGain, so a higher input gain still raises the level against
    // the threshold. A peak of 0.5 gives a factor of 3.
    float normalise(float level)
    {
        autoPeak = std::max(autoPeak * decay, static_cast<double>(level / inputGain));
        if (++autoCounter >= autoLength) {
            autoCounter = 0;
            autoNorm = static_cast<float>(1.5 / std::max(0.001, autoPeak));
        }
        return level * autoNorm;
    }
    void push(float level)
    {
        // Until the window has filled once, the slot holds stale data and mean divides by the
        // count so far. push must come before mean, or that count could be 0.
        if (full)
            sum -= buffer[index];
        buffer[index] = level;
        sum += level;
        if (++index == length) {
            index = 0;
            full = true;
        }
    }
    float mean() const { return static_cast<float>(full ? sum / length : sum / index); }

    zmcompress& z;
    double autoPeak;
    float autoNorm;
    int autoCounter;
    double sum;
    int index;
    bool full;
    float* const buffer;
    const int length, autoLength;
    const double decay;
    const float inputGain;
};

// Measures the frames from scannedTo up to end and appends the positions above hotThreshold to
// hotFrames, a circular queue in ascending order. scanLevel keeps the levels by ring position,
// with negative positions shifted up by one ring. For mono, both channel pointers are the same
// ring.
template <bool AutoLevel, bool Average, int Channels>
void zmcompress::detectRun(int end)
{
    Detector d(*this);
    int p = scannedTo;
    // Before the first frame: silence.
    const float threshold = hotThreshold;
    for (; p < end && p < 0; ++p) {
        const float level = d.take<AutoLevel, Average>(0.0f);
        scanLevel[p + kRing] = level;
        if (level > threshold)
            hotFrames[(hotFirst + hotCount++) % kRing] = p;
    }
    const float* d0 = (sideChainInput ? detectRing : audioRing)[0];
    const float* d1 = (sideChainInput ? detectRing : audioRing)[Channels - 1];
    for (int k = p % kRing; p < end; ++p) {
        float level = Channels == 2 ? (std::fabs(d0[k]) + std::fabs(d1[k])) * 0.5f : std::fabs(d0[k]);
        level = d.take<AutoLevel, Average>(level);
        scanLevel[k] = level;
        if (level > threshold)
            hotFrames[(hotFirst + hotCount++) % kRing] = p;
        k = k + 1 == kRing ? 0 : k + 1;
    }
    scannedTo = p;
}

void zmcompress::detectUpTo(int end)
{
    scannedTo = std::max(scannedTo, readCount);
    if (scannedTo >= end)
        return;
    // The moving average takes levels that the rest does not follow: it
    // counts its quiet levels again before it next rests.
    quietLevel = -1.0f;
    const bool average = averageLength > 0;
    if (channels == 2) {
        if (autoLevel)
            average ? detectRun<true, true, 2>(end) : detectRun<true, false, 2>(end);
        else
            average ? detectRun<false, true, 2>(end) : detectRun<false, false, 2>(end);
    } else {
        if (autoLevel)
            average ? detectRun<true, true, 1>(end) : detectRun<true, false, 1>(end);
        else
            average ? detectRun<false, true, 1>(end) : detectRun<false, false, 1>(end);
    }
}

// Compares over / i with bestOver / bestDistance without dividing by bestDistance, which may be 0.
// An excess of 0.1 at 10 gives way to 0.3 at 20, because 0.015 x 10 exceeds 0.1; a first hit at
// distance 0 stays, since the left side is then 0.
void zmcompress::consider(double over, int i, bool& found)
{
    // The first frame above the threshold, then the steepest rise per frame.
    if (over > 0.0) {
        if (!found) {
            bestOver = over;
            bestDistance = i;
            found = true;
        } else if ((over / i) * bestDistance > bestOver) {
            bestOver = over;
            bestDistance = i;
        }
    }
}

template <bool AutoLevel, bool Average, int Channels>
bool zmcompress::rescanRun(int first, int count)
{
    Detector d(*this);
    const float T = thresholdLevel;
    // A full average whose sum is at most this is below the threshold, and
    // so is its rounding to float: it needs no division.
    const double quiet = T * static_cast<double>(averageLength) * (1.0 - 0x1p-20);
    const float* d0 = (sideChainInput ? detectRing : audioRing)[0];
    const float* d1 = (sideChainInput ? detectRing : audioRing)[Channels - 1];
    bool found = false;
    // The last step that pushed a level above quietLevel.
    const float loudLevel = quietLevel;
    int loud = -1;
    auto step = [&](float level, int i) {
        if (AutoLevel)
            level = d.normalise(level);
        if (Average) {
            loud = level > loudLevel ? i : loud;
            d.push(level);
            if (d.full && d.sum <= quiet)
                return;
            level = d.mean();
        }
        consider(level - T, i, found);
    };
    int i = 0;
    for (; i < count && first + i < 0; ++i)
        step(0.0f, i);  // before the first frame: silence
    for (int k = (first + i) % kRing; i < count; ++i, k = k + 1 == kRing ? 0 : k + 1)
        step(Channels == 2 ? (std::fabs(d0[k]) + std::fabs(d1[k])) * 0.5f : std::fabs(d0[k]), i);
    // Counts the pushes since the last level above quietLevel: 100 steps with the last loud one at
    // index 60 leave 39. With none loud, the earlier count grows by this range, up to kAverage.
    if (Average)
        quietPushes = loud < 0 ? std::min(kAverage, quietPushes + count) : count - 1 - loud;
    return found;
}

// Call it only while auto-level or averaging is on: without auto-level it takes the averaging
// variant without a test, and push needs a length above 0.
bool zmcompress::rescan(int first, int count)
{
    const bool average = averageLength > 0;
    if (channels == 2) {
        if (autoLevel)
            return average ? rescanRun<true, true, 2>(first, count) : rescanRun<true, false, 2>(first, count);
        return rescanRun<false, true, 2>(first, count);
    }
    if (autoLevel)
        return average ? rescanRun<true, true, 1>(first, count) : rescanRun<true, false, 1>(first, count);
    return rescanRun<false, true, 1>(first, count);
}

// Applies inputGain on the way in, so detection and output both see the scaled signal. A block
// that crosses the ring's end is split: with 10 slots left, 16 frames go in as 10 and 6.
void zmcompress::store(float** in, float** sideChain, int at, int frames)
{
    const float gain = inputGain;
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kRing - at);
        for (int c = 0; c < channels; ++c) {
            scaleTo(in[c] + done, audioRing[c] + at, gain, n);
            if (sideChainInput)
                scaleTo(sideChain[c] + done, detectRing[c] + at, gain, n);
        }
        noteLevels(at, n);
        at = (at + n) % kRing;
        done += n;
    }
}

// Rebuilds the queue from the stored levels, so a new threshold also covers frames the detector
// has already passed, without running them again.
void zmcompress::findHot()
{
    hotThreshold = thresholdLevel;
    hotFirst = hotCount = 0;
    for (int p = readCount; p < scannedTo; ++p)
        if (scanLevel[(p + kRing) % kRing] > hotThreshold)
            hotFrames[hotCount++] = p;
}

// Handles several chunks at once while the gain cannot change, and returns the frames done, or 0
// to leave the chunk to processt. A hold, the moving averages of dynamicsMode and the silent start
// rule it out.
int zmcompress::settledRun(float** buffers, int pos, int frames)
{
    // The gain has settled where the search finding nothing leaves it.
    if (holdActive || dynamicsMode || readCount < 0 || prewritten < frames - pos)
        return 0;
    const float T = thresholdLevel, ratio = effectiveRatio;
    // Must stay the same expression as processt's target for a search without a hit: the
    // comparison below is exact, which works because processt clamps levelState onto its target.
    const float t = reducing() ? T : ratio * T + (1 - ratio);
    const bool rescanning = rescans();
    if (levelState != t || (!rescanning && hotThreshold != T))
        return 0;
    // The chunks whose scan ranges end before the next frame above the
    // threshold find nothing; a re-scanning detector finds nothing in the
    // chunks over which it rests.
    if (!rescanning) {
        while (hotCount > 0 && hotFrames[hotFirst] < readCount) {
            hotFirst = (hotFirst + 1) % kRing;
            --hotCount;
        }
    }
    const int next = !rescanning && hotCount > 0 ? hotFrames[hotFirst] : written + prewritten;
    int run = 0;
    // Walks in the chunk steps processt would take, with the counts moved ahead by run, so that
    // the scan ranges are the same ones.
    for (int at = pos; at < frames; at += chunkLength) {
        const int n = std::min(chunkLength, frames - at);
        const int first = readCount + run;
        const int count = std::min(written + run + n - first, lookaheadFrames + n);
        if (rescanning ? !rest(first, count) : first + count > next)
            break;
        run += n;
    }
    if (run == 0)
        return 0;

    currentGain = reducing() ? static_cast<float>(levelState)
                  : levelState > 0.001 ? static_cast<float>(ratio * T / levelState + (1 - ratio))
                                       : 1.0f;
    const float factor = currentGain * outputGain;
    for (int done = 0, p = readCount % kRing; done < run;) {
        const int n = std::min(run - done, kRing - p);
        for (int c = 0; c < channels; ++c)
            scaleTo(audioRing[c] + p, buffers[c] + pos + done, factor, n);
        done += n;
        p = (p + n) % kRing;
    }
    // Leaves the state as processt would after a search without a hit, so that either can take the
    // next chunk.
    holdTarget = t;
    bestOver = 0.0;
    bestDistance = 1;
    approachRate = releaseCoef;
    readCount += run;
    written += run;
    writeIndex = (writeIndex + run) % kRing;
    prewritten -= run;
    wrapCounts();
    if (postFilter) {
        float* part[2] = {buffers[0] + pos, channels == 2 ? buffers[1] + pos : nullptr};
        postFilter->process(part, run);
    }
    return run;
}

void zmcompress::wrapCounts()
{
    // Keep the counts bounded over long sessions: they all move by whole
    // rings, so positions in the rings and the distances between them stay
    // the same.
    if (readCount > kRing) {
        // A skipped scan's frames would be counted as before the first frame.
        if (pending.count > 0)
            flushPending();
        // The test above is strict, so readCount stays at 1 or more and is not taken for the
        // silent start.
        readCount -= kRing;
        written -= kRing;
        scannedTo -= kRing;
        for (int h = 0; h < hotCount; ++h)
            hotFrames[(hotFirst + h) % kRing] -= kRing;
    }
}

// Takes one chunk in and puts out as many frames, delayed by totalDelay. gainOut, if given,
// receives the inverse of the gain with inputGain divided out; both divisors are kept at 0.01 or
// more.
void zmcompress::processt(float** in, float** out, float** sideChain, float* gainOut, int frames)
{
    // 1. Store the chunk (unless process has stored it already).
    if (prewritten >= frames) {
        prewritten -= frames;
    } else {
        beforeStore(frames);
        store(in, sideChain, writeIndex, frames);
    }
    writeIndex = (writeIndex + frames) % kRing;
    written += frames;

    // 2. Scan the look-ahead for the steepest rise above the threshold.
    const float T = thresholdLevel, ratio = effectiveRatio;
    const int first = readCount;
    // The range starts at the next frame to leave the ring, so a hit's index is the number of
    // frames left until it is played.
    const int count = std::min(written - first, lookaheadFrames + frames);
    bool found = false;
    if (rescans()) {
        // Every frame of the range passes auto-level and averaging again,
        // those of the look-ahead part once more on each later call; unless
        // nothing in the range can pass the threshold, and the detector
        // rests.
        if (!rest(first, count)) {
            wake();
            found = rescan(first, count);
        }
    } else {
        wake();
        // A frame's level depends on that frame alone: the frames new to
        // the range pass the detector, the others keep the level they got
        // then, and only a range that holds a frame above the threshold
        // needs the search.
        if (hotThreshold != T)
            findHot();
        detectUpTo(first + count);
        while (hotCount > 0 && hotFrames[hotFirst] < first) {
            hotFirst = (hotFirst + 1) % kRing;
            --hotCount;
        }
        if (hotCount > 0 && hotFrames[hotFirst] < first + count) {
            const int start = (first + kRing) % kRing;
            for (int i = 0, k = start; i < count; ++i, k = k + 1 == kRing ? 0 : k + 1)
                consider(scanLevel[k] - T, i, found);
        }
    }
    if (found) {
        // Aims to arrive together with the peak: an excess of 0.4 at distance 200 gives 0.002 per
        // frame, subject to the attack and release limits below.
        approachRate = bestOver / std::max(1, bestDistance);
    } else {
        bestOver = 0.0;
        bestDistance = 1;
        approachRate = releaseCoef;
    }

    // 3. Move the level state and output the delayed audio. The target is
    // the same for the whole chunk; once the level state has reached it
    // without a hold, the gain stays as it is to the chunk's end.
    float t;
    // At ratio 1 and T 0.5, a level of 0.75 has an excess of 0.25 and a target of 0.75; the gain
    // becomes 0.5 / 0.75 and the peak lands on 0.5. In the reducing case the excess lowers the
    // target from T instead: 0.05 gives 0.5 - 0.2 = 0.3.
    if (reducing())
        t = bestOver > 0 ? std::max(0.0f, static_cast<float>(ratio * (T - 2.0 * bestOver / T) + (1 - ratio) * T)) : T;
    else
        t = bestOver > 0 ? static_cast<float>(ratio * (bestOver + T) + (1 - ratio)) : ratio * T + (1 - ratio);
    const bool settles = !holdActive && !dynamicsMode;
    const float inputShare = std::max(0.01f, inputGain);
    int r = readCount;
    int p = r < 0 ? 0 : r % kRing;
    int j = 0;
    for (; j < frames; ++j) {
        // During a hold the target may move only towards more reduction. Once levelState comes
        // within 0.0005 of it, rearm lets the next target through in either direction.
        if (!holdActive) {
            holdTarget = t;
        } else if (rearm) {
            holdTarget = t;
            rearm = false;
        } else if (reduceMode != 0) {
            if (holdTarget > 0 && holdTarget > t)
                holdTarget = t;
        } else if (t > holdTarget) {
            holdTarget = t;
        }

        // Targets above 2 speed up both limits: 3.5 gives 2.5 times the rate. The min and max
        // against holdTarget prevent overshoot and make the state land on it exactly, which the
        // settled test below needs.
        const double boost = 1.0 + std::max(0.0, holdTarget - 2.0);
        if (holdTarget > levelState)
            levelState = std::min<double>(holdTarget, levelState + std::min(approachRate, attackCoef * boost));
        else if (levelState > holdTarget)
            levelState = std::max<double>(holdTarget, levelState - std::min(approachRate, releaseCoef * boost));
        if (holdActive && !rearm && std::fabs(levelState - holdTarget) < 0.0005)
            rearm = true;

        // Measures the level against its own recent average, which rises fast and falls slowly.
        // Half the average at exponent 2 gives a gain of 0.25; levels at or above the average give
        // 1.
        if (dynamicsMode) {
            double v = std::min(20.0, levelState);
            slowPeak = std::max(slowPeak * 0.9997, v);
            if (slowPeak > slowMean)
                slowMean = 0.995 * slowMean + (1 - 0.995) * slowPeak;
            else
                slowMean = 0.99992 * slowMean + (1 - 0.99992) * slowPeak;
            if (slowMean > 0.001)
                v /= slowMean;
            currentGain = static_cast<float>(std::pow(std::min(1.0, v), static_cast<double>(dynamicsExponent)));
        } else if (reduceMode != 0) {
            currentGain = static_cast<float>(levelState);
        } else {
            currentGain = levelState > 0.001 ? static_cast<float>(ratio * T / levelState + (1 - ratio)) : 1.0f;
        }

        const float factor = currentGain * outputGain;
        const float gain = (1.0f / std::max(0.01f, currentGain)) / inputShare;
        if (settles && levelState == holdTarget) {
            // Nothing moves any more in this chunk.
            if (gainOut)
                std::fill(gainOut + j, gainOut + frames, gain);
            for (; j < frames && r < 0; ++j, ++r)
                for (int c = 0; c < channels; ++c)
                    out[c][j] = 0.0f * factor;
            while (j < frames) {
                const int n = std::min(frames - j, kRing - p);
                for (int c = 0; c < channels; ++c)
                    scaleTo(audioRing[c] + p, out[c] + j, factor, n);
                j += n;
                r += n;
                p = (p + n) % kRing;
            }
            break;
        }
        for (int c = 0; c < channels; ++c)
            out[c][j] = (r < 0 ? 0.0f : audioRing[c][p]) * factor;
        if (gainOut)
            gainOut[j] = gain;
        // p waits at 0 through the silent start, so the first audible frame comes from slot 0.
        if (r >= 0)
            p = p + 1 == kRing ? 0 : p + 1;
        ++r;
    }
    readCount = r;
    wrapCounts();
    if (postFilter)
        postFilter->process(in, frames);
}
