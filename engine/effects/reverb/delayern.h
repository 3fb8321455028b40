// A delay line of one or two channels whose delay can be cut down block by
// block. The delay it gives is the backlog of frames written but not yet read:
// it builds up while fewer than `delay` frames have been written since the
// last reset and is only ever shortened by setDelay, so the line never repeats
// or skips audio while it runs.
#pragma once

#include <cstdint>

class delayern {
public:
    // A ring that lines delaying the same input share (share): they hold the
    // same frames at the same places as long as they have one capacity, are
    // reset together and run the same blocks, so only the first of them to
    // run a block writes it. `filled`: the count of frames written into the
    // ring so far, as the lines count them (-1 after a reset).
    struct SharedRing {
        float* frames = nullptr;
        int size = 0;
        int64_t filled = -1;
    };

    explicit delayern(int channels);
    ~delayern();
    delayern(const delayern&) = delete;
    delayern& operator=(const delayern&) = delete;

    // Resets the counters and gives each channel a ring of maxDelay + extra
    // frames and one more place; a ring of that size reserved before is
    // reused.
    void setDelayInit(int maxDelay, int extra);
    // Makes each channel's ring hold at least `frames` frames.
    void reserve(int frames);
    // Asks for a delay of d frames; a backlog above d + blockLength is cut.
    void setDelay(int d, int blockLength);
    // As setDelay with d = maxDelay x fraction and no block allowance.
    void setDelayf(float fraction);
    // Delays frames first .. first + n - 1 of every channel in place.
    void process(float** bufs, int n, int first);
    // As process on bufs holding a copy of from[c] (from[c] may be bufs[c]):
    // saves the copy where many lines delay the same input.
    void processFrom(const float* const* from, float** bufs, int n);
    // As processFrom where every one of the n frames is read back from the
    // ring (the backlog stays), without copying them out: the caller reads
    // them from the ring itself. A copy of the ring's first frame stands after
    // its last, where the ring has room for it.
    void writeBlock(const float* const* from, int n);
    // Fetches into the caches the frames the next n processed frames write
    // and read.
    void prefetch(int n) const;
    // Channel c uses `ring` instead of its own ring (null: its own again).
    // The lines sharing a ring must delay one input on that channel and be
    // given one capacity below the ring's size (setDelayInit after share).
    // Returns whether the ring is in use.
    bool share(int c, SharedRing* ring);
    // Restarts the counters; the requested delay stays.
    void reset();
    // x modulo size, in [0, size): without a division where x lies within a
    // ring's length of the ring, as ring positions stepped by a block do.
    static int wrap(int64_t x, int size)
    {
        if (x >= 0 && x < size)
            return static_cast<int>(x);
        if (x >= size && x - size < size)
            return static_cast<int>(x - size);
        if (x < 0 && x + size >= 0)
            return static_cast<int>(x + size);
        const int64_t r = x % size;
        return static_cast<int>(r < 0 ? r + size : r);
    }
    // As reset, with the line holding `delay` frames of silence: the output
    // starts delayed instead of passing the first frames undelayed.
    void resetToSilence();

    int delay = 0;
    float* line[2] = {nullptr, nullptr};
    int channels;
    // Frames written and read since the last reset. They are 64 bits wide so
    // that they cannot overflow however long the line runs.
    int64_t written = 0;
    int64_t read = 0;
    int writeIndex = 0;
    int readIndex = 0;
    int capacity = 0;
    int maxDelay = 0;
    int ringFrames[2] = {0, 0};
    SharedRing* shared[2] = {nullptr, nullptr};

private:
    void cutBacklog(int limit);
    // Writes the next n frames of channel c into its shared ring from
    // writeIndex on, unless another line of the ring wrote them already.
    void writeShared(int c, const float* from, int n);
    // The line's own rings.
    float* owned[2] = {nullptr, nullptr};
    int ownedFrames[2] = {0, 0};
};
