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

#endif
