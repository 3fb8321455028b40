// Pairs of frames for the crossovers that split two frames at a time. A
// frame left over from an odd-length call is held and opens the next call's
// first pair, so that over any run of calls every frame is split once, in
// order.
#pragma once

struct FramePairs {
    bool held = false;
    float heldFrame[2] = {};

    // Calls fn(pair) for each pair of the n frames of `channels` channels,
    // pair[c] holding the two frames of channel c.
    template <class Fn> void each(float** buffers, int channels, int n, Fn fn)
    {
        if (n <= 0)
            return;
        float pair[2][2];
        int next;
        if (held) {
            held = false;
            for (int c = 0; c < channels; ++c) {
                pair[c][0] = heldFrame[c];
                pair[c][1] = buffers[c][0];
            }
            next = 1;
        } else if (n == 1) {
            // A lone frame waits for its partner in the next call.
            hold(buffers, channels, 0);
            return;
        } else {
            for (int c = 0; c < channels; ++c) {
                pair[c][0] = buffers[c][0];
                pair[c][1] = buffers[c][1];
            }
            next = 2;
        }
        int end = n;
        if ((n - next) % 2 != 0)
            hold(buffers, channels, --end);
        fn(pair);
        for (int i = next; i < end; i += 2) {
            for (int c = 0; c < channels; ++c) {
                pair[c][0] = buffers[c][i];
                pair[c][1] = buffers[c][i + 1];
            }
            fn(pair);
        }
    }

private:
    void hold(float** buffers, int channels, int frame)
    {
        held = true;
        for (int c = 0; c < channels; ++c)
            heldFrame[c] = buffers[c][frame];
    }
};
