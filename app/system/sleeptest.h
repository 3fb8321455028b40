// The idle sleep: after a minute (3600 ticks) in which nothing is in use, the
// main window's periodic timer slows from 39 ms to 390 ms, its three worker
// threads stop, and each sound system is told to fall asleep once its output
// has been silent for 15 seconds; the first use undoes all of it at once.
#pragma once

#include <cstdint>

namespace Globals {

// kind 0: the periodic check; kind 2: something is in use now. Nothing
// before the start-up chain has finished.
void sleepTest(std::int64_t kind);

} // namespace Globals
