// A deck's engine setting block: the values the engine's mixer keeps per
// mixer slot (crossfade against the main mix and headphone level of the
// alternative decks, the limiter switch) and the loop-panel state the deck
// keeps beside them. The block owns its engine object and frees it when it
// goes; upd sends the values to it.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class ppla;
typedef struct pplaSetting pplaSetting;

class pplaSettings : public platform::Object {
public:
    // Creates the engine block.
    pplaSettings();
    ~pplaSettings() override;
    pplaSettings(const pplaSettings&) = delete;
    pplaSettings& operator=(const pplaSettings&) = delete;

    void Duplicate() {}
    // 1 while the waveform view shows the loop: the pointer is over the loop
    // panel, or a loop change asked for it to be shown until loopviewtimer.
    std::int64_t loopviewb();
    // Sends crossfade, headphone level (0 while the headphone switch is off)
    // and the ten integer settings to the engine block.
    void upd();

    // Crossfade against the main mix: 0 the deck alone, 0.5 both, 1 the main
    // mix alone.
    double crossf = 0.5;
    double headf = 0;
    // Element 0: the deck's limiter switch.
    std::array<std::int64_t, 10> intv{};
    // Set after every loop change; the waveform view redraws and clears it.
    std::int64_t loopredrawwave = 0;
    // Loop length quantisation: 0 "1/2" (two beats), 1 "1/4" (one beat),
    // 2 "1/8" (half a beat), 3 "Off".
    std::int64_t loopsync = 0;
    // Step units of loop moves (0) and resizes (1); 5 is "Off".
    std::array<std::int64_t, 2> loopsyncm{5, 5};
    // One-shot overrides of loopsyncm during a single edit, -1 = none.
    std::array<std::int64_t, 2> loopsyncmb{-1, -1};
    std::int64_t loopview = 0;
    std::int64_t loopviewtimer = 0;
    pplaSetting* p = nullptr;
    // The deck these settings belong to, held weakly: the deck holds them.
    platform::WeakRef<ppla> pla;
    // Element 0: the deck's headphone switch.
    std::array<std::int64_t, 10> swit{};
};
