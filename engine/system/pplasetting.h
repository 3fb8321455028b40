// The application's settings block of one mixer slot: the crossfader gains
// the sound system applies when it mixes the slot, and the switch of the
// slot player's output limiter.
#pragma once

struct pplaSetting {
    double gainATarget = 1;
    double gainBTarget = 1;
    double gainA = 1;
    double gainB = 1;
    double gainCTarget = 0;
    double gainC = 0;
    int limiterOn = 0;
    int switch2 = 0;
};
