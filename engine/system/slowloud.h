// Slow loudness leveller: lowers the gain of passages whose short-term peak
// rises above the long-term level, and brings it back slowly.
#pragma once

#include "core/relaxed.h"

class slowLoud {
public:
    slowLoud(int sampleRate, int channels);

    void setEnabled(int mode);
    // Recomputes the envelope rates from the three times.
    void upd();
    // Envelopes, held peak and gains back to 1.
    void reset();
    void process(float** buffers, int frames);

    // Times in seconds; the owner may change them (and the floor), then upd().
    double fastReleaseTime = 1;
    double slowRiseTime = 5;
    double slowFallTime = 4;
    Relaxed<bool> enabled = true;  // set by the application while the mixer pass runs
    int channels;
    int sampleRate;
    double floorLevel = 0; // 0: no floor
    double targetGain = 1;
    double appliedGain = 1;
    double gainRiseStep;             // per 8 frames: 1.0 per second
    double gainFallStep = 1.0 / 512; // per 8 frames
    double heldPeak = 1;
    double fastEnvelope = 1;
    double fastReleaseRate = 0;
    double slowEnvelope = 1;
    double slowRiseRate = 0;
    double slowFallRate = 0;
};
