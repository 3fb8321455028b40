// Three-band multiband limiter, as far as the sound system uses it: two per
// system on the master buses.
#pragma once

class mbandlim {
public:
    mbandlim(int sampleRate, int channels);
    void process(float** buffers, int frames);
    // 0: low crossover, 1: high crossover (Hz).
    void setting(int index, int value);

    int lowCrossover = 880;
    int highCrossover = 2600;
    int sampleRate;
    int channels;
    float outputLevel = 0.7f; // gain of the band sum
    bool enabled = true;
    bool bypassmic = false;   // the microphone joins after the limiter
};
