// Helpers of the mixing tests: generated deck files, a sound system without
// a device stream whose mixer blocks are rendered as the fill thread and the
// output callback would, and measurements of the rendered mix.
#pragma once

#include <string>
#include <vector>

class BC;
struct SC;
struct convs;

// A 16-bit stereo WAV of a tone that starts at phase `phase` (radians); frame
// impulseAt (none when -1) is full scale instead. Returns its path.
std::string toneFile(const std::string& name, double hz, double seconds, double amplitude = 0.5,
                     int impulseAt = -1, double phase = 0, int rate = 44100);

// A stereo deck on a fully decoded reader of the file (the reader is the
// deck's attached one and stays alive with it).
struct Deck {
    convs* reader = nullptr;
    BC* player = nullptr;
};
Deck deckOnFile(const std::string& path, int outputRate = 44100);
void deleteDeck(Deck& deck);

// The master bus without its levellers and multiband limiter, so that what
// the decks play reaches it unchanged.
void plainMaster(SC* sc);

// A 44100 Hz stereo system with the main pair on channels 0 and 1, no
// headphones, no device stream and no threads; master level 1 at once and
// a plain master bus.
SC* mixSystem(int cueChannel = -1);

// One mixer block: the players' read-ahead is refilled, then the block is
// rendered without a device, as in bounce.
void renderBlock(SC* sc, int frames);

