// The input stream of a sound system: opening it with its format fallbacks,
// the input callback that feeds the layer recorders, the players and the
// microphone ring, the microphone start and stop, and the layer recorders.

#include <portaudio.h>

#include <algorithm>
#include <cmath>

#include "core/common76.h"
#include "core/dcomp.h"
#include "core/rbs.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "system/mic.h"
#include "system/sys.h"

namespace {

// Frames over which a started microphone fades in.
constexpr int kFadeFrames = 15435;

// One input block of at most the microphone buffer's length.
void inputBlock(SC* sc, const float* input, int frames)
{
    MicStruct* mic = sc->mic;
    float** ch = mic->buffers;
    const int channels = mic->channels;
    const float g = static_cast<float>(mic->gain);
    // A one-channel stream carries a single sample per frame, so the same block goes into every
    // microphone buffer.
    if (mic->singleChannelInput) {
        for (int c = 0; c < channels; ++c)
            std::copy(input, input + frames, ch[c]);
    } else if (channels == 1) {
        for (int i = 0; i < frames; ++i)
            ch[0][i] = (input[2 * i] + input[2 * i + 1]) * 3 * g;
    } else {
        for (int i = 0; i < frames; ++i) {
            ch[0][i] = input[2 * i] * 3 * g;
            ch[1][i] = input[2 * i + 1] * 3 * g;
        }
    }
    // Left replaces right, so a voice on one side of a stereo input is heard on both.
    if (sc->monoMic && channels == 2)
        std::copy(ch[0], ch[0] + frames, ch[1]);

    // M is held while the recorders and players take the block, and setRecorderStop detaches under
    // the same lock, so a recorder is not taken away halfway through a write.
    sc->lockM();
    // Mode 0 recorders take the input here; mode 1 recorders are fed by the mixer pass in
    // outputMake. Both these and the players get the block before the gain ramp and the limiter
    // below.
    for (int r = 0; r < 3; ++r)
        if (sc->layerRecorders[r] != nullptr && sc->layerRecorderModes[r] == 0)
            sc->layerRecorders[r]->recstore(ch, frames, 0);
    for (BC* player : sc->mixSlots)
        if (player != nullptr)
            player->micInputWrite(ch, frames);
    sc->unlockM();

    applyGain(ch, channels, frames, mic->gain, 3 * mic->gainTarget, 0.0019 / 23);
    if (sc->inputLimiter == 1)
        mic->limiter->processClipLimit(ch, frames, 0);

    // Capacity and position count frames, while the memory holds two shorts per frame. With
    // capacity 1000 and position 900, a block of 256 stores 100 frames; later blocks store none
    // and the position stays at 1000.
    if (sc->micToMemory) {
        // Clipped to 16 bits: the gain can lift samples past full scale.
        const int n = std::min(frames, sc->micMemoryCapacity - sc->micMemoryPosition);
        short* out = sc->micMemory + 2 * sc->micMemoryPosition;
        for (int i = 0; i < n; ++i) {
            short left = Float2Short(ch[0][i]);
            float magnitude = std::fabs(static_cast<float>(left));
            // The reader of the level only raises micPeakReset. The next sample then replaces the
            // old peak whatever its size, so a new measurement starts here and not at the moment
            // of reading. The peak follows the left channel, in 16-bit units.
            if (magnitude > sc->micPeak || sc->micPeakReset) {
                sc->micPeak = magnitude;
                sc->micPeakReset = false;
            }
            out[2 * i] = left;
            out[2 * i + 1] = channels == 2 ? Float2Short(ch[1][i]) : left;
        }
        sc->micMemoryPosition += std::max(n, 0);
    } else if (!mic->recordOnly) {
        // The ring never runs over frames the mixer pass has not read yet:
        // what does not fit is dropped.
        int64_t written = mic->ringWritten.load(std::memory_order_relaxed);
        // Both counts keep growing and only the slot index wraps. If the ring held 1000 frames,
        // with 1300 written and 500 read, 200 would be free.
        int64_t space = MicStruct::kRingFrames - (written - mic->ringRead.load(std::memory_order_acquire));
        const int n = static_cast<int>(std::clamp<int64_t>(space, 0, frames));
        for (int i = 0; i < n; ++i) {
            float* slot = mic->ring + ((written + i) % MicStruct::kRingFrames) * channels;
            for (int c = 0; c < channels; ++c)
                slot[c] = ch[c][i];
        }
        // The count is published after the samples are in place, so a reader that sees the new
        // count also sees the frames.
        mic->ringWritten.store(written + n, std::memory_order_release);
    }
}

} // namespace

int portAudioInputCallback(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                           PaStreamCallbackFlags flags, void* user)
{
    auto* sc = static_cast<SC*>(user);
    if (flags & paInputOverflow)
        sc->inputOverflows.fetch_add(1, std::memory_order_relaxed);
    if (sc->closing)
        return paAbort;
    if (frames == 0 || input == nullptr)
        return paContinue;
    const int stride = sc->mic->singleChannelInput ? 1 : 2;
    const auto* samples = static_cast<const float*>(input);
    // A device block longer than the microphone buffers is taken in pieces of at most kRingFrames,
    // each read at its own offset into the interleaved input.
    for (unsigned long done = 0; done < frames;) {
        int n = static_cast<int>(std::min<unsigned long>(frames - done, MicStruct::kRingFrames));
        inputBlock(sc, samples + done * stride, n);
        done += n;
    }
    return paContinue;
}

VORTA_API void SoundSystem_StartInput(SC* sc, int device, int framesPerBuffer, int inputParameter)
{
    if (sc->inputOpen)
        SoundSystem_StopInput(sc);
    // The parameter is kept even for device -1, which only leaves the input closed.
    sc->inputParameter = inputParameter;
    if (device == -1)
        return;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr)
        return;
    PaStreamParameters& in = *sc->inputParameters;
    in.device = device;
    in.channelCount = 2;
    in.sampleFormat = paFloat32;
    in.suggestedLatency = info->defaultLowInputLatency;
    in.hostApiSpecificStreamInfo = nullptr;

    // The format is checked as the stream is opened: input only (the output
    // device may belong to another host interface).
    auto supported = [&](int rate) { return Pa_IsFormatSupported(&in, nullptr, rate) == paFormatIsSupported; };
    sc->mic->singleChannelInput = false;
    // Stereo at the output rate comes first, then stereo at the other common rate, then one
    // channel at 44100 and at 48000. An output rate of 96000 thus tries 96000, 48000, mono 44100,
    // mono 48000.
    sc->inputRate = sc->outputRate;
    bool ok = supported(sc->inputRate);
    if (!ok) {
        sc->inputRate = sc->inputRate == 48000 ? 44100 : 48000;
        ok = supported(sc->inputRate);
    }
    if (!ok) {
        sc->inputRate = 44100;
        in.channelCount = 1;
        sc->mic->singleChannelInput = true;
        ok = supported(sc->inputRate);
        if (!ok) {
            sc->inputRate = 48000;
            ok = supported(sc->inputRate);
        }
    }
    if (!ok)
        return;
    PaStream* stream = nullptr;
    // The stream is opened but not started; micStart starts it when the microphone or a layer
    // recorder needs it.
    if (Pa_OpenStream(&stream, &in, nullptr, sc->inputRate, static_cast<unsigned long>(framesPerBuffer), paNoFlag,
                      portAudioInputCallback, sc)
        != paNoError)
        return;
    sc->inputStream = stream;
    sc->inputOpen = true;
}

VORTA_API void SoundSystem_StopInput(SC* sc)
{
    if (sc->inputStream != nullptr)
        Pa_CloseStream(sc->inputStream);
    sc->inputStream = nullptr;
    sc->inputOpen = false;
}

void SC::micStart(bool recordOnly)
{
    // A running microphone keeps its stream, ring and fade; only its use changes, for example from
    // feeding a recorder to being heard.
    if (mic->running) {
        mic->recordOnly = recordOnly;
        return;
    }
    if (inputStream == nullptr)
        return;
    // Cleared on a fresh start, so SoundSystem_MicToMemoryStart sets it after this call and not
    // before.
    micToMemory = false;
    lockM();
    mic->running = true;
    mic->ringWritten = 0;
    mic->ringRead = 0;
    mic->stageFlag = false;
    mic->fadeIn = kFadeFrames;
    mic->fadeOutRemaining = 0;
    mic->recordOnly = recordOnly;
    unlockM();
    // Started last, so the first callback finds an empty ring and the fade-in already set.
    Pa_StartStream(inputStream);
}

void SC::micStop()
{
    if (inputStream == nullptr)
        return;
    // Not under M: stopping waits for the input callback, which takes M.
    Pa_StopStream(inputStream);
    // The callback has ended by now, so nothing writes the ring while both counts go back to zero.
    lockM();
    mic->running = false;
    mic->ringWritten = 0;
    mic->ringRead = 0;
    unlockM();
}

void SC::setRecorder(int index, econv* recorder, int mode)
{
    lockWM();
    // Mode and recorder change under one lock, so no block reaches the new recorder by the old
    // mode's route.
    layerRecorderModes[index] = mode;
    layerRecorders[index] = recorder;
    unlockWM();
    // An input recorder needs the stream running. Started this way the microphone is record-only,
    // so inputBlock keeps it out of the ring.
    if (mode == 0 && !mic->running)
        micStart(true);
}

void SC::setRecorderStop(int index)
{
    lockWM();
    econv* recorder = layerRecorders[index];
    layerRecorders[index] = nullptr;
    unlockWM();
    // Finished after the locks are released, so the audio threads do not wait for it.
    if (recorder != nullptr)
        recorder->recStopFinish();
    // Only a microphone in record-only use is stopped; one started to be heard goes on.
    if (mic->running && mic->recordOnly)
        micStop();
}

VORTA_API void SC_setRecorder(SC* sc, int index, convs* reader, int mode)
{
    // There are three layer recorders, and any other index is ignored. A null reader stores a null
    // recorder.
    if (index >= 0 && index < 3)
        sc->setRecorder(index, reader == nullptr ? nullptr : reader->decodedFile, mode);
}

VORTA_API void SC_setRecorderStop(SC* sc, int index)
{
    if (index >= 0 && index < 3)
        sc->setRecorderStop(index);
}

VORTA_API convs* recCreate(int rate, int channels)
{
    econv* file = econv::newRecorder(rate, channels);
    if (file == nullptr)
        return nullptr;
    // The recording starts with its first frame, even if that is silent.
    file->skipLeadingSilence = false;
    auto* reader = new convs();
    reader->constructor(file, -1);
    return reader;
}
