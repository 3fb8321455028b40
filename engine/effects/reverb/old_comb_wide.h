// The damping recursions of the older reverb's combs eight combs to a 256-bit
// vector (AVX2, see core/widevectors.h), the same operations lane by lane as
// the four-comb kernel; and the all-pass lines eight frames to a vector.
#pragma once

namespace combWide {

// Frames [from, from + s) of groups x 8 combs: comb k reads its taps from
// o[k] and writes x + damped x feedback into w[k], with damped = tap x d2[k]
// + damped x d1[k]; damped[k] carries the state in and out.
void dampedRun(float* const* o, float* const* w, const float* in, int from, int s, int groups, float* damped,
               const float* d1, const float* d2, const float* feedback);

// The combs' lines themselves, frames [0, frames) (a multiple of eight) of
// groups x 8 combs: comb k reads its tap at pos[k] of lines[k] (a line of
// lengths[k] >= 8 samples, written through once, with 8 spare samples before
// its start and after its end), stores it in outs[k] and writes x + damped x
// feedback back in its place, eight frames at a time. pos and damped carry
// the state in and out.
void inLineRun(float* const* lines, const int* lengths, int* pos, float* const* outs, const float* in, int frames,
               int groups, float* damped, const float* d1, const float* d2, const float* feedback);

// The first frames of an all-pass run, eight at a time: each frame writes x
// + tap x gain into the line and leaves tap - x in x. Returns how many frames
// it took (a multiple of eight, at most s); the caller runs the rest.
int allpassRun(float* line, float* x, int s, float gain);

} // namespace combWide
