// One step of the time-domain stretcher: the block-length search, the fill
// of a mid buffer, its overlap-add into the output ring with the optional
// alignment, and the bypass at unity tempo.

#include <algorithm>
#include <cmath>

#include "tempo/hutd.h"

int hutd::pickMostSimilar(int count) const
{
    // The candidate whose mean product with the reference is the largest,
    // the first on a tie.
    int chosen = 0;
    double best = 0;
    for (int k = 0; k < count; ++k) {
        // The first candidate is taken whatever its sign, so a search with only negative means
        // still yields a tested offset; with count 0 the result is 0.
        if (k == 0 || means_[k] > best) {
            best = means_[k];
            chosen = offsets_[k];
        }
    }
    return chosen;
}

// Compares the input at the read position with the input one candidate block later, so that a
// block repeated or joined there meets similar material. With blockLength_ 1000, blockRange_ 200
// and searchStep_ 50 it tries 1000, 1050, 1100 and 1150.
int hutd::korento()
{
    stepFactorNow_ = stepFactor_;
    if (blockRange_ == 0)
        return blockLength_;
    const int n = std::min(analysisLength_, blockLength_ + blockRange_);
    const long long base = static_cast<long long>(inReadPos_);
    for (int i = 0; i < n; ++i)
        reference_[i] = inputSum(base + i);
    int count = 0;
    for (int o = 0; o < blockRange_ && count < analysisLength_; o += searchStep_) {
        const int length = std::min(n, static_cast<int>((blockLength_ + o) * params_[13]));
        const long long start = base + blockLength_ + o;
        double sum = 0;
        int terms = 0;
        for (int i = 0; i < length; i += decimation_) {
            sum += static_cast<double>(reference_[i]) * inputSum(start + i);
            ++terms;
        }
        // Candidates can differ in the number of frames compared, so means are ranked rather than
        // sums.
        means_[count] = terms > 0 ? sum / terms : 0;
        offsets_[count] = o;
        ++count;
    }
    return blockLength_ + pickMostSimilar(count);
}

// Finds how far into the previous mid buffer its paste should start. It relies on midIndex_ still
// naming the buffer just filled, which makes +2 the step before and +1 the one before that.
int hutd::korentomid()
{
    if (params_[10] == 0)
        return 0;
    const hutdmidcont& prev = *mids_[(midIndex_ + 2) % 3];
    const hutdmidcont& before = *mids_[(midIndex_ + 1) % 3];
    auto sumAt = [this](const hutdmidcont& m, int i) {
        return channels_ == 2 ? m.data[0][i] + m.data[1][i] : m.data[0][i];
    };
    // The older buffer was pasted from its shift and the write position then moved on by its hop,
    // so this frame lies under the start of the next paste. If it is past the buffer end,
    // refLength is 0, every mean is 0 and offset 0 wins.
    const int refStart = before.shift + before.hop;
    const int refLength = std::max(0, std::min(midRefLength_, midLength_ - refStart));
    for (int i = 0; i < refLength; ++i)
        reference_[i] = sumAt(before, refStart + i);
    int count = 0;
    for (int o = 0; o < midSearchLength_ && count < analysisLength_; o += searchStep_) {
        double sum = 0;
        int terms = 0;
        for (int i = 0; i < refLength && o + i < midLength_; i += decimation_) {
            sum += static_cast<double>(reference_[i]) * sumAt(prev, o + i);
            ++terms;
        }
        means_[count] = terms > 0 ? sum / terms : 0;
        offsets_[count] = o;
        ++count;
    }
    return pickMostSimilar(count);
}

// Lays copies of the block at multiples of block when slowing down, each running past its end by
// the crossfade tail. A fillLength of 2500 with block 1000 gives three copies, at 0, 1000 and
// 2000. The block must be at least 1, as it divides.
void hutd::fillMid(hutdmidcont& mid, int block, int copyLength, int fillLength)
{
    const bool slower = tempo <= 1;
    const float fadeInALength = static_cast<float>(fadeInANow_ * block);
    const float fadeOutALength = foutA_ * block;
    const int repetitions = slower ? static_cast<int>(std::ceil(static_cast<double>(fillLength) / block)) : 1;
    const int fadeOutStart = slower ? block : fillLength;
    if (!slower)
        copyLength = fillLength;
    const long long source = static_cast<long long>(inReadPos_);
    int highWater = 0;
    for (int r = 0; r < repetitions; ++r) {
        const int start = slower ? r * block : 0;
        if (start >= midLength_)
            break;
        const bool last = r == repetitions - 1;
        for (int k = 0; k < copyLength; ++k) {
            const int w = std::min(start + k, midLength_ - 1);
            if (start + k >= fillLength)
                break;
            float gain = 1;
            // The first copy gets no fade-in and the last no fade-out, because midBufToOutput
            // shapes the two ends of the whole buffer.
            if (slower && r > 0 && k <= fadeInALength)
                gain = fadeInALength > 0 ? k / fadeInALength : 1;
            if (slower && !last && k > fadeOutStart)
                gain *= 1 - std::min(1.0f, fadeOutALength > 0 ? (k - fadeOutStart) / fadeOutALength : 1.0f);
            for (int c = 0; c < channels_; ++c) {
                float& d = mid.data[c][w];
                // The buffer still holds an earlier step, so the first write to a frame clears it
                // and later copies add to it.
                if (w >= highWater)
                    d = 0;
                d += inputAt(c, source + k) * gain;
            }
            highWater = std::max(highWater, w + 1);
        }
    }
}

int hutd::outputMake(int n)
{
    const int need = inputNeeded(n, 0);
    if (need > 0)
        return need;
    if (ownBypass && tempo == 1) {
        outputMakeBypass(n);
        return 0;
    }
    if (ownBypass) {
        // Re-armed on every stretched step, so that a return to tempo 1 starts its crossfade from
        // the beginning.
        tempoCrossLength_ = kCross;
        tempoCrossPos_ = 0;
        outputMakeBypassToTempo();
    }
    fadeInANow_ = std::min(1.0, finA_ + std::pow(1 - stepFactorNow_, 0.8));
    const int block = std::max(1, korento());
    const int copyLength = static_cast<int>(block + block * std::max(finA_, foutA_));
    const int outLength = tempo <= 1 ? static_cast<int>(block / repeatRate_) : block;
    // Maps a fraction of 0 to 1 onto 2 to outLength frames: 0.25 of 1000 gives 251.5.
    const float fadeInB = finB_ * (outLength - 2) + 2;
    const float fadeOutB = foutB_ * (outLength - 2) + 2;
    const int hop = static_cast<int>(outLength * stepFactorNow_);
    // The tail is sized from the upper end of the search, not from the block picked, since
    // midBufToOutput may fade this buffer out with the next step's length.
    const double v = tempo <= 1 ? (blockLength_ + blockRange_) / rawTempoFloor_ : blockLength_ + blockRange_;
    const double tail = foutB_ * (v - 2) + 2;
    int fillLength = static_cast<int>(outLength + tail);
    // The paste may start up to this many frames into the buffer.
    if (params_[11] > 0)
        fillLength += midSearchLength_;

    hutdmidcont& mid = *mids_[midIndex_];
    fillMid(mid, block, copyLength, fillLength);
    // Must follow the search and the fill, which both read from the old position. A hop of 500 at
    // tempo 0.5 consumes 250 input frames; the fraction is kept for later steps.
    inReadPos_ += hop * tempo;
    mid.outputLength = outLength;
    mid.fadeIn = static_cast<int>(fadeInB);
    mid.fadeOut = static_cast<int>(fadeOutB);
    mid.hop = hop;
    // Output runs one step behind the fills, so the first fill has nothing to paste.
    if (!firstMidPending_)
        midBufToOutput();
    firstMidPending_ = false;
    midIndex_ = (midIndex_ + 1) % 3;
    state_ = 2;
    return 0;
}

void hutd::midBufToOutput()
{
    hutdmidcont& prev = *mids_[(midIndex_ + 2) % 3];
    const hutdmidcont& cur = *mids_[midIndex_];
    const int length = prev.outputLength;
    const float fadeIn = static_cast<float>(std::max(1, prev.fadeIn));
    float fadeOut;
    // With unchanged settings the previous buffer fades out over the length the current step
    // decided; after a change it keeps its own, as the current one was made under other settings.
    if (tempo != rememberedTempo_ || blockLength_ != rememberedBlock_ || blockRange_ != rememberedRange_) {
        fadeOut = static_cast<float>(prev.fadeOut);
        rememberedTempo_ = tempo;
        rememberedBlock_ = blockLength_;
        rememberedRange_ = blockRange_;
    } else {
        fadeOut = static_cast<float>(cur.fadeOut);
    }
    fadeOut = std::max(1.0f, fadeOut);
    // With length 1000 and fadeOut 200 the gain is full up to frame 1000, 0.5 at 1100, and the
    // paste ends at 1199.
    const int total = std::min(midLength_, static_cast<int>(length + fadeOut));
    int shift = 0;
    if (!fresh && !firstOutputPending_ && params_[11] > 0)
        shift = korentomid();
    prev.shift = shift;
    long long last = outWriteCount_ - 1;
    for (int k = 0; k < total && shift + k < midLength_; ++k) {
        float gain = k < fadeIn ? k / fadeIn : 1;
        if (k > length)
            gain *= 1 - std::min(1.0f, (k - length) / fadeOut);
        const long long at = outWriteCount_ + k;
        clearOutputBeyondHighWater(at);
        for (int c = 0; c < channels_; ++c)
            outputAt(c, at) += prev.data[c][shift + k] * gain;
        last = at;
    }
    outHighWater_ = std::max(outHighWater_, last + 1);
    // Counted in full-rate frames, hence doubled at half rate.
    if (minLatencyMode_)
        minLatencyCount += halfRate_ ? prev.hop * 2 : prev.hop;
    // Advances by the hop, not by the frames pasted, so the remainder overlaps the next paste.
    outWriteCount_ += prev.hop;
    fresh = false;
    firstOutputPending_ = false;
}

void hutd::outputMakeBypass(int n)
{
    const long long source = static_cast<long long>(inReadPos_);
    for (int k = 0; k < n; ++k) {
        const long long at = outWriteCount_ + k;
        for (int c = 0; c < channels_; ++c) {
            const float in = inputAt(c, source + k);
            float& out = outputAt(c, at);
            if (tempoCrossLength_ > 0 && tempoCrossPos_ < tempoCrossLength_) {
                // Beyond the high-water mark the ring holds old data, so the stretched tail counts
                // as silence there.
                const float tail = at < outHighWater_ ? out : 0;
                const float p = static_cast<float>(tempoCrossPos_) / tempoCrossLength_;
                out = tail * (1 - p) + in * p;
            } else {
                out = in;
            }
        }
        // Advances once per frame, after both channels have used the same weight, and carries over
        // between calls.
        if (tempoCrossLength_ > 0 && tempoCrossPos_ < tempoCrossLength_)
            ++tempoCrossPos_;
    }
    outHighWater_ = std::max(outHighWater_, outWriteCount_ + n);
    outWriteCount_ += n;
    inReadPos_ += n;
    firstMidPending_ = false;
    state_ = 1;
}

// Runs once per switch, as state_ 1 is set by a bypass step alone. The dry frames that would have
// come next are saved before the reset.
void hutd::outputMakeBypassToTempo()
{
    if (!ownBypass || state_ != 1 || tempo == 1)
        return;
    const long long source = static_cast<long long>(inReadPos_);
    for (int c = 0; c < channels_; ++c)
        for (int k = 0; k < kCross; ++k)
            bypassCross_[c][k] = inputAt(c, source + k);
    bypassCrossLength_ = kCross;
    bypassCrossPos_ = 0;
    state_ = 2;
    reset(1);
}

