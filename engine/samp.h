// The sampler as the mixer pass sees it: ten samplers per sound system, each
// with a ducking gain ramp on the bus and a block of its own sound.
#pragma once

class effChain;

class sampler {
public:
    // Renders the sampler's block into scratch; true when it produced sound.
    bool process(float** scratch, int frames);

    effChain* chain = nullptr; // the sound system's slot chain of this sampler
    double gain = 1;           // ducking of the bus: current and target
    double targetGain = 1;
};

// A sample clip played by itself (the transition sample's preview).
class SamplerItem {};
