// Which main deck is the now-playing one when the mix does not decide it: the
// deck that plays alone; with both or neither playing, the side the
// crossfader leans to, its middle counting as deck A. The mix-mode switch,
// the move to the next song in manual mixing, the now-playing update and the
// decks' binding all decide by this one rule.
#pragma once

#include <cstdint>

namespace mawra {

// The now-playing main player (0 or 1) by what decks A and B do and the
// crossfader's value (0 deck A's end to 1 deck B's). A deck that is not
// there does not play.
std::int64_t NowPlayingFromDecks(double crossfader);

} // namespace mawra
