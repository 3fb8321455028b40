/*
 * Makes signals whose pitch, level and timing are known, runs a tempoMode over them and measures
 * what comes out. pull is the driver: it attaches a Feed, which hands the unit input on request
 * and counts it, and records after each block the frames read and the latency the unit reports.
 * latencyError sets these two records against each other for one output frame. Clicks are located
 * in two steps, onsets for the rough place and clickCentres for the centre of energy.
 */
#include "stretch_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tempo/tempomode.h"

namespace stretch {

namespace {

constexpr double kTwoPi = 6.283185307179586;

Signal mono(std::vector<float> x)
{
    Signal s;
    // The copy must come before the move, which leaves x unspecified.
    s.ch[1] = x;
    s.ch[0] = std::move(x);
    return s;
}

// |X(f)| of the windowed frames by the Goertzel recurrence.
double magnitude(const std::vector<double>& w, double hz, int rate)
{
    const double k = 2 * std::cos(kTwoPi * hz / rate);
    double s1 = 0, s2 = 0;
    for (double v : w) {
        const double s0 = v + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can take the power slightly below zero, and sqrt would then give NaN.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2));
}

} // namespace

Signal sine(double hz, double seconds, float amplitude, int rate)
{
    std::vector<float> x(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz * static_cast<double>(i) / rate));
    return mono(std::move(x));
}

Signal chord(double hz1, double hz2, double seconds, float amplitude, int rate)
{
    std::vector<float> x(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        x[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz1 * t) + std::sin(kTwoPi * hz2 * t));
    }
    return mono(std::move(x));
}

Signal clicks(double bpm, double seconds, float amplitude, int rate)
{
    std::vector<float> x(static_cast<size_t>(seconds * rate));
    const int length = static_cast<int>(0.010 * rate);
    const double spacing = 60.0 / bpm * rate;
    // At 120 bpm and 44100 the beats lie 22050 frames apart, the first at 11025. The condition
    // leaves out a burst that would not fit whole.
    for (double beat = spacing / 2; beat + length < seconds * rate; beat += spacing)
        for (int i = 0, start = static_cast<int>(std::lround(beat)); i < length; ++i)
            x[static_cast<size_t>(start + i)] = amplitude * static_cast<float>(std::sin(kTwoPi * 2000.0 * i / rate));
    return mono(std::move(x));
}

Signal padded(const Signal& s, double seconds, int rate)
{
    Signal p = s;
    for (auto& c : p.ch)
        c.resize(c.size() + static_cast<size_t>(seconds * rate), 0.0f);
    return p;
}

void Feed::attach(tempoMode& unit)
{
    unit.setFeed(&Feed::serve, this);
}

void Feed::serve(void* context, float** bufs, int frames)
{
    auto* feed = static_cast<Feed*>(context);
    const long long size = feed->signal_.frames();
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < frames; ++i) {
            const long long p = feed->position_ + i;
            bufs[c][i] = p < size ? feed->signal_.ch[c][static_cast<size_t>(p)] : 0.0f;
        }
    }
    // Silence past the end counts as read too, so the latency figures still work after the signal
    // has run out. Both channels read from the same position, so it moves on only here.
    feed->position_ += frames;
}

UnitRun pull(tempoMode& unit, const Signal& input, int block, int frames)
{
    Feed feed(input);
    feed.attach(unit);
    UnitRun run;
    run.block = block;
    for (auto& c : run.out.ch)
        c.assign(static_cast<size_t>(frames), 0.0f);
    for (int done = 0; done < frames; done += block) {
        const int n = std::min(block, frames - done);
        // Both pointers stay at the start of the output; done tells make where to write.
        float* bufs[2] = {run.out.ch[0].data(), run.out.ch[1].data()};
        unit.make(0, bufs, n, done, false, false);
        run.readAfter.push_back(feed.read());
        run.latencyAfter.push_back(unit.latency());
    }
    // The unit was given a pointer to feed, a local variable, and outlives it.
    unit.setFeed(nullptr, nullptr);
    return run;
}

double peakFrequency(const std::vector<float>& x, int from, int n, double lo, double hi, int rate)
{
    std::vector<double> w(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        w[static_cast<size_t>(i)] = x[static_cast<size_t>(from + i)] * (0.5 - 0.5 * std::cos(kTwoPi * i / (n - 1)));
    const double step = 0.5;
    double best = lo, bestMagnitude = -1;
    for (double f = lo; f <= hi; f += step) {
        const double m = magnitude(w, f, rate);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = f;
        }
    }
    // Parabola through the log magnitudes around the peak.
    const double a = std::log(magnitude(w, best - step, rate) + 1e-12);
    const double b = std::log(bestMagnitude + 1e-12);
    const double c = std::log(magnitude(w, best + step, rate) + 1e-12);
    const double d = a - 2 * b + c;
    // The vertex lies off best by half a step times (a - c) / d: a = 0, b = 1, c = 0.5 gives d =
    // -1.5 and +0.083 Hz. When d is not negative there is no peak to fit, and the grid value
    // stands.
    return d < 0 ? best + step * 0.5 * (a - c) / d : best;
}

double rms(const std::vector<float>& x, int from, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += static_cast<double>(x[static_cast<size_t>(from + i)]) * x[static_cast<size_t>(from + i)];
    return n > 0 ? std::sqrt(sum / n) : 0;
}

bool hasNaN(const Signal& s)
{
    for (const auto& c : s.ch)
        for (float v : c)
            if (v != v)
                return true;
    return false;
}

Extent extent(const std::vector<float>& x, float threshold, int rate)
{
    const int window = rate / 100;
    Extent e;
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += static_cast<double>(x[i]) * x[i];
        if (i >= static_cast<size_t>(window))
            sum -= static_cast<double>(x[i - window]) * x[i - window];
        // The sum is divided by the full window even in the first 10 ms, as if silence came
        // before. max guards against a sum that rounding has taken below zero.
        if (std::sqrt(std::max(0.0, sum) / window) > threshold) {
            // The window ends at i; its middle is where the level is.
            const int at = static_cast<int>(i) - window / 2;
            if (e.first < 0)
                e.first = at;
            e.last = at;
        }
    }
    return e;
}

std::vector<int> onsets(const std::vector<float>& x, float threshold, int gap)
{
    std::vector<int> at;
    // Starting at gap lets a loud first frame count. quiet restarts at every loud frame, so a
    // sound gives one onset however long it lasts, provided its own dips are shorter than gap.
    int quiet = gap;
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::fabs(x[i]) > threshold) {
            if (quiet >= gap)
                at.push_back(static_cast<int>(i));
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return at;
}

std::vector<double> clickCentres(const std::vector<float>& x, float threshold, int rate)
{
    std::vector<double> found;
    const int n = static_cast<int>(x.size());
    for (int onset : onsets(x, threshold, rate / 5)) {
        double sum = 0, moment = 0;
        for (int i = std::max(0, onset - rate / 100); i < std::min(n, onset + rate / 25); ++i) {
            const double e = static_cast<double>(x[static_cast<size_t>(i)]) * x[static_cast<size_t>(i)];
            sum += e;
            moment += e * i;
        }
        // An energy of 1 at frame 10 and 3 at frame 14 gives 52 / 4 = 13.
        found.push_back(sum > 0 ? moment / sum : onset);
    }
    return found;
}

int latencyError(const UnitRun& run, int at, double source, double tempo)
{
    // With blocks of 512, tempo 1.25, at = 1000, source = 800 and 1500 frames read, end is 1024,
    // the input position there is 830 and the measured latency 670; a reported 700 gives 30.
    const size_t b = static_cast<size_t>(at / run.block);
    const double end = static_cast<double>((b + 1) * run.block);
    const double measured = static_cast<double>(run.readAfter[b]) - (source + (end - at) * tempo);
    return static_cast<int>(std::lround(run.latencyAfter[b] - measured));
}

std::vector<int> clickLatencyErrors(const UnitRun& run, const Signal& input, double tempo)
{
    const std::vector<double> in = clickCentres(input.ch[0], 0.2f);
    const std::vector<double> at = clickCentres(run.out.ch[0], 0.2f);
    std::vector<int> errors;
    // worstOf turns the empty result into 0, so a caller has to compare the counts first.
    if (at.size() == in.size())
        for (size_t k = 0; k < at.size(); ++k)
            errors.push_back(latencyError(run, static_cast<int>(at[k]), in[k], tempo));
    return errors;
}

int worstOf(const std::vector<int>& values)
{
    int worst = 0;
    for (int v : values)
        worst = std::max(worst, std::abs(v));
    return worst;
}

} // namespace stretch
