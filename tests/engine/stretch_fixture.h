// Signals and measurements for the tests of the stretchers and the
// tempo-mode unit: generators of a sine, a two-tone chord and a click train,
// a feed that serves a signal to a unit, a driver that pulls a unit block by
// block, and the measurements of pitch, level, extent and click positions.
#pragma once

#include <vector>

#include "test_rate.h"

class tempoMode;

namespace stretch {

// Planar stereo audio (both channels the same unless a test changes them).
struct Signal {
    std::vector<float> ch[2];
    int frames() const { return static_cast<int>(ch[0].size()); }
};

Signal sine(double hz, double seconds, float amplitude = 0.5f, int rate = kRate);
// Two tones of equal amplitude.
Signal chord(double hz1, double hz2, double seconds, float amplitude = 0.25f, int rate = kRate);
// Clicks at the tempo: a 10 ms burst at each beat from half a beat on,
// silence between.
Signal clicks(double bpm, double seconds, float amplitude = 0.8f, int rate = kRate);
// The signal followed by `seconds` of silence.
Signal padded(const Signal& s, double seconds, int rate = kRate);

// Serves a signal to a tempo-mode unit (silence after its end) and counts the
// frames the unit read.
class Feed {
public:
    explicit Feed(const Signal& s) : signal_(s) {}
    void attach(tempoMode& unit);
    long long read() const { return position_; }
    static void serve(void* context, float** bufs, int frames);

private:
    const Signal& signal_;
    long long position_ = 0;
};

// What a unit made, block by block.
struct UnitRun {
    Signal out;
    int block = 0;
    std::vector<long long> readAfter;  // frames the unit had read after block k
    std::vector<int> latencyAfter;     // the unit's latency after block k
};

// Pulls `frames` frames from the unit in blocks of `block`, the unit fed with
// `input`.
UnitRun pull(tempoMode& unit, const Signal& input, int block, int frames);

// Frequency (Hz) of the strongest component between lo and hi Hz in the
// frames [from, from + n) (Hann window, interpolated peak).
double peakFrequency(const std::vector<float>& x, int from, int n, double lo, double hi, int rate = kRate);
double rms(const std::vector<float>& x, int from, int n);
bool hasNaN(const Signal& s);
// First and last frame whose 10 ms moving RMS is above `threshold` (-1, -1
// when none is).
struct Extent {
    int first = -1, last = -1;
    int length() const { return last - first; }
};
Extent extent(const std::vector<float>& x, float threshold, int rate = kRate);
// Frames at which |x| first rises above `threshold` after at least `gap`
// frames below it.
std::vector<int> onsets(const std::vector<float>& x, float threshold, int gap);
// The clicks that onsets() finds (at least 0.2 s apart), each at the centre
// of its energy from 10 ms before to 40 ms after its onset (frames).
std::vector<double> clickCentres(const std::vector<float>& x, float threshold, int rate = kRate);

// The reported latency after the block holding output frame `at`, less the
// measured one: the frames read by then minus the input position of the
// block's end, output frame `at` carrying input frame `source` and the rest
// of the block following at the tempo.
int latencyError(const UnitRun& run, int at, double source, double tempo);
// latencyError of every click of `input` (clickCentres at 0.2) at the click
// it became in the run's output; empty when the counts differ.
std::vector<int> clickLatencyErrors(const UnitRun& run, const Signal& input, double tempo);
// The largest magnitude among the values (0 for none).
int worstOf(const std::vector<int>& values);

} // namespace stretch
