// The transition sample of a sound system: an application-owned clip of
// interleaved stereo floats, played once per transition into the main bus
// from the frame at which the current deck reaches its fade-out start plus
// the sample's offset.
#pragma once

struct TransitionSampler {
    float* data = nullptr; // null: no transition sample loaded
    int position = 0;      // next frame to play
    int length = 0;        // frames
    float gain = 0.333f;
    int stopped = 1;       // 1: waiting for its start point
    float offset = 0;      // seconds after the fade-out start
    int delay = 0;         // frames of the next block before the sample starts

    // No data, or every frame played.
    bool finished() const { return data == nullptr || position == length; }
};
