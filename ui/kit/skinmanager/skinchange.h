// A skin or colour change: the cached skin pictures are refilled in place
// from the current picture set, the colour copies and the shared skin
// pictures are rebuilt. Callers run, in this order: the refill (giffeClear),
// giffClear(1), UpdateSkin, the main window's re-skin, then giffClear(0).
// The set name, the darkening level and the colours must be final before
// the refill. A failure is not caught: it reaches the caller, and what the
// pass had not reached keeps its previous pictures.
#pragma once

#include <cstdint>

namespace imageModul {

// True until the main window's first re-skin sets it from the set's name.
extern bool skininverted;

// Every cached skin picture object cleared and looked up again by its own
// name and mask name, in the cache's order, so that every holder sees the
// new set's picture. Masks looked up for the first time join the walk.
void giffeClear();
// The colour copies (Colormods::LoadColors), then the shared skin pictures
// (Globals::CreateGrophics).
void UpdateSkin();
// Does nothing, whatever the mode.
void giffClear(std::int64_t mode);
// The start-up's application of the skin: UpdateSkin, and when it fails
// with a set other than "1_grey", the missing picture is reported and the
// pass runs again with the shipped set "1_grey" (its colours loaded and the
// cache refilled). A failure of "1_grey" itself reaches the caller.
void UpdateSkinAtStartup();

} // namespace imageModul
