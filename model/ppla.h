// The deck object, as far as the program has one yet: the deck's BPM and its
// output tempo, which an effect of the deck's chains reads.
#pragma once

#include "platform/ref.h"

class ppla : public platform::Object {
public:
    // The deck's BPM.
    virtual double BPM() const { return DeckBPM; }
    // The deck's output tempo factor (1 = the recorded tempo; 1 without a
    // deck state).
    virtual double OutputTempo() const { return outputTempo; }

    double DeckBPM = 0;
    double outputTempo = 1;
};
