/* Limits of the engine that its callers keep to as well. */
#ifndef VORTALIMITS_H
#define VORTALIMITS_H

/* The longest recording the engine makes, in frames (three hours at 48 kHz):
 * stereo float frames of that length with a 44-byte WAV header stay below the
 * 4 GiB that the 32-bit sizes of WAV and AIFF headers can describe. */
#define VORTA_RECORD_MAX_FRAMES 518400000

/* The most parts a composition holds. A part pair keeps about 260 KB of
 * buffers, so the limit bounds a composition at about 270 MB; compositions
 * are built part by part in the editor, and even at 10 s a part 1024 parts
 * outlast the three-hour longest recording a render can make. */
#define VORTA_COMPOSITION_MAX_PARTS 1024

/* The most layers a composition part holds. A layer keeps about 80 bytes in
 * each half of its part, and every block walks the layers of the playing
 * half; a layer with a file also takes a player with its read-ahead (about a
 * megabyte) while its part is near the current one. A part's layers are the
 * tracks it plays together, which the editor adds one file at a time: 256
 * is far beyond a multitrack part, and keeps the bare layers of a composition
 * of the most parts at about 40 MB. */
#define VORTA_COMPOSITION_MAX_LAYERS 256

#endif
