// The read head of processSResample2, for one envelope or several at once.
//
// A head's position depends only on its own past (its speed is recomputed
// every second frame from its distance behind the writer), never on the
// signal. So the positions are stepped first, frame by frame with the heads
// side by side, where their chains of dependent operations overlap; then each
// head writes its block into its ring and reads it back at those positions.
// Where a read would reach a frame that the block-wise write has not made yet
// or has already overwritten, or the counters were lowered within the block,
// that head writes and reads frame by frame as before. Either way every
// operation is the one of the frame-by-frame loop.
//
// The heads of a reverb tap read what the tap's delay line outputs, which the
// line's ring holds as well; where it still holds every frame a block reads,
// the heads read it there (readHeadsThrough), and their own ring is only
// written where they have to read it again.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/prefetch.h"
#include "core/simd.h"
#include "core/widevectors.h"
#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/lfoEnv_wide.h"

using namespace simd;

namespace {

constexpr int kFramesPerPass = lfoEnv::headBlock;

// Two steady heads in the lanes of vectors (the float values in lanes 0 and
// 1 of their vectors).
struct HeadPair {
    d2 pos, speed, w, window, leaveAt;
    f4 fold, slow, fast;
    l2 dir;
};

} // namespace

void lfoEnv::loadHead(Head& h) const
{
    h.pos = readPos;
    h.speed = readSpeed;
    h.fold = fold[0];
    h.written = written;
    h.counter = speedCounter;
    h.step = step;
    h.dir = direction[0];
    h.folded = false;
}

void lfoEnv::storeHead(const Head& h)
{
    readPos = h.pos;
    readSpeed = h.speed;
    fold[0] = h.fold;
    written = h.written;
    speedCounter = h.counter;
    step = h.step;
    direction[0] = h.dir;
}

// One frame of a head: the speed every second frame once the ring holds more
// than its window, the position read, the step to the next position.
// stepHeads4 does the same for four heads at once.
inline double lfoEnv::stepHead(Head& h)
{
    ++h.written;
    if (h.written > ringLength && ++h.counter >= 2) {
        h.counter = 0;
        const double distance = h.written - h.pos;
        h.fold = headFold(distance, false);
        if (h.dir) {
            h.speed = 1 - std::max(0.001f, h.fold * slowDepth[h.step]);
            if (distance >= ringLength - 10)
                h.dir = 0;
        } else {
            h.speed = 1 + std::max(0.001f, h.fold * fastDepth[h.step]);
            if (distance < 20) {
                h.dir = 1;
                step = h.step;
                nextStepOnBounce();
                h.step = step;
            }
        }
    }
    const double at = h.pos;
    h.pos += h.speed;
    if (h.pos > counterFold) {
        h.pos -= counterFold;
        h.written -= counterFold;
        h.folded = true;
    }
    return at;
}

// A head that runs the whole block as the paired stepping assumes: its ring
// holds more than its window from the first frame, its speed counter
// alternates between 0 and 1, and no speed it can take brings its position to
// the fold.
bool lfoEnv::steadyHead(const Head& h, int n) const
{
    if (h.written + 1 <= ringLength || h.counter < 0 || h.counter > 1)
        return false;
    // The greatest of 1 + max(0.001, depth) over the fast depths is 1 plus
    // the greatest of max(0.001, depth) (rounding keeps the order), found in
    // a tree instead of a chain.
    float deep[8];
    for (int k = 0; k < 8; ++k)
        deep[k] = std::max(0.001f, fastDepth[k]);
    for (int w = 4; w > 0; w /= 2)
        for (int k = 0; k < w; ++k)
            deep[k] = std::max(deep[k], deep[k + w]);
    const float fastest = std::max(std::max(1.0f, h.speed), 1 + deep[0]);
    return h.pos + static_cast<double>(fastest) * (n + 1) < counterFold;
}

// stepHead for pairs of steady heads: pairs [0, even) recompute their speeds
// on the even frames, pairs [even, count) on the odd ones; all run side by
// side. Head k (lane k % 2 of pair k / 2) writes its positions to to[k].
template <typename Turn>
static void stepPairs(HeadPair* q, int even, int count, double* const* to, int n, Turn turn)
{
    const d2 low = splat(0.01), high = splat(0.99), one = splat(1.0), near = splat(20.0);
    const f4 least = splat(0.001f), oneF = splat(1.0f);
    for (int i = 0; i < n; ++i) {
        const int from = (i & 1) == 0 ? 0 : even, to_ = (i & 1) == 0 ? even : count;
        const d2 frame = splat(static_cast<double>(i + 1));
        for (int v = from; v < to_; ++v) {
            HeadPair& h = q[v];
            const d2 distance = h.w + frame - h.pos;
            h.fold = narrow(min(max(distance / h.window, low), high));
            const f4 a = max(h.fold * h.slow, least), b = max(h.fold * h.fast, least);
            h.speed = select(h.dir, widen(oneF - a), widen(oneF + b));
            const l2 leave = h.dir & (distance >= h.leaveAt);
            const l2 bounce = ~h.dir & (distance < near);
            h.dir = (h.dir & ~leave) | bounce;
            if (any(bounce))
                turn(v, bounce, h);
        }
        for (int v = 0; v < count; ++v) {
            to[2 * v][i] = q[v].pos[0];
            to[2 * v + 1][i] = q[v].pos[1];
            q[v].pos += q[v].speed;
        }
    }
    (void)one;
}

void lfoEnv::stepHeads(lfoEnv* const* envs, int count, int n, double* const* positions, HeadSteps* steps)
{
    constexpr int kMax = maxHeads * 3;
    for (int group = 0; group < count; group += kMax) {
        const int here = std::min(kMax, count - group);
        lfoEnv* const* e = envs + group;
        double* const* out = positions + group;
        HeadSteps* st = steps + group;
        Head h[kMax];
        // The steady heads by the frames their speeds change on (from frame
        // 0 or from frame 1); the others step alone.
        int lanes[2][kMax];
        int counts[2] = {0, 0};
        for (int k = 0; k < here; ++k) {
            lfoEnv& env = *e[k];
            st[k] = {env.written, false, env.hasRing()};
            if (!st[k].ran)
                continue;
            env.loadHead(h[k]);
            if (env.steadyHead(h[k], n)) {
                const int first = h[k].counter == 1 ? 0 : 1;
                lanes[first][counts[first]++] = k;
            } else {
                for (int i = 0; i < n; ++i)
                    out[k][i] = env.stepHead(h[k]);
            }
        }
        if (simd::wide())
            stepWide(e, h, lanes, counts, out, n, st);
        else
            stepNarrow(e, h, lanes, counts, out, n);
        for (int k = 0; k < here; ++k)
            if (st[k].ran) {
                e[k]->storeHead(h[k]);
                st[k].folded = h[k].folded;
            }
    }
}

// The steady heads two to a vector.
void lfoEnv::stepNarrow(lfoEnv* const* e, Head* h, const int (*lanes)[maxHeads * 3], const int* counts,
                        double* const* out, int n)
{
    constexpr int kMax = maxHeads * 3;
    HeadPair pair[kMax];
    double* to[2 * kMax];
    int lane[2 * kMax];
    double unused[kFramesPerPass];
    int pairs = 0, even = 0;
    for (int first = 0; first < 2; ++first) {
        for (int at = 0; at < counts[first]; at += 2) {
            HeadPair& q = pair[pairs];
            // An unused lane runs a head that never leaves its direction.
            q = {splat(0.0), splat(0.0), splat(0.0), splat(1.0), splat(1e300),
                 splat(0.0f), splat(0.0f), splat(0.0f), l2{-1, -1}};
            for (int side = 0; side < 2; ++side) {
                const int slot = 2 * pairs + side;
                lane[slot] = at + side < counts[first] ? lanes[first][at + side] : -1;
                to[slot] = lane[slot] >= 0 ? out[lane[slot]] : unused;
                if (lane[slot] < 0)
                    continue;
                const int k = lane[slot];
                const lfoEnv& env = *e[k];
                q.pos[side] = h[k].pos;
                q.speed[side] = h[k].speed;
                q.fold[side] = h[k].fold;
                q.w[side] = h[k].written;
                q.window[side] = std::max(1, env.ringLength - 4);
                q.leaveAt[side] = env.ringLength - 10;
                q.slow[side] = env.slowDepth[h[k].step];
                q.fast[side] = env.fastDepth[h[k].step];
                q.dir[side] = h[k].dir ? -1 : 0;
            }
            ++pairs;
        }
        if (first == 0)
            even = pairs;
    }
    // A head that reached the writer turns back and takes the depths of
    // its LFO's next step.
    auto turn = [&](int v, l2 bounce, HeadPair& q) {
        for (int side = 0; side < 2; ++side) {
            const int k = lane[2 * v + side];
            if (bounce[side] == 0 || k < 0)
                continue;
            lfoEnv& env = *e[k];
            env.step = h[k].step;
            env.nextStepOnBounce();
            h[k].step = env.step;
            q.slow[side] = env.slowDepth[env.step];
            q.fast[side] = env.fastDepth[env.step];
        }
    };
    if (pairs > 0)
        stepPairs(pair, even, pairs, to, n, turn);
    for (int slot = 0; slot < 2 * pairs; ++slot) {
        const int k = lane[slot];
        if (k < 0)
            continue;
        const HeadPair& q = pair[slot / 2];
        const int side = slot & 1;
        const int first = slot / 2 < even ? 0 : 1;
        h[k].pos = q.pos[side];
        h[k].speed = static_cast<float>(q.speed[side]);
        h[k].fold = q.fold[side];
        h[k].written += n;
        h[k].counter = ((n - 1 - first) & 1) == 0 ? 0 : 1;
        h[k].dir = q.dir[side] != 0 ? 1 : 0;
    }
}

// The steady heads four to a vector, or eight with AVX-512.
void lfoEnv::stepWide(lfoEnv* const* e, Head* h, const int (*lanes)[maxHeads * 3], const int* counts,
                      double* const* out, int n, HeadSteps* steps)
{
    lfoWide::HeadLanes q;
    double* to[4 * lfoWide::maxQuads];
    int lane[4 * lfoWide::maxQuads];
    double unused[kFramesPerPass];
    const bool octs = simd::widest();
    const int G = octs ? 8 : 4;
    int groups = 0, even = 0;
    for (int first = 0; first < 2; ++first) {
        for (int at = 0; at < counts[first]; at += G) {
            for (int side = 0; side < G; ++side) {
                const int slot = G * groups + side;
                const int k = at + side < counts[first] ? lanes[first][at + side] : -1;
                lane[slot] = k;
                to[slot] = k >= 0 ? out[k] : unused;
                if (k < 0) {
                    // A head that never leaves its direction.
                    q.pos[slot] = q.speed[slot] = q.written[slot] = 0;
                    q.window[slot] = 1;
                    q.leaveAt[slot] = 1e300;
                    q.dir[slot] = -1;
                    q.fold[slot] = q.slow[slot] = q.fast[slot] = 0;
                    continue;
                }
                const lfoEnv& env = *e[k];
                q.pos[slot] = h[k].pos;
                q.speed[slot] = h[k].speed;
                q.fold[slot] = h[k].fold;
                q.written[slot] = h[k].written;
                q.window[slot] = std::max(1, env.ringLength - 4);
                q.leaveAt[slot] = env.ringLength - 10;
                q.slow[slot] = env.slowDepth[h[k].step];
                q.fast[slot] = env.fastDepth[h[k].step];
                q.dir[slot] = h[k].dir ? -1 : 0;
            }
            ++groups;
        }
        if (first == 0)
            even = groups;
    }
    if (groups == 0)
        return;
    // A head that reached the writer turns back and takes the depths of its
    // LFO's next step.
    struct Context {
        lfoEnv* const* e;
        Head* h;
        const int* lane;
    } context{e, h, lane};
    auto turn = [](void* c, int slot, lfoWide::HeadLanes& s) {
        const Context& x = *static_cast<Context*>(c);
        const int k = x.lane[slot];
        if (k < 0)
            return;
        lfoEnv& env = *x.e[k];
        env.step = x.h[k].step;
        env.nextStepOnBounce();
        x.h[k].step = env.step;
        s.slow[slot] = env.slowDepth[env.step];
        s.fast[slot] = env.fastDepth[env.step];
    };
    if (octs)
        lfoWidest::stepOcts(q, even, groups, to, n, turn, &context);
    else
        lfoWide::stepQuads(q, even, groups, to, n, turn, &context);
    for (int slot = 0; slot < G * groups; ++slot) {
        const int k = lane[slot];
        if (k < 0)
            continue;
        const int first = slot / G < even ? 0 : 1;
        h[k].pos = q.pos[slot];
        h[k].speed = static_cast<float>(q.speed[slot]);
        h[k].fold = q.fold[slot];
        h[k].written += n;
        h[k].counter = ((n - 1 - first) & 1) == 0 ? 0 : 1;
        h[k].dir = q.dir[slot] != 0 ? 1 : 0;
        // readsInRing's test on the distances the stepping found.
        steps[k].checked = true;
        steps[k].inRing = q.nearest[slot] > 1 && q.furthest[slot] <= ringCapacity - n;
        steps[k].furthest = q.furthest[slot];
    }
}

// Writes n frames into the rings and reads them back at the positions that
// stepHeads found.
void lfoEnv::readHeads(float** in, float** out, const double* positions, int n, const HeadSteps& steps)
{
    const double* each[2] = {positions, positions};
    readRings(in, out, each, n, steps, true);
}

void lfoEnv::prefetchHeads(const double* positions, int n) const
{
    if (!hasRing() || n <= 0)
        return;
    const auto first = static_cast<int64_t>(positions[0]);
    const auto span = static_cast<int64_t>(positions[n - 1]) - first + 2;
    if (first < 0 || span <= 0)
        return;
    for (int c = 0; c < channels; ++c) {
        prefetchRing(ring[c], ringCapacity, writeIndex, n, true);
        prefetchRing(ring[c], ringCapacity, static_cast<int>(first % ringCapacity),
                     static_cast<int>(std::min<int64_t>(span, ringCapacity)), false);
    }
}

// The ring positions of reads in a ring of `size` frames where position p
// lies at frame floor(p) - base, or that less or plus the size (the reads
// span less than the ring), and their fractions. The positions stay below
// 2^31 here: the counters are lowered well before.
static void ringIndices(const double* positions, int n, int size, int base, int32_t* first, float* fraction)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i sizes = _mm_set1_epi32(size), bases = _mm_set1_epi32(base), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128d lo = _mm_loadu_pd(positions + i), hi = _mm_loadu_pd(positions + i + 2);
        const __m128i dlo = _mm_cvttpd_epi32(lo), dhi = _mm_cvttpd_epi32(hi);
        const __m128 f = _mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(lo, _mm_cvtepi32_pd(dlo))),
                                       _mm_cvtpd_ps(_mm_sub_pd(hi, _mm_cvtepi32_pd(dhi))));
        _mm_storeu_ps(fraction + i, f);
        __m128i at = _mm_sub_epi32(_mm_unpacklo_epi64(dlo, dhi), bases);
        // at - size where at >= size, at + size where at < 0.
        at = _mm_sub_epi32(at, _mm_andnot_si128(_mm_cmplt_epi32(at, sizes), sizes));
        at = _mm_add_epi32(at, _mm_and_si128(_mm_cmplt_epi32(at, zero), sizes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), at);
    }
#endif
    for (; i < n; ++i) {
        const int d = static_cast<int>(positions[i]);
        fraction[i] = static_cast<float>(positions[i] - static_cast<double>(d));
        int at = d - base;
        at = at >= size ? at - size : at;
        first[i] = at < 0 ? at + size : at;
    }
}

// The same in an envelope's ring: the frame index modulo the ring, from one
// division for the block.
static void ringIndices(const double* positions, int n, int32_t* first, float* fraction)
{
    constexpr int size = lfoEnv::ringCapacity;
    const int d0 = static_cast<int>(positions[0]);
    ringIndices(positions, n, size, d0 - d0 % size, first, fraction);
}

// Linear interpolation between the ring frames at[i] and at[i] + 1, four
// frames to a vector.
static void interpolate(const float* r, const int32_t* at, const float* fr, int n, float* y)
{
    const f4 one = splat(1.0f);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const i4 a = load<i4>(at + i);
        const f4 f = load<f4>(fr + i);
        const f4 r0 = {r[a[0]], r[a[1]], r[a[2]], r[a[3]]};
        const f4 r1 = {r[a[0] + 1], r[a[1] + 1], r[a[2] + 1], r[a[3] + 1]};
        store(y + i, r0 * (one - f) + r1 * f);
    }
    for (; i < n; ++i) {
        const float f = fr[i];
        y[i] = r[at[i]] * (1 - f) + r[at[i] + 1] * f;
    }
}

// Whether every read lies between the frame just written and the oldest frame
// the whole block leaves in the ring, so the block can be written first.
static bool readsInRing(const double* positions, int n, int writtenBefore)
{
    const double farthest = lfoEnv::ringCapacity - n;
    d2 nearest = splat(farthest), furthest = splat(1.0);
    int i = 0;
    for (d2 w = d2{1, 2} + static_cast<double>(writtenBefore); i + 2 <= n; i += 2, w += 2) {
        const d2 distance = w - load<d2>(positions + i);
        nearest = min(nearest, distance);
        furthest = max(furthest, distance);
    }
    bool bad = nearest[0] <= 1 || nearest[1] <= 1 || furthest[0] > farthest || furthest[1] > farthest;
    for (; i < n; ++i) {
        const double distance = static_cast<double>(writtenBefore + i + 1) - positions[i];
        bad |= distance <= 1 || distance > farthest;
    }
    return !bad;
}

// The rings' writes and reads of a read-head variant: channel c reads at
// positions[c]. `plusZero`: the frames are written as input + 0 (an echo of
// nothing), which stores a negative zero as 0.
void lfoEnv::readRings(float** in, float** out, const double* const* positions, int n, const HeadSteps& steps,
                       bool plusZero)
{
    if (!steps.ran)
        return;
    ringClean = false;
    const bool wide = simd::wide();
    bool blockwise = !steps.folded && !echoOn;
    for (int c = 0; c < channels && blockwise; ++c)
        if (c == 0 && steps.checked)
            blockwise = steps.inRing;
        else if (c == 0 || positions[c] != positions[0])
            blockwise = wide ? lfoWide::readsInRing(positions[c], n, steps.writtenBefore)
                             : readsInRing(positions[c], n, steps.writtenBefore);
    if (!blockwise) {
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                float echo = echoOn ? echoGain * ringBack(c, ringLength) : 0.0f;
                ring[c][writeIndex] = plusZero ? in[c][i] + echo : in[c][i];
            }
            if (++writeIndex >= ringCapacity)
                writeIndex = 0;
            for (int c = 0; c < channels; ++c)
                out[c][i] = interpolated(c, ringPoint(positions[c][i]));
        }
        return;
    }

    alignas(16) int32_t first[2][kFramesPerPass + 3];
    alignas(16) float fraction[2][kFramesPerPass + 3];
    const bool apart = channels == 2 && positions[1] != positions[0];
    if (!wide) {
        ringIndices(positions[0], n, first[0], fraction[0]);
        if (apart)
            ringIndices(positions[1], n, first[1], fraction[1]);
    }
    const int start = writeIndex;
    const int head = std::min(n, ringCapacity - start);
    for (int c = 0; c < channels; ++c) {
        float* r = ring[c];
        const float* x = in[c];
        if (plusZero) {
            // x + 0, four frames to a vector.
            auto plus0 = [](float* to, const float* from, int count) {
                int i = 0;
                for (; i + 4 <= count; i += 4)
                    store(to + i, load<f4>(from + i) + 0.0f);
                for (; i < count; ++i)
                    to[i] = from[i] + 0.0f;
            };
            if (wide) {
                lfoWide::plusZero(r + start, x, head);
                lfoWide::plusZero(r, x + head, n - head);
            } else {
                plus0(r + start, x, head);
                plus0(r, x + head, n - head);
            }
        } else {
            std::copy_n(x, head, r + start);
            std::copy_n(x + head, n - head, r);
        }
        // The sample after the ring's last is its first.
        r[ringCapacity] = r[0];
    }
    writeIndex = start + n >= ringCapacity ? start + n - ringCapacity : start + n;
    for (int c = 0; c < channels; ++c) {
        if (wide)
            lfoWide::readRing(ring[c], positions[apart ? c : 0], n, out[c]);
        else
            interpolate(ring[c], first[apart ? c : 0], fraction[apart ? c : 0], n, out[c]);
    }
}

// ---- Read heads over a tap's delay line ----------------------------------------

bool lfoEnv::lineReadsWhole(const delayern& line, int n)
{
    const int C = line.capacity;
    return C > 0 && n <= C && line.written - line.read <= C - n && line.written >= line.delay;
}

void lfoEnv::readHeadsThrough(delayern& line, const float* const* from, float** out, const double* positions,
                              int n, const HeadSteps& steps)
{
    if (readHeadsFromLine(line, from, out, positions, n, steps))
        return;
    restoreFromLine(line);
    const bool whole = steps.ran && lineReadsWhole(line, n);
    line.processFrom(from, out, n);
    readHeads(out, out, positions, n, steps);
    noteLineBlock(line, whole, n);
}

// Counts the latest frames the two rings agree on: the line's output frames
// that this ring holds (or, read from the line, would hold) in the same order.
void lfoEnv::noteLineBlock(const delayern& line, bool whole, int n)
{
    if (!whole) {
        lineRun = 0;
        return;
    }
    const int C = line.capacity;
    const int headFrom = (writeIndex - n % ringCapacity + ringCapacity) % ringCapacity;
    const int lineFrom = delayern::wrap(static_cast<int64_t>(line.readIndex) - n, C);
    const bool goesOn = lineRun > 0 && lineHeadAt == headFrom && lineAt == lineFrom;
    lineRun = goesOn ? std::min(lineRun + n, 1 << 30) : n;
    lineHeadAt = writeIndex;
    lineAt = line.readIndex;
}

bool lfoEnv::prefetchFromLine(const delayern& line, const double* positions, int n) const
{
    if (ringStale <= 0 || lineHeadAt != writeIndex || lineAt != line.readIndex || !hasRing() || n <= 0)
        return false;
    const int C = line.capacity;
    const auto first = static_cast<int64_t>(positions[0]);
    const auto span = static_cast<int64_t>(positions[n - 1]) - first + 2;
    if (span <= 0 || span > C)
        return false;
    // As readHeadsFromLine maps the heads' frames to the line's.
    const int64_t end = static_cast<int64_t>(written);
    const int at = delayern::wrap(static_cast<int64_t>(line.readIndex) + n - (end - first), C);
    for (int c = 0; c < line.channels; ++c) {
        prefetchRing(line.line[c], C, line.writeIndex, n, true);
        prefetchRing(line.line[c], C, at, static_cast<int>(span), false);
    }
    return true;
}

void lfoEnv::restoreFromLine(const delayern& line)
{
    if (ringStale <= 0)
        return;
    const int count = std::min(ringStale, ringCapacity);
    const int C = line.capacity;
    ringClean = false;
    for (int c = 0; c < channels; ++c) {
        float* r = ring[c];
        const float* from = line.line[c];
        // Back from the ends, in runs that neither ring wraps within.
        int to = lineHeadAt, at = lineAt;
        for (int left = count; left > 0;) {
            to = to == 0 ? ringCapacity : to;
            at = at == 0 ? C : at;
            const int run = std::min({left, to, at});
            to -= run;
            at -= run;
            left -= run;
            // As readHeads writes its frames: x + 0.
            for (int i = 0; i < run; ++i)
                r[to + i] = from[at + i] + 0.0f;
        }
        r[ringCapacity] = r[0];
    }
    ringStale = 0;
}

bool lfoEnv::readHeadsFromLine(delayern& line, const float* const* from, float** out, const double* positions,
                               int n, const HeadSteps& steps)
{
    if (!steps.ran || steps.folded || echoOn || n <= 0 || line.channels != channels || !lineReadsWhole(line, n))
        return false;
    const int C = line.capacity;
    for (int c = 0; c < channels; ++c)
        if (line.ringFrames[c] <= C)
            return false; // no room for the copy of the first frame
    const int64_t backlog = line.written - line.read;
    // The line's ring must be able to give back every frame this ring would
    // hold, should the heads have to read from this ring again.
    if (backlog + ringCapacity > C)
        return false;
    const bool wide = simd::wide();
    double furthest = steps.furthest;
    if (!steps.checked) {
        if (!(wide ? lfoWide::readsInRing(positions, n, steps.writtenBefore)
                   : readsInRing(positions, n, steps.writtenBefore)))
            return false;
        furthest = 0;
        for (int i = 0; i < n; ++i)
            furthest = std::max(furthest, static_cast<double>(steps.writtenBefore + i + 1) - positions[i]);
    } else if (!steps.inRing) {
        return false;
    }
    const bool goesOn = lineRun > 0 && lineHeadAt == writeIndex && lineAt == line.readIndex;
    const int64_t run = goesOn ? static_cast<int64_t>(lineRun) + n : n;
    // The oldest frame read, counted back from the block's last (1): a read
    // at distance d behind the writer at frame i reads frames no further back
    // than d + n - 1 - i from the block's end, and one more for the whole
    // frame at or before it.
    const double oldest = furthest + n;
    if (oldest > static_cast<double>(run) || oldest > static_cast<double>(C - backlog))
        return false;
    if (!goesOn)
        restoreFromLine(line); // those frames came from the line as it ran before

    line.writeBlock(from, n);
    writeIndex = (writeIndex + n) % ringCapacity;
    // Head frame k (writtenBefore + n the block's end) is the line's frame
    // readIndex - (end - k), modulo its ring.
    const int64_t end = static_cast<int64_t>(steps.writtenBefore) + n;
    const int d0 = static_cast<int>(positions[0]);
    const int at0 = delayern::wrap(static_cast<int64_t>(line.readIndex) - (end - d0), C);
    const int base = d0 - at0;
    if (wide) {
        // Every read lies between furthest frames behind the block's first
        // and the block's last frame (one frame more each way for rounding):
        // where those frames do not straddle the ring's end, no read needs
        // folding back into the ring.
        const int64_t lowest =
            static_cast<int64_t>(steps.writtenBefore) - static_cast<int64_t>(std::ceil(furthest)) - 1;
        const bool within = lowest >= base && end - base <= C - 1;
        if (within && simd::widest())
            lfoWidest::readRingsWithin(line.line, channels, C, base, positions, n, out);
        else
            lfoWide::readRings(line.line, channels, C, base, positions, n, out, within);
    } else {
        alignas(16) int32_t first[kFramesPerPass + 3];
        alignas(16) float fraction[kFramesPerPass + 3];
        ringIndices(positions, n, C, base, first, fraction);
        for (int c = 0; c < channels; ++c)
            interpolate(line.line[c], first, fraction, n, out[c]);
    }
    lineRun = static_cast<int>(std::min<int64_t>(run, 1 << 30));
    lineHeadAt = writeIndex;
    lineAt = line.readIndex;
    ringStale = std::min(ringStale + n, ringCapacity);
    return true;
}

// ---- Two read heads per envelope (processSResample2Stereo) --------------------

// The heads of one envelope for a block, frame by frame: each channel's head
// in turn, with one speed, recomputed from the head whose turn it is every
// tenth channel-frame once the ring holds more than its window.
struct lfoEnv::StereoHeads {
    double pos[2];
    float speed, fold[2];
    int written, counter;
    uint8_t dir[2];
    bool folded;
};

void lfoEnv::stepStereoHeads(lfoEnv* const* envs, int count, int n, double* const (*positions)[2],
                             HeadSteps* steps)
{
    constexpr int kMax = maxHeads;
    for (int group = 0; group < count; group += kMax) {
        const int here = std::min(kMax, count - group);
        StereoHeads h[kMax];
        lfoEnv* e[kMax];
        double* const(*out)[2] = positions + group;
        for (int k = 0; k < here; ++k) {
            lfoEnv& env = *(e[k] = envs[group + k]);
            steps[group + k] = {env.written, false, env.hasRing()};
            h[k] = {{env.channelReadPos[0], env.channelReadPos[1]},
                    env.readSpeed,
                    {env.fold[0], env.fold[1]},
                    env.written,
                    env.speedCounter,
                    {env.direction[0], env.direction[1]},
                    false};
        }
        // Envelope after envelope (their heads are independent), each one's
        // state in locals through the block.
        for (int k = 0; k < here; ++k) {
            if (!steps[group + k].ran)
                continue;
            const lfoEnv& env = *e[k];
            StereoHeads& s = h[k];
            const int len = env.ringLength;
            int written = s.written, counter = s.counter;
            float speed = s.speed;
            double p0 = s.pos[0], p1 = s.pos[1];
            double* o0 = out[k][0];
            double* o1 = out[k][1];
            const int window = std::max(1, len - 4);
            auto head = [&](int c, double& p, double* o, int i) {
                if (written > len && ++counter >= 10) {
                    counter = 0;
                    const double distance = written - p;
                    // headFold's triangle, here where it is called often.
                    const double x = std::clamp(distance / window, 0.01, 0.99);
                    s.fold[c] = static_cast<float>(x < 0.5 ? 2 * x : 2 * (1 - x));
                    const float f = s.fold[c];
                    if (s.dir[c]) {
                        speed = 1 - std::max(0.001f, f * env.slowDepth[c]);
                        if (distance >= len - 10)
                            s.dir[c] = 0;
                    } else {
                        speed = 1 + std::max(0.001f, f * env.fastDepth[c]);
                        if (distance < 20)
                            s.dir[c] = 1;
                    }
                }
                o[i] = p;
                p += speed;
            };
            if (env.channels == 2) {
                for (int i = 0; i < n; ++i) {
                    ++written;
                    head(0, p0, o0, i);
                    head(1, p1, o1, i);
                    if (p0 > counterFold && p1 > counterFold) {
                        p0 -= counterFold;
                        p1 -= counterFold;
                        written -= counterFold;
                        s.folded = true;
                    }
                }
            } else {
                for (int i = 0; i < n; ++i) {
                    ++written;
                    head(0, p0, o0, i);
                    if (p0 > counterFold) {
                        p0 -= counterFold;
                        written -= counterFold;
                        s.folded = true;
                    }
                }
            }
            s.pos[0] = p0;
            s.pos[1] = p1;
            s.speed = speed;
            s.written = written;
            s.counter = counter;
        }
        for (int k = 0; k < here; ++k) {
            if (!steps[group + k].ran)
                continue;
            lfoEnv& env = *e[k];
            const StereoHeads& s = h[k];
            for (int c = 0; c < 2; ++c) {
                env.channelReadPos[c] = s.pos[c];
                env.fold[c] = s.fold[c];
                env.direction[c] = s.dir[c];
            }
            env.readSpeed = s.speed;
            env.written = s.written;
            env.speedCounter = s.counter;
            steps[group + k].folded = s.folded;
        }
    }
}

void lfoEnv::processSResample2Stereo(float** in, float** out, int n)
{
    if (!hasRing())
        return;
    lfoEnv* self = this;
    double positions[2][kFramesPerPass];
    double* const each[1][2] = {{positions[0], positions[1]}};
    for (int from = 0; from < n; from += kFramesPerPass) {
        const int frames = std::min(kFramesPerPass, n - from);
        HeadSteps steps;
        stepStereoHeads(&self, 1, frames, each, &steps);
        float* inAt[2] = {in[0] + from, channels == 2 ? in[1] + from : nullptr};
        float* outAt[2] = {out[0] + from, channels == 2 ? out[1] + from : nullptr};
        readRings(inAt, outAt, each[0], frames, steps, false);
    }
}

void lfoEnv::processSResample2(float** in, float** out, int n)
{
    if (!hasRing())
        return;
    lfoEnv* self = this;
    double positions[kFramesPerPass];
    double* to[1] = {positions};
    for (int from = 0; from < n; from += kFramesPerPass) {
        const int frames = std::min(kFramesPerPass, n - from);
        HeadSteps steps;
        stepHeads(&self, 1, frames, to, &steps);
        float* inAt[2] = {in[0] + from, channels == 2 ? in[1] + from : nullptr};
        float* outAt[2] = {out[0] + from, channels == 2 ? out[1] + from : nullptr};
        readHeads(inAt, outAt, positions, frames, steps);
    }
}

void lfoEnv::processSResample2Many(lfoEnv* const* envs, float** const* bufs, int count, int n,
                                   double* positions)
{
    for (int group = 0; group < count; group += maxHeads) {
        const int here = std::min(maxHeads, count - group);
        double* to[maxHeads];
        for (int k = 0; k < here; ++k)
            to[k] = positions + k * kFramesPerPass;
        for (int from = 0; from < n; from += kFramesPerPass) {
            const int frames = std::min(kFramesPerPass, n - from);
            HeadSteps steps[maxHeads];
            stepHeads(envs + group, here, frames, to, steps);
            for (int k = 0; k < here; ++k) {
                lfoEnv& env = *envs[group + k];
                float** buf = bufs[group + k];
                float* at[2] = {buf[0] + from, env.channels == 2 ? buf[1] + from : nullptr};
                env.readHeads(at, at, to[k], frames, steps[k]);
            }
        }
    }
}
