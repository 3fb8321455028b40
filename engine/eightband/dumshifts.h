// One band of the reduced eight-band engine: a look-ahead level-triggered
// gain. The reduced crossover writes the band's signal into the input ring;
// once per block the gate moves the block through its gain envelope into the
// output ring, watching the level `lookahead` samples ahead of the sample it
// reads. While the level is above the threshold the envelope moves toward the
// loud level (below 1 ducks the band, above 1 lifts it); after it has stayed
// below for hold + look-ahead samples the envelope returns toward 1.
//
// Rings are 57600 floats per channel. The counters are rebased by whole ring
// lengths once they pass 158,760,000, so they stay far from overflow however
// long the band runs. No locks; the owner serialises every call.
#pragma once

class dumshifts {
public:
    static constexpr int ringSize = 57600;
    static constexpr int rebaseAbove = 158760000;

    // kind is kept for the owner's bookkeeping only.
    dumshifts(int sampleRate, int channels, int kind);
    ~dumshifts();
    dumshifts(const dumshifts&) = delete;
    dumshifts& operator=(const dumshifts&) = delete;

    // Channels gated and added (1 or 2; never more than allocated).
    void setChansOutT(int n) { chansOut = n; }
    // The band always runs at the full sample rate; nothing to do.
    void setsrQual(int) {}
    // Threshold from a 0..1 amount: 0.004 at 0, 1 at 0.5, 2 at 1.
    void setAmountN(double a);
    // Re-applies the stored amount (the reduced engine has no LFO offset).
    void setLFOPos(double) { setAmountN(storedAmount); }
    void setGain(double g);
    void setdw(double w);
    // Loud level from 0..1: 0.01 at 0, 1 at 0.5, 4 at 1.
    void setLoudAmp(float x);
    void setSmoin(float x);
    void setSmout(float x);
    // True when len differs from the last length (which it then stores).
    bool setLength(int len);

    // Closes the gate, returns the envelope to 0 and restarts the counters.
    void reset();
    // Restarts the counters; rings and gate state stay.
    void lenReset();

    // Gates n samples from the input ring into the output ring; false (and
    // nothing changes) when fewer than n + lookahead samples are waiting.
    bool tryProcessThresh(int n);
    bool effOutputDone(int n) const;
    void outputAddMute(float** buffers, int n, float& peak);
    void outputAddStEff(float** buffers, int first, int n, int engineChannels, float& peak);
    void outputAddStEffDisp(float** buffers, int first, int n, float& peak) const;
    void outputAddSt(float** buffers, int first, int n, int engineChannels);
    void outputAddStS(float** buffers, int first, int n);
    void outputAddStM(float** buffers, int first, int n);

    int sampleRate;
    int channels;  // allocated
    int chansOut;
    float* inRing[2] = {nullptr, nullptr};
    float* outRing[2] = {nullptr, nullptr};

    int inCount = 0;
    int inWriteIdx = 0;
    int gateReadCount = 0;
    int outWriteCount = 0, outWriteIdx = 0;
    int outReadCount = 0, outReadIdx = 0;

    int startThreshold = 0;
    int lookahead = 0;
    int holdTime = 0;
    int holdCounter = 0;
    bool open = false;
    float envelope = 0;
    float loudLevel = 1;
    float restLevel = 1;
    float attackStep, releaseStep;
    float threshold = 1;
    double storedAmount = 0;
    float detectorGain = 1;
    float gainSetting = 1;
    float wetFactor = 1;
    float outputGain = 1;
    float gateGain = 1, excess = 0;
    float gateBaseGain = 1;
    int lastLength = 0;

private:
    void rebaseOutput();
};
