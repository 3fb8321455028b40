// The band shifter's output stage: gain and pan with slew limiting and the
// band LFO, phaser, drive or wavefolding distortion, compressor, feedback
// ring with its own limiter, and the return to the full rate for bands that
// run at a reduced rate; and the effects on the band's input: feedback and
// amplitude modulation by another band.
#include <algorithm>
#include <cmath>

#include "effects/phaser.h"
#include "effects/splitfilter.h"
#include "effects/zmcompress.h"
#include "eightband/eightweight.h"
#include "eightband/ewlfo.h"
#include "eightband/shifts.h"

namespace {

constexpr int R = shifts::ringSize;

int after(int i) { return i + 1 == R ? 0 : i + 1; }

// Moves towards the goal without passing it: from 0.50 to 0.52 in steps of 0.015 gives 0.515, then
// exactly 0.52. Landing exactly lets scaleBlock's comparison find the gain settled.
double approach(double x, double goal, double step)
{
    if (x < goal)
        return std::min(goal, x + step);
    if (x > goal)
        return std::max(goal, x - step);
    return x;
}

int rateIndex(int srQual) { return srQual == 4 ? 2 : srQual == 2 ? 1 : 0; }

} // namespace

bool shifts::lfoActive() const
{
    return lfo != nullptr && lfo->amount > 0;
}

// Tells whether n full-rate frames can be taken without overrunning the output. With a threshold,
// the band must also have started. At srQual 4 and phase 0, 10 frames need 3 waiting samples: 2
// would cover just 8 frames.
bool shifts::effOutputDone(int n) const
{
    const int64_t waiting = outCount - outReadCount;
    if (startThreshold == 0)
        return waiting >= n;
    const int64_t started = preset == 1 || preset == 2 ? outCount : inCount;
    return started >= startThreshold && waiting * srQual >= n && waiting >= ringBlock(n);
}

void shifts::outputAddStEff(float** bus, int start, int n, int busChannels, float& peak)
{
    if (!effOutputDone(n))
        return;
    // Measured before the output stage, which scales the ring in place and moves outReadIdx on.
    outputAddStEffDisp(bus, start, n, peak);
    outputAddSt(bus, start, n, busChannels);
}

void shifts::outputAddStEffDisp(float**, int, int n, float& peak) const
{
    // Looks at one ring sample in 16 and stops at the ring's end, so the result is a rough level
    // and not the exact maximum.
    const int end = std::min(R, outReadIdx + ringBlock(n));
    for (int i = outReadIdx; i < end; i += 16)
        peak = std::max(peak, outRing[0][i]);
}

void shifts::outputAddSt(float** bus, int start, int n, int busChannels)
{
    if (chansOut == 2) {
        outputAddStS(bus, start, n);
    } else {
        outputAddStM(bus, start, n);
        // The copy replaces what channel 1 held in this range, after the band was added to channel
        // 0.
        if (busChannels == 2)
            std::copy(bus[0] + start, bus[0] + start + n, bus[1] + start);
    }
}

void shifts::outputAddMute(float**, int n, float&)
{
    if (!effOutputDone(n))
        return;
    // Moves the counters just as outputStage does while leaving the audio alone, so a band that is
    // unmuted carries on at the right place and rate phase. ringBlock has to be read before
    // upPhase changes.
    outReadCount += ringBlock(n);
    upPhase = (upPhase + n) % srQual;
    outReadIdx = static_cast<int>(outReadCount % R);
    rebaseOutputPair();
}

void shifts::pannow_panLR()
{
    // Balance law: the side panned towards stays at 1 and the other falls linearly. A pan of -0.25
    // gives 1 on the left and 0.75 on the right.
    const double p = panSmoothed;
    if (p < 0) {
        panGainL = 1;
        panGainR = static_cast<float>(1 + p);
    } else if (p > 0) {
        panGainR = 1;
        panGainL = static_cast<float>(1 - p);
    } else {
        panGainL = panGainR = 1;
    }
}

// Gain and pan (pan only in stereo) over the block from the tap, in place.
void shifts::scaleBlock(int block, bool stereo)
{
    const bool lfoOn = lfoActive();
    const bool panLfo = stereo && lfoOn && lfoTarget == 1;
    const bool gainLfo = lfoOn && lfoTarget == 2;
    // Under the LFO the goal is the last value it gave, kept in a member so that a new block
    // continues towards it.
    double gainGoal = gainLfo ? lfoGainTarget : effGain;
    double panGoal = panLfo ? lfoPanTarget : panTarget;
    float* L = outRing[0];
    float* Rr = stereo ? outRing[1] : nullptr;
    int idx = outTapIdx;
    const bool moving = effGain != gainSmoothed || (stereo && panTarget != panSmoothed) || gainLfo || panLfo;
    // Gain and pan have arrived, so constant factors serve the whole block. The pan gains are
    // still those of the last pannow_panLR call, which is why each change of panSmoothed has to be
    // followed by one.
    if (!moving) {
        const auto gl = static_cast<float>(gainSmoothed * (stereo ? panGainL : 1));
        const auto gr = static_cast<float>(gainSmoothed * panGainR);
        for (int i = 0; i < block; ++i, idx = after(idx)) {
            L[idx] *= gl;
            if (stereo)
                Rr[idx] *= gr;
        }
        return;
    }
    // The step is scaled by the rate divisor, since a reduced-rate band has fewer samples in the
    // same time and would otherwise glide more slowly.
    const double maxStep = smoothStep * srQual;
    for (int i = 0; i < block; ++i, idx = after(idx)) {
        // The LFO moves on every second ring sample, hence the increment of 2 * srQual full-rate
        // frames. The counter is a member, so the rhythm carries over between blocks of odd
        // length.
        if ((gainLfo || panLfo) && ++lfoDecimation > 1) {
            lfoDecimation = 0;
            if (gainLfo)
                gainGoal = lfoGainTarget = std::max(0.0, effGain * lfo->incrementAndGet(2 * srQual, 1, 1));
            if (panLfo)
                panGoal = lfoPanTarget = std::clamp(panTarget + lfo->incrementAndGet(2 * srQual, 1, 0), -1.0, 1.0);
        }
        // The slew also runs between LFO updates, which turns the LFO's steps into short ramps.
        gainSmoothed = approach(gainSmoothed, gainGoal, maxStep);
        if (stereo && panSmoothed != panGoal) {
            panSmoothed = approach(panSmoothed, panGoal, maxStep);
            pannow_panLR();
        }
        L[idx] *= static_cast<float>(gainSmoothed * (stereo ? panGainL : 1));
        if (stereo)
            Rr[idx] *= static_cast<float>(gainSmoothed * panGainR);
    }
}

// Ring samples the next n full-rate frames take: one at each frame whose
// phase of the rate divisor is 0 (n / srQual when whole blocks come).
int shifts::ringBlock(int n) const
{
    if (srQual == 1)
        return n;
    // Frames until the phase next reaches 0. With srQual 4, upPhase 1 and n = 10 the first is
    // frame 3, then frame 7, so 2 samples are taken. A block too short to reach phase 0 takes
    // none.
    const int first = (srQual - upPhase) % srQual;
    return first >= n ? 0 : 1 + (n - 1 - first) / srQual;
}

// Adds n full-rate frames of output channel c from the tap; reduced-rate
// bands are interpolated back up, one ring sample behind. The phase carries
// over between calls, so blocks of any length join.
void shifts::addToBus(float** bus, int start, int n, int c)
{
    const float* ring = outRing[c];
    float* out = bus[c] + start;
    int idx = outTapIdx;
    if (srQual == 1) {
        for (int i = 0; i < n; ++i, idx = after(idx))
            out[i] += ring[idx];
        return;
    }
    float& prev = prevOut[c];
    float& cur = curOut[c];
    const float q = static_cast<float>(srQual);
    // A local copy, so that the second channel starts from the same phase; outputStage advances
    // the member once both are done.
    int phase = upPhase;
    for (int j = 0; j < n; ++j) {
        // Phase 0 fetches the next ring sample but still puts out the previous one. At srQual 4
        // the following frames mix in 0.25, 0.5 and 0.75 of the new sample, which then becomes
        // prev. The number of fetches equals ringBlock(n).
        if (phase == 0) {
            cur = ring[idx];
            idx = after(idx);
            out[j] += prev;
        } else {
            const float w = static_cast<float>(phase) / q;
            out[j] += prev * (1 - w) + cur * w;
        }
        if (++phase == srQual) {
            phase = 0;
            prev = cur;
        }
    }
}

void shifts::outputAddStS(float** bus, int start, int n)
{
    outputStage(bus, start, n, true);
}

void shifts::outputAddStM(float** bus, int start, int n)
{
    outputStage(bus, start, n, false);
}

// Gain (and in stereo pan), phaser, distortion and the feedback store on the
// block from the tap, then the block onto the bus.
void shifts::outputStage(float** bus, int start, int n, bool stereo)
{
    // Fixed before upPhase moves: the effects call ringBlock again with the same phase and must
    // get the same length.
    const int block = ringBlock(n);
    // With a lookahead compensation the block is taken that many samples behind the read position.
    // Near the start, where that would be negative, the tap stays at 0.
    outTapIdx = lookaheadComp >= 1 ? static_cast<int>(std::max<int64_t>(0, outReadCount - lookaheadComp) % R)
                                   : outReadIdx;
    // Jumps straight to the goals once, without a glide; the flag is then dropped so that later
    // changes are slewed.
    if (gainSnap) {
        gainSmoothed = effGain;
        if (stereo) {
            panSmoothed = panTarget;
            pannow_panLR();
        }
    }
    gainSnap = 0;
    scaleBlock(block, stereo);
    phaser(n);
    distortionProcess(n);
    storeFeedback(n);
    addToBus(bus, start, n, 0);
    if (stereo)
        addToBus(bus, start, n, 1);
    // Comes after both channels and all effects, since each of them works from the old phase and
    // position.
    upPhase = (upPhase + n) % srQual;
    outReadCount += block;
    outReadIdx = (outReadIdx + block) % R;
    rebaseOutputPair();
}

// ---- Phaser and distortion ---------------------------------------------------

void shifts::phaser(int n)
{
    if (lfoTarget != 3 || !lfoActive() || phasers[0] == nullptr)
        return;
    int idx = outTapIdx;
    for (int i = 0, block = ringBlock(n); i < block; ++i, idx = after(idx)) {
        // One LFO step per ring sample, outside the channel loop, so both channels are swept by
        // the same value.
        const float v = lfo->incrementAndGetwCounter(srQual, 1, 1, 2);
        for (int c = 0; c < chansOut; ++c)
            if (phasers[c] != nullptr)
                outRing[c][idx] = phasers[c]->UpdateWPos(v, outRing[c][idx]);
    }
}

void shifts::distortionProcess(int n)
{
    if (!bandMode)
        return;
    int idx = outReadIdx;
    for (int i = 0, block = ringBlock(n); i < block; ++i, idx = after(idx)) {
        if (distAmount == 0) {
            for (int c = 0; c < chansOut; ++c)
                outRing[c][idx] *= drive;
            continue;
        }
        float amount = distAmount, clean = distClean;
        // With drive above 1 the amount is squeezed into a narrower range and the clean share
        // fills up the rest: a distAmount of 0.5 gives 0.45 and 0.55.
        if (drive > 1) {
            amount = 0.1f + 0.7f * distAmount;
            clean = 1 - amount;
        }
        float raw[2] = {};
        // Folds the sample again and again until no channel exceeds 2. With amount 1, clean 0 and
        // drive 1, an input of 0.6 becomes 1.8 and folds to 0.2 in one pass; 0.9 becomes 2.7,
        // folds to 0.7 and takes a second pass, which leaves it at 0.7.
        for (int pass = 0; pass < 4000; ++pass) {
            // Drive multiplies in the first 50 passes at most; after that the gain is 1, so that
            // the folding can settle.
            const float g = pass < 50 && drive > 1 ? drive : 1;
            bool overflow = false;
            for (int c = 0; c < chansOut; ++c) {
                float t = outRing[c][idx];
                if (pass == 0) {
                    raw[c] = t;
                    t = 3 * t;
                }
                float a = std::fabs(t);
                // One loud channel sends both through another pass, so the channels always get the
                // same number of passes.
                if (a > 2)
                    overflow = true;
                if (a > 1)
                    a = 2 - a;
                const float s = std::copysign(a, t);
                outRing[c][idx] = (s * amount + clean * t) * g;
            }
            if (!overflow) {
                for (int c = 0; c < chansOut; ++c) {
                    float& x = outRing[c][idx];
                    // A drive above 1 has already acted within the passes; a lower one is applied
                    // here as a plain gain.
                    if (drive <= 1)
                        x *= drive;
                    // raw was saved before the threefold gain, so the dry share is the undistorted
                    // sample.
                    if (distMixOn)
                        x = x * distWet + raw[c] * distDry;
                }
                break;
            }
        }
    }
}

// ---- Compressor ---------------------------------------------------------------

void shifts::prepareCompressors(bool withPostFilter)
{
    // Makes one compressor for each rate divisor and channel count. Existing ones are kept, so
    // repeated calls allocate nothing new, and enableCompressionInit can pick one without
    // allocating.
    for (int q : {1, 2, 4})
        for (int ch = 1; ch <= channels; ++ch) {
            zmcompress*& c = compressorPool[rateIndex(q)][ch - 1];
            if (c != nullptr)
                continue;
            c = new zmcompress(sampleRate / q, ch, 0);
            if (withPostFilter)
                c->enablePostFilterInit(0, 50);
        }
}

void shifts::enableCompressionInit()
{
    zmcompress* c = compressorPool[rateIndex(srQual)][std::clamp(chansOut, 1, 2) - 1];
    // Attached first, because the two setters at the end do nothing while compressor is null. An
    // empty pool slot leaves the band without compression.
    compressor = c;
    if (c == nullptr)
        return;
    // Back to the state of a new compressor, then the band's set-up.
    c->setParamI(0, 0);
    c->setParamI(2, 0);
    c->setParamI(4, 0);
    c->setParamF(9, 0);
    c->setParamF(10, 0);
    c->baseDelay = 0;
    if (c->postFilter != nullptr) {
        c->postFilter->filterOn = true;
        c->postFilter->setType(0);
        c->postFilter->setFrequency(0, 50);
        c->postFilter->reset();
    }
    c->initGeneralLimiter();
    c->setParamF(4, 0.006f);
    c->setParamI(1, 1);
    c->setParamI(3, 1);
    c->reset();
    setCompressionSpeed(compSpeed);
    setCompressionAmount(compAmount);
}

void shifts::compressionUninit()
{
    // Just detaches it: the object stays in the pool for the next enableCompressionInit.
    compressor = nullptr;
}

void shifts::setCompressionSpeed(float s)
{
    compSpeed = s;
    compressionParamsUpdated();
}

void shifts::setCompressionAmount(float a)
{
    compAmount = a;
    compressionParamsUpdated();
}

void shifts::setCompressionParams(float attack, float release)
{
    compAttack = attack;
    compRelease = release;
    compressionParamsUpdated();
}

void shifts::compressionParamsUpdated()
{
    zmcompress* c = compressor;
    if (c == nullptr)
        return;
    // Turns amount and speed into compressor parameters, each capped. An amount of 0.5 gives 3.25,
    // 1 and 0.45 for parameters 5, 3 and 2. Above 0.5 parameter 2 falls steeply, to 0.04 at full
    // amount, and the two pieces meet at 0.5 without a jump.
    const float p = compAmount, s = compSpeed;
    c->setParamF(5, std::min(1.0f, 1.3f * p) * 5);
    c->setParamF(3, std::min(1.0f, 2 * p));
    c->setParamF(2, 0.5f * (p > 0.5f ? 0.9f - (p - 0.5f) * 2 * 0.82f : 0.9f));
    const float a0 = std::min(1.0f, compAttack * s * 3);
    c->setParamF(0, a0);
    const float a1 = std::min(1.0f, compRelease * s * 3);
    c->setParamF(1, a1);
    if (!compTune)
        return;
    // Parameter 5 is turned off when attack and release are both long enough, or when the tuning
    // frequency is 650 or more and not forced. Otherwise parameter 12 is set too, with a smaller
    // offset for a short attack.
    if ((a0 >= 0.16f && a1 >= 0.2f) || (!compTuneForce && compTuneFreq >= 650)) {
        c->setParamI(5, 0);
    } else {
        c->setParamI(5, 1);
        c->setParamF(12, compTuneBase + (a0 < 0.16f ? 130 : 180));
    }
}

void shifts::compression(int n)
{
    if (compAmount <= 0 || compressor == nullptr)
        return;
    const int block = ringBlock(n);
    // The compressor takes contiguous samples, so a block across the ring's end is split: 256
    // samples starting 100 before the end go as 100 and then 156. The order matters, because the
    // compressor carries its state from one call to the next.
    const int first = std::min(block, R - outReadIdx);
    float* at[2] = {outRing[0] + outReadIdx, outRing[1] ? outRing[1] + outReadIdx : nullptr};
    compressor->process(at, first);
    if (block > first) {
        float* wrapped[2] = {outRing[0], outRing[1]};
        compressor->process(wrapped, block - first);
    }
}

// ---- Feedback -------------------------------------------------------------------

void shifts::setFeedbackParams(float delayFactor, float amount)
{
    // A new delay or switching between off and on restarts the ring, so addFeedbackSub waits for
    // the delay to fill again. A change from one positive amount to another keeps the stored
    // audio.
    if (delayFactor != fbDelayFactor || (amount > 0 && fbAmount == 0) || (amount == 0 && fbAmount > 0)) {
        fbPeak = 1;
        fbWriteCount = fbReadCount = 0;
    }
    fbDelayFactor = delayFactor;
    fbAmount = amount;
}

void shifts::storeFeedback(int n)
{
    if (fbRing[0] == nullptr || fbAmount <= 0)
        return;
    // Limiter threshold, relative to the band's gain. With effGain 1 it is 2 at a distAmount of 0
    // or 1, and 5 at 0.5.
    const double T = distAmount <= 0 ? effGain * 2 : effGain * 2 * distAmount + (1 - distAmount) * effGain * 8;
    const int block = ringBlock(n);
    int idx = outTapIdx;
    int w = static_cast<int>(fbWriteCount % R);
    for (int i = 0; i < block; ++i, idx = after(idx), w = after(w)) {
        const float left = outRing[0][idx];
        // When the output has no second ring, the left sample feeds both feedback channels.
        const float right = chansIn == 2 && outRing[1] ? outRing[1][idx] : left;
        const double a = chansIn == 2 ? (std::fabs(left) + std::fabs(right)) * 0.5 : std::fabs(left);
        if (++fbDecimation > 3) {
            fbDecimation = 0;
            fbPeak = std::max(fbPeak * 0.99985, a);
            // The peak is updated on every fourth sample. Above the threshold the gain moves 1% of
            // the way to 1 / (1 + excess): a peak of 3 over a threshold of 2 aims at 0.5, so a
            // gain of 1 becomes 0.995. Below it the gain recovers far more slowly and stops at
            // about 0.99.
            if (fbPeak > T)
                fbGain = fbGain * 0.99 + 0.01 / (1 + (fbPeak - T));
            else if (fbGain < 0.99f)
                fbGain = fbGain * 0.9997 + 0.0003;
        }
        fbRing[0][w] = static_cast<float>(left * fbGain);
        if (chansIn == 2 && fbRing[1] != nullptr)
            fbRing[1][w] = static_cast<float>(right * fbGain);
    }
    fbWriteCount += block;
    if (fbWriteCount > rebaseAbove && fbReadCount > rebaseAbove) {
        // Both counters drop by the same whole rings, so the ring positions and the delay between
        // them are unchanged.
        const int64_t by = fbReadCount / R * R;
        fbWriteCount -= by;
        fbReadCount -= by;
    }
}

void shifts::addFeedback(int n)
{
    if (fbAtCrossover)
        return;
    // Counts back from inCount, so the block's input must already be in the ring and counted.
    const int64_t pos = inCount - n;
    addFeedbackSub(inRing, pos < 0 ? 0 : static_cast<int>(pos % R), n / srQual, R, false);
}

void shifts::addFeedbackSub(float** bufs, int pos, int count, int wrap, bool repeat)
{
    if (fbRing[0] == nullptr || fbAmount <= 0)
        return;
    // Nothing is mixed in until the store runs ahead by the delay: a startThreshold of 4096 with a
    // factor of 0.5 waits for 2048 samples.
    if (static_cast<float>(fbWriteCount - fbReadCount) < startThreshold * fbDelayFactor)
        return;
    double q = effGain;
    if (distAmount > 0)
        q *= 1 - 0.5 * distAmount;
    // Gain above 1 is divided out again, so that a loud band does not raise its own feedback. An
    // effGain of 4 with a distAmount of 0.5 gives 3, so the feedback is scaled by a third; results
    // up to 1 leave it alone.
    q = q <= 1 ? 1 : 1 / q;
    q *= fbAmount;
    const auto gain = static_cast<float>(q);
    const int inputs = std::min(chansIn, channels);
    int read = static_cast<int>(fbReadCount % R);
    if (!repeat || srQual == 1) {
        for (int i = 0; i < count; ++i, read = after(read)) {
            for (int c = 0; c < inputs; ++c)
                bufs[c][pos] += fbRing[c][read] * gain;
            if (++pos >= wrap)
                pos = 0;
        }
        fbReadCount += count;
        return;
    }
    // Each feedback sample reaches srQual full-rate positions.
    for (int i = 0; i < count / srQual; ++i, read = after(read)) {
        for (int c = 0; c < inputs; ++c)
            for (int k = 0; k < srQual; ++k)
                bufs[c][(pos + k) % wrap] += fbRing[c][read] * gain;
        pos += srQual;
        if (pos >= wrap)
            pos -= wrap;
    }
    fbReadCount += count / srQual;
}

// ---- Modulation of the input by another band ------------------------------------

void shifts::modulate(eightWeight* owner, int)
{
    // The input that has arrived since the last call; the block length passed in is not used.
    const int64_t m = inCount - modCount;
    const shifts* source = nullptr;
    if (owner != nullptr && modSource >= 0 && modSource < owner->bandCount)
        source = owner->bands[modSource];
    // Both bands must run at the full rate, since one counter indexes both input rings. Skipped
    // samples still count as handled, otherwise switching modulation on later would apply it to
    // old input.
    if (!modEnabled || source == nullptr || modDepth == 0 || srQual >= 2 || source->srQual > 1) {
        modCount += m;
        return;
    }
    if (modMode == 0)
        modulateEnvelope(*source, m);
    else if (modMode == 1)
        modulateSign(*source, m);
    modCount += m;
}

void shifts::modulateEnvelope(const shifts& source, int64_t m)
{
    const bool both = chansIn == 2 && source.channels == 2;
    // Before the start of the stream the source is read from position 0, while the target index
    // wraps to the ring's end: a modCount of -5 gives 0 and R - 5.
    int from = static_cast<int>(std::max<int64_t>(0, modCount) % R);
    int at = static_cast<int>(((modCount % R) + R) % R);
    const int W = std::max(1, envWinLength);
    for (int64_t i = 0; i < m; ++i, from = after(from), at = after(at)) {
        double x = std::fabs(source.inRing[0][from]);
        if (both)
            x = (x + std::fabs(source.inRing[1][from])) * 0.5;
        double M;
        // A running mean over W samples, taken before the new one is added. The oldest value
        // leaves the sum before its cell is overwritten. Until the window has filled once, the
        // mean covers the samples so far, and the very first uses itself.
        if (envFull) {
            M = envSum / W;
            envSum -= envWin[envPos];
        } else {
            M = envPos > 0 ? envSum / envPos : x;
        }
        envSum += x;
        envWin[envPos] = static_cast<float>(x);
        if (++envPos >= W) {
            envPos = 0;
            envFull = 1;
        }
        if (M > env)
            env += envAttack;
        else if (M < env)
            env -= envRelease;
        // The envelope is measured against its own slowly decaying peak, so the depth does not
        // depend on the source's level. An env of 0.2 under a peak of 0.4 gives 0.5 of modDepth
        // plus the offset. The floor of 0.0001 prevents a division by zero in silence.
        envPeak = std::max(envPeak * 0.9998, env);
        const auto gain = static_cast<float>(env / std::max(0.0001, envPeak) * modDepth + modOffset);
        for (int c = 0; c < chansIn; ++c)
            inRing[c][at] *= gain;
    }
}

void shifts::modulateSign(const shifts& source, int64_t m)
{
    const bool both = chansIn == 2 && source.channels == 2;
    int from = static_cast<int>(std::max<int64_t>(0, modCount) % R);
    int at = static_cast<int>(((modCount % R) + R) % R);
    for (int64_t i = 0; i < m; ++i, from = after(from), at = after(at)) {
        double x = source.inRing[0][from];
        if (both)
            x = (x + source.inRing[1][from]) * 0.5;
        // The source counts only by its sign, with zero as positive. env ramps towards -1 or 1 at
        // the attack and release steps and stops there, so a slow step rounds the switching. Both
        // modulation modes share env.
        const double sigma = x < 0 ? -1 : 1;
        env = sigma > env ? std::min(sigma, env + envAttack) : std::max(sigma, env - envRelease);
        const auto gain = static_cast<float>(env * modDepth + modOffset);
        for (int c = 0; c < chansIn; ++c)
            inRing[c][at] *= gain;
    }
}
