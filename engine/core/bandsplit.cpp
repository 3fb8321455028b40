/*
 * Splits audio with a chain of crossovers, in which each low-pass yields a band and each high-pass
 * feeds the next split or, at the end, yields the top band. Within a block processSep comes first
 * and fills the band buffers, processDelay and processMixedBand change them in place, and
 * copyToOutput sums them last. initt designs the filters and, through korentoEq, measures a delay
 * for each band or takes it from tables that all instances share. A block larger than the buffers
 * makes them grow.
 */
#include "core/bandsplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Globals.h"
#include "core/mallocsmallards.h"
#include "vorta.h"

int tripledisplay_freq1 = 0, tripledisplay_freq2 = 0, tripledisplay_freq3 = 0;

namespace {

// Per calibration table: the clamped frequencies the delays were found for,
// and the delays of the bands in samples.
int global_eqfreqhzcalculated[3][4] = {};
int global_eqbanddelay[3][4] = {};

float* newBuffer(int frames)
{
    auto* b = static_cast<float*>(mallocthru(static_cast<unsigned>(frames) * sizeof(float), 0));
    if (b != nullptr)
        std::memset(b, 0, static_cast<size_t>(frames) * sizeof(float));
    return b;
}

void freeBuffer(float*& b)
{
    freethru(b);
    b = nullptr;
}

double clampFreq(double f)
{
    return std::clamp(f, 100.0, 10000.0);
}

} // namespace

// ------------------------------------------------------------ delay line

BandSplitDelay::BandSplitDelay(int channels, int length) : length_(length), channels_(std::min(channels, 2))
{
    for (int c = 0; c < channels_; ++c)
        ring_[c] = newBuffer(length_);
    reset();
}

BandSplitDelay::~BandSplitDelay()
{
    for (float*& r : ring_)
        freeBuffer(r);
}

void BandSplitDelay::setDelay(int d)
{
    delay_ = d;
    reset();
}

void BandSplitDelay::reset()
{
    // Both start at -delay and rise together, so the read index reaches 0 just when the counter
    // does and no negative index is read. With a delay of 3, outputs 0 to 2 are silent and output
    // 3 is ring sample 0.
    readCounter_ = -delay_;
    readIndex_ = -delay_;
    writeIndex_ = 0;
}

void BandSplitDelay::process(float** buffers, int frames)
{
    if (delay_ == 0 || length_ <= 0)
        return;
    int w = writeIndex_, r = readIndex_, counter = readCounter_;
    for (int c = 0; c < channels_; ++c) {
        float* ring = ring_[c];
        float* buf = buffers[c];
        if (ring == nullptr || buf == nullptr)
            continue;
        // Each channel starts again from the saved positions, which the channels share; they are
        // stored once, after the loop.
        w = writeIndex_;
        // The whole block is written before any of it is read, so the ring must hold the block
        // plus the delay; with less, new samples would overwrite ones not yet read.
        for (int n = 0; n < frames; ++n) {
            ring[w] = buf[n];
            if (++w >= length_)
                w = 0;
        }
        r = readIndex_;
        counter = readCounter_;
        for (int n = 0; n < frames; ++n) {
            buf[n] = counter < 0 ? 0.0f : ring[r];
            if (counter < 0)
                ++counter; // counts up to 0 only: it never overflows
            if (++r >= length_)
                r = 0;
        }
    }
    writeIndex_ = w;
    readIndex_ = r;
    readCounter_ = counter;
}

// ------------------------------------------------------------ band split

BandSplit::BandSplit(int rate, int inputChannels, int channels, int splits, bool halfRate, bool delayCompensation,
                     bool mixedBuffers, bool /*spare*/, int table, int block)
    : halfRate_(halfRate),
      sampleRate_(halfRate ? rate / 2 : rate),
      inputChannels_(inputChannels),
      channels_(std::clamp(channels, 1, 2)),
      mixedBuffers_(mixedBuffers),
      table_(std::clamp(table, 0, 2)),
      delayCompensation_(delayCompensation)
{
    // The calibration in reset loops over the band count, so this comes first; alloc also precedes
    // reset, so that the delay lines are sized for the block.
    setNFilters(splits);
    freqs_[0] = tripledisplay_freq1;
    freqs_[1] = tripledisplay_freq2;
    freqs_[2] = tripledisplay_freq3;
    alloc(block);
    reset();
}

BandSplit::~BandSplit()
{
    unalloc();
}

void BandSplit::setNFilters(int n)
{
    splits_ = std::clamp(n, 1, 3);
    bandCount_ = splits_ + 1;
}

void BandSplit::freeBlockBuffers()
{
    for (int b = 0; b < 4; ++b)
        for (int c = 0; c < 2; ++c) {
            freeBuffer(bands_[b][c]);
            freeBuffer(mixedCopies_[b][c]);
        }
    for (int c = 0; c < 2; ++c) {
        freeBuffer(scratch_[c]);
        freeBuffer(input_[c]);
    }
}

void BandSplit::deleteDelays()
{
    for (BandSplitDelay*& d : delays_) {
        delete d;
        d = nullptr;
    }
}

void BandSplit::alloc(int frames)
{
    if (frames <= allocatedBlock_)
        return;
    freeBlockBuffers();
    // Every band gets buffers, so a later change of the band count finds them.
    for (int b = 0; b < 4; ++b)
        for (int c = 0; c < channels_; ++c)
            bands_[b][c] = newBuffer(frames);
    if (mixedBuffers_)
        for (int c = 0; c < channels_; ++c)
            mixedCopies_[0][c] = newBuffer(frames);
    for (int c = 0; c < channels_; ++c) {
        input_[c] = newBuffer(frames);
        scratch_[c] = newBuffer(frames);
    }
    allocatedBlock_ = frames;
    // The length of a delay line includes the block size, so the lines are rebuilt here and lose
    // their contents.
    updateCoeffs();
}

void BandSplit::unalloc()
{
    deleteDelays();
    freeBlockBuffers();
    // Makes the next alloc allocate again for any block above 0.
    allocatedBlock_ = 0;
}

void BandSplit::reset()
{
    initt(0);
}

void BandSplit::setFreq(int index, int hz)
{
    if (index < 0 || index > 2)
        return;
    freqs_[index] = hz;
    initt(0);
}

void BandSplit::updateCoeffs()
{
    if (!delayCompensation_)
        return;
    for (int b = 0; b < 4; ++b) {
        int d = bandDelays_[b];
        if (d < 1) {
            delete delays_[b];
            delays_[b] = nullptr;
            continue;
        }
        // One whole block plus the delay, as process writes before it reads: a block of 512 with a
        // delay of 3 needs 515.
        int length = allocatedBlock_ + d;
        if (delays_[b] == nullptr || delays_[b]->length() != length) {
            delete delays_[b];
            delays_[b] = new BandSplitDelay(channels_, length);
        }
        delays_[b]->setDelay(d);
    }
}

// With 0 it designs and clears the filters, calibrates, and sets up the delay lines; with 1 it
// does only the filter and state part. korentoEq itself calls it with 1, which keeps the two from
// calling each other without end.
void BandSplit::initt(int inner)
{
    mixedFirst_ = true;
    for (int b = 0; b < 4; ++b)
        bandGainTarget[b] = bandGainCurrent[b] = 1;
    for (BandSplitDelay* d : delays_)
        if (d != nullptr)
            d->reset();
    for (int i = 0; i < 3; ++i) {
        const double f = freqs_[i];
        const double rate = splitRate[i] != 0 ? splitRate[i] : sampleRate_;
        // A half-rate low band is fed every second sample, so its low-pass is designed for half
        // the rate.
        filters_[i][0][0].designLowPass(f, halfRateLowBand[i] ? rate / 2 : rate);
        filters_[i][1][0].designHighPass(std::max(60.0, f), rate);
        for (int kind = 0; kind < 2; ++kind) {
            filters_[i][kind][0].clear();
            // Channel 1 gets a copy of the cleared channel 0 filter, so both start with the same
            // coefficients and state.
            filters_[i][kind][1] = filters_[i][kind][0];
        }
    }
    if (inner == 0) {
        korentoEq();
        // Calibration may have run test tones through the filters; this clears them before audio
        // arrives.
        initt(1);
        updateCoeffs();
    }
}

float BandSplit::filter(int split, int kind, int channel, float x)
{
    return static_cast<float>(filters_[split][kind][channel].run(x));
}

// Split i over n samples: the low-pass into band i, the high-pass into band
// i + 1 (last split) or the scratch. input[c][k * inputStride] is sample k.
void BandSplit::runSplit(int i, float* const* input, int inputStride, int n)
{
    const bool last = i == splits_ - 1;
    const int writeStep = halfRate_ ? 2 : 1;
    for (int c = 0; c < channels_; ++c) {
        const float* in = input[c];
        float* low = bands_[i][c];
        if (halfRateLowBand[i]) {
            // Takes samples 0, 2, 4 and so on and packs the results, leaving n / 2 values in the
            // band.
            for (int k = 0; k < n / 2; ++k)
                low[k] = filter(i, 0, c, in[2 * k * inputStride]);
        } else {
            for (int k = 0; k < n; ++k) {
                float y = filter(i, 0, c, in[k * inputStride]);
                // In half-rate mode each result fills two frames, so 256 filtered samples again
                // make a band of 512.
                low[k * writeStep] = y;
                if (halfRate_)
                    low[k * 2 + 1] = y;
            }
        }
    }
    // Runs after the low-passes because the input of a later split is scratch_ itself, which a
    // high-pass that is not the last overwrites. Working in place is possible since in[k] is read
    // before high[k] is written.
    for (int c = 0; c < channels_; ++c) {
        const float* in = input[c];
        float* high = last ? bands_[i + 1][c] : scratch_[c];
        float* copy = mixedBand_[i] ? mixedCopies_[i][c] : nullptr;
        for (int k = 0; k < n; ++k) {
            float y = filter(i, 1, c, in[k * inputStride]);
            if (last && halfRate_) {
                high[2 * k] = high[2 * k + 1] = y;
            } else {
                high[k] = y;
            }
            if (copy != nullptr)
                copy[k] = y;
        }
    }
}

void BandSplit::processSep(float** in, int frames)
{
    if (frames > allocatedBlock_)
        alloc(frames);
    // In half-rate mode every second frame of planar input is split.
    const int n = halfRate_ ? frames / 2 : frames;
    // The caller's input is at full rate, so only this split needs a stride of 2; scratch_ is
    // already thinned out.
    runSplit(0, in, halfRate_ ? 2 : 1, n);
    for (int i = 1; i < splits_; ++i)
        runSplit(i, scratch_, 1, n);
}

void BandSplit::processSep(const int16_t* in16, const float* interleaved, float** planar, int frames)
{
    if (frames > allocatedBlock_)
        alloc(frames);
    if (planar != nullptr) {
        processSep(planar, frames);
        return;
    }
    copytoInput(in16, interleaved, nullptr, frames);
    const int n = halfRate_ ? frames / 2 : frames;
    // copytoInput has already dropped every second frame, so the stride is 1 in half-rate mode as
    // well.
    runSplit(0, input_, 1, n);
    for (int i = 1; i < splits_; ++i)
        runSplit(i, scratch_, 1, n);
}

void BandSplit::copytoInput(const int16_t* in16, const float* interleaved, float** planar, int frames)
{
    const int step = halfRate_ ? 2 : 1;
    const int n = frames / step;
    // Stereo into a mono split: the two sides are averaged, so 16-bit values 16384 and 0 give 8192
    // / 32767, about 0.25.
    if (inputChannels_ == 2 && channels_ == 1) {
        for (int k = 0; k < n; ++k) {
            int f = k * step;
            float v;
            if (interleaved != nullptr)
                v = (interleaved[2 * f] + interleaved[2 * f + 1]) * 0.5f;
            else if (planar != nullptr)
                v = (planar[0][f] + planar[1][f]) * 0.5f;
            else
                v = (static_cast<float>(in16[2 * f]) + static_cast<float>(in16[2 * f + 1])) * 0.5f / 32767.0f;
            input_[0][k] = v;
        }
        return;
    }
    // Interleaved and 16-bit sources are stepped by channels_, so they must hold exactly that many
    // samples per frame.
    for (int c = 0; c < channels_; ++c)
        for (int k = 0; k < n; ++k) {
            int f = k * step;
            float v;
            if (interleaved != nullptr)
                v = interleaved[c + f * channels_];
            else if (planar != nullptr)
                v = planar[c][f];
            else
                v = static_cast<float>(in16[c + f * channels_]) / 32767.0f;
            input_[c][k] = v;
        }
}

void BandSplit::processDelay(int frames)
{
    if (!delayCompensation_)
        return;
    for (int b = 0; b < bandCount_; ++b)
        if (delays_[b] != nullptr)
            delays_[b]->process(bands_[b], frames);
}

// Sets only the target; copyToOutput moves the actual mix by 0.01 per frame, so a full switch
// takes about 100 frames.
void BandSplit::setBypass(bool on)
{
    bypassTarget_ = on ? 1.0f : 0.0f;
}

void BandSplit::copyToOutput(float** out, int frames)
{
    // Band gains stand still in this state; one changed now starts its ramp when the bypass lets
    // go.
    if (bypassTarget_ == 1 && bypassCurrent_ == 1)
        return; // the caller's dry signal stays
    if (bypassTarget_ == 0 && bypassCurrent_ == 0) {
        for (int c = 0; c < channels_; ++c)
            std::memset(out[c], 0, static_cast<size_t>(frames) * sizeof(float));
        for (int b = 0; b < bandCount_; ++b)
            for (int n = 0; n < frames; ++n) {
                // Moved once per frame, outside the channel loop, so both channels get the same
                // gain; going from 1 to 0.5 takes about 50 frames.
                smoothparam(bandGainCurrent[b], bandGainTarget[b], 0.01f);
                for (int c = 0; c < channels_; ++c)
                    out[c][n] += bands_[b][c][n] * bandGainCurrent[b];
            }
        return;
    }
    // Crossfade, for which out must still hold the dry signal. At a bypass of 0.25 a frame is a
    // quarter dry signal and three quarters band sum; once the ramp has landed on 0 or 1, the next
    // block takes a short path above.
    for (int n = 0; n < frames; ++n) {
        smoothparam(bypassCurrent_, bypassTarget_, 0.01f);
        for (int c = 0; c < channels_; ++c)
            out[c][n] *= bypassCurrent_;
        for (int b = 0; b < bandCount_; ++b) {
            smoothparam(bandGainCurrent[b], bandGainTarget[b], 0.01f);
            for (int c = 0; c < channels_; ++c)
                out[c][n] += bands_[b][c][n] * bandGainCurrent[b] * (1 - bypassCurrent_);
        }
    }
}

void BandSplit::setMixedBand(int split, bool on, float /*level*/)
{
    if (split >= 0 && split < 4)
        mixedBand_[split] = on;
}

void BandSplit::processMixedBand(int frames, const float* level, float target)
{
    // The first block after initt takes the target at once, with no glide from an old level.
    if (mixedFirst_) {
        mixedLevel_ = target;
        mixedFirst_ = false;
    }
    for (int i = 0; i + 2 < 4 && i < splits_; ++i) {
        if (!mixedBand_[i])
            continue;
        for (int n = 0; n < frames; ++n) {
            if (mixedLevel_ != target)
                mixedLevel_ = 0.999f * mixedLevel_ + 0.001f * target;
            const float c = level[n] * mixedLevel_;
            for (int ch = 0; ch < channels_; ++ch) {
                float* copy = mixedCopies_[i][ch];
                if (copy == nullptr)
                    continue; // only split 0 keeps a copy
                // At c = 1 both bands stay as split; at c = 0 band i + 1 becomes the split's whole
                // high-pass signal and band i + 2 falls silent. At c = 0.25 band i + 1 is a
                // quarter itself and three quarters copy.
                bands_[i + 1][ch][n] = bands_[i + 1][ch][n] * c + copy[n] * (1 - c);
                bands_[i + 2][ch][n] *= c;
            }
        }
    }
}

// Advances the filter state of each split it reaches, so samples must be fed in order, starting
// from filters cleared by initt(1).
float BandSplit::samplet(float x, int band)
{
    float in = x;
    for (int i = 0; i < splits_; ++i) {
        float low = filter(i, 0, 0, in);
        float high = filter(i, 1, 0, in);
        if (band == i)
            return low;
        in = high;
    }
    // No low-pass matched: the top band is what the last high-pass let through.
    return in;
}

void BandSplit::korentoEq()
{
    if (!delayCompensation_)
        return;
    const double f[3] = {clampFreq(tripledisplay_freq1), clampFreq(tripledisplay_freq2),
                         clampFreq(tripledisplay_freq3)};
    // Clamping keeps each frequency at 100 or more, so the zeros of an unused table match nothing
    // and force a measurement.
    int* known = global_eqfreqhzcalculated[table_];
    if (known[0] == static_cast<int>(f[0]) && known[1] == static_cast<int>(f[1])
        && known[2] == static_cast<int>(f[2])) {
        std::memcpy(bandDelays_, global_eqbanddelay[table_], sizeof bandDelays_);
        return;
    }
    const int length = static_cast<int>(sampleRate_ * 0.1);
    const int maxLag = 50;
    // The extra samples cover the largest lag: at 44100 Hz length is 4410, and the highest index
    // read in y is 49 + 4409 = 4458, below 4476.
    const int total = length + 66;
    auto* x = newBuffer(total);
    auto* y = newBuffer(total);
    // Without memory the delays stay as they were and the table is not filled, so a later call
    // measures again.
    if (x == nullptr || y == nullptr) {
        freethru(x);
        freethru(y);
        return;
    }
    int delays[4] = {};
    double previous = 0;
    for (int j = 0; j < bandCount_; ++j) {
        // Cleared filters keep the previous band's tone out of this measurement.
        initt(1);
        double test;
        // The tone lies halfway from the previous one to the next crossover. Crossovers of 200,
        // 2000 and 6000 give 150, 1075, 3537 and, for the top band, 6000 Hz.
        switch (j) {
        case 0: test = 0.5 * f[0] + 50; break;
        case 1: test = 0.5 * previous + 0.5 * f[1]; break;
        case 2: test = 0.5 * previous + 0.5 * f[2]; break;
        default: test = f[2]; break;
        }
        previous = static_cast<int>(test);
        test = clampFreq(test);
        const double period = sampleRate_ / test;
        for (int n = 0; n < total; ++n) {
            double v = n / period;
            while (v > 1)
                v -= 1;
            x[n] = v < 0.5 ? 1.0f : 0.0f;
            y[n] = samplet(x[n], j);
        }
        auto amplitude = [total](const float* s) {
            double sum = 0, peak = 0;
            for (int n = 0; n < total; ++n) {
                sum += std::abs(s[n]);
                peak = std::max<double>(peak, std::abs(s[n]));
            }
            return 0.5 * sum / total + 0.5 * peak;
        };
        const double ay = amplitude(y);
        // How much weaker the band comes out than the tone went in; a silent band counts as 2, the
        // upper limit.
        const double r = std::clamp(ay > 0 ? amplitude(x) / ay : 2.0, 0.25, 2.0);
        int bestLag = 0;
        double best = 0;
        for (int m = 0; m < maxLag; ++m) {
            double c = 0;
            for (int n = 0; n < length; ++n)
                c += static_cast<double>(y[m + n]) * x[n];
            c /= length;
            // A longer lag must beat a positive best by 8 percent to replace it: after 0.50 it
            // takes 0.54. Near ties thus keep the shorter lag.
            if (best == 0 || c >= 1.08 * best) {
                bestLag = m;
                best = c;
            }
        }
        // The level ratio scales the lag: at 2 nothing remains, at 1 half, at 0.25 seven eighths,
        // so a lag of 10 with ratio 1 gives 5.
        delays[j] = static_cast<int>(bestLag * (1 - r / 2));
    }
    initt(1);
    // Only the differences are kept: 5, 3 and 2 become 3, 1 and 0, and bands beyond bandCount_ get
    // 0.
    const int smallest = *std::min_element(delays, delays + bandCount_);
    for (int j = 0; j < 4; ++j)
        bandDelays_[j] = j < bandCount_ ? delays[j] - smallest : 0;
    std::memcpy(global_eqbanddelay[table_], bandDelays_, sizeof bandDelays_);
    for (int i = 0; i < 3; ++i)
        known[i] = static_cast<int>(f[i]);
    freethru(x);
    freethru(y);
}

VORTA_API void SetTripleDisplayFrequency(int index, float hz)
{
    int value = static_cast<int>(hz);
    switch (index) {
    case 0: tripledisplay_freq1 = value; break;
    case 1: tripledisplay_freq2 = value; break;
    case 2: tripledisplay_freq3 = value; break;
    default: break;
    }
}

VORTA_API int bandsplit_init_global(void)
{
    // Zeroed frequencies match no clamped key, so the next calibration for each table measures
    // again; delays already in use stay until then.
    std::memset(global_eqfreqhzcalculated, 0, sizeof global_eqfreqhzcalculated);
    std::memset(global_eqbanddelay, 0, sizeof global_eqbanddelay);
    return 0;
}
