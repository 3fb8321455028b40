// Small accessors over the settings that the interface calls instead of
// reading the settings object itself: the column keys of the three-column
// library browser, whether the tempo waveform shows, and the Command key.
#pragma once

#include <array>
#include <cstdint>

namespace prefmo {

// The column keys (model/lists/columns.h) of browser columns 0 to 2 for
// ordinary lists and for file-browser folder listings, as the current tab
// gave them at the last list load.
extern std::array<std::int64_t, 3> browserkey;
extern std::array<std::int64_t, 3> browserkeyfb;
// Takes both from the current tab's column titles (an unknown title gives
// the title column, 0).
void setBrowserKeys();

// The column key of browser column n (0 to 2) while a song list shows web
// pictures: the setting "browser key web <n>", 13, 12 and 0 when not
// stored; the setter stores it.
std::int64_t browserKeyWeb(std::int64_t n);
void browserKeyWeb(std::int64_t n, std::int64_t key);

// "tempowaveformvisible": 0 (not stored) gives the caller's default, 1
// visible, any other value hidden.
bool tempowaveformvisible(bool fallback);

// Whether the Command key is held down right now.
bool menukey();

} // namespace prefmo
