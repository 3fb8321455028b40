// The phase vocoder's per-bin phase work over whole rows of bins, in vectors
// (256-bit where the wide kernels are on, see core/widevectors.h, else
// 128-bit; both do the same operations lane by lane, so they agree bit for
// bit).
//
// The angles come from polynomials instead of the maths library:
// - the angle of (x, y) is within kAngleBound radians of atan2(y, x), with
//   atan2's signs and quadrants at zeros (atan2(±0, -0) is ±pi), for finite
//   x and y;
// - sine and cosine are within kSineBound of sin and cos of the phase;
// - the phase is brought into -pi .. pi by whole turns (2 pi as a double)
//   without remainder(): within kTurnBound x (1 + |phase|) of remainder(),
//   or a whole turn off it where the phase lies within that of an odd
//   multiple of pi.
// Rows are read and written in whole vectors: every array holds
// roundedBins(count) entries.
#pragma once

namespace binmaths {

constexpr float kAngleBound = 4e-7f;
constexpr float kSineBound = 2e-7f;
constexpr double kTurnBound = 1e-15;
constexpr int kLanes = 8;

constexpr int roundedBins(int count) { return (count + kLanes - 1) / kLanes * kLanes; }

// Analysis of one frame's bins 0 .. count - 1 from their real and imaginary
// parts: mag = 2 |z|; the phase advance since `last` (which takes the new
// phases) less the bin's expected advance, brought into -pi .. pi, gives the
// true frequency binFreq + ratio x deviation / 2 pi x binHz.
struct Analysis {
    const float* re;
    const float* im;
    float* last;
    const float* expectedAdv;
    const float* binFreq;
    float ratio;
    float binHz;
    float* mag;
    float* freq;
};
void analyse(const Analysis& a, int count);

// Synthesis of bins 0 .. count - 1 from their magnitudes and frequencies:
// the phase advances by (freq - binFreq) / binHz x 2 pi / ratio +
// expectedAdv; it is kept within a turn when damp is 1, else multiplied by
// damp; re and im take mag x cos and mag x sin of the advanced phase. Phases
// of bins from count on are left as they are.
struct Synthesis {
    const float* mag;
    const float* freq;
    double* phase;
    const float* binFreq;
    const float* expectedAdv;
    float binHz;
    float invRatio;
    float damp;
    float* re;
    float* im;
};
void synthesise(const Synthesis& s, int count);

// out = a x (1 - f) + b x f for bins 0 .. count - 1: one frame's bins read
// between two rows of the history.
void blend(const float* a, const float* b, float f, float* out, int count);

// The primitives on their own, for count entries (a multiple of kLanes).
void angles(const float* y, const float* x, float* out, int count);
void turns(const double* phase, double* wrapped, float* sine, float* cosine, int count);

} // namespace binmaths
