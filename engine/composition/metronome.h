// The composition's metronome: a click on every beat of the current part,
// either a short generated sweep or a sound the application loads, with up
// to four overlapping clicks. The composition gives it the part's tempo and
// the composition position every block and lets it add its clicks.
#pragma once

#include <atomic>

#include "core/mallocsmallards.h"

struct metronome {
    static constexpr int kVoices = 4;
    static constexpr int kResyncDistance = 2048;  // frames a position may drift before a realignment

    metronome(int channelCount, int rate);
    ~metronome();
    metronome(const metronome&) = delete;
    metronome& operator=(const metronome&) = delete;

    void reset();
    // which 0: the tempo (0 or less runs at 120 BPM); 1: the click gain.
    void setParamF(int which, double value);
    // Aligns the beat to a composition position in frames.
    void syncStartTo(int position);
    void resetOnNextSync() { resync = true; }
    bool soundPlaying() const;
    void soundStart(int offset);
    // Adds the clicks of one block; mode 11 plays out sounding clicks and
    // starts no new ones.
    void output(float** buffers, int frames, int mode);
    // Replaces the click by 16-bit mono samples at `rate`; null restores the
    // generated click.
    void setSoundShort(const short* samples, int rate, int count);

    bool resync = true;
    int lastSync = 9999;
    int channels;
    int sampleRate;
    double beatFrames;
    double beatPhase = 0;
    double bpm = 120;
    std::atomic<double> volume{1.0};
    float* sound = nullptr;
    int soundFrames = 0;
    int voices[kVoices] = {-1, -1, -1, -1};
    mutex* lock;

    // The generated click at `rate`, or null when it cannot be made.
    static float* makeSoundProgrammatically(int rate, int& frames);
};
