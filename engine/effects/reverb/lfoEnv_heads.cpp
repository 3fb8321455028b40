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

#include "effects/reverb/lfoEnv.h"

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

// Writes n frames into the rings and reads them back at the given positions;
// `written` is the writer's count before the block.
void lfoEnv::headOut(float** in, float** out, const double* positions, int n, int writtenBefore,
                     bool folded)
{
    bool blockwise = !folded && !echoOn;
    if (blockwise) {
        // Every read must lie between the frame just written and the oldest
        // frame the whole block leaves in the ring.
        double nearest = ringCapacity, farthest = 0;
        for (int i = 0; i < n; ++i) {
            const double distance = static_cast<double>(writtenBefore + i + 1) - positions[i];
            nearest = std::min(nearest, distance);
            farthest = std::max(farthest, distance);
        }
        blockwise = nearest > 1 && farthest <= ringCapacity - n;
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
    // one division for the block (the reads span less than the ring).
    int first[kFramesPerPass];
    float fraction[kFramesPerPass];
    const auto d0 = static_cast<int64_t>(positions[0]);
    const int64_t base = d0 - d0 % ringCapacity;
    for (int i = 0; i < n; ++i) {
        const auto d = static_cast<int64_t>(positions[i]);
        fraction[i] = static_cast<float>(positions[i] - static_cast<double>(d));
        auto at = static_cast<int>(d - base);
        at = at >= ringCapacity ? at - ringCapacity : at;
        first[i] = at < 0 ? at + ringCapacity : at;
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
    for (int c = 0; c < channels; ++c) {
        const float* r = ring[c];
        float* y = out[c];
        for (int i = 0; i < n; ++i) {
            const float f = fraction[i];
            y[i] = r[first[i]] * (1 - f) + r[first[i] + 1] * f;
        }
    }
}

void lfoEnv::processSResample2(float** in, float** out, int n)
{
    if (!hasRing())
        return;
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
    constexpr int kLanes = 16;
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
            for (int k = 0; k < lanes; ++k) {
                e[k]->loadHead(h[k]);
                before[k] = e[k]->written;
            }
            for (int i = 0; i < frames; ++i)
                for (int k = 0; k < lanes; ++k)
                    positions[k * kFramesPerPass + i] = e[k]->stepHead(h[k]);
            for (int k = 0; k < lanes; ++k) {
                lfoEnv& env = *e[k];
                env.storeHead(h[k]);
                float* at[2] = {buf[k][0] + from, env.channels == 2 ? buf[k][1] + from : nullptr};
                env.headOut(at, at, positions + k * kFramesPerPass, frames, before[k], h[k].folded);
            }
        }
    }
}
