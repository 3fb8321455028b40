// The transition samples of the coming hand-over: loading them and their
// effect presets into the sample and prelisten players, and arming their
// start positions and fades in the engine, which starts each sample player
// itself when its deck passes the armed start.
#pragma once

namespace Globals {

// Loads the two samples of the entry on the now-playing deck into the
// transition-sample players and those of the transition preview player's
// entry into the prelisten players, with their effect chains; opens no file
// and rebuilds no chain that is in place already.
void TransSampleLoadTimer();
// Sends every sample slot's start offset and length to the engine players of
// the now-playing deck and of the transition preview player, and the fades to
// the players that sound the samples; then the prelisten pass.
void TransSampleDSPUpdate();
// The same for the transition-sample prelisten players.
void TransSampleDSPUpdate_cue();

} // namespace Globals
