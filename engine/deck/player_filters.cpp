// The equaliser stage of a deck player (sweep filters that can follow the
// automix fade, the three-band equaliser, spectrum, mono sum, balance and
// meter) and its additional outputs (effect chains, output limiter and
// recording), with the exports that set and read them.

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/common76.h"
#include "core/dcomp.h"
#include "core/deq.h"
#include "core/vu.h"
#include "deck/player.h"
#include "deck/spectrum.h"
#include "deck/tripleq.h"
#include "decode/conv.h"
#include "effects/effchain.h"
#include "system/pplasetting.h"
#include "vorta.h"

namespace {

// Selector 0 takes the low-pass curve and any other value the high-pass curve. The same 0 and 1
// index the sweep array, so the two have to stay in step.
float sweepFrequency(int which, float position)
{
    return which == 0 ? capfreqLOW(position) : capfreqHI(position);
}

void setSweep(deq* filter, int which, float position, float resonance)
{
    // Parameter 0 of the filter takes the frequency and parameter 2 the resonance.
    deq_setparam(filter, 0, sweepFrequency(which, position));
    deq_setparam(filter, 2, resonance);
}

} // namespace

// Runs the stages in place on the block that starts at offset. A plain player leaves before any
// stage, the meter included. A reduced one skips equaliser, spectrum, mono sum and balance but
// still gets its sweep filters and meter. The meter comes last, so it shows the level after all of
// these stages.
void BC::filters(float** buffers, int frames, int offset)
{
    float* block[2] = {buffers[0] + offset, channels == 2 ? buffers[1] + offset : nullptr};
    const unsigned n = static_cast<unsigned>(frames);
    if (!plain && !noFiltersSpectrum) {
        ProcessFilter(block, n);
        ProcessHPFilter(block, n);
    }
    if (plain)
        return;
    if (!reduced) {
        if (equaliser != nullptr)
            equaliser->process(block, n);
        if (spectrum != nullptr && !noFiltersSpectrum)
            ProcessSpectrum(spectrum, block, n);
        // Halving the sum keeps two identical channels at their level.
        if (channelMode == 1 && channels == 2)
            for (int i = 0; i < frames; ++i)
                block[0][i] = block[1][i] = (block[0][i] + block[1][i]) * 0.5f;
        // Both values are tested, so a glide back to the centre keeps running while pan is still
        // away from 0.5.
        if (pan != 0.5f || panTarget != 0.5f)
            applyBalance(block, frames);
    }
    if (meter != nullptr)
        meter->process(block, frames, channels);
}

// Pan runs from 0 (left) over 0.5 (centre) to 1 (right). Both channels are scaled down and the
// side panned to gets the removed share back from the sum of both. With pan 0.75, c is 0.5: left
// becomes 0.5 L and right 0.5 R + 0.5 (L + R). At 1 the left is silent and the right carries L +
// R.
void BC::applyBalance(float** block, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The counter is a member, so the glide steps once per 100 frames whatever the block size.
        if (++panCounter > 99) {
            panCounter = 0;
            smoothparam(pan, panTarget, 0.005f);
        }
        // Has to be taken before the loop below scales the samples it is summed from.
        const float m = channels == 2 ? block[0][i] + block[1][i] : 2 * block[0][i];
        const float c = pan * 2 - 1;
        const float keep = 1 - std::fabs(c);
        for (int ch = 0; ch < channels; ++ch)
            block[ch][i] *= keep;
        if (channels == 2 && c != 0)
            block[c < 0 ? 0 : 1][i] += m * std::fabs(c);
    }
}

void BC::ProcessFilter(float** buffers, unsigned frames)
{
    sweepFilter(0, buffers, frames);
}

void BC::ProcessHPFilter(float** buffers, unsigned frames)
{
    sweepFilter(1, buffers, frames);
}

// Moves one sweep filter toward its set position and resonance while filtering in place. The slow
// path updates the filter frame by frame, so a turned knob or a followed fade is heard as a glide
// rather than in block-sized steps.
void BC::sweepFilter(int which, float** buffers, unsigned frames)
{
    SweepFilter& s = sweep[which];
    if (s.filter == nullptr)
        return;
    // A bypassed filter is not cut out of the chain; it glides to position 1 and keeps running,
    // which avoids a jump in the sound.
    const float a = s.bypassed ? 1.0f : s.position;
    const int n = static_cast<int>(frames);
    const int p = mrp();
    // The block covers frames p - n to p. The fade-out counts if that span overlaps it, the
    // fade-in as long as the block begins before its end. fadeInStart is in seconds, fadeInLength
    // in frames.
    const bool fadeActive = (fadeOutStart != -1 && p >= fadeOutStart && p - n < fadeOutStart + fadeOutLength)
                            || (fadeInLength != -1 && fadeInStart * fileRate + fadeInLength > p - n);
    // Fade kind 1 drives the low-pass and kind 2 the high-pass, so at most one of them follows a
    // fade.
    const bool follows = (which == 0 ? fadeKind == 1 : fadeKind == 2) && !reversewAutomix();
    // Whole blocks go through at once if the filter already stands exactly where it was set and
    // has no fade to follow.
    if (s.appliedPosition == a && !(follows && fadeActive) && s.appliedResonance == s.resonance) {
        s.filter->process(buffers, buffers, n);
        return;
    }
    for (int i = 0; i < n; ++i) {
        float factor = 1;
        if (follows) {
            bool fadingOut;
            const float g = automixGainAt(p - n + i, fadingOut);
            // The low-pass closes faster than the high-pass moves: at a fade gain of 0.5 it is at
            // a quarter of its set position, the high-pass at half.
            factor = which == 0 ? g * g : g;
        }
        const float targetPosition = a * factor;
        const float before = s.appliedPosition, beforeRes = s.appliedResonance;
        // After resetFilters() the applied values are -1, which means there is nothing to glide
        // from, so they start right at the target.
        if (s.appliedPosition == -1)
            s.appliedPosition = targetPosition;
        if (s.appliedResonance == -1)
            s.appliedResonance = s.resonance;
        smoothparam(s.appliedPosition, targetPosition, 0.0001f);
        smoothparam(s.appliedResonance, s.resonance, 0.01f);
        // Coefficients are set on the first frame of each block and after that just when a
        // smoothed value moved.
        if (i == 0 || s.appliedPosition != before || s.appliedResonance != beforeRes)
            setSweep(s.filter, which, s.appliedPosition, s.appliedResonance);
        // The parameters may change between two frames, so each frame passes through the filter
        // alone, by way of a one-frame scratch buffer.
        for (int ch = 0; ch < channels; ++ch)
            filterScratch[ch][0] = buffers[ch][i];
        s.filter->process(filterScratch, filterScratch, 1);
        for (int ch = 0; ch < channels; ++ch)
            buffers[ch][i] = filterScratch[ch][0];
    }
}

// Clears the filter memories. The -1 makes the next sweepFilter() take the slow path and start at
// its target without a glide.
void BC::resetFilters()
{
    for (int which = 0; which < 2; ++which) {
        SweepFilter& s = sweep[which];
        if (s.filter == nullptr)
            continue;
        setSweep(s.filter, which, s.bypassed ? 1.0f : s.position, s.resonance);
        s.filter->reset();
        s.appliedPosition = s.appliedResonance = -1;
    }
    if (equaliser != nullptr)
        equaliser->reset();
}

// The order matters: the limiter sees what the effects added, and the recording stores the limited
// signal.
void BC::outputAdditional(float** buffers, int frames, int offset)
{
    outputEffects(buffers, frames, offset);
    if (slotSettings != nullptr && slotSettings->limiterOn != 0 && limiter != nullptr)
        limiter->processClipLimit(buffers, frames, offset);
    if (recording != nullptr)
        recording->recstore(buffers, frames, offset);
}

void BC::outputEffects(float** buffers, int frames, int offset)
{
    float* block[2] = {buffers[0] + offset, channels == 2 ? buffers[1] + offset : nullptr};
    // With two chains present, if chain 0 has no input and chain 1 has one, k is 0 and they run as
    // 1, 0. Otherwise k is 1 and they run as 0, 1. That way the chain that processes the block
    // does not also process what the other one adds to it.
    const bool firstTakesNone = effChainCount > 0 && effChains[0] != nullptr && effChains[0]->noInput;
    const bool secondTakes = effChainCount < 2 || effChains[1] == nullptr || !effChains[1]->noInput;
    // A chain without input among the first two runs second.
    const int k = firstTakesNone && secondTakes ? 0 : 1;
    effectsRanFlag = 0;
    for (int j = 0; j < effChainCount && j < 10; ++j) {
        effChain* chain = effChains[j == 0 ? 1 - k : j == 1 ? k : j];
        if (chain == nullptr)
            continue;
        chain->setBPM(bpmr());
        chain->setTailActive(false);
        chain->tailRemaining = 0;
        if (!chain->noInput) {
            doEffCont(chain, block, nullptr, frames);
        } else if (chain->effectCount >= 1 && effScratch[0] != nullptr) {
            // A chain without input plays into a cleared scratch buffer, which is then added to
            // the block. The scratch holds kEffectScratch frames, so longer blocks are done in
            // pieces and the last may be shorter.
            for (int at = 0; at < frames; at += kEffectScratch) {
                const int n = std::min(kEffectScratch, frames - at);
                clearBuf(effScratch, channels, n);
                doEffCont(chain, effScratch, nullptr, n);
                float* part[2] = {block[0] + at, channels == 2 ? block[1] + at : nullptr};
                addBufGS(part, effScratch, channels, n, 1);
            }
        }
        effectsRanFlag = 1;
    }
}

// ---- exports ---------------------------------------------------------------

namespace {

void setSweepParameters(BC* player, int which, bool on, float position, float resonance)
{
    MutLock hold(player->mtx);
    BC::SweepFilter& s = player->sweep[which];
    if (s.filter == nullptr)
        return;
    s.position = position;
    s.bypassed = !on;
    s.resonance = resonance;
    // While paused the new values are applied at once, so playback does not resume with a glide
    // from the old setting. Otherwise sweepFilter() glides there.
    if (player->paused()) {
        s.appliedPosition = s.bypassed ? 1.0f : position;
        s.appliedResonance = resonance;
        setSweep(s.filter, which, s.appliedPosition, s.appliedResonance);
    }
}

} // namespace

// Without now, applyBalance() glides to the new pan.
VORTA_API void SetDeckPan(BC* player, bool now, float pan)
{
    player->panTarget = pan;
    if (now)
        player->pan = pan;
}

VORTA_API void SetLowpassParameters(BC* player, bool on, float position, float resonance)
{
    setSweepParameters(player, 0, on, position, resonance);
}

VORTA_API void SetHighpassParameters(BC* player, bool on, float position, float resonance)
{
    setSweepParameters(player, 1, on, position, resonance);
}

// Bands 0 to 3 run from low to high. A neutral band is set to 0.5 and the given value is ignored.
// Another band number changes nothing, not even with instant.
VORTA_API void SettripleqGain(BC* player, int band, bool neutral, bool instant, float value)
{
    if (player->plain)
        return;
    MutLock hold(player->mtx);
    tripleq* eq = player->equaliser;
    if (eq == nullptr)
        return;
    const float v = neutral ? 0.5f : value;
    switch (band) {
    case 0: eq->targetLow = v; break;
    case 1: eq->targetMidLow = v; break;
    case 2: eq->targetMidHigh = v; break;
    case 3: eq->targetHigh = v; break;
    default: return;
    }
    if (instant)
        eq->instantGain();
}

VORTA_API void SettripleqPreferences(BC* player, int band, float freq1, float q1, float mix1, float freq2, float q2,
                                     float mix2)
{
    if (player->plain)
        return;
    MutLock hold(player->mtx);
    if (player->equaliser != nullptr)
        SettripleqPreferencesIntern(player->equaliser, band, freq1, q1, mix1, freq2, q2, mix2);
}

// Fills six floats in the order in which SettripleqPreferences() takes them, so design needs room
// for six. Returns 0, or -1 with design untouched.
VORTA_API int GettripleqPreferences(BC* player, int band, float* design)
{
    if (player == nullptr || design == nullptr || band < 0 || band > 3 || player->plain)
        return -1;
    MutLock hold(player->mtx);
    if (player->equaliser == nullptr)
        return -1;
    const EQBandDesign d = player->equaliser->bandDesign(band);
    const float values[6] = {d.freq1, d.q1, d.mix1, d.freq2, d.q2, d.mix2};
    std::copy(std::begin(values), std::end(values), design);
    return 0;
}

VORTA_API void SetSpectrumBypass(BC* player, bool bypass)
{
    MutLock hold(player->mtx);
    if (player->spectrum != nullptr)
        player->spectrum->enabled = !bypass;
}

// Gives the band's share of the overall level, at most 1. The floor of 0.0001 keeps silence from
// dividing by zero. A band at 0.2 with 0.4 overall gives 0.5, which the power lifts to about 0.54.
// Reading also sets the band's reset flag, so a second reader would affect the first.
VORTA_API float GetEqualizerSpectrum(BC* player, int band)
{
    EQfreqsSTRUCT* s = player->spectrum;
    if (s == nullptr || band < 0 || band >= EQfreqsSTRUCT::kBands)
        return 0;
    const float v = std::min(1.0f, s->bandLevels[band] / std::max(0.0001f, s->overall));
    s->bandReset[band] = true;
    return std::pow(v, 0.9f);
}

// The flag makes filters() skip both sweep filters as well as the spectrum; the equaliser still
// runs.
VORTA_API void SetNoEqualizerSpectrum(BC* player)
{
    MutLock hold(player->mtx);
    player->noFiltersSpectrum = true;
}

VORTA_API float GetDeckLevel(BC* player)
{
    if (player == nullptr)
        return 0;
    MutLock hold(player->mtx);
    return player->meter != nullptr ? player->meter->get() : 0.0f;
}
