// Fourth-order Linkwitz-Riley split filters of one channel (splitfilthermono)
// and of several (splitfilther): a low-pass at the first frequency, a
// high-pass at the first frequency, and a band-pass made of that high-pass
// followed by a low-pass at the second frequency. zmcompress runs one as its
// optional output filter.
#pragma once

#include "core/lrsection.h"

class splitfilthermono {
public:
    explicit splitfilthermono(int sampleRate);

    // index 0 or 1; recomputes (and clears) only when the value differs.
    void setFrequency(int index, int hz);
    void reset();
    void lp(float* samples, int frames);
    void hp(float* samples, int frames);
    void hplp(float* samples, int frames);

    int frequencies[2] = {200, 800};

private:
    int sampleRate_;
    LRSection low_, high_, bandTop_;
};

class splitfilther {
public:
    splitfilther(int sampleRate, int channels);
    ~splitfilther();
    splitfilther(const splitfilther&) = delete;
    splitfilther& operator=(const splitfilther&) = delete;

    void setType(int t) { type = t; }
    void setFrequency(int index, int hz);
    // The low-pass while filterOn and type 0; nothing otherwise.
    void process(float** buffers, int frames);
    void lp(float** buffers, int frames);
    void hp(float** buffers, int frames);
    void hplp(float** buffers, int frames);
    void reset();

    bool filterOn = true;
    int type = 0;

private:
    int channels_;
    splitfilthermono* mono_[2];
};
