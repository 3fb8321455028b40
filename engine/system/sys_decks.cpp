// Stages of the mixer pass beside the main decks: the further decks (C to E,
// the transition-sample decks, their headphone copies and the preview's
// sample deck), the master effect chains at their three points of the pass,
// the simple sounds and the microphone stage; and the exports of the master
// limiter, compressor and equaliser.

#include <algorithm>

#include "composition/complayer.h"
#include "composition/compvocoder.h"
#include "core/common76.h"
#include "core/dcomp.h"
#include "deck/player.h"
#include "deck/tripleq.h"
#include "effects/effchain.h"
#include "system/mic.h"
#include "system/pplasetting.h"
#include "system/sys.h"

namespace {

// Passed as the step argument of addBufG for the headphone bus; the main bus ramps get a step 23
// times smaller.
constexpr double kHeadphoneStep = 0.0019;
constexpr double kMainStep = 0.0019 / 23;
constexpr double kPowerLaw = 1.16;
// Both microphone fades divide their frame counters by this, so it has to be a float for the
// quotient to keep its fraction.
constexpr float kMicFadeFrames = 15435;

// A headphone-side player: rendered at its lead-in, its own chain 9 of the
// slot's row run over it without a tail, and added to the headphone bus.
void headphoneDeck(SC* sc, BC* player, effChain* chain, int frames, int lead)
{
    const double bpm = player->bpmr();
    // A lead of 100 in a block of 512 asks the player for 412 frames, with the lead passed along;
    // a lead that covers the whole block skips rendering.
    if (frames - lead > 0) {
        player->output(sc->deckBuf[0], static_cast<unsigned>(frames - lead), lead, false);
        player->posLatencyBSet(sc, sc->dspb_latencyDuring());
    }
    if (chain != nullptr) {
        chain->setBPM(bpm);
        chainTailPhase(chain, false);
        doEffCont(chain, sc->deckBuf[0], nullptr, frames);
    }
    // With an external mixer the player and its chain have still run for this block; only the add
    // is dropped.
    if (!sc->externalMixer)
        addBuf(sc->workHeadphone, sc->deckBuf[0], sc->busChannels, frames);
}

} // namespace

// Every deck renders into the same deckBuf[0], so each one must be mixed into its buses before the
// next is rendered. Both loops and the preview deck rely on this order.
int SC::decksCDE(int frames)
{
    const int ch = busChannels;
    // Decided once, so that addInputs_Begin and the later addInput and outputPaste calls agree for
    // the whole block.
    const bool vocoding = vocoder != nullptr && vocoder->enabled != 0;
    if (vocoding)
        vocoder->addInputs_Begin(0);

    // Decks C, D, E and the two transition-sample decks, into the main bus.
    for (int i = 0; i < 5; ++i) {
        // Slots 15 to 17 are decks C to E, 18 and 19 the transition-sample decks. The same i picks
        // the chain row, so slot 18 uses slotChains[8].
        const int slot = 15 + i;
        pplaSetting* settings = slotSettings[slot];
        if (settings == nullptr)
            continue;
        BC* player = mixSlots[slot];
        if (player != nullptr) {
            const int lead = slot >= 18 ? smpPlayOffsetTry(this, slot - 18, frames, false) : 0;
            // Copied anew for every block, empty entries included, so a changed chain reaches the
            // player at the next block. Entry 9 of the row is left out because the headphone copy
            // of the slot runs it.
            if (mainAssigned)
                std::copy(slotChains[5 + i], slotChains[5 + i] + 9, player->effChains);
            player->effChainCount = 9;
            if (frames - lead > 0) {
                player->output(deckBuf[0], static_cast<unsigned>(frames - lead), lead, headphoneOnly);
                player->posLatencyBSet(this, dspb_latencyDuring());
            }
            if (cueAssigned && !externalMixer)
                addBufG(workHeadphone, deckBuf[0], ch, frames, settings->gainC, settings->gainCTarget,
                        kHeadphoneStep);
        }
        // Without a main assignment the deck is heard at most in the headphones, and the main mix
        // keeps its level.
        if (!mainAssigned)
            continue;
        // Gain B turns the rest of the mix down as gain A brings the deck in.
        applyGainPow(workMain, ch, frames, settings->gainB, settings->gainBTarget, kMainStep, kPowerLaw);
        // Tested only after the gain B ramp, so an empty slot that has settings still moves the
        // mix towards its target. The ramp also covers the decks this loop added earlier: deck D's
        // gain B scales deck C too.
        if (player == nullptr)
            continue;
        // While vocoding, decks C and D are collected as inputs instead of being added one by one,
        // and the result is pasted once, after slot 16 as the later of the two.
        if (vocoding && (slot == 15 || slot == 16)) {
            vocoder->addInput(deckBuf[0], frames, 0);
            if (slot == 16)
                vocoder->outputPaste(workMain, 0);
        } else {
            addBufGPow(workMain, deckBuf[0], ch, frames, settings->gainA, settings->gainATarget, kMainStep,
                       kPowerLaw);
        }
    }

    if (!cueAssigned && !headphoneToMain)
        return 0;
    // Headphone copies of slots 15 to 19, then the preview's sample deck.
    for (int i = 0; i < 5; ++i) {
        const int slot = 20 + i;
        if (slotSettings[slot] != nullptr && mixSlots[slot] != nullptr)
            headphoneDeck(this, mixSlots[slot], slotChains[5 + i][9], frames, 0);
    }
    if (slotSettings[30] != nullptr && mixSlots[30] != nullptr) {
        const int lead = smpPlayOffsetTry(this, 0, frames, true);
        headphoneDeck(this, mixSlots[30], slotChains[30][9], frames, lead);
    }
    return 0;
}

// Runs the chains of row 2 from first to last that belong to this point of the pass. Kind 1 takes
// only chain 2, kind 2 only chain 3, any other kind the rest: 0 to 9 then runs 0, 1 and 4 to 9.
// The bounds are not checked and must lie within 0 to 9.
int SC::mainEffects(int kind, int frames, int first, int last)
{
    for (int b = first; b <= last; ++b) {
        const bool runs = kind == 1 ? b == 2 : kind == 2 ? b == 3 : b != 2 && b != 3;
        effChain* chain = slotChains[2][b];
        if (!runs || chain == nullptr)
            continue;
        chainTailPhase(chain, currentDeckFadedOut == 1);
        doEffCont(chain, workMain, nullptr, frames);
    }
    return 0;
}

void SC::simpleSoundOutput(int frames)
{
    simpleSoundPlaying = 0;
    for (SimpleSound& sound : simpleSounds) {
        if (sound.length == 0 || sound.finished)
            continue;
        simpleSoundPlaying = 1;
        int n = frames;
        // With length 1000, position 768 and 512 frames, the last 232 are played and the sound is
        // finished. When exactly one block remains, the sound is finished a block later, with n =
        // 0.
        if (sound.length - sound.position < frames) {
            n = sound.length - sound.position;
            sound.finished = true;
        }
        float** bus = sound.parameter == 1 ? workHeadphone : workMain;
        for (int c = 0; c < busChannels; ++c) {
            const float* from = sound.buffers[c] + sound.position;
            for (int k = 0; k < n; ++k)
                bus[c][k] += from[k] * 0.8f;
        }
        sound.position += n;
    }
}

int SC::micOutput(float** bus, unsigned long frameCount)
{
    const int frames = static_cast<int>(frameCount);
    bool chainActive = false;
    for (effChain* chain : slotChains[3])
        if (IseffChain(chain))
            chainActive = true;
    // The microphone starts once the input parameter's pre-buffer waits
    // beyond the block, and then sounds while a block's worth waits.
    const int64_t waiting = mic->ringWritten.load(std::memory_order_acquire) - mic->ringRead.load();
    // With an input parameter of 1000 and blocks of 512, starting takes 1512 waiting frames and
    // carrying on takes 512.
    const int64_t needed = mic->stageFlag ? frames : frames + inputParameter;
    const bool sounds = !mic->recordOnly && waiting >= needed;
    if (sounds) {
        mic->stageFlag = true;
        ProcessMic(this, micBuf, frames);
    } else {
        // After a shortfall the full pre-buffer must gather again before the microphone returns.
        mic->stageFlag = false;
        // The chains then work on silence and can ring out, instead of processing the previous
        // block again.
        if (chainActive)
            clearBuf(micBuf, busChannels, frames);
    }
    if (chainActive)
        for (effChain* chain : slotChains[3])
            doEffCont(chain, micBuf, nullptr, frames);
    if (sounds || chainActive)
        addBuf(bus, micBuf, busChannels, frames);
    return 0;
}

int ProcessMic(SC* sc, float** out, int frames)
{
    MicStruct* mic = sc->mic;
    const float* ring = mic->ring;
    int64_t read = mic->ringRead.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i, ++read) {
        float x = 1;
        if (mic->fadeIn > 0) {
            // The gain rises from 0 at a counter of 15435 to about 0.5 at 7717.
            x = 1 - mic->fadeIn / kMicFadeFrames;
            --mic->fadeIn;
        }
        // Comes after the fade-in, so a fade-out running at the same time decides the gain.
        if (mic->fadeOutRemaining > 1) {
            x = mic->fadeOutRemaining / kMicFadeFrames;
            --mic->fadeOutRemaining;
        } else if (mic->fadeOutRemaining == 1) {
            // The counter rests at 1, which holds the output silent while the ring is still
            // consumed; 0 means no fade-out.
            x = 0;
        }
        // The read count itself never wraps here, only the index does, so written minus read gives
        // the waiting frames directly.
        const int r = static_cast<int>(read % MicStruct::kRingFrames);
        if (mic->channels == 1) {
            for (int c = 0; c < sc->busChannels; ++c)
                out[c][i] = 2 * ring[r] * x;
        } else if (sc->busChannels == 2) {
            out[0][i] = 2 * ring[2 * r] * x;
            out[1][i] = 2 * ring[2 * r + 1] * x;
        } else {
            out[0][i] = 2 * (ring[2 * r] + ring[2 * r + 1]) * x;
        }
    }
    // Published once, after the copying, with release order: a writer that acquires this count
    // sees the frames as free only when they have been read.
    mic->ringRead.store(read, std::memory_order_release);
    return frames;
}

// ---------------------------------------------------------------- exports

VORTA_API float SoundSystem_GetLimiterValue(SC* sc)
{
    // The second limiter counts only with an external mixer; the larger reading is reported,
    // capped at 1.
    float value = sc->busLimiter[0]->reductionMeter;
    if (sc->externalMixer)
        value = std::max(value, sc->busLimiter[1]->reductionMeter);
    return std::min(value, 1.0f);
}

VORTA_API float SoundSystem_GetCompressorValue(SC* sc)
{
    if (!sc->compressorActive)
        return 0;
    float value = sc->masterCompressor[0]->reductionMeter;
    if (sc->externalMixer)
        value = std::min(value, sc->masterCompressor[1]->reductionMeter);
    return std::min(value, 1.0f);
}

VORTA_API void SoundSystem_SetLimiterActive(SC* sc, bool on)
{
    sc->limiterActive = on;
}

VORTA_API int SoundSystem_SetCompressorProperty(SC* sc, int property, bool on, float value)
{
    // Properties 0..4 in the compressor's own value order.
    static constexpr int kIndex[5] = {0, 3, 1, 2, 4};
    // The switch and the values change under M, so the mixer pass never meets them half set. A
    // property outside 0 to 4 changes only the switch.
    MixHold hold(sc);
    sc->compressorActive = on;
    if (property >= 0 && property < 5)
        for (dcomp* compressor : sc->masterCompressor)
            dcomp_setvalue(compressor, kIndex[property], value);
    return 0;
}

VORTA_API int SoundSystem_SettripleqPreferences(SC* sc, int band, float freq1, float q1, float mix1, float freq2,
                                                float q2, float mix2)
{
    MixHold hold(sc);
    for (tripleq* eq : sc->masterEq)
        SettripleqPreferencesIntern(eq, band, freq1, q1, mix1, freq2, q2, mix2);
    return 0;
}

VORTA_API void SoundSystem_SettripleqGain(SC* sc, int band, bool neutral, bool instant, float value)
{
    // Neutral overrides the value passed in.
    const float target = neutral ? 0.5f : value;
    for (tripleq* eq : sc->masterEq) {
        // Written without M. The targets are stored before the release store of the request, so a
        // pass that acquires the request also sees them. An unknown band changes no target.
        switch (band) {
        case 0: eq->targetLow = target; break;
        case 1: eq->targetMidLow = target; break;
        case 2: eq->targetMidHigh = target; break;
        case 3: eq->targetHigh = target; break;
        default: break;
        }
        // The mixer pass runs the equaliser meanwhile: it jumps at its next
        // block.
        if (instant)
            eq->instantRequested.store(true, std::memory_order_release);
    }
}

VORTA_API void SoundSystem_SetReduced(SC* sc, bool reduced)
{
    sc->reduced = reduced;
}

VORTA_API void SoundSystem_SetSamplerEnabled(SC* sc, int slot, bool on)
{
    // Slots outside the ten sampler places are ignored, which keeps the write inside the array.
    if (slot >= 0 && slot < 10)
        sc->samplerEnabled[slot] = on;
}

VORTA_API void SoundSystem_SetSamplerSideChain(SC* sc, int slot, bool on)
{
    if (slot >= 0 && slot < 10)
        sc->sideChainOn[slot] = on;
}
