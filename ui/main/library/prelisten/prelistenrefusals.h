// What the prelisten's load and playback refusals read of the main decks.
#pragma once

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "ui/registry/mawra.h"

#include <cstdint>

namespace prelisten {

// Whether main deck 0 or 1 plays; a deck that is not there is a failure.
inline bool mainDeckPlays(std::int64_t deck) { return platform::At(mawra::pla, deck)->IsPlaying(); }

} // namespace prelisten
