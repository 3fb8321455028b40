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
#include <algorithm>
#include <cstring>

#include "core/vec4.h"
#include "effects/reverb/lfoEnv.h"

using namespace vec4;

namespace {

constexpr int kFramesPerPass = lfoEnv::headBlock;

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

// A head that runs the whole block as stepHeads4 assumes: its ring holds
// more than its window from the first frame, its speed counter alternates
// between 0 and 1, and no speed it can take brings its position to the fold.
bool lfoEnv::steadyHead(const Head& h, int n) const
{
    if (h.written + 1 <= ringLength || h.counter < 0 || h.counter > 1)
        return false;
    float fastest = std::max(1.0f, h.speed);
    for (float f : fastDepth)
        fastest = std::max(fastest, 1 + std::max(0.001f, f));
    return h.pos + static_cast<double>(fastest) * (n + 1) < counterFold;
}

namespace {

// Two steady heads in the lanes of one vector.
struct HeadPair {
    d2 pos, speed, fold, w, window, leaveAt, slow, fast;
    l2 dir;
};

// P pairs of heads for n frames, their speeds recomputed on the frames from
// `first` on, every second one. `turn` handles the heads of a pair that
// reached their writer.
template <int P, typename Turn>
void stepPairs(HeadPair* pairs, double* const* to, int first, int n, Turn turn)
{
    const d2 low = splat(0.01), high = splat(0.99), least = splat(static_cast<double>(0.001f));
    const d2 one = splat(1.0), near = splat(20.0);
    HeadPair q[P];
    for (int v = 0; v < P; ++v)
        q[v] = pairs[v];
    for (int i = 0; i < n; ++i) {
        if (((i - first) & 1) == 0)
            for (int v = 0; v < P; ++v) {
                HeadPair& h = q[v];
                const d2 distance = h.w + splat(static_cast<double>(i + 1)) - h.pos;
                h.fold = asFloat(min(max(distance / h.window, low), high));
                const d2 a = max(asFloat(h.fold * h.slow), least), b = max(asFloat(h.fold * h.fast), least);
                h.speed = select(h.dir, asFloat(one - a), asFloat(one + b));
                const l2 leave = h.dir & (distance >= h.leaveAt);
                const l2 bounce = ~h.dir & (distance < near);
                h.dir = (h.dir & ~leave) | bounce;
                if (any(bounce))
                    turn(v, bounce, h);
            }
        for (int v = 0; v < P; ++v) {
            to[2 * v][i] = q[v].pos[0];
            to[2 * v + 1][i] = q[v].pos[1];
            q[v].pos += q[v].speed;
        }
    }
    for (int v = 0; v < P; ++v)
        pairs[v] = q[v];
}

} // namespace

// stepHead for steady heads whose speeds are recomputed on the same frames
// (from frame `first`, 0 or 1, every second frame), two heads to a vector and
// the vectors side by side. Head k's positions go to positions[k].
void lfoEnv::stepHeadsTogether(lfoEnv* const* e, Head* h, int count, int first, double* const* positions,
                               int n)
{
    constexpr int kPairs = (maxHeads + 1) / 2;
    const int pairs = (count + 1) / 2;
    HeadPair pair[kPairs];
    double unused[kFramesPerPass];
    double* to[2 * kPairs];
    for (int v = 0; v < pairs; ++v) {
        HeadPair& q = pair[v];
        // An unused lane runs a head that never leaves its direction.
        q = {splat(0.0), splat(0.0), splat(0.0), splat(0.0), splat(1.0), splat(1e300), splat(0.0), splat(0.0),
             l2{-1, -1}};
        for (int lane = 0; lane < 2; ++lane) {
            const int k = 2 * v + lane;
            to[k] = k < count ? positions[k] : unused;
            if (k >= count)
                continue;
            const lfoEnv& env = *e[k];
            q.pos[lane] = h[k].pos;
            q.speed[lane] = h[k].speed;
            q.fold[lane] = h[k].fold;
            q.w[lane] = h[k].written;
            q.window[lane] = std::max(1, env.ringLength - 4);
            q.leaveAt[lane] = env.ringLength - 10;
            q.slow[lane] = env.slowDepth[h[k].step];
            q.fast[lane] = env.fastDepth[h[k].step];
            q.dir[lane] = h[k].dir ? -1 : 0;
        }
    }
    // A head that reached the writer turns back and takes the depths of its
    // LFO's next step.
    auto turn = [&](int v, l2 bounce, HeadPair& q) {
        for (int lane = 0; lane < 2; ++lane) {
            const int k = 2 * v + lane;
            if (bounce[lane] == 0 || k >= count)
                continue;
            lfoEnv& env = *e[k];
            env.step = h[k].step;
            env.nextStepOnBounce();
            h[k].step = env.step;
            q.slow[lane] = env.slowDepth[env.step];
            q.fast[lane] = env.fastDepth[env.step];
        }
    };
    for (int v = 0; v < pairs;) {
        const int left = pairs - v;
        const int take = left >= 4 ? 4 : left;
        auto shifted = [&](int v0, l2 bounce, HeadPair& q) { turn(v + v0, bounce, q); };
        switch (take) {
        case 4: stepPairs<4>(pair + v, to + 2 * v, first, n, shifted); break;
        case 3: stepPairs<3>(pair + v, to + 2 * v, first, n, shifted); break;
        case 2: stepPairs<2>(pair + v, to + 2 * v, first, n, shifted); break;
        default: stepPairs<1>(pair + v, to + 2 * v, first, n, shifted); break;
        }
        v += take;
    }
    const int counter = ((n - 1 - first) & 1) == 0 ? 0 : 1;
    for (int k = 0; k < count; ++k) {
        const HeadPair& q = pair[k / 2];
        const int lane = k & 1;
        h[k].pos = q.pos[lane];
        h[k].speed = static_cast<float>(q.speed[lane]);
        h[k].fold = static_cast<float>(q.fold[lane]);
        h[k].written += n;
        h[k].counter = counter;
        h[k].dir = q.dir[lane] != 0 ? 1 : 0;
    }
}

// Writes n frames into the rings and reads them back at the given positions;
// `writtenBefore` is the writer's count before the block.
void lfoEnv::headOut(float** in, float** out, const double* positions, int n, int writtenBefore,
                     bool folded)
{
    bool blockwise = !folded && !echoOn;
    if (blockwise) {
        // Every read must lie between the frame just written and the oldest
        // frame the whole block leaves in the ring.
        const double farthest = ringCapacity - n;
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
        blockwise = !bad;
    }
    if (!blockwise) {
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                float echo = echoOn ? echoGain * ringBack(c, ringLength) : 0.0f;
                ring[c][writeIndex] = in[c][i] + echo;
            }
            if (++writeIndex >= ringCapacity)
                writeIndex = 0;
            const RingPoint p = ringPoint(positions[i]);
            for (int c = 0; c < channels; ++c)
                out[c][i] = interpolated(c, p);
        }
        return;
    }

    // The ring positions of the reads: the frame index modulo the ring from
    // one division for the block (the reads span less than the ring). The
    // positions stay below 2^31 here: the counters are lowered well before.
    alignas(16) int32_t first[kFramesPerPass + 3];
    alignas(16) float fraction[kFramesPerPass + 3];
    const int d0 = static_cast<int>(positions[0]);
    const int base = d0 - d0 % ringCapacity;
    const i2 size = splat2(ringCapacity);
    for (int i = 0; i < n; i += 2) {
        const d2 p = i + 1 < n ? load<d2>(positions + i) : splat(positions[i]);
        const i2 d = __builtin_convertvector(p, i2);
        store(fraction + i, __builtin_convertvector(p - __builtin_convertvector(d, d2), f2));
        i2 at = d - base;
        at = select(at >= size, at - size, at);
        store(first + i, select(at < 0, at + size, at));
    }
    const int start = writeIndex;
    const int head = std::min(n, ringCapacity - start);
    for (int c = 0; c < channels; ++c) {
        float* r = ring[c];
        const float* x = in[c];
        // x + 0 as the frame loop writes it (a negative zero is stored as 0).
        for (int i = 0; i < head; ++i)
            r[start + i] = x[i] + 0.0f;
        for (int i = head; i < n; ++i)
            r[i - head] = x[i] + 0.0f;
        // The sample after the ring's last is its first.
        r[ringCapacity] = r[0];
    }
    writeIndex = start + n >= ringCapacity ? start + n - ringCapacity : start + n;
    const f4 one = splat(1.0f);
    for (int c = 0; c < channels; ++c) {
        const float* r = ring[c];
        float* y = out[c];
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            const i4 a = load<i4>(first + i);
            const f4 f = load<f4>(fraction + i);
            const f4 r0 = {r[a[0]], r[a[1]], r[a[2]], r[a[3]]};
            const f4 r1 = {r[a[0] + 1], r[a[1] + 1], r[a[2] + 1], r[a[3] + 1]};
            store(y + i, r0 * (one - f) + r1 * f);
        }
        for (; i < n; ++i) {
            const float f = fraction[i];
            y[i] = r[first[i]] * (1 - f) + r[first[i] + 1] * f;
        }
    }
}

void lfoEnv::processSResample2(float** in, float** out, int n)
{
    if (!hasRing())
        return;
    lfoEnv* self = this;
    float** bufs[1] = {in};
    if (in == out) {
        double positions[kFramesPerPass];
        processSResample2Many(&self, bufs, 1, n, positions);
        return;
    }
    double positions[kFramesPerPass];
    for (int from = 0; from < n; from += kFramesPerPass) {
        const int frames = std::min(kFramesPerPass, n - from);
        Head h;
        loadHead(h);
        for (int i = 0; i < frames; ++i)
            positions[i] = stepHead(h);
        const int before = written;
        storeHead(h);
        float* inAt[2] = {in[0] + from, channels == 2 ? in[1] + from : nullptr};
        float* outAt[2] = {out[0] + from, channels == 2 ? out[1] + from : nullptr};
        headOut(inAt, outAt, positions, frames, before, h.folded);
    }
}

void lfoEnv::processSResample2Many(lfoEnv* const* envs, float** const* bufs, int count, int n,
                                   double* positions)
{
    constexpr int kLanes = maxHeads;
    for (int group = 0; group < count; group += kLanes) {
        lfoEnv* e[kLanes];
        float** buf[kLanes];
        int lanes = 0;
        for (int k = group; k < std::min(count, group + kLanes); ++k)
            if (envs[k]->hasRing()) {
                e[lanes] = envs[k];
                buf[lanes++] = bufs[k];
            }
        for (int from = 0; from < n; from += kFramesPerPass) {
            const int frames = std::min(kFramesPerPass, n - from);
            Head h[kLanes];
            int before[kLanes];
            // Steady heads step side by side, grouped by the frames their
            // speeds change on; the others step alone.
            lfoEnv* together[2][kLanes];
            Head togetherHead[2][kLanes];
            int togetherLane[2][kLanes];
            double* togetherOut[2][kLanes];
            int counts[2] = {0, 0};
            for (int k = 0; k < lanes; ++k) {
                e[k]->loadHead(h[k]);
                before[k] = e[k]->written;
                if (e[k]->steadyHead(h[k], frames)) {
                    const int first = h[k].counter == 1 ? 0 : 1;
                    together[first][counts[first]] = e[k];
                    togetherHead[first][counts[first]] = h[k];
                    togetherOut[first][counts[first]] = positions + k * kFramesPerPass;
                    togetherLane[first][counts[first]++] = k;
                } else {
                    double* at = positions + k * kFramesPerPass;
                    for (int i = 0; i < frames; ++i)
                        at[i] = e[k]->stepHead(h[k]);
                }
            }
            for (int first = 0; first < 2; ++first) {
                if (counts[first] == 0)
                    continue;
                stepHeadsTogether(together[first], togetherHead[first], counts[first], first, togetherOut[first],
                                  frames);
                for (int k = 0; k < counts[first]; ++k)
                    h[togetherLane[first][k]] = togetherHead[first][k];
            }
            for (int k = 0; k < lanes; ++k) {
                lfoEnv& env = *e[k];
                env.storeHead(h[k]);
                float* at[2] = {buf[k][0] + from, env.channels == 2 ? buf[k][1] + from : nullptr};
                env.headOut(at, at, positions + k * kFramesPerPass, frames, before[k], h[k].folded);
            }
        }
    }
}
