/* Limits of the engine that its callers keep to as well. */
#ifndef VORTALIMITS_H
#define VORTALIMITS_H

/* The longest recording the engine makes, in frames (three hours at 48 kHz):
 * stereo float frames of that length with a 44-byte WAV header stay below the
 * 4 GiB that the 32-bit sizes of WAV and AIFF headers can describe. */
#define VORTA_RECORD_MAX_FRAMES 518400000

#endif
