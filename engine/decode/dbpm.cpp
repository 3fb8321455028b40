#include "decode/dbpm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/mallocsmallards.h"
#include "platform/realfft.h"
#include "vorta.h"

namespace {

constexpr int kFrame = 256;
constexpr int kHop = 64;
// Bin 1 (172 Hz at 44.1 kHz) is where a low kick drum (40..100 Hz) leaks in
// a 256-point frame; without it a kick under sustained chords leaves no
// onset and the chords' fluctuations set the tempo.
constexpr int kFirstBin = 1;
constexpr int kBins = 97;
constexpr int kMaxPeaks = 120;
constexpr int kMaxIntervals = 2000;
constexpr double kOctaveFloor = 99.5;
// How far the refinement may move the grid's tempo (relative). Past this its
// correlation peak belongs to something other than the beat, see
// dbpm_creategrid.
constexpr double kRefinementTrust = 0.001;

// Appends one input value to the analysis (the sum of a stereo frame).
void feedValue(dbpm* d, float x)
{
    if (d->rectifiedCount < d->length)
        d->rectified[d->rectifiedCount++] = std::abs(x);
    d->frame[d->windowFill++] = x;
    if (d->windowFill == kFrame) {
        // The FFT sees the newest 256 values. (Keeping three quarters of the
        // first frame instead makes sustained tones flicker in every bin and
        // swamps the onsets.)
        dbpm_fft(d);
        d->windowFill = kFrame - kHop;
        std::memmove(d->frame, d->frame + kHop, (kFrame - kHop) * sizeof(float));
    }
}

bool near(double a, double b, double tolerance)
{
    return b != 0 && std::abs(a / b - 1) < tolerance;
}

} // namespace

void dbpm::reset()
{
    windowFill = 0;
    peakCount = 0;
    envelopeCount = 0;
    rectifiedCount = 0;
    firstFrame = true;
    std::memset(frame, 0, sizeof frame);
    std::memset(previousMagnitudes, 0, sizeof previousMagnitudes);
}

VORTA_API dbpm* dbpm_create(int rate, int length, int channels)
{
    auto* d = new dbpm{};
    d->sampleRate = rate;
    d->length = std::max(length, 1);
    d->channels = channels;
    d->envelopeCapacity = d->length / kHop + 1;
    d->envelope = static_cast<float*>(mallocthru(static_cast<unsigned>(d->envelopeCapacity) * 4u, 0));
    d->rectified = static_cast<float*>(mallocthru(static_cast<unsigned>(d->length) * 4u, 0));
    d->fft = new RealFFT(kFrame);
    if (d->envelope == nullptr || d->rectified == nullptr) {
        dbpm_delete(d);
        return nullptr;
    }
    d->reset();
    return d;
}

VORTA_API void dbpm_delete(dbpm* d)
{
    if (d == nullptr)
        return;
    freethru(d->envelope);
    freethru(d->rectified);
    delete d->fft;
    delete d;
}

VORTA_API void dbpm_filter(dbpm* d, const short* in, int start, int frames)
{
    const int ch = d->channels;
    for (int f = start; f < start + frames; ++f) {
        const int16_t* s = in + static_cast<size_t>(f) * ch;
        feedValue(d, ch == 2 ? static_cast<float>(s[0]) + static_cast<float>(s[1]) : static_cast<float>(s[0]));
    }
}

void dbpm_filter(dbpm* d, float* const* input, int start, int frames, int interleaved)
{
    const int ch = d->channels;
    for (int f = start; f < start + frames; ++f) {
        float x;
        if (interleaved)
            x = ch == 2 ? input[0][2 * f] + input[0][2 * f + 1] : input[0][static_cast<size_t>(f) * ch];
        else
            x = ch == 2 ? input[0][f] + input[1][f] : input[0][f];
        feedValue(d, x);
    }
}

void dbpm_fft(dbpm* d)
{
    d->fft->do_fft(d->spectrum, d->frame);
    float flux = 0;
    for (int i = 0; i < kBins; ++i) {
        const int k = kFirstBin + i;
        const float re = d->spectrum[k], im = d->spectrum[kFrame / 2 + k];
        d->magnitudes[i] = std::sqrt(re * re + im * im);
        if (!d->firstFrame)
            flux += std::max(0.0f, d->magnitudes[i] - d->previousMagnitudes[i]);
        d->previousMagnitudes[i] = d->magnitudes[i];
    }
    if (d->envelopeCount < d->envelopeCapacity)
        d->envelope[d->envelopeCount++] = flux;
    d->firstFrame = false;
}

void dbpm_peak(dbpm* d)
{
    const float* e = d->envelope;
    const int m = d->envelopeCount;
    float ring[10] = {};
    float sum = 0;
    for (int j = 0; j < 10 && j < m; ++j) {
        ring[j] = e[j];
        sum += e[j];
    }
    float follower = 0, threshold = 0, peak = 0;
    int hold = 0;
    d->peakCount = 0;
    for (int j = 0; j < m; ++j) {
        sum += e[j] - ring[j % 10];
        ring[j % 10] = e[j];
        const float average = sum / 10;
        if (average > follower)
            follower = average;
        else if (average < follower)
            follower = std::max(average, 0.995f * follower + 0.005f * average);
        threshold = 0.995f * threshold + 0.005f * follower;
        if ((follower > std::max(threshold, 0.0f) && hold == 0) || follower > peak) {
            d->peaks[d->peakCount] = j;
            hold = 65;
            threshold = follower;
            peak = follower;
        } else if (hold != 0) {
            if (--hold == 0 && ++d->peakCount >= kMaxPeaks)
                break;
        }
    }
}

float GetWidth(const float* values, int count)
{
    int bestSize = 0;
    double bestMean = 0;
    for (int i = 0; i < count; ++i) {
        int size = 0;
        double sum = 0;
        for (int j = 0; j < count; ++j)
            if (near(values[i], values[j], 0.003)) {
                ++size;
                sum += values[j];
            }
        if (size > bestSize) {
            bestSize = size;
            bestMean = sum / size;
        }
    }
    return static_cast<float>(bestMean);
}

double findbpm(dbpm* d, double width)
{
    return width > 0 ? 60.0 / (width / (d->sampleRate / static_cast<double>(kHop))) : 0.0;
}

double dbpm_creategrid(dbpm* d)
{
    const int p = d->peakCount;
    std::vector<float> intervals;
    for (int k = 0; k < p && static_cast<int>(intervals.size()) < kMaxIntervals; ++k)
        for (int l = k + 1; l <= p - 2 && static_cast<int>(intervals.size()) < kMaxIntervals; ++l)
            intervals.push_back(static_cast<float>(d->peaks[l] - d->peaks[k]));
    static const double kScales[] = {1, 0.5, 0.25, 0.125, 0.0625, 2, 4, 8, 16};
    std::vector<float> best, candidates;
    for (float r : intervals) {
        candidates.assign(1, r);
        for (float m : intervals)
            for (double s : kScales)
                if (near(m * s, r, 0.02)) {
                    candidates.push_back(static_cast<float>(m * s));
                    break;
                }
        if (candidates.size() > best.size())
            best = candidates;
    }
    // The cluster's mean keeps its fraction of a frame: a whole frame is
    // 0.3 % of a beat at 180 BPM.
    double tempo = findbpm(d, GetWidth(best.data(), static_cast<int>(best.size())));
    // Folded into one octave. Its lower edge stands just below 100 BPM: a
    // track at the common 100 BPM otherwise reads 100 or 200 depending on
    // which side of the edge the grid falls.
    while (tempo >= 2 * kOctaveFloor)
        tempo /= 2;
    while (tempo > 0 && tempo < kOctaveFloor)
        tempo *= 2;
    // The refinement sharpens clean onsets to the sample. Under sustained
    // tones, though, the rectified signal's correlation is ruled by the
    // tones' own fine structure, and under a low kick by the teeth of its
    // rectified cycles, so its best lag can sit a few tenths of a percent off
    // the beat while the grid is closer: a larger move keeps the grid. No
    // correlation at all (0) still means no tempo.
    const double refined = dbpm_autocorr_bpm(d, tempo);
    if (refined == 0 || near(refined, tempo, kRefinementTrust))
        return static_cast<float>(refined);
    return static_cast<float>(tempo);
}

double dbpm_autocorr_bpm(dbpm* d, double bpm)
{
    if (bpm <= 0)
        return 0;
    const float* s = d->rectified;
    const int n = d->rectifiedCount;
    if (n == 0)
        return 0;
    double mean = 0;
    for (int k = 0; k < n; ++k)
        mean += s[k];
    mean /= n;
    double energy = 0;
    for (int k = 0; k < n; ++k)
        energy += (s[k] - mean) * (s[k] - mean);
    if (energy == 0)
        return 0;
    const int span = static_cast<int>(0.8 * d->sampleRate);
    double best = 0, period = 0;
    for (int c : {1, 2, 4, 8}) {
        const double beat = 60.0 / bpm * d->sampleRate * c;
        const int g = static_cast<int>(0.005 * beat);
        for (int u = 0; u < 2 * g; u += 2) {
            const int lag = static_cast<int>(beat - g + u);
            double score = 0;
            for (int k = 0; k < span && lag + k < n; k += 6)
                score += (s[k] - mean) * (s[k + lag] - mean);
            score /= std::abs(energy);
            if (score > best) {
                best = score;
                period = (beat - g + u) / c;
            }
        }
    }
    return period > 0 ? 60.0 / (period / d->sampleRate) : 0.0;
}

VORTA_API double dbpm_complete(dbpm* d)
{
    dbpm_peak(d);
    return dbpm_creategrid(d);
}

// ------------------------------------------------------------ window sequence

dbpmmulti::dbpmmulti(int rate, int windowLength, int channels, int trackFrames)
    : analyser_(dbpm_create(rate, windowLength, channels)),
      windowLength_(windowLength),
      shortTrack_(static_cast<int64_t>(trackFrames) < 90LL * rate)
{
}

dbpmmulti::~dbpmmulti()
{
    dbpm_delete(analyser_);
}

float dbpmmulti::fold(double tempo) const
{
    if (std::isnan(tempo) || tempo > 999)
        return 0;
    if (tempo > 0) {
        if (lowestBpm > 0)
            while (tempo < lowestBpm)
                tempo *= 2;
        if (highestBpm > 0)
            while (tempo > highestBpm)
                tempo /= 2;
    }
    return static_cast<float>(tempo);
}

float dbpmmulti::vote(float result)
{
    if (result == 0)
        return 0;
    if (shortTrack_)
        return result;
    if (resultCount_ < 50)
        results_[resultCount_++] = result;
    for (float tolerance : {1.0f, 2.0f}) {
        if (resultCount_ <= (tolerance == 1.0f ? 2 : 5))
            continue;
        for (int i = 0; i < resultCount_; ++i) {
            int agreeing = 0;
            for (int k = 0; k < resultCount_; ++k)
                if (std::abs(results_[k] - results_[i]) < tolerance && ++agreeing == 3)
                    return results_[k];
        }
    }
    return 0;
}

float dbpmmulti::input(const int16_t* in16, float* const* planar, int frames, const float* interleaved)
{
    if (analyser_ == nullptr || frames <= 0)
        return 0;
    if (samplesToSkip > 0) {
        samplesToSkip -= frames;
        return 0;
    }
    if (interleaved != nullptr) {
        float* const in[1] = {const_cast<float*>(interleaved)};
        dbpm_filter(analyser_, in, 0, frames, 1);
    } else if (in16 != nullptr) {
        dbpm_filter(analyser_, in16, 0, frames);
    } else if (planar != nullptr) {
        dbpm_filter(analyser_, planar, 0, frames, 0);
    }
    fed_ += frames;
    if (fed_ < windowLength_)
        return 0;
    fed_ = 0;
    float result = fold(dbpm_complete(analyser_));
    analyser_->reset();
    return vote(result);
}

float dbpmmulti::inputFinished()
{
    if (analyser_ == nullptr)
        return 0;
    return vote(fold(dbpm_complete(analyser_)));
}
