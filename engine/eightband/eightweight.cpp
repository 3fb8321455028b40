/*
 * Sends each block through a crossover into a set of band processors and adds their output onto
 * the scaled dry signal. Parameter changes either act at once or are parked, and toss applies the
 * parked ones when the fade has reached silence. Recomputes are collected in updateRequest and
 * carried out by updateresettest. The bands start together once all of them report sync, and they
 * add output only when all have enough, which keeps them aligned with each other.
 */
#include "eightband/eightweight.h"

#include <algorithm>
#include <iterator>

#include "core/common76.h"
#include "core/mallocsmallards.h"
#include "core/paramsense.h"
#include "core/stresample.h"
#include "core/zeroedblock.h"
#include "deck/player.h"
#include "effects/effcurves.h"
#include "effects/leveldisplay.h"
#include "effects/reverb/delayern.h"
#include "effects/zmcompress.h"
#include "eightband/ewlfo.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"

eightWeight::eightWeight(int rate, int channelCount, int bandCount_)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), builtBands(std::clamp(bandCount_, 1, maxBands)),
      fader(rate)
{
    ++debug_ew_created;
    std::fill(std::begin(lfoOut6), std::end(lfoOut6), 1.0f);
    // A ramp from 0 to just under 0.0001 that process adds to the input, repeating after 64
    // samples.
    for (int k = 0; k < 64; ++k)
        offsetTable[k] = static_cast<float>(k / 64.0) * 0.0001f;
    minLength = std::max(32, k441(rate, 180));
    lengthSpan = std::max(32, k441(rate, 12000));
    bandCount = activeBands = outputBands = builtBands;
    bandSpan = builtBands - 1;

    crossover = new eightBandSplit(rate, channels);
    crossover->setNFilters(7);
    lengths[2] = lengths[3] = 900;
    dryWetWeight = 1;
    // Must follow minLength, which it copies into lengths, and come before the knob defaults
    // below, since it zeroes all three knobs.
    param1s();
    knobs[0] = 0;
    knobs[1] = knobs[2] = 0.5;

    // Builds with other than eight bands get no limiter, so its users test for null. The same flag
    // sends parked values through setParamTF and setParamTI.
    tempoUse = builtBands != 8;
    if (!tempoUse) {
        limiter = new zmcompress(rate, channels, 0);
        limiter->initGeneralLimiter();
        limiter->setParamF(4, 0.008f);
        limiter->setParamF(8, 0);
        limiter->setParamI(1, 1);
    }
    for (int i = 0; i < builtBands; ++i) {
        bands[i] = new shifts(rate, channels, builtBands == 8 ? 2 : 1);
        bands[i]->bandIndex = i;
        bands[i]->bandCount = builtBands;
        bands[i]->bandMode = 1;
        // The crossover gets plain pointers to the same objects; the destructor here deletes them
        // through bands.
        crossover->bands[i] = bands[i];
    }
    crossover->firstBand = bands[0];
    for (int i = 0; i < builtBands; ++i) {
        lfos[i] = new ewLFO;
        lfos[i]->shape[0] = 3;
        lfos[i]->shape[1] = 0;
        bands[i]->lfo = lfos[i];
    }
    resampleFirstRule = 0;
    // Room for the largest latency the bands can have (longest grains at the
    // largest ratio), so that the dry path is always delayed as asked.
    dryDelay = new delayern(channels);
    dryDelay->setDelayInit(std::max(k441(rate, 50000), 1536 + 5 * lengthSpan + 64), 256);

    // The band time alignment's buffers, kept so that it allocates nothing.
    alignLength = static_cast<int>(0.1 * rate) + 36;
    alignTest = zeroedFloats(alignLength);
    alignResponse = zeroedFloats(alignLength);

    setPreset(0);
    updatePitchTempo();
    setQuality(2);
    resetBoing();
}

eightWeight::~eightWeight()
{
    --debug_ew_created;
    delete limiter;
    for (ewLFO* l : lfos)
        delete l;
    for (paramsense* c : envCurves)
        delete c;
    delete crossover;
    delete dryDelay;
    for (shifts* b : bands)
        delete b;
    for (int c = 0; c < 2; ++c) {
        freethru(resampleBuf[c]);
        freethru(bandSum[c]);
        freethru(pendingBuf[c]);
    }
    delete inResampler;
    delete outResampler;
    freethru(alignTest);
    freethru(alignResponse);
}

void eightWeight::param1s()
{
    wet = 0;
    dry = 1;
    knobs[0] = knobs[1] = knobs[2] = 0;
    visitFadeValue = visitIncValue = 0;
    stored[6] = stored[8] = stored[10] = 0;
    std::fill(std::begin(lfoRates), std::end(lfoRates), 0.0);
    lengths[0] = lengths[1] = minLength;
    // -1 marks an empty slot, so changes still parked are dropped here, and -1 itself can't be
    // parked as a value.
    std::fill(std::begin(pendingFloat), std::end(pendingFloat), -1.0f);
    for (auto& row : pendingInt)
        std::fill(std::begin(row), std::end(row), -1);
}

// ---- Update requests and the fader ------------------------------------------------

void eightWeight::updateresetset(int level)
{
    // The larger request wins: a 1 followed by a 2 leaves one 2, and a later 1 does not weaken it.
    updateRequest = std::max(updateRequest, level);
}

void eightWeight::updateresettest()
{
    const int request = updateRequest;
    if (request == -1)
        return;
    // Cleared before the work starts, so a request raised during that work is kept for the next
    // call.
    updateRequest = -1;
    if (request == 1) {
        update();
    } else if (request == 2) {
        // Mode 1 leaves parked values alone; mode 0 would apply them here, outside the silent
        // point of the fade.
        reset(1);
        forceCorners = forceRestart = 1;
        update();
        updatePitchTempo();
    } else if (request == 0) {
        updatePitchTempo();
    }
}

eightWeight* eightWeight::toss()
{
    updateresettest();
    if (!fader.takeReached())
        return nullptr;
    if (fader.target == 0) {
        // The recompute the parked values ask for runs here, in silence.
        paramsApply();
        updateresettest();
    }
    // The fader moves on only after the parked values are in, so the output rises again with the
    // new settings.
    fader.advance();
    return this;
}

void eightWeight::resetFader(float** buffers, int start, int n)
{
    fader.apply(buffers, channels, start, n);
}

void eightWeight::setParamEff(int i, double x, int flag)
{
    if (i < 0 || i >= paramCount)
        return;
    // A value equal to the stored one needs no fade. Otherwise parameter 4 is parked, while
    // parameter 7 passes straight through unless a fade is running; then it waits and lands in the
    // silence with the rest.
    if (x == stored[i] || immediate || flag != 0) {
        setParam(i, x);
    } else if (fadedParam(i) || !fader.idle()) {
        startFader();
        pendingFloat[i] = static_cast<float>(x);
    } else {
        setParam(i, x);
    }
}

// The band lengths and the crossfade restart the bands; so do the crossover
// knobs (new corners reset every band for the band alignment), and a new size
// of the output all-pass chains clears them: all four would click.
bool eightWeight::fadedParam(int i)
{
    return i == 4 || i == 5 || i == 6 || i == 83 || i == 84 || i == 1 || i == 2 || i == 3 || i == 10;
}

bool eightWeight::iParamEffNoNeedToFadeReset(int, int i)
{
    // The row is ignored, so both rows share one list. Indices 6, 15 and 32 fall in the gaps and
    // are faded. Unlike the float path, a listed integer passes at once even during a fade.
    return i == 5 || (i >= 7 && i <= 14) || (i >= 16 && i <= 31) || (i >= 33 && i <= 44);
}

void eightWeight::setiParamEff(int row, int i, int a, int flag)
{
    if (row < 0 || row > 1 || i < 0 || i >= paramCount)
        return;
    if (iParamEffNoNeedToFadeReset(row, i) || immediate || flag != 0) {
        setiParam(row, i, a);
    } else {
        startFader();
        pendingInt[row][i] = a;
    }
}

void eightWeight::paramsApply()
{
    // Floats go before integers, each in index order, so where two settings touch the same state
    // the later one stands. A slot is emptied before its setter runs, so anything the setter parks
    // there is not wiped.
    for (int i = 0; i < paramCount; ++i)
        if (pendingFloat[i] != -1) {
            const float x = pendingFloat[i];
            pendingFloat[i] = -1;
            if (tempoUse)
                setParamTF(i, x, 1);
            else
                setParam(i, x);
        }
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < paramCount; ++i)
            if (pendingInt[row][i] != -1) {
                const int a = pendingInt[row][i];
                pendingInt[row][i] = -1;
                if (tempoUse)
                    setParamTI(row, i, a, 1);
                else
                    setiParam(row, i, a);
            }
}

// ---- Processing -----------------------------------------------------------------------

void eightWeight::process(float** buffers, int n)
{
    // From the first block on, changes that would click are parked; until then they act directly.
    immediate = 0;
    for (int i = 0; i < n; ++i) {
        const float offset = offsetTable[offsetPos];
        for (int c = 0; c < channels; ++c)
            buffers[c][i] += offset;
        offsetPos = (offsetPos + 1) & 63;
    }
    // The bands must take their input before the dry delay and gain below change the buffers in
    // place, or the dry setting would also scale the bands.
    crossover->sample2Shifts3(buffers, n);
    if (mode != 4 && drySync)
        dryDelay->process(buffers, n, 0);
    applyGainS(buffers, channels, n, static_cast<float>(dry));

    for (int i = 0; i < activeBands; ++i) {
        bands[i]->addFeedback(n);
        bands[i]->modulate(this, n);
    }
    if (mode != 4 && !synced) {
        // The call stands before && so that each active band is tested even after one has failed.
        // Once set, synced holds until a reset.
        bool all = true;
        for (int i = 0; i < activeBands; ++i)
            all = bands[i]->tryProcessTestSync() && all;
        synced = all;
    }
    // LFOs with targets 4 to 6 advance here, before any band is processed, so the block uses the
    // updated coefficients. Target 0 is handled in the next loop, so no LFO is stepped twice.
    for (int i = 0; i < activeBands; ++i) {
        ewLFO& l = *lfos[i];
        if (l.amount <= 0)
            continue;
        if (lfoTargets[i] == 6) {
            lfoOut6[i] = l.incrementAndGet(n, 1, 1);
            updateCoeffs();
        } else if (lfoTargets[i] == 5) {
            lfoOut5[i] = l.incrementAndGet(n, 1, 0);
            updateCoeffs();
        } else if (lfoTargets[i] == 4) {
            lfoOut4[i] = l.incrementAndGet(n, 1, 0);
            updateCoeffs();
        }
    }
    for (int i = 0; i < activeBands; ++i) {
        if (lfoTargets[i] == 0 && lfos[i]->amount > 0)
            bands[i]->setLFOPos(lfos[i]->incrementAndGet(n, 0, 0));
        if (mode == 4)
            bands[i]->eqToOutputBuf();
        else if (synced)
            bands[i]->tryProcess(-1);
        latestLevel[i] = sharedPeak;
    }

    // All or nothing: if one active band has 200 samples ready and n is 256, no band is added in
    // this block and only the dry signal is heard. Adding the others alone would shift the bands
    // against each other. Mode 4 and the time before sync skip the test.
    bool ready = true;
    if (mode != 4 && synced)
        for (int i = 0; i < activeBands; ++i)
            ready = bands[i]->outputAvailable(n) >= n && ready;
    if (ready) {
        // Solo needs an amount and at least one chosen band, -1 meaning none. With an amount of
        // 0.75 the chosen bands stay at 1 and the others drop to 0.25.
        const bool solo = soloAmount > 0 && (soloBands[0] != -1 || soloBands[1] != -1);
        for (int i = 0; i < activeBands; ++i) {
            const bool isSolo = i == soloBands[0] || i == soloBands[1];
            bands[i]->setSoloAmount(!solo || isSolo ? 1 : 1 - soloAmount);
        }
        for (int i = 0; i < activeBands; ++i) {
            shifts& b = *bands[i];
            if (b.effGain == 0) {
                b.outputAddMute(buffers, n, sharedPeak);
                // Without this a muted band would go on showing the peak stored above.
                latestLevel[i] = 0;
            } else {
                if (b.effOutputDone(n))
                    b.compression(n);
                b.outputAddStEff(buffers, 0, n, channels, sharedPeak);
                latestLevel[i] = sharedPeak;
            }
        }
    }
    if (limiterAmount > 0 && limiter != nullptr)
        limiter->process(buffers, n);
    // The fade comes last, after the limiter, so it covers dry and bands alike and parked changes
    // land while the whole output is silent.
    resetFader(buffers, 0, n);
}

void eightWeight::reset(int resetMode)
{
    if (resetMode == 10 && !drySync)
        return;
    offsetPos = 0;
    if (deck != nullptr)
        deck->resettersB();
    // With the fader at phase 0, parameter calls made before the next block act at once. During a
    // fade the flag is left alone, so changes are still parked.
    if (fader.phase == 0)
        immediate = 1;
    // Done before the bands are reset, so that they restart with the new values. Other modes leave
    // them parked.
    if (resetMode == 0 || resetMode == 10)
        paramsApply();
    if (limiter != nullptr)
        limiter->reset(0);
    synced = 0;
    pendingFrames = 0;
    if (inResampler != nullptr)
        inResampler->reset();
    if (outResampler != nullptr)
        outResampler->reset();
    if (!tempoUse)
        dryDelay->resetToSilence();
    // Runs over bandCount, not activeBands, so bands that are switched off restart too.
    for (int i = 0; i < bandCount; ++i) {
        bands[i]->setBandDelay(crossover->bandDelays[i]);
        bands[i]->reset();
        lfos[i]->reset();
        // Set after the LFO's own reset, which could otherwise overwrite it. The phases are spread
        // evenly: four bands start at 1, 1.2, 1.4 and 1.6.
        lfos[i]->phase = 1 + static_cast<double>(i) / (bandCount + 1);
    }
    crossover->reset();
}

double eightWeight::getDispValue(int band)
{
    // The limit is maxBands, not the number built, so a band that was not built may be asked for
    // and reads its own array slots.
    if (band < 0 || band >= maxBands)
        return 0;
    return heldLevelDisplay(latestLevel[band], heldLevel[band], displayLevel, displayScale);
}
