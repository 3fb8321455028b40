// The composition's output mix: rendering blocks of the parts, the master
// chain over them (volume, effect chain, background file, metronome,
// limiters), and the addition into a sound system's buses with the
// crossfader and headphone gains, directly or through the shared ring.

#include <algorithm>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/metronome.h"
#include "core/common76.h"
#include "core/dcomp.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/mbandlim.h"
#include "effects/transpoints.h"

namespace {

// One step is 1/8192, so a glide between 0 and 1 takes 8192 frames.
constexpr double kCompStep = 1.0 / 8192;  // crossfader and headphone glide per frame
constexpr double kOtherStep = 0.000095;
constexpr double kOtherPower = 1.16;
constexpr double kVolumeStep = 0.00038;

// Moves current towards target by at most step and stops exactly on it, so a gain cannot swing
// around its target. With step 1/8192, a gain of 0.99995 aiming at 1 lands on 1.
template <typename T>
void glide(T& current, T target, double step)
{
    if (current < target)
        current = static_cast<T>(std::min<double>(target, current + step));
    else if (current > target)
        current = static_cast<T>(std::max<double>(target, current - step));
}

} // namespace

// Both sides stay at full gain in the middle and one falls off towards each end: x = 0.5 gives 1
// and 1, x = 0.75 gives the composition 0.5 and the other signal 1. Only the upper bound is
// clamped, so x has to stay within 0 to 1.
void compLayer::setCrossf(int mode, float x)
{
    compGainTarget = std::min(1.0f, 2 * (1 - x));
    otherGainTarget = std::min(1.0, 2.0 * x);
    // Mode 1 jumps to the new gains; otherwise outputn glides to them while it mixes.
    if (mode == 1) {
        compGainCurrent = compGainTarget;
        otherGainCurrent = otherGainTarget;
    }
}

void compLayer::setHeadphonef(float x, int mode)
{
    headphoneTarget = x;
    if (mode == 1)
        headphoneCurrent = x;
}

// Adds the composition to a bus that already holds other sound. While rendering or muted the bus
// stays untouched and the gains stand still.
void compLayer::outputn(float** bus, int frames, bool headphone)
{
    if (rendering || muted)
        return;
    // The direct path uses ring as scratch space and limits here, because outputMakeSub leaves its
    // limiter out for direct output outside a render.
    if (directOutput && wideLatency == 0) {
        applyGainPow(bus, channels, frames, otherGainCurrent, otherGainTarget, kOtherStep, kOtherPower);
        // Rendered blocks never exceed the ring; longer requests go in pieces.
        for (int done = 0; done < frames;) {
            const int n = std::min(frames - done, kRing);
            // outputMake may stop early, so the block starts as silence and unwritten frames add
            // nothing.
            clearBuf(ring, channels, n);
            outputMake(ring, n);
            if (limiterOn)
                limiter->processClipLimit(ring, n, 0);
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c)
                    bus[c][done + i] = static_cast<float>(bus[c][done + i] + ring[c][i] * compGainCurrent);
                glide(compGainCurrent, static_cast<double>(compGainTarget), kCompStep);
            }
            done += n;
        }
        return;
    }

    // Main and headphone outputs read the same rendered audio, each with its own count and read
    // index.
    const int consumed = headphone ? headphoneConsumed : mainConsumed;
    // The bus is scaled before the composition is added, so this gain reaches only the other
    // signal. The headphone bus is left as it is.
    if (!headphone)
        applyGainPow(bus, channels, frames, otherGainCurrent, otherGainTarget, kOtherStep, kOtherPower);
    mutlo(ringLock);
    // Only frames that the other output has not already caused to be made are rendered. With
    // shareWritten at 1024 and 512 consumed, a request for 512 needs 512 - (1024 - 512) = 0 new
    // frames.
    int need = frames - (shareWritten - consumed);
    // From here need is the number of frames really made, which sets how many are moved.
    if (need > 0)
        need = outputMake(nullptr, std::min(need, kRing));
    // Moves the new frames into the shared ring and zeroes each slot behind them. outputMakeSub
    // does not clear the ring before the parts render, so old audio would otherwise still be there
    // when the write index comes round.
    for (int i = 0; i < need; ++i) {
        for (int c = 0; c < channels; ++c) {
            shareRing[c][shareWrite] = ring[c][ringRead];
            ring[c][ringRead] = 0;
        }
        ++ringMoved;
        if (++ringRead == kRing)
            ringRead = 0;
        ++shareWritten;
        if (++shareWrite == kRing)
            shareWrite = 0;
    }
    mutun(ringLock);
    if (!headphone) {
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c)
                bus[c][i] = static_cast<float>(bus[c][i] + shareRing[c][mainRead] * compGainCurrent);
            ++mainConsumed;
            if (++mainRead == kRing)
                mainRead = 0;
            glide(compGainCurrent, static_cast<double>(compGainTarget), kCompStep);
        }
    } else {
        // The headphones use their own gain and not the crossfader's, so the composition can be
        // heard here while it is faded out of the main output.
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c)
                bus[c][i] += shareRing[c][headphoneRead] * headphoneCurrent;
            ++headphoneConsumed;
            if (++headphoneRead == kRing)
                headphoneRead = 0;
            glide(headphoneCurrent, headphoneTarget, kCompStep);
        }
    }
}

// Cuts the request into blocks and returns the frames made: 1200 frames become 512, 512 and 176.
// Null buffers send the audio to the ring. The sum falls short when outputMakeSub returns 0 at the
// end of a render.
int compLayer::outputMake(float** buffers, int frames)
{
    const int block = smallBlocks != 0 ? 64 : 512;
    int made = 0;
    for (int done = 0; done < frames;) {
        const int n = std::min(block, frames - done);
        float* at[2] = {};
        float** target = nullptr;
        if (buffers != nullptr) {
            for (int c = 0; c < channels; ++c)
                at[c] = buffers[c] + done;
            target = at;
        }
        const int result = outputMakeSub(target, n);
        made += result;
        if (result == 0)
            break;
        done += n;
    }
    return made;
}

// Tells whether the rendered part, or the single layer chosen by renderLayer, has stopped playing.
// Effect tails are not considered here; outputMakeSub waits for those.
bool compLayer::renderPlaybackDone()
{
    if (nParts <= 0)
        return true;
    clPart* h = currentHalf(curPart);
    if (renderLayer == -1)
        return h->paused_wmut(0);
    h->partmutlo();
    bool done;
    if (h->nLayers == 0) {
        done = true;
    } else {
        // A layer number beyond the part's last layer falls back to the last one, since parts may
        // have different layer counts.
        const int l = std::min(renderLayer, h->nLayers - 1);
        if (renderModeSetting != 0 && h->layers[l]->skip)
            done = true;
        else if (h->allPlaying == 0)
            done = true;
        else
            done = h->players[l] != nullptr && h->players[l]->paused();
    }
    h->partmutun();
    return done;
}

int compLayer::outputMakeSub(float** buffers, int frames)
{
    mutlo(outputLock);
    if (outputBusy != 0) {
        // Silence moves through the ring; no part is touched.
        unsigned at = ringWritten % kRing;
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c)
                ring[c][at] = 0;
            ++ringWritten;
            if (++at == kRing)
                at = 0;
        }
        mutun(outputLock);
        // Returning frames and not 0 keeps outputMake from taking a busy spell for the end of a
        // render.
        return frames;
    }

    bool finishedPlayback = false;
    if (rendering && (finishedPlayback = renderPlaybackDone())) {
        // The first block after playback ends only starts the master fade and its tail count;
        // later blocks come to the check below. Mode 2 bypasses the master chain, so it has no
        // master tail to start.
        if (renderModeSetting != 2 && masterChain != nullptr && masterChain->fadeOut == 0) {
            masterChain->fadeOut = 1;
            masterChain->tailCalc(2);
        } else {
            // Both halves of each pair are checked, since the half that is no longer current can
            // still have a tail.
            bool ringing = false;
            for (clPartAB* pair : parts)
                for (clPart* h : pair->parts) {
                    if (renderDry == 0 && h->partChain != nullptr && h->partChain->tailRemaining > 0)
                        ringing = true;
                    if (layerTails)
                        for (clLayer* layer : h->layers)
                            if (layer->chains[0] != nullptr && layer->chains[0]->tailRemaining > 0)
                                ringing = true;
                }
            // Without a master chain there is no master tail to wait for.
            const bool masterDone = masterChain == nullptr || masterChain->tailRemaining <= 0;
            if (!ringing && (masterDone || renderModeSetting == 2)) {
                mutun(outputLock);
                return 0;
            }
        }
    }
    // While playback goes on, a fade or tail left from an earlier ending is cancelled, so the
    // master chain runs normally again.
    if (!finishedPlayback && masterChain != nullptr) {
        masterChain->fadeOut = 0;
        masterChain->tailRemaining = 0;
    }

    partsOutput(buffers, frames);

    // The master chain over the block's destination: the buffers, or the
    // ring from its write index on (in two stretches across its end).
    float* stretch[2][2] = {};
    // With the write index 100 frames before the ring's end, a block of 512 is handled as 100 and
    // then 412 frames.
    int lengths[2] = {frames, 0};
    if (buffers != nullptr) {
        for (int c = 0; c < channels; ++c)
            stretch[0][c] = buffers[c];
    } else {
        const unsigned w = ringWritten % kRing;
        lengths[0] = std::min<int>(frames, kRing - static_cast<int>(w));
        lengths[1] = frames - lengths[0];
        for (int c = 0; c < channels; ++c) {
            stretch[0][c] = ring[c] + w;
            stretch[1][c] = ring[c];
        }
    }
    for (int s = 0; s < 2; ++s) {
        const int n = lengths[s];
        if (n <= 0)
            continue;
        float** at = stretch[s];
        // Volume comes before the master chain, and the background file and metronome join after
        // both, so neither volume nor effects change them. The limiters still see the full sum.
        applyGain(at, channels, n, volumeCurrent, volumeTarget, kVolumeStep);
        if (masterChain != nullptr && !(rendering && renderModeSetting == 2)) {
            masterChain->setBPM(nParts > 0 ? currentHalf(0)->bpm : 0);
            masterChain->setValues(channels, sampleRate);
            masterChain->setMinimalSmoothInt(minimalSmooth);
            masterChain->compLayerEffectDefaults(0);
            // The master chain gets the whole composition as its time span, with the same start
            // and length for looped and single play.
            masterPosition->reset();
            masterPosition->loopStart = masterPosition->onceStart = totalPosition();
            masterPosition->loopLength = masterPosition->onceLength = totalDuration();
            masterChain->doEffContInSteps(at, nullptr, n, masterPosition, 1, 0);
        }
        // The background file is heard live and in whole-composition renders, but not in renders
        // of one part.
        if (backgroundPlayer != nullptr && !(rendering && renderModeSetting != 0)) {
            backgroundPlayer->autogainOff = playerAutoGainMode != 1;
            backgroundPlayer->output(backgroundBuffers, static_cast<unsigned>(std::min(n, kBackgroundFrames)), 0,
                                     false);
            addBuf(at, backgroundBuffers, channels, std::min(n, kBackgroundFrames));
        }
        if (!rendering && metronomeOn && metro->volume > 0 && curPart < nParts) {
            clPart* h = currentHalf(curPart);
            if (h->isPlayingAny(-1, 0)) {
                // The parts have already rendered this block, so frames is taken off to get back
                // to its start. Without part sync the enabled parts before are added: counter
                // 10512, a block of 512 and 132300 earlier frames give 142300, and the beat runs
                // on across parts.
                int start = h->counter - frames;
                if (metronomePartSync == 0)
                    for (int i = 0; i < curPart; ++i)
                        if (currentHalf(i)->disabled == 0)
                            start += currentHalf(i)->lenFrames;
                metro->setParamF(0, h->bpm);
                metro->syncStartTo(start);
                metro->output(at, n, 0);
            } else {
                // With the part stopped, the next start synchronises afresh, while a click that is
                // still sounding may finish.
                metro->resetOnNextSync();
                if (metro->soundPlaying())
                    metro->output(at, n, 11);
            }
        }
        if (multibandLimiter->enabled)
            multibandLimiter->process(at, n);
        if (limiterOn && (rendering || !directOutput))
            limiter->processClipLimit(at, n, 0);
    }
    // Only audio written to the ring moves its write count; a caller's buffers leave it alone.
    if (buffers == nullptr)
        ringWritten += frames;
    mutun(outputLock);
    return frames;
}
