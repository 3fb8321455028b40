// The microphone state of a sound system: the input block in per-channel
// buffers, the ring the mixer pass plays it from, the fades and the input
// limiter.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/relaxed.h"

struct dcomp;

struct MicStruct {
    static constexpr int kRingFrames = 45120;

    float* ring = nullptr;          // interleaved, kRingFrames x channels
    float* buffers[2] = {};         // the current input block, per channel
    // Written by the input callback and the mixer pass, one count each.
    std::atomic<int64_t> ringWritten{0};
    std::atomic<int64_t> ringRead{0};
    bool singleChannelInput = false; // the input stream has one channel
    bool stageFlag = false;          // the microphone sounded in the last block
    int fadeIn = 0;                  // frames of fade-in left
    Relaxed<int> fadeOutRemaining = 0;  // the application starts the fade-out
    dcomp* limiter = nullptr;
    int channels = 2;
    bool recordOnly = false;
    std::atomic<bool> running{false};
    Relaxed<double> gainTarget = 0;     // set by the application
    double gain = 0;
};

MicStruct* CreateMic(int rate, int channels);
void DestroyMic(MicStruct* mic);

