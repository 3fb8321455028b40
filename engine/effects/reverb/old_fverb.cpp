/*
 * Wraps a reverb model with a pre-delay, a fade-in and numbered parameters, and exposes it through
 * plain functions taking a pointer. The process method copies input into a ring, reads it back
 * preDelay frames later, runs the model on that and fades in the start of the result. Between
 * calls writeCount - readCount equals currentDelay, which moves towards the requested preDelay;
 * the counters must therefore change together. The processB and processM methods go straight to
 * the model, with neither pre-delay nor fade.
 */
#include "effects/reverb/old_fverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "effects/reverb/old_revmodel.h"

// Owns the model and the buffers. Any channel count other than 2 is handled as mono here. The fade
// length scales with the rate: 2000 frames at 44100 Hz, 2176 at 48000.
old_fverb::old_fverb(int channelCount, int sampleRate, int kindSelector)
    : model(new old_revmodel(sampleRate, channelCount, kindSelector)),
      channels(channelCount == 2 ? 2 : 1),
      fadeLength(static_cast<int>(sampleRate / 44100.0f * 2000))
{
    for (int c = 0; c < channels; ++c) {
        preDelayRing[c] = fmal(ringFrames);
        frameBuffer[c] = fmal(1);
    }
}

old_fverb::~old_fverb()
{
    model->clean();
    delete model;
    for (int c = 0; c < 2; ++c) {
        freethru(preDelayRing[c]);
        freethru(frameBuffer[c]);
    }
}

void old_fverb::setParam(int index, float value)
{
    switch (index) {
    case 0: model->setroomsizen(value); break;
    case 1: model->setwidth(value); break;
    case 2: model->setdamp(value); break;
    case 3: model->setwet(value); break;
    case 4: model->setdry(value); break;
    case 5:
        // The power curve gives finer control over short delays: 0.5 yields about a third of
        // maxPreDelay. Only the target changes here; process moves the actual delay.
        preDelay = static_cast<int>(std::pow(static_cast<double>(value), 1.6) * maxPreDelay);
        preDelay = std::clamp(preDelay, 0, maxPreDelay);
        // Index 17 is driven from here and is ignored when passed in directly. It rises from 0.2
        // at value 0 to about 1.0 at 0.14, then stays there.
        model->setParam(17, static_cast<float>(std::min(0.14f, value) * 7.14 * 0.8 + 0.2));
        break;
    case 6: model->resizeLengths(value, value); break;
    case 7:
        combsBypassed = value == 1 ? 1 : 0;
        model->combsBypassed = combsBypassed;
        break;
    case 8:
        // Turning the wet level to zero restarts the pre-delay and fade, so the next delayed sound
        // fades in again. The test runs before setwett receives the new value.
        if (value == 0 && model->muteOnSilence && model->lastWetCurve != 0)
            resetthis();
        model->setwett(value);
        break;
    case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 18: case 19:
        model->setParam(index, value);
        break;
    default:
        break;
    }
    model->update();
}

void old_fverb::runModel(float** out, int n)
{
    runModel(out, out, n);
}

// The model only reads its input to sum it into its own mono feed, before it
// writes anything to out, so the input may lie anywhere.
void old_fverb::runModel(float* const* in, float** out, int n)
{
    if (channels == 2)
        model->processreplaceS(in[0], in[1], out[0], out[1], n, 0, 0, out);
    else
        model->processreplaceM(in[0], nullptr, out[0], nullptr, n, 0, 0, out);
}

void old_fverb::process(float** in, float** out, int n)
{
    // Frames beyond maxBlock are left unprocessed, so callers must split longer blocks.
    n = std::clamp(n, 0, old_revmodel::maxBlock);
    if (preDelay <= 0) {
        runModel(in, out, n);
        return;
    }
    int w = static_cast<int>(writeCount % ringFrames);
    for (int c = 0; c < channels; ++c) {
        // The copy splits at the ring's end: with 100 frames left and n = 256, 100 go there and
        // 156 to the start. Unread audio survives only while ringFrames is at least the delay plus
        // n.
        int first = std::min(n, ringFrames - w);
        std::memcpy(preDelayRing[c] + w, in[c], sizeof(float) * static_cast<size_t>(first));
        std::memcpy(preDelayRing[c], in[c] + first, sizeof(float) * static_cast<size_t>(n - first));
    }
    writeCount += static_cast<uint64_t>(n);

    int z;
    // A shorter delay takes effect at once by skipping ring frames. A longer one grows by feeding
    // z silent frames while reading stands still: from 0 to 1000 with blocks of 256, three blocks
    // are all silence and the fourth has 232 silent frames, then 24 delayed ones.
    if (preDelay < currentDelay) {
        readCount += static_cast<uint64_t>(currentDelay - preDelay);
        currentDelay = preDelay;
        z = 0;
    } else {
        z = std::min(n, preDelay - currentDelay);
        currentDelay += z;
    }
    const int r = n - z;
    const int at = static_cast<int>(readCount % ringFrames);
    if (z == 0 && at + r <= ringFrames) {
        // The whole block lies in the ring in one run: the model reads it
        // there, without a copy into out first.
        float* from[2] = {preDelayRing[0] + at, channels == 2 ? preDelayRing[1] + at : nullptr};
        readCount += static_cast<uint64_t>(r);
        runModel(from, out, n);
        fadeIn(out, 0, r);
        return;
    }
    for (int c = 0; c < channels; ++c) {
        std::fill(out[c], out[c] + z, 0.0f);
        int first = std::min(r, ringFrames - at);
        std::memcpy(out[c] + z, preDelayRing[c] + at, sizeof(float) * static_cast<size_t>(first));
        std::memcpy(out[c] + z + first, preDelayRing[c], sizeof(float) * static_cast<size_t>(r - first));
    }
    readCount += static_cast<uint64_t>(r);

    runModel(out, n);
    fadeIn(out, z, r);
}

void old_fverb::fadeIn(float** out, int from, int count)
{
    // fadeCount carries over between blocks, so the ramp continues across calls: of 2000 frames,
    // frame 0 gets gain 0 and frame 500 gets 0.25. Once complete, the loop does nothing until
    // resetthis.
    for (int i = from; i < from + count && fadeCount < fadeLength; ++i) {
        float g = static_cast<float>(fadeCount) / static_cast<float>(fadeLength);
        for (int c = 0; c < channels; ++c)
            out[c][i] *= g;
        ++fadeCount;
    }
}

void old_fverb::processB(float** bufs, int, int n)
{
    runModel(bufs, std::clamp(n, 0, old_revmodel::maxBlock));
}

void old_fverb::processM(float** in, float** ring, int pos, int ringLength, int n)
{
    if (channels == 2)
        model->processMS(in, ring, pos, ringLength, n);
    else
        model->processM(in, ring, pos, ringLength, n);
}

void old_fverb::processAS(float& left, float& right)
{
    // One-sample buffers serve as both input and output of process. In mono the right input is
    // ignored and the result is copied to both sides.
    frameBuffer[0][0] = left;
    if (channels == 2)
        frameBuffer[1][0] = right;
    process(frameBuffer, frameBuffer, 1);
    left = frameBuffer[0][0];
    right = channels == 2 ? frameBuffer[1][0] : left;
}

void old_fverb::reset()
{
    model->mute(1);
    resetthis();
}

void old_fverb::resetthis()
{
    // The ring need not be cleared: reading restarts level with writing and cannot reach samples
    // from before the reset. preDelay is kept, so the next process call opens the delay again with
    // silence.
    readCount = writeCount = 0;
    currentDelay = 0;
    fadeCount = 0;
}

void old_fverb::setchanstt(int s)
{
    model->setchanstt(s);
}

old_fverb* old_fverb_Create(int channels, int sampleRate, int kindSelector)
{
    return new old_fverb(channels, sampleRate, kindSelector);
}

void old_fverb_Destroy(old_fverb* f)
{
    delete f;
}

void old_fverb_Process(old_fverb* f, float** in, float** out, int n)
{
    f->process(in, out, n);
}

void old_fverb_SetParameter(old_fverb* f, int index, float value)
{
    f->setParam(index, value);
}

void old_fverb_SetHold(old_fverb* f, bool hold)
{
    f->model->setmode(hold ? 1 : 0);
    f->model->update();
}

int old_fverb_getTailTime(old_fverb* f)
{
    return f->model->getwet() == 0 ? 0 : f->model->gettaillength();
}

void old_fverb_Reset(old_fverb* f)
{
    f->reset();
}

void old_fverb_ProcessB(old_fverb* f, float** bufs, int a, int n)
{
    f->processB(bufs, a, n);
}
