/*
 * Splits the input into up to eight frequency bands, runs each band through its own gate and adds
 * the results to a delayed dry signal, in place. Setters either act at once or park their value
 * and start a fade; toss applies parked values once the fader has come down to silence. Setters
 * don't recompute anything shared: they raise updateRequest, and updateresettest later runs reset
 * and update as the level asks. Corner frequencies, gate lengths and the common delay are derived
 * in update, so process finds them ready.
 */
#include "eightband/dumbeddy.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/common76.h"
#include "effects/effcurves.h"
#include "effects/leveldisplay.h"
#include "effects/reverb/delayern.h"
#include "eightband/dumshifts.h"
#include "eightband/dumsplit.h"

// The band count is fixed here as builtBands; bandCount can later choose fewer, never more. The
// closing setQuality call leaves a level 2 request, so the first updateresettest designs the
// corners and starts the gates.
dumbeddy::dumbeddy(int rate, int channelCount, int bands_)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), builtBands(std::clamp(bands_, 1, maxBands)),
      bandCount(builtBands), activeBands(builtBands), fader(rate)
{
    minLength = std::max(32, k441(rate, 180));
    lengthSpan = std::max(32, k441(rate, 12000));
    crossover = new dumeightBandSplit(rate, channels);
    crossover->setNFilters(7);
    param1s();
    crossover->initt();
    lowCornerKnob = 0;
    spreadKnob = 0.5;
    spreadTriangle = 0.5;
    for (int i = 0; i < builtBands; ++i) {
        bands[i] = new dumshifts(rate, channels, 2);
        bands[i]->gateBaseGain = 1;
        bands[i]->setGain(bands[i]->gainSetting);
        // The crossover shares these pointers and feeds the gates through them, which is why
        // process passes no input to a band itself.
        crossover->bands[i] = bands[i];
    }
    dryDelay = new delayern(channels);
    dryDelay->setDelayInit(k441(rate, 50000), 256);
    setPreset(0);
    setQuality(2);
}

dumbeddy::~dumbeddy()
{
    delete crossover;
    for (dumshifts* b : bands)
        delete b;
    delete dryDelay;
}

void dumbeddy::param1s()
{
    wet = 0;
    dryGain = 1;
    lowCornerKnob = spreadKnob = spreadTriangle = 0;
    lengthA = lengthB = minLength;
    // -1 marks an empty slot in both arrays, so -1 itself cannot be parked as a value.
    std::fill(std::begin(pendingFloat), std::end(pendingFloat), -1.0f);
    std::fill(std::begin(pendingInt), std::end(pendingInt), -1);
}

void dumbeddy::setPreset(int p)
{
    preset = p;
    // The two top bands detect at four times their level.
    for (int i = 6; i < builtBands; ++i)
        bands[i]->detectorGain = 4;
}

void dumbeddy::setQuality(int)
{
    for (int i = 0; i < builtBands; ++i)
        bands[i]->setsrQual(1);
    updateresetset(2);
}

// Parameters 3, 4 and 25 wait for silence. While a fade is running the others are parked too, so
// that they take effect together with it.
void dumbeddy::setParamEff(int i, double x, int flag)
{
    if (i < 0 || i >= paramCount)
        return;
    if (x == stored[i] || immediate || flag != 0) {
        setParam(i, x);
    } else if (i == 3 || i == 4 || i == 25 || !fader.idle()) {
        fader.start();
        pendingFloat[i] = static_cast<float>(x);
    } else {
        setParam(i, x);
    }
}

// Unlike the float setter this compares with no stored value: repeating the current choice still
// causes a fade.
void dumbeddy::setiParamEff(int i, int a, int flag)
{
    if (i < 0 || i >= paramCount)
        return;
    if (immediate || flag != 0) {
        setiParam(i, a);
    } else {
        fader.start();
        pendingInt[i] = a;
    }
}

void dumbeddy::setParam(int i, double x)
{
    if (i < 0 || i >= paramCount)
        return;
    stored[i] = x;
    // Clips the band range to the built bands, so a parameter for bands 6 and 7 does nothing in a
    // four-band engine.
    auto each = [this](int first, int last, auto fn) {
        for (int b = first; b <= last && b < builtBands; ++b)
            fn(*bands[b]);
    };
    const auto fx = static_cast<float>(x);
    switch (i) {
    case 0:
        wet = x;
        dryGain = 1 - x;
        break;
    case 1:
        lowCornerKnob = x;
        break;
    case 2:
        spreadKnob = x;
        spreadTriangle = knobComb41(x, 1, 0);
        break;
    case 3:
        // Knob 1 means half a second: x = 0.5 at 48000 Hz gives 12000 frames.
        each(0, bandCount - 1, [&](dumshifts& b) { b.lookahead = static_cast<int>(x * sampleRate * 0.5); });
        lengthA = std::max(minLength, static_cast<int>(x * lengthSpan));
        break;
    case 4:
        each(0, bandCount - 1, [&](dumshifts& b) { b.holdTime = static_cast<int>(x * sampleRate * 0.5); });
        lengthB = std::max(minLength, static_cast<int>(x * lengthSpan));
        break;
    case 5: case 6: case 7: case 8: case 9: case 10:
        each(i - 5, i - 5, [&](dumshifts& b) { b.setAmountN(x); });
        break;
    case 11:
        each(6, 7, [&](dumshifts& b) { b.setAmountN(x); });
        break;
    case 12: case 13: case 14: case 15:
        // The knob's middle is a gain of 1: 2 * 0.5.
        each(i - 12, i - 12, [&](dumshifts& b) { b.setGain(2 * x); });
        break;
    case 16:
        each(4, 5, [&](dumshifts& b) { b.setGain(2 * x); });
        break;
    case 17:
        each(6, 7, [&](dumshifts& b) { b.setGain(2 * x); });
        break;
    case 18: case 19: case 20: case 21: case 22:
        // Remembers that this level was set, so that reset puts it back; levels never given stay
        // at the gate's own default.
        loudGiven[i - 18] = true;
        applyLoudLevel(i);
        break;
    case 23:
        each(0, 7, [&](dumshifts& b) { b.setSmoin(fx); });
        break;
    case 24:
        each(0, 7, [&](dumshifts& b) { b.setSmout(fx); });
        break;
    default:
        break;  // 25 to 29 are only stored
    }
    updateresetset(1);
}

// Loud level parameter i (18 to 22) to its bands.
void dumbeddy::applyLoudLevel(int i)
{
    // Parameters 18 and 19 drive one band each, the rest a pair: i = 21 gives bands 4 and 5.
    static constexpr int first[5] = {0, 1, 2, 4, 6}, last[5] = {0, 1, 3, 5, 7};
    for (int b = first[i - 18]; b <= last[i - 18] && b < builtBands; ++b)
        bands[b]->setLoudAmp(static_cast<float>(stored[i]));
}

void dumbeddy::setiParam(int i, int a)
{
    if (i == 0) {
        if (a == 0)
            bandCount = 8;
        else if (a == 1)
            bandCount = 6;
        else if (a == 2)
            bandCount = 4;
        bandCount = std::min(bandCount, builtBands);
        // N bands need N - 1 corners. process keeps using activeBands until update copies the new
        // count.
        crossover->setNFilters(bandCount - 1);
        for (int b = 0; b < bandCount; ++b)
            bands[b]->setLFOPos(0);
        updateresetset(2);
    } else if (i == 1) {
        // Flag 1 makes the change run now; with 0 it could be parked again and start another fade.
        setParamTI(1, a, 1);
    }
}

void dumbeddy::setParamTI(int i, int a, int flag)
{
    if (!immediate && flag == 0) {
        fader.start();
        if (i >= 0 && i < paramCount)
            pendingInt[i] = a;
        return;
    }
    if (i != 1)
        return;
    if (channels == 2) {
        int gateChannels = channels;
        if (a == 1) {
            crossover->setChansT(1);
            gateChannels = 1;
        } else if (a == 0) {
            crossover->setChansT(2);
        }
        for (int b = 0; b < bandCount; ++b)
            bands[b]->setChansOutT(gateChannels);
    }
    // Flag 1 keeps reset from calling paramsApply, which may be what led here.
    reset(1);
    updateresetset(2);
}

// Floats go before integers, each in index order. A slot is emptied before its setter runs, so a
// nested call could not apply it twice.
void dumbeddy::paramsApply()
{
    for (int i = 0; i < paramCount; ++i)
        if (pendingFloat[i] != -1) {
            const float x = pendingFloat[i];
            pendingFloat[i] = -1;
            setParam(i, x);
        }
    for (int i = 0; i < paramCount; ++i)
        if (pendingInt[i] != -1) {
            const int a = pendingInt[i];
            pendingInt[i] = -1;
            setiParam(i, a);
        }
}

void dumbeddy::toss()
{
    // Directly applied parameters also leave requests, so this runs whether or not a fade is under
    // way.
    updateresettest();
    if (!fader.takeReached())
        return;
    if (fader.target == 0) {
        // The recompute the parked values ask for runs here, in silence.
        paramsApply();
        // The setters above only raise requests; this second call carries them out before the
        // fader moves on.
        updateresettest();
    }
    fader.advance();
}

void dumbeddy::updateresetset(int level)
{
    // The stronger request wins: 1 recomputes what changed, 2 also resets and forces corners and
    // restart. -1 means none.
    updateRequest = std::max(updateRequest, level);
}

void dumbeddy::updateresettest()
{
    const int request = updateRequest;
    if (request == -1)
        return;
    // Cleared before the work, so that a request raised during it is kept for the next call.
    updateRequest = -1;
    if (request == 2) {
        reset(1);
        forceCorners = forceRestart = true;
    }
    update();
}

void dumbeddy::setCorners(const double f[3])
{
    if (bandCount == 8) {
        for (int k = 0; k < 7; ++k) {
            // Three steps up to f[1], then three to f[2]. The triple 100, 1550, 5275 gives about
            // 100, 583, 1067, 1550, 2792, 4033 and 5275.
            const double c = k < 3 ? f[0] + (f[1] - f[0]) * k / 3 : f[1] + (f[2] - f[1]) * (k - 3) / 3;
            crossover->setFilterFreq(k, c, sampleRate);
        }
    } else if (bandCount == 6) {
        // The five corners step through the triple: f0, halfway, f1, halfway, f2.
        const double c[5] = {f[0], (f[0] + f[1]) / 2, f[1], (f[1] + f[2]) / 2, f[2]};
        for (int k = 0; k < 5; ++k)
            crossover->setFilterFreq(k, c[k], sampleRate);
    } else if (bandCount == 4) {
        for (int k = 0; k < 3; ++k)
            crossover->setFilterFreq(k, f[k], sampleRate);
    }
    // New corners take effect with the filters' state kept: clearing it
    // would click on every move of a corner knob.
    crossover->redesign();
}

void dumbeddy::update()
{
    activeBands = bandCount;
    bool restart = forceRestart;
    for (int i = 0; i < bandCount; ++i) {
        // The lowest band takes lengthA, the highest lengthB. The exponent pulls the middle ones
        // toward lengthA: four bands get weights of about 0, 0.21, 0.57 and 1. A single band
        // avoids the division by zero.
        const double w = bandCount > 1 ? std::pow(static_cast<double>(i) / (bandCount - 1), 1.4) : 0;
        if (bands[i]->setLength(static_cast<int>(w * lengthB + (1 - w) * lengthA)))
            restart = true;
        bands[i]->setdw(wet);
    }

    double f[3];
    f[0] = 100 + 1150 * lowCornerKnob;
    if (bandCount == 8) {
        // With the constructor's knobs (0, 0.5, 0.5) the triple is 100, 1550, 5275. Factors within
        // 0 to 1 keep the corners in rising order.
        f[1] = f[0] + (3000 - f[0]) * spreadKnob;
        f[2] = f[1] + (9000 - f[1]) * spreadTriangle;
    } else {
        f[1] = f[0] + (3000 - f[0]) * knobComb2(spreadKnob, 0);
        f[2] = f[1] + (6000 - f[1]) * knobComb2(spreadKnob, 1);
    }
    if (forceCorners || !std::equal(f, f + 3, lastCorners)) {
        std::copy(f, f + 3, lastCorners);
        setCorners(f);
    }

    // The largest look-ahead of the active bands sets the dry delay and, as startThreshold, every
    // active gate, so all work from one figure.
    int lookahead = 0;
    for (int i = 0; i < activeBands; ++i)
        lookahead = std::max(lookahead, bands[i]->lookahead);
    dryDelay->setDelay(lookahead, 32);
    if (lookahead != storedLookahead || forceRestart) {
        restart = true;
        storedLookahead = lookahead;
        for (int i = 0; i < activeBands; ++i)
            bands[i]->startThreshold = lookahead;
        dryDelay->resetToSilence();
    }
    if (restart) {
        // One changed length restarts all bands in use, not just its own.
        for (int i = 0; i < bandCount; ++i)
            bands[i]->lenReset();
        // The gates and the dry delay refill before the output comes back.
        fader.holdWhileFading(storedLookahead + 128);
    }
    // Cleared last, because the corner and look-ahead checks above still read them.
    forceCorners = forceRestart = false;
}

void dumbeddy::process(float** buffers, int n)
{
    // From the first block on, changes go through the fader again, until a reset in fader phase 0
    // lifts that.
    immediate = false;
    // The crossover must read the buffers first: the dry delay and its gain then overwrite them,
    // and the bands are added on top.
    crossover->sample2Shifts(buffers, n);
    dryDelay->process(buffers, n, 0);
    applyGainS(buffers, channels, n, static_cast<float>(dryGain));
    for (int i = 0; i < activeBands; ++i) {
        dumshifts& band = *bands[i];
        // Runs for muted bands too, so the gate keeps advancing while its output gain is 0.
        band.tryProcessThresh(n);
        if (band.outputGain == 0) {
            band.outputAddMute(buffers, n, sharedPeak);
            latestLevel[i] = 0;
        } else {
            band.outputAddStEff(buffers, 0, n, channels, sharedPeak);
            // Copied at once, since the next band's call is handed the same variable.
            latestLevel[i] = sharedPeak;
        }
    }
    // Comes last, so that it acts on the finished mix of dry signal and bands.
    resetFader(buffers, 0, n);
}

double dumbeddy::getDispValue(int band)
{
    if (band < 0 || band >= maxBands)
        return 0;
    return heldLevelDisplay(latestLevel[band], heldLevel[band], shownLevel, displayScale);
}

// Flag 0 also applies parked values straight away; the calls made within this class pass 1 and
// leave them parked.
void dumbeddy::reset(int flag)
{
    if (fader.phase == 0)
        immediate = true;
    if (flag == 0)
        paramsApply();
    for (int i = 0; i < bandCount; ++i)
        bands[i]->reset();
    // A gate's reset returns its loud level to 1; the bands keep the loud
    // levels that are set.
    for (int i = 18; i <= 22; ++i)
        if (loudGiven[i - 18])
            applyLoudLevel(i);
    dryDelay->resetToSilence();
    crossover->reset();
}
