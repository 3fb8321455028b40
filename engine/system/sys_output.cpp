// The real-time path of a sound system: the output stream callback, the
// delivery of a block into the device's channels, and the mixer pass that
// renders one block of every bus.

#include <portaudio.h>

#include <algorithm>
#include <cmath>

#include "composition/complayer.h"
#include "core/Globals.h"
#include "core/common76.h"
#include "core/dcomp.h"
#include "core/vu.h"
#include "deck/player.h"
#include "deck/tripleq.h"
#include "decode/conv.h"
#include "effects/effchain.h"
#include "effects/mbandlim.h"
#include "system/samp.h"
#include "system/slowloud.h"
#include "system/sys.h"
#include "system/transsample.h"

namespace {

constexpr double kRampStep = 0.0019;
constexpr double kMasterStep = 0.0019 / 23;
constexpr double kPowerLaw = 1.16;
// About -46 dB below full scale; the silence watch takes anything at or under it as silence.
constexpr float kSilenceLevel = 0.005f;

// Copies a block of the main bus into the master-to-headphone ring, wrapping
// at its end, never more than the ring holds.
void ringWrite(float** ring, int channels, int length, int& position, float** source, int frames)
{
    // The position must lie inside the ring on entry. With length 1000, position 900 and 256
    // frames, 100 go to the end, 156 to the start, and the position becomes 156.
    frames = std::min(frames, length);
    int first = std::min(frames, length - position);
    for (int c = 0; c < channels; ++c) {
        std::copy(source[c], source[c] + first, ring[c] + position);
        std::copy(source[c] + first, source[c] + frames, ring[c]);
    }
    position += frames;
    if (position >= length)
        position -= length;
}

} // namespace

int portAudioCallback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                      PaStreamCallbackFlags flags, void* user)
{
    auto* sc = static_cast<SC*>(user);
    if (flags & paOutputUnderflow)
        sc->outputUnderflows.fetch_add(1, std::memory_order_relaxed);
    // Returning paAbort ends the stream, and notAskingForOutput records that this callback has
    // stopped asking for blocks.
    if (sc->closing) {
        sc->notAskingForOutput = 1;
        return paAbort;
    }
    sc->notAskingForOutput = 0;
    sc->works = true;
    // Keeps the largest block seen so far, counted as twice its frames: a block of 512 gives 1024.
    if (static_cast<int>(2 * frames) > sc->largestBlock2)
        sc->largestBlock2 = static_cast<int>(2 * frames);
    auto* device = static_cast<float*>(output);
    const int stride = sc->deviceChannels;
    // Silence is the default: the early returns below, a ring that has run short and channels
    // without an assigned bus all leave these zeros in place.
    std::fill(device, device + frames * stride, 0.0f);
    if (sc->sleepState == 1)
        return paComplete;
    if (sc->bounceOutput || sc->off)
        return paContinue;

    // Read once, so that the lock taken below and its release at the end follow the same choice
    // even if the field changes in between.
    const bool buffered = sc->buffered != 0;
    if (buffered) {
        // Single consumer of the pre-render ring: no lock of the system.
        int64_t read = sc->framesRead.load(std::memory_order_relaxed);
        // With fewer frames ready than the device asks for, nothing is taken: the whole block
        // stays silent and the read count does not move.
        if (sc->framesWritten.load(std::memory_order_acquire) - read >= static_cast<int64_t>(frames)) {
            // A block that crosses the end of the ring is delivered in two parts. With a ring of
            // 4096, 8000 frames read and 512 asked for, the position is 3904, so 192 frames come
            // first and 320 from the start.
            auto position = static_cast<unsigned long>(read % sc->ringLength);
            unsigned long part = std::min(frames, sc->ringLength - position);
            sc->deliver(device, part, false);
            // The count must move before the second part, because deliver works out its ring
            // offset from framesRead. The release also hands the finished frames back to the
            // writer.
            sc->framesRead.store(read + part, std::memory_order_release);
            if (part < frames) {
                sc->deliver(device + part * stride, frames - part, false);
                sc->framesRead.store(read + frames, std::memory_order_release);
            }
        }
    } else {
        // M stays held through rendering and the silence watch and is released near the end of the
        // callback.
        sc->lockMForBlock();
        // The pass renders at most the scratch size at once.
        for (unsigned long done = 0; done < frames;) {
            unsigned long n = std::min<unsigned long>(frames - done, SC::kScratchFrames);
            sc->deliver(device + done * stride, n, true);
            done += n;
        }
    }

    // -1 means no watch; otherwise the field counts silent frames. A loud sample ends the watch
    // with sleepState 0.
    if (sc->silenceWatch != -1) {
        bool loud = false;
        for (unsigned long i = 0; i < frames * stride; ++i) {
            if (std::fabs(device[i]) > kSilenceLevel) {
                loud = true;
                break;
            }
        }
        if (loud) {
            sc->silenceWatch = -1;
            sc->sleepState = 0;
        } else if (sc->silenceWatch != -1) {
            sc->silenceWatch += static_cast<int>(frames);
            // More than 15 seconds of silence, 720000 frames at 48000, sets sleepState to 1, and
            // the next callback then returns paComplete.
            if (sc->silenceWatch > 15 * sc->outputRate) {
                sc->silenceWatch = -1;
                sc->sleepState = 1;
            }
        }
    }
    if (!buffered)
        sc->unlockM();
    sc->outputBlocks.fetch_add(1, std::memory_order_relaxed);
    sc->outputFrames.fetch_add(frames, std::memory_order_relaxed);
    return paContinue;
}

void SC::output(float* device, unsigned long frames)
{
    // An unbuffered or bouncing system renders its block now; otherwise the block is read from the
    // ring.
    deliver(device, frames, buffered == 0 || bouncing);
}

void SC::deliver(float* device, unsigned long frames, bool direct)
{
    // The bus buffers serve as the pre-render ring too. A direct block is rendered at their start,
    // a buffered one lies at the read position.
    const int at = direct ? 0 : static_cast<int>(framesRead.load(std::memory_order_relaxed) % ringLength);
    for (int c = 0; c < busChannels; ++c) {
        outHeadphone[c] = headphoneBus[c] + at;
        outMain[c] = mainBus[c] + at;
        outAux[c] = auxBus[c] + at;
    }
    // Either the whole pass runs now, or the block was rendered earlier. In the second case a
    // microphone kept out of the pass is added here, so it does not wait in the ring behind the
    // music.
    if (direct)
        outputMake(device, frames);
    else if (micInPass == 0)
        micOutput(outMain, frames);

    const int n = static_cast<int>(frames);
    // Recording comes before the test for a device, so a call with a null device still records
    // what it rendered. With an external mixer it takes the aux bus, into which outputMake has
    // merged the main bus.
    if (outputRecorder != nullptr) {
        outputRecorder->recstore(externalMixer ? outAux : outMain, n, 0);
        if (nowPlayingPlayer != nullptr)
            outputRecorder->recchecknofirsttrack(nowPlayingPlayer->readerCallerHandle());
    }
    if (device == nullptr)
        return;

    // Interleave into the device's channels. A pair that is not assigned
    // (-1), or that lies outside the device, is not written.
    const int stride = deviceChannels;
    auto put = [&](int channel, const float* source) {
        if (channel < 0 || channel >= stride)
            return;
        for (int r = 0; r < n; ++r)
            device[r * stride + channel] = source[r];
    };
    // A mono bus feeds both sides of a pair from its single channel.
    const int right = busChannels == 2 ? 1 : 0;
    // A four-channel device carries main and headphone on separate pairs, so neither has to be
    // folded into the other.
    if (deviceChannels == 4) {
        if (mainChannel != -1) {
            put(mainChannel, outMain[0]);
            put(mainChannel2, outMain[right]);
        }
        if (cueChannel != -1) {
            put(cueChannel, outHeadphone[0]);
            put(cueChannel2, outHeadphone[right]);
        }
    } else if (splitMode) {
        // Split mode puts main on the left and headphone on the right, each as the mean of its two
        // channels: 0.8 and 0.4 give 0.6.
        for (int r = 0; r < n; ++r) {
            if (busChannels == 2) {
                device[r * stride] = (outMain[0][r] + outMain[1][r]) * 0.5f;
                device[r * stride + 1] = (outHeadphone[0][r] + outHeadphone[1][r]) * 0.5f;
            } else {
                device[r * stride] = outMain[0][r];
                device[r * stride + 1] = outHeadphone[0][r];
            }
        }
    } else if (mainAssigned) {
        // Main takes the pair when it is assigned. If the cue is assigned as well, outputMake has
        // already added the headphone bus to the main bus.
        put(0, outMain[0]);
        put(1, outMain[right]);
    } else if (cueAssigned) {
        put(0, outHeadphone[0]);
        put(1, outHeadphone[right]);
    }

    // Final clip; a sample that is not a number becomes silence.
    const float high = *clipHigh;
    const float low = *clipLow;
    for (int i = 0; i < n * stride; ++i) {
        float x = device[i];
        // Comparisons with a value that is not a number are false, so it falls through to the
        // second test, where x != x picks it out from a sample that is merely too low.
        if (x > high)
            device[i] = high;
        else if (!(x >= low))
            device[i] = x != x ? 0.0f : low;
    }
}

void SC::outputMake(float*, unsigned long frameCount)
{
    // One pass renders the decks, tails and samplers, then layers, microphone and transition
    // sample, and last the master chain. The order matters: each stage works on what the earlier
    // ones left in the buses.
    const int frames = static_cast<int>(frameCount);
    const int ch = busChannels;
    // Must match the choice made in deliver: direct blocks start at 0, pre-rendered ones at the
    // write position. The pass does not wrap by itself, so the frames have to fit in the bus
    // buffer from there.
    const int at = buffered == 0 || bouncing ? 0
                                             : static_cast<int>(framesWritten.load(std::memory_order_relaxed)
                                                                % ringLength);
    for (int c = 0; c < ch; ++c) {
        workHeadphone[c] = headphoneBus[c] + at;
        workMain[c] = mainBus[c] + at;
        workAux[c] = auxBus[c] + at;
    }
    mainAssigned = mainAssigned2 = mainChannel != -1;
    cueAssigned = cueChannel != -1;
    // Main and cue share one pair here, so the decks are left out of the headphone bus and play at
    // full crossfader level; otherwise they would be added twice.
    const bool sharedCueAuto = cueAssigned && mainAssigned && setting4 == 0 && mixMode == 2 && deviceChannels <= 2;

    clearBuf(workMain, ch, frames);
    if (externalMixer) {
        clearBuf(workHeadphone, ch, frames);
        clearBuf(workAux, ch, frames);
    } else if (cueAssigned || headphoneToMain) {
        clearBuf(workHeadphone, ch, frames);
    }

    simpleSoundOutput(frames);
    currentDeckFadedOut = 0;
    // The buffers of both main decks are mixed even where a deck renders only the end of its block
    // or a slot is empty, so they must not keep the last block's sound.
    clearBuf(deckBuf[0], ch, frames);
    clearBuf(deckBuf[1], ch, frames);

    // Main decks: position 0 renders the whole block, position 1 starts at
    // the lead-in its hand-over calculation returns.
    double bpm[2] = {0, 0}, before[2] = {0, 0}, after[2] = {0, 0};
    int fileRate[2] = {outputRate, outputRate};
    // An armed trigger of pair 0 takes the place of the automix hand-over for the two main decks.
    const bool offsetArmed = offsetTrigger[0] != -1;
    for (int d = 0; d < 2; ++d) {
        int slot;
        int lead = 0;
        if (offsetArmed) {
            slot = d == 0 ? offsetMaster[0] : offsetTarget[0];
            // The master has rendered this block already, so its position shows whether the
            // trigger was passed. If it was passed 100 frames before the end of a block of 512,
            // the lead is 412 and the target fills the last 100.
            if (d == 1 && !headphoneOnly)
                lead = OffsetPlayCalculation(this, mixSlots, frames, 0);
        } else {
            slot = d == 0 ? nowPlayingSlot : nextSlot;
            // The next deck is not started while a pause after the current song is set.
            if (d == 1 && !headphoneOnly && pauseAfterCurrentSong == 0)
                lead = AmixOffsetCalculation(this, frames);
        }
        BC* player = mixSlots[slot];
        if (player == nullptr)
            continue;
        if (mainAssigned) {
            std::copy(slotChains[slot], slotChains[slot] + 10, player->effChains);
            player->effChainCount = 10;
        }
        bpm[slot] = player->bpmr();
        fileRate[slot] = player->fileRate;
        // Positions in seconds before and after rendering, stored by slot and not by render order,
        // for transitionChainStep.
        before[slot] = static_cast<double>(player->state_positiondisplay()) / fileRate[slot];
        // A second deck whose start falls exactly on the block's end has no frames to render; it
        // begins with the next block.
        if (d == 0 || frames - lead > 0) {
            player->output(deckBuf[slot], static_cast<unsigned>(frames - lead), lead, headphoneOnly);
            player->posLatencyBSet(this, dspb_latencyDuring());
        }
        after[slot] = static_cast<double>(player->state_positiondisplay()) / fileRate[slot];
    }

    // Both evaluations follow the decks, so they judge the positions at the end of this block, and
    // the crossfader step below uses the fresh result.
    setIsCloseToTransition(0);
    setTransitionDone(15000, 0);
    if (outputRecorder != nullptr && nowPlayingPlayer != nullptr && nowPlayingPlayer->automixOutputGain == 0)
        currentDeckFadedOut = 1;
    bool effectOutput[2];
    for (int s = 0; s < 2; ++s)
        effectOutput[s] = mixSlots[s] != nullptr && mixSlots[s]->effectsRan();
    transitionChainStep(frames, bpm, before, after, fileRate, effectOutput);

    // Near a hand-over the level of both main decks is forced to 1, gain and target alike, so
    // there is no ramp and a crossfader setting cannot mute the incoming deck.
    if (isCloseToTransition(0) || sharedCueAuto || bouncing) {
        for (int s = 0; s < 2; ++s)
            crossfaderTarget[s] = crossfaderGain[s] = 1;
    }

    // An empty slot starts with effectOutput false, so it is mixed only if transitionChainStep has
    // marked it as still sounding.
    for (int slot : {nowPlayingSlot, nextSlot}) {
        if (mixSlots[slot] == nullptr && !effectOutput[slot])
            continue;
        if (cueAssigned && !sharedCueAuto && !externalMixer)
            addBufG(workHeadphone, deckBuf[slot], ch, frames, cueGain[slot], cueActive[slot] != 0 ? 1 : 0,
                    kRampStep);
        if (mainAssigned) {
            // With an external mixer each deck has its own pair. If mainChannel is 2, slot 1 goes
            // to the main bus and slot 0 to the aux bus.
            float** bus = externalMixer && 2 * slot != mainChannel ? workAux : workMain;
            addBufGPow(bus, deckBuf[slot], ch, frames, crossfaderGain[slot], crossfaderTarget[slot], kRampStep,
                       kPowerLaw);
        }
    }

    tailStep(frames);

    for (int s = 0; s < 10; ++s) {
        sampler* smp = samplers[s];
        if (smp == nullptr || !(samplerEnabled[s] || deviceChannels == 4))
            continue;
        smp->chain = slotChains[4][s];
        if (mainAssigned) {
            // Ducking is applied before the sampler is added, so a sampler lowers what is under it
            // but not itself.
            if (externalMixer)
                applyGainPowB(workMain, workAux, ch, frames, smp->duckGain, smp->duckTarget.load(std::memory_order_relaxed), 0.000095, kPowerLaw);
            else
                applyGainPow(workMain, ch, frames, smp->duckGain, smp->duckTarget.load(std::memory_order_relaxed), 0.000095, kPowerLaw);
        }
        bool sound = smp->process(scratchBuf, frames);
        // The sampler's block is the key signal and the bus is what gets compressed. This runs
        // even when process reports no sound, so the compressor can recover after the sample ends.
        if (sideChainOn[s]) {
            sideChainCompressor[s][0]->process(workMain, scratchBuf, workMain, frames);
            if (externalMixer)
                sideChainCompressor[s][1]->process(workAux, scratchBuf, workAux, frames);
        }
        if (sound) {
            if (mainAssigned)
                addBuf(workMain, scratchBuf, ch, frames);
            else if (cueAssigned)
                addBuf(workHeadphone, scratchBuf, ch, frames);
        }
    }

    mainEffects(1, frames, 0, 9);
    decksCDE(frames);
    mainEffects(2, frames, 0, 9);
    // Layers that are not recording the output go in here and pass through the master chain; the
    // others follow near the end of the pass.
    processComps(false, frames, mainAssigned, cueAssigned);

    // The microphone goes in before the master chain, unless the multiband
    // limiter is on and set to take it after itself.
    const bool micInThePass = micInPass == 1 || buffered == 0;
    mbandlim* band = masterMultiband[0];
    const bool micBeforeLimiter = !(band->enabled && band->bypassmic);
    // Talkover lowers the music first and the microphone is added after it, so the voice keeps its
    // level.
    auto talkoverAndMic = [&] {
        if (externalMixer)
            applyGainB(workMain, workAux, ch, frames, talkoverGain, talkoverTarget, kMasterStep);
        else
            applyGain(workMain, ch, frames, talkoverGain, talkoverTarget, kMasterStep);
        micOutput(workMain, static_cast<unsigned long>(frames));
    };
    if (mainAssigned && micInThePass && micBeforeLimiter)
        talkoverAndMic();

    if (mainAssigned && transitionSampleLoaded()) {
        // The samplers above used the same scratch buffer, so their last block must be cleared
        // before the transition sample is rendered.
        clearBuf(scratchBuf, ch, frames);
        TransitionSampleOffsetCalculation(this, frames, transitionSampler);
        ProcessTransitionSampler(transitionSampler, frames, workMain, ch);
        addBuf(workMain, scratchBuf, ch, frames);
    }
    transitionPreviews(frames);

    if (mainAssigned) {
        mainEffects(0, frames, 0, 4);
        if (compressorActive) {
            masterCompressor[0]->process(workMain, nullptr, workMain, frames);
            if (externalMixer)
                masterCompressor[1]->process(workAux, nullptr, workAux, frames);
        }
        masterEq[0]->process(workMain, frames);
        if (band->enabled) {
            band->process(workMain, frames);
            if (externalMixer)
                masterMultiband[1]->process(workAux, frames);
            // Reached only when the limiter is set to leave the microphone alone; the voice still
            // passes the effects, gain and bus limiter that follow.
            if (micInThePass && !micBeforeLimiter)
                talkoverAndMic();
        }
        mainEffects(0, frames, 5, 9);
        {
            // applyGain moves masterGain along its ramp. The copy lets the aux bus start from the
            // same value, so both buses get the same ramp.
            double gain = masterGain;
            applyGain(workMain, ch, frames, masterGain, masterTarget, kMasterStep);
            if (externalMixer)
                applyGain(workAux, ch, frames, gain, masterTarget, kMasterStep);
        }
        // On a shared pair the cue is folded into main. It comes after the master gain, so the
        // master level does not change the cue, but before the limiter, which has to hold the sum.
        if (deviceChannels != 4 && !splitMode && (cueAssigned || headphoneToMain))
            addBuf(workMain, workHeadphone, ch, frames);
        levellers[0]->process(workMain, frames);
        if (limiterActive) {
            busLimiter[0]->processClipLimit(workMain, frames, 0);
            if (externalMixer)
                busLimiter[1]->processClipLimit(workAux, frames, 0);
        }
        if (!cueAssigned) {
            // Writing goes on while either the target or the gain still in use is above zero, so a
            // fade down to zero has sound until it ends.
            if (masterToHeadphone > 0 || masterToHeadphoneGain > 0) {
                ringWrite(mthRing, ch, mthLength, mthPosition, workMain, frames);
                mthWritten += frames;
            } else {
                mthReset = 1;
                mthWritten = 0;
                mthPosition = 0;
            }
        }
        if (externalMixer) {
            // The headphone bus takes the aux bus before main is merged into it, so it does not
            // get the main deck. The merge is needed only for a recording, which must hold both
            // decks.
            addBuf(workHeadphone, workAux, ch, frames);
            if (outputRecorder != nullptr)
                addBuf(workAux, workMain, ch, frames);
            for (int c = 0; c < ch; ++c)
                testnanset(workAux[c], frames);
            levellers[2]->process(workMain, frames);
        }
        for (int c = 0; c < ch; ++c)
            testnanset(workMain[c], frames);
        // Recorded before the late layers are mixed in below, which keeps a layer out of its own
        // recording.
        for (int i = 0; i < 3; ++i)
            if (layerRecorders[i] != nullptr && layerRecorderModes[i] == 1)
                layerRecorders[i]->recstore(externalMixer ? workAux : workMain, frames, 0);
        processComps(true, frames, mainAssigned, cueAssigned);
        masterMeter->process(workMain, frames, ch);
    }
    // Without a main output the master chain is skipped, so the headphone bus gets its own
    // levelling and limiting.
    if (cueAssigned && !mainAssigned) {
        levellers[1]->process(workHeadphone, frames);
        if (limiterActive)
            headphoneLimiter->processClipLimit(workHeadphone, frames, 0);
    }
    if (externalMixer)
        headphoneMeter->process(workHeadphone, frames, ch);
}

void SC::processComps(bool post, int frames, bool toMain, bool toHeadphone)
{
    for (int i = 0; i < 3; ++i) {
        compLayer* layer = compLayers[i];
        if (layer == nullptr)
            continue;
        // A layer being recorded from the output is mixed after the master
        // chain, so the recording does not contain itself.
        bool isPost = layerRecorders[i] != nullptr && layerRecorderModes[i] == 1;
        if (isPost != post)
            continue;
        // In headphone-only operation the layers ignore both assignments and do not reach the main
        // bus.
        if (headphoneOnly) {
            layer->outputn(workHeadphone, frames, true);
            continue;
        }
        if (toHeadphone && !layer->directOutput)
            layer->outputn(workHeadphone, frames, true);
        if (toMain)
            layer->outputn(workMain, frames, false);
    }
}

void SC::removeTeTail(int deck, int chain, int place)
{
    effChain*& held = tailChains[deck][chain][place];
    if (held == nullptr)
        return;
    // The slot is emptied before the chain is deleted, so it does not point at a chain being torn
    // down.
    effChain* old = held;
    held = nullptr;
    old->deleter();
}

void SC::stopTails(int mode, StoppedTails& stopped)
{
    // Every slot is stored, empty ones included, so the index reaches exactly the size of the
    // array; the assertion keeps the two sizes equal if the tail layout changes.
    static_assert(sizeof tailChains / sizeof(effChain*) == std::tuple_size_v<StoppedTails>);
    size_t i = 0;
    for (auto& deck : tailChains)
        for (auto& chain : deck)
            for (effChain*& held : chain) {
                // The chains are only moved out here. SoundSystem_SetBounceMode calls this under
                // its locks and frees them with freeTails once both are released.
                stopped[i++] = held;
                held = nullptr;
            }
    // Mode 1 also resets the chains that stay in place, so a bounce does not begin with echoes of
    // what played before it.
    if (mode != 1)
        return;
    for (auto& set : transitionChains)
        for (auto& deck : set)
            for (effChain* chain : deck)
                if (chain != nullptr)
                    chain->reset();
    for (int row = 0; row < 5; ++row)
        for (effChain* chain : slotChains[row])
            if (chain != nullptr)
                chain->reset();
}

void SC::freeTails(StoppedTails& stopped)
{
    for (effChain*& chain : stopped) {
        if (chain != nullptr)
            chain->deleter();
        // Cleared entries make a second call on the same array do nothing.
        chain = nullptr;
    }
}

bool SC::hasTails()
{
    // A detached chain counts as a tail as long as it is held, whether or not it still sounds.
    // setTransitionDoneSub uses the answer to keep a recording open until the effects have rung
    // out.
    for (auto& deck : tailChains)
        for (auto& chain : deck)
            for (effChain* held : chain)
                if (held != nullptr)
                    return true;
    // A chain still in its slot counts only while its tail is active and its tailMax is above
    // zero.
    auto ringing = [](effChain* chain) {
        return chain != nullptr && chain->tailActive() && chain->tailMax > 0;
    };
    // Only the first set of transition chains is asked, whereas stopTails resets all of them.
    for (auto& deck : transitionChains[0])
        for (effChain* chain : deck)
            if (ringing(chain))
                return true;
    for (int row = 0; row < 5; ++row)
        for (effChain* chain : slotChains[row])
            if (ringing(chain))
                return true;
    return false;
}
