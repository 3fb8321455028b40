// The read heads' kernels in 256-bit vectors, for processors with AVX2 (see
// core/widevectors.h): four heads to a vector instead of two, eight reads to a
// gather.
#pragma once

#include <cstdint>

namespace rbj {
struct Coefficients;
}

namespace lfoWide {

// Steady read heads in quads, as their structure of arrays: lane 4v + j is
// head j of quad v; quads [0, even) recompute their speeds on the even frames,
// [even, count) on the odd ones. Every lane of a quad in use is set (an
// unused lane runs a head that never turns).
// The 512-bit kernels (lfoWidest) take the lanes eight to a vector, in octs:
// the heads of both kinds of frames, each kind in whole octs, fill at most
// five of them (maxQuads / 2).
constexpr int maxQuads = 10;
struct HeadLanes {
    alignas(64) double pos[4 * maxQuads];
    alignas(64) double speed[4 * maxQuads];
    alignas(64) double written[4 * maxQuads];
    alignas(64) double window[4 * maxQuads];
    alignas(64) double leaveAt[4 * maxQuads];
    alignas(64) int64_t dir[4 * maxQuads]; // all bits set: falling behind
    alignas(32) float fold[4 * maxQuads];
    alignas(32) float slow[4 * maxQuads];
    alignas(32) float fast[4 * maxQuads];
    // Out: the least and the greatest distance of a read behind the writer
    // (writer count + frame - position) in the block, as readsInRing finds
    // them.
    alignas(64) double nearest[4 * maxQuads];
    alignas(64) double furthest[4 * maxQuads];
};

// Lane `lane` reached the writer and turned: its owner moves its LFO on and
// puts the new depths into slow[lane] and fast[lane].
using Turn = void (*)(void* context, int lane, HeadLanes& lanes);

// Steps the heads n frames; lane l writes its read positions to to[l].
void stepQuads(HeadLanes& lanes, int even, int count, double* const* to, int n, Turn turn, void* context);

// Whether every read lies between the frame just written and the oldest frame
// a whole block of n leaves in the ring: the head's distances behind the writer
// (writtenBefore + i + 1 - positions[i]) all above 1 and at most the ring less
// n.
bool readsInRing(const double* positions, int n, int writtenBefore);

// Reads a ring of lfoEnv::ringCapacity frames (and a copy of its first
// after them) at n positions, which span less than the ring and stay below
// 2^31: y[i] is the linear interpolation between the frames at and after
// positions[i].
void readRing(const float* r, const double* positions, int n, float* y);
// The same for a ring of `size` frames (and the copy of its first after them)
// in which the read at position p lies at frame floor(p) - base, or that less
// or plus the size.
void readRing(const float* r, int size, int base, const double* positions, int n, float* y);
// The same where every read lies at frame floor(p) - base of [0, size), so
// that no read needs folding back into the ring.
void readRingWithin(const float* r, int size, int base, const double* positions, int n, float* y);
// readRing (or, `within`, readRingWithin) of `channels` rings read at the
// same positions, into y[c]: each position's frame and fraction are found
// once for all of them.
void readRings(const float* const* r, int channels, int size, int base, const double* positions, int n,
               float* const* y, bool within);

// Moves `count` pans over one chunk of `frames` frames (at most 16), each
// pan's frames four to a vector: pan k steps toward target[k] by step[k] a
// frame, as lfoEnv::processSMany moves it, and frame i of its channels takes
// the gains 2 (1 - pan) (left[k]) and 2 pan (right[k]). pan[k] is left at the
// chunk's last pan.
void movePans(double* pan, const double* target, const double* step, float* const* left, float* const* right,
              int count, int frames);

// The coefficients (b0 b1 b2 a1 a2) of `count` chunks stepped by first and
// second differences as lfoEnv::sweepWhole steps them in pairs of lanes:
// chunk j takes c += d, then d += dd, from c = c0 and d = d0; every chunk but
// `keep` is stored into plan[j].
void stepParabola(const double* c0, const double* d0, const double* dd, rbj::Coefficients* plan, int count,
                  int keep);

// Frames of a read head's ring: to[i] = from[i] + 0 (which stores -0 as 0).
void plusZero(float* to, const float* from, int count);

} // namespace lfoWide

// The same kernels in 512-bit vectors, for processors with AVX-512
// (lfoEnv_widest.cpp; simd::widest()).
namespace lfoWidest {

// lfoWide::readRings where every read lies within the ring, sixteen reads at a
// time.
void readRingsWithin(const float* const* r, int channels, int size, int base, const double* positions, int n,
                     float* const* y);

// lfoWide::stepQuads with the lanes in octs: lane 8v + j is head j of oct v;
// octs [0, even) recompute their speeds on the even frames, [even, count) on
// the odd ones.
void stepOcts(lfoWide::HeadLanes& lanes, int even, int count, double* const* to, int n, lfoWide::Turn turn,
              void* context);

} // namespace lfoWidest
