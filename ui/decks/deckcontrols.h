// The controls of a deck that the deck state and tempo sync redraw: the
// pitch and tempo slider, and, as far as the program has them yet, the
// tempo-mode control, the tempo modifiers panel (tempomodifiersc.h) and the
// loop panel. The deck panels fill those in; until then a redraw of them
// does nothing.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <cstdint>

class ppla;

class TempoControlModeClasssc : public sc {
public:
    // Redraws with the current tempo mode.
    virtual void viewRefresh() {}
};

// The loop panel: a container whose background the re-skin pass sets.
class Loopsc : public scContainer {
public:
    // Shows the deck's current loop memory again.
    virtual void update() {}
    // 1 once the loop end was edited in loop cue mode.
    std::int64_t ppla_endedited = 0;
};

namespace Globals {

// Brings the other views of a deck's loop in line with it; the deck panels
// fill it in.
inline void updateLoopers(const platform::Ref<ppla>& deck, const platform::Ref<sc>& from, std::int64_t mode)
{
    (void)deck, (void)from, (void)mode;
}

} // namespace Globals
