// Small records a deck owns beside its states: the engine setting block's
// application side, the play log and the fade times of the hand-over. Each
// points back at its deck until the deck is detached (ppla::Destruct).
#pragma once

#include "platform/ref.h"

class ppla;

// The deck's engine setting block, as far as the program has it yet.
class pplaSettings : public platform::Object {
public:
    // Brings the block up to date with the deck's settings.
    virtual void upd() {}

    platform::Ref<ppla> pla;
};

// The deck's play log, as far as the program has it yet.
class plaLog : public platform::Object {
public:
    // Ends the log of the entry that leaves the deck.
    virtual void finish() {}

    platform::Ref<ppla> p;
};

// Fade times of the automatic hand-over, seconds.
class fadeInfo : public platform::Object {
public:
    double fadeinLength = 0;
    double fadeinStart = 0;
    double fadeOutLength = 0;
    double fadeOutStart = 0;
};
