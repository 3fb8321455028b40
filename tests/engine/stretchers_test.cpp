// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: a table over mode x
// tempo x signal.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "austretch.h"
#include "stretch_fixture.h"
#include "tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

namespace {

constexpr double kSeconds = 4;
constexpr double kBpm = 120;
constexpr int kBlock = 512;

enum class Kind { Sine, Chord, Clicks };

struct ModeCase {
    ModeParameters parameters;
    // The longest hop of the stretcher at these settings, in input frames:
    // how far the reported latency may be from the measured one.
    int hop;
};

std::vector<ModeCase> modes()
{
    return {
        {auDefaults(), 512},
        {hougTDDefaults(), 4600},
        {zembrio1Defaults(), 4600},
        {pvvppvvp2Defaults(), 512},
        {omitpoDefaults(), 2600},
        {doubleStretchDefaults(), 2800},
    };
}

struct Result {
    UnitRun run;
    Signal input;
};

Result stretchSignal(const ModeCase& m, double tempo, Kind kind)
{
    tempoMode unit(kRate, 2, 0, true);
    applyParameters(unit, m.parameters);
    unit.setModen(m.parameters.mode, 0);
    unit.setTempo(static_cast<float>(tempo), -1, 0);
    Signal s = kind == Kind::Sine    ? sine(1000, kSeconds)
             : kind == Kind::Chord ? chord(1000, 1500, kSeconds)
                                   : clicks(kBpm, kSeconds);
    Result r{{}, padded(s, 2)};
    r.run = pull(unit, r.input, kBlock, static_cast<int>((kSeconds / tempo + 1.5) * kRate));
    return r;
}

// The reported latency after the block holding output frame `at`, against
// the measured one: the frames read by then minus the input position of the
// block's end, output frame `at` carrying input frame `source`.
int latencyError(const UnitRun& run, int at, double source, double tempo)
{
    const size_t b = static_cast<size_t>(at / run.block);
    const double end = static_cast<double>((b + 1) * run.block);
    const double measured = static_cast<double>(run.readAfter[b]) - (source + (end - at) * tempo);
    return static_cast<int>(std::lround(run.latencyAfter[b] - measured));
}

} // namespace

class Stretchers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { global_austretch_init(kRate, 2); }
};

TEST_F(Stretchers, KeepPitchLevelAndTimingAtEveryTempo)
{
    for (const ModeCase& m : modes()) {
        for (double tempo : {0.8, 1.25}) {
            for (Kind kind : {Kind::Sine, Kind::Chord, Kind::Clicks}) {
                const std::string label = std::string(m.parameters.name) + " at " + std::to_string(tempo) + ", "
                    + (kind == Kind::Sine ? "sine" : kind == Kind::Chord ? "chord" : "clicks");
                SCOPED_TRACE(label);
                const Result r = stretchSignal(m, tempo, kind);
                const std::vector<float>& out = r.run.out.ch[0];
                EXPECT_FALSE(hasNaN(r.run.out));

                if (kind != Kind::Clicks) {
                    const Extent e = extent(out, 0.05f);
                    ASSERT_GT(e.length(), 0);
                    const double expected = kSeconds / tempo * kRate;
                    EXPECT_NEAR(e.length() / expected, 1.0, 0.02);
                    const int window = 16384;
                    const int middle = e.first + e.length() / 2 - window / 2;
                    const std::vector<double> tones = kind == Kind::Sine ? std::vector<double>{1000}
                                                                         : std::vector<double>{1000, 1500};
                    for (double hz : tones)
                        EXPECT_NEAR(peakFrequency(out, middle, window, hz * 0.9, hz * 1.1) / hz, 1.0, 0.01) << hz;
                    const double level = rms(out, e.first + kRate / 2, kRate);
                    const double reference = rms(r.input.ch[0], kRate / 2, kRate);
                    EXPECT_LT(std::fabs(20 * std::log10(level / reference)), 3.0);
                    printf("%s: len %.4f f %.2f rms %.2f dB lat err %d\n", label.c_str(), e.length() / expected,
                           peakFrequency(out, middle, window, tones[0] * 0.9, tones[0] * 1.1),
                           20 * std::log10(level / reference), latencyError(r.run, e.first, 0, tempo));
                } else {
                    const std::vector<int> at = onsets(out, 0.2f, static_cast<int>(0.2 * kRate));
                    const std::vector<int> source = clickFrames(kBpm, kSeconds);
                    EXPECT_EQ(at.size(), source.size()); if (at.size() != source.size()) { for (int a : at) printf("%d ", a); printf("\n"); continue; }
                    const double spacing = (at.back() - at.front()) / double(at.size() - 1);
                    const double expected = 60 / kBpm / tempo * kRate;
                    EXPECT_NEAR(spacing, expected, 0.005 * kRate);
                    double worst = 0;
                    int worstLatency = 0;
                    for (size_t k = 1; k < at.size(); ++k)
                        worst = std::max(worst, std::fabs(at[k] - at[k - 1] - expected));
                    for (size_t k = 0; k < at.size(); ++k) {
                        const int err = latencyError(r.run, at[k], source[k], tempo);
                        if (std::abs(err) > std::abs(worstLatency))
                            worstLatency = err;
                    }
                    const int span = at.back() - at.front();
                    const double level = rms(out, at.front(), span);
                    const double reference = rms(r.input.ch[0], source.front(), source.back() - source.front());
                    printf("%s: spacing %.2f ms (exp %.2f) worst %.2f ms rms %.2f dB lat err %d\n", label.c_str(),
                           spacing / kRate * 1000, expected / kRate * 1000, worst / kRate * 1000,
                           20 * std::log10(level / reference * std::sqrt(tempo)), worstLatency);
                }
            }
        }
    }
}
