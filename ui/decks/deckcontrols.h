// The controls of a deck that the deck state and tempo sync redraw: the
// pitch and tempo slider, the tempo-mode control (tempocontrolmode.h), the
// tempo modifiers panel (tempomodifiersc.h) and the loop panel
// (loops/looppanel.h), and the redraws that keep every deck holding the
// same song in step after a cue-point or loop change.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/loops/looppanel.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <cstdint>

class ppla;
class splitterViewsc;

namespace Globals {

// After a cue-point change made through the strip: refreshes every other
// transport strip whose deck holds the same song (loops/loopredraws.cpp).
void updateBookmarkers(const platform::Ref<splitterViewsc>& strip);
// After a loop change of the deck, or one made through the loop-memory
// strip (either may be nil, not both): repaints the deck's waveform unless
// mode is non-zero, then refreshes every other loop-memory strip, and
// redraws its deck's loop panel, whose deck holds the same song.
void updateLoopers(const platform::Ref<ppla>& deck, const platform::Ref<splitterViewsc>& strip, std::int64_t mode);

} // namespace Globals
