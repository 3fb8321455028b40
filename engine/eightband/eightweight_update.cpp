// The eight-band engine's recompute: update turns the parameters into the
// crossover's corners, the bands' lengths, fades, diffusion and the dry
// delay; updateCoeffs the per-band settings that follow parameters and LFOs.
#include <algorithm>
#include <cmath>

#include "core/paramsense.h"
#include "core/stresample.h"
#include "effects/effcurves.h"
#include "effects/reverb/delayern.h"
#include "eightband/eightweight.h"
#include "eightband/ewlfo.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"

namespace {

// Size of a band's all-pass chain from a 0..1 knob: small at 0.5, largest
// for the low bands below it and for the high bands above it.
double allpassSize(double knob, double index, double span)
{
    // Above 0.5, k simplifies to 2 * knob - 1, and below it to 1 - 2 * knob, so both sides meet at
    // k = 0. A knob of 0 gives 1.0 for the first index and 0.2 for the last; 0.5 leaves just 0.04
    // to 0.2. A span of 0 counts as position 0 instead of dividing by zero.
    double k, position;
    const double pos = span > 0 ? index / span : 0;
    if (knob > 0.5) {
        k = 1 - (0.5 - (knob - 0.5)) * 2;
        position = pos;
    } else {
        k = 1 - 2 * knob;
        position = 1 - pos;
    }
    const double m = 0.8 * k + 0.2;
    return 0.2 * m + 0.8 * m * position;
}

} // namespace

void eightWeight::applyCorners(const double f[3])
{
    // Remembered so that update can tell whether the corners moved.
    std::copy(f, f + 3, lastCorners);
    double corner[7] = {};
    int count = 0;
    if (bandCount == 8) {
        // Three inputs become seven corners: f[0], f[1] and f[2] land on 0, 3 and 6, with even
        // steps between. For 100, 400 and 1000 the result is 100, 200, 300, 400, 600, 800, 1000.
        for (int l = 0; l < 7; ++l)
            corner[l] = l < 3 ? f[0] + (f[1] - f[0]) * l / 3 : f[1] + (f[2] - f[1]) * (l - 3) / 3;
        count = 7;
    } else {
        count = std::min(3, bandCount - 1);
        std::copy(f, f + count, corner);
    }
    for (int l = 0; l < count; ++l) {
        cornerFreqs[l] = static_cast<int>(corner[l]);
        // The setter just stores the values; initt(0) below designs the filters from them, so it
        // has to come after this loop.
        crossover->setFilterFreq(l, cornerFreqs[l], sampleRate / rateDivisors[l]);
    }
    crossover->initt(0);
    correlateForTimeDelay();
    if (!tempoUse) {
        bands[0]->compTuneBase = static_cast<float>(cornerFreqs[0]);
        bands[1]->compTuneBase = static_cast<float>(cornerFreqs[1]);
        bands[1]->compTuneFreq = static_cast<float>(cornerFreqs[0]);
        // The compressors' output filters follow the new corners now, not at
        // the next recompute.
        bands[0]->compressionParamsUpdated();
        bands[1]->compressionParamsUpdated();
    }
}

// Changes that invalidate buffered sound are collected in restart and carried out once near the
// end, when lengths, corners and latency are settled.
void eightWeight::update()
{
    crossover->singleBand = singleBandMode;
    if (singleBandMode)
        activeBands = 1;
    else if (tempoUse)
        activeBands = bandCount;
    const bool allOut = singleBandMode && stretchKind == 1;
    outputBands = allOut ? bandCount : activeBands;
    if (allOut)
        for (int b = 0; b < bandCount; ++b)
            bands[b]->outNULLTest();
    for (resa* r : {inResampler, outResampler})
        if (r != nullptr)
            r->fast = fastResampling != 0;

    bool restart = false;
    if (singleBandMode != lastSingleBandMode) {
        lastSingleBandMode = singleBandMode;
        restart = true;
    }
    const double w = stored[10];
    dryWetWeight = w == 0 ? 1.0 : 0.1;
    for (int i = 0; i < bandCount; ++i) {
        shifts& b = *bands[i];
        double length;
        if (bandCount == 4) {
            length = lengths[i];
        } else {
            // The 1.4 power keeps more bands near lengths[0] than a straight line would. With
            // bandSpan 7, band 3 gets u of about 0.31, so lengths of 1000 and 200 give it about
            // 756.
            const double u = std::pow(std::min(1.0, bandSpan > 0 ? i / bandSpan : 0.0), 1.4);
            length = u * lengths[1] + (1 - u) * lengths[0];
        }
        b.setCrossf(knobComb2(crossfadeKnob, 0), 0.8 * knobComb2(crossfadeKnob, 1));
        if (forceRestart)
            restart = true;
        if (b.setLength(static_cast<int>(length)))
            restart = true;
        b.setdw(wet * dryWetWeight);
        b.setvisitfade(visitFadeValue);
        b.setvisitinc(visitIncValue);
        b.setallpdw(0, 0);
        // A new size clears the output all-pass chain: the band restarts, so
        // that its buffered output is not joined to the cleared chain's.
        const double size = allpassSize(w, i, bandSpan);
        // The comparison is exact and per band, so a repeated update with the same knob does not
        // restart anything here.
        if (b.allpassType == 2 && size != outAllpassSizes[i]) {
            outAllpassSizes[i] = size;
            restart = true;
        }
        b.setAllp(0, size, 0);
        // A knob at 0 does not mean size 0, since allpassSize then returns its largest values.
        // Switching the chain off therefore needs this flag.
        b.outAllpassOff = w == 0;
    }
    // An oscillator that is off or aimed elsewhere must leave no old value behind: the factor for
    // target 6 goes to 1, the offsets for 5 and 4 to 0. This has to precede updateCoeffs, which
    // reads them.
    if (!tempoUse)
        for (int i = 0; i < bandCount; ++i) {
            const ewLFO& l = *lfos[i];
            const bool on = l.amount != 0;
            if (!on || lfoTargets[i] != 0)
                bands[i]->setLFOPos(0);
            if (!on || lfoTargets[i] != 6)
                lfoOut6[i] = 1;
            if (!on || lfoTargets[i] != 5)
                lfoOut5[i] = 0;
            if (!on || lfoTargets[i] != 4)
                lfoOut4[i] = 0;
            // Phase advance per frame. A rate of 1 at 45,000 Hz gives 0.00025, so one half of the
            // cycle lasts 4000 frames.
            lfos[i]->step = lfoRates[i] * 45 / sampleRate * 0.25;
        }
    updateCoeffs();

    const double k1 = knobs[0], k2 = knobs[1], k3 = knobs[2];
    double f[3];
    if (bandCount == 8 && preset == 1) {
        f[0] = 100 + 1150 * k1;
        f[1] = (3000 - f[0]) * k2;
        f[2] = (9000 - f[1]) * k3;
    } else if (bandCount == 8 && preset == 3) {
        f[0] = 100 + 2150 * k1;
        f[1] = f[0] + (4000 - f[0]) * k2;
        f[2] = f[1] + (9000 - f[1]) * k3;
    } else {
        // For knobs within 0..1, each corner starts from the one below it, which keeps them in
        // ascending order. With four bands and the knobs at 0.5 they are 675, 1837.5 and 3918.75.
        f[0] = 100 + 1150 * k1;
        f[1] = f[0] + (3000 - f[0]) * k2;
        f[2] = f[1] + ((bandCount == 8 ? 9000 : 6000) - f[1]) * k3;
    }
    // Applying corners clears the crossover's filters, so it is done just on a change or when
    // forced.
    if (forceCorners || !std::equal(f, f + 3, lastCorners))
        applyCorners(f);

    if (!tempoUse) {
        int latency = 0;
        if (mode != 4) {
            int largest = 0;
            // The dry signal has to wait for the slowest active band, hence the maximum and not a
            // sum.
            for (int i = 0; i < activeBands; ++i)
                largest = std::max(largest, bands[i]->getLatency());
            latency = 1536 + largest;
        }
        dryDelay->setDelay(latency, 32);
        if (latency != storedLatency || forceRestart) {
            restart = true;
            // Stored before the restart below, which uses it as the length of the fader's hold.
            storedLatency = latency;
            for (int i = 0; i < activeBands; ++i)
                bands[i]->startThreshold = latency / bands[i]->srQual;
            dryDelay->resetToSilence();
        }
    }
    if (restart || forceRestart) {
        for (int i = 0; i < bandCount; ++i)
            bands[i]->lenReset();
        // The bands and the dry delay refill before the output comes back.
        if (!tempoUse)
            fader.holdWhileFading(storedLatency + 128);
    }
    // Cleared last because the steps above test these flags in several places.
    forceCorners = forceRestart = 0;
}

// The values are derived afresh from the knobs and the current LFO outputs, so repeated calls do
// not accumulate modulation.
int eightWeight::updateCoeffs()
{
    // At least 1, so that a single band does not divide by zero in the interpolations below.
    const int last = std::max(1, bandCount - 1);
    for (int i = 0; i < bandCount; ++i)
        bands[i]->setFeedbackParams(2 * fbDelayKnob + 1, fbAmountKnob);
    for (int i = 0; i < bandCount; ++i) {
        bands[i]->phaserDepth = 1 - rawDiffusion;
        bands[i]->phaserParamsUpd();
    }
    for (int i = 0; i < bandCount; ++i) {
        shifts& b = *bands[i];
        auto m = static_cast<float>(diffuserKnob);
        if (lfoTargets[i] == 4) {
            m += lfoOut4[i];
            // The modulated knob wraps around instead of sticking at an end: 1.2 becomes 0.2 and
            // -0.1 becomes 0.9. One correction is enough for offsets within -1..1.
            if (m < 0)
                m += 1;
            else if (m > 1)
                m -= 1;
        }
        const auto size = static_cast<float>(allpassSize(m, i, bandSpan));
        // Folds the knob into four triangles, each rising from 0 to 1 and falling back. For m =
        // 0.3, 1.2 wraps to 0.2 and gives 0.4; m = 0.125 gives the peak of 1.
        float s = 4 * m;
        while (s > 1)
            s -= 1;
        s *= 2;
        if (s > 1)
            s = 2 - s;
        if (lfoTargets[i] == 4) {
            b.visitOverride = 1;
            b.diffFeedback = rawDiffusion;
        } else {
            b.visitOverride = 0;
            b.diffFeedback = 0.5f;
        }
        b.setAllp(1, size, s);
        b.visitOff = stored[8] == 0;
    }
    for (int i = 0; i < bandCount; ++i) {
        const float t = static_cast<float>(i) / last;
        shifts& b = *bands[i];
        b.setCompressionAmount(compAmounts[i]);
        b.setCompressionSpeed(compSpeeds[i]);
        b.setCompressionParams(t * envRange[2] + (1 - t) * envRange[0], t * envRange[3] + (1 - t) * envRange[1]);
    }
    for (int i = 0; i < bandCount; ++i) {
        shifts& b = *bands[i];
        float v = distKnob;
        // The lower limit of 0.01 applies to the modulated value alone; an unmodulated knob passes
        // unchanged.
        if (lfoTargets[i] == 5 && lfos[i]->amount > 0)
            v = std::clamp(v + lfoOut5[i], 0.01f, 1.0f);
        b.distAmount = v;
        b.distClean = 1 - v;
        // The mix follows the plain knob, not the modulated amount. It is fully wet from 1/6
        // upwards, where distMixOn goes off; a knob of 0.1 gives 0.6 wet and 0.4 dry.
        const float c = std::min(1.0f, 6 * distKnob);
        b.distWet = c;
        b.distDry = 1 - c;
        b.distMixOn = c < 1;
    }
    for (int i = 0; i < bandCount; ++i) {
        shifts& b = *bands[i];
        if (!tempoUse)
            b.setMasterVolume(2 * (volumeValue * boostValue));
        const float t = static_cast<float>(i) / last;
        float rise = envRange[0] * (1 - t) + envRange[2] * t;
        float fall = envRange[1] * (1 - t) + envRange[3] * t;
        if (lfoTargets[i] == 6) {
            rise *= lfoOut6[i];
            fall *= lfoOut6[i];
        }
        // The times below are in frames at 44,100 Hz, and this converts them to the running rate.
        const float scale = static_cast<float>(sampleRate / 44100.0);
        if (modulationMode == 0) {
            rise = envCurves[0] != nullptr ? envCurves[0]->convertValue(rise) : rise * 44100;
            fall = envCurves[1] != nullptr ? envCurves[1]->convertValue(fall) : fall * 44100;
            // Turns a time into a step per frame. Without a curve, 0.01 is 441 frames, or 882 at
            // 88,200 Hz; the floor of 32 frames bounds the step and prevents division by zero.
            rise = 1 / std::max(32.0f, rise * scale) * b.srQual;
            fall = 1 / std::max(32.0f, fall * scale) * b.srQual;
        } else if (modulationMode == 1) {
            // Shorter range: an input of 1 means 2205 frames at 44,100 Hz and 0.5 about 390. Other
            // modulation modes leave rise and fall unconverted.
            rise = 1 / std::max(0.5f, std::pow(rise, 2.5f) * 2205 * scale) * b.srQual;
            fall = 1 / std::max(0.5f, std::pow(fall, 2.5f) * 2205 * scale) * b.srQual;
        }
        b.envAttack = rise;
        b.envRelease = fall;
    }
    return 0;
}
