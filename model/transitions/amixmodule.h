// The song sampler: automatic mixing plays only a part of each song (its set
// length, optionally from a fixed start time) and then moves on to the next
// entry with its transition. The settings keep the four switches, the length
// and the start time.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>
#include <functional>

class ppla;

namespace amixModule {

// Switches, 1 = on: 0 the sampler, 1 the scheduler moves on with the main
// window's move kind 5 rather than 6, 2 read by that move, 3 start-time mode.
inline std::array<std::int64_t, 4> sSampleMode{};
// Seconds of each song that play.
inline std::int64_t SongSamplerLength = 0;
// Where each song starts in start-time mode, in seconds.
inline double SongSamplerstarttime = 0;

bool songsamplermode();
bool songsamplerstarttimemode();
// The start of an entry of the duration (0 or less while unknown) in
// start-time mode: the start time, moved back so that the sampled length
// ends with the song, but not before 0.
double SongSamplerStart(double duration);
// A main deck's message pass: while the sampler is on in start-time mode (or
// once more right after that mode was left), a stopped deck that stands more
// than 0.1 s off its entry's start cues again.
void RecueStoppedDeck(ppla& deck);
// The scheduler's fast pass in automatic mode: once the playing deck has
// played the sampled length, and no hand-over is near or under way, moves to
// the next song.
void MoveOnAfterSample();
// Where MoveOnAfterSample sends its move with the kind (5 or 6): the main
// window's move to the next song while unset; a test may watch the moves.
inline std::function<void(std::int64_t kind)> moveToNextSong;

} // namespace amixModule
