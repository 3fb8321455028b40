// Relative level follower: one value per frame, the smoothed short-term level
// divided by the long-term level (1 for a steady signal). The grain shift
// unit re-applies the input's contour with it.
//
// No lock of its own: the owner serialises every call. Both rings are made at
// their largest size, so window changes never allocate.
#pragma once

class ampenvelope {
public:
    static constexpr int kRing = 441000;
    static constexpr int kParams = 4;

    ampenvelope(int sampleRate, int channels);
    ~ampenvelope();
    ampenvelope(const ampenvelope&) = delete;
    ampenvelope& operator=(const ampenvelope&) = delete;

    // 0 rise time, 1 fall time (square roots of seconds), 2 short window
    // (square root of seconds), 3 long window (square root of tens of
    // seconds); 2 and 3 reset the follower when they change.
    void setParamF(int number, float value);
    void updateCoeffs();
    void reset();
    void process(float** in, float* out, int frames);

    int shortWindow() const { return shortWindow_; }
    int longWindow() const { return longWindow_; }

private:
    int sampleRate_, channels_;
    int shortWindow_ = 4;
    float* shortRing_;
    double shortSum_ = 0;
    int shortPos_ = 0;
    int longWindow_ = 4;
    float* longRing_;
    double longSum_ = 0;
    int longPos_ = 0;
    float params_[kParams] = {0.02f, 0.1f, 0.1f, 0.2f};
    float riseStep_ = 0, fallStep_ = 0;
    bool firstFrame_ = true;
    double envelope_ = 0;
};
