// What the tempo-mode unit asks of the stretcher of its current mode. The
// stretcher classes themselves share no base; each mode has a small adapter
// that turns these calls into exactly the calls its class expects, and runs
// that class's output loop for one block. A new mode is one adapter and one
// case in newTempoStretcher.
#pragma once

#include "tempo/tempomode.h"

class tempoStretcher {
public:
    virtual ~tempoStretcher() = default;

    virtual void reset() = 0;
    virtual void setTempo(float tempo) = 0;
    // Pitch in semitones; only the stretchers that shift pitch take it.
    virtual void setPitch(float) {}
    virtual void setBPM(float) {}
    // Input frames between what was fed and what was output.
    virtual int latency() = 0;
    virtual void setParamInt(int row, int index, int value) = 0;
    virtual void setParamFloat(int row, int index, float value) = 0;
    virtual void setPlayer(BC*) {}
    // Hands the stretcher `frames` frames of plain audio; `want` is the
    // number of frames the pass still has to produce.
    virtual void putSamples(float** in, int frames, int want) = 0;
    // Writes exactly `frames` frames at `offset` of each channel of bufs,
    // feeding the stretcher through the unit (tempoMode::putSamples).
    virtual void make(float** bufs, int frames, int offset) = 0;
};

// The stretcher of the mode, built for the unit; null for a mode that has no
// stretcher in this engine.
tempoStretcher* newTempoStretcher(int mode, tempoMode& unit);

// Bounds the output loop of one pass. A step makes progress when it feeds
// input or the available output grows; a stretcher that stops doing either,
// or that keeps taking input far beyond what the block can need, ends the
// loop, and the pass fills what is missing with silence.
class passGuard {
public:
    static constexpr int kIdleSteps = 64;
    static constexpr int kInputPerFrame = 32;

    explicit passGuard(int frames) : inputLimit_(kInputPerFrame * frames + 8 * tempoMode::kInBuf) {}

    // true while the loop may go on.
    bool step(int available, int fed)
    {
        input_ += fed;
        if (fed > 0 || available > lastAvailable_)
            idle_ = 0;
        else
            ++idle_;
        lastAvailable_ = available;
        return idle_ <= kIdleSteps && input_ <= inputLimit_;
    }

private:
    int inputLimit_;
    int input_ = 0;
    int idle_ = 0;
    int lastAvailable_ = -1;
};

// The loop of the stretchers that are asked for output until they hold a
// block: repeat { a = available(); stop when a >= frames; n = step(frames - a);
// feed n frames when n > 0 }. Returns the frames available at the end, fewer
// than `frames` only when the guard ended the loop.
template <class Available, class Step>
int makeUntilAvailable(tempoMode& unit, int frames, Available available, Step step)
{
    passGuard guard(frames);
    for (;;) {
        const int a = available();
        if (a >= frames)
            return a;
        int n = step(frames - a);
        if (n > 0) {
            n = n < tempoMode::kInBuf ? n : tempoMode::kInBuf;
            unit.putSamples(n, 0);
        } else {
            n = 0;
        }
        if (!guard.step(a, n))
            return a;
    }
}

// The loop of the stretchers that hand out what they hold: while fewer than
// `frames` are delivered { when available() is 0, feed needed() frames when
// above 0; a = available(); when a >= 1, take(min(a, frames still wanted),
// frames delivered so far) }. Returns the frames delivered, fewer than
// `frames` only when the guard ended the loop. beforeStep(frames still
// wanted) runs at the start of every step, for a stretcher that makes only
// what the pass still wants.
template <class Available, class Needed, class Take, class BeforeStep = void (*)(int)>
int makeByTaking(tempoMode& unit, int frames, Available available, Needed needed, Take take,
                 BeforeStep beforeStep = [](int) {})
{
    passGuard guard(frames);
    int done = 0;
    while (done < frames) {
        beforeStep(frames - done);
        int fed = 0;
        if (available() == 0) {
            const int n = needed();
            if (n > 0) {
                fed = n < tempoMode::kInBuf ? n : tempoMode::kInBuf;
                unit.putSamples(fed, 0);
            }
        }
        const int a = available();
        if (!guard.step(a, fed))
            break;
        if (a >= 1)
            done += take(a < frames - done ? a : frames - done, done);
    }
    return done;
}

// Silence over frames from .. frames - 1 at offset, for the part of a block a
// stretcher could not deliver.
void clearMissing(float** bufs, int channels, int from, int frames, int offset);
