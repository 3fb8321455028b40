// A play item of a deck player: its own reader on the player's decoded file
// and a ring holding the audio around its play position. One item plays, a
// second fades out after a jump, the third waits for the next jump or loop
// repeat, so jumps and repeats crossfade between two read positions without
// ever waiting for the file. The fill thread keeps the ring ahead of the
// position; the render pass only copies from it.
#pragma once

#include "core/mallocsmallards.h"
#include "core/relaxed.h"

class BC;
struct convs;

// [0] ring length in seconds of the file, [1] refill threshold as a fraction
// of the ring length; read when an item is built.
extern float PLAYERBUFFERING[2];

class mplayeritem {
public:
    explicit mplayeritem(BC* owner);
    ~mplayeritem();
    mplayeritem(const mplayeritem&) = delete;
    mplayeritem& operator=(const mplayeritem&) = delete;

    // A new reader of its own on the decoded file behind `source` (none for null).
    void setConv(convs* source);
    void clearConv();
    void reset();
    // Recomputes keep-behind at the next fill; settled = the level is at its target.
    void setk();
    bool bplay(bool playOnly) const;
    float bplayf() const { return bplay(false) ? 1.0f : 0.0f; }
    bool empty() const;
    // One frame of fading; the frame gain.
    float updatefplay();
    int fill(bool flag) { return fill(flag, 0, false); }
    // 0 nothing read, 1 urgent refill, 2 refill with enough lead.
    int fill(bool flag, int maxFrames, bool lockHeld);
    bool filledenough() const;
    // Adds the next `frames` frames into dst (frames stays as asked).
    bool output(float** dst, int& frames, int offset);
    void copyloop(mplayeritem* from);
    void checkloopwithin();
    void checkloopwithin_r();
    void setBuffer(float** buffers, int frames);
    float** getBuffer();

    int loopCrossfade = 512;
    BC* owner;
    // What the ring holds: written by the fill under the player's mutex, read
    // by the render pass under it.
    int filledUpTo = 0;
    int fillStart = 0;
    int validStart = 0;
    // The transport state: changed under the player's mutex (the render pass,
    // BC::_controls), asked without it by the state questions.
    Relaxed<int> startPosition = 0;
    Relaxed<int> position = 0;
    int ringIndex = 0;
    int startOffset = 0;
    Relaxed<int> waitCount = 0;
    int ringLength = 0;
    Relaxed<int> itemLoopLength = 0;
    Relaxed<bool> play = false;
    Relaxed<bool> starting = false;
    double fadeStep = 0;
    int keepBehind = 0;
    int ringLengthCopy = 0;
    int recompute = 0;
    Relaxed<bool> stop = true;
    Relaxed<double> fadeLevel = 0;
    Relaxed<bool> reverse = false;
    Relaxed<bool> settled = true;
    float* ring[2] = {};
    convs* reader = nullptr;
    bool prelisten = false;
    int channels = 2;
    Relaxed<bool> shortRead = false;
    unsigned externalBufferMode = 0;
    Relaxed<int> reseek = 0;
    int externalBufferPresent = 0;
    mutex* itemMutex = nullptr;

private:
    void addFrame(float** dst, int at, int slot, float gain);
    float blendLoopStart(float** dst, int at, float gain);
    void outputForward(float** dst, int frames, int offset);
    void outputReverse(float** dst, int frames, int offset);
};
