// The audio paths of the older reverb model: the block path with its comb
// scheduling, all-pass placement, half-rate mode and modulated taps, and the
// per-sample ring paths of the reverb tempo mode.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/common76.h"
#include "core/denormal.h"
#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_revmodel.h"
#include "effects/reverb/tapsum.h"
#include "platform/rbj.h"

namespace {

void copyFrames(float* to, const float* from, int n)
{
    std::memcpy(to, from, sizeof(float) * static_cast<size_t>(n));
}

// x = (x a) b over `channels` channels: the samples of a pass by a, then one
// by b, give.
void applyTwoGains(float** bufs, int channels, int n, float a, float b)
{
    using f4 = float __attribute__((vector_size(16)));
    for (int c = 0; c < (channels == 2 ? 2 : 1); ++c) {
        float* x = bufs[c];
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            f4 v;
            std::memcpy(&v, x + i, sizeof v);
            v = v * a * b;
            std::memcpy(x + i, &v, sizeof v);
        }
        for (; i < n; ++i)
            x[i] = x[i] * a * b;
    }
}

template <bool both, bool gained>
void feedMonoOf(float* to, const float* left, const float* right, float gain, float offset, int n)
{
    using f4 = float __attribute__((vector_size(16)));
    auto load = [](const float* p) {
        f4 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        f4 x = load(left + i);
        if constexpr (both)
            x += load(right + i);
        if constexpr (gained)
            x *= gain;
        x += offset;
        std::memcpy(to + i, &x, sizeof x);
    }
    for (; i < n; ++i) {
        float x = left[i];
        if constexpr (both)
            x += right[i];
        if constexpr (gained)
            x *= gain;
        to[i] = x + offset;
    }
}

// The model's mono feed in one pass: left (+ right, where given) (x gain,
// unless it is 1) + offset, each operation as the passes of its own give.
void feedMono(float* to, const float* left, const float* right, float gain, float offset, int n)
{
    if (right != nullptr && gain != 1)
        feedMonoOf<true, true>(to, left, right, gain, offset, n);
    else if (right != nullptr)
        feedMonoOf<true, false>(to, left, right, gain, offset, n);
    else if (gain != 1)
        feedMonoOf<false, true>(to, left, right, gain, offset, n);
    else
        feedMonoOf<false, false>(to, left, right, gain, offset, n);
}

// Doubles the rate of m samples by linear interpolation, one input sample
// late; `memory` is the last input sample of the previous block.
void upsampleInto(const float* h, float* out, int m, float& memory)
{
    if (m <= 0)
        return;
    out[0] = memory;
    out[1] = (memory + h[0]) * 0.5f;
    for (int k = 0; k + 1 < m; ++k) {
        out[2 * k + 2] = h[k];
        out[2 * k + 3] = (h[k] + h[k + 1]) * 0.5f;
    }
    memory = h[m - 1];
}

} // namespace

void old_revmodel::processreplaceM(float* inL, float* inR, float* outL, float* outR, long n, int a,
                                   int b, float** outs)
{
    processreplaceS(inL, inR, outL, outR, n, a, b, outs);
}

void old_revmodel::processreplaceS(float* inL, float* inR, float* outL, float* outR, long frames,
                                   int, int, float** outs)
{
    const int n = static_cast<int>(std::min<long>(frames, maxBlock));
    float* L = outL;
    float* R = channels == 2 ? outR : monoOut;
    float* outPair[2] = {outs[0], channels == 2 ? outs[1] : monoOut};
    float* halfPair[2] = {halfOut[0], halfOut[1]};
    float** P = outPair;

    if (halfRate && (n & 1))
        halfRate = false;
    const bool gained = std::fabs(inputGain - 1) > 0.005f;
    int m = n;
    if (mode < 1 && !halfRate) {
        feedMono(monoIn, inL, channelState == 2 ? inR : nullptr, gained ? inputGain : 1, vsa1, n);
    } else {
        if (mode >= 1) {
            std::fill(monoIn, monoIn + n, 0.0f);
        } else {
            copyFrames(monoIn, inL, n);
            if (channelState == 2 && inR != nullptr)
                addBufSi(monoIn, inR, n);
        }
        if (gained)
            applyGainMono(monoIn, n, inputGain);
        if (halfRate) {
            downsamplebf(n);
            m = n / 2;
            L = halfOut[0];
            R = halfOut[1];
            P = halfPair;
        }
        addScalarSi(monoIn, m, vsa1);
    }

    // The comb bank: the first sharedCombs combs feed both channels from one
    // sum, the others run per channel.
    const int S = std::min(sharedCombs, combCount);
    if (combCount > 0 && detuneMode != 1)
        runCombs(L, R, m, S);
    else if (combCount > 0)
        runCombsHeld(L, R, m, S);
    else {
        std::fill(L, L + m, 0.0f);
        std::fill(R, R + m, 0.0f);
    }

    if (allpassFirst == 1 && channelState == 2) {
        processAllp(L, R, P, m, true);
        for (int i = 0; i < m; ++i) {
            float l = L[i], r = R[i];
            L[i] = (l * wet1 + r * wet2) * wetOut;
            R[i] = (r * wet1 + l * wet2) * wetOut;
        }
    } else if (allpassFirst == 1) {
        if (S < combCount)
            for (int i = 0; i < m; ++i)
                L[i] = (L[i] + R[i]) * wetOutHalf;
        else
            applyGainMono(L, m, wetOut);
        processAllp(L, R, P, m, channelState == 2);
    } else if (S < combCount) {
        for (int i = 0; i < m; ++i)
            L[i] = (L[i] + R[i]) * 0.5f;
    }

    // Where the wet gain follows, the first kind's output gain goes on with
    // it in one pass (a channel copied between them takes both all the same).
    const bool gainsTogether = modelKind == 1 && allpassFirst == 0;
    addFilters(L, R, m, P, outPair, gainsTogether);

    if (allpassFirst == 0) {
        if (tapLevel == 0 && channels == 2)
            copyFrames(outPair[1], outPair[0], n);
        if (gainsTogether)
            applyTwoGains(outPair, channels, n, outputGain, wetOut);
        else
            applyGainS(outPair, channels, n, wetOut);
    }
    // Fed from the left channel alone, a stereo model gives one wet signal;
    // both channels carry it.
    if (channels == 2 && channelState != 2)
        copyFrames(outPair[1], outPair[0], n);
}

// The comb bank with block-held combs (detune mode 1), comb after comb.
void old_revmodel::runCombsHeld(float* L, float* R, int m, int S)
{
    const bool heldFirst = allpassFirst == 1;
    auto first = [&](old_comb& comb, float* out) {
        if (heldFirst)
            comb.processbf1b(monoIn, out, m);
        else
            comb.processbf1(monoIn, out, m);
    };
    first(combs[0][0], L);
    if (S == 1 && channelState == 2)
        first(combs[1][0], R);
    else if (S <= 1)
        std::fill(R, R + m, 0.0f); // R only collects the right-hand combs
    for (int i = 1; i < S; ++i)
        combs[0][i].processbf(monoIn, L, m);
    if (S > 1)
        copyFrames(R, L, m);
    for (int i = std::max(S, 1); i < combCount; ++i) {
        if (allpassFirst == 0) {
            combs[0][i].processbfr(monoIn, L, m);
            combs[1][i].processbf(monoIn, R, m);
        } else if (i % 2 == 1) {
            combs[0][i].processbfr(monoIn, L, m);
            combs[1][i].processbfr(monoIn, R, m);
        } else {
            combs[0][i].processbf(monoIn, L, m);
            combs[1][i].processbf(monoIn, R, m);
        }
    }
}

// The comb bank: every comb in use runs on the same input at once, then the
// outputs are summed in the order comb after comb would add them.
void old_revmodel::runCombs(float* L, float* R, int m, int S)
{
    old_comb* run[2 * maxCombs] = {};
    float* outs[2 * maxCombs] = {};
    int count = 0;
    const bool right0 = S == 1 && channelState == 2;
    auto add = [&](int row, int i) {
        run[count] = &combs[row][i];
        outs[count] = combOut + static_cast<size_t>(row * maxCombs + i) * maxBlock;
        ++count;
    };
    for (int i = 0; i < combCount; ++i) {
        add(0, i);
        if ((i == 0 && right0) || i >= std::max(S, 1))
            add(1, i);
    }
    old_comb::processMany(run, count, monoIn, outs, m, combScratch);
    auto out = [&](int row, int i) { return combOut + static_cast<size_t>(row * maxCombs + i) * maxBlock; };
    copyFrames(L, out(0, 0), m);
    if (right0)
        copyFrames(R, out(1, 0), m);
    else if (S <= 1)
        std::fill(R, R + m, 0.0f);
    // The sums as adding comb after comb (x 1 is x).
    TapTerm terms[maxCombs];
    int summed = 0;
    for (int i = 1; i < S; ++i)
        terms[summed++] = {{out(0, i), nullptr}, 1, 1.0f};
    float* both[2] = {L, R};
    addTapTerms(both, terms, summed, m);
    if (S > 1)
        copyFrames(R, L, m);
    summed = 0;
    for (int i = std::max(S, 1); i < combCount; ++i)
        terms[summed++] = {{out(0, i), out(1, i)}, 2, 1.0f};
    addTapTerms(both, terms, summed, m);
}

void old_revmodel::processAllp(float* L, float* R, float** pair, int m, bool stereo)
{
    if ((allpassLayout == 0 || allpassLayout == -1) && channels == 2) {
        // One line per position for both channels, their frames in turn.
        float both[2 * maxBlock];
        old_allpass::interleave(pair[0], pair[1], both, m);
        for (int i = 0; i < allpassCount; ++i)
            allpasses[0][i].processRun(both, 2 * m);
        old_allpass::deinterleave(both, pair[0], pair[1], m);
        return;
    }
    for (int i = 0; i < allpassCount; ++i) {
        allpasses[0][i].processRun(L, m);
        if (stereo && channels == 2)
            allpasses[1][i].processRun(R, m);
    }
}

void old_revmodel::addFilters(float* L, float* R, int m, float** pair, float** outs, bool leaveGain)
{
    if (modelKind == 1)
        addFiltersKind1(L, R, m, pair, outs, leaveGain);
    else if (modelKind == 2)
        addFiltersKind2(m, pair, outs);
}

void old_revmodel::runFirstEnvelope(int band, int tap, float** buf, int frames)
{
    lfoEnv* e = tapEnv[tap][band];
    switch (detuneMode) {
    case 0:
    case 1:
        e->processSResample2(buf, buf, frames);
        break;
    case 2:
        if (band == 2)
            e->processSResampleLPHP(buf, buf, frames);
        else
            e->processSResampleLP(buf, buf, frames);
        break;
    case 3:
        if (band == 2 || (band == 1 && tap % 2 == 0))
            e->processSResampleHP(buf, buf, frames);
        else if (band == 1)
            e->processSResample2(buf, buf, frames);
        else
            e->processSResampleHPLow(buf, buf, frames);
        break;
    case 4:
        if ((tap + 1) % 3 != 0)
            e->processSResampleNoise(buf, buf, frames);
        else if (echoFree)
            e->processSResample(tapBuf[tap - 1], buf, frames);
        else
            e->processSResample2(tapBuf[tap - 1], buf, frames);
        break;
    default:
        break;
    }
}

// One tap of kind 1: its delay, its first envelope and its second.
void old_revmodel::runTap(int band, int j, int frames)
{
    float** buf = tapBuf[j];
    tapEnv[j][band]->restoreFromLine(*tapDelay[j][band]);
    tapEnv[j][band]->noteLineBlock(*tapDelay[j][band], false, frames);
    tapDelay[j][band]->process(buf, frames, 0);
    if (tapAmount > 0)
        runFirstEnvelope(band, j, buf, frames);
    lfoEnv* second = tapFilter[j][band];
    if (filterSweepOn && second != nullptr) {
        if (second->type == 2)
            second->processS(buf, buf, frames);
        else
            second->processM(buf, buf, frames);
    }
}

// The read heads of every tap of kind 1 in detune modes 0 and 1 step side by
// side for the block, those of the bands that run m frames together.
void old_revmodel::stepTapHeads(int m)
{
    for (int pass = 0; pass < 2; ++pass) {
        lfoEnv* heads[maxTaps * maxBands];
        double* positions[maxTaps * maxBands];
        lfoEnv::HeadSteps steps[maxTaps * maxBands];
        int count = 0;
        const bool doubled = pass == 1;
        for (int band = 0; band < bandCount; ++band) {
            if ((band == 2 && halfRate) != doubled)
                continue;
            for (int j = 0; j < stageCount[band]; ++j) {
                heads[count] = tapEnv[j][band];
                positions[count++] = headPositionsOf(j, band);
            }
        }
        if (count == 0)
            continue;
        lfoEnv::stepHeads(heads, count, doubled ? 2 * m : m, positions, steps);
        count = 0;
        for (int band = 0; band < bandCount; ++band) {
            if ((band == 2 && halfRate) != doubled)
                continue;
            for (int j = 0; j < stageCount[band]; ++j)
                headSteps[j][band] = steps[count++];
        }
    }
}

// The channels a band's taps carry: with the all-passes after the taps, one,
// or two in the bands beside the first that have a stereo tap.
int old_revmodel::bandWidthOf(int band) const
{
    if (allpassFirst != 0)
        return channels;
    bool hasStereoTap = false;
    for (int j = 0; j < stageCount[band]; ++j)
        hasStereoTap |= tapFilter[j][band] != nullptr && tapFilter[j][band]->type == 2;
    return band != 0 && hasStereoTap ? 2 : 1;
}

// Every tap of every band, each in its own buffers: the delays (reading the
// block's copy, tapBuf[10], or the upsampled copy of a half-rate band) with
// the first envelopes (the read heads stepped side by side before), then the
// second envelopes of the bands that run as many frames together.
void old_revmodel::runTaps(int m)
{
    float** copy = tapBuf[10];
    for (int band = 0; band < bandCount; ++band) {
        const int N = stageCount[band];
        const int width = bandWidthOf(band);
        const bool doubled = band == 2 && halfRate;
        if (doubled)
            for (int c = 0; c < width; ++c) {
                upsampleInto(copy[c], bandTap[band][0][c], m, upBandMemory[c]);
                for (int j = 1; j < N; ++j)
                    copyFrames(bandTap[band][j][c], bandTap[band][0][c], 2 * m);
            }
        const int fromCopy = doubled ? 0 : width;
        const int frames = doubled ? 2 * m : m;
        // The heads were stepped for the block (stepTapHeads).
        const bool heads = tapAmount > 0 && detuneMode <= 1;
        // The band's rings into the caches before its taps run through them.
        for (int j = 0; j < N; ++j)
            if (!heads || !tapEnv[j][band]->prefetchFromLine(*tapDelay[j][band], headPositionsOf(j, band), frames)) {
                tapDelay[j][band]->prefetch(frames);
                if (heads)
                    tapEnv[j][band]->prefetchHeads(headPositionsOf(j, band), frames);
            }
        for (int j = 0; j < N; ++j) {
            float** buf = bandTap[band][j];
            const float* from[2] = {fromCopy > 0 ? copy[0] : buf[0], fromCopy > 1 ? copy[1] : buf[1]};
            delayern& delay = *tapDelay[j][band];
            lfoEnv& first = *tapEnv[j][band];
            if (heads) {
                first.readHeadsThrough(delay, from, buf, headPositionsOf(j, band), frames, headSteps[j][band]);
                continue;
            }
            first.restoreFromLine(delay);
            first.noteLineBlock(delay, false, frames);
            delay.processFrom(from, buf, frames);
            if (tapAmount > 0)
                runFirstEnvelope(band, j, buf, frames);
        }
    }
    if (!filterSweepOn)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        const bool doubled = pass == 1;
        lfoEnv* mono[maxTaps * maxBands];
        lfoEnv* stereo[maxTaps * maxBands];
        float** monoBufs[maxTaps * maxBands];
        float** stereoBufs[maxTaps * maxBands];
        int monoCount = 0, stereoCount = 0;
        for (int band = 0; band < bandCount; ++band) {
            if ((band == 2 && halfRate) != doubled)
                continue;
            for (int j = 0; j < stageCount[band]; ++j) {
                lfoEnv* second = tapFilter[j][band];
                if (second == nullptr)
                    continue;
                if (second->type == 2) {
                    stereo[stereoCount] = second;
                    stereoBufs[stereoCount++] = bandTap[band][j];
                } else {
                    mono[monoCount] = second;
                    monoBufs[monoCount++] = bandTap[band][j];
                }
            }
        }
        const int frames = doubled ? 2 * m : m;
        lfoEnv::processSMany(stereo, stereoBufs, stereoCount, frames);
        lfoEnv::processMMany(mono, monoBufs, monoCount, frames);
    }
}

void old_revmodel::addFiltersKind1(float* L, float* R, int m, float** pair, float** outs, bool leaveGain)
{
    const int w = allpassFirst == 0 ? 1 : channels;
    float** copy = tapBuf[10];
    copyFrames(copy[0], L, m);
    if (w == 2)
        copyFrames(copy[1], R, m);
    else if (channels == 2)
        copyFrames(copy[1], L, m);

    if (tapLevel > 0) {
        const int passes = allpassFirst == 0 && channels == 2 ? 2 : 1;
        if (tapAmount > 0 && detuneMode <= 1)
            stepTapHeads(m);
        // Every tap reads only its own buffer, except the echo taps of
        // detune mode 4, which read the buffer of the tap before them as the
        // passes leave it: only these run tap after tap, band after band.
        const bool tapByTap = detuneMode == 4;
        if (!tapByTap)
            runTaps(m);
        for (int band = 2; band >= 0; --band) {
            const int N = stageCount[band];
            const int bandWidth = bandWidthOf(band);

            int frames = m;
            if (band == 2 && halfRate) {
                frames = 2 * m;
                if (tapByTap)
                    for (int c = 0; c < bandWidth; ++c) {
                        upsampleInto(copy[c], tapBuf[0][c], m, upBandMemory[c]);
                        for (int j = 1; j < N; ++j)
                            copyFrames(tapBuf[j][c], tapBuf[0][c], frames);
                    }
            } else if (tapByTap) {
                for (int j = 0; j < N; ++j)
                    for (int c = 0; c < bandWidth; ++c)
                        copyFrames(tapBuf[j][c], copy[c], m);
            }
            // The direct part's scale goes on in the band's tap sum where
            // it has one (the taps' terms read only their own buffers).
            const bool scaleInSum = band == 1 && !tapByTap;
            if (band == 1 && !scaleInSum)
                applyGainS(pair, channels, m, directScale);
            if (band == 0 && toneDirection == -1 && !halfRate)
                toneFilter->process(m, pair);
            const bool toSum = band == 2 && (band2Split || halfRate);
            if (toSum)
                clearBuf(tapBuf[11], channels, frames);

            TapTerm terms[2 * maxTaps];
            int termCount = 0;
            for (int pass = 0; pass < passes; ++pass)
                for (int j = 0; j < N; ++j) {
                    lfoEnv* second = tapFilter[j][band];
                    const bool stereoTap = second != nullptr && second->type == 2;
                    if (passes == 2 && (pass == 1) != stereoTap)
                        continue;
                    const int width = allpassFirst == 0 && stereoTap ? second->channels : w;
                    float** buf = tapByTap ? tapBuf[j] : bandTap[band][j];
                    const bool gained = !(detuneMode == 3 && (j + 1) % 3 == 0);
                    const float g = band == 0   ? band0Gain * tapGain
                                    : band == 1 ? tapGain * 1.4f
                                                : band2Gain * tapGain;
                    float** dest = toSum ? tapBuf[11] : pair;
                    const bool twice = passes == 2 && !stereoTap;
                    if (tapByTap) {
                        // Later taps may read this one's buffer as scaled.
                        runTap(band, j, frames);
                        if (gained)
                            applyGainS(buf, width, frames, g);
                        if (twice)
                            addBufS2X(dest, buf, channels, frames, 0);
                        else
                            addBufS(dest, buf, width, frames, 0);
                    } else {
                        // The tap x g, added (as scaling it and adding it);
                        // a tap without a gain, x 1.
                        terms[termCount++] = {{buf[0], twice ? buf[0] : buf[1]}, twice ? channels : width,
                                              gained ? g : 1.0f};
                    }
                }
            if (scaleInSum && termCount > 0)
                addTapTerms(pair, terms, termCount, frames, channels == 2 ? 2 : 1, directScale);
            else if (scaleInSum)
                applyGainS(pair, channels, m, directScale);
            else if (termCount > 0)
                addTapTerms(toSum ? tapBuf[11] : pair, terms, termCount, frames);
        }
    }

    if (halfRate) {
        upsamplebf(outs, m);
        m *= 2;
    }
    if (toneDirection == 1 || (toneDirection == -1 && halfRate) || tapLevel == 0)
        toneFilter->process(m, outs);
    if (tapLevel > 0 && (band2Split || halfRate)) {
        if (band2Split)
            bandFilter->process(m, tapBuf[11]);
        addBufS(outs, tapBuf[11], channels, m, 0);
    }
    if (allpassFirst == 0)
        processAllp(outs[0], outs[1], outs, m, channels == 2);
    if (shelfLevel != 0.5f)
        shelfFilter->process(m, outs);
    if (!leaveGain)
        applyGainS(outs, channels, m, outputGain);
}

void old_revmodel::addFiltersKind2(int m, float** pair, float** outs)
{
    if (tapLevel > 0) {
        const int N = stageCount[0];
        for (int j = 0; j < N; ++j)
            for (int c = 0; c < channels; ++c)
                copyFrames(tapBuf[j][c], pair[c], m);
        applyGainS(pair, channels, m, directScale);
        // The read heads of all taps step side by side for the block.
        // (The second channel's positions take the second band's place.)
        lfoEnv* heads[maxTaps];
        double* positions[maxTaps][2];
        double* monoPositions[maxTaps];
        lfoEnv::HeadSteps steps[maxTaps];
        const bool stepped = tapAmount > 0 && m <= lfoEnv::headBlock;
        if (stepped) {
            for (int j = 0; j < N; ++j) {
                heads[j] = tapEnv[j][0];
                positions[j][0] = monoPositions[j] = headPositionsOf(j, 0);
                positions[j][1] = headPositionsOf(j, 1);
            }
            if (channels == 2)
                lfoEnv::stepStereoHeads(heads, N, m, positions, steps);
            else
                lfoEnv::stepHeads(heads, N, m, monoPositions, steps);
        }
        for (int j = 0; j < N; ++j) {
            float** buf = tapBuf[j];
            tapDelay[j][0]->process(buf, m, 0);
            if (stepped) {
                if (channels == 2)
                    tapEnv[j][0]->readStereoHeads(buf, buf, positions[j], m, steps[j]);
                else
                    tapEnv[j][0]->readHeads(buf, buf, positions[j][0], m, steps[j]);
            } else if (tapAmount > 0) {
                if (channels == 2)
                    tapEnv[j][0]->processSResample2Stereo(buf, buf, m);
                else
                    tapEnv[j][0]->processSResample2(buf, buf, m);
            }
            applyGainS(buf, channels, m, tapGain);
            if (j < allpassCount && j % 2 == 0 && channels == 2)
                allpassThird[j].processbfva(buf, buf, m);
            addBufS(pair, buf, channels, m, 0);
        }
    }
    if (halfRate)
        upsamplebf(outs, m);
}

void old_revmodel::downsamplebf(int n)
{
    for (int k = 0; k < n / 2; ++k)
        monoIn[k] = monoIn[2 * k];
}

void old_revmodel::upsamplebf(float** outs, int m)
{
    for (int c = 0; c < channels; ++c)
        upsampleInto(halfOut[c], outs[c], m, upOutMemory[c]);
}

void old_revmodel::stereoFrame(float x, float& a, float& b)
{
    a = b = 0;
    for (int k = 0; k < combCount; ++k) {
        a += combs[0][k].process(x);
        b += combs[1][k].process(x);
    }
    for (int k = 0; k < allpassCount; ++k) {
        a = allpasses[0][k].process(a);
        if (channels == 2)
            b = allpasses[1][k].process(b);
    }
}

void old_revmodel::processMS(float** in, float** ring, int pos, int ringLength, long n)
{
    if (ringLength <= 0)
        return;
    int p = pos % ringLength;
    for (long i = 0; i < n; ++i) {
        float a, b;
        stereoFrame(in[0][i] + in[1][i], a, b);
        ring[0][p] = (a * wet1 + b * wet2) * wetOut;
        ring[1][p] = (b * wet1 + a * wet2) * wetOut;
        if (++p >= ringLength)
            p = 0;
    }
}

void old_revmodel::processM(float** in, float** ring, int pos, int ringLength, long n)
{
    if (ringLength <= 0)
        return;
    int p = pos % ringLength;
    for (long i = 0; i < n; ++i) {
        float x = in[0][i];
        float a = x;
        if (!combsBypassed) {
            a = 0;
            for (int k = 0; k < combCount; ++k)
                a += combs[0][k].process(x);
        }
        for (int k = 0; k < allpassCount; ++k)
            a = allpasses[0][k].process(a);
        ring[0][p] = a * wet1 * wetOut;
        if (++p >= ringLength)
            p = 0;
    }
}

void old_revmodel::processmix(float* inL, float* inR, float* outL, float* outR, long n, int stride)
{
    for (long i = 0; i < n; ++i) {
        float a, b;
        stereoFrame((*inL + *inR) * gain, a, b);
        *outL += a * wet1 + b * wet2 + *inL * dry;
        *outR += b * wet1 + a * wet2 + *inR * dry;
        inL += stride;
        inR += stride;
        outL += stride;
        outR += stride;
    }
}
