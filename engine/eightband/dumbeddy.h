// The reduced eight-band engine, processing object of the "Vo Rezezu" effect:
// a multiband look-ahead gain. The input is split into eight, six or four
// bands; each band's gate ducks or lifts the band while its level is above the
// band's threshold; the gated bands are added onto the dry signal, which is
// delayed by the same look-ahead and scaled by 1 - wet.
//
// Changes that would click (look-ahead, hold, parameter 25, every integer
// parameter call and any change while a fade runs) are parked and applied at
// the silent point of a fade of the whole output. No locks; the owner
// serialises every call.
#pragma once

#include "eightband/ewfader.h"

class delayern;
class dumeightBandSplit;
class dumshifts;

class dumbeddy {
public:
    static constexpr int maxBands = 8;
    static constexpr int paramCount = 30;

    dumbeddy(int sampleRate, int channels, int bandCount);
    ~dumbeddy();
    dumbeddy(const dumbeddy&) = delete;
    dumbeddy& operator=(const dumbeddy&) = delete;

    // The effect's entries; flag non-zero applies at once.
    void setParamEff(int index, double value, int flag);
    void setiParamEff(int index, int value, int flag);
    void setParam(int index, double value);
    void setiParam(int index, int value);
    // Channel mode (index 1): 0 stereo, 1 mono.
    void setParamTI(int index, int value, int flag);
    void paramsApply();
    void param1s();
    // Once before every process: pending update requests and the fader.
    void toss();
    void process(float** buffers, int n);
    void resetFader(float** buffers, int start, int n) { fader.apply(buffers, channels, start, n); }
    // flag 0 also applies parked values.
    void reset(int flag);
    void update();
    // 1 recompute, 2 reset and recompute; keeps the larger request.
    void updateresetset(int level);
    void updateresettest();
    void setPreset(int p);
    void setQuality(int);
    // Display level 0..1 of a band, relative to a slowly moving scale.
    double getDispValue(int band);

    int sampleRate;
    int channels;
    int preset = -1;
    dumeightBandSplit* crossover;
    dumshifts* bands[maxBands] = {};
    int builtBands;
    int bandCount;
    int activeBands;
    delayern* dryDelay;
    int storedLookahead = 0;
    double stored[paramCount] = {};
    float pendingFloat[paramCount];
    int pendingInt[paramCount];
    double wet = 0, dryGain = 1;
    double lowCornerKnob = 0, spreadKnob = 0, spreadTriangle = 0;
    double lastCorners[3] = {};
    double lengthA = 0, lengthB = 0;
    int minLength, lengthSpan;
    ewFader fader;
    bool immediate = true;
    int updateRequest = -1;
    bool forceCorners = false, forceRestart = false;
    float sharedPeak = 0;
    double latestLevel[maxBands] = {};
    double heldLevel[maxBands] = {};
    double shownLevel = 0, displayScale = 0;

    bool loudGiven[5] = {};

private:
    void setCorners(const double f[3]);
    void applyLoudLevel(int index);
};
