// The deck settings record (version 670 only), one per player in the
// main-window settings file "mainwin_":
//
//   int32 presence (0 = none), crossfader and headphone (doubles), ten int32
//   integer settings, int32 loop-sync mode and its two int32 values, ten
//   int32 switches.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class pplaSettings;

namespace writers {

inline constexpr std::int64_t deckSettingsVersion = 670;

// A nil block writes the presence flag 0 alone.
void wpplaSettings(const platform::Ref<bmStream>& stream, const platform::Ref<pplaSettings>& settings);
// Reads into the given block (a new one when none is given), pushes it to
// its engine settings object and answers it; nil for a skipped record or one
// without settings, the given block then untouched.
platform::Ref<pplaSettings> rpplaSettings(const platform::Ref<bmStream>& stream,
                                          const platform::Ref<pplaSettings>& settings = nullptr);

} // namespace writers
