/*
 * Runs each channel through a row of all-pass stages whose shared coefficient follows a sine
 * sweep, feeds the row's output back into its input and adds it to the dry signal. The dphas
 * functions wrap one Phaser per channel: they keep the knob values in the record, because some
 * settings combine two knobs, and pass every change on to all channels.
 */
#include "effects/phaser.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/mallocsmallards.h"
#include "effects/tailcount.h"

namespace {
constexpr float twoPi = 6.28318f;
}

Phaser::Phaser(float rate) : sampleRate(rate)
{
    Range(440.0f, 1600.0f);
    Rate(0.5f);
}

void Phaser::Range(float lowHz, float highHz)
{
    // Sweep limits are fractions of half the sample rate: 440 Hz at 44100 Hz is about 0.02.
    minimum = lowHz / (sampleRate / 2.0f);
    maximum = highHz / (sampleRate / 2.0f);
}

void Phaser::LowHigh(float low, float high)
{
    float lowHz = low * 2400.0f + 100.0f;
    // The upper limit is placed between the lower one and 3500 Hz: 0.5 for both knobs gives 1300
    // and 2400 Hz.
    float highHz = (3500.0f - lowHz) * high + lowHz;
    Range(lowHz, highHz);
}

void Phaser::Rate(float hz)
{
    lfoIncrement = twoPi * (hz / sampleRate);
}

void Phaser::Stages(int count)
{
    stageCount = std::clamp(count, 1, maxStages);
}

float Phaser::Update(float x)
{
    double d = minimum + (maximum - minimum) * ((std::sin(static_cast<double>(lfoPhase)) + 1.0) / 2.0);
    lfoPhase += lfoIncrement;
    // One subtraction is enough as long as the sweep rate stays below the sample rate.
    if (lfoPhase >= twoPi)
        lfoPhase -= twoPi;
    return runStages(static_cast<float>(d), x);
}

float Phaser::UpdateWPos(float lfoValue, float x)
{
    // The position counts in cycles, so 0.25 puts the sweep at its maximum. The phase is stored,
    // and a later Update goes on from there.
    lfoPhase = lfoValue * 3.14159f * 2;
    const float d = minimum + (maximum - minimum) * ((std::sin(lfoPhase) + 1) / 2);
    return runStages(d, x);
}

float Phaser::runStages(float d, float x)
{
    // Every used stage shares one coefficient.
    stages[0].Delay(d);
    // Copying the coefficient saves working it out for each stage on every frame.
    for (int s = 1; s < stageCount; ++s)
        stages[s].a1 = stages[0].a1;
    // The feedback is the row's output of the previous frame, which puts one frame of delay into
    // the loop.
    float y = x + feedbackMemory * feedback;
    for (int s = stageCount - 1; s >= 0; --s)
        y = stages[s].Update(y);
    feedbackMemory = y;
    return x + y * depth;
}

void Phaser::reset()
{
    feedbackMemory = 0.0f;
    lfoPhase = 0.0f;
    for (AllpassDelay& stage : stages)
        stage.reset();
}

dphas* dphaser_create(int sampleRate, int channels)
{
    void* block = mallocthru(sizeof(dphas), 0);
    if (block == nullptr)
        return nullptr;
    auto* record = new (block) dphas{};
    record->sampleRate = static_cast<float>(sampleRate);
    record->channels = std::clamp(channels, 1, 2);
    for (int c = 0; c < record->channels; ++c) {
        void* p = mallocthru(sizeof(Phaser), 0);
        if (p == nullptr) {
            // Frees the channels made so far as well; dphas_delete skips null entries.
            dphas_delete(record);
            return nullptr;
        }
        record->phasers[c] = new (p) Phaser(record->sampleRate);
    }
    return record;
}

void dphas_delete(dphas* record)
{
    if (record == nullptr)
        return;
    for (Phaser* p : record->phasers) {
        if (p != nullptr) {
            p->~Phaser();
            freethru(p);
        }
    }
    record->~dphas();
    freethru(record);
}

void dphas_setvalue(dphas* record, int index, float value)
{
    switch (index) {
    case 0: record->depthValue = value; break;
    case 1: record->depthScale = value; break;
    case 2: record->feedback = value; break;
    case 3: record->rate = value; break;
    case 4: record->low = value; break;
    case 5: record->high = value; break;
    default: return;
    }
    // Depth is the product of two knobs and the range needs both limits, so these cases read the
    // record instead of the new value alone.
    for (int c = 0; c < record->channels; ++c) {
        Phaser& p = *record->phasers[c];
        switch (index) {
        case 0:
        case 1: p.Depth(record->depthValue * record->depthScale); break;
        case 2: p.Feedback(value); break;
        case 3: p.Rate(value); break;
        default: p.LowHigh(record->low, record->high); break;
        }
    }
}

void dphas_setivalue(dphas* record, int /*index*/, int value)
{
    for (int c = 0; c < record->channels; ++c)
        record->phasers[c]->Stages(value);
}

void dphas_process(dphas* record, float** in, float** out, int frames)
{
    for (int c = 0; c < record->channels; ++c) {
        Phaser& p = *record->phasers[c];
        const float* src = in[c];
        float* dst = out[c];
        for (int i = 0; i < frames; ++i)
            dst[i] = p.Update(src[i]);
    }
}

void dphas::reset()
{
    for (int c = 0; c < channels; ++c)
        phasers[c]->reset();
}

int dphas::taillen() const
{
    // Seconds of tail for strong feedback: 0 at 0.95, 2 at 0.97 and 5 at 1. Below 0.95 it is
    // negative and the other estimate wins.
    int longFeedback = static_cast<int>(0.5 + (static_cast<double>(feedback) - 0.95) * 20.0 * 5.0 * sampleRate);
    // Whatever the feedback, the loop rings on after the input stops: each
    // pass through it scales the signal by the feedback and takes one frame
    // plus the stages' delay, at most 1 / d frames per stage at the lowest
    // sweep point d (an all-pass section's delay at 0 Hz).
    const Phaser& p = *phasers[0];
    // The floor keeps the division below finite when the sweep starts at 0 Hz.
    double lowest = std::max(static_cast<double>(p.minimum), 1e-6);
    // Four stages at 440 Hz and 44100 Hz take about 1 + 4 / 0.02 = 201 frames per pass.
    double pass = 1.0 + p.stageCount / lowest;
    return std::max(longFeedback, tailFrames(tailRepeats(std::fabs(feedback)), pass));
}
