// Small records a deck owns beside its states: the engine setting block,
// the play log and the fade times of the hand-over. Each
// points back at its deck until the deck is detached (ppla::Destruct).
#pragma once

#include "model/pplasettings.h"
#include "platform/ref.h"

class ppla;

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
