// The transition sample and the headphone stage of a sound system: the clip
// that sounds once per transition from the current deck's fade-out start
// plus its offset; the transition-sample decks started against their master
// deck; and the stage that builds the headphone bus from the two transition
// preview decks (with their own hand-over, chains and solo switch), the
// prelisten players, the sample preview pad, the headphone level and the
// master-to-headphone mix.

#include <algorithm>

#include "core/common76.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/transpoints.h"
#include "system/samp.h"
#include "system/sys.h"
#include "system/transsample.h"

namespace {

constexpr int kEnvelopeFrames = 1024;
constexpr double kHeadphoneStep = 0.0019;
constexpr double kMixStep = 0.0019 / 23;
constexpr int kStep = 64;
constexpr int kSoloEvery = 10;

// Adds frames of the main system's master-to-headphone ring into the
// headphone bus, once the main system has written more than the block.
void masterFromMainSystem(SC* sc, SC* main, int frames)
{
    if (main->mthWritten <= frames)
        return;
    // The reading side takes the flag: it clears it and sets the read count and the read index
    // back to 0 together, so that the two go on naming the same frame.
    if (main->mthReset != 0) {
        main->mthReset = 0;
        sc->mthReadCount = 0;
        sc->mthReadIndex = 0;
    }
    // More than one block must be unread. Otherwise nothing is added, and the read position stays
    // where it is for the next pass.
    if (main->mthWritten - sc->mthReadCount <= frames)
        return;
    const int length = main->mthLength;
    // A block that runs over the ring's end is read in two pieces. With a length of 1000, a read
    // index of 900 and 256 frames, the first piece is 100 frames from 900, the second 156 from 0,
    // and the index ends at 156.
    const int first = std::min(frames, length - sc->mthReadIndex);
    addBufG_startstart(sc->workHeadphone, main->mthRing, sc->busChannels, 0, sc->mthReadIndex, first,
                       sc->masterToHeadphoneGain, sc->masterToHeadphone, kMixStep);
    if (first < frames)
        addBufG_startstart(sc->workHeadphone, main->mthRing, sc->busChannels, first, 0, frames - first,
                           sc->masterToHeadphoneGain, sc->masterToHeadphone, kMixStep);
    sc->mthReadCount += frames;
    sc->mthReadIndex = (sc->mthReadIndex + frames) % length;
}

} // namespace

bool SC::transitionSampleLoaded()
{
    return transitionSampler->data != nullptr;
}

// Finds where in the block the sample starts: the current deck's position is compared with its
// fade-out start plus the offset, both in file frames, and the result goes to
// ProcessTransitionSampler through delay and stopped. Without a next deck, a mix-out point or a
// playing current deck, the sampler stays as it is.
void TransitionSampleOffsetCalculation(SC* sc, int frames, TransitionSampler* sampler)
{
    BC* current = sc->nowPlayingPlayer;
    BC* next = sc->nextPlayer;
    if (current == nullptr || next == nullptr)
        return;
    MutLock hold(current->mtx);
    if (current->mixOutPoint == -1 || !current->playing())
        return;
    const double start = current->fadeOutStart + static_cast<double>(sampler->offset) * current->fileRate;
    const int position = deliveredPosition(current);
    if (position < static_cast<int>(start))
        return;
    // Later blocks, past the start, get no delay.
    const int overshoot = overshootFrames(position, static_cast<int>(start), current->resamplingStep);
    // The overshoot counts back from the block's end: in a block of 512 frames, 200 frames past
    // the start give a delay of 312. The position is not rewound here, so a sample that has played
    // out stays silent although later blocks clear stopped again.
    sampler->delay = frames - std::min(frames, overshoot);
    sampler->stopped = 0;
}

void ProcessTransitionSampler(TransitionSampler* sampler, int frames, float** bus, int channels)
{
    if (sampler->stopped != 0 || sampler->data == nullptr)
        return;
    int first = 0;
    if (sampler->delay > 0) {
        // A delay equal to the block falls through with first == frames. The count is then 0, and
        // the sample starts at frame 0 of the next block with its delay used up.
        if (frames < sampler->delay) {
            sampler->delay -= frames;
            return;
        }
        first = sampler->delay;
        sampler->delay = 0;
    }
    const int position = sampler->position;
    const int count = std::min(frames - first, sampler->length - position);
    if (count <= 0)
        return;
    // Short fades at both ends, constant over the block.
    float envelope = 1;
    // With blocks of 512 frames the fade-in runs 0, 0.5, 1. Where a short clip lies inside both
    // fades, this test comes first and decides.
    if (position < kEnvelopeFrames)
        envelope = static_cast<float>(position) / kEnvelopeFrames;
    else if (position > sampler->length - kEnvelopeFrames)
        envelope = static_cast<float>(sampler->length - position) / kEnvelopeFrames;
    const float g = envelope * sampler->gain;
    // The data is interleaved stereo whatever the bus has, so a frame begins at float 2 *
    // position. A mono bus gets the mean of the two channels.
    const float* data = sampler->data + 2 * position;
    if (channels == 2) {
        for (int i = 0; i < count; ++i) {
            bus[0][first + i] += data[2 * i] * g;
            bus[1][first + i] += data[2 * i + 1] * g;
        }
    } else {
        for (int i = 0; i < count; ++i)
            bus[0][first + i] += (data[2 * i] + data[2 * i + 1]) * 0.5f * g;
    }
    sampler->position = position + count;
}

// Starts a transition-sample deck once its master has passed the trigger frame, and returns the
// frames of silence that lead the block before the deck sounds. Main decks sit from slot 18 and
// follow the now-playing deck; preview decks sit from slot 30 and follow slot 2. A result of 0
// also covers the cases where nothing was started.
int smpPlayOffsetTry(SC* sc, int sample, int frames, bool preview)
{
    if (sc->bouncing && sc->setting13 != 0)
        return 0;
    BC* deck = sc->mixSlots[(preview ? 30 : 18) + sample];
    BC* master = preview ? sc->mixSlots[2] : sc->nowPlayingPlayer;
    if (deck == nullptr || master == nullptr)
        return 0;
    float value;
    int trigger, startFrame;
    {
        // The two mutexes are held one after the other, not nested, and the values are copied out
        // so that the tests below work on a single reading.
        MutLock hold(master->mtx);
        value = master->sampleValues[sample];
        trigger = master->sampleStarts[sample];
    }
    {
        MutLock hold(deck->mtx);
        startFrame = static_cast<int>(deck->fadeInStart * deck->fileRate);
    }
    if (trigger == -1 || value == 0)
        return 0;

    // The -1 sends a stopped master down the same branch as one that stands before the trigger.
    const int late = master->playing() ? deliveredPosition(master) - trigger : -1;
    if (late < 0) {
        // The master went back before the trigger (or stopped): a sample of
        // the running transition that it started goes back to its start.
        if (!preview && !deck->paused() && deck->startedByTransition) {
            MutLock hold(deck->mtx);
            deck->startedByTransition = false;
            deck->_controls(0, startFrame, 0, -1, 0.0f);
        }
        return 0;
    }
    // A start later than the window (after a seek, or a late deck) is skipped.
    const double window =
        std::min(88200.0, value * master->fileRate / deck->outputTempoRate() * 0.65 + 10000);
    // The window is in frames of the master's file. A value of 2 at 44100 Hz and tempo rate 1
    // gives 88200 * 0.65 + 10000 = 67330; a value of 3 would give 95995 and is held to 88200. The
    // paused test keeps later blocks from starting a running deck again.
    if (late >= window || !deck->paused())
        return 0;
    {
        MutLock hold(deck->mtx);
        deck->resetPlaybackM();
    }
    int overshoot = overshootFrames(late, 0, master->resamplingStep);
    deck->clearloop();
    int extra = 0;
    // A preview start missed by more than a block is made up by starting further into the sample.
    // With an overshoot of 700, a block of 512 and a step of 1.5, extra is 188 * 1.5 = 282 file
    // frames and the lead becomes 0.
    if (preview && overshoot > frames) {
        extra = static_cast<int>((overshoot - frames) * deck->resamplingStep);
        overshoot = frames;
    }
    {
        MutLock hold(deck->mtx);
        deck->startedByTransition = true;
        deck->_controls(1, startFrame + extra, 0, -1, 0.0f);
    }
    const int lead = frames - std::min(overshoot, frames);
    // Other players render into deckBuf[0] too, so the frames ahead of the start are cleared of
    // what they left.
    clearBuf(sc->deckBuf[0], sc->busChannels, lead);
    deck->automixGain = 0;
    return lead;
}

// Hand-over of the preview pair: when the outgoing deck reaches its mix-out point, the paused
// incoming deck is started at its nextStart. transitionPreviews renders the incoming deck behind
// the returned lead. A result of 0 means that nothing was started or that the deck fills the whole
// block.
int AmixOffsetCalculationPreview(SC* sc, BC** previewSlots, int frames)
{
    BC* outgoing = previewSlots[0];
    BC* incoming = previewSlots[1];
    if (outgoing == nullptr || incoming == nullptr)
        return 0;
    int mixOut, start;
    {
        MutLock hold(outgoing->mtx);
        mixOut = outgoing->mixOutPoint;
    }
    {
        MutLock hold(incoming->mtx);
        start = incoming->nextStart;
    }
    // Because the incoming deck must be paused, the start happens once; in later blocks it is
    // running and gets no lead.
    if (mixOut == -1 || !outgoing->playing() || !incoming->paused())
        return 0;
    const int position = deliveredPosition(outgoing);
    // An outgoing deck without a length does not wait for its mix-out point.
    if (position < mixOut && outgoing->totalLength() > 0)
        return 0;
    int overshoot = overshootFrames(position, mixOut, outgoing->resamplingStep);
    if (overshoot > frames) {
        start += overshoot - frames;
        overshoot = frames;
    }
    {
        MutLock hold(incoming->mtx);
        incoming->resetPlayback();
        incoming->startedByTransition = true;
        incoming->_controls(1, start, 0, -1, 0.0f);
    }
    // Effect state left from an earlier run would otherwise sound into the new start.
    for (effChain* chain : sc->transitionChains[1][1])
        if (chain != nullptr)
            chain->reset();
    const int lead = frames - overshoot;
    clearBuf(sc->deckBuf[1], sc->busChannels, lead);
    incoming->automixGain = 0;
    return lead;
}

// Runs the headphone stage for one block. The two preview decks stay in deckBuf[0] and deckBuf[1]
// until the solo loop has mixed them. The prelisten players then reuse deckBuf[0], so they must
// come after it.
void SC::transitionPreviews(int frames)
{
    if (!cueAssigned && !headphoneToMain)
        return;
    const int ch = busChannels;
    const bool armed = offsetTrigger[1] != -1;
    BC** previews = mixSlots + 2;

    bool rendered[2] = {false, false};
    // The leading deck is rendered first, because the start of the second is worked out from the
    // leader's position, counted back from the end of this block. With offset play armed,
    // offsetMaster and offsetTarget choose the two decks in place of the fixed order.
    for (int n = 0; n < 2; ++n) {
        int k = n;
        int lead = 0;
        if (armed) {
            k = n == 0 ? offsetMaster[1] : offsetTarget[1];
            if (n == 1 && previews[k] != nullptr && previews[k]->paused())
                lead = OffsetPlayCalculation(this, previews, frames, 1);
        } else if (n == 1 && previews[0] != nullptr && !previews[0]->paused()) {
            lead = AmixOffsetCalculationPreview(this, previews, frames);
        }
        BC* deck = previews[k];
        if (deck == nullptr || deck->paused())
            continue;
        // Tells the solo loop that the buffer holds sound of this block; a paused deck's buffer is
        // stale and must not be mixed. It is set before the chain test, so a deck without a chain
        // is heard too.
        rendered[k] = true;
        const double bpm = deck->bpmr();
        const double rate = deck->fileRate;
        const double before = deck->state_positiondisplay() / rate;
        if (n == 0)
            deck->output(deckBuf[k], static_cast<unsigned>(frames), 0, headphoneOnly);
        else if (frames - lead > 0)
            deck->output(deckBuf[k], static_cast<unsigned>(frames - lead), lead, headphoneOnly);
        deck->posLatencyBSet(this, dspb_latencyDuring());
        const double after = deck->state_positiondisplay() / rate;

        // The preview's own transition chain, automated at the deck's
        // position interpolated across the block.
        effChain* chain = transitionChains[1][k][k];
        if (chain == nullptr)
            continue;
        chain->setBPM(bpm);
        // The positions are in seconds. For 512 frames f takes the values 0, 0.125 and so on up to
        // 0.875, so a piece is automated at the position of its first frame.
        for (int done = 0; done < frames; done += kStep) {
            const int m = std::min(kStep, frames - done);
            float* step[2] = {deckBuf[k][0] + done, deckBuf[k][1] != nullptr ? deckBuf[k][1] + done : nullptr};
            const double f = static_cast<double>(done) / frames;
            transitionParams->position = before * (1 - f) + after * f;
            // Preview deck 0 passes 1, as the now-playing deck does in transitionChainStep, and
            // preview deck 1 passes 0.
            chain->transParams(1 - k, transitionParams, deck->fileRate, deck->fadeInStart, 0, 0.0f);
            deck->setEffParams(chain, 0, true);
            chain->setMinimalSmooth(true);
            doEffCont(chain, step, nullptr, m);
        }
    }

    // Solo: a deck's gain follows its target by a fifth every ten frames;
    // while offset play is armed the fade holds at full gain.
    for (int k = 0; k < 2; ++k) {
        if (!rendered[k])
            continue;
        const float target = previewSoloTarget[k];
        if (previewSoloGain[k] == target) {
            addBufGS(workHeadphone, deckBuf[k], ch, frames, target);
            continue;
        }
        float gain = previewSoloGain[k];
        // From gain 1 to target 0 the steps are 0.8, 0.64, 0.512. A block of 512 frames makes 52
        // of them and ends near 0.00001. The stored gain carries the fade over to the next block.
        for (int i = 0; i < frames; ++i) {
            if (armed) {
                gain = 1;
            } else if (i % kSoloEvery == 0) {
                previewSoloGain[k] = 0.2f * target + 0.8f * previewSoloGain[k];
                gain = previewSoloGain[k];
            }
            for (int c = 0; c < ch; ++c)
                workHeadphone[c][i] += deckBuf[k][c][i] * gain;
        }
    }

    // Prelisten players; one still skipping frames stays out while a simple
    // sound plays.
    for (int slot = 4; slot <= 11; ++slot) {
        BC* player = mixSlots[slot];
        if (player == nullptr || (simpleSoundPlaying != 0 && player->skipCount > 0))
            continue;
        player->debug_set_isprelisten(true);
        player->output(deckBuf[0], static_cast<unsigned>(frames), 0, headphoneOnly);
        player->posLatencyBSet(this, dspb_latencyDuring());
        addBuf(workHeadphone, deckBuf[0], ch, frames);
    }

    if (cueAssigned && !headphoneToMain && previewItem != nullptr)
        previewItem->process(workHeadphone, frames, ch, static_cast<float>(outputRate));

    // The level is applied before the master is mixed in, so it scales the previews, the prelisten
    // players and the pad but not the master's share.
    applyGain(workHeadphone, ch, frames, headphoneGain, headphoneTarget, kHeadphoneStep);

    // Both must be 0 to stop here: after the mix is turned down, the current gain still has to
    // ramp to its target.
    if (masterToHeadphone == 0 && masterToHeadphoneGain == 0)
        return;
    // A system without a main output reads the master from the other system's ring. One with a
    // main output takes workMain, which must already hold this block's main mix.
    if (!mainAssigned && other != nullptr)
        masterFromMainSystem(this, other, frames);
    else if (mainAssigned)
        addBufG(workHeadphone, workMain, ch, frames, masterToHeadphoneGain, masterToHeadphone, kMixStep);
}

// ---------------------------------------------------------------- exports

VORTA_API int SoundSystem_LoadTransitionSample(SC* sc, float* data, int frames, float gain, float offset)
{
    MixHold hold(sc);
    TransitionSampler* s = sc->transitionSampler;
    // The clip is pointed to, not copied, and is not freed here. The application must keep it
    // alive until another load or a clear takes it out.
    s->data = data;
    s->length = data != nullptr ? std::max(frames, 0) : 0;
    s->gain = gain;
    s->offset = offset;
    s->position = 0;
    s->delay = 0;
    // Position 0 with stopped set arms the clip again: it stays silent until
    // TransitionSampleOffsetCalculation finds its start.
    s->stopped = 1;
    return 0;
}

VORTA_API int SoundSystem_ClearTransitionSample(SC* sc)
{
    // Assigning a fresh sampler also puts gain and offset back to their defaults, not just the
    // data.
    MixHold hold(sc);
    *sc->transitionSampler = TransitionSampler{};
    return 0;
}

VORTA_API int SoundSystem_SetTransitionPreviewSoloMode(SC* sc, int mode)
{
    MixHold hold(sc);
    // Mode 1 silences preview deck 0, mode 2 silences preview deck 1, and other values let both
    // sound.
    sc->previewSoloTarget[0] = mode == 1 ? 0 : 1;
    sc->previewSoloTarget[1] = mode == 2 ? 0 : 1;
    for (int k = 0; k < 2; ++k) {
        BC* deck = sc->mixSlots[2 + k];
        // A paused deck is not rendered, so the solo loop would not move its gain. It jumps to the
        // target now and does not fade when it starts later.
        if (deck != nullptr && deck->paused())
            sc->previewSoloGain[k] = sc->previewSoloTarget[k];
    }
    return 0;
}

// The sample preview pad: made and filled outside M, installed and taken away
// under it, deleted only once it is out of the pass.

VORTA_API int SoundSystem_StartPlayingTransitionSamplePreview(SC* sc, float* data, int frames, int rate, float gain,
                                                             float loopFade, float tempo, float pitch)
{
    SamplerItem* old;
    {
        MixHold hold(sc);
        old = sc->previewItem;
        sc->previewItem = nullptr;
    }
    DeleteSamplerItem(old);
    SamplerItem* pad = CreateSamplerItem(rate);
    SamplerItem_SetData(pad, data, frames, rate, true, tempo, pitch);
    pad->gainTarget = gain;
    SamplerItem_SetLoopFade(pad, loopFade);
    // Playback is switched on after data, gain and loop fade are set, and before the pad is
    // installed, so the mixer pass first meets it complete.
    SamplerItem_PlayPause(pad, true, 0, false);
    MixHold hold(sc);
    sc->previewItem = pad;
    return 0;
}

VORTA_API int SoundSystem_StopPlayingTransitionSamplePreview(SC* sc, bool fade)
{
    SamplerItem* removed = nullptr;
    {
        MixHold hold(sc);
        if (sc->previewItem == nullptr)
            return 0;
        // A fading pad stays installed, since the pass has to go on playing it to its end. A later
        // start, or a stop without fade, removes and deletes it.
        if (fade) {
            SamplerItem_PlayPause(sc->previewItem, false, 1, false);
        } else {
            removed = sc->previewItem;
            sc->previewItem = nullptr;
        }
    }
    DeleteSamplerItem(removed);
    return 0;
}

VORTA_API bool SoundSystem_UpdateTransitionSamplePreview(SC* sc, float* data, int frames, float rate)
{
    MixHold hold(sc);
    SamplerItem* pad = sc->previewItem;
    if (pad == nullptr)
        return false;
    bool taken = true;
    {
        MutLock holdPad(pad->mtx);
        // New data is taken when at least 1024 frames remain beyond the play position: at position
        // 5000 it needs 6024 frames or more.
        if (frames >= pad->position + 1024) {
            // Data that the pad owns is freed before the pointer is replaced. The new data stays
            // the caller's, hence ownsData becomes false.
            if (pad->ownsData)
                freethru(pad->data);
            pad->ownsData = false;
            pad->data = data;
            pad->length = frames;
            pad->dataRate = rate;
        } else if (pad->length - pad->position > 1024) {
            // Too short for where the pad plays: it fades out instead.
            pad->fadeOutCounter = 1025;
            taken = false;
        }
    }
    // The same seconds are set again because the loop fade depends on the length and rate, which
    // may just have changed.
    SamplerItem_SetLoopFade(pad, pad->loopFadeSeconds);
    return taken;
}

VORTA_API void SoundSystem_UpdateTransitionSamplePreviewGain(SC* sc, float gain)
{
    if (SamplerItem* pad = sc->previewItem)
        pad->gainTarget = gain;
}

VORTA_API int SoundSystem_TransitionSamplePreviewClearLoop(SC* sc)
{
    // M is taken before the pad's mutex, the same order as in the data update. With the seconds at
    // 0 too, a later update does not bring the loop fade back.
    MixHold hold(sc);
    if (SamplerItem* pad = sc->previewItem) {
        MutLock holdPad(pad->mtx);
        pad->loopFadeSeconds = 0;
        pad->loopFadeLength = 0;
        pad->loopFadeStart = 0;
    }
    return 0;
}

VORTA_API bool SoundSystem_IsPlayingTransitionSamplePreview(SC* sc)
{
    // M is held through the query, so that a start or stop cannot remove and delete the pad in
    // between.
    MixHold hold(sc);
    return sc->previewItem != nullptr && SamplerItem_IsPlaying(sc->previewItem);
}

VORTA_API float SoundSystem_GetTransitionSamplePreviewPosition(SC* sc)
{
    MixHold hold(sc);
    return sc->previewItem != nullptr ? SamplerItem_GetPosition(sc->previewItem) : 0.0f;
}
