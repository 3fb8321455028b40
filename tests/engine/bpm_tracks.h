// Generated music for the tempo detection: clicks, a low kick under sustained
// chords, a kick with swung hi-hats, and a track that starts with a beatless
// intro. Mono at 44.1 kHz, 16-bit, the same for the same arguments.
#pragma once

#include <cstdint>
#include <vector>

enum class BeatMaterial {
    Clicks,           // 2 kHz clicks on every beat
    KickUnderChords,  // a 60 Hz kick under a sustained triad of sines
    KickChordChanges, // a 60 Hz kick under chords with overtones, a new one every bar
    KickHatSwing,     // a kick, swung hi-hats on the eighths, quiet chords
    BeatlessIntro,    // 32 s of a pad and noise swells, then kick, hats and chords
};

const char* beatMaterialName(BeatMaterial material);
std::vector<int16_t> beatTrack(BeatMaterial material, double bpm, double seconds, int rate = 44100);

// The tempo the decoder's analysis finds in a mono track, fed in blocks of
// 8192 frames after the same lead-in it skips while decoding.
float detectTempo(const std::vector<int16_t>& track, int rate, int lowBpm, int highBpm);
