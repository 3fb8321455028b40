// The controls of a deck that the deck state and tempo sync redraw, as far
// as the program has them yet: the pitch and tempo slider, the tempo-mode
// control, the tempo modifiers panel and the loop panel. The deck panels fill
// them in; until then a redraw does nothing.
#pragma once

#include "platform/ref.h"
#include "ui/kit/sc.h"

class ppla;

// Shows the deck state's current tempo, rate or pitch.
class pitchslidersc : public sc {
public:
    virtual void upd() {}

    // The deck whose state the slider shows.
    platform::Ref<ppla> pla;
};

class TempoControlModeClasssc : public sc {
public:
    // Redraws with the current tempo mode.
    virtual void viewRefresh() {}
};

class tempoModifiersc : public sc {
public:
    virtual void DrawAllControls2() {}
};

class Loopsc : public sc {
public:
    virtual void DrawAllControls2() {}
};
