// The picture window, as far as the program has one yet: its movie player,
// which the auto-pause cycle drives while the window is open.
#pragma once

#include "platform/ref.h"

class movp;

namespace picwin {

// The window's movie player (ui/decks/deckviews.h); nothing until the
// window is built.
inline platform::Ref<movp> mp;

} // namespace picwin
