// Tempo detection in beats per minute.
//
// dbpm analyses one window of audio: an onset envelope from the spectral
// flux (bins 1..97) of the newest 256 samples, taken every 64 samples, onset
// peaks, a beat period clustered from the intervals between them, folded
// into 99.5..199 BPM and refined by an autocorrelation of the rectified
// signal where that moves it by less than 0.1 %.
// dbpmmulti feeds a track window by window, folds each result into the
// caller's range and answers once enough windows agree.
#pragma once

#include <cstdint>
#include <memory>

#include "vorta.h"

class RealFFT;

struct dbpm {
    float spectrum[256];
    float frame[320];
    int windowFill;
    int sampleRate;
    int length;          // samples per analysis window
    float* envelope;     // one flux value per FFT frame
    float* rectified;    // |x| of every input sample of the window
    int peaks[120];
    int peakCount;
    RealFFT* fft;
    float previousMagnitudes[97];
    float magnitudes[97];
    int envelopeCount;
    int rectifiedCount;
    bool firstFrame;
    int envelopeCapacity;
    int channels;

    void reset();
};

// dbpm_create, dbpm_delete, dbpm_filter (16-bit) and dbpm_complete are
// exported (vorta.h).
// Float input: interleaved 1: input[0] holds interleaved frames; 0: planar.
void dbpm_filter(dbpm* d, float* const* input, int start, int frames, int interleaved);
// Parts of the analysis.
void dbpm_fft(dbpm* d);
void dbpm_peak(dbpm* d);
double dbpm_creategrid(dbpm* d);
float GetWidth(const float* values, int count);
double findbpm(dbpm* d, double width);
double dbpm_autocorr_bpm(dbpm* d, double bpm);

class dbpmmulti {
public:
    dbpmmulti(int rate, int windowLength, int channels, int trackFrames);
    ~dbpmmulti();
    dbpmmulti(const dbpmmulti&) = delete;
    dbpmmulti& operator=(const dbpmmulti&) = delete;

    // A block of frames (interleaved floats if given, else 16-bit, else
    // planar). Returns the tempo once decided, else 0.
    float input(const int16_t* in16, float* const* planar, int frames, const float* interleaved);
    // Completes the last, partial window.
    float inputFinished();

    // A window's tempo made sane (not a number or above 999: 0) and folded
    // into the range: doubled while below it, then halved while above it.
    float fold(double tempo) const;
    // Stores a window's tempo; answers one that three results agree on
    // (within 1 BPM, with more than five stored also within 2), else 0.
    // A short track answers its first tempo.
    float vote(float result);

    int lowestBpm = 0;
    int highestBpm = 0;
    int samplesToSkip = 0;

private:

    dbpm* analyser_;
    int fed_ = 0;
    int windowLength_;
    int resultCount_ = 0;
    float results_[50] = {};
    bool shortTrack_;
};
