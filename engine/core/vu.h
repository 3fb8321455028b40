// Peak level meter with reset on read.
#pragma once

class vun {
public:
    // Looks at every 8th frame of channel 0 (and channel 1 with 2 channels).
    void process(float** buffers, int frames, int channels);
    // Returns the peak and lets the next block start a new one.
    float get();

    float peak = 0;
    bool resetPending = false;
};
