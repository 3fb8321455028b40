/*
 * Stretches audio block by block, moving through an input ring at effRate input frames per output
 * frame. putSamples and outputAvailable keep calling checkProcess, which makes a block when enough
 * input has arrived and the output ring has room. cut first picks the block's length; process0
 * then copies its start and fills the rest with overlapping grains, while process1 lays one input
 * segment at a matched position. Both write a tail beyond outWrite for the next block to fade
 * over. A step that lacks input leaves the amount in reach, which can raise what getSamplesNeeded
 * asks for.
 */
#include "tempo/dstretch_t2.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "tempo/planarring.h"

namespace {

constexpr int R = dst2::kRing;

// Brings negative positions into 0 .. R - 1 as well; a single % would leave -1 at -1.
inline int wrap(int64_t pos) { return static_cast<int>(((pos % R) + R) % R); }

// Fade weights after a grain's crossfade position, in 0 .. 1.
inline float unit(float w) { return std::clamp(w, 0.0f, 1.0f); }

} // namespace

// Buffers are made for two channels even in mono, since reset clears both. The defaults go through
// the setters and so get the same scaling as later changes.
dst2::dst2(int, int channelCount, bool) : channels(std::clamp(channelCount, 1, 2))
{
    for (int ch = 0; ch < 2; ++ch) {
        outRing[ch] = zeroedFloats(R);
        inRing[ch] = zeroedFloats(R);
        grainBuf[ch] = zeroedFloats(R);
    }
    for (int i = 0; i < 2; ++i)
        setParamI(i, kIntDefaults[i]);
    for (int i = 0; i < 9; ++i)
        setParamF(i, kFloatDefaults[i]);
    reset();
}

dst2::~dst2()
{
    for (int ch = 0; ch < 2; ++ch) {
        freethru(outRing[ch]);
        freethru(inRing[ch]);
        freethru(grainBuf[ch]);
    }
}

// With the output ring cleared, the first block fades in from silence; prevXfade 0 marks that no
// block came before. Parameters and the rate are kept.
void dst2::reset()
{
    for (int ch = 0; ch < 2; ++ch) {
        std::memset(inRing[ch], 0, sizeof(float) * R);
        std::memset(outRing[ch], 0, sizeof(float) * R);
    }
    prevXfade = outRead = outWrite = inWritten = lastCut = 0;
    inReadPos = 0.0;
    reach = 0;
}

void dst2::setRate(float r)
{
    rate = r;
    updateRatePitch();
}

void dst2::setParamI(int index, int value)
{
    if (index == 0)
        mode = value;
    else if (index == 1)
        searchFlag = value;
}

void dst2::setParamF(int index, float v)
{
    switch (index) {
    case 0: blockLen = 32.0f + 5000.0f * v; break;
    case 1: searchRange = 5000.0f * v; break;
    case 2: splitFrac = v; break;
    case 3: periodScale = v; break;
    case 4: periodBase = 2048.0f * v; break;
    case 5: fadeInFrac = 0.0001f + 0.999f * v; break;
    case 6: xfadeFrac = 0.0001f + 0.999f * v; break;
    // At least 1: a decimation of 0 would never end the searches.
    case 7: step = std::max(1, static_cast<int>(3.0f + 64.0f * v)); break;
    case 8: searchSpan = 1200.0f * v; break;
    default: break;
    }
}

// ---- Input and output --------------------------------------------------------------

void dst2::putSamples(float** bufs, int n)
{
    n = std::clamp(n, 0, R);
    ringWrite(inRing, channels, R, inWritten, bufs, n);
    inWritten += n;
    // The work happens in the condition. The loop ends because blocks use up input and fill the
    // output ring, and cut refuses when either limit is reached.
    while (checkProcess()) {
    }
}

// The block with its tail, the energy window and the cut range; the cut
// search reads up to (block + range) x rate + the energy window beyond the
// read position, which the former covers only up to rate 1, so the larger of
// the two is asked for (and what a step found it lacked, `reach`).
int dst2::nominalNeed() const
{
    const int base = static_cast<int>(blockLen + (blockLen + 4192.0f) * xfadeFrac + energyLen + searchRange);
    const int cutReach = static_cast<int>((blockLen + searchRange) * std::max(1.0f, effRate) + energyLen);
    // Without reach this could report enough input while process0 or process1 still waits for
    // more, and a caller would stop feeding.
    return std::max({base, cutReach, reach});
}

int dst2::getSamplesNeeded() const
{
    return static_cast<int>(nominalNeed() - (inWritten - static_cast<int64_t>(inReadPos)));
}

int dst2::outputAvailable()
{
    while (checkProcess()) {
    }
    // process1 can still move outWrite back and rewrite frames before it, so the last kHeld frames
    // are not offered.
    return static_cast<int>(std::max<int64_t>(0, outWrite - kHeld - outRead));
}

int dst2::getSamples(float** bufs, float* interleaved, int index, int n)
{
    const int ready = static_cast<int>(outWrite - outRead - kHeld);
    if (n <= 0 || ready <= 0)
        return 0;
    n = std::min(n, ready);
    ringRead(outRing, channels, R, outRead, bufs, interleaved, index, n);
    outRead += n;
    return n;
}

int dst2::getlatency() const
{
    // The result is in input frames and includes the held output: 3000 frames unconsumed and 2000
    // unread at effRate 1.5 make 6000.
    return std::max(0, static_cast<int>(static_cast<double>(inWritten - static_cast<int64_t>(inReadPos))
                                        + static_cast<double>(outWrite - outRead) * effRate));
}

// Equal shifts keep the distances between the positions. frames has to be a multiple of R, or the
// positions would point at other slots than their data.
void dst2::skipFrames(int64_t frames)
{
    inWritten += frames;
    inReadPos += static_cast<double>(frames);
    outWrite += frames;
    outRead += frames;
    lastCut += frames;
}

// ---- Searches ----------------------------------------------------------------------

float dst2::x(float** ring, int64_t pos) const
{
    const int i = wrap(pos);
    return channels == 1 ? ring[0][i] : ring[0][i] + ring[1][i];
}

// Scores a period p by multiplying successive stretches of p frames with the first one, so a
// signal that repeats after p adds up. Ties keep the shorter period, and an empty range returns
// minPeriod. Reads stay below pos + span + maxPeriod, which process0 allows for in need.
int dst2::findfreq(float** ring, int64_t pos, int minPeriod, int maxPeriod, int span) const
{
    int best = minPeriod;
    float bestE = -1.0f;
    for (int p = minPeriod; p < maxPeriod; p += step) {
        float e = 0.0f;
        for (int o = 0; o < span; o += p)
            for (int t = 0; t < p; t += step)
                e += x(ring, pos + o + t) * x(ring, pos + t);
        if (e > bestE) {
            bestE = e;
            best = p;
        }
    }
    return best;
}

// Returns the offset g whose frames differ least from those at pos + range, where the present
// grain starts to overlap the next. With range 300 and stepIn 0.5, g = 12 compares pos + 162 with
// pos + 300. Without a candidate the result is range.
int dst2::dosearch0(float** ring, int64_t pos, int range, float stepIn, int len) const
{
    const int64_t r = pos + range;
    int best = range;
    float bestS = 100000.0f;
    for (int g = 2; g < range; g += step) {
        const int64_t c = pos + static_cast<int>(static_cast<float>(range) * stepIn + static_cast<float>(g));
        float s = 0.0f;
        for (int t = 0; t < len; t += step)
            s += std::fabs(x(ring, c + t) - x(ring, r + t));
        if (s < bestS) {
            bestS = s;
            best = g;
        }
    }
    return best;
}

// lastCut is the input position where the last block's body ended, so the frames there are its
// natural continuation. The result is the offset from the read position at which the input comes
// closest to them.
int dst2::dosearch3(int span, float** ring) const
{
    const int64_t from = static_cast<int64_t>(inReadPos);
    int best = -1;
    float bestS = 100000.0f;
    for (int o = 0; o < span; o += step) {
        float s = 0.0f;
        for (int t = 0; t < compareLen; t += step)
            s += std::fabs(x(ring, from + o + t) - x(ring, lastCut + t));
        if (s < bestS) {
            bestS = s;
            best = o;
        }
    }
    return best;
}

// ---- Block steps ---------------------------------------------------------------------

bool dst2::checkProcess()
{
    if (mode == 1 || (mode == 2 && effRate > 1.0f))
        return process1();
    return process0();
}

bool dst2::cut(Cut& c) const
{
    if (getSamplesNeeded() > 0)
        return false;
    c.start = static_cast<int64_t>(inReadPos);
    c.blk = blockLen;
    int srch = static_cast<int>(searchRange);
    if (effRate > 1.1f) {
        // Above rate 1.1 blocks get shorter, down to a factor of 0.35 ^ 1.5. At 1.55, f ends at
        // about 0.354: a block of 2000 becomes 707 and a search range of 1000 becomes 515.
        double f = std::max(0.35, (2.0 - effRate) / 0.9);
        f = std::pow(f, 1.5);
        c.blk = static_cast<float>(c.blk * f);
        srch = static_cast<int>(0.25 * srch + 0.75 * f * srch);
    }
    // The output ring must hold the block and its tail beyond what is unread.
    const int tail = static_cast<int>(static_cast<float>(prevXfade ? prevXfade : static_cast<int>(blockLen + 4192.0f)) * xfadeFrac);
    if (outWrite - outRead + static_cast<int>(c.blk) + srch + tail >= R)
        return false;
    int best = 0;
    float minE = 1000000.0f;
    for (int o = 0; o < srch; o += step) {
        // The next block would start reading here if o were chosen, so the cut falls where channel
        // 0 is quietest. Equal sums keep the shorter block.
        const int64_t p = c.start + std::max(0, static_cast<int>((c.blk + static_cast<float>(o)) * effRate));
        float e = 0.0f;
        for (int t = 0; t < static_cast<int>(energyLen); t += step)
            e += std::fabs(inRing[0][wrap(p + t)]);
        if (e < minE) {
            minE = e;
            best = o;
        }
    }
    c.blk += static_cast<float>(best);
    return true;
}

bool dst2::process0()
{
    Cut c;
    if (!cut(c))
        return false;
    const int64_t start = std::max<int64_t>(0, c.start);
    const float blk = c.blk;
    // Sized from blockLen as it was at the previous block; a value set since then affects the
    // crossfade one block later.
    const int xfadeBasis = prevXfade == 0 ? static_cast<int>(blockLen + 4192.0f) : prevXfade;
    const float xLen = static_cast<float>(xfadeBasis) * xfadeFrac;
    const int total = static_cast<int>(blk + xLen);
    const float invX = xLen > 0.0f ? 1.0f / xLen : 1.0f;

    // Split: the first splitB output frames copy the input, the remaining seg
    // frames are grains reading the input at stepIn frames per output frame.
    int splitB, seg;
    float stepIn;
    if (effRate < 1.0f) {
        // With blk 2000, effRate 0.8 and splitFrac 0.5 the block uses 1600 input frames: 800 are
        // copied and, with a nonzero searchFlag, the other 800 are spread over 1200 output frames,
        // a stepIn of about 0.67.
        const int splitA = static_cast<int>(blk * effRate * splitFrac);
        splitB = static_cast<int>(blk * effRate - static_cast<float>(splitA));
        seg = total - splitB;
        const int stretchLen = std::max(1, searchFlag == 0 ? seg : static_cast<int>(blk - static_cast<float>(splitB)));
        stepIn = (blk * effRate - static_cast<float>(splitB)) / static_cast<float>(stretchLen);
    } else {
        // With blk 2000, effRate 1.5 and splitFrac 0.5, 1000 frames are copied and the grains pass
        // the other 2000 input frames in 1000, so stepIn is 2.
        const int splitA = std::max(1, static_cast<int>(blk * splitFrac));
        splitB = static_cast<int>(blk - static_cast<float>(splitA));
        seg = total - splitB;
        stepIn = (blk * effRate - static_cast<float>(splitB)) / static_cast<float>(splitA);
    }
    seg = std::max(0, seg);
    const int basePeriod = static_cast<int>(4.0f + periodBase);
    const int maxPeriod = searchFlag == 0 ? 2 * basePeriod : basePeriod;
    // Grains that compress the input run well beyond the block; at high rates
    // their reading speed is held so that what they read fits half the ring.
    stepIn = std::min(stepIn, static_cast<float>(R / 2 - splitB - 3 * maxPeriod - 1) / static_cast<float>(seg + maxPeriod));

    // Every input frame this step reads must have arrived.
    const int need = std::max({total, splitB + seg + 2 * maxPeriod,
                               splitB + static_cast<int>(static_cast<float>(seg + maxPeriod) * stepIn) + 3 * maxPeriod + 1});
    if (start + need > inWritten) {
        reach = static_cast<int>(start + need - static_cast<int64_t>(inReadPos));
        return false;
    }
    reach = 0;
    prevXfade = static_cast<int>(blockLen + 4192.0f);

    int period = basePeriod;
    if (searchFlag == 0)
        period = findfreq(inRing, start + splitB, static_cast<int>(8.0f + static_cast<float>(period) * periodScale), 2 * period, seg);
    period = std::min(period, R - seg - 4);
    // For periods of 9 or more the overlap stays at least 8 frames shorter than the period, so g
    // moves on by 8 or more. A period of 1000 and a periodScale of 0.25 give a fade of 258 and a
    // hop of 742.
    const float fadeLen = std::max(1.0f, std::min(8.0f + static_cast<float>(period) * periodScale, static_cast<float>(period - 8)));

    const float fadeInLen = fadeInFrac * static_cast<float>(seg);
    const float invFadeIn = fadeInLen > 0.0f ? 1.0f / fadeInLen : 1.0f;
    for (int ch = 0; ch < channels; ++ch)
        std::memset(grainBuf[ch], 0, sizeof(float) * static_cast<size_t>(std::min(R, seg + period)));
    const double exponent = static_cast<double>(0.85f);
    int g = 0, shift = 0, next = 0;
    while (g < seg) {
        // From grain to grain the reading position follows stepIn, but inside a grain frames are
        // read one by one, so the tempo changes while the pitch stays.
        const int64_t pos = start + splitB + shift + static_cast<int>(static_cast<float>(g) * stepIn);
        if (searchFlag == 1)
            next = dosearch0(inRing, pos, static_cast<int>(static_cast<float>(period) - fadeLen), stepIn, static_cast<int>(fadeLen));
        float win = 1.0f, wout = 0.0f;
        for (int j = 0; j < period; ++j) {
            const int i = g + j;
            if (j % 4 == 0) {
                // Tested on every fourth frame, so a grain can write up to index seg + 3.
                if (i > seg)
                    break;
                const float w = g == 0 ? 1.0f : unit(static_cast<float>(j) / fadeLen);
                // Halfway through the fade both weights are about 0.55, which lifts the middle a
                // little above a linear fade. Updating on every fourth frame saves calls to pow.
                win = static_cast<float>(std::pow(static_cast<double>(w), exponent));
                wout = static_cast<float>(std::pow(1.0 - w, exponent));
            }
            const int src = wrap(pos + j);
            for (int ch = 0; ch < channels; ++ch)
                grainBuf[ch][i] = grainBuf[ch][i] * wout + inRing[ch][src] * win;
        }
        shift = next;
        g = static_cast<int>(static_cast<float>(g + period) - fadeLen);
    }

    // The block over the previous block's tail. The crossfade weights end at
    // exactly 1 and 0, so no older ring content stays mixed in after it.
    const int64_t outPos = outWrite;
    float a = 1.0f, fin = 1.0f, fout = 0.0f;
    for (int i = 0; i < total; ++i) {
        if (static_cast<float>(i) >= xLen) {
            fin = 1.0f;
            fout = 0.0f;
        } else if (i % 4 == 0) {
            fin = static_cast<float>(i) * invX;
            fout = 1.0f - static_cast<float>(i) * invX;
        }
        const int o = wrap(outPos + i);
        const int in = wrap(start + i);
        // Past splitB the copied input runs on while its share falls to 0 and the grains rise by
        // the same amount, which hides the seam.
        if (i >= splitB)
            a = 1.0f - std::min(1.0f, static_cast<float>(i - splitB) * invFadeIn);
        for (int ch = 0; ch < channels; ++ch) {
            float& out = outRing[ch][o];
            out *= fout;
            const float gr = i >= splitB ? grainBuf[ch][i - splitB] * (1.0f - a) : 0.0f;
            const float v = (a == 0.0f ? 0.0f : inRing[ch][in] * a) + gr;
            out += v * fin;
        }
    }

    lastCut = start + static_cast<int>(blk);
    // The body alone counts as output; the xLen frames after it stay as the tail for the next
    // block.
    outWrite += static_cast<int>(blk);
    inReadPos += static_cast<double>(blk) * effRate;
    return true;
}

bool dst2::process1()
{
    Cut c;
    if (!cut(c))
        return false;
    int64_t start = c.start;
    const float blk = c.blk;
    const int xfadeBasis = prevXfade == 0 ? static_cast<int>(blockLen + 4192.0f) : prevXfade;
    const int total = static_cast<int>(blk + static_cast<float>(xfadeBasis) * xfadeFrac);
    const int span = searchSpan > 0.0f ? static_cast<int>(searchSpan) : 0;
    // The search reads span plus compareLen frames, and the copy may start up to span later, so
    // the larger need decides.
    if (start + span + std::max(total, compareLen) > inWritten) {
        reach = static_cast<int>(start + span + std::max(total, compareLen) - static_cast<int64_t>(inReadPos));
        return false;
    }
    reach = 0;

    int back = 0;
    int64_t moved = 0;
    if (searchSpan > 0.0f) {
        const int g = std::min(dosearch3(span, inRing), static_cast<int>(blk - 16.0f));
        // Input frame g matches the old tail at outWrite. Flag 0 shares the shift: g = 101 moves
        // the start on by 51 and the output back by 50, which lines them up. Other values move the
        // output back by the full g. moved is capped at outWrite, so the output position does not
        // fall below 0.
        if (searchFlag == 0) {
            back = g / 2;
            start += g - back;
            moved = std::min<int64_t>(back, outWrite);
        } else {
            moved = std::min<int64_t>(g, outWrite);
        }
        outWrite -= moved;
    }
    start = std::max<int64_t>(0, start);
    const int64_t outPos = outWrite;
    const float xIn = static_cast<float>(xfadeBasis) * fadeInFrac;
    const float xOut = static_cast<float>(xfadeBasis) * xfadeFrac;
    const float invIn = xIn > 0.0f ? 1.0f / xIn : 1.0f;
    const float invOut = xOut > 0.0f ? 1.0f / xOut : 1.0f;
    prevXfade = static_cast<int>(blockLen + 4192.0f);

    float fin = 1.0f, fout = 0.0f;
    for (int i = 0; i < total; ++i) {
        if (i % 4 == 0) {
            if (xIn >= static_cast<float>(i))
                fin = std::min(1.0f, static_cast<float>(i + 1) * invIn);
            if (xOut >= static_cast<float>(i))
                fout = std::max(0.0f, 1.0f - static_cast<float>(i + 1) * invOut);
        }
        // The stepped weights can stop short of their end values. Setting them exactly here keeps
        // older ring content from staying in the mix after the fade.
        if (static_cast<float>(i) > xIn)
            fin = 1.0f;
        if (static_cast<float>(i) > xOut)
            fout = 0.0f;
        const int o = wrap(outPos + i);
        const int in = wrap(start + i);
        for (int ch = 0; ch < channels; ++ch)
            outRing[ch][o] = outRing[ch][o] * fout + inRing[ch][in] * fin;
    }

    lastCut = start + static_cast<int>(blk);
    outWrite += static_cast<int>(blk);
    // The output moved back by `moved` frames; the input follows by the same
    // amount at the rate, so every block keeps the tempo.
    inReadPos += static_cast<double>(blk) * effRate;
    inReadPos -= static_cast<double>(moved) * effRate;
    return true;
}
