// Transient follower: one control value per frame that rises from 0 to 1
// when the short-term level jumps above an adaptive threshold and above a
// multiple of the long-term level, holds, and falls back to 0. The multiband
// stretcher runs it on its top band.
//
// No lock of its own: the owner serialises every call. Its rings are made at
// their largest sizes, so parameter changes never allocate.
#pragma once

class thresholdenvelope {
public:
    static constexpr int kParams = 9;
    static constexpr int kFadeIn = 2048;

    thresholdenvelope(int sampleRate, int channels);
    ~thresholdenvelope();
    thresholdenvelope(const thresholdenvelope&) = delete;
    thresholdenvelope& operator=(const thresholdenvelope&) = delete;

    // 0 short window, 1 long window (both reset the follower when changed),
    // 2 rise time, 3 fall time, 4 hold time, 5 threshold ratio / 4, 6 rise
    // limit, 7 fall limit, 8 threshold speed.
    void setParamF(int number, float value);
    void updateCoeffs();
    void reset();
    // One envelope value per frame of in (1 or 2 channels) into out.
    void process(float** in, float* out, int frames);
    void apply(float** values, const float* envelope, int frames) const;

    int shortWindow() const { return shortWindow_; }
    int longWindow() const { return longWindow_; }
    int holdLength() const { return holdLength_; }

private:
    int maxShort_, maxLong_;
    int sampleRate_, channels_;
    int shortWindow_ = 4;
    float* shortRing_;
    double shortSum_ = 0;
    int shortPos_ = 0;
    bool shortNotFull_ = true;
    int fadeIn_ = kFadeIn;
    int longWindow_ = 4;
    bool longFull_ = false;
    float* longRing_;
    double longSum_ = 0;
    int longPos_ = 0;
    float params_[kParams];
    float ratio_ = 1.25f;
    float riseLimit_ = 0, fallLimit_ = 0, thresholdStep_ = 0, riseStep_ = 0, fallStep_ = 0;
    int holdLength_ = 0;
    double envelope_ = 0;
    double threshold_ = 0;
    int riseCount_ = 0, holdCount_ = 0, fallCount_ = 0;
    int attack_ = -1;      // -1 idle or falling, 0 rising, 1 held
    int fallMarker_ = -1;  // -1 after a rise, 0 falling, 1 reached zero
};
