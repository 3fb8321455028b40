// Scaling runs of samples in loops the compiler vectorises: the bulk of a
// run is a whole number of four-sample steps over pointers that do not
// overlap (kept out of line, so that the promise holds where they are
// used), the rest one sample at a time. Every sample gets the same single
// multiply (and add) as in a plain loop.
#pragma once

// to[i] = from[i] x gain; from and to do not overlap.
void scaleTo(const float* __restrict from, float* __restrict to, float gain, int count);
// to[i] += from[i] x gain; from and to do not overlap.
void addScaledTo(const float* __restrict from, float* __restrict to, float gain, int count);
