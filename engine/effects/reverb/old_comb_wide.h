// The damping recursions of the older reverb's combs eight combs to a 256-bit
// vector (AVX2, see core/widevectors.h), the same operations lane by lane as
// the four-comb kernel.
#pragma once

namespace combWide {

// Frames [from, from + s) of groups x 8 combs: comb k reads its taps from
// o[k] and writes x + damped x feedback into w[k], with damped = tap x d2[k]
// + damped x d1[k]; damped[k] carries the state in and out.
void dampedRun(float* const* o, float* const* w, const float* in, int from, int s, int groups, float* damped,
               const float* d1, const float* d2, const float* feedback);

} // namespace combWide
