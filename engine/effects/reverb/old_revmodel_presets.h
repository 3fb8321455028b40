// The presets of the older reverb model: three for kind 1 and three shared by
// kinds 2 and 0.
#pragma once

struct old_revpreset {
    int combCount;
    int allpassCount;
    float roomScale, roomOffset, roomExponent;
    float presetWetScale;
    // All-pass layout in stereo and in mono (1 = separate chains).
    int allpassLayoutStereo, allpassLayoutMono;
    float lengthScale;
    float allpassFeedback;
    float spreadMultiplier[2];  // all entries, even entries
    float headFactor[2];        // read-head depth factors
    float shapeV;               // second-envelope shape (kind 1)
    int stageCount[3];
    int bandDelay[3];           // at 44100 Hz
    // Comb lengths; presets with odd lengths made from their neighbours list
    // only the even ones here (oddFromEven).
    int combTuning[21];
    bool oddFromEven;
    int allpassTuning[12];
    float lfoTimeA[3], lfoTimeB[3], tapDepth[3];
    float sweepTimeA[3], sweepTimeB[3];
    float sweepLow[3], sweepHigh[3], sweepDepth[3];
    float qHigh[3], qLow[3];
};

// kind1: the presets of kind 1, else those of kinds 2 and 0. Null outside 0..2.
const old_revpreset* old_revpresetFor(bool kind1, int number);
// The comb lengths of a preset, odd ones filled in where the preset asks.
void old_revpresetCombs(const old_revpreset& p, int* tuning);
// Comb and all-pass spread tables before the preset's multipliers.
extern const float old_revCombSpread[20];
extern const float old_revAllpassSpread[12];
