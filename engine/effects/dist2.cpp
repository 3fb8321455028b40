/*
 * Distorts audio sample by sample, sending the driven signal through polarity flips, folding, a
 * swept comb bank, a 16-comb bank, a held-sample blend and a soft clip. process() cuts the buffers
 * into blocks of at most 128 frames; processBlock() filters a copy, writes it to a ring per
 * channel and calls shape() for the frames whose delayed reference is ready. setValue() stores a
 * parameter, then update() derives the working values that shape() reads. After construction or
 * reset() both gains are 0, so parameter 0 must be set before anything is heard.
 */
#include "effects/dist2.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "effects/effcurves.h"
#include "effects/tailcount.h"
#include "platform/rbj.h"

namespace {
constexpr int bankA = 0;  // slots 16c .. 16c + 15
constexpr int bankB = 32; // slots 32 + 16c .. 32 + 16c + 7
constexpr int spreadFrames = 23;
} // namespace

combold::~combold()
{
    freethru(buffer);
}

void combold::setbuffer(int length, int spreadBy)
{
    // The spread flag has to be set before this call because it decides the length: the first bank
    // A comb gets 804 frames in channel 0 and 804 + 23 = 827 in channel 1.
    if (spread != 0)
        length += spreadBy;
    freethru(buffer);
    buffer = fmal(length);
    allocated = active = buffer != nullptr ? length : 0;
    position = 0;
}

void combold::setbuffersize(float fraction)
{
    // The floor of 1 covers a fraction of 0: position then wraps to 0 after each sample, which
    // makes a one-frame delay.
    active = std::max(1, static_cast<int>(allocated * fraction));
}

void combold::setdamp(float d)
{
    damp = d;
    damp1 = 1.0f - d;
}

void combold::mute()
{
    // As new: the whole buffer, not only its active part (a sweep that
    // lengthens the comb after a reset must find no old signal), the feedback
    // store and the position.
    if (buffer != nullptr)
        std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(allocated));
    store = 0.0f;
    position = 0;
}

float combold::process(float x)
{
    float out = buffer[position];
    // With damp 0.2 the store becomes 0.8 of the sample read plus 0.2 of its old value. This
    // low-pass has unity gain at DC, so a feedback below 1 is enough for the ringing to die away.
    store = out * damp1 + store * damp;
    buffer[position] = x + store * feedback;
    // The active length may shrink below the position: wrap from there too.
    if (++position >= active)
        position = 0;
    return out;
}

dist2::dist2(int rate, int channels_)
    : sampleRate(static_cast<float>(rate)), channels(std::clamp(channels_, 1, 2))
{
    for (int c = 0; c < channels; ++c) {
        lines[c] = fmal(lineLength);
        std::memset(lines[c], 0, sizeof(float) * lineLength);
        scratch[c] = fmal(maxFrames);
    }
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 16; ++k) {
            combold* comb = new combold();
            comb->spread = c;
            comb->setbuffer(804 + 19 * k, spreadFrames);
            combs[bankA + 16 * c + k] = comb;
        }
        for (int k = 0; k < 8; ++k) {
            combold* comb = new combold();
            comb->spread = c;
            comb->setbuffer(c == 0 ? 568 + 48 * k : 681 + 49 * k, spreadFrames);
            combs[bankB + 16 * c + k] = comb;
        }
    }
    lowPass = new rbj::LowPass(channels);
    highPass = new rbj::HighPass(channels);
    // reset() ends in update(), which dereferences both filters and the combs of both channels, so
    // all of them must exist by now, in mono too.
    reset();
    update();
}

dist2::~dist2()
{
    delete lowPass;
    delete highPass;
    for (int c = 0; c < 2; ++c) {
        freethru(lines[c]);
        freethru(scratch[c]);
    }
    // Bank B fills only 8 of each 16 slots, so 16 entries stay null, which delete accepts.
    for (combold* comb : combs)
        delete comb;
}

void dist2::setValue(int index, float value)
{
    if (index < 0 || index >= 20)
        return;
    // The gains are computed here and not in update(), so changing another parameter leaves them
    // alone. A value of 0.25 gives 0.125 wet and 0.875 dry.
    if (index == 0) {
        wetGain = std::pow(value, 1.5f);
        dryGain = 1.0f - wetGain;
    } else if (index == 5) {
        highPassAmount = value;
    } else if (index == 6) {
        lowPassAmount = value;
    }
    params[index] = value;
    update();
}

void dist2::update()
{
    const double* p = params;
    drive = 35.0 * p[1] * p[1];
    outputGain = static_cast<float>(0.01 + knobComb41(1.0 - p[2], 1, 0.0));
    // Truncation creates the cases shape() tells apart: below 0.05 gives 0 (no flipping), 0.07
    // gives 1 (rectify), 0.5 gives 10 (flip on every tenth sign change).
    flipPeriod = static_cast<int>(20.0 * p[4]);
    // Up to p[9] = 0.5 the period is 0 and only foldMix grows. Higher values keep the full mix but
    // fold less often: 0.75 gives a period of 10.
    foldPeriod = static_cast<int>(40.0 * std::max(0.0, p[9] - 0.5));
    foldMix = std::min(1.0, 2.0 * p[9]);
    foldMix1 = 1.0 - foldMix;
    decayStep = (0.5 + 27.0 * p[10]) / sampleRate;
    // With p[10] = 0.5 at 44.1 kHz the wait is 8000 frames and the held sample then fades over
    // 44100 / 14 = 3150 frames.
    holdLength = static_cast<int>((1.0 - p[10]) * 16000.0);
    sweepIncrement = (440.0 + 3080.0 * p[12]) / sampleRate;
    clipExponent = std::max(0.01, std::pow(1.0 - p[13], 1.5));
    // The reference must stay inside the delay line.
    lookahead = std::min(static_cast<int>(0.3 * p[14] * sampleRate), lineLength - maxFrames);
    updateFilterParams();
    float combFeedback = static_cast<float>(0.99999 * p[2]);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 16; ++k) {
            combold* comb = combs[bankA + 16 * c + k];
            comb->setfeedback(combFeedback);
            comb->setbuffersize(static_cast<float>(p[3]));
            comb->setdamp(0.2f);
        }
        for (int k = 0; k < 8; ++k)
            combs[bankB + 16 * c + k]->setfeedback(combFeedback);
    }
}

void dist2::updateFilterParams()
{
    double q = 0.1 + 9.9 * params[7];
    highPass->setup(sampleRate, 20.0 + 9000.0 * highPassAmount, q);
    // The cube makes the cutoff fall fast at first: an amount of 0.5 leaves 0.125 of the span, 20
    // + 0.125 * 21960 = 2765 Hz.
    double open = 1.0 - lowPassAmount;
    lowPass->setup(sampleRate, 21980.0 - 21960.0 * (1.0 - open * open * open), q);
}

void dist2::reset()
{
    flip = false;
    flipPeriod = foldPeriod = holdLength = 0;
    wetGain = dryGain = 0.0f;
    written = readCount = writeIndex = readIndex = 0;
    clipMemory = -1.0f;
    for (int c = 0; c < channels; ++c) {
        heldValue[c] = 0.0;
        holdCounter[c] = 0;
        envelope[c] = 0.0;
        flipCounter[c] = 0;
        lastFlipSign[c] = lastFoldSign[c] = 0;
        foldCounter[c] = 0;
        sweepPhase[c] = 0.0;
        smoothedExcess[c] = 0.0;
        for (int k = 0; k < 16; ++k)
            combs[bankA + 16 * c + k]->mute();
        for (int k = 0; k < 8; ++k)
            combs[bankB + 16 * c + k]->mute();
    }
    update();
}

void dist2_setlookahead(dist2* record, float seconds)
{
    // Holds until the next update(), which derives the lookahead from parameter 14 again.
    record->lookahead = std::min(static_cast<int>(seconds * record->sampleRate), dist2::lineLength - dist2::maxFrames);
}

void dist2::process(float** in, float** out, int frames)
{
    for (int done = 0; done < frames; done += maxFrames) {
        float* inAt[2] = {nullptr, nullptr};
        float* outAt[2] = {nullptr, nullptr};
        for (int c = 0; c < channels; ++c) {
            inAt[c] = in[c] + done;
            outAt[c] = out[c] + done;
        }
        processBlock(inAt, outAt, std::min(maxFrames, frames - done));
    }
}

void dist2::processBlock(float** in, float** out, int n)
{
    // The counts only matter by their difference and the indices wrap on
    // their own: keep the counts small.
    if (readCount > lineLength) {
        int whole = readCount / lineLength * lineLength;
        readCount -= whole;
        written -= whole;
    }

    float* source[2] = {in[0], channels == 2 ? in[1] : nullptr};
    if (highPassAmount > 0.0f || lowPassAmount > 0.0f) {
        // The filters work in place, so they get a copy; the dry part of the mix is still taken
        // from the unfiltered input.
        for (int c = 0; c < channels; ++c) {
            std::memcpy(scratch[c], in[c], sizeof(float) * static_cast<size_t>(n));
            source[c] = scratch[c];
        }
        if (highPassAmount > 0.0f)
            highPass->process(n, source);
        if (lowPassAmount > 0.0f)
            lowPass->process(n, source);
    }

    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c)
            lines[c][writeIndex] = source[c][i];
        if (++writeIndex >= lineLength)
            writeIndex = 0;
        ++written;
    }

    // The read head waits until the lookahead has built up. After a reset with a lookahead of
    // 1000, seven blocks of 128 are silent; in the eighth 1024 - 1000 = 24 frames are ready, so
    // 104 zeros come first.
    int ready = std::max(0, written - readCount - lookahead);
    int first = 0;
    if (ready < n) {
        first = n - ready;
        for (int c = 0; c < channels; ++c)
            std::memset(out[c], 0, sizeof(float) * static_cast<size_t>(first));
    }
    for (int i = first; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Input is read before the same frame of out is written, so both may be the same
            // buffer.
            float dry = in[c][i];
            float t = shape(c, source[c][i]);
            out[c][i] = dry * dryGain + t * wetGain * outputGain;
        }
        if (++readIndex >= lineLength)
            readIndex = 0;
        ++readCount;
    }

    if (readCount > lineLength) {
        readCount -= lineLength;
        written -= lineLength;
    }
}

float dist2::shape(int c, float input)
{
    double x = input * drive;
    // The reference keeps its sign, while x is reduced to a magnitude below and s carries its sign
    // to the end.
    const double reference = lookahead > 0 ? lines[c][readIndex] * drive : x;

    int s = 1;
    if (flipPeriod == 1) {
        flip = false;
        x = std::fabs(x);
    }
    if (x < 0.0) {
        s = -1;
        x = -x;
    }

    if (flipPeriod > 1) {
        // Only a sign change moves the count. Once set, flip lasts until the next sign change in
        // either channel.
        if (s != lastFlipSign[c]) {
            flip = false;
            lastFlipSign[c] = s;
            if (++flipCounter[c] >= flipPeriod) {
                flipCounter[c] = 0;
                flip = true;
            }
        }
    } else {
        flip = false;
    }

    const double threshold = params[8];
    if (x > threshold) {
        // Dropping below the threshold clears lastFoldSign, so each new excursion counts once. The
        // counter runs from 0 to foldPeriod, so a period of 10 folds one excursion in 11.
        if (foldPeriod > 0 && s != lastFoldSign[c]) {
            if (++foldCounter[c] > foldPeriod)
                foldCounter[c] = 0;
        }
        lastFoldSign[c] = s;
        // At full mix without lookahead, a positive 0.8 over a threshold of 0.5 becomes 1.0 - 0.8
        // = 0.2. Larger peaks turn negative, hence the second sign split below.
        if (foldPeriod == 0 || foldCounter[c] == foldPeriod)
            x = foldMix1 * x + (2.0 * threshold - reference) * foldMix;
    } else {
        lastFoldSign[c] = 0;
    }

    int s2 = 1;
    if (x < 0.0) {
        s2 = -1;
        x = -x;
    }

    const double sweepThreshold = params[11];
    if (x - sweepThreshold > 0.0 && sweepThreshold > 0.0) {
        smoothedExcess[c] = 0.95 * smoothedExcess[c] + 0.05 * (x - sweepThreshold);
        x = sweepThreshold + (1.0 - sweepPhase[c]) * smoothedExcess[c];
        sweepPhase[c] += sweepIncrement;
        if (sweepPhase[c] > 1.0)
            sweepPhase[c] = 0.0;
        // The phase sweeps the active comb length from a fifth to the whole of the allocation, and
        // advances only while the signal is above the threshold.
        float fraction = static_cast<float>(0.2 + 0.8 * sweepPhase[c]);
        double sum = 0.0;
        for (int k = 0; k < 8; ++k) {
            combold* comb = combs[bankB + 16 * c + k];
            comb->setbuffersize(fraction);
            comb->setdamp(0.1f);
            sum += comb->process(static_cast<float>(x));
        }
        x = sum;
    } else {
        smoothedExcess[c] = 0.0;
    }
    if (s2 == -1)
        x = -x;

    double t = 0.0;
    for (int k = 0; k < 16; ++k) {
        double feed = lookahead > 0 && k % 2 == 0 ? reference : x;
        t += combs[bankA + 16 * c + k]->process(static_cast<float>(feed));
    }

    if (params[10] > 0.0) {
        s2 = 1;
        if (t < 0.0) {
            s2 = -1;
            t = -t;
        }
        if (envelope[c] <= 0.0) {
            if (holdCounter[c] - holdLength > 0) {
                holdCounter[c] = 0;
                envelope[c] = 1.0;
                heldValue[c] = reference;
                // Both signs are applied in advance because they are applied again on the way out;
                // at the moment of capture they cancel and the reference keeps its own polarity,
                // unless flip is on.
                if (s == -1)
                    heldValue[c] = -heldValue[c];
                if (s2 == -1)
                    heldValue[c] = -heldValue[c];
            }
            ++holdCounter[c];
        }
        t = heldValue[c] * envelope[c] + (1.0 - envelope[c]) * t;
        envelope[c] = std::max(0.0, envelope[c] - decayStep);
        if (s2 == -1)
            t = -t;
    }

    if (params[13] > 0.0) {
        s2 = 1;
        if (t < 0.0) {
            s2 = -1;
            t = -t;
        }
        if (t > 2.0) {
            // With p[13] = 0.75 the exponent is 0.125, so 3.0 comes out as 1 + 2^0.125, about
            // 2.09.
            t = 1.0 + std::pow(t - 1.0, clipExponent);
            clipMemory = -1.0f;
        } else if (t > 1.0) {
            // -1 marks an idle memory. It starts from the reference and then moves 1% of the way
            // to 1.0 per sample.
            if (clipMemory == -1.0f)
                clipMemory = static_cast<float>(reference);
            clipMemory = 0.99f * clipMemory + 0.01f;
            t = clipMemory;
        } else {
            clipMemory = -1.0f;
        }
        if (s2 == -1)
            t = -t;
    }

    if (flip)
        t = -t;
    if (s == -1)
        t = -t;
    return static_cast<float>(t);
}

int dist2::taillen() const
{
    // The lookahead delays everything; a held sample fades over 1 / decay
    // frames; the combs ring with their feedback once per pass of their
    // length, the swept bank (when on) feeding the 16-comb bank.
    double frames = lookahead;
    if (params[10] > 0.0)
        frames += 1.0 / decayStep;
    double repeats = tailRepeats(0.99999 * params[2]);
    int longestA = 0;
    int longestB = 0;
    for (int c = 0; c < channels; ++c) {
        for (int k = 0; k < 16; ++k)
            longestA = std::max(longestA, combs[bankA + 16 * c + k]->active);
        // The sweep changes the active length all the time, so the allocated length is the upper
        // bound here; bank A keeps the length set in update().
        for (int k = 0; k < 8; ++k)
            longestB = std::max(longestB, combs[bankB + 16 * c + k]->allocated);
    }
    frames += tailFrames(repeats, longestA);
    if (params[11] > 0.0)
        frames += tailFrames(repeats, longestB);
    return static_cast<int>(std::min(frames, kLongestTail));
}
