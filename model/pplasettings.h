// A deck's setting block, as far as the loop operations need it: the loop
// panel's state that is kept per deck.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class pplaSettings : public platform::Object {
public:
    // Set after every loop change; the waveform view redraws and clears it.
    std::int64_t loopredrawwave = 0;
    // Quantisation of a closed loop: 0 two beats, 1 one beat, 2 half a beat,
    // 3 off.
    std::int64_t loopsync = 0;
    // Step units of loop moves (0) and resizes (1); 5 is "Off".
    std::array<std::int64_t, 2> loopsyncm{5, 5};
    // One-shot overrides of loopsyncm during a single edit, -1 = none.
    std::array<std::int64_t, 2> loopsyncmb{-1, -1};
};
