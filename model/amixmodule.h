// The mix modes' state that the playlist entries read: the song-sampler mode,
// which plays only a part of each song. The mix modes themselves come with
// their subsystem.
#pragma once

#include <array>
#include <cstdint>

namespace amixModule {

// Song-sampler mode is on, and its start-time mode.
inline bool songsamplermode = false;
inline bool songsamplerstarttimemode = false;
// Where the sampler starts each song and how long it plays it, in seconds.
inline double SongSamplerstarttime = 0;
inline std::int64_t SongSamplerLength = 0;
// The song sampler's four mode values, carried by the settings.
inline std::array<std::int64_t, 4> sSampleMode{};

} // namespace amixModule
