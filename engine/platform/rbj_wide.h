// Swept biquads four channels to a 256-bit vector (AVX2, see
// core/widevectors.h), the operations of Biquad::processSwept lane by lane.
#pragma once

#include "platform/rbj.h"

namespace rbjWide {

// Four channels of swept filters: lane j runs samples x[j] in place with the
// coefficients c[j][k] for chunk k of 4 frames, from the states v1[j], v2[j],
// which it leaves as it ends.
struct SweptQuad {
    double v1[4], v2[4];
    const rbj::Coefficients* c[4];
    float* x[4];
};

void sweptQuads(SweptQuad* quads, int count, int frames);

// Four channels of swept band-passes (Biquad::processSweptBands): lane j runs
// samples x[j] in place with the coefficients that steps[j] give, from the
// states v1[j], v2[j], which it leaves as it ends.
struct BandQuad {
    double v1[4], v2[4];
    const rbj::Biquad::BandStep* steps[4];
    float* x[4];
};

void sweptBandQuads(BandQuad* quads, int count, int frames);

} // namespace rbjWide

// sweptQuads eight channels to a 512-bit vector (AVX-512, simd::widest()):
// quads 2v and 2v + 1 side by side; count is even.
namespace rbjWidest {

void sweptOcts(rbjWide::SweptQuad* quads, int count, int frames);

// sweptBandQuads eight channels to a 512-bit vector: quads 2v and 2v + 1 side
// by side; count is even.
void sweptBandOcts(rbjWide::BandQuad* quads, int count, int frames);

} // namespace rbjWidest
