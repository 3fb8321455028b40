/*
 * Splits the input into bands and writes them to the bands' input rings. At each stage a low-pass
 * feeds one band while a high-pass passes the rest on; the last band takes what remains. The
 * setters store corners and rates, which take effect when initt designs the filters. In mode 0
 * initt also measures how far the bands lag each other. sample2Shifts3 works in chunks and mixes
 * in the bands' feedback; the other two feeds work on pairs of frames. The filters keep their
 * state between calls.
 */
#include "eightband/ewsplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/denormal.h"
#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "eightband/shifts.h"

namespace {

constexpr int R = shifts::ringSize;

// One filter step with the anti-denormal offset added to its input.
float step(LRSection& f, float x)
{
    return static_cast<float>(f.runPlain(static_cast<double>(x) + vsa1));
}

} // namespace

eightBandSplit::eightBandSplit(int rate, int channelCount)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), allocatedChannels(channels)
{
    for (int c = 0; c < allocatedChannels; ++c) {
        blockScratch[c] = zeroedFloats(blockLimit);
        for (auto& set : work)
            set[c] = zeroedFloats(chunk);
    }
    // The delay measurement's buffers, kept so that it allocates nothing.
    testLength = static_cast<int>(0.1 * rate) + 50 + 16;
    // The correlation in korentoEq looks up to 49 frames past a window of 0.1 s, so the buffers
    // need that tail. At 44,100 Hz this makes 4410 + 66 = 4476 frames.
    testSignal = zeroedFloats(testLength);
    testResponse = zeroedFloats(testLength);
}

eightBandSplit::~eightBandSplit()
{
    for (int c = 0; c < 2; ++c) {
        freethru(blockScratch[c]);
        for (auto& set : work)
            freethru(set[c]);
    }
    freethru(testSignal);
    freethru(testResponse);
}

void eightBandSplit::setNFilters(int n)
{
    // n filters give n + 1 bands, because the last high-pass output is a band of its own.
    filterCount = std::clamp(n, 0, maxStages);
    bandCount = filterCount + 1;
}

void eightBandSplit::setFilterFreq(int stage, double corner, double designRate)
{
    // A stage outside the table is ignored. Valid values wait here until the next initt.
    if (stage < 0 || stage >= maxStages)
        return;
    corners[stage] = corner;
    designRates[stage] = designRate;
}

void eightBandSplit::setChansT(int n)
{
    channels = std::clamp(n, 1, allocatedChannels);
}

void eightBandSplit::reset()
{
    initt(0);
    for (auto& set : work)
        for (int c = 0; c < allocatedChannels; ++c)
            std::memset(set[c], 0, sizeof(float) * chunk);
}

void eightBandSplit::design(int mode)
{
    for (int j = 0; j < filterCount; ++j) {
        // In the feeds a low-pass may run on a thinned-out signal, so it is designed for the
        // stage's own rate. The measurement in mode 1 passes every sample through it and needs the
        // full rate, as does a stage with no rate set. The high-passes run on undecimated input
        // and use the full rate.
        const double lowRate = mode == 1 || designRates[j] == 0 ? sampleRate : designRates[j];
        for (int c = 0; c < 2; ++c) {
            filters[j][0][c].designLowPass(corners[j], lowRate);
            filters[j][1][c].designHighPass(corners[j], sampleRate);
        }
    }
}

// Clears the held frames, toggles and filter states, then designs the filters. Mode 0 measures as
// well; modes 1 and 2 do not, which ends the recursion through korentoEq.
void eightBandSplit::initt(int mode)
{
    pairs.held = false;
    heldEffect = 0;
    for (int c = 0; c < allocatedChannels; ++c)
        std::memset(blockScratch[c], 0, sizeof(float) * blockLimit);
    for (auto& s : skipToggle)
        s[0] = s[1] = 0;
    for (auto& stage : filters)
        for (auto& type : stage)
            for (LRSection& f : type)
                f.clear();
    design(mode);
    if (mode == 0) {
        korentoEq(0);
        // The measurement leaves its test signal in the filters and uses full-rate low-passes, so
        // the running design is restored from a cleared state.
        initt(2);
    }
}

// Runs one sample through channel 0's filters and returns the output of the given band. Stages
// after that band are not run.
float eightBandSplit::samplet(float x, int band)
{
    float current = x;
    for (int s = 0; s < bandCount; ++s) {
        if (s == filterCount)
            return current;
        const float low = step(filters[s][0][0], current);
        const float high = step(filters[s][1][0], current);
        if (s == band)
            return low;
        current = high;
    }
    return current;
}

// Sends a square wave through each band and looks for the lag at which the output best matches it.
// The results go to bandDelays. Unchanged corners, compared after clamping to 100..10000, skip the
// work.
void eightBandSplit::korentoEq(int)
{
    const int w = static_cast<int>(0.1 * sampleRate);
    const int length = testLength;
    constexpr int maxLag = 50;
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = std::clamp(static_cast<int>(corners[k]), 100, 10000);
    if (std::equal(c, c + 3, cornersMeasured))
        return;

    int delay[maxStages + 1] = {};
    double previous = 0;
    for (int b = 0; b < bandCount; ++b) {
        // Each band starts with silent filters, so the previous band's ringing does not enter its
        // result.
        initt(1);
        double t;
        // The test frequency should lie inside the band. Corners of 400, 1500 and 4000 give 250,
        // 875, 2437.5 and 4000 for the first four bands, and later bands repeat the last one.
        if (b == 0)
            t = 50 + 0.5 * c[0];
        else if (b == 1 || b == 2)
            t = 0.5 * static_cast<int>(previous) + 0.5 * c[b];
        else if (b == 3)
            t = c[2];
        else
            t = previous;
        previous = t;
        t = std::clamp(t, 100.0, 10000.0);
        const double period = sampleRate / t;
        double levelX = 0, peakX = 0, levelY = 0, peakY = 0;
        for (int i = 0; i < length; ++i) {
            const double phase = i / period - std::floor(i / period);
            const float x = phase < 0.5 ? 1.0f : 0.0f;
            testSignal[i] = x;
            testResponse[i] = samplet(x, b);
            levelX += std::fabs(x);
            peakX = std::max(peakX, static_cast<double>(std::fabs(x)));
            levelY += std::fabs(testResponse[i]);
            peakY = std::max(peakY, static_cast<double>(std::fabs(testResponse[i])));
        }
        // Level is the mean of the average and the peak. A silent output gets the ratio 2, which
        // turns its delay into 0 below.
        const double lx = 0.5 * levelX / length + 0.5 * peakX;
        const double ly = 0.5 * levelY / length + 0.5 * peakY;
        const double ratio = ly > 0 ? lx / ly : 2;
        int bestLag = 0;
        double best = 0;
        for (int l = 0; l < maxLag; ++l) {
            double sum = 0;
            for (int i = 0; i < w; ++i)
                sum += static_cast<double>(testResponse[l + i]) * testSignal[i];
            const double v = sum / w;
            // A later lag has to beat the best by 8 percent, so near ties keep the earlier one:
            // after 0.200, at least 0.216 is needed.
            if (best == 0 || v >= 1.08 * best) {
                best = v;
                bestLag = l;
            }
        }
        // The weaker the output, the less of the lag counts. A ratio of 1 keeps half, so lag 20
        // becomes 10; 0.25 or less keeps 0.875 of it, and 2 or more none.
        delay[b] = static_cast<int>(bestLag * (1 - std::min(2.0, std::max(0.25, ratio)) / 2));
    }
    initt(2);
    // Just the differences matter, so the earliest band becomes 0: delays of 3, 5 and 9 turn into
    // 0, 2 and 6.
    const int least = *std::min_element(delay, delay + bandCount);
    for (int b = 0; b < bandCount; ++b)
        bandDelays[b] = delay[b] - least;
    std::copy(c, c + 3, cornersMeasured);
}

// ---- Effect feed ----------------------------------------------------------------

void eightBandSplit::append(shifts& band, float* const* from, int count)
{
    // Copies in up to two parts, to the ring's end and then from its start. Starting 4 frames
    // before the end, 6 frames split into 4 and 2 and leave the index at 2. A count must not
    // exceed the ring size.
    const int first = std::min(count, R - band.inWriteIdx);
    for (int c = 0; c < channels; ++c) {
        std::memcpy(band.inRing[c] + band.inWriteIdx, from[c], sizeof(float) * first);
        if (count > first)
            std::memcpy(band.inRing[c], from[c] + first, sizeof(float) * (count - first));
    }
    band.inWriteIdx = count > first || band.inWriteIdx + count == R ? count - first : band.inWriteIdx + count;
    band.inCount += count;
}

void eightBandSplit::sample2Shifts3(float** buffers, int n)
{
    if (n <= 0)
        return;
    int fill = 0;
    auto flush = [&] {
        if (fill > 0)
            sample2Shifts3sub(fill);
        fill = 0;
    };
    const int total = heldEffect + n;
    // Bands may take one frame in four, so frames are processed in multiples of four and up to
    // three wait. With 3 held and 6 new, 8 are used and 1 is kept; fewer than four in total are
    // just held. For the same reason chunk has to be a multiple of four.
    const int usable = total & ~3;
    int taken = 0;
    // The frames held from the last call come first.
    for (int k = 0; k < heldEffect && taken < usable; ++k, ++taken, ++fill)
        for (int c = 0; c < channels; ++c)
            work[2][c][fill] = heldEffectFrames[c][k];
    const int fromHeld = taken;
    for (int i = 0; taken < usable; ++i, ++taken) {
        for (int c = 0; c < channels; ++c)
            work[2][c][fill] = buffers[c][i];
        if (++fill == chunk)
            flush();
    }
    flush();
    // Keep what is left: old held frames not taken, then the block's last ones.
    float keep[2][3];
    int kept = 0;
    for (int k = fromHeld; k < heldEffect; ++k, ++kept)
        for (int c = 0; c < channels; ++c)
            keep[c][kept] = heldEffectFrames[c][k];
    // Collected in a local array first, because the old held frames are still a source while the
    // new set is built.
    for (int i = n - (total - usable - kept); i < n; ++i, ++kept)
        for (int c = 0; c < channels; ++c)
            keep[c][kept] = buffers[c][i];
    heldEffect = kept;
    for (int c = 0; c < channels; ++c)
        std::copy(keep[c], keep[c] + kept, heldEffectFrames[c]);
}

void eightBandSplit::sample2Shifts3sub(int n)
{
    float** chunkIn = work[2];
    for (int s = 0; s < bandCount; ++s) {
        shifts* band = bands[s];
        const bool last = s == filterCount;
        // The low-pass must come first: it reads work[1], which the high-pass then overwrites in
        // place as the next stage's input.
        for (int type = 0; type < 2; ++type) {
            // The low-pass runs on every d-th frame. With inStep 1 and srQualIs4, d is 4 and each
            // input is the mean of two frames: 0 and 2, then 4 and 6.
            int d = 1;
            bool averaging = false;
            if (type == 0 && band != nullptr) {
                if (band->inStep == 1)
                    d = 2;
                if (band->srQualIs4) {
                    averaging = true;
                    d *= 2;
                }
            }
            // The bands' feedback enters before the filters that lead to them.
            if (s == 0) {
                // Stage 0 leads to two bands, so band 0's feedback enters before the low-pass and
                // band 1's before the high-pass. Since the low-pass has already run by then, band
                // 1's feedback does not reach band 0 in this chunk.
                shifts* fb = bands[type];
                if (fb != nullptr && fb->fbAtCrossover)
                    fb->addFeedbackSub(chunkIn, 0, n, n, true);
            } else if (type == 1 && s < filterCount) {
                shifts* fb = bands[s + 1];
                if (fb != nullptr && fb->fbAtCrossover)
                    fb->addFeedbackSub(work[1], 0, n, n, true);
            }
            if (!last) {
                for (int c = 0; c < channels; ++c) {
                    const float* src = s == 0 ? chunkIn[c] : work[1][c];
                    float* dst = type == 0 ? work[0][c] : work[1][c];
                    LRSection& f = filters[s][type][c];
                    int o = 0;
                    for (int i = 0; i < n; i += d) {
                        const float x = averaging ? (src[i] + vsa1 + src[i + 2]) * 0.5f : src[i];
                        dst[o++] = averaging ? static_cast<float>(f.runPlain(x)) : step(f, x);
                    }
                }
            }
            if (type == 0 && band != nullptr) {
                int count = n;
                if (band->inStep == 1)
                    count /= 2;
                if (band->srQualIs4)
                    count /= 2;
                append(*band, last ? (s == 0 ? chunkIn : work[1]) : work[0], count);
            }
        }
    }
}

// ---- Time-stretch feeds -----------------------------------------------------------

void eightBandSplit::writeSingleBand(float pair[2][2])
{
    shifts& band = *firstBand;
    for (int c = 0; c < channels; ++c) {
        band.inRing[c][band.inWriteIdx] = pair[c][0];
        band.inRing[c][band.inWriteIdx + 1] = pair[c][1];
    }
    // Moving by two from an even index keeps it even, so with an even ring size a pair does not
    // straddle the end.
    band.inWriteIdx += 2;
    if (band.inWriteIdx >= R)
        band.inWriteIdx = 0;
    band.inCount += 2;
}

void eightBandSplit::splitPair(float pair[2][2])
{
    bool wrote[maxStages + 1] = {};
    for (int c = 0; c < channels; ++c) {
        float a = pair[c][0], b = pair[c][1];
        for (int s = 0; s < bandCount; ++s) {
            shifts* band = bands[s];
            const bool last = s == filterCount;
            // Type 0: the band's own signal.
            bool skip = false;
            int steps = band != nullptr ? band->splitStep : 2;
            if (band != nullptr && band->srQualIs4) {
                // Such a band takes every other pair. The toggle is kept per stage and channel so
                // that the pattern continues across calls; the high-pass below still runs on each
                // pair, as later bands need the full signal.
                skip = skipToggle[s][c] != 0;
                skipToggle[s][c] = !skipToggle[s][c];
            }
            float out[2] = {a, b};
            if (!last && !skip) {
                LRSection& f = filters[s][0][c];
                out[0] = step(f, a) + vsa1;
                if (steps > 1)
                    out[1] = step(f, b) + vsa1;
            }
            if (!skip && band != nullptr) {
                band->inRing[c][band->inWriteIdx] = out[0];
                band->inRing[c][band->inWriteIdx + 1] = out[1];
                wrote[s] = true;
            }
            if (last)
                break;
            // Type 1: what the next stage splits.
            LRSection& h = filters[s][1][c];
            a = step(h, a) + vsa1;
            b = step(h, b) + vsa1;
        }
    }
    // The indices move after both channels are written, so that left and right land in the same
    // slots. With inStep 1, the next pair overwrites the second slot.
    for (int s = 0; s < bandCount; ++s) {
        shifts* band = bands[s];
        if (!wrote[s] || band == nullptr)
            continue;
        band->inWriteIdx += band->inStep;
        band->inCount += band->inStep;
        if (band->inWriteIdx >= R)
            band->inWriteIdx = static_cast<int>(band->inCount % R);
    }
}

void eightBandSplit::sample2ShiftsT(float** buffers, int n)
{
    if (singleBand && firstBand != nullptr)
        pairs.each(buffers, channels, n, [this](float p[2][2]) { writeSingleBand(p); });
    else
        pairs.each(buffers, channels, n, [this](float p[2][2]) { splitPair(p); });
}

// Block-wise: each stage runs over the whole block before the next. The
// stage input lives in the block scratch and is replaced in place by the
// stage's high-pass output.
void eightBandSplit::sample2ShiftsTBroken(float** buffers, int n)
{
    // Frames beyond blockLimit are dropped, since the scratch holds no more.
    n = std::min(n, blockLimit);
    if (singleBand && firstBand != nullptr) {
        pairs.each(buffers, channels, n, [this](float p[2][2]) { writeSingleBand(p); });
        return;
    }
    int frames = 0;
    pairs.each(buffers, channels, n, [&](float p[2][2]) {
        for (int c = 0; c < channels; ++c) {
            blockScratch[c][frames] = p[c][0];
            blockScratch[c][frames + 1] = p[c][1];
        }
        frames += 2;
    });
    for (int s = 0; s < bandCount; ++s) {
        shifts* band = bands[s];
        const bool last = s == filterCount;
        if (band != nullptr) {
            int written = 0;
            for (int c = 0; c < channels; ++c) {
                written = 0;
                // Each channel starts from the same index and counts its frames anew, so inCount
                // grows by frames and not by samples of both channels.
                int idx = band->inWriteIdx;
                auto put = [&](float v) {
                    band->inRing[c][idx] = v;
                    if (++idx == R)
                        idx = 0;
                    ++written;
                };
                int toggle = skipToggle[s][c];
                for (int i = 0; i < frames; i += 2) {
                    if (last) {
                        put(blockScratch[c][i]);
                        put(blockScratch[c][i + 1]);
                        continue;
                    }
                    if (band->srQualIs4) {
                        const bool skip = toggle != 0;
                        toggle = !toggle;
                        if (skip)
                            continue;
                    }
                    LRSection& f = filters[s][0][c];
                    put(step(f, blockScratch[c][i]) + vsa1);
                    if (band->splitStep > 1)
                        put(step(f, blockScratch[c][i + 1]) + vsa1);
                }
                // Written back so that the next block continues the skipping where this one
                // stopped.
                skipToggle[s][c] = toggle;
            }
            band->inCount += written;
            band->inWriteIdx = static_cast<int>(band->inCount % R);
        }
        if (last)
            break;
        // Runs after the band has read the scratch, because the high-pass replaces that signal.
        for (int c = 0; c < channels; ++c) {
            LRSection& h = filters[s][1][c];
            float* x = blockScratch[c];
            for (int i = 0; i < frames; ++i)
                x[i] = step(h, x[i]) + vsa1;
        }
    }
}
