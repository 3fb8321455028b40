// Sums of sample levels over runs of frames, for the level analysis that
// gives a decoded file its automatic gain and for the waveform overview.
// Plain loops the compiler vectorises.
#pragma once

#include <cstdint>

// Sum over `count` frames of 16-bit samples (`channels` per frame) of the
// frame level in sample units: |(left + right) / 2| when monoMix, else
// max(|left|, |right|); the first sample alone in a mono file. Exact: every
// level is a multiple of 1/2 and the sum of at most 8192 frames is held in
// integers.
double levelSum16(const int16_t* frames, int count, int channels, bool monoMix);
// The same over float samples, added in frame order to `sum` in double
// precision.
double levelSumFloat(const float* frames, int count, int channels, bool monoMix, double sum);

// Overview levels of `count` frames, taking every `step`-th frame from the
// first: |left| + |right| of two channels, |sample| of one, and for 16-bit
// samples that divided by 32767. Written to out[0 .. ceil(count / step)).
void overviewLevels16(const int16_t* frames, int count, int step, int channels, float* out);
void overviewLevelsInterleaved(const float* frames, int count, int step, int channels, float* out);
void overviewLevelsPlanar(const float* const* planar, int count, int step, int channels, float* out);
// Sum of n floats in eight interleaved partial sums (the order differs from
// a running sum only by rounding).
float sumLevels(const float* levels, int n);
