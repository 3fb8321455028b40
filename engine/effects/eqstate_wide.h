// The three-band split of two channels in 256-bit vectors (AVX2, see
// core/widevectors.h): EQSTATE::samplet's operations lane by lane, so the
// same samples as the 128-bit form.
#pragma once

struct EQSTATE;

namespace eqWide {

// EQSTATE::splitPair where each record's low-pass and split high-pass share
// their input history, and so do the two sections after the high-pass.
void splitPair(EQSTATE& left, EQSTATE& right, const float* const in[2], float* const low[2], float* const mid[2],
               float* const high[2], int count);

} // namespace eqWide
