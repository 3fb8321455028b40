/*
 * Changes the tempo of audio by overlapping blocks of it. addInput fills an input ring; outputMake
 * either reports missing input or builds an intermediate block by repeating or cutting the source,
 * and midBufToOutput adds the block before it to an output ring that the paste methods read.
 * Positions are running frame counts, wrapped only when a ring is indexed, so their differences
 * give fill and latency. A caller supplies what inputNeeded asks for, makes output, then pastes no
 * more than outputAvailable reports.
 */
#include "hutd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "mallocsmallards.h"
#include "paramsense.h"
#include "zeroedblock.h"

int debug_hutd_count = 0;
int debug_hutd_inited = 0;

namespace {

paramsense* curve(std::initializer_list<std::pair<float, float>> points)
{
    auto* p = new paramsense();
    p->setNumPoints(static_cast<int>(points.size()));
    int i = 0;
    for (const auto& [x, y] : points)
        p->setPoint(i++, x, y);
    return p;
}

} // namespace

hutdmidcont::hutdmidcont(int channelCount) : channels(channelCount) {}

hutdmidcont::~hutdmidcont()
{
    for (float* d : data)
        freethru(d);
}

void hutdmidcont::setBufLen(int n)
{
    for (float*& d : data) {
        freethru(d);
        d = nullptr;
    }
    length = n;
    for (int c = 0; c < channels; ++c)
        data[c] = zeroedFloats(n);
}

// Lengths are written for 44100 Hz and scaled to the working rate, truncating: at 48000 Hz the
// 64-frame minimum becomes 69. With halfRate, a caller's 88200 Hz gives the plain 44100 Hz
// lengths.
hutd::hutd(int rate, int channels, bool halfRate)
    : channels_(std::clamp(channels, 1, 2)), workRate_(halfRate ? rate / 2 : rate), halfRate_(halfRate)
{
    if (debug_hutd_inited != 9921) {
        debug_hutd_count = 0;
        debug_hutd_inited = 9921;
    }
    ++debug_hutd_count;
    const double scale = workRate_ / 44100.0;
    minBlock_ = static_cast<int>(scale * 64);
    analysisLength_ = static_cast<int>(scale * 10000);
    searchStepUnit_ = static_cast<int>(scale * 30);
    decimationUnit_ = static_cast<int>(scale * 20);
    minLatencyBlock_ = static_cast<int>(scale * 512);
    outputReserve_ = static_cast<int>(scale * 2500);
    inputLimitLength_ = static_cast<int>(scale * 5000);

    stepCurve_ = curve({{0, 0.1f}, {0.25f, 0.15f}, {0.4f, 0.32f}, {0.6f, 0.47f}, {0.8f, 0.62f}, {0.89f, 0.72f}, {1, 1}});
    blockCurve_ = curve({{0.01f, 0.2f}, {0.25f, 0.4f}, {0.65f, 0.4f}, {0.8f, 0.6f}, {0.9f, 0.85f}, {1, 1}});
    fadeCurve_ = curve({{0, 1}, {0.5f, 1}, {0.8f, 0.5f}, {1, 0.1f}, {1.1f, 0.7f}, {1.2f, 1}});
    repeatCurve_ = curve({{0.01f, 1}, {0.25f, 1}, {0.5f, 1.5f}, {1, 1}});
    fastCurve_ = curve({{0.1f, 1}, {1.1f, 1}, {1.2f, 0.5f}, {2, 0.35f}, {4, 0.35f}});

    // The lengths and curves above must exist by now: alloc sizes its buffers from the lengths,
    // and setTempo reads the curves.
    alloc();
    reset(0);
    setTempo(1);
}

hutd::~hutd()
{
    --debug_hutd_count;
    unallocInputOutputBuffers();
    for (float* b : bypassCross_)
        freethru(b);
    freethru(reference_);
    freethru(means_);
    freethru(offsets_);
    delete stepCurve_;
    delete blockCurve_;
    delete fadeCurve_;
    delete repeatCurve_;
    delete fastCurve_;
}

void hutd::alloc()
{
    allocInputOutputBuffers();
    for (int c = 0; c < channels_; ++c)
        bypassCross_[c] = zeroedFloats(kCross);
    const int n = std::max(1, analysisLength_);
    // reference_ holds at most analysisLength_ channel sums and the other two arrays one entry per
    // candidate, so both searches stop at analysisLength_ candidates.
    reference_ = zeroedFloats(n);
    means_ = static_cast<double*>(mallocthru(static_cast<unsigned>(n * sizeof(double)), 0));
    offsets_ = static_cast<int*>(mallocthru(static_cast<unsigned>(n * sizeof(int)), 0));
}

void hutd::allocInputOutputBuffers()
{
    const double scale = workRate_ / 44100.0;
    // At 44100 Hz the ring holds 5 seconds, or 26 in very slow mode. The intermediate buffers are
    // sized separately, because a repeated block can be far longer than its source.
    ringLength_ = static_cast<int>(scale * (verySlow_ ? 1146600 : 220500));
    for (int c = 0; c < channels_; ++c) {
        inRing_[c] = zeroedFloats(ringLength_);
        outRing_[c] = zeroedFloats(ringLength_);
    }
    midLength_ = static_cast<int>(static_cast<float>(analysisLength_) * (verySlow_ ? 127.38854f : 16.666668f));
    for (hutdmidcont*& m : mids_) {
        m = new hutdmidcont(channels_);
        m->setBufLen(midLength_);
    }
}

void hutd::unallocInputOutputBuffers()
{
    for (int c = 0; c < 2; ++c) {
        freethru(inRing_[c]);
        freethru(outRing_[c]);
        inRing_[c] = outRing_[c] = nullptr;
    }
    for (hutdmidcont*& m : mids_) {
        delete m;
        m = nullptr;
    }
}

// Level 1 restarts the output side but keeps the buffered input, state_ and the crossfades, as the
// switch from bypass to stretching needs. Other levels also forget the input.
void hutd::reset(int level)
{
    if (level != 1) {
        inReadPos_ = 0;
        inWriteCount_ = 0;
        state_ = 0;
        bypassCrossLength_ = bypassCrossPos_ = 0;
        tempoCrossLength_ = tempoCrossPos_ = 0;
    }
    fresh = true;
    rememberedTempo_ = -1;
    rememberedBlock_ = rememberedRange_ = -1;
    toggle_ = false;
    if (minLatencyMode_ != 0) {
        minLatencyMode_ = 0;
        updateCoeffs();
    }
    limit_ = 0;
    limitCount_ = 0;
    // The output ring is not wiped: with the high-water mark at 0, its old contents are
    // overwritten or zeroed before anything is mixed with them.
    outWriteCount_ = outHighWater_ = outReadCount_ = 0;
    firstMidPending_ = firstOutputPending_ = true;
    midIndex_ = 0;
}

void hutd::setParamF(int index, float value)
{
    if (index >= 0 && index < kParams)
        params_[index] = value;
    updateCoeffs();
    setTempo(static_cast<float>(tempo));
}

void hutd::setParamInt(int index, int value)
{
    // Only a real change of mode reallocates, because that discards the buffered audio. reset must
    // follow, as the old positions would point into empty rings, and setTempo applies the mode's
    // own lower bound of repeatRate_.
    if (index == 0 && (value == 1) != verySlow_) {
        verySlow_ = value == 1;
        unallocInputOutputBuffers();
        allocInputOutputBuffers();
        reset(0);
        setTempo(static_cast<float>(tempo));
    }
    updateCoeffs();
}

void hutd::setTempo(float t)
{
    tempo = std::max(0.00002, std::min(20.0, static_cast<double>(t)));
    rawTempoFloor_ = std::max(0.5, static_cast<double>(t));
    const double b = repeatCurve_->convertValue(static_cast<float>(tempo));
    const double p = params_[2];
    double e, k;
    // Below 0.5, p divides the curve's rate by e, from 4 times the rate at 0 down to the plain
    // rate at 0.5. Above that, the rate moves towards the tempo itself: p = 1 at tempo 0.5 gives
    // 0.5, so a block of 4000 frames lasts 8000.
    if (p < 0.5) {
        e = 0.25 + p * 2 * 0.75;
        k = 0;
    } else {
        e = 1;
        k = 2 * std::max(0.0, p - 0.5);
    }
    repeatRate_ = (tempo * k + (1 - k) * b) / e;
    repeatRate_ = std::max(verySlow_ ? 0.0005 : 0.1, std::min(100.0, repeatRate_));
    limit_ = 0;
    updateCoeffs();
}

void hutd::setBPM(float b)
{
    if (b == bpm_)
        return;
    bpm_ = b;
    updateCoeffs();
}

void hutd::setMinLatencyMode(int m)
{
    if (m == minLatencyMode_)
        return;
    minLatencyMode_ = m;
    minLatencyCount = 0;
    updateCoeffs();
}

void hutd::updateCoeffs()
{
    const float t = static_cast<float>(tempo);
    float c = params_[0], d = params_[1];
    if (!verySlow_) {
        c *= blockCurve_->convertValue(t);
        d *= blockCurve_->convertValue(t);
    }
    c *= fastCurve_->convertValue(t);
    d *= fastCurve_->convertValue(t);
    // Under an input limit, pass 1 stores the full shares. Each later pass takes 0.005 off the
    // search range and, once that is 0, off the block, so searching is given up before block
    // length.
    if (limit_ > 0) {
        if (limitIteration_ == 1) {
            rampBlock_ = c;
            rampRange_ = d;
        } else if (rampRange_ > 0) {
            rampRange_ = std::max(0.0f, rampRange_ - 0.005f);
        } else {
            rampBlock_ = std::max(0.0f, rampBlock_ - 0.005f);
        }
        c = rampBlock_;
        d = rampRange_;
    }
    midSearchLength_ = static_cast<int>(workRate_ * params_[11] * 0.25);
    midRefLength_ = std::min(analysisLength_, static_cast<int>(workRate_ * params_[12] * 0.25));
    // c is the block's share of the span and d the search range's share of the rest, so with both
    // in 0..1 their sum stays within analysisLength_. At 44100 Hz, c = d = 0.5 gives 4968 and 2484
    // frames; adding the minimum makes the block 5032.
    const int span = analysisLength_ - minBlock_;
    blockLength_ = static_cast<int>(span * c);
    blockRange_ = static_cast<int>(d * (span - blockLength_));
    if (minLatencyMode_) {
        blockLength_ = std::min(blockLength_, minLatencyBlock_);
        blockRange_ = 0;
    }
    blockLength_ = std::max(0, blockLength_) + minBlock_;
    blockRange_ = std::max(0, blockRange_);
    // Both must be at least 1, or the search loops would not advance. At 44100 Hz, params_[7] =
    // 0.5 gives a step of 0.5 * 30 + 1 = 16 frames.
    searchStep_ = std::max(1, static_cast<int>(params_[7] * searchStepUnit_ + 1));
    decimation_ = std::max(1, static_cast<int>(params_[8] * decimationUnit_ + 1));
    finA_ = params_[3];
    foutA_ = params_[4];
    finB_ = params_[5] * fadeCurve_->convertValue(t);
    foutB_ = params_[6] * fadeCurve_->convertValue(t);

    // At params_[9] = 0 the factor is 1 and a hop covers the full output length; up to 0.8 it
    // moves towards l. For example, 0.4 with l = 0.32 gives 0.5 * 0.32 + 0.5 = 0.66. Above 0.8 it
    // drops by up to 0.16 more.
    const double h = std::min(1.0, params_[9] / 0.8);
    const double l = verySlow_ ? 0.15 : stepCurve_->convertValue(t);
    double s = h * l + (1 - h);
    if (params_[9] > 0.8) {
        s -= (params_[9] - 0.8) * 5 * 0.2 * 0.8;
        s = std::max(s, static_cast<double>(stepCurve_->convertValue(0)));
    }
    // The factor must not exceed 1: outputMake raises 1 - stepFactorNow_ to the power 0.8, which
    // is not a number for a negative base.
    stepFactor_ = std::min(1.0, s);
}

float& hutd::inputAt(int channel, long long position) const
{
    return inRing_[channel][position % ringLength_];
}

float& hutd::outputAt(int channel, long long position) const
{
    return outRing_[channel][position % ringLength_];
}

float hutd::inputSum(long long position) const
{
    const long long i = position % ringLength_;
    return channels_ == 2 ? inRing_[0][i] + inRing_[1][i] : inRing_[0][i];
}

void hutd::clearOutputBeyondHighWater(long long position)
{
    if (position < outHighWater_)
        return;
    for (int c = 0; c < channels_; ++c)
        outputAt(c, position) = 0;
}

// n counts frames at the caller's rate. With halfRate, 512 stores 256: every second frame, or the
// first 256 when the caller has already halved them.
void hutd::addInput(float** in, int n, bool preDecimated)
{
    const int frames = halfRate_ ? n / 2 : n;
    const int stride = halfRate_ && !preDecimated ? 2 : 1;
    for (int c = 0; c < channels_; ++c) {
        long long w = inWriteCount_;
        for (int i = 0; i < frames; ++i)
            inputAt(c, w++) = in[c][i * stride];
    }
    inWriteCount_ += frames;
}

// Returns the shortage, 0 when enough is buffered. Stretching can move the read position past the
// written input and make avail negative; clampAvailable 1 ignores that debt, so inputLimits
// measures the blocks alone.
int hutd::inputNeeded(int n, int clampAvailable)
{
    int avail = static_cast<int>(inWriteCount_ - inReadPos_);
    if (ownBypass && tempo == 1)
        return n > avail ? n - avail : 0;
    if (clampAvailable == 1)
        avail = std::max(0, avail);
    // korento compares up to block plus range frames with audio that starts nearly as far ahead,
    // hence twice that length.
    int need = (blockLength_ + blockRange_) * 2;
    if (params_[11] > 0)
        need += midSearchLength_;
    if (ownBypass && state_ == 1 && tempo != 1)
        need = std::max(need, kCross);
    int r = need - avail;
    if (halfRate_)
        r *= 2;
    return r > 0 ? r : 0;
}

int hutd::pickMostSimilar(int count) const
{
    // The candidate whose mean product with the reference is the largest,
    // the first on a tie.
    int chosen = 0;
    double best = 0;
    // The first candidate is taken whatever its value, so a set of negative means still yields its
    // largest. Without candidates the result is 0.
    for (int k = 0; k < count; ++k) {
        if (k == 0 || means_[k] > best) {
            best = means_[k];
            chosen = offsets_[k];
        }
    }
    return chosen;
}

// Picks a block length at which a repeat joins smoothly: the audio at the block's start is
// compared with the audio following each possible end, because the start replaces it at the join.
// A range of 0 skips the search.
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
        // A mean, not a sum, so that candidates compared over fewer terms are not at a
        // disadvantage.
        means_[count] = terms > 0 ? sum / terms : 0;
        offsets_[count] = o;
        ++count;
    }
    return blockLength_ + pickMostSimilar(count);
}

// Finds how far into prev, the block about to be output, to start so that it continues the one
// before, whose reference begins where its hop ended. With midIndex_ 0, prev is 2 and before is 1.
// If no reference frames are left, the means are 0 and so is the shift.
int hutd::korentomid()
{
    if (params_[10] == 0)
        return 0;
    const hutdmidcont& prev = *mids_[(midIndex_ + 2) % 3];
    const hutdmidcont& before = *mids_[(midIndex_ + 1) % 3];
    auto sumAt = [this](const hutdmidcont& m, int i) {
        return channels_ == 2 ? m.data[0][i] + m.data[1][i] : m.data[0][i];
    };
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

// At tempo 1 or below, the same source is laid down again every block frames until fillLength is
// covered: a block of 1000 and a fill of 2600 give starts at 0, 1000 and 2000. Above 1, one
// continuous copy is made.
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
            // Only the joins between repetitions fade here; midBufToOutput fades the outer start
            // and end.
            float gain = 1;
            if (slower && r > 0 && k <= fadeInALength)
                gain = fadeInALength > 0 ? k / fadeInALength : 1;
            if (slower && !last && k > fadeOutStart)
                gain *= 1 - std::min(1.0f, fadeOutALength > 0 ? (k - fadeOutStart) / fadeOutALength : 1.0f);
            for (int c = 0; c < channels_; ++c) {
                float& d = mid.data[c][w];
                // The buffer still holds an older block, so the first touch clears a frame and
                // later repetitions add to it. highWater moves only after the channel loop, or the
                // second channel would keep old audio.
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
        tempoCrossLength_ = kCross;
        tempoCrossPos_ = 0;
        outputMakeBypassToTempo();
    }
    // stepFactorNow_ still belongs to the previous block here; korento replaces it on the next
    // line.
    fadeInANow_ = std::min(1.0, finA_ + std::pow(1 - stepFactorNow_, 0.8));
    const int block = std::max(1, korento());
    const int copyLength = static_cast<int>(block + block * std::max(finA_, foutA_));
    const int outLength = tempo <= 1 ? static_cast<int>(block / repeatRate_) : block;
    const float fadeInB = finB_ * (outLength - 2) + 2;
    const float fadeOutB = foutB_ * (outLength - 2) + 2;
    const int hop = static_cast<int>(outLength * stepFactorNow_);
    // midBufToOutput may fade this block out over its successor's length, which is not known yet,
    // so the tail allows for the longest block the settings permit. The search length is added
    // because a shift moves the reading start.
    const double v = tempo <= 1 ? (blockLength_ + blockRange_) / rawTempoFloor_ : blockLength_ + blockRange_;
    const double tail = foutB_ * (v - 2) + 2;
    int fillLength = static_cast<int>(outLength + tail);
    if (params_[11] > 0)
        fillLength += midSearchLength_;

    hutdmidcont& mid = *mids_[midIndex_];
    fillMid(mid, block, copyLength, fillLength);
    // This ratio sets the tempo: a hop of 5000 output frames at tempo 0.8 uses up 4000 input
    // frames.
    inReadPos_ += hop * tempo;
    mid.outputLength = outLength;
    mid.fadeIn = static_cast<int>(fadeInB);
    mid.fadeOut = static_cast<int>(fadeOutB);
    mid.hop = hop;
    // A block is written only once its successor exists, so the first is held back and output runs
    // one block behind.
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
    if (tempo != rememberedTempo_ || blockLength_ != rememberedBlock_ || blockRange_ != rememberedRange_) {
        fadeOut = static_cast<float>(prev.fadeOut);
        rememberedTempo_ = tempo;
        rememberedBlock_ = blockLength_;
        rememberedRange_ = blockRange_;
    } else {
        fadeOut = static_cast<float>(cur.fadeOut);
    }
    fadeOut = std::max(1.0f, fadeOut);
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
    if (minLatencyMode_)
        minLatencyCount += halfRate_ ? prev.hop * 2 : prev.hop;
    // Only the hop counts as written, so the next block overlaps the rest: a length of 8000, a
    // fade of 800 and a hop of 6000 write 8800 frames, of which the last 2800 are shared.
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
            // The tail left by stretching fades out under the input. Beyond the high-water mark
            // the ring is stale, so the tail counts as 0 there.
            if (tempoCrossLength_ > 0 && tempoCrossPos_ < tempoCrossLength_) {
                const float tail = at < outHighWater_ ? out : 0;
                const float p = static_cast<float>(tempoCrossPos_) / tempoCrossLength_;
                out = tail * (1 - p) + in * p;
            } else {
                out = in;
            }
        }
        if (tempoCrossLength_ > 0 && tempoCrossPos_ < tempoCrossLength_)
            ++tempoCrossPos_;
    }
    outHighWater_ = std::max(outHighWater_, outWriteCount_ + n);
    outWriteCount_ += n;
    inReadPos_ += n;
    firstMidPending_ = false;
    state_ = 1;
}

// Saves the next kCross input frames without moving the read position, so stretching starts from
// the same frame and outputPasteReplace can fade from the saved audio. reset(1) then drops the
// unread output but keeps this crossfade.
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

int hutd::outputAvailable() const
{
    // Frames past outWriteCount_ still await the next block's overlap, so they are not offered.
    long long a = outWriteCount_ - outReadCount_;
    if (params_[11] > 0 && state_ != 1)
        a -= outputReserve_;
    if (halfRate_)
        a *= 2;
    return static_cast<int>(std::max(0LL, a));
}

int hutd::outputPasteReplace(float** out, int n, int offset)
{
    if (!halfRate_) {
        for (int c = 0; c < channels_; ++c) {
            for (int j = 0; j < n; ++j) {
                const long long before = outReadCount_ + j;
                float v = outputAt(c, before);
                if (before < kFadeIn)
                    v *= static_cast<float>(before) / kFadeIn;
                out[c][offset + j] = v;
            }
        }
        outReadCount_ += n;
    } else {
        // Doubles the rate by linear interpolation: stored frames 0.2 and 0.6 come out as 0.2,
        // 0.4, 0.6. toggle_ and lastFrame_ persist between calls, so an odd n continues correctly.
        for (int j = 0; j < n; ++j) {
            for (int c = 0; c < channels_; ++c) {
                const float next = outputAt(c, outReadCount_);
                float v;
                if (!toggle_) {
                    v = next;
                    lastFrame_[c] = next;
                } else {
                    v = 0.5f * next + 0.5f * lastFrame_[c];
                }
                out[c][offset + j] = v;
            }
            if (!toggle_)
                ++outReadCount_;
            toggle_ = !toggle_;
            if (outReadCount_ < kFadeIn)
                for (int c = 0; c < channels_; ++c)
                    out[c][offset + j] *= static_cast<float>(outReadCount_) / kFadeIn;
        }
    }
    if (ownBypass && bypassCrossLength_ > 0 && bypassCrossPos_ < bypassCrossLength_) {
        for (int j = 0; j < n && bypassCrossPos_ < bypassCrossLength_; ++j, ++bypassCrossPos_) {
            const float g = static_cast<float>(bypassCrossPos_) / bypassCrossLength_;
            for (int c = 0; c < channels_; ++c)
                out[c][offset + j] = out[c][offset + j] * g + bypassCross_[c][bypassCrossPos_] * (1 - g);
        }
    }
    return n;
}

int hutd::outputPasteMuted(float**, int n, int)
{
    outReadCount_ += halfRate_ ? n / 2 : n;
    return n;
}

int hutd::getLatency() const
{
    const int pendingHop = firstMidPending_ ? 0 : mids_[(midIndex_ + 2) % 3]->hop;
    const int buffered = static_cast<int>(inWriteCount_ - inReadPos_);
    const int inner = static_cast<int>(buffered + (outWriteCount_ - outReadCount_) * tempo);
    const int latency = static_cast<int>(inner + pendingHop * tempo);
    return halfRate_ ? latency * 2 : latency;
}

void hutd::inputLimits(int needed, int n)
{
    const int limit = needed > inputLimitLength_ ? inputLimitLength_ : 0;
    // While the verdict stays the same, the lengths are recomputed only on every 51st call.
    if (limit == limit_) {
        if (++limitCount_ < 51)
            return;
        limitCount_ = 0;
    } else {
        limit_ = limit;
        limitCount_ = 0;
    }
    updateCoeffs();
    if (limit_ == 0)
        return;
    // Shrinks the block settings until the need fits. The pass count is bounded because even the
    // smallest block may need more than the limit.
    for (int i = 1; i <= 9999; ++i) {
        limitIteration_ = i;
        updateCoeffs();
        const int need = halfRate_ ? inputNeeded(n, 1) / 2 : inputNeeded(n, 1);
        if (need <= limit_ || minLatencyMode_)
            break;
    }
}

int hutd::getSyncLen() const
{
    if (fresh)
        return 0;
    int s = static_cast<int>((outWriteCount_ - outReadCount_) * tempo);
    if (!firstOutputPending_)
        s += static_cast<int>(mids_[(midIndex_ + 2) % 3]->hop * tempo);
    return halfRate_ ? s * 2 : s;
}

int hutd::inrp_get() const
{
    const int p = static_cast<int>(inReadPos_);
    return halfRate_ ? p * 2 : p;
}

// At half rate an odd position loses a frame: setting 101 stores 50 and reads back as 100.
void hutd::inrp_set(int p)
{
    inReadPos_ = halfRate_ ? p / 2 : p;
}

void hutd::inwrp_set(int p)
{
    inWriteCount_ = halfRate_ ? p / 2 : p;
}

// fresh makes getSyncLen answer 0 and lets the next block go out without a similarity shift;
// output already buffered stays.
void hutd::sync(int p)
{
    inrp_set(p);
    fresh = true;
}
