// Second-order filter designs of the RBJ audio EQ cookbook, run in direct
// form II on one or two planar channels, in place.
//
// Every design's setup takes the sample rate first and then its parameters:
//
//   LowPass    (rate, cutoff Hz, Q)
//   HighPass   (rate, cutoff Hz, Q)
//   BandPass1  (rate, centre Hz, bandwidth)  constant 0 dB peak gain at the centre
//   BandStop   (rate, centre Hz, bandwidth)  notch at the centre
//   AllPass    (rate, phase Hz, Q)           unit gain, 180 degrees at the given frequency
//   LowShelf   (rate, corner Hz, gain dB, slope)
//   HighShelf  (rate, corner Hz, gain dB, slope)
//   BandShelf  (rate, centre Hz, gain dB, bandwidth)  peaking equaliser
//
// A bandwidth is in octaves, measured between the cookbook's band edges (the
// -3 dB points of BandPass1 and BandStop, the half-gain points of BandShelf).
// A shelf's slope S is the cookbook's: 1 is the steepest slope that still
// rises without a bump, larger slopes add a resonant bump at the corner. At a
// given gain the design exists only up to a largest slope (at +-12 dB about
// 5); slopes are clamped to that range, kept a little inside it so that the
// equivalent Q stays at most 10. The shelves are at half their gain (in dB)
// at the corner frequency.
//
// Out-of-range arguments are brought into the range where the design is
// defined: frequencies into (0, 0.4999 x rate], Q, bandwidth and slope to at
// least 0.0001, 0.0001 octave and 0.01.
//
// The delay state is kept in double precision. The anti-denormal offset vsa1
// is added to the input of the recursion and to the output.
#pragma once

#include <complex>

namespace rbj {

// The coefficients as the recursion uses them (divided by a0).
struct Coefficients {
    double b0, b1, b2, a1, a2;
};

class Biquad {
public:
    // channels: 2 for a two-channel filter; anything else makes a one-channel one.
    explicit Biquad(int channels);

    int channels() const { return channels_; }
    // Filters `frames` frames of the first channels() buffers in place.
    void process(int frames, float* const* buffers);
    // Clears the delay state.
    void reset();
    // Response at a frequency given as a fraction of the sample rate.
    std::complex<double> response(double normalizedFrequency) const;

    // The coefficients, for a caller that steps between two designs.
    using Normalized = Coefficients;
    Normalized normalized() const { return {b0_, b1_, b2_, a1_, a2_}; }
    void setNormalized(const Normalized& c)
    {
        b0_ = c.b0;
        b1_ = c.b1;
        b2_ = c.b2;
        a1_ = c.a1;
        a2_ = c.a2;
    }

    // One channel of a filter whose coefficients change every `chunk`
    // frames: chunk c runs with coefficients[c]; the filter's own
    // coefficients are not used.
    struct Swept {
        Biquad* filter;
        int channel;
        float* samples;
        const Normalized* coefficients;
    };
    // Runs the channels side by side over `frames` frames, with the results
    // of running each one chunk after chunk with process().
    static void processSwept(const Swept* lanes, int count, int frames, int chunk);

    // A band-pass design (b1 0, b2 -b0) swept in chunks of 4 frames, its b0,
    // a1 and a2 stepped along lines and parabolas by first and second
    // differences instead of read from a design per chunk. Every chunk k
    // first steps each of them, c += d and then d += dd; then a change at
    // chunk k gives the chunk its coefficients `at`, and one that restarts
    // also sets c to `at`, d to `step` and dd to `bend`.
    struct BandStep {
        int chunk;
        bool restart;
        double at[3], step[3], bend[3]; // b0, a1, a2
    };
    // steps[0] is a restart at chunk -1 that sets the first values; the
    // changes follow in the order of their chunks, and one at kNoChunk ends
    // them.
    static constexpr int kNoChunk = 1 << 30;
    struct SweptBand {
        Biquad* filter;
        int channel;
        float* samples;
        const BandStep* steps;
    };
    // Runs the channels side by side over `frames` frames (at most 256), with
    // the results of processSwept on the coefficients bandPlan gives them.
    static void processSweptBands(const SweptBand* lanes, int count, int frames);
    // The coefficients of chunks 0 to count - 1 that the steps give.
    static void bandPlan(const BandStep* steps, int count, Normalized* plan);

protected:
    // Cookbook coefficients, normalised by a0 here.
    void setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);

private:
    struct State {
        double v1 = 0.0, v2 = 0.0;
    };
    // processSwept four lanes to a 256-bit vector, in chunks of 4 frames.
    static void processSweptWide(const Swept* lanes, int count, int frames);
    static void processSweptBandsWide(const SweptBand* lanes, int count, int frames);
    int channels_;
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    State state_[2];
};

class LowPass : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double cutoff, double q);
};

class HighPass : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double cutoff, double q);
};

class BandPass1 : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double centre, double bandwidth);
    // The coefficients of `count` designs, design c at centres[c] (raised to
    // 20 Hz, as the parametric filter designs it) and bandwidths[c], into
    // out[c]: within 1e-13 of setup's, for a small part of its cost.
    static void designMany(double sampleRate, const double* bandwidths, const float* centres, int count,
                           Coefficients* out);
};

class BandStop : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double centre, double bandwidth);
};

class AllPass : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double phaseFrequency, double q);
};

class LowShelf : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double corner, double gainDb, double slope);
};

class HighShelf : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double corner, double gainDb, double slope);
};

class BandShelf : public Biquad {
public:
    using Biquad::Biquad;
    void setup(double sampleRate, double centre, double gainDb, double bandwidth);
};

} // namespace rbj
