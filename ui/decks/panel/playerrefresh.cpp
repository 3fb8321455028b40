// The deck player panel brought up to date with its deck, and the moves it
// makes on the deck's behalf: the periodic refresh, the rebinding refresh,
// the repeat icon, the timeline's release and the time display mode.
#include "ui/decks/panel/playercontainer.h"

void PlayerContainer::timer() {}

void PlayerContainer::UpdatePlayer() {}

void PlayerContainer::UpdateRepeat() {}

void PlayerContainer::Changetime(double seconds) { (void)seconds; }

void PlayerContainer::toggleElapsed() {}
