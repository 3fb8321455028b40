// Streaming resampler of planar blocks by a factor that may change from block
// to block: the factor is the number of input frames consumed per output
// frame (above 1 shortens the stream). The general path keeps the input in a
// ring per channel and interpolates with a four-point cubic for factors up to
// 1, or averages with linear interpolation above 1 (the kernel dres). With
// `fast` set and a factor up to 1 it interpolates linearly between
// consecutive input frames instead. The output is continuous for any
// sequence of block sizes. Nothing allocates after construction.
#pragma once

struct dres {
    static constexpr int kMaxChannels = 8;

    // Read position within the current frame, carried from call to call.
    double fraction = 0.0;
    float previous[kMaxChannels] = {};  // the frame before the ring's first frame
    float factor = 1.0f;                // at least 0.04
    float inverse = 1.0f;
    int whole = 1;                      // integer part of the factor
    float part = 0.0f;                  // fractional part of the factor
    int channels = 1;
    int leftover = 0;                   // frames the next call must keep
    int capacity = 0;

    // One pass over `available` ring frames; returns the frames written.
    int res(float** ring, float** out, int available, int outLimit);
};

dres* dres_create(int channels);
void dres_setfactor(dres* kernel, float factor);
void dres_delete(dres* kernel);

class resa {
public:
    // channels 1..8; each ring holds 2 x block + 278 frames. The mode is not used.
    resa(int channels, int block, int mode);
    ~resa();
    resa(const resa&) = delete;
    resa& operator=(const resa&) = delete;

    void reset();
    // Works on the first n of the channels it was built for (and its kernel too).
    void setChansT(int n);
    // Returns the frames written to out; an output limit of -1 takes as many
    // as the input allows. A call that brings more input than the rings can
    // hold is worked through in parts; only input that cannot be stored
    // because the output limit holds the rings full is dropped.
    int resample(float** in, float** out, float factor, int inFrames, int outLimit);

    int capacity;
    int outputCount = 0;
    double position = 0.0;  // linear path
    float lastLeft = 0.0f, lastRight = 0.0f;
    bool fast = false;      // set by the owner: linear interpolation for factors up to 1
    dres* kernel;
    float factor = 1.0f;
    int channels;
    int allocatedChannels;
    float* rings[dres::kMaxChannels] = {};
    int stored = 0;
    bool fresh = true;      // true after reset until the next resample

private:
    int linear(float** in, float** out, float step, int inFrames, int outLimit);
};
