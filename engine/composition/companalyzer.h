// The silence analyzer: renders one composition part offline, block by
// block, and marks where sound starts (kind 0) and where silence starts
// (kind 1). Marker positions count frames from the start of the pass, the
// first frame counting as 1. It has no lock: it runs on the caller's thread
// while the composition is kept out of normal playback.
#pragma once

struct clPart;

struct companalyzer {
    static constexpr int kWindow = 15000;
    static constexpr int kMarkers = 9999;
    static constexpr int kBlock = 4096;

    explicit companalyzer(int rate);
    ~companalyzer();
    companalyzer(const companalyzer&) = delete;
    companalyzer& operator=(const companalyzer&) = delete;

    void reset();
    void setParamF(int index, float value);
    void paramsUpdated();
    void inputClPart_reset(clPart* part);
    // Analyses the next block; 0 when the pass is complete, otherwise the
    // number of silence markers so far, at least 1.
    int inputClPart(clPart* part);
    // One frame; false once the analysis of the pass has ended.
    bool input_silencemarkers(float left, float right);
    void silencemarkers_maxwaitafter_apply();
    int silenceMarkerCount() const;

    int mode = 0;
    int channels = 2;
    int sampleRate;
    double window[kWindow] = {};
    int windowLength = 1;
    int windowCount = 0;
    int windowPosition = 0;
    double windowSum = 0;
    double level = 0;
    int framesSeen = 0;
    unsigned* markerPositions;
    unsigned* markerKinds;
    int markerCount = 0;
    int passPosition = 0;
    float* renderBuffers[2] = {};
    bool lastBlock = false;

    // Parameters.
    float silenceThreshold = 0;
    float resetThreshold = 0;
    float soundThreshold = 0;
    float startThreshold = 0;
    float startRelease = 0;
    int longestPreRoll = 0;
    int shortestSilence = 0;
    int shortestSound = 0;
    int longestSound = 0;
    int wait = 0;
    int shiftBack = 0;

    // Detection state.
    bool preArmed = false;
    int preStart = 0;
    bool soundOn = false;
    int soundLength = 0;
    int lastSoundStart = 0;
    bool inSilence = false;
    int silenceStart = 0;
    int silenceFrames = 0;
    bool silenceMarked = false;
    int waitLeft = 0;
    double waitLowest = 0;
    int pendingShift = 0;
    int shiftIndex = 0;

private:
    void append(unsigned position, unsigned kind);
};
