/*
 * Turns buffered input into output one grain per outputMake. addInput stores conditioned samples
 * under absolute positions that wrap into the rings, and keeps gain and level histories under the
 * same positions. outputMake then finds a period, builds a grain from it, resamples it and
 * overlaps it with the tail held from the step before; later steps read lengths and buffers that
 * earlier ones set, so their order is fixed. A step finishes only the front of its grain:
 * outWritten_ marks what may be read, validEnd_ how far the output ring holds sums, and tail_
 * keeps the rest.
 */
#include "tempo/hougmbshift.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "effects/reverb/reverbcells.h"
#include "effects/zmcompress.h"
#include "tempo/ampenvelope.h"

hougmbshift::hougmbshift(int sampleRate, int channels)
    : sampleRate_(sampleRate), channels_(std::clamp(channels, 1, 2)), gainHistory_(zeroedFloats(kRing)),
      envelopeHistory_(zeroedFloats(kRing)), gainBlock_(zeroedFloats(kPiece)), envelopeBlock_(zeroedFloats(kPiece)),
      envelope_(new ampenvelope(sampleRate, channels_)), compressor_(new zmcompress(sampleRate, channels_, 0))
{
    // Only the channels in use get buffers, so for mono the second channel's pointers stay null.
    for (int c = 0; c < channels_; ++c) {
        inRing_[c] = zeroedFloats(kRing);
        compressed_[c] = zeroedFloats(kPiece);
        mid_[c] = zeroedFloats(kRing);
        resampled_[c] = zeroedFloats(kRing);
        outRing_[c] = zeroedFloats(kRing);
        tail_[c] = zeroedFloats(kRing);
        for (allpass*& a : allpasses_[c])
            a = new allpass();
    }
    // The order matters: initCompressor reads parameters that defaults sets, and updateCoeffs
    // configures the allpasses and the envelope, which must exist by then.
    defaults();
    initCompressor();
    updateCoeffs();
    reset();
}

hougmbshift::~hougmbshift()
{
    for (int c = 0; c < 2; ++c) {
        for (float* b : {inRing_[c], compressed_[c], mid_[c], resampled_[c], outRing_[c], tail_[c]})
            freethru(b);
        for (allpass* a : allpasses_[c])
            delete a;
    }
    for (float* b : {gainHistory_, envelopeHistory_, gainBlock_, envelopeBlock_})
        freethru(b);
    delete envelope_;
    delete compressor_;
}

void hougmbshift::defaults()
{
    // Parameters 8, 9, 13, 16 and 21 have no default; a user sets them.
    const struct {
        int number;
        float value;
    } table[] = {{0, 0.1f},  {1, 0.6f},   {2, 0.1f},  {3, 0.1f},  {4, 0.1f},  {5, 0.1f},  {6, 0.1f},
                 {7, 0.1f},  {10, 0.2f},  {11, 0.2f}, {12, 0.2f}, {14, 1},    {15, 0.5f}, {17, 0},
                 {18, 0.05f}, {19, 0.3f}, {20, 0.1f}, {22, 1},    {23, 0.1f}, {24, 0.1f}, {25, 0.25f},
                 {26, 0.5f}, {27, 0.5f}};
    for (const auto& d : table)
        p_[d.number] = d.value;
}

void hougmbshift::initCompressor()
{
    // Only values 3, 5 and 6 are rewritten later by updateCoeffs; the others keep what is set
    // here. Value 5 maps 0 .. 1 onto 1 .. 20, so the default 0.5 gives 10.5.
    const float values[9] = {0.1f, 0.25f, 1, p_[14], 0, 1 + 19 * p_[15], 1, 1, sampleRate_ / 8192.0f * 0.0004f};
    for (int i = 0; i < 9; ++i)
        compressor_->setParamF(i, values[i]);
    compressor_->reset(0);
}

void hougmbshift::reset()
{
    // The rings keep their old samples. With validEnd_ at 0, makeMix zeroes each output slot
    // before it first adds to it, so no old output leaks into the new sums.
    inWritten_ = inPosition_ = 0;
    outWritten_ = outRead_ = 0;
    tailLength_ = validEnd_ = 0;
    compressor_->reset(0);
    envelope_->reset();
}

void hougmbshift::updateCoeffs()
{
    // Period limits are fractions of a tenth of a second. At 44100 Hz a is 4410; the defaults 0.1
    // and 0.6 give a shortest period of 4 + 440 = 444 frames and a longest of 444 + 0.6 x 3966 =
    // 2823. The longest is measured from the shortest, so with parameters in 0 .. 1 it cannot fall
    // below it.
    const int a = static_cast<int>(0.1 * sampleRate_);
    periodStep_ = static_cast<int>(1 + 49 * p_[11]);
    correlationStep_ = static_cast<int>(1 + 49 * p_[12]);
    correlationLength_ = static_cast<int>(p_[7] * sampleRate_);
    minPeriod_ = static_cast<int>(4 + p_[0] * (a - 4));
    maxPeriod_ = static_cast<int>(p_[1] * (a - minPeriod_) + minPeriod_);
    longestGrain_ = static_cast<int>(maxPeriod_ * (1 + 19 * p_[3]));
    longestWithFade_ = static_cast<int>(longestGrain_ * (1 + p_[5]));
    mixRange_ = static_cast<int>(p_[8] * a);
    mixStep_ = std::max(1, static_cast<int>(1 + 49 * p_[9]));
    // The clamp keeps the count inside the allocated bank and above zero for the division on the
    // next line. The default 0.1 gives 1 + 9.9, cut to 10.
    allpassCount_ = std::clamp(static_cast<int>(1 + 99 * p_[23]), 1, kAllpasses);
    allpassGain_ = 1.0f / allpassCount_;
    outputGain_ = 2 * p_[27];
    // The reading speed of shiftMid: pitch 1 at tempo 0.5 gives 2. The tempo must not be zero.
    ratio_ = pitch_ / tempo_;
    compressor_->setParamF(3, p_[14]);
    compressor_->setParamF(5, 1 + 19 * p_[15]);
    compressor_->setParamF(6, 1);
    for (int i = 0; i < 4; ++i)
        envelope_->setParamF(i, p_[18 + i]);
    initAllpass();
}

void hougmbshift::initAllpass()
{
    // Every setter ends up here through updateCoeffs, so the bank is left alone unless one of its
    // own four settings changed. The applied values start at -1, which makes the first call
    // configure it.
    if (allpassCount_ == appliedCount_ && p_[24] == appliedFirst_ && p_[25] == appliedLast_
        && p_[26] == appliedFeedback_)
        return;
    appliedCount_ = allpassCount_;
    appliedFirst_ = p_[24];
    appliedLast_ = p_[25];
    appliedFeedback_ = p_[26];
    for (int c = 0; c < channels_; ++c) {
        for (int k = 0; k < allpassCount_; ++k) {
            // Delay lengths run evenly from the first to the last setting: with the defaults, ten
            // allpasses go from 300 to 750 in steps of about 50. The max avoids dividing by zero
            // for a single allpass, which then takes the first length.
            const float w = static_cast<float>(k) / std::max(1, allpassCount_ - 1);
            allpasses_[c][k]->setbuffer(static_cast<int>((1 - w) * p_[24] * 3000 + w * p_[25] * 3000));
            allpasses_[c][k]->setfeedback(p_[26]);
        }
    }
}

void hougmbshift::setParamF(int number, float value)
{
    if (number >= 0 && number < kParams)
        p_[number] = value;
    updateCoeffs();
}

void hougmbshift::setTempo(float tempo)
{
    tempo_ = tempo;
    updateCoeffs();
}

void hougmbshift::setPitch(float pitch)
{
    pitch_ = pitch;
    updateCoeffs();
}

int hougmbshift::m_numsamples() const
{
    // The length to build before resampling, hence the factor ratio_: shiftMid shortens it by the
    // same factor. A grain of 1000 with fade 0.1, no mix range and ratio 2 gives about 2200 + 6144
    // = 8344 frames, or some 4172 once resampled.
    return static_cast<int>((grain_ * (1 + p_[5]) + mixRange_) * ratio_) + 6144;
}

int hougmbshift::m_numsamples_needed() const
{
    // Sized for the longest period allowed, because the real one is known only after
    // makeMidCorrelate has run on the input this asks for.
    return static_cast<int>((longestWithFade_ + mixRange_) * ratio_) + 6144;
}

int hougmbshift::numSamplesNeeded(int) const
{
    return std::max(0, m_numsamples_needed() + 2048 - (inWritten_ - inPosition_));
}

float hougmbshift::inputAt(int channel, int position) const
{
    return inRing_[channel][position % kRing];
}

float hougmbshift::historyAt(const float* ring, double position) const
{
    const int i = static_cast<int>(position);
    const float f = static_cast<float>(position - i);
    return ring[i % kRing] * (1 - f) + ring[(i + 1) % kRing] * f;
}

void hougmbshift::addInput(float** in, int frames)
{
    for (int done = 0; done < frames; done += kPiece) {
        // The block buffers hold kPiece frames, so longer input is cut: 10000 frames run as 4096,
        // 4096 and 1808.
        const int n = std::min(kPiece, frames - done);
        float* piece[2] = {in[0] + done, channels_ > 1 ? in[1] + done : nullptr};
        // The level is taken from the raw piece, before the compressor changes it.
        if (p_[17] > 0) {
            envelope_->process(piece, envelopeBlock_, n);
            for (int i = 0; i < n; ++i)
                envelopeHistory_[(inWritten_ + i) % kRing] = envelopeBlock_[i];
        }
        float** source = piece;
        // The gain goes into its history at the same position as the sample it belongs to, so
        // applyEnvelope can look it up by input position.
        if (p_[14] > 0) {
            compressor_->processt(piece, compressed_, nullptr, gainBlock_, n);
            for (int i = 0; i < n; ++i)
                gainHistory_[(inWritten_ + i) % kRing] = gainBlock_[i];
            source = compressed_;
        }
        for (int c = 0; c < channels_; ++c)
            for (int i = 0; i < n; ++i)
                inRing_[c][(inWritten_ + i) % kRing] = source[c][i];
        inWritten_ += n;
    }
}

int hougmbshift::outputMake()
{
    // Too little input leaves all state untouched, so the caller can add the returned number of
    // frames and call again.
    const int need = numSamplesNeeded(0);
    if (need > 0)
        return need;
    // Must come first: it sets the period_, grain_ and head_ from which makeMid takes its lengths.
    makeMidCorrelate();
    makeMid();
    if (p_[22] != 0)
        processAllpass1();
    shiftMid();
    if (p_[17] != 0)
        applyEnvelope();
    makeMixCorrelate();
    makeMix();
    return 0;
}

void hougmbshift::makeMidCorrelate()
{
    period_ = minPeriod_;
    double best = -1;
    // Scores each lag by correlating the first channel with itself shifted by that lag. Both
    // channels then use the one period, which keeps them aligned.
    for (int p = minPeriod_; p < maxPeriod_; p += std::max(1, periodStep_)) {
        double sum = 0;
        for (int k = 0; k < correlationLength_; k += std::max(1, correlationStep_))
            sum += static_cast<double>(inputAt(0, inPosition_ + k)) * inputAt(0, inPosition_ + k + p);
        // The absolute value lets a strong inverted match win too. Equal scores take the later
        // lag, so silence ends with the longest lag tried.
        if (std::fabs(sum) >= best) {
            best = std::fabs(sum);
            period_ = p;
        }
    }
    grain_ = static_cast<int>(period_ + 20 * p_[3] * maxPeriod_);
    head_ = static_cast<int>(grain_ * ratio_ * p_[6]);
}

void hougmbshift::makeMid()
{
    midLength_ = std::min(kRing, m_numsamples());
    const int head = std::min(head_, midLength_);
    const int fade = std::max(1, static_cast<int>(period_ * p_[2]));
    auto source = [this](int c, int bufferIndex, int inputOffset) {
        return inPosition_ + bufferIndex >= inWritten_ ? 0.0f : inputAt(c, inPosition_ + inputOffset);
    };
    // Copies the head as it is, then fills the rest by repeating the period that follows it.
    // Buffer frames whose straight input position lies past the written input become zero.
    for (int c = 0; c < channels_; ++c) {
        float* mid = mid_[c];
        for (int i = 0; i < head; ++i)
            mid[i] = source(c, i, i);
        bool first = true;
        for (int g = head; g < midLength_; g += period_) {
            // Each copy runs on for fade frames beyond its period, and the next copy blends over
            // that excess. With period 400 and fade 40, frames 400 .. 439 of one copy fade out
            // under frames 0 .. 39 of the next. The first copy has nothing to blend with and is
            // written directly.
            for (int j = 0; j < period_ + fade && g + j < midLength_; ++j) {
                const float v = source(c, g + j, head + j);
                if (!first && j < fade) {
                    const float w = static_cast<float>(j) / fade;
                    mid[g + j] = mid[g + j] * (1 - w) + v * w;
                } else {
                    mid[g + j] = v;
                }
            }
            first = false;
        }
    }
}

void hougmbshift::processAllpass1()
{
    const float wet = p_[22];
    for (int c = 0; c < channels_; ++c) {
        // Muted at each step, since every grain is built afresh and must not carry the ringing of
        // the last one.
        for (int k = 0; k < allpassCount_; ++k)
            allpasses_[c][k]->mute();
        for (int i = 0; i < midLength_; ++i) {
            const float dry = mid_[c][i];
            float x = dry;
            for (int k = 0; k < allpassCount_; ++k)
                x = allpasses_[c][k]->process(x);
            mid_[c][i] = wet * x * allpassGain_ + (1 - wet) * dry;
        }
    }
}

void hougmbshift::shiftMid()
{
    resampledLength_ = 0;
    for (int c = 0; c < channels_; ++c) {
        int i = 0;
        for (; i < kRing; ++i) {
            const double at = i * static_cast<double>(ratio_);
            const int k = static_cast<int>(at);
            // Interpolation needs the frame after k as well. With midLength_ 10000 and ratio 2, i
            // = 4999 reads frames 9998 and 9999, and i = 5000 stops, giving 5000 frames.
            if (k + 1 >= midLength_)
                break;
            const float f = static_cast<float>(at - k);
            resampled_[c][i] = mid_[c][k] * (1 - f) + mid_[c][k + 1] * f;
        }
        resampledLength_ = i;
    }
}

void hougmbshift::applyEnvelope()
{
    for (int i = 0; i < resampledLength_; ++i) {
        const double at = inPosition_ + i / static_cast<double>(ratio_);
        // Parameters 16 and 17 are depths: at 0 the factor is 1 and the history has no effect, at
        // 1 it applies in full.
        const float g = historyAt(gainHistory_, at) * p_[16] + (1 - p_[16]);
        const float e = historyAt(envelopeHistory_, at) * p_[17] + (1 - p_[17]);
        for (int c = 0; c < channels_; ++c)
            resampled_[c][i] *= g * e;
    }
}

void hougmbshift::makeMixCorrelate()
{
    mixOffset_ = 0;
    double best = -1;
    // Tries each offset against what is already laid down, the held tail plus the ring up to
    // validEnd_. With a mix range of 0 the loop never runs and the offset stays 0.
    for (int o = 0; o < mixRange_; o += mixStep_) {
        double sum = 0;
        for (int j = 0, i = 0; i < correlationLength_ && i < resampledLength_; ++j, i += correlationStep_) {
            const float tail = o + i < tailLength_ ? tail_[0][o + i] : 0.0f;
            const int at = outWritten_ + o + j;
            const float out = at < validEnd_ ? outRing_[0][at % kRing] : 0.0f;
            sum += static_cast<double>(tail + out) * resampled_[0][i];
        }
        if (std::fabs(sum) >= best) {
            best = std::fabs(sum);
            mixOffset_ = o;
        }
    }
}

void hougmbshift::makeMix()
{
    const bool held = tailLength_ > 0;
    const float tailFade = grain_ * p_[5];
    const float fadeIn = grain_ * p_[4];
    auto addAt = [this](int c, int at, float v) {
        float& slot = outRing_[c][at % kRing];
        // Slots past the valid end still hold sound from an earlier lap of the ring, so the first
        // add there starts from zero.
        if (at >= validEnd_)
            slot = 0;
        slot += v;
    };
    int furthest = validEnd_;
    for (int c = 0; c < channels_; ++c) {
        for (int k = 0; k < tailLength_; ++k) {
            float w = 1;
            // The old tail plays in full up to the chosen offset, where the new grain enters, then
            // falls linearly to zero over tailFade frames. A zero fade cuts it there.
            if (k >= mixOffset_)
                w = tailFade > 0 ? std::max(0.0f, 1 - (k - mixOffset_) / tailFade) : 0.0f;
            addAt(c, outWritten_ + k, tail_[c][k] * w);
        }
    }
    furthest = std::max(furthest, outWritten_ + tailLength_);
    // Frames at or beyond the valid end have been cleared for this step now.
    validEnd_ = furthest;
    // At least one frame is laid down whenever the grain is not empty, so a step makes progress
    // even with parameter 13 at 0.
    const int b = std::min(resampledLength_, std::max(1, static_cast<int>(grain_ * p_[13])));
    auto weight = [&](int i) { return (fadeIn > 0 ? std::min(1.0f, i / fadeIn) : 1.0f) * outputGain_; };
    for (int c = 0; c < channels_; ++c) {
        for (int i = 0; i < b; ++i)
            addAt(c, outWritten_ + mixOffset_ + i, resampled_[c][i] * weight(i));
        // The weight counts from the start of the grain, so a fade-in longer than b carries on
        // into the tail. The output gain is already in these samples and is not applied again next
        // step.
        for (int i = b; i < resampledLength_; ++i)
            tail_[c][i - b] = resampled_[c][i] * weight(i);
    }
    tailLength_ = resampledLength_ - b;
    validEnd_ = std::max(validEnd_, outWritten_ + mixOffset_ + b);
    // When a tail was held, the offset counts too, so the stored tail begins exactly where the new
    // outWritten_ stands: b = 300 and offset 50 advance by 350.
    const int advance = b + (held ? mixOffset_ : 0);
    outWritten_ += advance;
    inPosition_ += advance;
}

int hougmbshift::outputPasteAddition(float** out, int frames, int offset)
{
    // Adds to the caller's buffer, which must already hold valid sound. Stay within
    // outputAvailable(): slots beyond it still receive the next step's tail and grain.
    for (int c = 0; c < channels_; ++c)
        for (int i = 0; i < frames; ++i)
            out[c][offset + i] += outRing_[c][(outRead_ + i) % kRing];
    outRead_ += frames;
    return frames;
}

int hougmbshift::outputPasteMuted(float**, int frames, int)
{
    outRead_ += frames;
    return frames;
}
