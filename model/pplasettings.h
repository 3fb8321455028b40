// A deck's setting block: the values of a player that the engine's mixer
// slot reads through an engine settings object (crossfader, headphone,
// integer settings), the loop panel's state that is kept per deck, and ten
// switches. The block owns its engine settings object.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

struct pplaSetting;
class ppla;

class pplaSettings : public platform::Object {
public:
    // Makes the engine settings object.
    pplaSettings();
    // Deletes the engine settings object.
    ~pplaSettings() override;
    pplaSettings(const pplaSettings&) = delete;
    pplaSettings& operator=(const pplaSettings&) = delete;

    // Pushes the values into the engine settings object: float 0 the
    // crossfader, float 1 the headphone value while swit(0) is on (else 0),
    // integers 0 to 9 intv.
    void upd();

    double crossf = 0.5;
    double headf = 0;
    std::array<std::int64_t, 10> intv{};
    // Switch 0 lets the headphone value reach the engine.
    std::array<std::int64_t, 10> swit{};
    // Set after every loop change; the waveform view redraws and clears it.
    std::int64_t loopredrawwave = 0;
    // Quantisation of a closed loop: 0 two beats, 1 one beat, 2 half a beat,
    // 3 off.
    std::int64_t loopsync = 0;
    // Step units of loop moves (0) and resizes (1); 5 is "Off".
    std::array<std::int64_t, 2> loopsyncm{5, 5};
    // One-shot overrides of loopsyncm during a single edit, -1 = none.
    std::array<std::int64_t, 2> loopsyncmb{-1, -1};
    std::int64_t loopview = 0;
    std::int64_t loopviewtimer = 0;
    pplaSetting* p = nullptr;
    platform::Ref<ppla> pla;
};
