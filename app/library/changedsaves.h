// The saves of the song database and the playlist files soon after a change,
// between the saves at quit: a crash or a forced end then loses at most the
// last minute of work, not the whole run.
#pragma once

#include <cstdint>

namespace changedsaves {

// Ticks between two looks for a change: half a minute.
inline constexpr std::int64_t lookTicks = 30 * 60;

// Called on every slow pass of the main window with the tick count. At most
// once per lookTicks it compares what the song database and the playlist
// files would hold with what they held at the previous look, and saves
// whichever changed through their usual writers, then the settings, in the
// order of the saves at quit. Nothing is done before the launch has
// finished, while quitting, or while an import still adds songs; a database
// save that fails is tried again at the next look. Without a state noted at
// the start-up the first look only notes one.
void saveWhenChanged(std::int64_t now);

// Notes the state just read from the files at start-up: what the first look
// compares with.
void noteLoaded();

} // namespace changedsaves
