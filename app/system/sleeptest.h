// The idle sleep: after a minute (3600 ticks) in which nothing is in use,
// each sound system is told to fall asleep once its output has been silent
// for 15 seconds; the first use wakes it at once. So far it watches the
// decks, the transition previews, the samplers, the microphone, and the
// prelisten and editor players; the main window's slower timer and its
// stopped worker threads come with the main window.
#pragma once

#include <cstdint>

namespace Globals {

// kind 0: the periodic check; kind 2: something is in use now. Nothing
// before the start-up chain has finished.
void sleepTest(std::int64_t kind);

} // namespace Globals
