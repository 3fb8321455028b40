// The application's controls of a sound system's levels and of what it
// records: master, headphone, crossfader and cue levels, talkover and the
// microphone, the microphone recorded into the application's memory, the
// output recorded into a recording, and bounce, the offline mix-down that
// conversion thread 0 renders into the recording.
//
// Single values are written without a lock and taken up by the audio threads
// at their next block. The bounce lock comes before every other lock of the
// system, so the bounce controls take it first.

#include <algorithm>
#include <cmath>

#include "core/vu.h"
#include "decode/conv.h"
#include "system/mic.h"
#include "system/sys.h"

namespace {

constexpr int kMicFadeFrames = 15435;
constexpr int kLevelSlots = 17;

} // namespace

// ---------------------------------------------------------------- levels

VORTA_API void SoundSystem_SetMasterLevel(SC* sc, float level)
{
    sc->masterTarget = level < 1 ? std::pow(level, 1.5f) : level;
}

VORTA_API int SoundSystem_SetHeadphoneLevel(SC* sc, bool instant, float level)
{
    MixHold hold(sc);
    sc->headphoneTarget = level;
    if (instant)
        sc->headphoneGain = level;
    return 0;
}

VORTA_API int SoundSystem_SetCrossfaderLevel(SC* sc, int slot, bool instant, float level)
{
    if (slot < 0 || slot >= kLevelSlots)
        return 0;
    MixHold hold(sc);
    sc->crossfaderTarget[slot] = level;
    if (instant)
        sc->crossfaderGain[slot] = level;
    return 0;
}

VORTA_API void SoundSystem_SetHeadphoneActive(SC* sc, int slot, bool on)
{
    if (slot >= 0 && slot < kLevelSlots)
        sc->cueActive[slot] = on ? 1 : 0;
}

VORTA_API void SoundSystem_SetMaster2HeadphoneMix(SC* sc, float amount)
{
    sc->masterToHeadphone = amount;
}

VORTA_API void SoundSystem_SetTalkover(SC* sc, float gain)
{
    sc->talkoverTarget = gain;
}

VORTA_API float SoundSystem_GetMasterLevel(SC* sc)
{
    const float master = sc->masterMeter->get();
    if (!sc->externalMixer)
        return master;
    return std::max(master, sc->headphoneMeter->get());
}

// ------------------------------------------------------------ microphone

VORTA_API int SoundSystem_MicStart(SC* sc, bool recordOnly)
{
    sc->micStart(recordOnly);
    return 1;
}

VORTA_API void SoundSystem_MicStop(SC* sc)
{
    sc->micStop();
}

VORTA_API void SoundSystem_SetMicGain(SC* sc, float gain)
{
    sc->mic->gainTarget = gain;
}

VORTA_API void SoundSystem_MicFadeOutBeforeStop(SC* sc)
{
    sc->mic->fadeOutRemaining = kMicFadeFrames;
}

VORTA_API int SoundSystem_MicGetFadeOutRemaining(SC* sc)
{
    return sc->mic->fadeOutRemaining;
}

VORTA_API void SoundSystem_SetMonoMic(SC* sc, bool mono)
{
    sc->monoMic = mono;
}

VORTA_API int SoundSystem_MicToMemoryStart(SC* sc, short* buffer, int frames)
{
    {
        MixHold hold(sc);
        sc->micMemoryCapacity = std::max(frames, 0);
        sc->micMemory = buffer;
        sc->micMemoryPosition = 0;
        sc->micPeak = 0;
        sc->micPeakReset = false;
    }
    SoundSystem_MicStart(sc, false);
    sc->micToMemory = true;
    return 1;
}

VORTA_API int SoundSystem_MicToMemoryStop(SC* sc)
{
    SoundSystem_MicStop(sc);
    sc->micToMemory = false;
    return sc->micMemoryPosition;
}

VORTA_API int SoundSystem_MicToMemoryGetPosition(SC* sc)
{
    return sc->micMemoryPosition;
}

VORTA_API float SoundSystem_MicToMemoryGetLevel(SC* sc)
{
    sc->micPeakReset = true;
    return sc->micPeak;
}

// ------------------------------------------------------------- recording

bool SC::recordStart(bool waitForSound, float markerFraction)
{
    lockM();
    if (outputRecorder != nullptr) {
        // A recording that waits for sound starts now; one that records
        // already is not replaced.
        const bool waiting = outputRecorder->skipLeadingSilence;
        outputRecorder->skipLeadingSilence = false;
        unlockM();
        return waiting;
    }
    unlockM();
    econv* recorder = econv::newRecorder(outputRate, busChannels);
    if (recorder == nullptr)
        return false;
    recorder->skipLeadingSilence = waitForSound;
    recorder->recStartValue = markerFraction;
    lockWM();
    const bool attached = outputRecorder == nullptr;
    if (attached)
        outputRecorder = recorder;
    unlockWM();
    if (!attached)
        delete recorder;
    return attached;
}

VORTA_API bool SoundSystem_RecordStart(SC* sc, bool waitForSound, float markerFraction)
{
    return sc->recordStart(waitForSound, markerFraction);
}

VORTA_API convs* SoundSystem_RecordStop(SC* sc)
{
    sc->lockWM();
    econv* recorder = sc->outputRecorder;
    sc->outputRecorder = nullptr;
    sc->unlockWM();
    if (recorder == nullptr)
        return nullptr;
    // Detached under W and M, so no engine thread writes it any more: the
    // frames still in its ring go into the file before the recording is
    // finished, and its overview is cut to the frames it holds.
    recorder->recStopFinish();
    auto* reader = new convs();
    reader->constructor(recorder, -1);
    return reader;
}

VORTA_API int SoundSystem_GetRecordPosition(SC* sc)
{
    MixHold hold(sc);
    return sc->outputRecorder != nullptr ? sc->outputRecorder->framesDecoded.load() : 0;
}

// ---------------------------------------------------------------- bounce

VORTA_API void SoundSystem_SetBounceMode(SC* sc, bool on)
{
    if (!on && sc->bouncing) {
        // Everything rendered goes to the file; then the recording takes no
        // more frames, and the application takes it with RecordStop.
        MutLock hold(sc->bounceLock);
        if (econv* recorder = sc->outputRecorder) {
            while (recorder->rectofile(true)) {
            }
            recorder->recPaused = 1;
        }
    }
    if (sc->bouncing) {
        MutLock hold(sc->bounceLock);
        sc->bouncing = false;
        sc->bounceOutput = false;
    }
    if (!on)
        return;
    // The recording is attached before the bounce lock is released, so the
    // bounce step renders nothing that is not recorded. The stopped tails
    // are freed after both locks.
    SC::StoppedTails stopped;
    {
        MutLock hold(sc->bounceLock);
        sc->lockM();
        sc->stopTails(1, stopped);
        sc->bouncing = true;
        sc->bounceOutput = true;
        sc->bounceRate = 0;
        sc->unlockM();
        sc->recordStart(false, 0);
    }
    SC::freeTails(stopped);
}

VORTA_API bool SC_IsBouncing(SC* sc)
{
    return sc->bouncing;
}

VORTA_API float SC_BounceRate(SC* sc)
{
    return sc->bounceRate;
}

VORTA_API void SoundSystem_LockBounce(SC* sc, bool locked)
{
    MutLock hold(sc->bounceLock);
    sc->bounceLocked = locked;
}

VORTA_API int SoundSystem_SetOff(SC* sc, bool off)
{
    MixHold hold(sc);
    sc->off = off;
    return 0;
}
