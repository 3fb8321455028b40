// The eight-band engine as a time-stretch unit: every band shifts the pitch
// of its band by a factor d while keeping its timing, and a resampler before
// or after the bands changes speed and pitch together by the resample ratio,
// so that together they give the wanted tempo and pitch. Four bands, or two
// with TwoBandsInsteadOfFour; input in blocks of 512 frames.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/stresample.h"
#include "effects/effcurves.h"
#include "eightband/eightweight.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"

namespace {

// Both the resampled block and the leftover have this size, so whatever part of a resampled block
// is not delivered fits into pendingBuf.
constexpr int kResampled = 2176;  // 512 x 4 plus margin
constexpr int kBlock = 512;

} // namespace

// Switches the engine to time-stretch use. tempoUse is set first, since updatePitchTempo does
// nothing without it, and update() runs last, when the buffers and resamplers exist.
void eightWeight::setupT()
{
    tempoUse = 1;
    bandCount = std::min(builtBands, TwoBandsInsteadOfFour == 1 ? 2 : 4);
    activeBands = bandCount;
    bandSpan = bandCount - 1;
    wet = 1.0;
    // Every band is set up, so that a later switch between two and four
    // bands finds the others ready.
    for (int b = 0; b < builtBands; ++b) {
        shifts& band = *bands[b];
        band.amountMode = 4;
        // Matches the limit updatePitchTempo puts on the shift, which keeps it between 0.25 and 4.
        band.maxRatio = 4.0;
        band.setGain(1);
        band.setdw(1);
        band.bandMode = 0;
    }
    for (int c = 0; c < channels; ++c) {
        // The null tests let this function run again without losing the buffers already allocated.
        if (resampleBuf[c] == nullptr)
            resampleBuf[c] = fmal(kResampled);
        if (bandSum[c] == nullptr)
            bandSum[c] = fmal(kBlock);
        if (pendingBuf[c] == nullptr)
            pendingBuf[c] = fmal(kResampled);
    }
    crossoverFilters = TwoBandsInsteadOfFour == 0 ? 3 : 1;
    crossover->setNFilters(crossoverFilters);
    std::fill(std::begin(pitchWeights), std::end(pitchWeights), 1.0f);
    pitch = time = 1;
    if (inResampler == nullptr)
        inResampler = new resa(channels, kBlock, 1);
    if (outResampler == nullptr)
        outResampler = new resa(channels, kBlock, 1);
    update();
}

void eightWeight::setTime(float t)
{
    time = t;
    updatePitchTempo();
}

void eightWeight::setPitch(float p)
{
    pitch = p;
    updatePitchTempo();
}

void eightWeight::updatePitchTempo()
{
    if (!tempoUse)
        return;
    // Splits the wanted change between the bands and the resampler. For time 0.5 and pitch 3, a is
    // 0.5, b is 2 and the shift would be 6. It is held at 4 and the excess of 1.5 goes to the
    // resampler, whose ratio becomes 0.75; 4 * 0.75 gives the pitch of 3 again.
    const float a = std::max(0.25f, std::min(4.0f, time));
    const float b = std::max(0.25f, std::min(4.0f, 1 / time));
    float d = pitch * b;
    float s = 1;
    if (d > 4) {
        s = d / 4;
        d = 4;
    } else if (d < 0.25f) {
        s = d / 0.25f;
        d = 0.25f;
    }
    resampleRatio = a * s;
    // A ratio above 1 yields fewer frames. Rule 1 resamples first in that case, so the bands have
    // less to process; rule 0 resamples first only below 1. At exactly 1 the resampler comes after
    // the bands under both rules.
    resampleFirst = (resampleFirstRule == 0 && resampleRatio < 1) || (resampleFirstRule == 1 && resampleRatio > 1);
    for (int i = 0; i < bandCount; ++i) {
        // The weight blends the shift with no shift: for d = 2, a weight of 1 gives 2, 0.5 gives
        // 1.5 and 0 gives 1. Only four weights exist, so higher bands take the shift in full.
        const float w = i < 4 ? pitchWeights[i] : 1;
        bands[i]->setAmountDir(d * w + (1 - w), a);
    }
}

void eightWeight::setParamTF(int i, float x, int flag)
{
    // These four are the length parameters 4, 5, 83 and 84, which setParam would change at once.
    // Once audio has been delivered they are parked under the index used here, unless flag forces
    // them through.
    if (!immediate && flag == 0 && i >= 6 && i <= 9) {
        startFader();
        pendingFloat[i] = x;
        return;
    }
    switch (i) {
    case 0: case 1: case 2:
        setParam(i + 1, x);
        break;
    case 3:
        // Acts on band 3 and up, so with two bands nothing changes.
        for (int b = 3; b < bandCount; ++b)
            bands[b]->setGain(1 + x);
        break;
    case 4: setParam(8, x); break;
    case 5: setParam(9, x); break;
    case 6: setParam(4, x); break;
    case 7: setParam(5, x); break;
    case 8: setParam(83, x); break;
    case 9: setParam(84, x); break;
    case 10:
        // Raising x lowers the weights of bands 0 and 1, each by its own curve, so they follow the
        // pitch shift less. The weights are used in updatePitchTempo.
        pitchWeights[0] = static_cast<float>(1 - knobComb2(x, 0));
        pitchWeights[1] = static_cast<float>(1 - knobComb2(x, 1));
        updateresetset(0);
        break;
    case 11: setParam(6, x); break;
    case 12: setParam(7, x); break;
    default: break;
    }
}

int eightWeight::setParamTI(int row, int i, int v, int flag)
{
    if (!immediate && flag == 0) {
        if (row >= 0 && row < 2 && i >= 0 && i < paramCount)
            pendingInt[row][i] = v;
        // A fader already on its way to zero is not started again, so several changes in a row
        // share one fade.
        if (fader.target != 0)
            startFader();
        return v;
    }
    if (i == 0) {
        // A value of 0 means single-band mode, run at quality 2. The mode is stored before
        // setQuality because that function reads it.
        const int single = v == 0;
        if (single != singleBandMode) {
            singleBandMode = single;
            updateresetset(1);
        }
        setQuality(v == 0 ? 2 : v);
    } else if (i == 1) {
        channelMode = v;
        updateChannelModeT();
    } else if (i == 2) {
        // A value of 2 selects pitch change alone: putSamples and getSamples then leave out both
        // resamplers.
        if (v == 2) {
            stretchKind = 0;
            pitchOnly = 1;
        } else {
            stretchKind = v;
            pitchOnly = 0;
        }
        for (int b = 0; b < builtBands; ++b)
            bands[b]->outCountFromInput = pitchOnly;
        updateresetset(2);
    } else {
        return i;
    }
    return 0;
}

void eightWeight::updateChannelModeT()
{
    int m = channels == 1 ? 2 : channelMode;
    // The engine's own choice is noted before the global setting overrides it.
    // checkGlobalPreferences can then tell whether to leave mono when MonoProcessing goes back to
    // 0.
    chosenMono = m == 2;
    if (MonoProcessing != 0)
        m = 2;
    monoInForce = m == 2;
    int bandIn = channels, bandOut = channels, spread = 0;
    // The resamplers are created in setupT, so they may be absent in effect use.
    auto resamplers = [this](int in, int out) {
        if (inResampler != nullptr)
            inResampler->setChansT(in);
        if (outResampler != nullptr)
            outResampler->setChansT(out);
    };
    switch (m) {
    case 0:
    case 1:
        crossover->setChansT(2);
        resamplers(2, 2);
        spread = m;
        break;
    case 2:
        crossover->setChansT(1);
        resamplers(1, 1);
        bandIn = bandOut = 1;
        break;
    // One channel passes through the crossover and the bands' input, and the bands widen it to the
    // output channels through their spread.
    case 3:
        crossover->setChansT(1);
        resamplers(1, 2);
        bandIn = 1;
        spread = 1;
        break;
    default:
        break;
    }
    // The bands read and write the channels the crossover and the output
    // carry, in either use: a mono crossover leaves the bands' second input
    // channel unwritten.
    for (int b = 0; b < builtBands; ++b) {
        bands[b]->setChansInpT(bandIn);
        bands[b]->setChansOutT(bandOut);
    }
    if (!tempoUse) {
        for (int b = 0; b < builtBands; ++b)
            bands[b]->enableCompressionInit();
        bands[0]->compTuneForce = 1;
        if (builtBands > 1)
            bands[1]->compTuneForce = 0;
    }
    if (channels == 2)
        for (int b = 0; b < builtBands; ++b)
            bands[b]->alp_resetspread(spread);
    updateresetset(2);
}

void eightWeight::checkGlobalPreferences()
{
    if ((MonoProcessing == 1 && !monoInForce) || (MonoProcessing == 0 && monoInForce && !chosenMono))
        updateChannelModeT();
    // A count of 0 means the band count stays. Going up to four requires four built bands; going
    // down only leaves the upper ones idle.
    int count = 0;
    if (TwoBandsInsteadOfFour == 1 && crossoverFilters == 3) {
        crossoverFilters = 1;
        count = 2;
    } else if (TwoBandsInsteadOfFour == 0 && crossoverFilters == 1 && builtBands >= 4) {
        crossoverFilters = 3;
        count = 4;
    }
    if (count == 0)
        return;
    crossover->setNFilters(crossoverFilters);
    bandCount = activeBands = outputBands = count;
    bandSpan = count - 1;
    if (count == 4)
        updateChannelModeT();
    // The bands' rates depend on the band count.
    setQuality(quality);
    updateresetset(2);
}

void eightWeight::putSamples(float** in, int n, int want)
{
    // The mix for a mono crossover is written into the caller's first input buffer, so the input
    // does not survive the call.
    if (crossover->channels == 1 && channels == 2)
        for (int i = 0; i < n; ++i)
            in[0][i] = 0.65f * (in[0][i] + in[1][i]);
    float** source = in;
    int frames = n;
    if (resampleFirst && !pitchOnly) {
        frames = inResampler->resample(in, resampleBuf, static_cast<float>(resampleRatio), n, kResampled);
        source = resampleBuf;
    }
    if (stretchKind == 1 && crossover->channels == 2)
        crossover->sample2ShiftsTBroken(source, frames);
    else
        crossover->sample2ShiftsT(source, frames);
    for (int i = 0; i < activeBands; ++i)
        bands[i]->tryProcess(want);
}

int eightWeight::outputAvailable(int want)
{
    // Leftover frames count as available on their own, because getSamples hands them out before it
    // asks the bands.
    if (pendingFrames > 0)
        return pendingFrames;
    // With the resampler after the bands, they must supply want * resampleRatio frames: 512 at a
    // ratio of 1.5 needs 768.
    if (!resampleFirst)
        want = static_cast<int>(want * resampleRatio);
    want = std::max(want, kBlock);
    int m = 4000000;
    for (int i = 0; i < activeBands; ++i) {
        // Counts are rounded down to a multiple of 4 and the slowest band decides: 700 and 515
        // give 512. If a band has less than a full block, the answer is 0 and more input is
        // needed.
        const int v = 4 * (bands[i]->outputAvailable(want) / 4);
        m = std::min(m, v);
        if (m < kBlock)
            return 0;
    }
    return m;
}

int eightWeight::getSamples(float** out, int start, int want, int available)
{
    // Leftovers go out first, so order is kept. With 300 pending and 128 wanted, 172 stay and move
    // to the front; the ranges may overlap, hence memmove.
    if (pendingFrames > 0) {
        const int k = std::min(want, pendingFrames);
        for (int c = 0; c < channels; ++c) {
            std::memcpy(out[c] + start, pendingBuf[c], sizeof(float) * k);
            std::memmove(pendingBuf[c], pendingBuf[c] + k, sizeof(float) * (pendingFrames - k));
        }
        resetFader(out, start, k);
        pendingFrames -= k;
        return k;
    }
    want = std::min(want, kBlock);
    if (want <= 0)
        return 0;
    const bool direct = resampleFirst || pitchOnly;
    // Bands may run at a quarter of the rate, so except at quality 1 frames are taken in fours.
    // For fewer than 4, a group of 4 goes to the pending buffer and -1 tells the caller to ask
    // again.
    const bool tail = want < 4 && quality != 1 && direct;
    int c = want;
    if (tail) {
        c = 4;
    } else if (quality != 1) {
        // Rounds up to a multiple of 4: a request for 10 needs 12 available, otherwise nothing is
        // taken.
        c = want / 4 * 4;
        if (c < want) {
            if (available < c + 4)
                return 0;
            c += 4;
        }
    }
    if (direct) {
        if (tail) {
            pendingFrames = getSamplesNR(pendingBuf, 0, c);
            return -1;
        }
        // Without a resampler afterwards, surplus frames have nowhere to go, so a request for 10
        // delivers 8.
        if (c > want)
            c = want / 4 * 4;
        return getSamplesNR(out, start, c);
    }
    for (int ch = 0; ch < channels; ++ch)
        std::fill(bandSum[ch], bandSum[ch] + c, 0.0f);
    for (int i = 0; i < activeBands; ++i)
        bands[i]->outputAddSt(bandSum, 0, c, outResampler->channels);
    const int r = outResampler->resample(bandSum, resampleBuf, static_cast<float>(resampleRatio), c, kResampled);
    if (outResampler->channels == 1 && channels == 2)
        std::memcpy(resampleBuf[1], resampleBuf[0], sizeof(float) * r);
    // The resampler may return more than was wanted. At a ratio of 0.5, 512 summed frames become
    // about 1024, of which 512 go out and the rest wait in pendingBuf, which is empty at this
    // point.
    const int d = std::min(want, r);
    if (d > 0) {
        // Once audio has gone out, later changes that would click have to wait for the fader.
        immediate = 0;
        for (int ch = 0; ch < channels; ++ch)
            std::memcpy(out[ch] + start, resampleBuf[ch], sizeof(float) * d);
        resetFader(out, start, d);
    }
    if (d < r) {
        for (int ch = 0; ch < channels; ++ch)
            std::memcpy(pendingBuf[ch], resampleBuf[ch] + d, sizeof(float) * (r - d));
        pendingFrames = r - d;
    }
    return d;
}

int eightWeight::getSamplesNR(float** out, int start, int n)
{
    if (n == 0)
        return 0;
    // The bands add to the buffer instead of writing it, so it must start at zero.
    for (int c = 0; c < channels; ++c)
        std::fill(out[c] + start, out[c] + start + n, 0.0f);
    for (int i = 0; i < outputBands; ++i)
        bands[i]->outputAddSt(out, start, n, channels);
    immediate = 0;
    resetFader(out, start, n);
    return n;
}

int eightWeight::getLatency() const
{
    double largest = 0;
    for (int i = 0; i < activeBands; ++i) {
        const shifts& b = *bands[i];
        // Frames waiting at a band's input and output are counted at the band's own rate, and
        // srQual turns them into full-rate frames. If resampling came first, the ratio converts
        // them to input frames: 100 + 50 at srQual 2 and a ratio of 1.5 is 450. The slowest band
        // sets the latency.
        auto inLag = static_cast<float>((static_cast<double>(b.inCount) - b.inConsumed) * b.srQual);
        auto outLag = static_cast<float>((b.outCount - b.outReadCount) * b.srQual);
        if (resampleFirst) {
            inLag *= static_cast<float>(resampleRatio);
            outLag *= static_cast<float>(resampleRatio);
        }
        largest = std::max(largest, static_cast<double>(inLag + outLag));
    }
    return std::max(0, static_cast<int>(largest));
}
