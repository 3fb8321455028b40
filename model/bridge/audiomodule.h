// The engine bridge's module AudioModule: the levels that act on a whole
// sound system (master, headphones, master-to-headphone mix, the crossfader
// sides of the main decks, microphone gain and talk-over), kept so that
// panels read them back and a new sound system gets them again; the
// wrappers of the engine's numbered settings; the global decoder settings,
// the one-time calibration of the time-pitch unit, and the deck that plays
// now. Setters store first and then tell every running sound system (the
// microphone and talk-over the main one only).
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class ppla;
struct convs;

namespace AudioModule {

extern std::array<double, 3> crossfaderval;
extern double SystemLevelValue;
extern double HeadphoneLevelValue;
extern double HeadphoneMixValue;
extern double MicLevelValue;
extern bool isTalkoverValue;
extern bool timestretching;         // "timestretching", carried; initially true
extern bool HighQualityTimestretch; // "HighQualityTimestretch", carried; nothing sets it
extern bool global_austretch_init_done;

double SystemLevel();
// The master level reaches the engine times prefmo::masterlevelamp (never
// below 0); the flag has no effect.
void SystemLevel(double value, bool flag = false);
double HeadphoneLevel();
// Sent doubled, gliding.
void HeadphoneLevel(double value, bool flag = false);
double HeadphoneMix();
void HeadphoneMix(double value, bool flag = false);
double MicLevel();
void MicLevel(double value);
bool IsTalkover();
// The music is ducked to level while on, not at all (1) while off.
void IsTalkover(double level, bool on);
// Side 0 or 1 of the main decks (2 a third); immediate jumps instead of
// gliding.
void Crossfader(std::int64_t index, double level, bool immediate);

// The engine's numbered settings of system 0 (main) or 1 (headphones);
// system -1 of SC_setInt serves both. A system that does not run is
// skipped, and its query answers 0.
void SC_setInt(std::int64_t system, std::int64_t number, std::int64_t value, std::int64_t extra);
std::int64_t SC_getInt(std::int64_t system, std::int64_t number, std::int64_t index);
void SC_setf(std::int64_t system, std::int64_t number, double value);
// The mix mode (setting 0) of both systems.
void setMode(std::int64_t mode);
std::int64_t cp_SetConverterSetting(std::int64_t which, std::int64_t value);
// Measures the time-pitch unit once per process.
void cp_global_austretch_init();
// The recorded seconds of a recording's reader; 0 for null.
double cp_convs_recDuration(convs* reader);
// The main deck that plays now (Globals::NowPlaying).
platform::Ref<ppla> nowp();

} // namespace AudioModule
