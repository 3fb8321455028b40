// A generated set of damaged and lying audio files for the bad-input tests of
// the decoder interface: empty files, files cut short at several points,
// random bytes, text under an audio name, headers that lie about size, rate,
// channels or length, and files with bytes flipped in each format.
#pragma once

#include <string>
#include <vector>

struct DamagedCase {
    std::string name;
    std::string path;     // the file (kind 10: a name of its own)
    int kind = 0;         // 0 any file, 7 float WAV, 8 16-bit WAV, 10 silence
    double seconds = 0;   // kind 10: the length asked for
    bool noSeconds = false; // kind 10 without a length
    // -1: must be refused; 0: may be refused; above 0: must open and decode
    // at least this many frames.
    long minFrames = 0;
    // The most frames the file holds.
    long maxFrames = 0;
};

// Makes the files in folder from the sine fixtures in fixtures (3 s, see
// scripts/make-test-audio) and returns the cases, one file per case.
std::vector<DamagedCase> makeDamagedCases(const std::string& fixtures, const std::string& folder);
