/*
 * Puts one revmodel behind numbered parameters and a few ways of feeding it audio. Whole-block,
 * single-sample and indexed processing each pick a model call: processLFOS when the model's
 * lfoMode is 1, otherwise a stereo or mono call by channel count. The free functions at the end
 * forward to the object or straight to its model.
 */
#include "effects/reverb/fverb.h"

#include <algorithm>
#include <cstring>

#include "core/zeroedblock.h"
#include "effects/reverb/revmodel.h"

fverb::fverb(int channelCount, int sampleRate, int lfoMode)
    : model(new revmodel(sampleRate, lfoMode)), channels(channelCount == 2 ? 2 : 1)
{
    // Both one-sample buffers exist even for mono, since processAS hands the pair to processLFOS.
    for (float*& s : oneSample)
        s = zeroedFloats(1);
    if (channels == 1 && lfoMode == 1)
        monoRight = zeroedFloats(revmodel::workFrames);
}

fverb::~fverb()
{
    delete model;
    for (float* s : oneSample)
        freethru(s);
    freethru(monoRight);
}

void fverb::setParam(int index, float value)
{
    // Indices 10 to 29 become the model's own 0 to 19, so 13 sets its parameter 3. These and index
    // 30 return without the update() that ends the lower indices.
    if (index >= 10 && index <= 29) {
        model->setParam(index - 10, value);
        return;
    }
    if (index == 30) {
        model->setwett(value);
        return;
    }
    if (index > 30)
        return;
    switch (index) {
    case 0: model->setroomsize(value); break;
    case 1: model->setwidth(value); break;
    case 2: model->setdamp(value); break;
    case 3: model->setwet(value); break;
    case 4: model->setdry(value); break;
    case 6: model->setbuffersize(value); break;
    case 7:
        // Only a value of exactly 1 turns hold on; 0.5 turns it off.
        hold = value == 1 ? 1 : 0;
        model->hold = hold;
        break;
    default: break;
    }
    model->update();
}

void fverb::process(float** in, float** out, int n)
{
    // After this copy the model works in place on `out`; buffers that are already the same are
    // left alone.
    for (int c = 0; c < channels; ++c)
        if (out[c] != in[c])
            std::memcpy(out[c], in[c], sizeof(float) * static_cast<size_t>(n));
    if (model->lfoMode == 1) {
        if (channels == 2) {
            model->processLFOS(out, out, 0, n, n);
            return;
        }
        // monoRight holds workFrames samples, so longer blocks are split: were workFrames 256, 600
        // frames would run as 256, 256 and 88. It is refilled each time because the model writes
        // its right output there, which is then dropped.
        for (int first = 0; first < n; first += revmodel::workFrames) {
            const int frames = std::min(revmodel::workFrames, n - first);
            std::memcpy(monoRight, out[0] + first, sizeof(float) * static_cast<size_t>(frames));
            float* pair[2] = {out[0] + first, monoRight};
            model->processLFOS(pair, pair, 0, frames, frames);
        }
    } else if (channels == 2) {
        model->processreplaceS(out[0], out[1], out[0], out[1], n, 1);
    } else {
        model->processreplaceM(out[0], nullptr, out[0], nullptr, n, 1);
    }
}

void fverb::processAS(float& left, float& right)
{
    oneSample[0][0] = left;
    oneSample[1][0] = right;
    if (model->lfoMode == 1) {
        model->processLFOS(oneSample, oneSample, 0, 1, 1);
    } else if (channels == 2) {
        model->processreplaceS(oneSample[0], oneSample[1], oneSample[0], oneSample[1], 1, 1);
    } else {
        model->processreplaceM(oneSample[0], nullptr, oneSample[0], nullptr, 1, 1);
        // A mono model ignores `right` as input and returns its one result on both sides.
        oneSample[1][0] = oneSample[0][0];
    }
    left = oneSample[0][0];
    right = oneSample[1][0];
}

void fverb::processM(float** in, float** out, int index, int wrap, int n)
{
    // Unlike process, this makes no second channel for mono, so with lfoMode 1 `in` and `out` must
    // both hold two channels.
    if (model->lfoMode == 1)
        model->processLFOS(in, out, index, wrap, n);
    else if (channels == 2)
        model->processMS(in, out, index, wrap, n);
    else
        model->processM(in, out, index, wrap, n);
}

void fverb::reset()
{
    model->mute();
}

fverb* fverb_Create(int channels, int sampleRate, int lfoMode)
{
    return new fverb(channels, sampleRate, lfoMode);
}

void fverb_Destroy(fverb* f)
{
    delete f;
}

void fverb_Reset(fverb* f)
{
    f->reset();
}

void fverb_Process(fverb* f, float** in, float** out, int n)
{
    f->process(in, out, n);
}

// Works in place on `buf` and chooses by channel count alone, without consulting lfoMode.
void fverb_ProcessB(fverb* f, float** buf, int, int n)
{
    if (f->channels == 2)
        f->model->processreplaceS(buf[0], buf[1], buf[0], buf[1], n, 1);
    else
        f->model->processreplaceM(buf[0], nullptr, buf[0], nullptr, n, 1);
}

// Goes through the model's setmode and leaves the wrapper's own `hold` field as it was.
void fverb_SetHold(fverb* f, bool on)
{
    f->model->setmode(on ? 1 : 0);
    f->model->update();
}

void fverb_SetParameter(fverb* f, int index, float value)
{
    f->setParam(index, value);
}

int fverb_getTailTime(fverb* f)
{
    // Only a wet level of exactly 0 gives no tail; however small another level is, the model's
    // full tail length is returned.
    return f->model->getwet() == 0 ? 0 : f->model->gettaillength();
}
