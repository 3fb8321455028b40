// The steps of the general settings section that handle more than one key:
// lists, numbered families and keys whose reading depends on others.
#pragma once

#include "base/settings/prefsteps.h"

namespace prefsteps {

// Interface and windows.
Step colourCodes();   // "colorcode" + role + "_" + code, "colorcodename" + code; factory codes when none are in use
Step namedColours();  // "uboundlastcolors", "lastcolorsname" + i, "lastcolorsvalue" + i
Step midiDevices();   // written only: "selectedmidi...device" + slot digit, none for slot 0

// Audio and equaliser.
Step systemCompressor(); // "systemcomp" + i
Step equaliserBands();   // "seq_freqf", "seq_qf", "seq_mixf" + band + "_" + filter, "equalizer four"

// Mixing and decks.
Step stepping();          // how far decks and the prelisten player step, reposition crossfade, file-end margin
Step playbackOptions();   // "playbackOptions" + i, "playbackOptions_bool" + i
Step songSampler();       // "sSampleModei" + i, "songsamplerlength", "songsamplerstarttime"

// Library, recording and logs.
Step columnSorting();     // "columnsortkeycount" + m, "columnsortkey" / "columnsortkeyvalue" + m + "_" + i
Step sessions();          // "numsessionlogs", "sessiondate" + i, "sessiondateduration" + i
Step sampleFolders();     // "samplepathlistcount", "samplepathlist" + i

} // namespace prefsteps
