// The modulated reverb model: construction, controls, processing and the
// comb display.
#include "effects/reverb/revmodel.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstring>

#include "core/dcomp.h"
#include "core/denormal.h"
#include "core/zeroedblock.h"
#include "effects/leveldisplay.h"
#include "effects/reverb/lfoEnv.h"
#include "eightband/shifts.h"
#include "vorta.h"

namespace {
// The longest tail an effect chain keeps running (300 s at 44100 Hz). A room
// size of 1 or more never decays, so the tail is bounded by it.
constexpr int kTailCapFrames = 13230000;
} // namespace

revmodel::revmodel(int rate, int mode) : sampleRate(rate), lfoMode(mode), mtx(newmut())
{
    // The trailing () zeroes the tables, so a preset nobody has loaded has a comb count of 0, on
    // which updateLFOPreset returns and leaves the network as it is.
    presetInts = new int[presetCount][groups][rows][columns]();
    presetDoubles = new double[presetCount][groups][rows][columns]();
    limiter = dcomp_create(sampleRate, 2, 1);
    dcomp_setlookahead(limiter, 0);
    dcomp_setvalue(limiter, 0, 0.92f);
    dcomp_setvalue(limiter, 4, 0.96f);
    dcomp_setvalue(limiter, 1, 0.005f);
    dcomp_setvalue(limiter, 2, 5);
    dcomp_setvalue(limiter, 3, 1);
    // Only lfoMode 1 gets the blocks that processLFOSBlock writes to; in any other mode they stay
    // null, so processLFOS must not be called there.
    if (lfoMode == 1)
        for (float*& w : work)
            w = zeroedFloats(workFrames);
    // Has to come before the defaults: they end in updateLFOAdjust, which uses shifter[i] of each
    // comb in use without a null check.
    setModel(0);
    updateLFONoPresetDefaults();
    setwet(1);
    setroomsize(0.5f);
    setdry(0);
    setdamp(0.5f);
    setwidth(1);
    setmode(0);
}

revmodel::~revmodel()
{
    clean();
    dcomp_delete(limiter);
    destroymut(mtx);
    for (float* w : work)
        freethru(w);
    delete[] presetInts;
    delete[] presetDoubles;
}

// Can be called again: shifters and biquads are made only where the pointer is null, so a second
// call leaks nothing.
void revmodel::setModel(int)
{
    for (int i = 0; i < maxCells; ++i) {
        combL[i].setbuffer(3000);
        combR[i].setbuffer(3000);
        // Both sides are later given the same size and spread, so this mark is what sets the right
        // cells apart from the left ones.
        combR[i].spreadSide = 1;
        if (shifter[i] == nullptr)
            shifter[i] = new shifts(sampleRate, 1, 0);
        for (allpass* a : {&allpassL[i], &allpassR[i]}) {
            a->setbuffer(3000);
            a->setfeedback(0.5f);
        }
        allpassR[i].spreadSide = 1;
        // The biquad all-passes exist from the start: a preset that asks for
        // them then only selects them.
        if (biquadL[i] == nullptr) {
            biquadL[i] = new allpass;
            biquadR[i] = new allpass;
            biquadR[i]->spreadSide = 1;
            biquadL[i]->setMode(1, sampleRate);
            biquadR[i]->setMode(1, sampleRate);
        }
    }
    mute();
}

void revmodel::clean()
{
    // The pool owns the envelopes. `envelope` only points into it, so its entries are set to null
    // below and not deleted.
    for (auto& comb : envPool)
        for (auto& slot : comb)
            for (lfoEnv*& env : slot) {
                delete env;
                env = nullptr;
            }
    for (auto& comb : envelope)
        std::fill(std::begin(comb), std::end(comb), nullptr);
    for (int i = 0; i < maxCells; ++i) {
        delete shifter[i];
        delete biquadL[i];
        delete biquadR[i];
        shifter[i] = nullptr;
        biquadL[i] = biquadR[i] = nullptr;
    }
    // With both counts at 0, the loops over combs and all-passes no longer reach the deleted
    // shifters and biquads.
    numCombs = numAllpasses = 0;
}

void revmodel::updateLFONoPresetDefaults()
{
    const int tunings[5] = {330, 550, 770, 150, 990};
    const float spreads[5] = {8, 15, 23, 29, 3};
    numCombs = 5;
    for (int i = 0; i < 5; ++i) {
        combTuning[i] = tunings[i];
        combSpread[i] = spreads[i];
        // A zero shift makes processLFOSBlock skip the shifter and keeps the comb out of
        // shiftLatency.
        combShift[i] = {};
    }
    const int apTunings[3] = {220, 330, 440};
    const float apSpreads[3] = {4, 8, 13};
    numAllpasses = 3;
    for (int i = 0; i < 3; ++i) {
        apTuning[i] = apTunings[i];
        apSpread[i] = apSpreads[i];
        apMode[i] = 0;
    }
    combScale = 0.9;
    roomMin = 0.2;
    roomRange = 0.799;
    wett = 0.0075f;
    updateLFOAdjust();
}

void revmodel::setwett(float x)
{
    // Two straight lines that meet at wettMin for x = 0.5: the lower runs from 0, the upper goes
    // on to wettMax. With both limits at 0.5, x = 0.25 gives 0.25, and 0.00375 after the factor
    // 0.015.
    float w = x >= 0.5f ? static_cast<float>(wettMin + (x - 0.5) * 2 * (wettMax - wettMin))
                        : wettMin * 2 * x;
    w *= 0.015f;
    if (limiterOn)
        w *= 2;
    // lastWett still holds the previous call's level here, so the network is cleared once on the
    // change to zero and not again on each further zero.
    if (w == 0 && clearOnZeroWet && lastWett != 0)
        mute();
    wett = lastWett = w;
}

void revmodel::setroomsize(float x)
{
    // With roomMin 0.2 and roomRange 0.799, x = 0 gives 0.76 and x = 1 gives 0.9997, just under
    // the 1 at which the combs would stop decaying. New limits from a preset count from the next
    // call on.
    roomsize = static_cast<float>(static_cast<double>(0.7f) +
                                  static_cast<double>(0.3f) * (roomMin + x * roomRange));
}

// Passes a spread of 0 to both sides. The lengths last until the next updateLFOAdjust, which
// derives them from the tunings again.
void revmodel::setbuffersize(float x)
{
    for (int i = 0; i < numCombs; ++i) {
        combL[i].setbuffersize(x, 0);
        combR[i].setbuffersize(x, 0);
    }
    for (int i = 0; i < numAllpasses; ++i) {
        activeL(i).setbuffersize(x, 0, 0);
        activeR(i).setbuffersize(x, 0, 0);
    }
}

// The setters for wet, width, damping, room size and freeze only store their values; they reach
// the combs and the output mix when this runs.
void revmodel::update()
{
    // wet1 is a side's own share and wet2 the share of the other side; together they make wet.
    // Width 1 gives wet and 0, fully separate sides; width 0 gives wet / 2 twice, the same signal
    // on both.
    wet1 = wet * (width / 2 + 0.5f);
    wet2 = wet * (1 - width) / 2;
    // Frozen combs feed back everything without damping, so their content keeps circulating, while
    // a gain of 0 shuts out new input in the paths that scale by it.
    if (freezeMode >= 1) {
        roomsize1 = 1;
        damp1 = 0;
        gain = 0;
    } else {
        roomsize1 = roomsize;
        damp1 = damp;
        gain = 0.015f;
    }
    for (int i = 0; i < numCombs; ++i)
        for (comb* c : {&combL[i], &combR[i]}) {
            c->setfeedback(roomsize1);
            c->setdamp(damp1);
        }
}

void revmodel::mute()
{
    // Clearing the lines would end the sound that freezing is meant to keep.
    if (getmode() == 1)
        return;
    for (int i = 0; i < maxCells; ++i) {
        combL[i].mute();
        combR[i].mute();
        if (combShift[i].shiftAmount != 0 && shifter[i] != nullptr)
            shifter[i]->reset();
        for (lfoEnv* env : envelope[i])
            if (env != nullptr)
                env->reset();
        allpassL[i].mute();
        allpassR[i].mute();
    }
}

// Counts the trips round the comb loop until the level falls to 0.01, then multiplies by the line
// length. A roomsize of 0.5 takes 7 trips (0.5 to the 7th is 0.0078); with a line of 1090 that is
// 7630 frames at 44100 Hz.
int revmodel::gettaillength() const
{
    if (getmode() == 1)
        return 2 * sampleRate;
    if (numCombs == 0)
        return 0;
    // The size adjustment can make the combs up to twice their tuning; the
    // decay is counted over the longer of the tuning and the line in force.
    const int last = numCombs - 1;
    // The last comb stands for the whole bank. The added 100 also keeps the divisor below above
    // zero when tuning and lengths are 0.
    const int lineLength =
        std::max({combTuning[last], combL[last].length, combR[last].length}) + 100;
    const int maxSteps = kTailCapFrames / lineLength;
    int steps = 0;
    if (roomsize >= 1) {
        steps = maxSteps;
    } else {
        for (float c = 1; c > 0.01f && steps < maxSteps; c *= roomsize)
            ++steps;
    }
    return static_cast<int>(static_cast<float>(steps) * lineLength * sampleRate / 44100.0f);
}

int revmodel::scalerate(int n) const
{
    // At 44100 Hz this doubles n, at 88200 Hz it gives four times n. The 2.0 makes the product a
    // double, so it cannot overflow an int on the way; the fraction is cut off.
    return static_cast<int>(n * 2.0 * sampleRate / 44100);
}

// ---- Modulated path ------------------------------------------------------------

void revmodel::processLFOS(float** in, float** out, int, int, int n)
{
    // setPreset and setParam take the same mutex, so the network cannot change within a call. A
    // preset load holds it from begin to done, and this call waits for all of that.
    MutLock hold(mtx);
    // The work blocks hold workFrames frames, so longer calls are cut up: 5000 frames run as 2048,
    // 2048 and 904.
    for (int first = 0; first < n; first += workFrames) {
        const int frames = std::min(workFrames, n - first);
        float* inAt[2] = {in[0] + first, in[1] + first};
        float* outAt[2] = {out[0] + first, out[1] + first};
        processLFOSBlock(inAt, outAt, frames);
    }
}

// Each comb starts from the mono sum in A. Slots 0 and 3 and the shifter work on its single feed
// C; after the comb, C and D are its left and right outputs, which slots 1 and 2 modulate as a
// pair.
void revmodel::processLFOSBlock(float** in, float** out, int n)
{
    float* A = work[0];
    float* C = work[2];
    float* D = work[3];
    const size_t bytes = sizeof(float) * static_cast<size_t>(n);
    // The input is summed into A before the outputs are cleared, so in and out may be the same
    // buffers.
    for (int k = 0; k < n; ++k)
        A[k] = in[0][k] + in[1][k];
    std::memset(out[0], 0, bytes);
    std::memset(out[1], 0, bytes);

    float* mono[1] = {C};
    float* pair[2] = {C, D};
    for (int i = 0; i < numCombs; ++i) {
        std::memcpy(C, A, bytes);
        lfoEnv** env = envelope[i];
        if (adjust[3] > 0 && env[0] != nullptr)
            env[0]->processM(mono, mono, n);
        if (adjust[0] > 0 && env[3] != nullptr)
            env[3]->processMResample(mono, mono, n);
        if (combShift[i].shiftAmount * adjust[14] != 0)
            shifter[i]->processM(mono, n);
        // Copied only after the mono stages, so both sides of the comb get the same modulated
        // feed.
        std::memcpy(D, C, bytes);
        combL[i].processBuffer(C, n);
        combR[i].processBuffer(D, n);
        // Keeps the running peak of both sides together, reading every tenth frame, before slots 1
        // and 2 change the level.
        for (int k = 0; k < n; k += 10)
            meter[i] = std::max(meter[i], static_cast<double>(std::fabs(C[k]) + std::fabs(D[k])));
        if (adjust[7] > 0 && env[1] != nullptr)
            env[1]->processS(pair, pair, n);
        if (adjust[11] > 0 && env[2] != nullptr)
            env[2]->processS(pair, pair, n);
        // The soloed comb replaces the sum so far and ends the loop, so the combs after it do not
        // run in this block. A soloComb of -1 matches none.
        if (i == soloComb) {
            std::memcpy(out[0], C, bytes);
            std::memcpy(out[1], D, bytes);
            break;
        }
        for (int k = 0; k < n; ++k) {
            out[0][k] += C[k];
            out[1][k] += D[k];
        }
    }
    if (allpassOn)
        for (int i = 0; i < numAllpasses; ++i) {
            activeL(i).processBuffer(out[0], n);
            activeR(i).processBuffer(out[1], n);
        }
    // Both samples are read before either output is written, since each output needs both.
    for (int k = 0; k < n; ++k) {
        float l = out[0][k], r = out[1][k];
        out[0][k] = (l * wet1 + r * wet2) * wett;
        out[1][k] = (l * wet2 + r * wet1) * wett;
    }
    if (limiterOn)
        limiter->processClipLimitB(out, n, 0);
}

// ---- Classic paths ---------------------------------------------------------------

float revmodel::combSum(comb* combs, float x)
{
    float sum = 0;
    // The combs run in parallel: each gets the same x, and their outputs add up.
    for (int i = 0; i < numCombs; ++i)
        sum += combs[i].process(x);
    return sum;
}

float revmodel::allpassSeries(allpass* cells, float x)
{
    // The all-passes run in series, each taking the output of the one before. The callers pass the
    // plain cells, so apMode has no effect on the classic paths.
    for (int i = 0; i < numAllpasses; ++i)
        x = cells[i].process(x);
    return x;
}

void revmodel::processreplaceS(float* inL, float* inR, float* outL, float* outR, int n, int)
{
    for (int i = 0; i < n; ++i) {
        const float l = inL[i], r = inR[i];
        // The input level here is wett, set by setwett; the other classic paths use gain, set by
        // update.
        const float x = (l + r + vsa1) * wett;
        const float L = allpassSeries(allpassL, combSum(combL, x));
        const float R = allpassSeries(allpassR, combSum(combR, x));
        outL[i] = L * wet1 + R * wet2 + l * dry;
        outR[i] = R * wet1 + L * wet2 + r * dry;
    }
}

void revmodel::processreplaceM(float* in, float*, float* out, float*, int n, int)
{
    for (int i = 0; i < n; ++i) {
        const float x = (in[i] + vsa1) * gain;
        out[i] = allpassSeries(allpassL, combSum(combL, x)) * wet1 + x * dry;
    }
}

void revmodel::processMS(float** in, float** out, int index, int wrap, int n)
{
    if (wrap <= 0)
        return;
    // The output is a ring of wrap frames: index 6 with wrap 4 starts at 2 and goes on with 3, 0,
    // 1. index must not be negative, because % keeps its sign.
    int at = index % wrap;
    for (int i = 0; i < n; ++i) {
        const float x = (in[0][i] + in[1][i] + vsa1) * gain;
        const float L = allpassSeries(allpassL, combSum(combL, x));
        const float R = allpassSeries(allpassR, combSum(combR, x));
        out[0][at] = L * wet1 + R * wet2;
        out[1][at] = R * wet1 + L * wet2;
        if (++at >= wrap)
            at = 0;
    }
}

void revmodel::processM(float** in, float** out, int index, int wrap, int n)
{
    if (wrap <= 0)
        return;
    int at = index % wrap;
    for (int i = 0; i < n; ++i) {
        const float x = (in[0][i] + vsa1) * gain;
        // A nonzero hold sends the input straight to the all-passes; the combs are not run and
        // keep their content.
        out[0][at] = allpassSeries(allpassL, hold ? x : combSum(combL, x)) * wet1;
        if (++at >= wrap)
            at = 0;
    }
}

// Adds to what the outputs already hold. The stride is the distance between frames in floats, 2
// for interleaved stereo.
void revmodel::processmix(float* inL, float* inR, float* outL, float* outR, int n, int stride)
{
    for (int i = 0; i < n; ++i) {
        const float x = (*inL + *inR + vsa1) * gain;
        const float L = allpassSeries(allpassL, combSum(combL, x));
        const float R = allpassSeries(allpassR, combSum(combR, x));
        *outL += L * wet1 + R * wet2 + *inL * dry;
        *outR += R * wet1 + L * wet2 + *inR * dry;
        inL += stride;
        inR += stride;
        outL += stride;
        outR += stride;
    }
}

// ---- Comb display -----------------------------------------------------------------

float revmodel::getCombDispValue(int i)
{
    // The index comes unchecked from the export below, so it is tested here before it reaches the
    // arrays.
    if (i < 0 || i >= maxCells)
        return 0;
    if (meter[i] != 0)
        dispLast = meter[i];
    return static_cast<float>(heldLevelDisplay(meter[i], lastShown[i], dispCurrent, dispNorm));
}

VORTA_API int revmodel_combDispCount(void* model)
{
    return model != nullptr ? static_cast<revmodel*>(model)->numCombs : 0;
}

VORTA_API float revmodel_combDispValue(void* model, int comb)
{
    return model != nullptr ? static_cast<revmodel*>(model)->getCombDispValue(comb) : 0.0f;
}
