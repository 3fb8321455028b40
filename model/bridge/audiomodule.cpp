/*
 * Keeps the sound systems' levels in plain globals and passes them to the engine. A level setter
 * stores its value before it looks for a running system, so the getters answer the last value set
 * even when no engine runs. Levels go out through eachSystem or to system 0 alone, numbered
 * settings through systemOf; a null handle in amo::syshap is skipped on each of these paths.
 */
#include "model/bridge/audiomodule.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "model/decks/mawradecks.h"
#include "vorta.h"

#include <algorithm>

namespace AudioModule {

std::array<double, 3> crossfaderval{};
double SystemLevelValue = 0;
double HeadphoneLevelValue = 0;
double HeadphoneMixValue = 0;
double MicLevelValue = 0;
bool isTalkoverValue = false;
bool timestretching = true;
bool HighQualityTimestretch = false;
bool global_austretch_init_done = false;

namespace {

// The range test comes before the cast, since -1 as std::size_t would be a huge index. Other
// numbers give null, which the callers treat like a system that does not run.
SC* systemOf(std::int64_t system) { return system == 0 || system == 1 ? amo::syshap[std::size_t(system)] : nullptr; }

template <class Send> void eachSystem(Send send)
{
    for (SC* system : amo::syshap) {
        if (system != nullptr)
            send(system);
    }
}

} // namespace

double SystemLevel() { return SystemLevelValue; }

void SystemLevel(double value, bool)
{
    SystemLevelValue = value;
    // The amplification applies only to what is sent: a value of 0.8 with masterlevelamp 1.5 sends
    // 1.2, while SystemLevel() still answers 0.8. A negative amplification counts as 0.
    const float sent = float(std::max(0.0, prefmo::masterlevelamp) * value);
    eachSystem([&](SC* system) { VORTA(SoundSystem_SetMasterLevel)(system, sent); });
}

double HeadphoneLevel() { return HeadphoneLevelValue; }

void HeadphoneLevel(double value, bool)
{
    HeadphoneLevelValue = value;
    eachSystem([&](SC* system) { VORTA(SoundSystem_SetHeadphoneLevel)(system, false, float(2 * value)); });
}

double HeadphoneMix() { return HeadphoneMixValue; }

void HeadphoneMix(double value, bool)
{
    HeadphoneMixValue = value;
    eachSystem([&](SC* system) { VORTA(SoundSystem_SetMaster2HeadphoneMix)(system, float(value)); });
}

double MicLevel() { return MicLevelValue; }

void MicLevel(double value)
{
    MicLevelValue = value;
    if (SC* main = amo::syshap[0])
        VORTA(SoundSystem_SetMicGain)(main, float(value));
}

bool IsTalkover() { return isTalkoverValue; }

void IsTalkover(double level, bool on)
{
    isTalkoverValue = on;
    // Only the flag is kept, not the level; switching off sends 1.0 whatever level was passed.
    if (SC* main = amo::syshap[0])
        VORTA(SoundSystem_SetTalkover)(main, float(on ? level : 1.0));
}

void Crossfader(std::int64_t index, double level, bool immediate)
{
    // The array has three entries, so index must be 0 to 2.
    platform::At(crossfaderval, index) = level;
    eachSystem([&](SC* system) {
        VORTA(SoundSystem_SetCrossfaderLevel)(system, int(index), immediate, float(level));
    });
}

void SC_setInt(std::int64_t system, std::int64_t number, std::int64_t value, std::int64_t extra)
{
    // -1 is split into two calls here because systemOf answers null for it; SC_getInt and SC_setf
    // have no such case, so there -1 reaches no system.
    if (system == -1) {
        SC_setInt(0, number, value, extra);
        SC_setInt(1, number, value, extra);
        return;
    }
    if (SC* handle = systemOf(system))
        VORTA(SC_setInt)(handle, int(number), int(value), int(extra));
}

std::int64_t SC_getInt(std::int64_t system, std::int64_t number, std::int64_t index)
{
    SC* handle = systemOf(system);
    return handle != nullptr ? VORTA(SC_getInt)(handle, int(number), int(index)) : 0;
}

void SC_setf(std::int64_t system, std::int64_t number, double value)
{
    if (SC* handle = systemOf(system))
        VORTA(SC_setf)(handle, int(number), float(value));
}

void setMode(std::int64_t mode)
{
    SC_setInt(0, 0, mode, 0);
    SC_setInt(1, 0, mode, 0);
}

std::int64_t cp_SetConverterSetting(std::int64_t which, std::int64_t value)
{
    return VORTA(SetConverterSetting)(int(which), int(value));
}

void cp_global_austretch_init()
{
    if (global_austretch_init_done)
        return;
    VORTA(global_austretch_init)(44100, 2);
    global_austretch_init_done = true;
}

double cp_convs_recDuration(convs* reader)
{
    if (reader == nullptr)
        return 0;
    return VORTA(convs_recDuration)(reader);
}

// Looked up anew on each call, so the answer follows Globals::NowPlaying.
platform::Ref<ppla> nowp() { return mawra::deckPlayer(Globals::NowPlaying); }

} // namespace AudioModule
