#include "stretch_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stretch_fixture.h"
#include "tempo/austretch.h"
#include "tempo/tempomode.h"
#include "vorta.h"

using namespace stretch;

namespace {

constexpr double kSeconds = 4;
constexpr double kBpm = 120;
constexpr int kBlock = 512;
constexpr double kChordLow = 1000, kChordHigh = 1500;

enum class Kind { Sine, Chord, Clicks };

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
    if (m.followsBeat)
        unit.setBPM(static_cast<float>(kBpm * tempo));
    Signal s = kind == Kind::Sine    ? sine(1000, kSeconds)
             : kind == Kind::Chord ? chord(kChordLow, kChordHigh, kSeconds)
                                   : clicks(kBpm, kSeconds);
    Result r{{}, padded(s, 2)};
    r.run = pull(unit, r.input, kBlock, static_cast<int>((kSeconds / tempo + 1.5) * kRate));
    return r;
}

} // namespace

void StretcherTable::SetUpTestSuite()
{
    global_austretch_init(kRate, 2);
    EWB_init();
}

TEST_P(StretcherTable, KeepPitchLevelAndTimingAtEveryTempo)
{
    const ModeCase& m = GetParam();
    {
        for (double tempo : {0.8, 1.25}) {
            for (Kind kind : {Kind::Sine, Kind::Chord, Kind::Clicks}) {
                SCOPED_TRACE(std::string(m.parameters.name) + " at " + std::to_string(tempo) + ", "
                             + (kind == Kind::Sine ? "sine" : kind == Kind::Chord ? "chord" : "clicks"));
                const Result r = stretchSignal(m, tempo, kind);
                const std::vector<float>& out = r.run.out.ch[0];
                EXPECT_FALSE(hasNaN(r.run.out));

                if (kind != Kind::Clicks) {
                    const double expected = kSeconds / tempo * kRate;
                    const double end =
                        m.endShare > 0 ? m.endShare * rms(out, static_cast<int>(expected / 2) - kRate / 2, kRate) : 0.05;
                    const Extent e = extent(out, static_cast<float>(end));
                    ASSERT_GT(e.length(), 0);
                    EXPECT_NEAR(e.length() / expected, 1.0, 0.02);
                    constexpr int kWindow = 16384;
                    const int middle = e.first + e.length() / 2 - kWindow / 2;
                    const std::vector<double> tones = kind == Kind::Sine ? std::vector<double>{1000}
                                                                         : std::vector<double>{kChordLow, kChordHigh};
                    for (double hz : tones)
                        EXPECT_NEAR(peakFrequency(out, middle, kWindow, hz * 0.9, hz * 1.1) / hz, 1.0, 0.01) << hz;
                    const double level = rms(out, e.first + kRate / 2, kRate);
                    const double reference = rms(r.input.ch[0], kRate / 2, kRate);
                    EXPECT_LT(std::fabs(20 * std::log10(level / reference)), m.levelTolerance);
                    // The burst starts with input frame 0.
                    EXPECT_LE(std::abs(latencyError(r.run, e.first, 0, tempo)), m.hop);
                } else {
                    const std::vector<double> in = clickCentres(r.input.ch[0], 0.2f);
                    const std::vector<double> at = clickCentres(out, 0.2f);
                    ASSERT_EQ(at.size(), in.size());
                    // The mean spacing, and the whole train's extent.
                    const double span = at.back() - at.front();
                    EXPECT_NEAR(span / double(at.size() - 1), 60 / kBpm / tempo * kRate, 0.005 * kRate);
                    EXPECT_NEAR(span / ((in.back() - in.front()) / tempo), 1.0, 0.02);
                    // The clicks keep their energy (the level of a click
                    // train depends on its density, which the tempo changes).
                    const double energy = std::pow(rms(out, 0, static_cast<int>(out.size())), 2) * out.size();
                    const double reference =
                        std::pow(rms(r.input.ch[0], 0, r.input.frames()), 2) * r.input.frames();
                    const double db = 10 * std::log10(energy / reference);
                    EXPECT_GT(db, -(tempo > 1 ? m.clickLossAtSpeedUp : 3.0));
                    EXPECT_LT(db, m.clickGain);
                    for (size_t k = 0; k < at.size(); ++k) {
                        EXPECT_LE(std::abs(latencyError(r.run, static_cast<int>(at[k]), in[k], tempo)),
                                  m.hop)
                            << k;
                    }
                }
            }
        }
    }
}
