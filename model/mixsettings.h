// The mixing options of the program with their accessors. Each setter takes
// a quiet flag first: set, it only stores the value; cleared, it also
// refreshes what shows or uses the value (app/interfacerefresh.h).
#pragma once

#include <cstdint>

namespace Globals {

// 0 manual, 1 semi-automatic, 2 automatic.
std::int64_t MixMode();
void SetMixMode(bool quiet, std::int64_t mode);
// Whether the mix mode is semi-automatic or automatic.
bool mmoAS();

// The real-time auto list: the stored option, and only while the main list
// is the default list rather than a saved playlist document (a main list not
// built yet counts as the default list).
bool RealtimeAutoList();
void SetRealtimeAutoList(bool quiet, bool value);
bool IsTransitionNavigator();
void SetIsTransitionNavigator(bool quiet, bool value);
bool SearchTransitionOffset();
void SetSearchTransitionOffset(bool quiet, bool value);
// Linking turned on, not quiet, brings the main decks' equalisers in line.
bool SyncEQs();
void SetSyncEQs(bool quiet, bool value);
bool IsNormalize();
void SetIsNormalize(bool quiet, bool value);
// The master limiter; quiet or not, every running sound system follows.
bool Limiter();
void SetLimiter(bool quiet, bool value);
bool PitchLockProQuality();
void SetPitchLockProQuality(bool quiet, bool value);
// Kept nowhere: the getter answers VolumeResponseTimevalue (0.0).
double VolumeResponseTime();
void SetVolumeResponseTime(bool quiet, double value);
// BypassPitchLockvalue, which nothing sets.
bool BypassPitchlock();

// 1, 10 or 100 for 0, 1 or 2 BPM decimals, else 0.
std::int64_t bpmdetectionDecimal_multip();

} // namespace Globals
