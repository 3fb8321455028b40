// The delay-line cells the reverbs are built from: a damped feedback comb and
// a Schroeder all-pass (which can also run as a cookbook biquad all-pass).
//
// setbuffer(n) reserves n + 200 samples; setbuffersize(size, spread, ...)
// then chooses the active length inside that reservation as size / 3000 of
// the first n samples, plus spread x 200 samples on the right-hand member of
// a stereo pair, so lengths can move while audio runs without reallocating.
// One channel per object; the owner serialises every call. An object whose
// reservation failed has no buffer and must not be processed.
#pragma once

namespace rbj {
class AllPass;
}

class comb {
public:
    comb() = default;
    ~comb();
    comb(const comb&) = delete;
    comb& operator=(const comb&) = delete;

    void setbuffer(int n);
    // Keeps the contents and the position.
    void setbuffersize(float size, float spread);
    void mute();
    void setdamp(float d);
    float getdamp() const { return damp1; }
    void setfeedback(float g) { feedback = g; }
    float getfeedback() const { return feedback; }
    float process(float x);
    void processBuffer(float* samples, int n);

    int spreadSide = 0;  // 1: the right-hand member of a stereo pair
    float lastInput = 0, lastOutput = 0;
    float feedback = 0;
    float filterStore = 0;  // the damping low-pass in the feedback path
    float damp1 = 0, damp2 = 1;
    float* buffer = nullptr;
    int allocated = 0;
    int length = 0;
    int pos = 0;
};

class allpass {
public:
    allpass();
    ~allpass();
    allpass(const allpass&) = delete;
    allpass& operator=(const allpass&) = delete;

    void setbuffer(int n);
    void setbufferN() { setbuffer(500); }
    // Mode 0: the length (the line is cleared and restarted); mode 1: the
    // biquad's frequency and Q. Nothing when size and spread are unchanged.
    void setbuffersize(float size, float spread, float q);
    void resetbuffersize();
    void muten() { mute(); }
    void mute();
    void setfeedback(float g) { feedback = g; }
    float getfeedback() const { return feedback; }
    // 0 delay-line all-pass, 1 biquad all-pass.
    void setMode(int mode, int sampleRate);
    float process(float x);
    // Returns dwWet x (delayed - x) + dwDry x x.
    float processdw(float x);
    void processBuffer(float* samples, int n);

    float lastSize = 0, lastSpread = 0;
    float lastOutput = 0, lastInput = 0;
    rbj::AllPass* filter = nullptr;
    int sampleRate = 44100;
    float dwWet = 1, dwDry = 0;
    int previousMode = 0;
    int mode = 0;
    int spreadSide = 0;
    float feedback = 0;
    float* buffer = nullptr;
    int allocated = 0;
    int length = 0;
    int pos = 0;
};
