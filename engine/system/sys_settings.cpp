// Settings of a sound system by number, and the links the application sets:
// slot settings blocks, the composition layers and vocoder, the conversion
// threads' decode-ahead list.

#include <portaudio.h>

#include <algorithm>

#include "composition/compvocoder.h"
#include "effects/mbandlim.h"
#include "system/slowloud.h"
#include "system/sys.h"

namespace {

// Pre-render targets of setting 15, values 1 to 8, in seconds.
constexpr double kBufferedSeconds[8] = {0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5};

} // namespace

void SC::setInt(int number, int value, int value2)
{
    switch (number) {
    case 0:
        mixMode = value;
        break;
    case 2:
        fullSpeedBackground = value == 1;
        lastDecoded = 0;
        break;
    case 3:
        setting3 = value;
        conversionPeriodMs = value == 1 ? 5 : 20;
        fastConversion = value == 0;
        conversionSleepNs = conversionPeriodMs * 1'000'000L;
        break;
    case 4:
        setting4 = value;
        break;
    case 6:
        slowDownDivisor = value;
        slowDownCounter = 0;
        break;
    case 7:
        setting7 = value;
        break;
    case 8:
    case 9: {
        // A new crossover redesigns filters the mixer pass runs: under M.
        MixHold hold(this);
        for (mbandlim* limiter : masterMultiband)
            limiter->setting(number - 8, value);
        break;
    }
    case 10:
        headphoneToMain = value != 0;
        break;
    case 11:
        silenceWatch = value == 2 ? 0 : -1;
        if (value == 0)
            wake();
        sleepState = value;
        break;
    case 12:
        setting12 = value;
        break;
    case 13:
        setting13 = value;
        break;
    case 14:
        for (slowLoud* leveller : levellers)
            leveller->setEnabled(value);
        break;
    case 15: {
        MixHold hold(this);
        if (value == 0) {
            buffered = 0;
            // Empty ring; frames read belong to the output callback.
            framesWritten = framesRead.load();
            break;
        }
        buffered = 1;
        int frames = target;
        if (value >= 1 && value <= 8)
            frames = static_cast<int>(outputRate * kBufferedSeconds[value - 1]);
        if (value2 == 1 && value > 3) {
            if (value == 8)
                frames = static_cast<int>(outputRate * 0.8);
            else if (value == 7)
                frames = static_cast<int>(outputRate * 0.6);
            else
                frames = std::max(static_cast<int>(outputRate * 0.1), frames / 3);
        }
        frames = frames / 256 * 256;
        lowMark = std::max(0, frames - 256);
        target = frames;
        break;
    }
    case 16:
        micInPass = value;
        break;
    case 17:
        inputLimiter = value;
        break;
    default:
        break;
    }
}

void SC::wake()
{
    sleepState = 0;
    if (outputStream != nullptr) {
        Pa_StopStream(outputStream);
        Pa_StartStream(outputStream);
    }
    MixHold hold(this);
    startFillThread();
    startConvThreads();
    startDSPBThread();
}

void SC::setf(int number, float value)
{
    switch (number) {
    case 0:
        for (mbandlim* limiter : masterMultiband)
            limiter->outputLevel = value;
        break;
    case 1:
        floatSetting1 = value;
        break;
    case 2:
        floatSetting2 = value;
        break;
    default:
        break;
    }
}

int SC::getInt(int number)
{
    if (number == 1)
        return sleepState;
    if (number == 0)
        return lastDecoded;
    return 0;
}

int SC::setPtr(int kind, void* pointer)
{
    if (kind != 0)
        return 0;
    // A vocoder that only this system feeds is allocated here, for the bus,
    // before the mixer pass can see it; otherwise it never becomes ready and
    // decks C and D would fall silent.
    auto* next = static_cast<compVocoder*>(pointer);
    if (next != nullptr)
        next->attachSystem(busChannels, outputRate);
    compVocoder* previous;
    {
        MixHold hold(this);
        previous = vocoder;
        vocoder = next;
    }
    if (previous != nullptr && previous != next)
        previous->detachSystem();
    return 0;
}

void* SC::getPtr(int kind)
{
    if (kind == 0 || kind == 1)
        return masterMultiband[kind];
    return nullptr;
}

VORTA_API void SC_setInt(SC* sc, int number, int value, int value2)
{
    sc->setInt(number, value, value2);
}

VORTA_API void SC_setf(SC* sc, int number, float value)
{
    sc->setf(number, value);
}

VORTA_API int SC_getInt(SC* sc, int number, int /*ignored*/)
{
    return sc->getInt(number);
}

VORTA_API int SC_setPtr(SC* sc, int kind, int /*ignored*/, void* pointer)
{
    return sc->setPtr(kind, pointer);
}

VORTA_API void* SC_getPtr(SC* sc, int kind)
{
    return sc->getPtr(kind);
}

VORTA_API void SC_setpplaSetting(SC* sc, int slot, void* settings)
{
    if (slot >= 0 && slot < SC::kSlots)
        sc->slotSettings[slot] = static_cast<pplaSetting*>(settings);
}

VORTA_API void SC_tailStop(SC* sc)
{
    SC::StoppedTails stopped;
    {
        MixHold hold(sc);
        sc->stopTails(1, stopped);
    }
    SC::freeTails(stopped);
}

VORTA_API int SC_setCompLayers(SC* sc, int slot, compLayer* layer)
{
    if (slot < 0 || slot >= 3)
        return 0;
    // The fill thread fills layers (F), the conversion threads decode for
    // them (W) and the mixer pass mixes them (M).
    sc->lockWFM();
    sc->compLayers[slot] = layer;
    sc->unlockWFM();
    return 0;
}

VORTA_API int SC_SetConvThread(SC* sc, convThread* list)
{
    // W as well as M: once this returns no conversion thread still walks the
    // list it replaced, so the application may close that one.
    sc->lockWM();
    sc->convList = list;
    sc->unlockWM();
    return 0;
}
