// What a deck sends to its engine player for one tempo-mode set-up: the
// type number selects the stretch algorithm, then every parameter set k
// sends its choice values at integer indices 0 to 14, its value parameters
// at float indices 0 to 98 (0 where the type defines none) and its solo
// switch at integer index 20, and set 0 the bypass-at-idle setting at
// integer index 19. The engine knows a parameter only by its set and index.
#pragma once

typedef struct BC BC;
class tempoModeSetup;

// Sends the set-up to tempo-mode unit `unit` of the player (the engine
// serves unit 0) through the engine's exports.
void tempoModeSend(BC* player, int unit, const tempoModeSetup& setup);
