/*
 * Runs a ring-buffer delay for one or two channels. `written` and `read` count frames since the
 * last reset, their difference is the backlog that forms the delay, and the two indices are those
 * counts modulo `capacity`. Each channel's `line` points either at a ring the object owns or at
 * one shared with other lines. Blocks are copied in and out whole where no unread frame would be
 * overwritten, else frame by frame. setDelayInit has to come first: while `capacity` is 0, process
 * passes audio through unchanged.
 */
#include "effects/reverb/delayern.h"

#include <algorithm>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/prefetch.h"

delayern::delayern(int channelCount) : channels(channelCount == 2 ? 2 : 1) {}

// Frees the owned rings only; a shared ring belongs to whoever handed it to share and must outlive
// its use here.
delayern::~delayern()
{
    for (float* ring : owned)
        freethru(ring);
}

void delayern::setDelayInit(int maxDelayFrames, int extra)
{
    reset();
    maxDelay = maxDelayFrames;
    capacity = maxDelayFrames + extra;
    if (capacity < 1)
        capacity = 1;
    // The extra place past `capacity` takes the copy of frame 0 that writeBlock keeps there.
    reserve(capacity + 1);
}

void delayern::reserve(int frames)
{
    for (int c = 0; c < channels; ++c) {
        if (shared[c] != nullptr) {
            if (ringFrames[c] >= frames)
                continue;
            shared[c] = nullptr; // the shared ring is too small
        }
        // Growing replaces the ring without carrying its frames over, so a backlog does not
        // survive it; setDelayInit resets the counters beforehand.
        if (owned[c] == nullptr || ownedFrames[c] < frames) {
            freethru(owned[c]);
            owned[c] = fmal(frames);
            ownedFrames[c] = frames;
        }
        line[c] = owned[c];
        ringFrames[c] = ownedFrames[c];
    }
}

bool delayern::share(int c, SharedRing* ring)
{
    if (ring != nullptr && ring->frames == nullptr)
        ring = nullptr;
    shared[c] = ring;
    line[c] = ring != nullptr ? ring->frames : owned[c];
    ringFrames[c] = ring != nullptr ? ring->size : ownedFrames[c];
    // No block end equals -1, so the first line to run the next block writes it.
    if (ring != nullptr)
        ring->filled = -1;
    return ring != nullptr;
}

// Moves `read` forward until at most `limit` frames are waiting. With written 1000, read 400 and
// limit 480, read becomes 520 and 120 frames are dropped. Both indices are then derived afresh
// from the counts.
void delayern::cutBacklog(int limit)
{
    if (read > written)
        read = written;
    if (written - read > limit)
        read = written - limit;
    if (capacity > 0) {
        writeIndex = static_cast<int>(written % capacity);
        readIndex = static_cast<int>(read % capacity);
    }
}

void delayern::setDelay(int d, int blockLength)
{
    if (d == delay)
        return;
    // A larger d does not stretch a backlog once `written` has reached it; reading merely pauses
    // while `written` is below the new delay.
    delay = d;
    cutBacklog(d + blockLength);
}

void delayern::setDelayf(float fraction)
{
    int d = static_cast<int>(maxDelay * fraction);
    if (d == delay)
        return;
    delay = d;
    cutBacklog(d);
}

namespace {

// Copies n samples from a ring of `size` from position `at` on (wrapping), or
// into it.
void fromRing(const float* ring, int size, int at, float* to, int n)
{
    // Needs at < size and n <= size, as it wraps once. With size 8, at 6 and n 5, two samples come
    // from places 6 and 7 and three from 0 to 2.
    const int head = std::min(n, size - at);
    if (head > 0)
        std::memcpy(to, ring + at, sizeof(float) * static_cast<size_t>(head));
    if (n > head)
        std::memcpy(to + head, ring, sizeof(float) * static_cast<size_t>(n - head));
}

void intoRing(float* ring, int size, int at, const float* from, int n)
{
    const int head = std::min(n, size - at);
    if (head > 0)
        std::memcpy(ring + at, from, sizeof(float) * static_cast<size_t>(head));
    if (n > head)
        std::memcpy(ring, from + head, sizeof(float) * static_cast<size_t>(n - head));
}

} // namespace

void delayern::writeShared(int c, const float* from, int n)
{
    SharedRing* s = shared[c];
    const int64_t end = written + n;
    // Lines sharing the ring keep equal counts. At written 256 with n 64, the first sets `filled`
    // to 320 and the next finds 320 and leaves the ring alone.
    if (s->filled == end)
        return;
    intoRing(line[c], capacity, writeIndex, from, n);
    s->filled = end;
}

void delayern::process(float** bufs, int n, int first)
{
    float* at[2] = {bufs[0] + first, channels == 2 ? bufs[1] + first : nullptr};
    processFrom(at, at, n);
}

void delayern::processFrom(const float* const* from, float** bufs, int n)
{
    if (n <= 0)
        return;
    auto pass = [&](int c, int count) {
        if (from[c] != bufs[c] && count > 0)
            std::memcpy(bufs[c], from[c], sizeof(float) * static_cast<size_t>(count));
    };
    if (capacity <= 0) {
        for (int c = 0; c < channels; ++c)
            pass(c, n);
        return;
    }
    // The frames that are read back: from the one that makes `written` reach
    // `delay` on. The frame loop reads each after writing its own frame, so
    // the whole block can be written first as long as it overwrites none of
    // the frames still to be read.
    const int64_t start = std::max<int64_t>(0, delay - written);
    // The backlog plus the new block must fit the ring: with capacity 1000 and backlog 900, a
    // block of 128 goes to the frame loop. Input is stored before any output is made, because
    // bufs[c] may be from[c].
    if (n <= capacity && written - read <= capacity - n) {
        for (int c = 0; c < channels; ++c)
            if (shared[c] != nullptr)
                writeShared(c, from[c], n);
            else
                intoRing(line[c], capacity, writeIndex, from[c], n);
        // With delay 100, written 60 and n 64, start is 40: the first 40 frames pass undelayed and
        // the last 24 come from the ring.
        const int count = start < n ? n - static_cast<int>(start) : 0;
        for (int c = 0; c < channels; ++c) {
            pass(c, n - count); // the frames before the delay is reached
            fromRing(line[c], capacity, readIndex, bufs[c] + (n - count), count);
        }
        written += n;
        read += count;
        writeIndex = wrap(writeIndex + n, capacity);
        readIndex = wrap(readIndex + count, capacity);
        return;
    }
    for (int c = 0; c < channels; ++c)
        pass(c, n);
    for (int i = 0; i < n; ++i) {
        // Writing before reading lets a delay of 0 return the very frame just stored.
        for (int c = 0; c < channels; ++c)
            line[c][writeIndex] = bufs[c][i];
        if (written >= delay) {
            for (int c = 0; c < channels; ++c)
                bufs[c][i] = line[c][readIndex];
            ++read;
            if (++readIndex >= capacity)
                readIndex = 0;
        }
        if (++writeIndex >= capacity)
            writeIndex = 0;
        ++written;
    }
    // The same frames as every line of a shared ring writes.
    for (int c = 0; c < channels; ++c)
        if (shared[c] != nullptr)
            shared[c]->filled = written;
}

// Needs setDelayInit first and n no larger than `capacity`. Both counts advance by n, so the
// backlog stays as it was.
void delayern::writeBlock(const float* const* from, int n)
{
    for (int c = 0; c < channels; ++c) {
        if (shared[c] != nullptr)
            writeShared(c, from[c], n);
        else
            intoRing(line[c], capacity, writeIndex, from[c], n);
        if (ringFrames[c] > capacity)
            line[c][capacity] = line[c][0];
    }
    written += n;
    read += n;
    writeIndex = wrap(writeIndex + n, capacity);
    readIndex = wrap(readIndex + n, capacity);
}

void delayern::prefetch(int n) const
{
    for (int c = 0; c < channels; ++c) {
        prefetchRing(line[c], capacity, writeIndex, n, true);
        prefetchRing(line[c], capacity, readIndex, n, false);
    }
}

// Ring contents stay, but reading restarts at the first frame written from here on, so old audio
// is not heard. Lines sharing a ring must be reset together to keep their counts equal.
void delayern::reset()
{
    for (SharedRing* s : shared)
        if (s != nullptr)
            s->filled = -1;
    written = 0;
    read = 0;
    writeIndex = 0;
    readIndex = 0;
}

void delayern::resetToSilence()
{
    reset();
    if (capacity <= 0)
        return;
    // Stopping at capacity - 1 keeps writeIndex inside the ring. With delay 100, written starts at
    // 100 and read at 0, so the next 100 output frames are the zeros.
    const int hold = delay < capacity ? delay : capacity - 1;
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < hold; ++i)
            line[c][i] = 0.0f;
    written = hold;
    writeIndex = hold;
}
