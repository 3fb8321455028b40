/*
 * Runs a modulated delay line with feedback, where the delay is the distance between a write
 * counter and a fractional read position. Two paths steer the read speed: process sweeps it
 * between a faster and a slower rate, while processDelay makes the distance follow a triangle.
 * Both then use moveHead to read, feed back and write one frame, and placeAndMix to filter, pan
 * and blend it. updateParams derives rates and distances from the settings and has to run after
 * they change. writeIndex must stay equal to writeCounter modulo bufferLength, and frames before
 * emptyBefore read as silence.
 */
#include "effects/dflang.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/mallocsmallards.h"
#include "effects/tailcount.h"
#include "platform/rbj.h"

namespace {

// Room for the extended delay: at an amount of 1 and 48000 Hz or more it needs 48000 x 180 =
// 8640000 frames.
constexpr int extendedLength = 8688000;
// The sweep reaches 0.1 s at most for amount and depth up to 1, which is 4410 frames at 44100 Hz.
constexpr int chorusLength = 8192;  // at 44100 Hz; scaled up at higher rates
constexpr int margin = 128;
// The delay path's longest setting: a delay amount of 1.01 times a 4 s note,
// swept by as much again.
constexpr double longestDelaySeconds = 8.5;

} // namespace

float LI(float a, float b, float t)
{
    return a * (1.0f - t) + b * t;
}

// Moves rate towards target by at most step and stops exactly on it, so the rate cannot oscillate
// around the target. From 1.0 to 1.1 in steps of 0.0005 takes about 200 calls.
double adjustrate(double rate, double target, double step)
{
    if (rate < target)
        return std::min(rate + step, target);
    if (rate > target)
        return std::max(rate - step, target);
    return rate;
}

dflang* dflang_create(int sampleRate, int channels, int lineKind)
{
    void* block = mallocthru(sizeof(dflang), 0);
    if (block == nullptr)
        return nullptr;
    // Constructed inside a mallocthru block, so dflang_delete has to run the destructor and
    // freethru by hand; a plain delete would not match.
    auto* d = new (block) dflang{};
    d->sampleRate = static_cast<float>(sampleRate);
    d->channels = std::clamp(channels, 1, 2);
    d->lineKind = lineKind;
    d->wetCells[0] = &d->wetStore[0];
    d->wetCells[1] = &d->wetStore[1];
    d->highPass = new rbj::HighPass(d->channels);
    d->updFilter();
    // A delay line reserves room for the extended delay now, so that turning
    // it on later (from the audio thread) allocates nothing; pages it never
    // writes cost no memory. Without room for that it makes do with what its
    // settings need now.
    for (int reserve : {lineKind == 1 ? extendedLength : 0, d->requiredLength()}) {
        if (reserve == 0)
            continue;
        for (int c = 0; c < d->channels; ++c)
            d->lines[c] = fmal(reserve);
        // All lines or none: if one channel failed, both are dropped before the smaller size is
        // tried.
        if (d->lines[0] != nullptr && d->lines[d->channels - 1] != nullptr) {
            d->capacity = reserve;
            break;
        }
        for (float*& line : d->lines) {
            freethru(line);
            line = nullptr;
        }
    }
    if (d->capacity == 0) {
        dflang_delete(d);
        return nullptr;
    }
    // May be far below capacity: at 44100 Hz kind 1 uses 128 + 374850 = 374978 frames of the
    // 8688000 reserved. It is set before reset, which may divide by it.
    d->bufferLength = d->requiredLength();
    d->reset();
    // Overrides the 1 that reset just set, so on the delay path a new line takes in nothing until
    // value 11 raises the gain or a reset restores it.
    d->inputGain = 0.0f;
    d->updateParams();
    return d;
}

void dflang_delete(dflang* d)
{
    if (d == nullptr)
        return;
    for (float* line : d->lines)
        freethru(line);
    delete d->highPass;
    d->~dflang();
    freethru(d);
}

int dflang::requiredLength() const
{
    if (extended)
        return extendedLength;
    // Rates below 44100 Hz keep the full chorusLength; 88200 Hz gives 128 + 16384 = 16512 frames.
    double scale = std::max(1.0, sampleRate / 44100.0);
    switch (lineKind) {
    case 0: return margin + static_cast<int>(std::ceil(chorusLength * scale));
    case 1: return margin + static_cast<int>(std::ceil(longestDelaySeconds * sampleRate));
    default: return margin;
    }
}

void dflang::extendedDelayAlloc()
{
    int required = requiredLength();
    if (required == bufferLength)
        return;
    // Only a line that could not reserve its room at creation gets here.
    if (required > capacity) {
        // Every new line is allocated before an old one is freed. On failure bufferLength stays as
        // it was, so the old lines remain usable and the next call tries again.
        float* fresh[2] = {nullptr, nullptr};
        for (int c = 0; c < channels; ++c) {
            fresh[c] = fmal(required);
            if (fresh[c] == nullptr) {
                // Out of memory: keep the lines there are.
                freethru(fresh[0]);
                return;
            }
        }
        for (int c = 0; c < channels; ++c) {
            freethru(lines[c]);
            lines[c] = fresh[c];
        }
        capacity = required;
    }
    bufferLength = required;
    // A new length maps every frame to another slot, so the index is derived again and the old
    // contents are declared empty.
    writeIndex = static_cast<int>(writeCounter % static_cast<uint32_t>(bufferLength));
    forget();
}

void dflang::forget()
{
    // Empties the line in constant time by moving the mark, instead of clearing up to millions of
    // floats on the audio thread.
    emptyBefore = writeCounter;
}

float dflang::sampleAt(const float* line, int64_t position) const
{
    // A slot holds a frame written since the line was emptied when its frame
    // count is at or after the mark and either already written (below the
    // write counter) or left from the previous round of the buffer.
    if (position < emptyBefore)
        return 0.0f;
    // With a buffer of 1000, 1500 frames written and the mark at 600, position 1500 would find
    // frame 500 in its slot, which is before the mark, so it reads 0. Positions at or past the
    // counter do occur, as interpolation asks for i + 1.
    if (position >= static_cast<int64_t>(writeCounter) && position - bufferLength < emptyBefore)
        return 0.0f;
    return line[position % bufferLength];
}

void dflang::setDelLen(int length)
{
    noteLength = length;
    updateParams();
}

void dflang::setDelayMode(int mode)
{
    delayMode = mode;
    updateParams();
}

void dflang::setExtendedDelay(int on)
{
    bool was = extended;
    // Must precede extendedDelayAlloc, since requiredLength looks at it. The reset comes after
    // updateParams because it starts the write counter at the new minimumDelay.
    extended = on != 0;
    extendedDelayAlloc();
    updateParams();
    if (extended != was)
        reset();
}

void dflang::updFilter()
{
    highPass->setup(sampleRate, highPassCutoff, highPassQ);
}

void dflang::reset()
{
    started = 0;
    inputGain = 1.0f;
    highPass->reset();
    updFilter();
    lfoPhase = 0.0;
    rateTrim = 0.0;
    tail = 0;
    writeCounter = 0;
    writeIndex = 0;
    readPosition = 0.0;
    panPhase = 0.0f;
    sweepDirection = false;
    readRate = 1.0; // the sweep starts as on a new line
    rateTerm = 0.0001f;
    if (extended) {
        // The line starts at its delay at once.
        writeCounter = static_cast<uint32_t>(minimumDelay);
        writeIndex = static_cast<int>(writeCounter % static_cast<uint32_t>(bufferLength));
    }
    forget();
}

void dflang_setvalue(dflang* d, int index, float v)
{
    switch (index) {
    case 0:
        d->mix = v;
        d->wetGain = v / (1.0f - d->feedback);
        break;
    case 1:
        d->delayAmount = v;
        if (d->extended)
            d->reset();
        break;
    case 2:
        d->feedback = v;
        d->inputFactor = 1.0f - v;
        break;
    case 3:
        // rateTerm has two meanings: a phase step per frame on the delay path, a speed offset in
        // the sweep. The mode must therefore be set before this value, as setDelayMode does not
        // convert it. For v = 0.5 the delay gets 0.00025, a triangle of 2 / 0.00025 = 8000 frames,
        // and a trim of 0.075.
        if (d->delayMode != 0) {
            d->rateTerm = v * v * 0.001f;
            d->rateTrim = 0.15 * v;
        } else {
            d->rateTerm = 3.0f * v * v;
        }
        break;
    case 4: d->depth = v * v; break;
    case 5: d->panAmount = v; break;
    case 6:
        d->panRate = v;
        d->panIncrement = v / d->sampleRate;
        break;
    case 7:
        d->highPassCutoff = v;
        d->updFilter();
        d->filterOn = v >= 20.01f;
        break;
    // v is the length of a beat in seconds: 0.5 gives 120. At 0 or below the host's tempo applies.
    case 8: d->tempoOverride = v > 0.0f ? 60.0 / v : 0.0; break;
    case 9: d->wetLevel = v; break;
    case 10:
        d->highPassQ = v;
        d->updFilter();
        break;
    case 11: d->inputGain = v; break;
    default: break;
    }
    d->updateParams();
}

void dflang_setdelay(dflang* d, int value)
{
    d->delayAmount = static_cast<float>(value);
}

void dflang::updateParams()
{
    if (clearOnSilence) {
        // mixWasOn makes this happen once per change to 0, so further parameter changes at zero
        // mix do not rewind the line again.
        if (mix == 0.0f && mixWasOn == 1) {
            writeCounter = 0;
            writeIndex = 0;
            readPosition = 0.0;
            mixWasOn = 0;
            forget();
        } else if (mix != 0.0f) {
            mixWasOn = 1;
        }
    }
    // Undoes the input scaling in moveHead: with feedback 0.75 and input gain 1 the line stores a
    // quarter of the input and wetGain is 4 x mix, so the first repeat comes back at mix times the
    // input.
    wetGain = mix * (1.0f / inputFactor);

    // The two sweep speeds are reciprocal: a rateTerm of 0.03 and a depth of 0.25 give 1.0075 and
    // about 0.9926.
    upRate = depth > 0.0f ? 1.0 + rateTerm * depth : 1.0 + rateTerm;
    downRate = 1.0 / upRate;
    slew = 0.005 * upRate;
    inverseSlew = 1.0 / slew;

    const float sr = sampleRate;
    const float a = delayAmount;
    if (delayMode == 0) {
        float d = a * a;
        // For an amount of 0.5 at 44100 Hz this is 0.1 x 0.25 x 44100 = 1102.5 frames; a depth of
        // 0.5 then puts sweepLimit at 1102.5 + 1653.75 = 2756.25. The floor of 2 keeps the head
        // behind the writer.
        minimumDelay = std::max(2.0f, 0.1f * d * sr);
        sweepLimit = minimumDelay + 0.1f * (1.0f - d) * depth * sr;
    } else if (extended) {
        extendedDelayAlloc();
        minimumDelay = std::min(sr, 48000.0f) * a * a * 180.0f;
        sweepLimit = 0.0f;
    } else {
        double tempo = tempoOverride != 0.0 ? tempoOverride : hostTempo != 0.0 ? hostTempo : 120.0;
        // Two beats in seconds: at tempo 120 t is 1, so note length 0 gives 0.25 s and 5 gives 2
        // s. Length 6 is a fixed 2 s, and slow tempos are cut at 4 s.
        double t = 2.0 * 60.0 / tempo;
        double time;
        switch (noteLength) {
        case 0: time = t / 4.0; break;
        case 1: time = t / 2.0; break;
        case 2: time = 3.0 * t / 4.0; break;
        case 3: time = t; break;
        case 4: time = 3.0 * t / 2.0; break;
        case 5: time = 2.0 * t; break;
        case 6: time = 2.0; break;
        default: time = t; break;
        }
        time = std::min(time, 4.0);
        minimumDelay = std::max(2.0f, static_cast<float>(a * time * sr));
        // Here the sweep is added on top of minimumDelay: 1 s at 44100 Hz with amount 1 and depth
        // 0.25 moves between 44100 and 55125 frames.
        sweepLimit = static_cast<float>(a * time * depth * sr);
    }
    setTailt();
}

void dflang::setTailt()
{
    // Repeats until the level, multiplied by the feedback once per repeat, is
    // no longer above 0.00025 (bounded for a feedback at or above 1).
    tail = tailFrames(tailRepeats(feedback), static_cast<double>(minimumDelay) + sweepLimit);
    if (tail > 0)
        tail = std::max(tail, 128);
}

int dflang::gTailt()
{
    setTailt();
    return tail;
}

void dflang::flangSamples(float** in, int frame)
{
    int distance = static_cast<int>(writeCounter - readPosition);
    // Frames the rate needs to return to 1 at slew per frame, so that the turn starts before the
    // limit is reached. A rate above 1 shortens the distance, one below 1 lengthens it; between
    // the limits the direction stays as it was.
    double upMargin = std::max(0.0, std::ceil((readRate - 1.0) * inverseSlew));
    double downMargin = std::max(0.0, std::ceil((1.0 - readRate) * inverseSlew));
    if (minimumDelay + upMargin >= distance)
        sweepDirection = false;
    else if (distance > sweepLimit - downMargin)
        sweepDirection = true;

    double target;
    double step;
    // Outside the range, for instance after a settings change, the head moves back at up to 10
    // percent off normal speed, changing gradually to avoid a jump in pitch.
    if (static_cast<int>(distance - (minimumDelay + sweepLimit)) > 0) {
        target = 1.1;
        step = 0.0005;
    } else if (distance < minimumDelay) {
        target = 0.9;
        step = 0.0005;
    } else {
        target = sweepDirection ? upRate : downRate;
        step = slew;
    }
    readRate = adjustrate(readRate, target, step);
    moveHead(in, frame, 1.0f, 1.0f);
}

void dflang::flangSamplesDelay(float** in, int frame)
{
    int distance = static_cast<int>(writeCounter - readPosition);
    lfoPhase += rateTerm;
    if (lfoPhase > 2.0)
        lfoPhase = 0.0;
    // Folds the phase 0 .. 2 into a rise and fall between 0 and 1; a phase of 1.5 gives 0.5.
    double triangle = lfoPhase > 1.0 ? 2.0 - lfoPhase : lfoPhase;
    double target = minimumDelay + sweepLimit * triangle;
    double error = distance - target;
    // The head stands still until the writer is a full delay ahead. moveHead takes a rate of
    // exactly 0 as this waiting state and gives no wet signal.
    if (started == 0) {
        readRate = 0.0;
        if (error >= 0.0) {
            started = 1;
            readRate = 1.0;
        }
    } else if (error > 0.0) {
        // The correction grows with the error: 4410 frames too far gives 1.1 with no trim, the
        // same amount too near 0.95, since slowing down is half as strong.
        readRate = 1.0 + rateTrim + std::min(1.0, error / 44100.0);
    } else if (error < 0.0) {
        readRate = 1.0 - rateTrim - std::min(0.5, (target - distance) / 44100.0 * 0.5);
    } else {
        readRate = 1.0;
    }
    moveHead(in, frame, inputGain, wetLevel);
}

void dflang::moveHead(float** in, int frame, float inputScale, float wetScale)
{
    // A head sped up never passes the write counter.
    if (readRate > 1.0 && readPosition + readRate > writeCounter)
        readRate = downRate;

    int64_t i = static_cast<int64_t>(readPosition);
    float f = static_cast<float>(readPosition - static_cast<double>(i));
    for (int c = 0; c < channels; ++c) {
        float* line = lines[c];
        float x = in[c][frame];
        if (readRate != 0.0) {
            // Read before the write below, because the slot at writeIndex still holds the previous
            // round's frame, as sampleAt assumes. Position 100.25 gives 0.75 of frame 100 and 0.25
            // of frame 101.
            float delayed = LI(sampleAt(line, i), sampleAt(line, i + 1), f);
            line[writeIndex] = inputFactor * x * inputScale + feedback * delayed;
            wetStore[c] = delayed * wetGain * wetScale;
        } else {
            line[writeIndex] = inputFactor * x * inputScale;
            wetStore[c] = 0.0f;
        }
    }
    readPosition += readRate;
    ++writeCounter;
    if (++writeIndex >= bufferLength)
        writeIndex = 0;
}

void dflang::placeAndMix(float** in, float** out, int frame, bool delayPath)
{
    // Runs after the feedback was written, so the filter shapes what is heard but does not build
    // up from repeat to repeat.
    if (filterOn)
        highPass->process(1, wetCells);

    if (channels == 2) {
        bool fixed = delayPath && panRate <= 0.001f;
        if (panAmount > 0.0f || fixed) {
            float s;
            float amount;
            if (fixed) {
                // The distance from the centre decides how much of the pair is folded to mono: 0.5
                // leaves both channels alone, 0.75 keeps half of each and adds half the average
                // times gains of 0.5 left and 1 right.
                s = panAmount;
                amount = std::fabs(panAmount - 0.5f) * 2.0f;
            } else {
                float p2 = 2.0f * panPhase;
                if (p2 > 1.0f)
                    p2 = 2.0f - p2;
                // Bends the triangle so that the position lingers at the sides: 0.25 becomes
                // 0.25^1.5 = 0.125 and 0.75 becomes 0.875, with 0.5 unchanged.
                s = p2 <= 0.5f ? std::pow(p2, 2.0f - 2.0f * p2) : 1.0f - std::pow(1.0f - p2, 2.0f * p2);
                amount = panAmount;
            }
            float g0 = s <= 0.5f ? 1.0f : 1.0f - 2.0f * (s - 0.5f);
            float g1 = s >= 0.5f ? 1.0f : 2.0f * s;
            float avg = (wetStore[0] + wetStore[1]) / 2.0f;
            wetStore[0] = wetStore[0] * (1.0f - amount) + avg * amount * g0;
            wetStore[1] = wetStore[1] * (1.0f - amount) + avg * amount * g1;
            panPhase += panIncrement;
            while (panPhase > 1.0f)
                panPhase -= 1.0f;
        }
    }

    float wetScale = 2.0f * mix;
    // The dry signal stays full up to a mix of 0.5 and then fades to 0 at 1: a mix of 0.75 gives
    // wet 1.5 and dry 0.5. The input is read before out is written, so both may be the same
    // buffer.
    float dryScale = wetScale > 1.0f ? 1.0f - (wetScale - 1.0f) : 1.0f;
    for (int c = 0; c < channels; ++c)
        out[c][frame] = in[c][frame] * dryScale + wetStore[c] * wetScale;
}

void dflang::keepCountersSmall()
{
    const uint32_t length = static_cast<uint32_t>(bufferLength);
    if (readPosition > length && writeCounter > length) {
        // Whole buffer lengths come off all three counters, so distances and slots do not change.
        // With length 1000, a head at 5300.5 and a writer at 7200 lose 4 rounds here and one in
        // the loop, ending at 300.5 and 2200. Without this the 32-bit counter would wrap after
        // about 27 hours at 44100 Hz.
        uint32_t rounds = std::min(static_cast<uint32_t>(readPosition / length), writeCounter / length) - 1;
        readPosition -= static_cast<double>(rounds) * length;
        writeCounter -= rounds * length;
        emptyBefore -= static_cast<int64_t>(rounds) * length;
    }
    while (readPosition > length && writeCounter > length) {
        readPosition -= length;
        writeCounter -= length;
        emptyBefore -= length;
    }
}

template <bool delayPath>
void dflang::run(float** in, float** out, int frames)
{
    // The path is chosen at compile time, so the frame loop carries no test for it.
    for (int t = 0; t < frames; ++t) {
        if constexpr (delayPath)
            flangSamplesDelay(in, t);
        else
            flangSamples(in, t);
        placeAndMix(in, out, t, delayPath);
    }
    keepCountersSmall();
}

void dflang::process(float** in, float** out, int frames)
{
    run<false>(in, out, frames);
}

void dflang::processDelay(float** in, float** out, int frames)
{
    run<true>(in, out, frames);
}

void dflang_process(dflang* d, float** in, float** out, int frames)
{
    d->process(in, out, frames);
}
