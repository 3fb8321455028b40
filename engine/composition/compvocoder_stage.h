// The stages of the multiband vocoder: the band splitter (three fourth-order
// Linkwitz-Riley crossovers), the sliding-mean normaliser and the per-band
// envelope stage with its block pitch shifter. Everything runs inside
// compVocoder::outputPaste under the vocoder's lock and allocates nothing
// after construction.
#pragma once

struct compVocoderEq {
    static constexpr int kRing = 88200;
    static constexpr int kCrossovers = 3;
    static constexpr int kBands = 4;

    // input: the vocoder's rings of one input; bands: [band][channel].
    compVocoderEq(int channelCount, double rate, float** input, float* (*bands)[2]);

    void reset();
    // Filters the input frames from `processed` up to `target`.
    void process();

    int channels;
    int processedChannels;
    double sampleRate;
    int crossoverCount = kCrossovers;
    int bandCount = kBands;
    int target = 0;
    int processed = 0;
    float* inputRings[2] = {};
    float* bandRings[kBands][2] = {};
    double frequencies[kCrossovers] = {220, 440, 880};
    // [crossover][0 low-pass, 1 high-pass]: a0..a4 and b1..b4.
    double a[kCrossovers][2][5] = {};
    double b[kCrossovers][2][5] = {};
    // [crossover][filter][channel]: the last four inputs and outputs.
    float x[kCrossovers][2][2][4] = {};
    float y[kCrossovers][2][2][4] = {};

private:
    float step(int crossover, int filter, int channel, float in);
};

// Mean of the last `length` absolute values, mixed with 1 by `amount`; the
// inverse gives a level-following gain of at most 80.
class slidingNormalize {
public:
    static constexpr int kRing = 88200;
    static constexpr int kMaxLength = 44100;  // the longest window the settings give

    slidingNormalize();
    ~slidingNormalize();
    slidingNormalize(const slidingNormalize&) = delete;
    slidingNormalize& operator=(const slidingNormalize&) = delete;

    // Takes a new length into use (resetting); the buffers are made at
    // construction for the longest window, so nothing allocates here.
    void realloc_test();
    void reset();
    // gains[i] for ring frames from .. from + count - 1.
    void process(float** rings, int from, int count, int channelCount);
    // Pushes the slope of one frame; returns the mixed mean (0 while off).
    float addSample(float a, float b, int channelCount);

    float* window;
    float* gains;
    float sum = 0;
    float amount = 0;
    int seen = 0;
    int position = 0;
    int length = 0;
    int allocatedLength = 0;
    float mean = 0;
    float currentSlope = 0;

private:
    float push(float v);
};

class compVocoderEnvelope {
public:
    static constexpr int kRing = 88200;
    static constexpr int kSteps = 13;
    static constexpr int kSegments = 2000;

    compVocoderEnvelope(int channelCount, float** carrier, float** modulator, float** target, float** work,
                        float** out);
    ~compVocoderEnvelope();
    compVocoderEnvelope(const compVocoderEnvelope&) = delete;
    compVocoderEnvelope& operator=(const compVocoderEnvelope&) = delete;

    void reset();
    // The sample loop over n frames of the band rings from the input position:
    // into the vocoder's output (toWork false) or into the work ring.
    void processSamplesModulus(int n, int committed, bool toWork);
    // Block settings for a band whose upper edge is `upper` Hz.
    void updateBlockParams(double upper, int rate, float size, float equal, float fadeIn, float fadeOut);
    bool processBlock();
    void correlation(float** rings);
    void signSwitchPositions(int n);

    // Settings (derived by compVocoder::updateParams).
    int channels;
    int processedChannels;
    float wet = 0, ownDry = 0, otherDry = 0;
    float carrierGain = 0, modulatorGain = 0, soloGain = 1;
    float attackRate = 0, releaseRate = 0, slightAttackRate = 0, slightReleaseRate = 0, slightScale = 0;
    float attackStep = 0, releaseStep = 0;
    slidingNormalize carrierNorm, modulatorNorm, slopeNorm;

    // Follower state.
    float state[2] = {};
    float previousModulator[2] = {};
    float slope[2] = {};
    float slopeMean = 0;
    float slightFactor = 0;

    float* carrierRings[2];
    float* modulatorRings[2];
    float* target[2];
    float* workRing[2];
    float* outRing[2];
    float* envelope;
    int inputPosition = 0;

    // Block processor (pitch shifting).
    int blockLength = 64;
    float overlap = 16;
    float fadeInLength = 16;
    float fadeInSlope = 1.0f / 16;
    float fadeOutSlope = 1.0f / 16;
    float rate = 1;
    float centreRate = 1, amplitudeCentre = 1, slopeBelow = 0, slopeAbove = 0;
    float minRate = 0.1f, maxRate = 1;
    float dryWet = 1, passGainA = 0, passGainB = 0;
    int available = 0;
    int outWrite = 0;
    int writtenUpTo = 0;
    int outRead = 0;
    // Key detection.
    int sampleStep = 1;
    float findCycles = 0;
    float glideStep = 1;
    float scoreThreshold = 0;
    float keyRelease = 1;
    float peakDecay = 0.5f;
    float keyAmountCM = 0, keyAmountMod = 0;
    float weights[kSteps] = {};
    float levels[kSteps] = {};
    float scores[kSteps] = {};
    float peak = 0;
    double smoothedRatio = 1;
    // Sign-switch resynthesis.
    float keepShare = 0, minSegmentRatio = 0.125f, maxSegmentRatio = 1;
    float* signBuffer[2];
    double lowerEdge = 110, upperEdge = 220;

private:
    void sampleLoop(int from, int count, int targetStart, bool toWork);
    int scanSegments(int scan, float* ring, int start, int n, float& accumulator);
    int keepSegments(int scan, int count);

    // Segment lists of the two scans.
    int* segPos[2];
    float* segAmp[2];
    float* rankAmp[2];
    int* rankIndex[2];
    int* kept[2];
};
