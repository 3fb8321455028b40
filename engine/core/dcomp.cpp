/*
 * Delays audio through a ring and controls its level in three ways: a compressor or expander
 * driven by an envelope, a limiter that searches the frames still waiting in the ring, and a block
 * limiter that works directly on the caller's buffer. The first two write each block into the
 * ring, work out how many frames are old enough to leave, send silence for the rest and advance
 * the read side. Their ring and counters are common state, while the two limiters share the clip
 * gain. Setters store parameters and then refresh the per-step coefficients, which the processing
 * code reads instead of the times.
 */
#include "core/dcomp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/blockscale.h"
#include "core/zeroedblock.h"
#include "platform/rbj.h"

float clips1(float x)
{
    // Negative input is mirrored, so only the positive half of the curve is written out.
    if (x < 0.0f)
        return -clips1(-x);
    if (!(x > 1.0f))  // 0..1, and not-a-number
        return x;
    if (x <= 2.0f)
        return 1.0f + 0.3f * (x - 1.0f);
    // The constants make the pieces meet: at x = 2 this gives 1 + 1 - 0.7 = 1.3, the same as the
    // straight segment above.
    return static_cast<float>(1.0 + std::pow(static_cast<double>(x - 1.0f), static_cast<double>(0.15f)) - 0.7);
}

namespace {

// Any channel count other than 2 is handled as one channel, so second-channel pointers are not
// touched then.
inline int paths(int channels) { return channels == 2 ? 2 : 1; }

} // namespace

// The filters are created in the initialiser list because reset() at the end of the body sets them
// up. The second ring and scratch pointers stay null unless there are two channels.
dcomp::dcomp(int rate, int channelCount)
    : sampleRate(static_cast<float>(rate)),
      channels(channelCount),
      highPass(new rbj::HighPass(channelCount)),
      lowPass(new rbj::LowPass(channelCount)),
      blockDownStep(0.000425f * (static_cast<float>(rate) / 44100.0f)),
      blockUpStep(0.000025f * (static_cast<float>(rate) / 44100.0f))
{
    for (int c = 0; c < paths(channels); ++c) {
        delayRing[c] = zeroedFloats(kRing);
        sideChainScratch[c] = zeroedFloats(kScratch);
    }
    windows_.sum = zeroedFloats(kRing);
    windows_.hot = static_cast<int*>(mallocthru(sizeof(int) * kHot, 0));
    rise_.mean = zeroedFloats(kRise);
    dcomp_update(this);
    reset();
}

dcomp::~dcomp()
{
    for (int c = 0; c < 2; ++c) {
        freethru(delayRing[c]);
        freethru(sideChainScratch[c]);
    }
    freethru(windows_.sum);
    freethru(windows_.hot);
    freethru(rise_.mean);
    delete highPass;
    delete lowPass;
}

void dcomp::reset()
{
    // Each index equals its count modulo kRing. Whoever changes a count must keep that true, so
    // all four are cleared together.
    written = readCount = writeIndex = readIndex = 0;
    // A gain of 0 is never heard from here: the detector runs on frame 0 of each block and sets
    // the gain before the first multiplication.
    envelope = gain = reductionMeter = 0.0f;
    // The counts start again: no window kept is valid any more.
    windows_.window = -1;
    // A value below any read position also makes sumWindows() drop the old lastLoud, even if the
    // quiet level has not changed.
    windows_.loudTo = kNoFrame;
    rise_.window = -1;
    updateFilterParams();
}

void dcomp::updateFilterParams()
{
    const double q = 0.2f;
    highPass->setup(sampleRate, 20.0f + 9000.0f * highPassAmount, q);
    // The cube makes the cutoff fall quickly at first. Amount 0 gives 21980 Hz and amount 1 gives
    // 20 Hz; amount 0.3 gives 0.7 cubed = 0.343, so about 7550 Hz.
    const double open = 1.0 - lowPassAmount;
    lowPass->setup(sampleRate, 21980.0 - 21960.0 * (1.0 - open * open * open), q);
}

// Maps a 0..1 control onto curved ranges, with indices one higher than those of setvalue() for the
// shared parameters. Here a threshold of 0.5 becomes about 0.44 for the compressor and 0.25 for
// the expander; setvalue() stores its value as given and leaves the expander threshold alone.
void dcomp::setValue(int index, float v)
{
    const double x = v;
    switch (index) {
    case 1:
        threshold = static_cast<float>(1.25 * std::pow(x, 1.5));
        expandThreshold = static_cast<float>(0.7 * std::pow(x, 1.5));
        break;
    case 2: attackTime = v; break;
    case 3: releaseTime = static_cast<float>(std::pow(x, static_cast<double>(1.4f))); break;
    case 4:
        expandCompensation = 1.0f - v + 0.08f * v;
        ratio = v;
        break;
    case 5:
        makeupGain = static_cast<float>(0.1 + 19.9 * std::pow(x, static_cast<double>(1.4f)));
        expandGain = static_cast<float>(std::pow(x, static_cast<double>(1.8f)));
        break;
    case 6: highPassAmount = v; break;
    case 7: lowPassAmount = v; break;
    default: break;
    }
    updateFilterParams();
    dcomp_update(this);
}

void dcomp::setvalue(int index, float value) { dcomp_setvalue(this, index, value); }

// Copies in at most two pieces when a block crosses the end of the ring. Nothing here checks for
// unread frames, so the look-ahead plus the block must fit in kRing or waiting audio is
// overwritten.
void dcomp::writeRing(float** in, int first, int frames)
{
    const int n = paths(channels);
    for (int done = 0; done < frames;) {
        const int part = std::min(frames - done, kRing - writeIndex);
        for (int c = 0; c < n; ++c)
            std::memcpy(delayRing[c] + writeIndex, in[c] + first + done, sizeof(float) * static_cast<size_t>(part));
        writeIndex = (writeIndex + part) % kRing;
        done += part;
    }
    written += frames;
}

// Level of the ring frame at a position counted like readCount.
float dcomp::ringLevel(int position) const
{
    const int at = position % kRing;
    const float left = std::fabs(delayRing[0][at]);
    return channels == 2 ? std::max(left, std::fabs(delayRing[1][at])) : left;
}

// Keeps the counts from growing without end. Every stored position moves by the same kRing, so its
// slot in the ring is unchanged, and as kRing is even the parity used by the window search also
// holds. A new field that stores a position must be shifted here too.
void dcomp::wrapCounts()
{
    if (readCount > kRing) {
        readCount -= kRing;
        written -= kRing;
        windows_.summedTo -= kRing;
        windows_.loudTo -= kRing;
        // Clamped so that a long quiet passage cannot push the marker down without limit.
        windows_.lastLoud = std::max(kNoFrame, windows_.lastLoud - kRing);
        for (int h = 0; h < windows_.hotCount; ++h)
            windows_.hot[(windows_.hotFirst + h) % kHot] -= kRing;
        rise_.from -= kRing;
    }
}

// ---- Compressor and expander ---------------------------------------------------

void dcomp::process(float** in, float** sideChain, float** out, int frames)
{
    processDelayed<false>(in, sideChain, out, frames);
}

void dcomp::processExpand(float** in, float** sideChain, float** out, int frames)
{
    processDelayed<true>(in, sideChain, out, frames);
}

// The detector reads the newest input while the gain is applied to frames `lookahead` older, so
// the gain starts to move before a peak leaves the ring. Both modes share the delay and envelope
// and differ in threshold, release speed and gain formula.
template <bool Expand>
void dcomp::processDelayed(float** in, float** sideChain, float** out, int frames)
{
    const int n = paths(channels);
    // Resolved before the split below, so the parts always receive a real detector pointer.
    float** detect = sideChain ? sideChain : in;
    const bool filtered = highPassAmount > 0.0f || lowPassAmount > 0.0f;
    // The side-chain scratch holds 128 frames: longer blocks go in parts.
    if (filtered && frames > kScratch) {
        // Each part fits the scratch, so the recursion is one level deep. Parts start at multiples
        // of 128, which keeps the every-fourth-frame detector updates in the same places.
        for (int pos = 0; pos < frames; pos += kScratch) {
            float* i[2] = {in[0] + pos, n == 2 ? in[1] + pos : nullptr};
            float* o[2] = {out[0] + pos, n == 2 ? out[1] + pos : nullptr};
            float* s[2] = {detect[0] + pos, n == 2 ? detect[1] + pos : nullptr};
            processDelayed<Expand>(i, s, o, std::min(kScratch, frames - pos));
        }
        return;
    }
    if (filtered) {
        // The filters work in place, so they get a copy; the audio that goes into the ring stays
        // unfiltered.
        for (int c = 0; c < n; ++c)
            std::memcpy(sideChainScratch[c], detect[c], sizeof(float) * static_cast<size_t>(frames));
        if (highPassAmount > 0.0f)
            highPass->process(frames, sideChainScratch);
        if (lowPassAmount > 0.0f)
            lowPass->process(frames, sideChainScratch);
        detect = sideChainScratch;
    }

    // The input must be in the ring before any output is written, because out may be the same
    // buffer.
    writeRing(in, 0, frames);
    // With a look-ahead of 100 and a first block of 128, 28 frames are ready: the block begins
    // with 100 silent frames and start is 100. After that the backlog is the look-ahead plus one
    // block, so whole blocks come out.
    int ready = std::max(0, written - readCount - lookahead);
    if (ready < frames) {
        for (int c = 0; c < n; ++c)
            std::fill(out[c], out[c] + (frames - ready), 0.0f);
    }
    ready = std::min(ready, frames);
    const int start = frames - ready;

    for (int j = 0; j < frames; ++j) {
        if (j % 4 == 0) {
            float level = std::fabs(detect[0][j]);
            if (n == 2)
                level = std::max(level, std::fabs(detect[1][j]));
            float over;
            if (Expand) {
                over = level > expandThreshold ? std::min(40.0f, level - expandThreshold) : 0.0f;
            } else {
                level = std::min(level, 20.0f);
                over = level > threshold ? level - threshold : 0.0f;
            }
            // The envelope follows the excess over the threshold, not the level itself. It moves
            // in straight lines, by at most one coefficient per update, and the min and max stop
            // it exactly on the excess.
            if (over > envelope)
                envelope = std::min(over, envelope + attackCoef);
            else if (envelope > over)
                envelope = std::max(over, envelope - (Expand ? expandReleaseCoef : releaseCoef));
            if (Expand) {
                reductionMeter = 0.95f * reductionMeter + 0.05f * std::min(1.0f, envelope * ratio);
                // Equals 1 + 98 x envelope x ratio / threshold. With threshold 0.7, envelope 0.1
                // and ratio 0.5 that is 1 + 4.9 / 0.7 = 8.
                gain = static_cast<float>((static_cast<double>(expandThreshold) + 98.0 * envelope * ratio) /
                                          expandThreshold);
            } else {
                // With ratio 1 and a settled envelope the peak lands on the threshold: threshold
                // 0.5 and level 1.0 give an envelope of 0.5 and a gain of 0.5. Ratio 0 leaves the
                // gain at 1.
                gain = std::clamp(threshold / (threshold + envelope * ratio), 0.0f, 1.0f);
                reductionMeter = 0.95f * reductionMeter + 0.05f * (1.0f - gain);
            }
        }
        // Silent frames still drive the detector above, so the envelope is already up to date when
        // the first delayed frame comes out.
        if (j < start)
            continue;
        const float factor = Expand ? gain * expandGain * expandCompensation : gain * makeupGain;
        for (int c = 0; c < n; ++c) {
            const float v = delayRing[c][readIndex] * factor;
            out[c][j] = softClip ? clips1(v) : v;
        }
        ++readCount;
        readIndex = (readIndex + 1) % kRing;
    }
    wrapCounts();
}

// ---- Look-ahead clip limiter -----------------------------------------------------

// Sum of the frame levels at position, position + stride, ... below
// position + length.
float dcomp::windowLevel(int position, int length) const
{
    float sum = 0.0f;
    for (int k = 0; k < length; k += stride)
        sum += ringLevel(position + k);
    return sum;
}

// The largest power of two q for which a window of frames no louder than q
// sums to at most 1.0: its partial sums stay at most k q exactly, so the
// rounded ones do too.
float dcomp::quietLevel() const
{
    if (stride <= 0 || peakWindow <= 0)
        return 0.0f;
    // The bound is the scaled sum of a window whose frames are all 1.0. By default it is 8 x 0.125
    // = 1, so the quiet level is 1.0; with a stride of 3 it is 3 x 0.125 = 0.375, and 1 / 0.375 =
    // 2.67 rounds down to 2.0.
    const double bound = static_cast<double>((peakWindow + stride - 1) / stride) * peakScale;
    if (!(bound > 0.0))
        return INFINITY;
    int exponent;
    std::frexp(1.0 / bound, &exponent);
    return std::ldexp(1.0f, exponent - 1);
}

// Advances lastLoud over the frames written since the last call.
void dcomp::findLoud()
{
    Windows& w = windows_;
    const float quiet = w.quiet;
    // Frames already read no longer matter, so the scan never starts before the read point. Each
    // pass stops at the end of the ring.
    for (int from = std::max(w.loudTo, readCount); from < written;) {
        const int at = from % kRing;
        const int n = std::min(written - from, kRing - at);
        const float* l = delayRing[0] + at;
        const float* r = delayRing[channels == 2 ? 1 : 0] + at;
        // The first pass only asks whether any frame is loud, without branching. The backward
        // search for the last one runs only in blocks that have one, and a later piece overrides
        // an earlier one.
        int loud = 0;
        const int whole = n & ~3;  // (whole steps of four vectorise)
        for (int j = 0; j < whole; ++j)
            loud |= (std::fabs(l[j]) > quiet) | (std::fabs(r[j]) > quiet);
        for (int j = whole; j < n; ++j)
            loud |= (std::fabs(l[j]) > quiet) | (std::fabs(r[j]) > quiet);
        if (loud)
            for (int j = n - 1; j >= 0; --j)
                if (std::fabs(l[j]) > quiet || std::fabs(r[j]) > quiet) {
                    w.lastLoud = from + j;
                    break;
                }
        from += n;
    }
    w.loudTo = written;
}

// Brings the window sums up to date for the current read point and drops hot windows that have
// been passed. It must run after writeRing() and before the hot list is read.
void dcomp::sumWindows()
{
    Windows& w = windows_;
    // A block with an odd number of frames flips the parity of the read point, so the whole
    // look-ahead is then summed again.
    if (w.window != peakWindow || w.step != stride || w.scale != peakScale || w.parity != (readCount & 1)
        || w.summedTo < readCount) {
        w.window = peakWindow;
        w.step = stride;
        w.scale = peakScale;
        w.parity = readCount & 1;
        w.summedTo = readCount;
        w.hotCount = 0;
        const float quiet = quietLevel();
        // Loudness of single frames does not depend on parity or window starts, so these marks
        // survive a restart unless the quiet level changed or the scan fell behind the read point.
        if (quiet != w.quiet || w.loudTo < readCount) {
            w.quiet = quiet;
            w.lastLoud = kNoFrame;
            w.loudTo = readCount;
        }
    }
    findLoud();
    while (w.hotCount > 0 && w.hot[w.hotFirst] < readCount) {
        w.hotFirst = (w.hotFirst + 1) % kHot;
        --w.hotCount;
    }
    // The scan looks at windows that start below written - peakWindow; the
    // ones after the last loud frame are quiet.
    const int end = written - peakWindow;
    // All frames of a window that starts below `end` are already written, so a sum stored here
    // cannot change later.
    for (const int loud = std::min(end, w.lastLoud + 1); w.summedTo < loud; w.summedTo += 2) {
        const float sum = windowLevel(w.summedTo, peakWindow) * peakScale;
        w.sum[w.summedTo % kRing] = sum;
        if (sum > 1.0f)
            w.hot[(w.hotFirst + w.hotCount++) % kHot] = w.summedTo;
    }
    // Skips the quiet windows while keeping the parity: from 100 with end 105 it moves to 106,
    // with end 104 to 104.
    if (w.summedTo < end)
        w.summedTo += (end - w.summedTo + 1) / 2 * 2;
}

// The largest mean level of the riseWindow stretches from the read point
// (at least 0.01).
float dcomp::loudestStretch()
{
    const int length = riseWindow;
    const int limit = written - readCount - length;
    float loudest = 0.01f;
    // Below 16 frames per stretch, a full ring could hold more than the 1024 cached slots, so
    // short stretches are computed afresh.
    if (length < kRing / kRise) {
        for (int j = 0; j < limit; j += length)
            loudest = std::max(loudest, windowLevel(readCount + j, length) / static_cast<float>(length));
        return loudest;
    }
    RiseWindows& r = rise_;
    // With stretches of 64 frames, a move of 128 drops two cached means and keeps the rest. A move
    // of 100 does not line up with the cached starts, so everything is computed again.
    const int moved = readCount - r.from;
    if (r.window != length || r.step != stride || moved < 0 || moved % length != 0 || moved / length > r.count) {
        r.window = length;
        r.step = stride;
        r.head = r.count = 0;
    } else {
        r.head = (r.head + moved / length) % kRise;
        r.count -= moved / length;
    }
    r.from = readCount;
    for (int j = r.count * length; j < limit; j += length)
        r.mean[(r.head + r.count++) % kRise] = windowLevel(readCount + j, length) / static_cast<float>(length);
    for (int m = 0; m < r.count; ++m)
        loudest = std::max(loudest, r.mean[(r.head + m) % kRise]);
    return loudest;
}

// Spreads the needed drop evenly over the frames left before the window. From a clip gain of 0.9,
// a level of 1.5 with ceiling 1 needs 0.6, so at distance 100 the step is 0.003. At distance 0 the
// answer is 0, which still marks the window as a candidate and leaves the speed to the caller.
float dcomp::getMinLen(float level, int distance, float ceiling)
{
    if (level <= ceiling)
        return -1.0f;
    const float needed = 0.9f * ceiling / level;
    if (distance == 0)
        return 0.0f;
    if (clipGain > needed)
        return (clipGain - needed) / static_cast<float>(distance);
    return -1.0f;
}

void dcomp::processClipLimit(float** buffers, int frames, int first)
{
    if (channels == 2)
        processClipLimitS(buffers, frames, first);
    else
        processClipLimitM(buffers, frames, first);
}

void dcomp::processClipLimitM(float** buffers, int frames, int first) { clipLimit<1>(buffers, frames, first); }

void dcomp::processClipLimitS(float** buffers, int frames, int first) { clipLimit<2>(buffers, frames, first); }

// Writes the block into the ring, picks a target gain from the loud windows still waiting, then
// moves the clip gain toward it while frames leave. Downward speed comes from the chosen window,
// upward speed from the release time and the loudness ahead.
template <int Channels>
void dcomp::clipLimit(float** buffers, int frames, int first)
{
    writeRing(buffers, first, frames);
    int ready = std::max(0, written - readCount - lookahead);
    int missing = 0;
    if (ready < frames) {
        missing = frames - ready;
        for (int c = 0; c < Channels; ++c)
            std::fill(buffers[c] + first, buffers[c] + first + missing, 0.0f);
    }
    ready = std::min(ready, frames);

    // Of the windows in the look-ahead, the one that needs the steepest
    // descent; only windows above 1.0 can ask for any.
    sumWindows();
    clipStep = -1.0f;
    clipTarget = 0.9f;
    float best = 1.0f;
    for (int h = 0; h < windows_.hotCount; ++h) {
        const int position = windows_.hot[(windows_.hotFirst + h) % kHot];
        const float sum = windows_.sum[position % kRing];
        const float step = getMinLen(sum, position - readCount, 1.0f);
        // The steepest descent wins, not the loudest window: from gain 0.9, a sum of 1.2 ten
        // frames away asks for 0.015 per frame, while a sum of 3 at 600 frames asks for only
        // 0.001. On equal steps the later window is taken.
        if (step != -1.0f && step >= clipStep) {
            clipStep = step;
            best = sum;
        }
    }
    clipTarget = best > 1.0f ? 0.9f / best : 0.9f;

    // Recovery speed from the loudest stretch ahead.
    float rise = 0.0f;
    // Quieter material ahead lets the gain recover faster. The 0.01 floor in loudestStretch()
    // keeps the divisor above zero.
    if (clipGain < clipTarget)
        rise = releaseCoef * 0.9f / loudestStretch();

    const double g = clipGain, t = clipTarget;
    // The deeper the drop, the smaller the largest step allowed. A gain of 0.9 with target 0.3 is
    // more than 2.5 times too high, so it may fall by 1/1024 per frame at most; this cap overrides
    // a larger step asked for by the window.
    clipStepCap = g > 2.5 * t ? 1.0f / 1024.0f : g > 1.6 * t ? 1.0f / 512.0f : 1.0f / 256.0f;
    if (clipStep <= 0.0f || clipStep > clipStepCap)
        clipStep = clipStepCap;
    rise = std::min(rise, 1.0f / 256.0f);

    // The gain moves frame by frame until it reaches its target, then the
    // rest goes in whole runs.
    int j = first + missing;
    const int end = first + missing + ready;
    // The exact comparison ends the loop reliably because max and min return the target itself
    // once a step would pass it.
    for (; j < end && clipGain != clipTarget; ++j) {
        if (clipGain > clipTarget)
            clipGain = std::max(clipGain - clipStep, clipTarget);
        else
            clipGain = std::min(clipGain + rise, clipTarget);
        for (int c = 0; c < Channels; ++c)
            buffers[c][j] = delayRing[c][readIndex] * clipGain;
        ++readCount;
        readIndex = (readIndex + 1) % kRing;
    }
    while (j < end) {
        // From here the gain is constant, so each run is limited only by the block and the end of
        // the ring.
        const int n = std::min(end - j, kRing - readIndex);
        for (int c = 0; c < Channels; ++c)
            scaleTo(delayRing[c] + readIndex, buffers[c] + j, clipGain, n);
        j += n;
        readCount += n;
        readIndex = (readIndex + n) % kRing;
    }
    // Measured from 0.9, the target when nothing is loud, so the meter rests at 0.
    reductionMeter = std::max(0.0f, 0.9f - clipGain);
    wrapCounts();
}

// ---- Block clip limiter ------------------------------------------------------------

void dcomp::processClipLimitB(float** buffers, int frames, int first)
{
    if (channels == 2)
        processClipLimitBS(buffers, frames, first);
    else
        processClipLimitBM(buffers, frames, first);
}

void dcomp::processClipLimitBM(float** buffers, int frames, int first) { blockLimit<1>(buffers, frames, first); }

void dcomp::processClipLimitBS(float** buffers, int frames, int first) { blockLimit<2>(buffers, frames, first); }

// Has no delay and does not use the ring: the target comes from the block about to be scaled, and
// the gain glides there in fixed steps. A peak of 1.8 sets the target to 0.5. At 44100 Hz the fall
// from 0.9 takes about 940 frames and the return 16000, and the gain carries over between blocks.
template <int Channels>
void dcomp::blockLimit(float** buffers, int frames, int first)
{
    float peak = 0.0f;
    for (int j = first; j < first + frames; j += 2)
        for (int c = 0; c < Channels; ++c)
            peak = std::max(peak, std::fabs(buffers[c][j]));
    clipTarget = peak > 1.0f ? 0.9f / peak : 0.9f;
    for (int j = first; j < first + frames; ++j) {
        if (clipGain > clipTarget)
            clipGain = std::max(clipGain - blockDownStep, clipTarget);
        else if (clipGain < clipTarget)
            clipGain = std::min(clipGain + blockUpStep, clipTarget);
        for (int c = 0; c < Channels; ++c)
            buffers[c][j] *= clipGain;
    }
}

// ---- Functions ----------------------------------------------------------------------

dcomp* dcomp_create(int sampleRate, int channels, int kind)
{
    dcomp* unit = new dcomp(sampleRate, channels);
    unit->kind = kind;
    // The constructor has already zeroed both ring indices, so clearing the counts keeps them in
    // step.
    unit->written = unit->readCount = 0;
    unit->envelope = unit->gain = 0.0f;
    unit->makeupGain = 1.0f;
    unit->reductionMeter = 0.0f;
    return unit;
}

void dcomp_delete(dcomp* unit) { delete unit; }

// Truncates to whole frames. Raising the value while running makes the next blocks start with
// silence until the backlog has grown to the new length.
void dcomp_setlookahead(dcomp* unit, float seconds)
{
    unit->lookahead = static_cast<int>(seconds * unit->sampleRate);
}

void dcomp_setvalue(dcomp* unit, int index, float value)
{
    switch (index) {
    case 0: unit->threshold = value; break;
    case 1: unit->attackTime = value; break;
    case 2: unit->releaseTime = value; break;
    case 3:
        unit->ratio = value;
        // The compensation here keeps 0.04 of the value, where setValue() keeps 0.08, so the same
        // ratio gives a different expander level through each setter.
        unit->expandCompensation = 1.0f - value + 0.04f * value;
        break;
    case 4: unit->makeupGain = value; break;
    default: break;
    }
    dcomp_update(unit);
}

// Must run after any change to the attack or release time. At 44100 Hz an attack of 0.005 s gives
// 1 / 220.5, about 0.0045 per update; a time of 0 divides to infinity and the min turns it into 1.
// The look-ahead limiter's recovery uses releaseCoef as well.
void dcomp_update(dcomp* unit)
{
    unit->attackCoef = std::min(1.0f, 1.0f / (unit->attackTime * unit->sampleRate));
    unit->releaseCoef = std::min(1.0f, 1.0f / (unit->releaseTime * unit->sampleRate));
    unit->expandReleaseCoef = 2.0f * unit->releaseCoef;
}

dcomp* dcomp_createClipLimiter(int sampleRate, int channels)
{
    dcomp* limiter = dcomp_create(sampleRate, channels, 1);
    // The amounts are written directly, so the filters need the explicit update below. Of the
    // settings made here, the look-ahead clip limiter reads only the look-ahead and the release;
    // the others act when process() or processExpand() is used.
    limiter->highPassAmount = 0.45f;
    limiter->lowPassAmount = 0.3f;
    limiter->updateFilterParams();
    dcomp_setlookahead(limiter, 0.02f);
    dcomp_setvalue(limiter, 0, 0.92f);
    dcomp_setvalue(limiter, 4, 0.96f);
    dcomp_setvalue(limiter, 1, 0.005f);
    dcomp_setvalue(limiter, 2, 5.0f);
    dcomp_setvalue(limiter, 3, 1.0f);
    return limiter;
}
