// Waveform overview of a decoded file or a recording: one point per 80 frames
// at 44.1 kHz (551.25 points per second at any rate), each the sum of the
// frames' levels. Read at any zoom through a read rate, with a start
// position, an optional cut-off and fades, normalised to the file's level;
// and used to find where the audio starts and ends.
//
// One thread writes (the one that decodes or records); others read, seek
// and detect at the same time and see the points written so far.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class dispresample {
public:
    dispresample(int rate, unsigned length, int channels, bool halfRate);
    ~dispresample();
    dispresample(const dispresample&) = delete;
    dispresample& operator=(const dispresample&) = delete;

    void reset();
    // Frames to grow to when a growing write runs out of room.
    void setGrowBounds(unsigned bound1, unsigned bound2);

    // Writing: count frames, from planar channels, else interleaved floats,
    // else 16-bit samples. Stops at the capacity.
    void write(const int16_t* frames16, int count, const float* interleaved, float* const* planar);
    // Interleaved floats; grows the points first when they may run out.
    void writefloat(const float* interleaved, int count);
    // The overview ends at frames (the file's real length).
    void fend(int frames);

    void setreadrate(float rate);
    float getreadrate() const { return readRate; }
    void seekread(float seconds);
    // The next value, 0 .. 1; mode 1 leaves out the cut-off, fades and renormalising.
    float read(int mode);
    float readnorm();
    void renormalize(float rate);
    // which 0: value / 2 reads span the whole overview.
    void setint(int which, int value);
    // which 0: cut-off; 1: fade-out; 2: fade-in; in seconds (-1: none).
    void setfloat(int which, float seconds);

    float getstart(float fraction, float window);
    float getend(float fraction, float window);
    float correlateend(float at, float halfWidth, float length, float otherAt, dispresample* other);

    float pointsPerSecond() const { return static_cast<float>(pointRate) / framesPerPoint; }
    int points() const { return pointCount.load(std::memory_order_acquire); }
    int capacityPoints() const { return capacity; }
    float point(int k) const;

private:
    float level16(const int16_t* frames, int i) const;
    void addLevel(float c);
    bool addLevels(const float* levels, int n);
    void refreshNorm();
    float windowMean(int i, float window, int bound) const;
    void allocMore();

    int capacity = 0;
    int pointRate = 0;
    float* pointData = nullptr;
    int allocated = 0; // points in pointData
    float framesPerPoint = 80;
    float readRate = 1;
    float readRateInverse = 1;
    std::atomic<int> pointCount{0};
    int readPosition = 0;
    float pointPeak = 0;
    float pointTotal = 0;
    int pointTotalCount = 0;
    float normGain = 0;
    int pointChannels = 1;
    float writeSum = 0, writeFraction = 0;
    float readSum = 0, readFraction = 0;
    float cutoff = -1;
    float fadeOutLength = -1, fadeOutInverse = 1, fadeOutGain = 1;
    float readStart = 0;
    float fadeInLength = -1, fadeInInverse = 1, fadeInGain = 1;
    bool halfRate = false;
    float renormGain = 1;
    float renormMix = 1;
    float renormKey = 0;
    unsigned coveredFrames = 0;
    unsigned growBound1 = 0, growBound2 = 0;
    float pointResolution = 80;
    // Held while the points move to a larger array, and by every reader.
    mutable std::mutex pointsLock;
};
