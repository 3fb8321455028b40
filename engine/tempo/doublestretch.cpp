/*
 * Changes the tempo of audio in the time domain, moving frames from an input ring to an output
 * ring through running counts taken modulo R. A caller adds input until outputMake returns 0, then
 * reads the frames between outRead and outWritten. Depending on tempo, a step copies input,
 * repeats a loop or mixes a segment over existing output. The mixing step leaves a tail beyond
 * outWritten, and hoState 2 tells the next step to blend with it. When slower, output a step did
 * not deliver is carried on in debt.
 */
#include "tempo/doublestretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "tempo/planarring.h"

namespace {

constexpr int R = doublestretch::kRing;

// A product that counts only where both samples are positive.
inline float agree(float a, float b) { return (a >= 0.0f && b >= 0.0f) ? a * b : -std::fabs(a * b); }

} // namespace

doublestretch::doublestretch(int rate, int channelCount) : sampleRate(rate), channels(std::clamp(channelCount, 1, 2))
{
    for (int ch = 0; ch < channels; ++ch) {
        inRing[ch] = zeroedFloats(R);
        loopBuf[ch] = zeroedFloats(R);
        outRing[ch] = zeroedFloats(R);
    }
    std::copy(kDefaults, kDefaults + kParams, params);
    recompute();
    reset();
}

doublestretch::~doublestretch()
{
    for (int ch = 0; ch < 2; ++ch) {
        freethru(inRing[ch]);
        freethru(loopBuf[ch]);
        freethru(outRing[ch]);
    }
}

// Starts again at frame 0 without touching the rings or the parameters. Old output in the ring is
// not mixed in: validEnd 0 makes faster_makeMix treat it as silence, and firstBlock makes lay fade
// in without reading it.
int doublestretch::reset()
{
    std::fill(scoreHist, scoreHist + kHistory, 0.0f);
    std::fill(levelHist, levelHist + kHistory, 0.0f);
    scoreSum = levelSum = 0.0f;
    scoreIdx = levelIdx = 0;
    peakFollower = loopThreshold = rejectedFrames = 0.0f;
    rejectedCount = 0;
    firstBlock = true;
    inWritten = inWriteIdx = inPos = 0;
    debt = 0.0;
    outWritten = outRead = validEnd = 0;
    hoState = -1;
    hoCounter = hoLength = 0;
    return 0;
}

// A number out of range changes nothing in params, but recompute still runs and sets the search
// steps back to their parameter values, undoing the widening done by slower_findLoop.
int doublestretch::setParamF(int number, float value)
{
    if (number >= 0 && number < kParams)
        params[number] = value;
    recompute();
    return 0;
}

int doublestretch::setTempo(float t)
{
    tempo = t;
    recompute();
    return 0;
}

int doublestretch::setPitch(float p)
{
    pitch = p;
    recompute();
    return 0;
}

// Must run after a change to params. One unit of a length parameter is a fifth of a second: at
// 44100 Hz the default 0.05 gives a maxLoopStart of 441 and 0.25 a mixLen of 2205. The lower
// bounds of 1 keep later divisions and searches valid.
void doublestretch::recompute()
{
    maxLoopStart = std::max(1, frames(params[0]));
    thresholdFactor = 2.0f * params[1];
    scoreCount = std::min(kHistory, std::max(1, static_cast<int>(100.0f * params[2])));
    minLoopLen = std::max(1, frames(params[3]));
    maxLoopLen = minLoopLen + 1 + std::max(0, static_cast<int>(params[4] * (0.4f * static_cast<float>(sampleRate) - static_cast<float>(minLoopLen))));
    startStep = static_cast<int>(1.0f + 99.0f * params[8]);
    lengthStep = static_cast<int>(1.0f + 99.0f * params[9]);
    sampleStep = static_cast<int>(1.0f + 99.0f * params[10]);
    mixOffsetStep = lengthStep;
    mixSampleStep = sampleStep;
    mixLen = std::max(1, frames(params[11]));
    mixMaxOffset = std::max(0, frames(params[13])) + 1;
    levelCount = kHistory;
    // Steps of at least one frame, so that no search stands still.
    startStep = std::max(1, startStep);
    lengthStep = mixOffsetStep = std::max(1, lengthStep);
    sampleStep = mixSampleStep = std::max(1, sampleStep);
}

// ---- Input and output -----------------------------------------------------------

int doublestretch::addInput(float** in, int n)
{
    n = std::clamp(n, 0, R);
    ringWrite(inRing, channels, R, inWriteIdx, in, n);
    inWriteIdx = (inWriteIdx + n) % R;
    inWritten += n;
    return 0;
}

// The length faster_makeMix lays: the segment, its crossfade and the largest offset. As only the
// segment and the chosen offset are counted as output, the tail left over covers the next step's
// offset and crossfade. Defaults at 44100 Hz: 565 + 727.65 + 2205 gives 3497 frames.
int doublestretch::faster_samplesNeeded() const
{
    return static_cast<int>(static_cast<float>(mixMaxOffset) + static_cast<float>(mixLen) * params[12] + static_cast<float>(mixLen));
}

int doublestretch::numSamplesNeeded(int) const
{
    // When slower, the worst case is the longest loop at the latest start, followed by its own
    // length again for the crossfade: 441 + 2 * 2610 = 5661 frames with the defaults at 44100 Hz.
    int requirement = 1024;
    if (tempo < 1.0f)
        requirement = maxLoopStart + 2 * maxLoopLen;
    else if (tempo > 1.0f)
        requirement = faster_samplesNeeded();
    // When faster, inPos can run past inWritten, and the gap then adds to the request: 913 frames
    // past the end turn a requirement of 3497 into 4410.
    return static_cast<int>(std::max<int64_t>(0, requirement - (inWritten - inPos)));
}

int doublestretch::outputMake()
{
    const int missing = numSamplesNeeded(0);
    if (missing > 0)
        return missing;
    if (tempo == 1.0f) {
        bypass_make();
    } else if (tempo < 1.0f) {
        slower_findLoop();
        slower_makeLoop();
        slower_loopToOut(0);
    } else {
        faster_makeMixCorrelate();
        faster_makeMix();
    }
    return 0;
}

int doublestretch::outputPasteReplace(float** out, int n, int offset)
{
    ringRead(outRing, channels, R, outRead, out, nullptr, offset, n);
    outRead += n;
    return 0;
}

int doublestretch::outputPasteMuted(float**, int n, int)
{
    outRead += n;
    return 0;
}

// Input received but not consumed, plus the input behind the output made but
// not yet read and, when slower, the output still owed (the timing debt).
int doublestretch::getLatency() const
{
    // The result is in input frames: at tempo 0.5, 1000 frames waiting, 2000 unread and a debt of
    // 100 give 1000 + 2100 * 0.5 = 2050.
    const double owed = static_cast<double>(outWritten - outRead) + (tempo < 1.0f ? debt : 0.0);
    return std::max(0, static_cast<int>(static_cast<double>(inWritten - inPos) + owed * tempo));
}

// The ring contents and inWriteIdx stay as they are, so frames has to be a multiple of R: the
// counts then keep their remainders and still point at the same slots.
void doublestretch::skipFrames(int64_t frames)
{
    inWritten += frames;
    inPos += frames;
    validEnd += frames;
    outWritten += frames;
    outRead += frames;
}

float doublestretch::handover(float existing, float fresh) const
{
    const float c = static_cast<float>(hoCounter) / static_cast<float>(hoLength);
    return existing * (1.0f - c) + fresh * c;
}

// Lays n frames, read from src at (from + k) mod the ring, on the output
// from the written count on: faded in over fadeIn frames in the first step
// after a reset, blended into the tail of a pending handover, copied
// otherwise. A finished handover, and the first step, leave the state at
// `settled`.
void doublestretch::lay(float* const* src, int64_t from, int n, float fadeIn, int settled)
{
    for (int k = 0; k < n; ++k) {
        const int at = static_cast<int>((from + k) % R);
        const int dst = static_cast<int>((outWritten + k) % R);
        // Tested per frame, since a handover may end inside the block or go on into the next call.
        // With hoLength 727 and a step of 1024, frames 0 to 726 blend and the remaining 297 are
        // plain copies.
        const bool blend = hoState == 2 && hoLength > 0 && hoCounter < hoLength;
        for (int ch = 0; ch < channels; ++ch) {
            const float v = src[ch][at];
            if (firstBlock)
                outRing[ch][dst] = v * std::min(1.0f, static_cast<float>(k) / fadeIn);
            else if (blend)
                outRing[ch][dst] = handover(outRing[ch][dst], v);
            else
                outRing[ch][dst] = v;
        }
        if (!firstBlock && blend && ++hoCounter >= hoLength)
            hoState = settled;
    }
    outWritten += n;
    if (firstBlock) {
        hoState = settled;
        firstBlock = false;
    }
}

// ---- Tempo 1 ----------------------------------------------------------------------

int doublestretch::bypass_make()
{
    constexpr int kStep = 1024;
    lay(inRing, inPos, kStep, 512.0f, 1);
    inPos += kStep;
    return 0;
}

// ---- Slower -------------------------------------------------------------------------

int doublestretch::slower_findLoop()
{
    const int lengthSpan = maxLoopLen - minLoopLen;
    // Bounds the work of a search by widening the three steps together; they stay wide until
    // recompute. With the default lengths at 44100 Hz and steps of 1, this ends at steps of 9, as
    // 49 * 223 * 223 = 2436721 is below the limit of 2646000.
    while (static_cast<double>(maxLoopStart / startStep) * (lengthSpan / lengthStep) * (lengthSpan / sampleStep) >=
           60.0 * sampleRate) {
        ++startStep;
        ++lengthStep;
        ++sampleStep;
    }
    // After a reset the history is all zeros, so the mean is 0 and the first candidate that scores
    // 0 or more is taken.
    const float mean = scoreSum / static_cast<float>(scoreCount);
    float bestScore = -10000.0f;
    int bestStart = 0, bestLen = minLoopLen;
    bool accepted = false;
    for (int s = 0; s < maxLoopStart && !accepted; s += startStep) {
        for (int len = minLoopLen; len < maxLoopLen; len += lengthStep) {
            const int m = std::max(1, static_cast<int>(static_cast<float>(len) * params[5]));
            const int64_t base = inPos + s;
            float rough = 0.0f, corr = 0.0f;
            int diffs = 0, count = 0;
            float prev = 0.0f;
            for (int k = 0; k < m; k += sampleStep) {
                const float a = in0(base + k);
                if (k > 0) {
                    rough += std::fabs(a - prev);
                    ++diffs;
                }
                prev = a;
                corr += agree(a, in0(base + len + k));
                ++count;
            }
            // Mean agreement times the mean jump between the samples looked at, so a flat or
            // silent stretch scores 0 however well it matches.
            const float score = (corr / static_cast<float>(std::max(1, count))) * (rough / static_cast<float>(std::max(1, diffs)));
            // The first candidate that is good enough against recent loops ends both searches. If
            // none is, the highest score wins, the later one on a tie.
            accepted = score >= thresholdFactor * mean;
            if (score >= bestScore || accepted) {
                bestScore = score;
                bestStart = s;
                bestLen = len;
            }
            if (accepted)
                break;
        }
    }
    loopStart = bestStart;
    loopLen = bestLen;
    scoreSum += bestScore - scoreHist[scoreIdx];
    scoreHist[scoreIdx] = bestScore;
    scoreIdx = (scoreIdx + 1) % scoreCount;
    return 0;
}

// Returns 1 when the run of sound just after the loop sums to more than loopThreshold;
// slower_makeLoop then repeats the loop less. It reads relative to inPos, so it has to run before
// inPos moves past the loop.
int doublestretch::slower_invalidateLoop()
{
    const int e = loopStart + loopLen;
    if (params[7] == 0.0f) {
        rejectedCount = 0;
        return 0;
    }
    // Too many rejections in a row, or over 2205 frames of them at 44100 Hz, force acceptance. The
    // result is used further down, after the level statistics have been updated.
    const bool force = rejectedCount > 10 || rejectedFrames > 0.05f * static_cast<float>(sampleRate);
    if (debt > 2.0 * sampleRate) {
        rejectedCount = 0;
        return 0;
    }
    // The loop's own level (the frame at the input position itself left out).
    float sum0 = 0.0f, peak = 0.0f;
    int n0 = 0;
    for (int k = 0; k < loopLen; ++k) {
        const int offset = loopStart + k;
        if (offset == 0)
            continue;
        const float a = std::fabs(in0(inPos + offset));
        sum0 += a;
        peak = std::max(peak, a);
        ++n0;
    }
    const float mean0 = sum0 / static_cast<float>(std::max(1, n0));
    // What follows the loop, up to the first sample below that level.
    float sum1 = 0.0f;
    int n1 = 0;
    for (int k = 0; k < loopLen; ++k) {
        const float v = in0(inPos + e + k);
        // The sign of v counts here: mean0 is not below 0, so a negative sample ends the run too.
        if (v < mean0)
            break;
        sum1 += std::fabs(v);
        peak = std::max(peak, std::fabs(v));
        ++n1;
    }
    const float mean1 = sum1 / static_cast<float>(std::max(1, n1));

    peakFollower = peakFollower * 0.95f + peak * 0.05f;
    levelSum += mean0 - levelHist[levelIdx];
    levelHist[levelIdx] = mean0;
    levelIdx = (levelIdx + 1) % levelCount;
    const float avg = levelSum / static_cast<float>(levelCount);
    const float level = avg + (peakFollower - avg) * 0.2f;
    // Adaptation follows the input time covered: e = 4410 at 44100 Hz gives w = 0.1, which takes a
    // threshold of 1 to 0.9 on the falling branch or 1.1 on the rising one.
    const float w = std::min(1.0f, static_cast<float>(e) / static_cast<float>(sampleRate));
    if (avg > mean1 && loopThreshold > level)
        loopThreshold = loopThreshold * (1.0f - w);
    else
        loopThreshold = loopThreshold * (1.0f - w) + 2.0f * w;

    if (force) {
        rejectedCount = 0;
        rejectedFrames = 0.0f;
        return 0;
    }
    if (sum1 > loopThreshold) {
        ++rejectedCount;
        rejectedFrames += static_cast<float>(e);
        return 1;
    }
    rejectedCount = 0;
    rejectedFrames = 0.0f;
    return 0;
}

int doublestretch::slower_makeLoop()
{
    const int start = loopStart, length = loopLen;
    const int e = start + length;
    // The output due for e input frames plus what is still owed. With start 100, length 1000,
    // tempo 0.5 and no debt, target is 2200, r is 2, used is 2100 and 100 frames stay in debt.
    const double target = e / static_cast<double>(tempo) + debt;
    int r = static_cast<int>((target - start) / length);
    const int minFill = std::max({length, maxLoopLen, static_cast<int>(0.05 * sampleRate)});
    // While the debt is below a tenth of a second, r may be lowered: a rejection pulls it towards
    // 1 (2 becomes 1 at params[7] = 0.5), and long fills are cut to about minFill. Above that,
    // paying back the debt comes first.
    if (debt < 0.1 * sampleRate) {
        if (slower_invalidateLoop() == 1)
            r = static_cast<int>(params[7] + static_cast<float>(r) * (1.0f - params[7]));
        if (r > 3 && r * length > minFill)
            r = std::max(1, minFill / length);
    } else {
        rejectedFrames = 0.0f;
    }
    // One step's output must fit the loop buffer and the unread output ring;
    // what does not fit stays in the timing debt.
    const int room = static_cast<int>(R - (outWritten - outRead) - start);
    r = std::clamp(r, 0, std::max(0, room / length));

    const double used = static_cast<double>(r) * length + (r > 0 ? start : 0);
    debt = target - used;

    int fill = 0;
    if (r > 0) {
        for (int j = 0; j < start; ++j, ++fill)
            for (int ch = 0; ch < channels; ++ch)
                loopBuf[ch][fill] = inRing[ch][static_cast<int>((inPos + j) % R)];
        const int f = std::max(1, static_cast<int>(static_cast<float>(length) * params[6]));
        for (int rep = 0; rep < r; ++rep) {
            for (int j = 0; j < length; ++j, ++fill) {
                // The first pass follows straight on from the lead-in. A later pass begins with
                // the frames after the loop, which continue the end of the pass before, and
                // arrives at the loop's own frames after f samples.
                const float w = rep == 0 ? 1.0f : std::min(1.0f, static_cast<float>(j) / static_cast<float>(f));
                const int a = static_cast<int>((inPos + start + j) % R);
                const int b = static_cast<int>((inPos + start + length + j) % R);
                for (int ch = 0; ch < channels; ++ch)
                    loopBuf[ch][fill] = inRing[ch][a] * w + inRing[ch][b] * (1.0f - w);
            }
        }
    }
    inPos += e;
    loopFillFrames = fill;
    return 0;
}

int doublestretch::slower_loopToOut(int)
{
    const int fill = loopFillFrames;
    lay(loopBuf, 0, fill, static_cast<float>(std::min(512, fill)), 0);
    validEnd = std::max(validEnd, outWritten);
    return 0;
}

// ---- Faster --------------------------------------------------------------------------

int doublestretch::faster_makeMixCorrelate()
{
    int c = 0;
    for (int k = 0; k < static_cast<int>(params[5] * static_cast<float>(mixLen)); k += mixSampleStep)
        ++c;
    float best = -1.0f;
    mixOffset = 0;
    for (int o = 0; o < mixMaxOffset; o += mixOffsetStep) {
        float sum = 0.0f;
        for (int i = 0; i < c; ++i) {
            const int64_t at = outWritten + o + i;
            const float a = at >= validEnd ? 0.0f : outRing[0][at % R];
            sum += agree(a, in0(inPos + i));
        }
        // Ties go to the later offset: in silence the sums are all 0, so the defaults at 44100 Hz
        // choose 500.
        if (sum >= best) {
            best = sum;
            mixOffset = o;
        }
    }
    return 0;
}

int doublestretch::faster_makeMix()
{
    const int offset = (hoState == 2 && !firstBlock) ? mixOffset : 0;
    const int n = faster_samplesNeeded();
    const int f = static_cast<int>(params[12] * static_cast<float>(mixLen));
    // States 0 and 1 follow plain copying, where inPos continues exactly where the output ended,
    // so the segment needs no fade.
    const bool replace = hoState == 0 || hoState == 1;
    for (int l = 0; l < n; ++l) {
        const int64_t at = outWritten + offset + l;
        const int dst = static_cast<int>(at % R);
        const int src = static_cast<int>((inPos + l) % R);
        const float w = f > 0 ? std::min(1.0f, static_cast<float>(l) / static_cast<float>(f)) : 1.0f;
        for (int ch = 0; ch < channels; ++ch) {
            float& out = outRing[ch][dst];
            if (at >= validEnd)
                out = 0.0f;
            const float v = inRing[ch][src];
            out = replace ? v : out * (1.0f - w) + v * w;
        }
    }
    validEnd = std::max(validEnd, outWritten + offset + n);
    // The rest of the n frames stays beyond outWritten as the tail. With offset 100, mixLen 2205
    // and tempo 1.5, the output gains 2305 frames and the input moves on by 3457.
    const int advance = std::max(1, mixLen) + offset;
    outWritten += advance;
    inPos = static_cast<int64_t>(static_cast<double>(inPos) + advance * static_cast<double>(tempo));
    hoState = 2;
    hoCounter = 0;
    hoLength = f;
    firstBlock = false;
    return 0;
}
