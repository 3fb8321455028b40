// The composition vocoder: combines two inputs, A and B, into one output
// block by block. Mode 0 is the multiband envelope vocoder (A the carrier, B
// the modulator, split into four octave bands); mode 1 the multiply mode (a
// mix of both inputs and of the louder of their samples).
//
// A host (a composition part, or a sound system's decks C and D) calls per
// block addInputs_Begin, addInput once per input with the same frame count,
// then outputPaste. The block calls, allocation, mode changes and resets run
// under the vocoder's lock; the parameter tables and the enabled flag are
// written without it from the application's thread, one cell at a time.
#pragma once

#include <atomic>

#include "core/mallocsmallards.h"

struct compVocoderEq;
class compVocoderEnvelope;

struct compVocoder {
    static constexpr int kRows = 20;
    static constexpr int kColumns = 50;
    static constexpr int kRing = 88200;  // frames of every ring and output buffer
    static constexpr int kBands = 4;
    static constexpr int kForced = 10;   // updateParams argument of a forced update

    compVocoder();
    ~compVocoder();
    compVocoder(const compVocoder&) = delete;
    compVocoder& operator=(const compVocoder&) = delete;

    // ---- application side ----
    void setMode(int newMode);
    void setParamF(int row, int column, float value);
    void setParamI(int row, int column, int value);
    void setEnabled(int value);

    // ---- host side ----
    void allocateWM(int channelCount, int rate);
    void unallocateWM();
    void resetWM();
    // The argument is not used (hosts of the sound system pass 0).
    void addInputs_Begin(int = 0);
    void addInput(float** buffers, int frames, int start);
    bool inputsDone() const { return inputsAdded >= inputCount && inputCount > 0; }
    void outputPaste(float** destination, int start);

    // A sound system that takes the vocoder allocates it for its bus; a mode
    // change, which unallocates, then allocates it again for that system.
    void attachSystem(int channelCount, int rate);
    void detachSystem();

    // ---- inside, under the lock ----
    void allocate(int channelCount, int rate);
    void unallocate();
    void reset();
    void updateParams(int force);
    void calculateLatency();
    void process();
    void process_mode_multiply();
    void process_mode_multibandenvelope();
    void allocate_mode_multibandenvelope();
    void init_mode_multibandenvelope();
    void unallocate_mode_multibandenvelope();
    void modemultiband_updateFreqs();
    void markParamsStale();

    float paramF(int row, int column) const;
    int paramI(int row, int column) const;

    int mode = -1;
    std::atomic<int> enabled{0};
    mutex* lock;
    float fparams[kRows][kColumns] = {};
    int iparams[kRows][kColumns] = {};
    float prevF[kRows][kColumns] = {};
    int prevI[kRows][kColumns] = {};
    int inputCount = 0;
    int bandCount = 0;
    int crossoverCount = 0;
    int channels = 0;
    int outChannels = 0;
    int sampleRate = 0;
    float* inputRings[2][2] = {};  // [input][channel]
    int ringWrite = 0;             // frames written since the last reset
    int blockFrames = 0;
    int inputsAdded = 0;
    float* output[2] = {};
    std::atomic<int> latency{0};
    bool primed = false;
    bool allocated = false;
    bool ready = false;
    float multiplyGains[3] = {};  // Dry A, Dry B, Wet
    float outputGain = 0;
    bool pitchShifting = false;
    float bandFreqs[kBands] = {};
    double bandLow[kBands] = {};
    double bandHigh[kBands] = {};
    bool frequenciesSet = false;

    // Mode 0 objects.
    compVocoderEq* splitters[2] = {};
    float* bandRings[2][kBands][2] = {};  // [input][band][channel]
    compVocoderEnvelope* stages[kBands] = {};
    float* workRings[kBands][2] = {};
    float* outRings[kBands][2] = {};

    // The sound system that holds the vocoder (0 channels: none).
    int systemChannels = 0;
    int systemRate = 0;
};
