// The application's settings block of one mixer slot: the crossfader gains
// the sound system applies when it mixes the slot, and the switch of the
// slot player's output limiter.
#pragma once

#include "core/relaxed.h"

// The application's setters write the targets and switches without a lock
// while the mixer pass reads them.
struct pplaSetting {
    Relaxed<double> gainATarget = 1;
    Relaxed<double> gainBTarget = 1;
    double gainA = 1;
    double gainB = 1;
    Relaxed<double> gainCTarget = 0;
    double gainC = 0;
    Relaxed<int> limiterOn = 0;
    Relaxed<int> switch2 = 0;
};
