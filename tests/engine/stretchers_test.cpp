// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: a table over mode x
// tempo x signal.

#include <algorithm>
#include <cmath>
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
constexpr double kChordLow = 1000, kChordHigh = 1500;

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
             : kind == Kind::Chord ? chord(kChordLow, kChordHigh, kSeconds)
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
                SCOPED_TRACE(std::string(m.parameters.name) + " at " + std::to_string(tempo) + ", "
                             + (kind == Kind::Sine ? "sine" : kind == Kind::Chord ? "chord" : "clicks"));
                const Result r = stretchSignal(m, tempo, kind);
                const std::vector<float>& out = r.run.out.ch[0];
                EXPECT_FALSE(hasNaN(r.run.out));

                if (kind != Kind::Clicks) {
                    const Extent e = extent(out, 0.05f);
                    ASSERT_GT(e.length(), 0);
                    EXPECT_NEAR(e.length() / (kSeconds / tempo * kRate), 1.0, 0.02);
                    constexpr int kWindow = 16384;
                    const int middle = e.first + e.length() / 2 - kWindow / 2;
                    const std::vector<double> tones = kind == Kind::Sine ? std::vector<double>{1000}
                                                                         : std::vector<double>{kChordLow, kChordHigh};
                    for (double hz : tones)
                        EXPECT_NEAR(peakFrequency(out, middle, kWindow, hz * 0.9, hz * 1.1) / hz, 1.0, 0.01) << hz;
                    const double level = rms(out, e.first + kRate / 2, kRate);
                    const double reference = rms(r.input.ch[0], kRate / 2, kRate);
                    EXPECT_LT(std::fabs(20 * std::log10(level / reference)), 3.0);
                    // The burst starts with input frame 0.
                    EXPECT_LE(std::abs(latencyError(r.run, e.first, 0, tempo)), m.hop);
                } else {
                    const std::vector<int> at = onsets(out, 0.2f, static_cast<int>(0.2 * kRate));
                    const std::vector<int> source = clickFrames(kBpm, kSeconds);
                    ASSERT_EQ(at.size(), source.size());
                    const double expected = 60 / kBpm / tempo * kRate;
                    for (size_t k = 1; k < at.size(); ++k)
                        EXPECT_NEAR(at[k] - at[k - 1], expected, 0.005 * kRate) << k;
                    const double span = at.back() - at.front();
                    EXPECT_NEAR(span / ((source.back() - source.front()) / tempo), 1.0, 0.02);
                    // Each click keeps its energy: the level over the stretched
                    // span, weighted by the span, against the input's.
                    const double inputSpan = source.back() - source.front();
                    const double energy = rms(out, at.front(), static_cast<int>(span)) * std::sqrt(span);
                    const double reference =
                        rms(r.input.ch[0], source.front(), static_cast<int>(inputSpan)) * std::sqrt(inputSpan);
                    EXPECT_LT(std::fabs(20 * std::log10(energy / reference)), 3.0);
                    for (size_t k = 0; k < at.size(); ++k)
                        EXPECT_LE(std::abs(latencyError(r.run, at[k], source[k], tempo)), m.hop) << k;
                }
            }
        }
    }
}
