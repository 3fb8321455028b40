// One block of a part half: every layer through its player, its two effect
// chains and its solo and mute gain into the part mix; then the part's
// fades, its effect chain with automation and tail, its gain and meter, and
// the addition into the destination or the composition's ring.

#include <algorithm>
#include <cmath>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/complayer_streaminfo.h"
#include "composition/compvocoder.h"
#include "core/common76.h"
#include "core/vu.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/transpoints.h"

namespace {

constexpr double kMuteStep = 0.00038;
constexpr double kGainStep = 0.00038;
constexpr double kGainPower = 1.16;

void clearFrames(float** buffers, int channels, int start, int frames)
{
    if (frames > 0)
        clearBuf(buffers, channels, start, frames);
}

} // namespace

void clPart::outputW_wmut(float** dest, int frames, int offset, bool flag)
{
    // busy is read with the lock held, so the half cannot begin to exchange its players between
    // the test and the render. A busy half adds nothing and its counter stands still.
    partmutlo_playback();
    if (!busy)
        outputW(dest, frames, offset, flag);
    partmutun_playback();
}

void clPart::outputW(float** dest, int frames, int offset, bool flag)
{
    output(dest, frames, offset, flag, 0);
}

double clPart::layerBpm(int layer) const
{
    // Reads the player unless the part's tempo is used, so callers must have ruled out a null
    // player first, as output does.
    return owner->layerBpmFromPart != 0 ? bpm : players[layer]->bpmr();
}

void clPart::output(float** dest, int frames, int offset, bool, int)
{
    compLayer* comp = owner;
    // The mix and layer buffers hold kBlock frames, so a request for 10000 renders 8192.
    frames = std::clamp(frames, 0, kBlock);
    clearBuf(mixBuf, channels, frames);
    // -1 means that no layer has been counted yet. The first playing layer turns it to 1, and one
    // that counts but does not play turns it to 0 for the rest of the block.
    allPlaying = -1;
    anyPlaying = 0;
    bool somethingPlayed = false;
    const bool solos = nSolosGet() != 0;
    int render = frames;
    int startOffset = 0;
    // The delay eats the front of the block. For 512 frames, a delay of 200 leaves 312 to render
    // from offset 200; a delay of 700 leaves none and 188 for the next block.
    if (startDelay > 0) {
        const int d = std::min(frames, startDelay);
        render -= d;
        startOffset += d;
        startDelay -= d;
    }
    const bool vocoding = vocoder != nullptr && vocoder->enabled != 0;
    if (vocoding)
        vocoder->addInputs_Begin();

    for (int i = 0; i < nLayers; ++i) {
        BC* player = players[i];
        clLayer* layer = layers[i];
        if (player == nullptr)
            continue;
        bool processOnly = false;
        // A render of one layer passes over the others, except in mode 0, where they still run
        // through player and effects so that their state advances, but are kept out of the mix.
        if (comp->rendering && comp->renderLayer != -1 && i != comp->renderLayer) {
            if (comp->renderModeSetting != 0)
                continue;
            processOnly = true;
        }
        if (!processOnly && layer->skip)
            continue;
        // Set before the test for an empty render, so the player follows the vocoder's latency
        // even in a block that lies wholly within the start delay.
        if (vocoding && vocoder->latency > 0)
            player->setPosLatency(vocoder->latency);
        else
            player->positionLatency = 0;
        if (render == 0)
            continue;
        clearFrames(layerBuf, channels, 0, startOffset);
        // Sampled before the player runs and read again after its output. A player that is not
        // active keeps this first answer, while played stays false and so does not move the
        // counter.
        bool wasPlaying = player->state_playinga();
        bool played = false;
        effChain* chain0 = layer->chains[0];
        effChain* chain1 = layer->chains[1];

        // Parameters of chain 0 at the start of the block, for the player.
        if (chain0 != nullptr && wasPlaying) {
            chain0->setBPM(layerBpm(i));
            chain0->setValues(channels, sampleRate);
            calculateCurrentPositionLayer(layerInitPos, i, 0);
            // Zero frames are passed, so this step is about parameters and not audio. It has to
            // come before the player's output, which renders the block they belong to.
            chain0->doEffContInSteps(layerBuf, nullptr, 0, layerInitPos, 1, 0);
            player->setEffParams(chain0, 0, true);
        }

        bool skipLayer = false;
        if (player->active) {
            cued = false;
            // fadeOutGain is shared by the whole half: once it has reached 0 no player is read,
            // played stays false for every layer, and the counter stops.
            if (fadeOutGain > 0 && audible(i, solos)) {
                player->autogainOff = comp->playerAutoGainMode != 1;
                if (layer->streamInfo != nullptr)
                    layer->streamInfo->setValues(player, 0, -1);
                clearFrames(layerBuf, channels, startOffset, render);
                player->output(layerBuf, static_cast<unsigned>(render), startOffset, false);
                wasPlaying = player->state_playinga();
                played = player->state_playinga2();
            } else if (fadeOutGain > 0) {
                clearFrames(layerBuf, channels, startOffset, render);
                // An inaudible layer's player is not read and its chains are passed over. The
                // buffer has just been cleared, so letting it go on to the gain stage adds only
                // silence.
                skipLayer = true;
                processOnly = false;
                wasPlaying = played = false;
            } else {
                clearFrames(layerBuf, channels, startOffset, render);
            }
        } else {
            clearFrames(layerBuf, channels, startOffset, render);
        }
        if (played)
            somethingPlayed = true;
        if (compskipmuted && !audible(i, solos))
            wasPlaying = played = false;
        // Layers left out by mute or solo while compskipmuted is on count neither way. A playing
        // layer after a stopped one cannot restore allPlaying, since only -1 becomes 1.
        if (wasPlaying) {
            anyPlaying = 1;
            if (allPlaying == -1)
                allPlaying = 1;
        } else if (!compskipmuted || audible(i, solos)) {
            allPlaying = 0;
        }
        // With layer tails the fade comes ahead of the layer's effects, so they can ring on past
        // it; otherwise the finished mix is faded after the loop.
        if (comp->layerTails)
            fadeinfadeout_of_layers(layerBuf, 0, frames);

        if (!skipLayer && chain0 != nullptr) {
            if (comp->layerTails)
                chain0->waiting_reset_apply();
            // Testing fadeOut for 0 starts the fade once per stop and not again in each silent
            // block. Chain 1 runs on only while its fadePos is above 0, so it is given the full
            // fade length here.
            if (!wasPlaying) {
                if (chain0->fadeOut == 0)
                    chain0->fadeOut = 1;
                if (chain1 != nullptr && chain1->fadeOut == 0) {
                    chain1->fadeOut = 1;
                    chain1->fadePos = effChain::kFadeLength;
                }
            }
            if (wasPlaying || chain0->fadePos > 0 || chain0->tailRemaining > 0) {
                if (wasPlaying)
                    chain0->fadeOut = chain0->tailRemaining = 0;
                // A ringing tail is processed without computing new automation positions; a
                // playing or fading layer takes the stepped path with fresh ones.
                if (!wasPlaying && chain0->tailRemaining > 0) {
                    doEffCont(chain0, layerBuf, nullptr, frames);
                } else {
                    calculateCurrentPositionLayer(layerFxPos, i, 0);
                    chain0->setBPM(layerBpm(i));
                    chain0->setValues(channels, sampleRate);
                    chain0->setMinimalSmoothInt(comp->minimalSmooth);
                    chain0->compLayerEffectDefaults(0);
                    player->setEffParams(chain0, 0, true);
                    chain0->doEffContInSteps(layerBuf, nullptr, frames, layerFxPos, 1, 0);
                }
            }
            if (chain1 != nullptr && (wasPlaying || chain1->fadePos > 0)) {
                if (wasPlaying)
                    chain1->fadeOut = chain1->tailRemaining = 0;
                chain0->setBPM(layerBpm(i));
                chain1->setBPM(layerBpm(i));
                doEffCont(chain1, layerBuf, nullptr, frames);
            }
        }

        // Solo outranks mute: with no solos the target is 0 just for muted layers, and with any
        // solo it is 1 just for the soloed ones.
        const double target = (!solos || layer->solo) && (!layer->mute || layer->solo) ? 1.0 : 0.0;
        if (processOnly)
            continue;
        // A layer taken as vocoder input bypasses the mute gain and the mix; its sound returns
        // through outputPaste after the loop. Once the inputs are complete, further layers are
        // mixed as usual.
        if (isCurrent && vocoding && !vocoder->inputsDone()) {
            vocoder->addInput(layerBuf, frames, 0);
        } else if (target == layer->muteGain) {
            if (target == 1.0)
                addBuf(mixBuf, layerBuf, channels, frames);
        } else {
            // A gain still short of its target is ramped, so switching mute or solo does not jump
            // in level. Settled layers skip this: at 1 they are added as they are, at 0 not at
            // all.
            applyGain(layerBuf, channels, frames, layer->muteGain, target, kMuteStep);
            addBuf(mixBuf, layerBuf, channels, frames);
        }
    }

    if (isCurrent && vocoding)
        vocoder->outputPaste(mixBuf, 0);
    if (!comp->layerTails)
        fadeinfadeout_of_layers(mixBuf, startOffset, render);

    if (effChain* chain = partChain) {
        // The choice between tail and short fade is made once, in the first block where nothing
        // plays: the effects ring out if the composition still plays elsewhere, and otherwise just
        // fade.
        if (anyPlaying) {
            chain->fadeOut = chain->tailRemaining = 0;
        } else if (chain->fadeOut == 0) {
            if (comp->isPlayingAny(nullptr)) {
                chain->fadePos = 0;
                chain->setTail();
            } else {
                chain->fadePos = effChain::kFadeLength;
                chain->fadeOut = 1;
            }
        }
        const bool dry = comp->rendering && comp->renderLayer != -1 && comp->renderDry != 0;
        if (!dry && (chain->fadeOut == 0 || chain->tailRemaining > 0 || (chain->fadeOut == 1 && chain->fadePos > 0))) {
            calculateCurrentPositionPart(partFxPos, 2, 0);
            chain->setBPM(bpm);
            float blend = 0;
            if (chain->fadeOut == 1) {
                // The blend starts when the tail has run for half of tailStartPos and is complete
                // at twice that position. From 1000 it is 0 up to 1500, 0.5 at 1750 and 1 from
                // 2000 on.
                const double t = tailPos - 1.5 * tailStartPos;
                if (t > 0 && tailStartPos > 0)
                    blend = static_cast<float>(std::min(1.0, t / (0.5 * tailStartPos)));
                tailPos += render;
            }
            if (chain->fadeOut == 0)
                tailStartPos = tailPos = partFxPos->loopStart;
            chain->setValues(channels, sampleRate);
            if (chain->fadeOut == 0)
                chain->tailRemaining = 0;
            chain->setMinimalSmoothInt(comp->minimalSmooth);
            chain->compLayerEffectDefaults(0);
            chain->doEffContInSteps(mixBuf, nullptr, frames, partFxPos, 1, blend);
            // The chain is reset only when both its tail and its fade have run out; an earlier
            // reset would cut them off.
            if (chain->fadeOut == 1 && chain->tailRemaining == 0 && chain->fadePos == 0)
                chain->reset();
        }
    }

    applyGainPow(mixBuf, channels, frames, gainCurrent, gainTarget, kGainStep, kGainPower);
    meter->process(mixBuf, frames, channels);

    // Without a destination the block goes into the composition's ring, except for a cue part
    // while partCueMode is set.
    if (dest != nullptr) {
        const float g = static_cast<float>(gainTarget);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < frames; ++i)
                dest[c][offset + i] += mixBuf[c][i] * g;
    } else if (comp->partCueMode == 0 || !isCue) {
        const unsigned w = comp->ringWritten % compLayer::kRing;
        for (int c = 0; c < channels; ++c) {
            float* ring = comp->ring[c];
            // Samples are added, so halves that overlap in time share the same stretch. A block
            // that starts 100 frames before the ring's end puts its frame 100 at index 0.
            unsigned at = (w + static_cast<unsigned>(offset)) % compLayer::kRing;
            for (int i = 0; i < frames; ++i) {
                ring[at] += mixBuf[c][i];
                if (comp->debugOptions[0] != 0 && std::fabs(ring[at]) > 0.01f)
                    ring[at] += 0.02f;
                if (++at == compLayer::kRing)
                    at = 0;
            }
        }
    }
    // Moves once per block, not once per layer, and without the delayed frames. It comes last
    // because the fades and automation positions above count from the start of the block.
    if (somethingPlayed)
        counter += render;
}

// ---- Fades -------------------------------------------------------------------------

void clPart::fadeinfadeout_of_layers(float** buf, int start, int n)
{
    const compLayer* comp = owner;
    const bool manual = comp->manualMode != 0;
    // Fades wait until the layers agree, all playing or none, unless the repeat mode or manual
    // mode lifts that condition.
    const bool settled = allPlaying == 1 || anyPlaying == 0 || comp->repeatMode(nullptr) == 1 || manual;
    const bool sequenced = manual || comp->playMode() == 1 || comp->repeatMode(this) == 1 || comp->rendering;
    const int length = len();
    if (!settled || !sequenced || length <= 0)
        return;
    float fi = fadeInFrames, fo = fadeOutFrames;
    // In this render mode the outer edges of the whole run get short 512-frame fades, while the
    // passes between keep the part's own.
    if (comp->rendering && comp->renderModeSetting == 2) {
        if (repeatIndex >= nPlays - 1)
            fo = 512;
        if (repeatIndex == 0)
            fi = 512;
    }
    auto scale = [&](int i, float g) {
        for (int c = 0; c < channels; ++c)
            buf[c][start + i] *= g;
    };
    if (anyPlaying) {
        if (counter + n > length) {
            for (int i = 0; i < n; ++i) {
                // The fade-out begins at the part's length and runs beyond it: with length 48000
                // and a fade of 1024, position 48512 has gain 0.5. While rendering, the floor of
                // 0.001 keeps fadeOutGain above 0, so output goes on reading the players.
                float g = 1 - std::min(1.0f, std::max(0.0f, (counter + i - length) / fo));
                if (comp->rendering)
                    g = std::max(g, 0.001f);
                fadeOutGain = g;
                scale(i, g);
            }
        } else {
            fadeOutGain = 1;
        }
        if (fi > counter)
            for (int i = 0; i < n; ++i) {
                fadeInGain = std::min(1.0f, (counter + i) / fi);
                scale(i, fadeInGain);
            }
    } else {
        // With nothing playing, the last gains are held, so whatever still sounds keeps its level.
        for (int i = 0; i < n; ++i)
            scale(i, fadeOutGain * fadeInGain);
    }
}

int clPart::includefadefx() const
{
    // The extra frames lengthen the layer automation beyond the part: by the fade-out in mode 0,
    // by two seconds in mode 1, otherwise by nothing.
    switch (owner->fadeFxMode) {
    case 0: return static_cast<int>(fadeOutFrames);
    case 1: return 2 * owner->timelineRate;
    default: return 0;
    }
}

// ---- Automation positions -----------------------------------------------------------

void clPart::calculateCurrentPositionPart(effContInStepsParams* record, int mode, int back)
{
    effChain* tested = nullptr;
    if (mode == 2 && partChain != nullptr) {
        partChain->setBPM(bpm);
        tested = partChain;
    }
    // One pass and all passes, each with a single fade-out: 3 passes of 48000 with a fade of 1024
    // give 49024 and 145024.
    const int lenF = static_cast<int>(lenFrames + fadeOutFrames);
    const int allF = static_cast<int>(nPlays * lenFrames + fadeOutFrames);
    int pos, posOnce;
    if (tested != nullptr && tested->fadeOut == 1) {
        // tailPos keeps growing during a tail, so the minimum holds the automation at the point
        // where playing stopped.
        pos = std::min(tailPos, tailStartPos);
        posOnce = 0;
    } else {
        pos = posOnce = counter - back;
        // The passes already played are added to just one of the two positions. With counter 100,
        // pass 2 and length 1000, fxwRepeat on gives loop 2100 and once 100; off, they change
        // places.
        if (fxwRepeat != 0)
            pos += fxRepeatIndex * lenFrames;
        else
            posOnce += fxRepeatIndex * lenFrames;
        tailPos = tailStartPos = pos;
    }
    record->reset();
    record->loopStart = pos;
    record->loopLength = fxwRepeat != 0 ? allF : lenF;
    record->onceStart = posOnce;
    record->onceLength = fxwRepeat != 0 ? lenF : allF;
    record->pos_set(0);
    record->pos_once_set(0);
}

void clPart::calculateCurrentPositionLayer(effContInStepsParams* record, int layerIndex, int back)
{
    if (layerIndex >= nLayers || layerIndex < 0)
        return;
    const clLayer* layer = layers[layerIndex];
    const BC* player = players[layerIndex];
    const bool beats = layer->loopBeats > 0;
    const bool secs = layer->loopSecs > 0;
    // Without a player the part's own rate stands in for the file's.
    const int rate = player != nullptr ? player->fileRate : sampleRate;
    int loopPos = counter - back;
    int wholePos = loopPos;
    if (fxwRepeat != 0)
        loopPos += fxRepeatIndex * lenFrames;
    else
        wholePos += fxRepeatIndex * lenFrames;
    const int a = includefadefx();
    const int lenA = lenFrames + a;
    const int allA = nPlays * lenFrames + a;
    int lenOnce, loopLen;
    if (fxwRepeat != 0) {
        lenOnce = lenA;
        loopLen = allA;
    } else {
        lenOnce = allA;
        loopLen = secs ? static_cast<int>(layer->loopSecs * rate) : beats ? lenFrames : lenA;
    }
    // A fixed effect length replaces the loop length chosen above, but a beat loop with a known
    // tempo and a player replaces it again below.
    if (fxLenFrames != 0)
        loopLen = fxLenFrames;
    if (bpm > 0 && beats) {
        if (player != nullptr) {
            // At 120 bpm, 4 beats last 2 seconds, 96000 frames at 48000 Hz. loopSecs acts as a
            // multiplier here, so a value of 2 gives 192000.
            double t = 60.0 / bpm * layer->loopBeats;
            if (secs)
                t *= layer->loopSecs;
            loopLen = static_cast<int>(t * rate);
        }
    } else if (beats) {
        // Without a tempo the beat count divides the length instead, so 4 gives a quarter of it.
        loopLen /= layer->loopBeats;
    }
    // The length test also keeps the remainder from dividing by zero. Position 250000 in a loop of
    // 96000 becomes 58000; without beats or seconds the position runs on unwrapped.
    if ((beats || secs) && loopLen > 0)
        loopPos %= loopLen;
    record->reset();
    record->loopLength = loopLen;
    record->loopStart = loopPos;
    record->onceLength = lenOnce;
    record->onceStart = wholePos;
    layerFxPos->looping = beats || secs;
    record->pos_set(0);
    record->pos_once_set(0);
}
