// Phaser: a chain of first-order all-pass stages whose shared break frequency
// a sine LFO sweeps, with feedback from the chain's output to its input.
// `dphas` wraps one Phaser per channel as the "Phaser" effect type; the band
// shifters of the eight-band engine run Phaser objects of their own.
#pragma once

class Phaser {
public:
    // One first-order all-pass section: y = -a1 x + z, z = a1 y + x.
    struct AllpassDelay {
        float a1 = 0.0f;
        float z = 0.0f;

        void Delay(float d) { a1 = (1.0f - d) / (1.0f + d); }
        float Update(float x)
        {
            float y = -a1 * x + z;
            z = a1 * y + x;
            return y;
        }
        void reset() { z = 0.0f; }
    };

    static constexpr int maxStages = 20;

    AllpassDelay stages[maxStages];
    float minimum = 0.0f;        // lower sweep point, fraction of half the rate
    float maximum = 0.0f;        // upper sweep point, fraction of half the rate
    float feedback = 0.7f;       // chain output fed back into its input
    float lfoPhase = 0.0f;       // radians, 0 to 6.28318
    float lfoIncrement = 0.0f;   // radians per sample
    float depth = 1.0f;          // gain of the chain output added to the dry sample
    int stageCount = 1;          // 1 to 20
    float sampleRate;            // Hz; the band shifter writes a reduced rate here
    float feedbackMemory = 0.0f; // last chain output

    explicit Phaser(float sampleRate);

    void Range(float lowHz, float highHz);
    // low and high 0 to 1: low 100 to 2500 Hz, high from there up to 3500 Hz.
    void LowHigh(float low, float high);
    void Rate(float hz);
    void Feedback(float value) { feedback = value; }
    void Depth(float value) { depth = value; }
    // Clamped to 1 to 20, the stages there are.
    void Stages(int count);
    float Update(float x);
    // As Update, with the sweep phase taken from an outside LFO value (0..1
    // is one cycle) instead of the phaser's own.
    float UpdateWPos(float lfoValue, float x);
    // Clears the signal state and the LFO phase; the settings stay.
    void reset();

private:
    // One sample through the stages at break point d, with feedback.
    float runStages(float d, float x);
};

// The "Phaser" effect's processing object: one Phaser per channel.
struct dphas {
    float sampleRate;
    float depthValue = 0.0f; // parameter 0
    float feedback = 0.0f;   // parameter 2
    float low = 0.0f;        // parameter 4
    float high = 0.0f;       // parameter 5
    float depthScale = 0.0f; // parameter 1
    float rate = 0.0f;       // parameter 3, Hz
    int reserved = 0;
    int channels;
    Phaser* phasers[2] = {nullptr, nullptr};

    void reset();
    // Tail in frames: one second per 0.01 of feedback above 0.95, and at
    // least as long as the feedback loop takes to ring down to 0.00025.
    int taillen() const;
};

// Null when memory runs out. channels is 1 or 2.
dphas* dphaser_create(int sampleRate, int channels);
void dphas_delete(dphas* record);
// 0 depth, 1 depth scale, 2 feedback, 3 rate (Hz), 4 low, 5 high.
void dphas_setvalue(dphas* record, int index, float value);
// Stage count of every channel; the index is not looked at.
void dphas_setivalue(dphas* record, int index, int value);
// Input and output may be the same buffers.
void dphas_process(dphas* record, float** in, float** out, int frames);
