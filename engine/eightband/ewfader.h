// The output fader of the eight-band engines. Changes that would click are
// parked while the fader ramps the whole output down; at the silent point the
// owner applies them and the fader ramps back up.
//
// target 0 fades out, 1 fades in, -1 is idle; phase 0 none, 1 fading out for
// a change, 2 fading back in. A new fader starts at gain 0 with target 0, so
// the first block is silent and the fader then goes idle.
#pragma once

struct ewFader {
    double gain = 0;
    double target = 0;
    int phase = 0;
    bool reached = false;
    float step;
    // Frames the ramp waits before it moves on (the gain is kept meanwhile).
    int hold = 0;

    // One ramp takes 1 / step frames: 0.69 s at 44,100 Hz.
    explicit ewFader(int sampleRate) : step(static_cast<float>(sampleRate * 7.482993197278912e-10)) {}

    // A change arrived: fade out from where the gain is (from 1 when idle).
    void start()
    {
        if (target == -1) {
            gain = 1;
            target = 0;
            phase = 1;
        } else if (target == 1) {
            target = 0;
            phase = 1;
        }
    }
    bool idle() const { return target == -1; }
    // A change at the silent point restarted delay lines: the fade back in
    // waits until they carry sound again.
    void holdWhileFading(int frames)
    {
        if (phase != 0)
            hold = frames;
    }
    // True once per arrival at the target (and clears the mark).
    bool takeReached()
    {
        if (!reached)
            return false;
        reached = false;
        return true;
    }
    // After the owner handled an arrival: fade back in after a change, else idle.
    void advance()
    {
        if (phase == 2)
            phase = 0;
        if (target == 0 && phase == 1) {
            phase = 2;
            target = 1;
        } else {
            target = -1;
            hold = 0;
        }
    }
    // Multiplies frames start .. start + n - 1 by the moving gain.
    void apply(float** buffers, int channels, int start, int n);
};
