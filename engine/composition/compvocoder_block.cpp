// The vocoder's block pitch shifter: each band stage renders overlapping,
// windowed blocks of its vocoded signal, replayed at a rate that follows the
// band's envelope and the semitone steps its key detection finds, optionally
// resynthesised by fitting the block's half-waves to the modulator's.

#include <algorithm>
#include <cmath>
#include <limits>

#include "composition/compvocoder_stage.h"

namespace {

// The twelfth root of two, rounded: twelve steps come to about 2, an octave.
constexpr double kSemitone = 1.059463;
constexpr int kWindow = 2048;  // values of the key detection's running means

// Step 0 is the original speed, step 12 about twice that, and steps above 24 stay at the cap of 4.
double stepRatio(int step)
{
    return std::clamp(std::pow(kSemitone, step), 0.01, 4.0);
}

// Mean of the last 2048 absolute values; a mean not above 0 counts as 1.
class RunningMean {
public:
    // Expects an absolute value. Until the window is full it divides by the number of values so
    // far: 0.2 then 0.4 return 0.2 and 0.3. Returning 1 for silence lets callers divide by the
    // result.
    float push(float v)
    {
        if (count >= kWindow)
            sum -= values[position];
        values[position] = v;
        sum += v;
        ++count;
        if (++position == kWindow)
            position = 0;
        double mean = sum / std::min(count, kWindow);
        return mean > 0 ? static_cast<float>(mean) : 1.0f;
    }

private:
    // Left uninitialised: an entry is read only once the window has filled and its slot is about
    // to be replaced.
    float values[kWindow];
    double sum = 0;
    int count = 0;
    int position = 0;
};

} // namespace

void compVocoderEnvelope::updateBlockParams(double upper, int sampleRate, float size, float equal, float fadeIn,
                                            float fadeOut)
{
    const int periods = upper > 0 ? static_cast<int>(sampleRate / upper) : 0;
    // Blends a length in periods of the band's upper edge with a fixed one. At 44100 an edge of
    // 441 has 100 frames per period; size 0.5 gives 800 frames with equal 0, 4096 with equal 1 and
    // 2448 with 0.5.
    const int core = static_cast<int>(size * 16 * periods * (1 - equal) + equal * static_cast<int>(size * 8192));
    // The overlap is added to the core, so blocks advance by about the core: 800 frames with a
    // fadeOut of 0.25 overlap by 400 and make a block of 1200.
    overlap = std::max(16.0f, 2 * core * fadeOut);
    // A block is read from the work ring: never longer than the ring.
    blockLength = std::clamp(static_cast<int>(core + overlap), 64, kRing);
    // Keeps the overlap shorter than the block after the clamp, so that the hop stays at least one
    // frame.
    overlap = std::min(overlap, static_cast<float>(blockLength) - 1);
    fadeInLength = std::max(16.0f, core * fadeIn);
    fadeInSlope = 1 / fadeInLength;
    fadeOutSlope = 1 / overlap;
    rate = 1;
}

// Renders one block into outRing and advances, or returns false with both positions unmoved when
// too little input is there. Key detection first sets weights for the semitone steps; every step
// that is strong enough then plays the same vocoded block as a voice at its own speed.
bool compVocoderEnvelope::processBlock()
{
    const bool keyMode = keyAmountCM > 0 || keyAmountMod > 0;
    if (keyAmountCM > 0) {
        correlation(modulatorRings);
        correlation(carrierRings);
    } else if (keyAmountMod > 0) {
        correlation(modulatorRings);
    }
    const int hop = std::max(1, static_cast<int>(blockLength - overlap));
    // Capped at the ring: a longer read cannot be held, and frames past the
    // end of what was vocoded read as silence.
    const int need = std::min(kRing, static_cast<int>(std::ceil(blockLength * maxRate)));
    if (inputPosition + need > available)
        return false;
    processSamplesModulus(need, 0, true);

    // Keeps the glide at the original pitch, so that switching key detection on later starts from
    // there.
    if (!keyMode)
        smoothedRatio = 1;
    int strong = 0;
    if (keyMode)
        for (float weight : weights)
            if (weight / std::max(0.1f, peak) >= 0.1f)
                ++strong;
    // With key detection off or no step strong enough, step 0 gets full weight, so the block still
    // sounds, unshifted by key.
    if (strong == 0 || !keyMode) {
        weights[0] = 1;
        peak = 1;
    }

    const bool signSwitch = keepShare > 0;
    auto read = [need](const float* source, int index) { return index < need ? source[index] : 0.0f; };
    const float plainEnd = blockLength - overlap;
    // Starting at 4 makes the first frame compute a rate; after that it is computed on every fifth
    // frame.
    int rateCounter = 4;
    bool firstVoice = true;
    for (int step = 0; step < kSteps; ++step) {
        float gain = 1;
        if (keyMode) {
            // Voices below a tenth of the peak are left out. The floor under the peak keeps near
            // silence from being raised to full gain.
            gain = weights[step] / std::max(0.1f, peak);
            if (gain < 0.1f)
                continue;
        } else if (step > 0) {
            break;
        }
        if (signSwitch)
            signSwitchPositions(need);
        const double targetRatio = stepRatio(step);
        // Each voice starts again at the same input and output positions, so the voices lie on top
        // of one another.
        float r = 0;
        int o = outWrite % kRing;
        int q = inputPosition % kRing;
        for (int f = 0; f < blockLength; ++f) {
            const int i0 = static_cast<int>(r);
            const float t = r - i0;
            if (rateCounter == 4) {
                rateCounter = 0;
                // The envelope is read at the output frame, not at the read position. With a
                // centre rate of 1, an amplitudeCentre of 0.5 and both slopes 2, an envelope of
                // 0.7 gives 1.4 and one of 0.3 gives 0.6.
                const float e = envelope[f];
                if (e > amplitudeCentre)
                    rate = centreRate + (e - amplitudeCentre) * slopeAbove;
                else if (e < amplitudeCentre)
                    rate = centreRate - (amplitudeCentre - e) * slopeBelow;
                else
                    rate = centreRate;
                if (keyMode) {
                    // Moves towards the voice's pitch by at most glideStep per rate update and
                    // lands on it exactly when closer than that, so it does not swing around the
                    // target.
                    const double d = targetRatio - smoothedRatio;
                    if (d > 0)
                        smoothedRatio = d < glideStep ? targetRatio : smoothedRatio + glideStep;
                    else
                        smoothedRatio = d > -glideStep ? targetRatio : smoothedRatio - glideStep;
                    rate = static_cast<float>(rate * smoothedRatio);
                }
                // Holding the rate at maxRate keeps the read position within the input reserved
                // above; the key ratio alone could push it past.
                rate = std::max(minRate, std::min(maxRate, rate));
            } else {
                ++rateCounter;
            }
            float w = f < fadeInLength ? f * fadeInSlope : 1.0f;
            // The fade-out starts where the next block will begin, so the two cross. In a block of
            // 1200 with overlap 400, frame 1000 is at 1 - 200/400 = 0.5.
            if (f > plainEnd)
                w *= 1 - (f - plainEnd) * fadeOutSlope;
            for (int c = 0; c < processedChannels; ++c) {
                const float* source = signSwitch ? signBuffer[c] : workRing[c];
                // Linear interpolation between neighbours: position 2.25 takes 0.75 of sample 2
                // and 0.25 of sample 3.
                float y = read(source, i0) * (1 - t) + read(source, i0 + 1) * t;
                if (1 - dryWet > 0)
                    y = y * dryWet + workRing[c][f] * (1 - dryWet);
                if (passGainA > 0 && passGainB > 0)
                    y += carrierRings[c][q] * passGainA + modulatorRings[c][q] * passGainB;
                else if (passGainA > 0)
                    y += carrierRings[c][q] * passGainA;
                else if (passGainB > 0)
                    y += modulatorRings[c][q] * passGainB;
                y *= gain * w;
                // Clears old ring content just before its first reuse, and only in the first
                // voice, since later ones add to it. If an earlier block reached frame 1200 and
                // this one starts at 800, frames 800 to 1199 are added to and those from 1200 are
                // cleared.
                if (firstVoice && outWrite + f >= writtenUpTo)
                    outRing[c][o] = 0;
                outRing[c][o] += y;
            }
            if (++q == kRing)
                q = 0;
            if (++o == kRing)
                o = 0;
            r += rate;
        }
        firstVoice = false;
    }
    // A shorter block may end before a longer earlier one, whose tail must not be cleared.
    writtenUpTo = std::max(writtenUpTo, outWrite + blockLength);
    // Input and output advance by the same hop, so a changed replay rate alters the pitch but not
    // the timing.
    outWrite += hop;
    inputPosition += hop;
    return true;
}

// Scores each semitone step by how well the signal repeats at its period: later stretches of eight
// periods are compared with the first, each divided by its own running mean so that loudness drops
// out. A small mean difference means a good match. The weights and peak that result carry over
// from call to call.
void compVocoderEnvelope::correlation(float** rings)
{
    auto value = [&](int at) {
        return processedChannels == 2 ? (rings[0][at] + rings[1][at]) * 0.5f : rings[0][at];
    };
    const int step = std::max(1, sampleStep);
    for (int j = 0; j < kSteps; ++j) {
        const double frequency = lowerEdge * stepRatio(j);
        const int period = std::max(5, static_cast<int>(44100 / frequency));
        // findCycles is in seconds: 0.05 at a period of 100 frames gives 22 stretches. At least
        // two are needed, as the first is only compared with itself.
        const int cycles = std::max(2, static_cast<int>(44100 * findCycles / period));
        RunningMean meanA;
        int posA = inputPosition % kRing;
        levels[j] = 0;
        double differenceSum = 0;
        int differenceCount = 0;
        int endMark = inputPosition;
        for (int c = 0; c < cycles; ++c) {
            int length = 8 * period;
            // Cuts the last stretch so that all of them together do not read more than one ring;
            // the next test stops at the input that has arrived.
            if ((c + 1) * 8 * period > kRing)
                length = kRing - c * 8 * period;
            if (endMark + length > available)
                length = available - endMark;
            if (length <= 0)
                break;
            RunningMean meanD;
            // Goes back to the first stretch each time, while posA runs on through the signal.
            int posD = inputPosition % kRing;
            for (int k = 0; k < length; k += step) {
                float d = value(posD);
                d /= meanD.push(std::fabs(d));
                float a = value(posA);
                const float levelA = meanA.push(std::fabs(a));
                levels[j] = std::max(levels[j], levelA);
                a /= levelA;
                posA = (posA + step) % kRing;
                posD = (posD + step) % kRing;
                const float difference = std::fabs(a - d);
                // Equal samples are left out of the mean, which also removes the first stretch's
                // comparison with itself.
                if (difference > 0) {
                    differenceSum += difference;
                    ++differenceCount;
                }
            }
            endMark += length;
        }
        // NaN marks a step where nothing differed, as in silence or without input. Such a step is
        // skipped in the range, gets level 0 and fails the threshold test, so its weight only
        // releases.
        scores[j] = differenceCount > 0 ? static_cast<float>(differenceSum / differenceCount)
                                        : std::numeric_limits<float>::quiet_NaN();
    }
    float high = 0, low = 10000;
    for (float score : scores) {
        if (score != score)
            continue;
        high = std::max(high, score);
        low = std::min(low, score);
    }
    float range = high - low;
    if (!(range > 0))
        range = 1;
    // The best score keeps its full level and the worst drops to 0: with scores from 0.4 to 0.9, a
    // score of 0.5 keeps 0.8 of its level.
    for (int j = 0; j < kSteps; ++j)
        levels[j] = scores[j] != scores[j] ? 0 : levels[j] * (1 - (scores[j] - low) / range);
    // Only scores in the lowest 12 percent of the range pass, below 0.46 in the same example. If
    // all scores are equal, none is below the threshold and no weight rises.
    const float threshold = low + 0.12f * (high - low);
    // Happens once per call, so a block that examines both modulator and carrier decays the peak,
    // and releases weak weights, twice.
    peak *= peakDecay;
    for (int j = 0; j < kSteps; ++j) {
        peak = std::max(peak, levels[j]);
        if (levels[j] > scoreThreshold && scores[j] < threshold)
            weights[j] = std::max(weights[j], levels[j]);
        else
            weights[j] = std::max(0.0f, weights[j] - keyRelease);
    }
}

// Notes the offset of each sign change and the summed magnitude since the last one; zero counts as
// positive. Values 0.1, 0.2, -0.1 read one by one give offset 2 with amplitude 0.4. An offset is
// never 0, and the unfinished remainder stays in the accumulator for the caller.
int compVocoderEnvelope::scanSegments(int scan, float* ring, int start, int n, float& accumulator)
{
    const int step = std::max(1, sampleStep);
    int count = 0;
    float previous = 0;
    for (int k = 0; k < n && count < kSegments; k += step) {
        const float v = ring[(start + k) % kRing];
        accumulator += std::fabs(v);
        const float sign = v < 0 ? -1.0f : 1.0f;
        if (k == 0)
            previous = sign;
        if (sign != previous) {
            segPos[scan][count] = k;
            segAmp[scan][count] = accumulator;
            ++count;
            accumulator = 0;
            previous = sign;
        }
    }
    return count;
}

int compVocoderEnvelope::keepSegments(int scan, int count)
{
    // Ranked by amplitude, largest first; a segment goes before the first
    // ranked one that is not louder than itself.
    int ranked = 0;
    for (int i = 0; i < count; ++i) {
        const float amplitude = segAmp[scan][i];
        int at = 0;
        while (at < ranked && rankAmp[scan][at] > amplitude)
            ++at;
        for (int k = ranked; k > at; --k) {
            rankAmp[scan][k] = rankAmp[scan][k - 1];
            rankIndex[scan][k] = rankIndex[scan][k - 1];
        }
        rankAmp[scan][at] = amplitude;
        rankIndex[scan][at] = i;
        ++ranked;
    }
    // Drops the quieter part of the ranking: of 10 segments with a share of 0.5, ranks 5 to 9 go.
    // Offset 0 can mark them as dropped because scanSegments never returns it.
    for (int r = static_cast<int>(count * keepShare); r < count; ++r)
        if (r >= 0)
            segPos[scan][rankIndex[scan][r]] = 0;
    int keptCount = 0;
    // Walks the segments by index rather than rank, so the kept offsets come out in rising time
    // order.
    for (int i = 0; i < count; ++i)
        if (segPos[scan][i] > 0)
            kept[scan][keptCount++] = segPos[scan][i];
    return keptCount;
}

void compVocoderEnvelope::signSwitchPositions(int n)
{
    float accumulator = 0;
    // Sign changes are taken from the first channel alone and applied to all, so both channels are
    // cut at the same places.
    const int blockCount = keepSegments(0, scanSegments(0, workRing[0], 0, n, accumulator));
    const int modCount = keepSegments(1, scanSegments(1, modulatorRings[0], inputPosition % kRing, n, accumulator));
    const int* blockKept = kept[0];
    const int* modKept = kept[1];

    auto workAt = [&](int c, double r) {
        const int i = static_cast<int>(r);
        const float t = static_cast<float>(r - i);
        const float a = i < n ? workRing[c][i] : 0.0f;
        const float b = i + 1 < n ? workRing[c][i + 1] : 0.0f;
        return a * (1 - t) + b * t;
    };

    // A kept list read in order; a segment's length runs from the list's mark
    // to the offset just taken.
    struct Cursor {
        const int* offsets;
        int count;
        int next = 0;
        int last = -1;
        int mark = 0;
        int length = 0;
        bool take()
        {
            if (next >= count)
                return false;
            // The first offset only gives a starting point; a length needs a second one.
            const bool before = last >= 0;
            last = offsets[next++];
            if (before)
                length = last - mark;
            return true;
        }
    };
    Cursor mod{modKept, modCount};
    Cursor block{blockKept, blockCount};
    double r = 0, w = 0;
    for (int repeat = 0; repeat < modCount; ++repeat) {
        // Begins outside the allowed ratios to enter the search; the parameters put the maximum at
        // 4 at most for settings up to 1.
        double ratio = 10;
        bool first = true;
        mod.length = 0;
        for (;;) {
            if (!(ratio > maxSegmentRatio) && !(ratio < minSegmentRatio))
                break;
            // Too large a ratio asks for a further modulator offset, too small a one for a further
            // block offset. The search ends the whole resynthesis when the list it needs has run
            // out.
            const bool takeMod = first || ratio > maxSegmentRatio;
            const bool takeBlock = first || ratio < minSegmentRatio;
            if ((takeMod && !mod.take()) || (takeBlock && !block.take()))
                return;
            if (first) {
                if (takeMod)
                    mod.mark = mod.last;
                if (takeBlock)
                    block.mark = block.last;
            }
            if (mod.length > 0) {
                // Frames to read for each frame written. A block length of 300 against a modulator
                // length of 100 gives 3, so 300 frames are squeezed into 100.
                ratio = static_cast<double>(block.length) / mod.length;
                first = false;
            }
        }
        mod.mark = mod.last;
        block.mark = block.last;
        const int modLength = mod.length;
        for (int k = 0; k < modLength; ++k) {
            const int at = static_cast<int>(w);
            if (at > kRing - 1 || at >= n)
                return;
            // All channels read at the same fractional position, which moves on by the ratio while
            // the write position moves by one.
            for (int c = 0; c < processedChannels; ++c)
                signBuffer[c][at] = workAt(c, r);
            r += ratio;
            w += 1;
        }
    }
}
