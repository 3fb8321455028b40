/*
 * Holds the buffers, counters and tempo-dependent settings of a time-domain stretcher. Input
 * enters the ring through addInput and sound leaves it through the paste methods, while
 * inputNeeded and outputAvailable turn the running counts into frames to feed or take. A half-rate
 * unit stores half as many frames, so most methods convert between the caller's frames and the
 * ring's. Changes of parameters, tempo or input limit end in updateCoeffs, which derives the
 * block, search and fade lengths from them.
 */
#include "tempo/hutd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "core/mallocsmallards.h"
#include "core/paramsense.h"
#include "core/zeroedblock.h"

int debug_hutd_count = 0;
int debug_hutd_inited = 0;

namespace {

// The caller owns the result. In all five curves built below, x is the tempo and y a factor or
// rate looked up for it.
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
    // Frees before allocating, so a resize loses the old contents and leaves zeros.
    for (float*& d : data) {
        freethru(d);
        d = nullptr;
    }
    length = n;
    for (int c = 0; c < channels; ++c)
        data[c] = zeroedFloats(n);
}

hutd::hutd(int rate, int channels, bool halfRate)
    : channels_(std::clamp(channels, 1, 2)), workRate_(halfRate ? rate / 2 : rate), halfRate_(halfRate)
{
    // The marker makes the first unit zero the count; from then on it follows the number of live
    // units.
    if (debug_hutd_inited != 9921) {
        debug_hutd_count = 0;
        debug_hutd_inited = 9921;
    }
    ++debug_hutd_count;
    // Lengths are written as frames at 44100 Hz and scaled to the working rate, so they keep their
    // duration. A half-rate unit at 44100 works at 22050 and gets a minimum block of 32 instead of
    // 64.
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

    // alloc needs the lengths above, and setTempo needs the curves, which updateCoeffs reads.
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
    reference_ = zeroedFloats(n);
    means_ = static_cast<double*>(mallocthru(static_cast<unsigned>(n * sizeof(double)), 0));
    offsets_ = static_cast<int*>(mallocthru(static_cast<unsigned>(n * sizeof(int)), 0));
}

void hutd::allocInputOutputBuffers()
{
    const double scale = workRate_ / 44100.0;
    // Five seconds per ring, or 26 in very slow mode, whatever the working rate.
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
        // Cleared so that the pointers do not dangle between this call and the next allocation.
        inRing_[c] = outRing_[c] = nullptr;
    }
    for (hutdmidcont*& m : mids_) {
        delete m;
        m = nullptr;
    }
}

void hutd::reset(int level)
{
    // Level 1 keeps the buffered input, the state and running crossfades; any other level drops
    // them too. The output is dropped in both cases.
    if (level != 1) {
        inReadPos_ = 0;
        inWriteCount_ = 0;
        state_ = 0;
        bypassCrossLength_ = bypassCrossPos_ = 0;
        tempoCrossLength_ = tempoCrossPos_ = 0;
    }
    fresh = true;
    // -1 is a value that no clamped tempo, block length or range can take.
    rememberedTempo_ = -1;
    rememberedBlock_ = rememberedRange_ = -1;
    toggle_ = false;
    if (minLatencyMode_ != 0) {
        minLatencyMode_ = 0;
        updateCoeffs();
    }
    limit_ = 0;
    limitCount_ = 0;
    outWriteCount_ = outHighWater_ = outReadCount_ = 0;
    firstMidPending_ = firstOutputPending_ = true;
    midIndex_ = 0;
}

void hutd::setParamF(int index, float value)
{
    if (index >= 0 && index < kParams)
        params_[index] = value;
    updateCoeffs();
    // repeatRate_ depends on parameter 2 and is computed only in setTempo, so updateCoeffs alone
    // would leave it stale. This also lifts any input limit.
    setTempo(static_cast<float>(tempo));
}

void hutd::setParamInt(int index, int value)
{
    // Switching very slow mode changes the buffer sizes, so all buffered sound is lost. An
    // unchanged value skips the rebuild. setTempo follows because the lower bound of repeatRate_
    // depends on the mode.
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
    // Below 0.5 the parameter divides the curve's rate b: 0 gives 4b, 0.25 gives b / 0.625 = 1.6b.
    // From 0.5 up it blends b towards the tempo itself: 0.75 is halfway, 1 is the tempo alone.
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
    // Under an input limit, iteration 1 starts from the unlimited values and each later one takes
    // off 0.005, first from the range and, once that is zero, from the block. inputLimits drives
    // this loop.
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
    const int span = analysisLength_ - minBlock_;
    // The range is a share of what the block leaves, so with c and d in 0 .. 1 the two together
    // stay within analysisLength_. At 44100 Hz with both at 0.5, span is 9936, the block 4968 + 64
    // = 5032 and the range 2484, together 7516.
    blockLength_ = static_cast<int>(span * c);
    blockRange_ = static_cast<int>(d * (span - blockLength_));
    if (minLatencyMode_) {
        blockLength_ = std::min(blockLength_, minLatencyBlock_);
        blockRange_ = 0;
    }
    blockLength_ = std::max(0, blockLength_) + minBlock_;
    blockRange_ = std::max(0, blockRange_);
    // The added 1 and the max keep both steps at one or more, so a loop advancing by them always
    // moves.
    searchStep_ = std::max(1, static_cast<int>(params_[7] * searchStepUnit_ + 1));
    decimation_ = std::max(1, static_cast<int>(params_[8] * decimationUnit_ + 1));
    finA_ = params_[3];
    foutA_ = params_[4];
    // Only the second fade pair follows the tempo; its curve is lowest, 0.1, at tempo 1.
    finB_ = params_[5] * fadeCurve_->convertValue(t);
    foutB_ = params_[6] * fadeCurve_->convertValue(t);

    // Up to 0.8 the parameter blends from 1 to the curve value l: at 0.4 with l = 0.6, s is 0.8.
    // Above 0.8 it subtracts up to 0.16 more, but not below the curve's value at tempo 0.
    const double h = std::min(1.0, params_[9] / 0.8);
    const double l = verySlow_ ? 0.15 : stepCurve_->convertValue(t);
    double s = h * l + (1 - h);
    if (params_[9] > 0.8) {
        s -= (params_[9] - 0.8) * 5 * 0.2 * 0.8;
        s = std::max(s, static_cast<double>(stepCurve_->convertValue(0)));
    }
    stepFactor_ = std::min(1.0, s);
}

void hutd::addInput(float** in, int n, bool preDecimated)
{
    // n counts full-rate frames even when preDecimated says that in already holds every second
    // frame; then n / 2 frames are read without skipping.
    const int frames = halfRate_ ? n / 2 : n;
    const int stride = halfRate_ && !preDecimated ? 2 : 1;
    for (int c = 0; c < channels_; ++c) {
        long long w = inWriteCount_;
        for (int i = 0; i < frames; ++i)
            inputAt(c, w++) = in[c][i * stride];
    }
    inWriteCount_ += frames;
}

int hutd::inputNeeded(int n, int clampAvailable)
{
    int avail = static_cast<int>(inWriteCount_ - inReadPos_);
    // At tempo 1 with its own bypass no block is searched, so only the plain shortfall counts.
    if (ownBypass && tempo == 1)
        return n > avail ? n - avail : 0;
    // A read position ahead of the written input makes avail negative; clamping keeps that debt
    // out of the request.
    if (clampAvailable == 1)
        avail = std::max(0, avail);
    // With block 5032, range 2484 and no mid search, 15032 frames are needed; if 10000 are
    // buffered, 5032 are missing, or 10064 in the caller's frames for a half-rate unit.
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

int hutd::outputAvailable() const
{
    // With the mid search on, the newest outputReserve_ frames are held back unless state_ is 1.
    // At a working rate of 44100, 6000 unread frames then report 3500.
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
                // Fades in over the first kFadeIn frames after a reset, which sets the read count
                // to 0.
                if (before < kFadeIn)
                    v *= static_cast<float>(before) / kFadeIn;
                out[c][offset + j] = v;
            }
        }
        outReadCount_ += n;
    } else {
        for (int j = 0; j < n; ++j) {
            for (int c = 0; c < channels_; ++c) {
                const float next = outputAt(c, outReadCount_);
                float v;
                // Each stored frame yields two: itself, then its mean with the following one, so
                // stored 0 and 1 come out as 0, 0.5, 1. toggle_ and lastFrame_ persist between
                // calls, so an odd n resumes mid-pair.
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
    // Blends from the saved bypass sound into the output just pasted. At position 250 of 1000 the
    // mix is a quarter new and three quarters saved; the position carries over to the next call.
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
    // midIndex_ + 2 modulo 3 is the mid buffer before the current one. Unread output and its hop
    // count as output frames, so the tempo converts them to input: 4000 buffered, 1000 unread and
    // a hop of 500 at tempo 2 give 7000.
    const int pendingHop = firstMidPending_ ? 0 : mids_[(midIndex_ + 2) % 3]->hop;
    const int buffered = static_cast<int>(inWriteCount_ - inReadPos_);
    const int inner = static_cast<int>(buffered + (outWriteCount_ - outReadCount_) * tempo);
    const int latency = static_cast<int>(inner + pendingHop * tempo);
    return halfRate_ ? latency * 2 : latency;
}

void hutd::inputLimits(int needed, int n)
{
    const int limit = needed > inputLimitLength_ ? inputLimitLength_ : 0;
    // A changed limit takes effect at once; an unchanged one is recomputed only on every 51st
    // call, which spares the search below.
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
    // Shrinks range and block until the need fits. The iteration cap ends the search when the
    // minimum block and mid search alone exceed the limit; min latency mode stops after one pass.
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
    // The input time covered by output not yet played, without the buffered input that getLatency
    // adds. It is 0 after a reset or sync.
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

void hutd::inrp_set(int p)
{
    // Half-rate units round down to a stored frame: setting 1001 stores 500, which reads back as
    // 1000.
    inReadPos_ = halfRate_ ? p / 2 : p;
}

void hutd::inwrp_set(int p)
{
    inWriteCount_ = halfRate_ ? p / 2 : p;
}

void hutd::sync(int p)
{
    // Moves only the read position; the write count must be set separately with inwrp_set.
    inrp_set(p);
    fresh = true;
}
