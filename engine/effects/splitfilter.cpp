/*
 * Splits audio in place into a low, a high or a middle band. The stereo class keeps one mono
 * filter per channel and passes each call on to them; each mono filter runs sections designed from
 * two shared frequencies. The sections carry state from block to block, and hp and hplp both
 * advance the same high-pass, so a stream should keep to one of them.
 */
#include "effects/splitfilter.h"

#include <initializer_list>

splitfilthermono::splitfilthermono(int sampleRate) : sampleRate_(sampleRate) { reset(); }

void splitfilthermono::setFrequency(int index, int hz)
{
    // An unchanged frequency returns early, because reset would clear the running state of all
    // three sections.
    if (index < 0 || index > 1 || frequencies[index] == hz)
        return;
    frequencies[index] = hz;
    reset();
}

void splitfilthermono::reset()
{
    for (LRSection* s : {&low_, &high_, &bandTop_})
        s->clear();
    low_.designLowPass(frequencies[0], sampleRate_);
    high_.designHighPass(frequencies[0], sampleRate_);
    bandTop_.designLowPass(frequencies[1], sampleRate_);
}

void splitfilthermono::lp(float* x, int frames)
{
    for (int i = 0; i < frames; ++i)
        x[i] = static_cast<float>(low_.run(x[i]));
}

void splitfilthermono::hp(float* x, int frames)
{
    for (int i = 0; i < frames; ++i)
        x[i] = static_cast<float>(high_.run(x[i]));
}

void splitfilthermono::hplp(float* x, int frames)
{
    // Keeps the band between frequencies[0] and frequencies[1].
    for (int i = 0; i < frames; ++i)
        x[i] = static_cast<float>(bandTop_.run(high_.run(x[i])));
}

// Any count but 2 becomes one channel; mono_[1] is then null, and the loops stop before it.
splitfilther::splitfilther(int sampleRate, int channels) : channels_(channels == 2 ? 2 : 1)
{
    mono_[0] = new splitfilthermono(sampleRate);
    mono_[1] = channels_ == 2 ? new splitfilthermono(sampleRate) : nullptr;
}

splitfilther::~splitfilther()
{
    delete mono_[0];
    delete mono_[1];
}

void splitfilther::setFrequency(int index, int hz)
{
    for (int c = 0; c < channels_; ++c)
        mono_[c]->setFrequency(index, hz);
}

void splitfilther::process(float** buffers, int frames)
{
    if (filterOn && type == 0)
        lp(buffers, frames);
}

void splitfilther::lp(float** buffers, int frames)
{
    for (int c = 0; c < channels_; ++c)
        mono_[c]->lp(buffers[c], frames);
}

void splitfilther::hp(float** buffers, int frames)
{
    for (int c = 0; c < channels_; ++c)
        mono_[c]->hp(buffers[c], frames);
}

void splitfilther::hplp(float** buffers, int frames)
{
    for (int c = 0; c < channels_; ++c)
        mono_[c]->hplp(buffers[c], frames);
}

void splitfilther::reset()
{
    for (int c = 0; c < channels_; ++c)
        mono_[c]->reset();
}
