// The deck object, as far as the program has it yet: the two values of a
// deck that an effect reads.
#pragma once

#include "platform/ref.h"

class ppla : public platform::Object {
public:
    // The deck's BPM.
    virtual double BPM() const { return bpm; }
    // The deck's output tempo factor (1 = the recorded tempo; 1 without a
    // deck state).
    virtual double OutputTempo() const { return outputTempo; }

    double bpm = 0;
    double outputTempo = 1;
};
