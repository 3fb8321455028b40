// The section files written after the fade templates: "overlay img" (the
// interface overlays, only when they were changed in this run), "lib tabs"
// (the playlist views of the library panel's tabs) and "notes" (the
// distinguished note, then the others). Each is an int32 count and that many
// records.
#pragma once

namespace librarysectionfiles {

// Writes the three files in that order. A "lib tabs" that cannot be written
// ends the writing before "notes"; while the library panel does not exist
// yet "lib tabs" keeps its old file and the notes are still written.
void write();

} // namespace librarysectionfiles
