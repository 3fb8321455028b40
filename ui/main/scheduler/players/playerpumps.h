// The slow pass's player event pumps: the play events, decoder messages and
// slow refreshes of the players beside the two main decks' own end-of-track
// step.
#pragma once

class maw;

namespace playerpumps {

// On the passes of the every-fourth-pass group: the play events and views of
// the transition-sample prelisten decks, the composition editors and the two
// main decks.
void FirstGroup(const maw& window);

} // namespace playerpumps
