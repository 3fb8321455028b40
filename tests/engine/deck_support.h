// Helpers of the deck player tests: the player-wide globals the application
// sets at start-up, generated tone files, decoded readers, and rendering a
// deck block by block as the mixer pass and the fill thread do.
#pragma once

#include <string>
#include <vector>

class BC;
struct convs;

// Play-in 0.02 s, play-out 0.04 s, 3 s play item rings refilled below 30 %,
// filter-mode equalisers of three bands.
void setDeckGlobals();

// A 16-bit stereo WAV of a sine (both channels alike) in the test's own
// folder; returns its path. The samples written are in *samples when given.
std::string sineFile(const std::string& name, double hz, double seconds, int rate = 44100, double amplitude = 0.5,
                     std::vector<float>* samples = nullptr);

// A reader of the file decoded to its end (RAM blocks, or a temporary file
// with ram = false); null when the file failed.
convs* decodedReader(const std::string& path, bool ram = true);

// A stereo deck player on the reader.
BC* deckOn(convs* reader, int outputRate = 44100, int fileRate = 44100);

struct Rendered {
    std::vector<float> left, right;
    size_t size() const { return left.size(); }
};

// Renders frames in blocks (refilling the play items before each block, as
// the fill thread does) and appends them.
void renderDeck(BC* player, int frames, Rendered& out, int block = 512);

double maxStep(const std::vector<float>& x, size_t from = 1, size_t to = 0);
double rms(const std::vector<float>& x, size_t from, size_t to);
double dB(double ratio);
// Amplitude of the component at hz (Goertzel) over x[from, to).
double toneLevel(const std::vector<float>& x, size_t from, size_t to, double hz, int rate);
