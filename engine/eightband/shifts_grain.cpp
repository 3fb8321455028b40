// The band shifter's grain engine: granular pitch shifting by overlap-add.
// A grain reads the input from inConsumed at speed grainRatio, fades its read
// in, and is overlap-added onto the previous grain's tail; grainCommit samples
// of each grain are committed and the input start advances by as many, so
// input and output time advance alike while the pitch follows the ratio.
// Input a grain reads a second time is blended into the visit diffuser;
// committed samples can pass the output all-pass chain.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/denormal.h"
#include "effects/reverb/reverbcells.h"
#include "eightband/ewlfo.h"
#include "eightband/shifts.h"

namespace {

constexpr int R = shifts::ringSize;

// Takes the remainder directly, so the count must not be negative: a negative one would give a
// negative index.
int ringAt(int64_t i) { return static_cast<int>(i % R); }
int after(int i) { return i + 1 == R ? 0 : i + 1; }

// Rounds up to a multiple of 16: 100 becomes 112, while 96 stays 96.
int ceil16(double x)
{
    return static_cast<int>(std::ceil(x / 16)) * 16;
}

// One all-pass stage of the visit diffuser.
float diffuse(float* buf, int length, int& pos, float g, float x)
{
    // The cell is read before it is overwritten, so z is the value stored length calls ago. Each
    // stage needs its own buffer and position.
    const float z = buf[pos];
    buf[pos] = x + z * g;
    if (++pos >= length)
        pos = 0;
    return z - x;
}

float cubicRead(const float* ring, int i, float t)
{
    // Four-point cubic through the ring: t = 0 gives y1 and t = 1 gives y2, so neighbouring
    // segments join without a step.
    const float y0 = ring[i == 0 ? 0 : i - 1];
    const float y1 = ring[i];
    const float y2 = ring[after(i)];
    const float y3 = ring[after(after(i))];
    const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
    const float b = y0 - 2.5f * y1 + 2 * y2 - 0.5f * y3;
    const float c = -0.5f * y0 + 0.5f * y2;
    return (a * t + b) * t * t + c * t + y1;
}

} // namespace

bool shifts::tryProcess(int want)
{
    return tryProcessS(want);
}

// Starts a grain or goes on with a paused one. False means that no grain is pending and the input
// is too short for a new one. A resumed grain keeps the wantOutput already stored, because want is
// read only when a grain starts.
bool shifts::tryProcessS(int want)
{
    if (resumePos != -1) {
        contProcess();
        return true;
    }
    curGrainLen = static_cast<int>(grainLen);
    nextFadeIn = fadeInLen;
    nextOverlap = overlapLen;
    const double r = bandMode || lookaheadAtMaxRatio ? maxRatio : ratio;
    // The input a whole grain may read at ratio r, rounded up. A grainLen of 1000 at 1.5 gives
    // 1500, rounded to 1504, and the test below asks for 1508 unread samples.
    int64_t need = ceil16(grainLen * r);
    if (extraLookahead && firstGrain)
        need += 1024;
    if (static_cast<double>(inCount) - inConsumed < need + 4)
        return false;
    firstGrain = 0;
    // Has to come before the commit length is worked out, since the search can replace both
    // curGrainLen and nextOverlap.
    if (searchAmount > 0)
        spliceSearch();
    // The last nextOverlap samples stay uncommitted as the tail the next grain mixes with. A
    // length of 1024 with an overlap of 256 commits 768 and leaves 256.
    grainCommit = static_cast<int>(curGrainLen - nextOverlap);
    // A grain has to commit something, or inConsumed would stand still and the loop in
    // outputAvailable would not end. With an overlap of 256 the length becomes 288 and the commit
    // 32.
    if (grainCommit < 1) {
        curGrainLen = static_cast<int>(nextOverlap + 32);
        grainCommit = 32;
    }
    readPos = inConsumed;
    grainWrite0 = outWriteIdx;
    grainWrite1 = after(outWriteIdx);
    clearDiffusers();
    wantOutput = want;
    beginProcess();
    // Comes after the grain has run or paused. A paused grain survives it, because readPos and the
    // visit marks are lowered too and the ring indices do not change.
    rebaseInput();
    return true;
}

// Picks the grain length whose splice reads the most alike at the join.
void shifts::spliceSearch()
{
    const float ov = nextOverlap;
    const int span = std::max(0, static_cast<int>(grainLen - ov - searchMin));
    const int start = ceil16(ov + searchMin + span * searchStart);
    float best = 0;
    int chosen = -1;
    const float* in = inRing[0];
    // Candidates stay below grainLen, so a chosen grain never needs more input than tryProcessS
    // has already checked for.
    for (int c = start; c < grainLen - searchTail; c += 32) {
        // The read position can lie before the start of the stream once the overlap is taken off;
        // the clamp keeps ringAt's argument from going negative.
        int a = ringAt(std::max<int64_t>(0, static_cast<int64_t>(readPos + (c - curOverlap))));
        int b = ringAt(std::max<int64_t>(0, static_cast<int64_t>(readPos + (c - curOverlap) * ratio)));
        float score = 0;
        for (int k = 0; k < 64; ++k) {
            const float x = in[a], y = in[b];
            const float u = x > 0 ? std::cos(x) : -std::cos(x);
            const float v = y > 0 ? std::sin(y) : -std::sin(y);
            score += std::fabs(std::max(u, v) - std::min(u, v));
            a = after(a);
            b = after(b);
        }
        if (score >= best) {
            best = score;
            chosen = c;
        }
    }
    // There was no candidate between the start and the search tail, so the lengths set by
    // tryProcessS stand.
    if (chosen < 0)
        return;
    curGrainLen = chosen;
    // Fade and overlap shrink with the grain, in steps of 16: a length of 800 with a factor of
    // 0.25 gives 200, rounded up to 208. Both are taken over as the current values in grainEnd,
    // for the following grain.
    nextFadeIn = static_cast<float>(ceil16(chosen * fadeInFactor));
    nextOverlap = static_cast<float>(ceil16(chosen * overlapFactor));
}

void shifts::beginProcess()
{
    // The speed is latched here, so readPos keeps advancing evenly in a grain that pauses and
    // resumes after ratio has changed.
    grainRatio = ratio;
    resumePos = 0;
    pauseCount = 0;
    // The output ring is cleared lazily, ahead of the grains, until the grains
    // have written it once all round.
    if (!outClearedDone && outClearedUpTo < outCount + curGrainLen) {
        const int64_t k = outCount + curGrainLen - outClearedUpTo;
        const int from = static_cast<int>(outClearedUpTo);
        // Cut off at the ring's end. Reaching it sets the done flag, because clearing beyond the
        // first round would wipe output that is still to be mixed or read.
        const int upTo = outClearedUpTo + k > R - 1 ? R : static_cast<int>(outClearedUpTo + k);
        if (upTo == R)
            outClearedDone = 1;
        for (float* ring : outRing)
            if (ring != nullptr)
                std::memset(ring + from, 0, sizeof(float) * static_cast<size_t>(upTo - from));
        outClearedUpTo += k;
    }
    contProcess();
}

void shifts::contProcess()
{
    // Stereo output needs both chansOut and channels to be 2; other combinations run the mono loop
    // on ring 0.
    if (chansOut == 2 && channels == 2)
        chansIn == 2 ? grainLoop<0>() : grainLoop<1>();
    else
        grainLoop<2>();
}

// Variant 0: stereo in and out; 1: mono in, stereo out (the read value serves
// both channels, each through its own diffuser); 2: mono in and out.
template <int Variant> void shifts::grainLoop()
{
    constexpr bool stereoIn = Variant == 0;
    constexpr bool stereoOut = Variant != 2;
    const float* inL = inRing[0];
    const float* inR = stereoIn ? inRing[1] : inRing[0];
    float* outL = outRing[0];
    float* outR = stereoOut ? outRing[1] : nullptr;
    const bool diffusing = allpassType > 0 && visitOff == 0;
    const bool fullyWet = visitOverride && lfoActive();
    const bool chain = noOutputAllpass == 0 && allpassType == 2 && outAllpassOff == 0;
    const float g = diffFeedback;
    int w0 = grainWrite0, w1 = grainWrite1;

    // Each pass makes two neighbouring output samples, so grainPos, both write indices and
    // pauseCount advance per pair. The fade and overlap gains are worked out once per pair.
    for (grainPos = resumePos; grainPos < curGrainLen; grainPos += 2) {
        const double p0 = readPos, p1 = readPos + grainRatio;
        // Truncation serves as floor because read positions are not negative. From 10.5 at ratio
        // 1.5 the pair reads 10.5 and 12.0, giving fractions 0.5 and 0.
        const auto f0 = static_cast<int64_t>(p0), f1 = static_cast<int64_t>(p1);
        const int i0 = ringAt(f0), i1 = ringAt(f1);
        const auto t0 = static_cast<float>(p0 - static_cast<double>(f0));
        const auto t1 = static_cast<float>(p1 - static_cast<double>(f1));
        // curFadeIn was set when the previous grain ended, so the fade-in matches the tail that
        // grain left.
        const bool fading = grainPos < curFadeIn;
        float L0, L1, R0 = 0, R1 = 0;
        if (!hqInterp) {
            float fade = 1;
            if (fading) {
                readFade = grainPos * invCurFadeIn;
                fade = readFade;
            }
            const float a0 = (1 - t0) * fade, b0 = t0 * fade, a1 = (1 - t1) * fade, b1 = t1 * fade;
            L0 = inL[i0] * a0 + inL[after(i0)] * b0;
            L1 = inL[i1] * a1 + inL[after(i1)] * b1;
            if (stereoIn) {
                R0 = inR[i0] * a0 + inR[after(i0)] * b0;
                R1 = inR[i1] * a1 + inR[after(i1)] * b1;
            }
        } else {
            float gain = 1;
            if (fading) {
                readFade = grainPos * invCurFadeIn;
                gain = readFade;
            }
            // Up to ratio one a cubic read is enough. Above it, the samples one output step spans
            // are averaged, which damps content that would alias. With ratioInt 2, ratioFrac 0.5
            // and invRatio 0.4, the weights 1, 1 and 0.5 scale to a sum of 1.
            auto read = [&](const float* ring, int i, float t) {
                if (ratioAtMostOne)
                    return cubicRead(ring, i, t) * gain;
                const int e = i + ratioInt;
                float sum = 0;
                int k = i;
                for (; k < e; ++k)
                    sum += ring[ringAt(k)] * (1 - t) + ring[ringAt(k + 1)] * t;
                sum += (ring[ringAt(e)] * (1 - t) + ring[ringAt(e + 1)] * t) * ratioFrac;
                return sum * invRatio * gain;
            };
            L0 = read(inL, i0, t0);
            L1 = read(inL, i1, t1);
            if (stereoIn) {
                R0 = read(inR, i0, t0);
                R1 = read(inR, i1, t1);
            }
        }
        if (!stereoIn) {
            R0 = L0;
            R1 = L1;
        }

        if (diffusing) {
            float wet, dry;
            if (fullyWet) {
                wet = 1;
                dry = 0;
            } else {
                // The index is the distance still to go to visitEnd, so both tables need
                // visitFadeLen + 1 entries. With visitEnd 5000 and visitFadeLen 256, position 4900
                // gives 100, position 4000 gives 256 and any position from 5000 on gives 0.
                const int64_t idx = std::clamp<int64_t>(visitEnd - f0, 0, visitFadeLen);
                dry = visitDryTable[idx];
                wet = visitWetTable[idx] * visitWetGain;
            }
            // With no wet share the samples pass unscaled and the diffuser lines stand still.
            if (wet > 0) {
                float dL0 = L0 + vsa1, dL1 = L1 + vsa1, dR0 = R0 + vsa1, dR1 = R1 + vsa1;
                // Both samples of a pair go through the same delay line, so the earlier one has to
                // enter each stage first.
                for (int s = 0; s < diffStages; ++s) {
                    dL0 = diffuse(diffBufL[s], diffLenL[s], diffPosL[s], g, dL0);
                    dL1 = diffuse(diffBufL[s], diffLenL[s], diffPosL[s], g, dL1);
                    if (stereoOut) {
                        dR0 = diffuse(diffBufR[s], diffLenR[s], diffPosR[s], g, dR0);
                        dR1 = diffuse(diffBufR[s], diffLenR[s], diffPosR[s], g, dR1);
                    }
                }
                L0 = L0 * dry + dL0 * wet;
                L1 = L1 * dry + dL1 * wet;
                R0 = R0 * dry + dR0 * wet;
                R1 = R1 * dry + dR1 * wet;
            }
        }

        // The old tail fades out linearly under the new grain: with an overlap of 256, position 64
        // keeps 0.75 of it. The new samples already carry their fade-in from the read.
        if (grainPos < curOverlap) {
            const float keep = 1 - grainPos * invCurOverlap;
            outL[w0] = outL[w0] * keep + L0;
            outL[w1] = outL[w1] * keep + L1;
            if (stereoOut) {
                outR[w0] = outR[w0] * keep + R0;
                outR[w1] = outR[w1] * keep + R1;
            }
        } else {
            // Past the overlap the ring holds output from an earlier round, so it is overwritten,
            // not added to.
            outL[w0] = L0;
            outL[w1] = L1;
            if (stereoOut) {
                outR[w0] = R0;
                outR[w1] = R1;
            }
        }

        const bool committing = grainPos < grainCommit;
        // The tail is left out because the next grain still mixes into it and commits it then;
        // filtering it here would send it through the chain twice.
        if (committing && chain) {
            auto pass = [](allpass* const* stages, float x) {
                x += vsa1;
                for (int s = 0; s < diffStages; ++s)
                    x = stages[s]->process(x);
                return x;
            };
            outL[w0] = pass(outAllpassL, outL[w0]);
            outL[w1] = pass(outAllpassL, outL[w1]);
            if (stereoOut) {
                outR[w0] = pass(outAllpassR, outR[w0]);
                outR[w1] = pass(outAllpassR, outR[w1]);
            }
        }

        w0 = (w0 + 2) % R;
        w1 = (w1 + 2) % R;
        readPos += 2 * grainRatio;
        if (committing) {
            // When the count follows the input it stays put during the grain, and grainEnd sets it
            // from inConsumed.
            if (!outCountFromInput)
                outCount += 2;
            // Checked after every fourth pair, that is 8 committed samples. A wantOutput of -1
            // turns pausing off, and band mode runs its grains through.
            if (!bandMode && ++pauseCount >= 4) {
                pauseCount = 0;
                if (wantOutput != -1 && wantOutput < outputAvailableI()) {
                    // Enough for the caller: go on from here next time.
                    outWriteIdx = ringAt(outCount);
                    // The current pair is already written, so the grain resumes at the next one,
                    // with the write indices saved to match; readPos has moved on as a member.
                    resumePos = grainPos + 2;
                    grainWrite0 = w0;
                    grainWrite1 = w1;
                    return;
                }
            }
        }
    }
    grainWrite0 = w0;
    grainWrite1 = w1;
    grainEnd();
}

void shifts::grainEnd()
{
    resumePos = -1;
    // readPos is now where the grain's reading ended. The mark lies half an overlap before it and
    // decides, in the next grain, which input counts as read again.
    visitRef = static_cast<int64_t>(readPos - nextOverlap * 0.5);
    visitEnd = visitRef + visitInc;
    // Moves on by the commit, not by the distance read. At ratio 1.5 a grain of 1024 reads 1536
    // samples, but with a commit of 768 the next one starts 768 further on and reads the other
    // half again.
    inConsumed += grainCommit;
    // The output count follows the consumed input, both in the band's
    // samples, so the next grain starts where this one's commit ended.
    if (outCountFromInput)
        outCount = static_cast<int64_t>(inConsumed);
    outWriteIdx = ringAt(outCount);
    curFadeIn = nextFadeIn;
    curOverlap = nextOverlap;
    // A zero length gets an inverse of zero instead of a division by zero; the loop's position
    // tests then skip the fade or overlap.
    invCurFadeIn = curFadeIn > 0 ? 1 / curFadeIn : 0;
    invCurOverlap = curOverlap > 0 ? 1 / curOverlap : 0;
}

int shifts::outputAvailable(int want)
{
    // Stored before the loop because a resumed grain does not take it from the argument.
    wantOutput = want;
    while (tryProcess(want)) {
    }
    return std::max(0, outputAvailableI());
}

int shifts::outputAvailableI() const
{
    // Counted in full-rate frames: 100 unread samples at srQual 2 with an availLag of 10 give 190.
    // It can be negative, which outputAvailable clamps to 0.
    return static_cast<int>((outCount - outReadCount) * srQual - availLag);
}

// Makes the same input test as tryProcessS without starting a grain, but adds the 1024 extra
// samples whether or not it is the first grain. It overwrites the grain lengths, so it belongs
// between grains, not during a pause.
bool shifts::tryProcessTestSync()
{
    curGrainLen = static_cast<int>(grainLen);
    nextFadeIn = fadeInLen;
    nextOverlap = overlapLen;
    const double r = bandMode || lookaheadAtMaxRatio ? maxRatio : ratio;
    int64_t need = ceil16(grainLen * r);
    if (extraLookahead)
        need += 1024;
    return static_cast<double>(inCount) - inConsumed >= need + 4;
}

void shifts::eqToOutputBuf()
{
    // Whole samples only: a fraction in inConsumed stays there, and both counters advance by the
    // same n.
    const auto n = static_cast<int>(static_cast<double>(inCount) - inConsumed);
    const auto from = static_cast<int64_t>(inConsumed);
    for (int c = 0; c < chansIn; ++c)
        for (int i = 0; i < n; ++i)
            outRing[c][ringAt(outCount + i)] = inRing[c][ringAt(from + i)];
    inConsumed += n;
    outCount += n;
}

void shifts::outNULLTest()
{
    if (outNulled)
        return;
    outNulled = 1;
    // Clears R + 1 cells, so each output ring must be allocated with at least one cell more than
    // ringSize.
    for (float* ring : outRing)
        if (ring != nullptr)
            std::memset(ring, 0, sizeof(float) * (R + 1));
}

void shifts::outputEQOnly(float** p, int start, int n)
{
    for (int i = 0; i < n; ++i)
        p[0][start + i] = inRing[0][i % R];
}

// Lowers the input counters by whole rings at every processing rate once
// both pass the limit, so every ring position and every compared difference
// stays as it was. With the output count following the input, the output
// counters move with them.
void shifts::rebaseInput()
{
    if (inCount <= rebaseAbove || inConsumed <= rebaseAbove)
        return;
    // Four rings per step, so positions stay the same even after division by a rate of 2 or 4. A
    // room of 9.5 rings lowers the counters by 8.
    constexpr int64_t unit = 4 * static_cast<int64_t>(R);
    // inCount must not drop below startThreshold, or effOutputDone would take the band for one
    // that has not started and hold its output back.
    int64_t room = std::min(static_cast<int64_t>(inConsumed), inCount - startThreshold);
    // Keeps the delayed tap of outputStage from falling below zero, where it would be clamped to
    // the ring's start.
    if (outCountFromInput)
        room = std::min(room, outReadCount - lookaheadComp);
    const int64_t by = room / unit * unit;
    if (by <= 0)
        return;
    inCount -= by;
    inConsumed -= static_cast<double>(by);
    readPos -= static_cast<double>(by);
    modCount -= by;
    visitRef -= by;
    visitEnd -= by;
    if (outCountFromInput)
        rebaseOutput(by);
}

void shifts::rebaseOutput(int64_t by)
{
    outCount -= by;
    outReadCount -= by;
    outClearedUpTo -= by;
    savedReadCount -= by;
}

void shifts::rebaseOutputPair()
{
    if (outCountFromInput || outCount <= rebaseAbove || outReadCount <= rebaseAbove)
        return;
    // These counters index only the output rings, so single rings are a fine enough step. The same
    // two limits apply as for the input, with outCount compared to the threshold for presets 1 and
    // 2, as in effOutputDone.
    int64_t room = outReadCount - lookaheadComp;
    if (startThreshold != 0 && (preset == 1 || preset == 2))
        room = std::min(room, outCount - startThreshold);
    const int64_t by = room / R * R;
    if (by > 0)
        rebaseOutput(by);
}
