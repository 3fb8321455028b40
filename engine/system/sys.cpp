// The sound system's object: creation with its device format fallbacks,
// start, close and end, and the simple sounds.

#include "system/sys.h"

#include <portaudio.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/dcomp.h"
#include "core/vu.h"
#include "deck/tripleq.h"
#include "effects/mbandlim.h"
#include "effects/transpoints.h"
#include "system/mic.h"
#include "system/samp.h"
#include "system/slowloud.h"
#include "system/transsample.h"

namespace {

// A buffer of silence, so that a reader ahead of the first write gets zeros. Released with
// freethru.
float* channelBuffer(int frames)
{
    float* buffer = fmal(frames);
    std::fill(buffer, buffer + frames, 0.0f);
    return buffer;
}

// Creates a dynamics unit and sets its lookahead, then the given pairs of parameter index and
// value in the order listed.
dcomp* makeDynamics(int rate, int channels, int mode, float lookahead, std::initializer_list<std::pair<int, float>> values)
{
    dcomp* d = dcomp_create(rate, channels, mode);
    dcomp_setlookahead(d, lookahead);
    for (auto [index, value] : values)
        dcomp_setvalue(d, index, value);
    return d;
}

bool supported(const PaStreamParameters& output, int rate)
{
    // The null means no input side is asked for. paFormatIsSupported is 0, so the result has to be
    // compared and not used as a truth value.
    return Pa_IsFormatSupported(nullptr, &output, rate) == paFormatIsSupported;
}

} // namespace

// The ring is one block for all channels together, while buffers has one block per channel. Pair
// with DestroyMic, which relies on channels keeping the value set here.
MicStruct* CreateMic(int rate, int channels)
{
    auto* mic = new MicStruct;
    mic->ring = channelBuffer(channels * MicStruct::kRingFrames);
    for (int c = 0; c < channels; ++c)
        mic->buffers[c] = channelBuffer(MicStruct::kRingFrames);
    mic->channels = channels;
    mic->limiter = makeDynamics(rate, channels, 1, 0.02f, {{0, 1.0f}, {4, 0.9f}, {1, 0.002f}, {2, 5.0f}, {3, 0.99f}});
    return mic;
}

void DestroyMic(MicStruct* mic)
{
    if (mic == nullptr)
        return;
    freethru(mic->ring);
    for (int c = 0; c < mic->channels; ++c)
        freethru(mic->buffers[c]);
    dcomp_delete(mic->limiter);
    delete mic;
}

SC::SC() = default;

// Runs from the delete at the end of SoundSystem_CloseEnd and frees what that function leaves: the
// simple sounds and the effect tails. Only slots with a length above 0 are taken to own buffers.
SC::~SC()
{
    for (SimpleSound& sound : simpleSounds)
        if (sound.length > 0)
            for (float*& buffer : sound.buffers) {
                freethru(buffer);
                buffer = nullptr;
            }
    for (int deck = 0; deck < 2; ++deck)
        for (int chain = 0; chain < 2; ++chain)
            for (int place = 0; place < 10; ++place)
                removeTeTail(deck, chain, place);
    freeFinishedTails();
}

// Builds the system in a fixed order: format, stream, buffers and processors, locks, then threads.
// The object is returned even when no format fits or the stream doesn't open, which is why later
// calls test outputStream for null. SoundSystem_DriverStart sets the sound going;
// SoundSystem_Close and then SoundSystem_CloseEnd take it down.
VORTA_API SC* SoundSystem_Create(int outputDevice, int /*inputDevice*/, int deviceChannels, int mainChannel,
                                 int cueChannel, bool splitMode, bool externalMixer, int framesPerBuffer,
                                 int sampleRate, int startConversion, bool monoMix, SC* other)
{
    auto* sc = new SC;
    sc->transitionParams = new effContInStepsParams();
    sc->bounceLock = newmut();
    sc->busChannels = monoMix ? 1 : 2;
    sc->transitionSampler = new TransitionSampler;
    sc->outputParameters = new PaStreamParameters{};
    sc->inputParameters = new PaStreamParameters{};

    sc->splitMode = splitMode;
    sc->externalMixer = externalMixer;
    sc->deviceChannels = deviceChannels;
    // A rate of -1 stands for the default and allows the fallbacks below. An explicit rate is
    // never replaced: if the device refuses it, no stream is opened.
    sc->outputRate = sampleRate == -1 ? 44100 : sampleRate;
    sc->mainChannel = mainChannel;
    sc->cueChannel = cueChannel;

    PaStreamParameters& out = *sc->outputParameters;
    out.device = outputDevice;
    out.channelCount = deviceChannels;
    out.sampleFormat = paFloat32;
    out.suggestedLatency = 0.1;
    out.hostApiSpecificStreamInfo = nullptr;
    // Only the default rate falls back: to 48000, then to two channels with
    // both pairs on channel 0 at 44100 and 48000.
    bool ok = supported(out, sc->outputRate);
    if (!ok && sampleRate == -1) {
        sc->outputRate = 48000;
        ok = supported(out, sc->outputRate);
        if (!ok) {
            out.channelCount = 2;
            sc->mainChannel = 0;
            sc->cueChannel = 0;
            sc->outputRate = 44100;
            ok = supported(out, sc->outputRate);
            if (!ok) {
                sc->outputRate = 48000;
                ok = supported(out, sc->outputRate);
            }
        }
    }
    // The callback interleaves into as many channels as the stream has.
    sc->deviceChannels = out.channelCount;
    // Worked out after the fallback, which may have moved both pairs to channel 0.
    sc->mainChannel2 = sc->mainChannel + 1;
    sc->cueChannel2 = sc->cueChannel + 1;
    if (ok) {
        PaStream* stream = nullptr;
        // The stream is opened but not started, so the callback, which gets sc as its context,
        // doesn't run before the buffers below exist. paClipOff turns off PortAudio's own clipping
        // of samples beyond full scale.
        if (Pa_OpenStream(&stream, nullptr, &out, sc->outputRate, static_cast<unsigned long>(framesPerBuffer),
                          paClipOff, portAudioCallback, sc)
            == paNoError)
            sc->outputStream = stream;
    }

    const int rate = sc->outputRate;
    const int ch = sc->busChannels;
    sc->mic = CreateMic(rate, ch);
    sc->clipHigh = fmal(1);
    sc->clipLow = fmal(1);
    *sc->clipHigh = 1;
    *sc->clipLow = -1;

    sc->crossfaderTarget[15] = sc->crossfaderGain[15] = 1;
    sc->ringLength = 2 * rate;
    // Two seconds at the rate finally chosen, which is 88200 frames at 44100 and 96000 at 48000.
    // Everything sized by rate must therefore come after the fallback.
    const int busFrames = 2 * rate;
    // Only busChannels channels are allocated, one for a mono mix. SoundSystem_CloseEnd frees by
    // the same count, so busChannels must not change in between.
    for (int c = 0; c < ch; ++c) {
        sc->mainBus[c] = channelBuffer(busFrames);
        sc->auxBus[c] = channelBuffer(busFrames);
        sc->headphoneBus[c] = channelBuffer(busFrames);
        sc->deckBuf[0][c] = channelBuffer(busFrames);
        sc->deckBuf[1][c] = channelBuffer(busFrames);
        sc->scratchBuf[c] = channelBuffer(SC::kScratchFrames);
        sc->micBuf[c] = channelBuffer(SC::kScratchFrames);
        sc->mthRing[c] = channelBuffer(busFrames);
    }
    sc->mthLength = busFrames;

    sc->masterMeter = new vun;
    sc->headphoneMeter = new vun;
    sc->masterEq[0] = Createtripleq(rate, ch, true);
    sc->masterEq[1] = Createtripleq(rate, ch, true);
    for (dcomp*& compressor : sc->masterCompressor)
        compressor = makeDynamics(rate, ch, 0, 0.05f, {{0, 0.9f}, {1, 0.002f}, {2, 0.4f}, {3, 0.9f}});
    sc->lockMix = newmut();
    for (int bus = 0; bus < 2; ++bus) {
        sc->busLimiter[bus] =
            makeDynamics(rate, ch, 1, 0.045f, {{0, 0.92f}, {4, 0.96f}, {1, 0.005f}, {2, 5.0f}, {3, 1.0f}});
        sc->masterMultiband[bus] = new mbandlim(rate, ch);
        // The mixer pass runs it under M; changes through the exports wait for it.
        sc->masterMultiband[bus]->ownerLock = {[](void* owner) { static_cast<SC*>(owner)->lockM(); },
                                               [](void* owner) { static_cast<SC*>(owner)->unlockM(); }, sc};
        for (auto& sideChain : sc->sideChainCompressor)
            sideChain[bus] = makeDynamics(rate, ch, 0, 0.02f, {{0, 0.1f}, {1, 0.02f}, {2, 0.45f}, {3, 0.82f}});
    }
    sc->headphoneLimiter =
        makeDynamics(rate, ch, 1, 0.02f, {{0, 0.92f}, {4, 0.96f}, {1, 0.005f}, {2, 5.0f}, {3, 1.0f}});
    for (slowLoud*& leveller : sc->levellers)
        leveller = new slowLoud(rate, ch);

    // A two-channel system without a main pair plays only the headphones of
    // the main system and shares that system's W and F locks (its own when
    // it was given none).
    sc->headphoneOnly = sc->deviceChannels == 2 && sc->mainChannel == -1;
    sc->borrowsLocks = sc->headphoneOnly && other != nullptr;
    // Borrowed locks stay the property of the other system, whose SoundSystem_CloseEnd destroys
    // them. This system has to be ended before that one.
    if (sc->borrowsLocks) {
        for (int i = 0; i < 3; ++i)
            sc->lockConv[i] = other->lockConv[i];
        sc->lockFill = other->lockFill;
    } else {
        for (mutex*& lock : sc->lockConv)
            lock = newmut();
        sc->lockFill = newmut();
    }

    // The threads start last, when the buffers, processors and locks set up above are in place.
    sc->startFillThread();
    sc->startDSPBThread();
    // Only odd values start the conversion threads: 1 does, 0 and 2 don't. The flag is set before
    // the threads begin.
    if (startConversion % 2 != 0) {
        sc->conversionThreadsEnabled = 1;
        sc->startConvThreads();
    }
    return sc;
}

// Returns a PortAudio error code, paNoError on success, or paBadStreamPtr when creation could open
// no stream.
VORTA_API int SoundSystem_DriverStart(SC* sc)
{
    MixHold hold(sc);
    return sc->outputStream == nullptr ? paBadStreamPtr : Pa_StartStream(sc->outputStream);
}

VORTA_API int SC_paRestartStream(SC* sc)
{
    return SoundSystem_DriverStart(sc);
}

// Changes only the link. Locks borrowed at creation stay as they are, and SoundSystem_Close clears
// the link again.
VORTA_API void SoundSystem_SetOtherSysPtr(SC* sc, SC* other)
{
    sc->other = other;
}

// First half of the shutdown: it ends the audio but keeps the object and its buffers, so queries
// such as SC_notAskingForOutput still work. SoundSystem_CloseEnd must follow to free them.
VORTA_API int SoundSystem_Close(SC* sc)
{
    sc->lockM();
    sc->notAskingForOutput = 1;
    sc->closing = true;
    sc->other = nullptr;
    // M is released before the stream is aborted. The callback takes M for each block, so waiting
    // for it to finish while holding M could block both sides for good.
    sc->unlockM();
    if (sc->outputStream != nullptr) {
        // Abort drops the buffers still queued, where a stop would play them out first. Clearing
        // the pointer makes a second call skip this part.
        Pa_AbortStream(sc->outputStream);
        Pa_CloseStream(sc->outputStream);
        sc->outputStream = nullptr;
    }
    SoundSystem_StopInput(sc);
    return 0;
}

VORTA_API int SC_notAskingForOutput(SC* sc)
{
    return sc->notAskingForOutput;
}

// Second half of the shutdown, to be called after SoundSystem_Close: it doesn't close the stream,
// and a callback still running would use freed memory. The pointer sc is invalid afterwards.
VORTA_API int SoundSystem_CloseEnd(SC* sc)
{
    // Comes first because the threads work with the locks and buffers released below.
    sc->joinThreads();
    if (!sc->borrowsLocks) {
        for (mutex* lock : sc->lockConv)
            destroymut(lock);
        destroymut(sc->lockFill);
    }
    sc->outputStream = nullptr;
    sc->inputStream = nullptr;
    // This ends in a plain delete, so a system without a preview pad, with null here, is fine.
    DeleteSamplerItem(sc->previewItem);
    freethru(sc->clipHigh);
    freethru(sc->clipLow);
    DestroyMic(sc->mic);
    delete sc->masterMeter;
    delete sc->headphoneMeter;
    for (int c = 0; c < sc->busChannels; ++c) {
        freethru(sc->auxBus[c]);
        freethru(sc->headphoneBus[c]);
        freethru(sc->mainBus[c]);
        freethru(sc->deckBuf[0][c]);
        freethru(sc->deckBuf[1][c]);
        freethru(sc->scratchBuf[c]);
        freethru(sc->micBuf[c]);
        freethru(sc->mthRing[c]);
    }
    delete sc->outputParameters;
    delete sc->inputParameters;
    for (slowLoud* leveller : sc->levellers)
        delete leveller;
    for (int bus = 0; bus < 2; ++bus) {
        dcomp_delete(sc->busLimiter[bus]);
        delete sc->masterMultiband[bus];
        for (auto& sideChain : sc->sideChainCompressor)
            dcomp_delete(sideChain[bus]);
    }
    for (dcomp* compressor : sc->masterCompressor)
        dcomp_delete(compressor);
    dcomp_delete(sc->headphoneLimiter);
    Destructtripleq(sc->masterEq[0]);
    Destructtripleq(sc->masterEq[1]);
    destroymut(sc->bounceLock);
    destroymut(sc->lockMix);
    delete sc->transitionSampler;
    delete sc->transitionParams;
    // The destructor still has to free the simple sounds and effect tails, so this must come after
    // the threads have ended.
    delete sc;
    return 0;
}

// The rate after the fallbacks: a system created with -1 may report 48000.
VORTA_API int SC_getOrate(SC* sc)
{
    return sc->outputRate;
}

VORTA_API int SoundSystem_GetInputSampleRate(SC* sc)
{
    return sc->inputRate;
}

// The channel count after the fallbacks, which can be 2 although more were asked for.
VORTA_API int SoundSystem_GetOutputChannels(SC* sc)
{
    return sc->deviceChannels;
}

VORTA_API bool SoundSystem_GetWorks(SC* sc)
{
    return sc->works;
}

VORTA_API int SC_setSimpleSound(SC* sc, int slot, float* /*ignored*/, short* samples, int frames, int stride,
                                int parameter)
{
    return sc->setSimpleSound(slot, samples, frames, stride, parameter);
}

// Copies 16-bit samples into a slot as float channels, so the caller may release its samples on
// return. It holds the mixer lock throughout, because it frees buffers that the mixer may
// otherwise be reading. The result is 0 in every case, so it doesn't tell whether a slot was
// found.
int SC::setSimpleSound(int slot, short* samples, int frames, int stride, int parameter)
{
    MixHold hold(this);
    // Slot -1 asks for the first slot that is empty or has played to its end. The loop condition
    // stops the search at the first match; with all ten busy the sound is dropped.
    if (slot == -1) {
        for (int i = 0; i < 10 && slot == -1; ++i)
            if (simpleSounds[i].length == 0 || simpleSounds[i].finished)
                slot = i;
        if (slot == -1)
            return 0;
    }
    if (slot < 0 || slot >= 10)
        return 0;
    SimpleSound& sound = simpleSounds[slot];
    // An explicit slot is replaced even while its sound is still playing.
    if (sound.length > 0)
        for (float*& buffer : sound.buffers) {
            freethru(buffer);
            buffer = nullptr;
        }
    sound.length = frames;
    sound.position = 0;
    sound.parameter = parameter;
    sound.finished = false;
    // Without samples the slot plays silence of that length.
    for (int c = 0; c < busChannels; ++c) {
        // Each bus channel c reads samples[stride * i + c]: with stride 2, frame 3 of channel 1 is
        // samples[7]. A sample of 32767 becomes 1.0, and -32768 lands just below -1.
        sound.buffers[c] = channelBuffer(frames);
        if (samples != nullptr)
            for (int i = 0; i < frames; ++i)
                sound.buffers[c][i] = samples[stride * i + c] / 32767.0f;
    }
    return 0;
}
