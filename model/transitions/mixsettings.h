// The mix mode and the playback option switches of the program, with their
// accessors, and the display helpers that go with them. Each setter takes a
// quiet flag first: set (as the settings read calls them), it only stores the
// value; cleared, it also brings in line what shows or uses the value. The
// interface's part of that goes through the refresh hook
// (base/globals/interfacerefresh.h).
#pragma once

#include "platform/ref.h"

#include <cstdint>

namespace platform {
class MemoryBlock;
}

namespace Globals {

// 0 manual, 1 semi-automatic, 2 automatic; any other value is none of them.
std::int64_t MixMode();
// Stores the mode. Once the main window exists it also hands the mode to the
// sound systems and applies the settings again; not quiet, it first has the
// interface switch its decks, lists, crossfader, transition views and mode
// buttons to the mode, and afterwards rebuilds the list of files decoded
// ahead.
void SetMixMode(bool quiet, std::int64_t mode);
// The mode the last SetMixMode left, for the interface's switching steps
// that compare the new mode with the old one; 0 before the first call.
std::int64_t PreviousMixMode();
bool mmoMan();
bool mmoSem();
bool mmoAuto();
// Semi-automatic or automatic: any automatic hand-over.
bool mmoAS();
bool IsAutoMode();
// An automatic mode while main deck A, or else deck B, plays.
bool AutoModeActive();

// The real-time auto list: the stored option, and only while the main list
// is the default list rather than a saved playlist document (a main list not
// built yet counts as the default list). RealtimeAutoListT is the stored
// option alone.
bool RealtimeAutoList();
bool RealtimeAutoListT();
void SetRealtimeAutoList(bool quiet, bool value);
bool IsTransitionNavigator();
void SetIsTransitionNavigator(bool quiet, bool value);
// Kept in the current tab, and saved with it; false without a tab.
bool IsTransitionEffects();
void SetIsTransitionEffects(bool quiet, bool value);
// Not quiet, every cued main deck and transition preview player cues again.
bool SearchTransitionOffset();
void SetSearchTransitionOffset(bool quiet, bool value);
// Linking turned on, not quiet, brings the main decks' equalisers in line.
bool SyncEQs();
void SetSyncEQs(bool quiet, bool value);
// Not quiet, the decks and players apply their automatic gain again.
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
// The normaliser needs no handle of its own: both do nothing.
void CreateNormalizeHandle();
void CloseNormalizeHandle();

// 1, 10 or 100 for 0, 1 or 2 BPM decimals, else 0.
std::int64_t bpmdetectionDecimal_multip();
// The seconds left at the rate: remaining / rate.
double RateAffectsRemaining(double remaining, double rate);
// The block's 32-bit floats read at a fractional index, interpolated
// linearly; floats past the block count as 0.
double SingleValueResampled(const platform::Ref<platform::MemoryBlock>& block, double x);

} // namespace Globals
