// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets. Each record may
// stand for an absent object; its reader gives none then, and for a record
// of a version it does not read, with the stream at the record's end.
#pragma once

#include "platform/ref.h"

class bmStream;
class effepres;
class pplastate;
class ttransi;

namespace writers {

platform::Ref<ttransi> Rtransi(const platform::Ref<bmStream>& stream);
void Wtransi(const platform::Ref<bmStream>& stream, const platform::Ref<ttransi>& transition);
platform::Ref<pplastate> RPlayerState(const platform::Ref<bmStream>& stream);
void WPlayerState(const platform::Ref<bmStream>& stream, const platform::Ref<pplastate>& state);
platform::Ref<effepres> REffePreset(const platform::Ref<bmStream>& stream);
void WEffePreset(const platform::Ref<bmStream>& stream, const platform::Ref<effepres>& preset);

} // namespace writers
