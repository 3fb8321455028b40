/*
 * Checks each stretching mode against its table row at a slower and a faster tempo. For every kind
 * of signal stretchSignal sets up a fresh tempoMode and pulls it; the test measures the output and
 * collects the results in a Figures, which it compares with the row once all three kinds are done.
 * Latencies and spacing may be better than the row, while levels have to stay near it. A Figures
 * prints in the form of a row, so a failure shows the measured values beside the expected ones.
 */
#include "stretch_table.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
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
constexpr int kTableBlock = 512;
// peakFrequency searches 10% either side of each tone, and 900 to 1100 and 1350 to 1650 don't
// overlap.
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
    // The unit is told the beat of the stretched output: 120 at tempo 0.8 is 96.
    if (m.followsBeat)
        unit.setBPM(static_cast<float>(kBpm * tempo));
    Signal s = kind == Kind::Sine    ? sine(1000, kSeconds)
             : kind == Kind::Chord ? chord(kChordLow, kChordHigh, kSeconds)
                                   : clicks(kBpm, kSeconds);
    // The two seconds of silence cover all that is pulled: 6.5 s of output at 0.8 takes about 5.2
    // s of input, 4.7 s at 1.25 about 5.9 s, and the input lasts 6.
    Result r{{}, padded(s, 2)};
    r.run = pull(unit, r.input, kTableBlock, static_cast<int>((kSeconds / tempo + 1.5) * kRate));
    return r;
}

} // namespace

namespace stretch {

// As a row writes them.
std::ostream& operator<<(std::ostream& os, const Figures& f)
{
    return os << std::fixed << std::setprecision(2) << "{" << f.hop << ", " << f.clickLatency << ", " << f.onsetLatency
              << ", " << f.spacing << ", " << f.sineDb << ", " << f.chordDb << ", " << f.clickDb << "}";
}

} // namespace stretch

void StretcherTable::SetUpTestSuite()
{
    // Runs once, before any case builds a unit.
    global_austretch_init(kRate, 2);
    EWB_init();
}

namespace {

// What the measurement resolves: a click's centre is the centre of its
// energy, which a stretcher's fades and overlaps move by a few frames; a
// level is read over one second of output.
constexpr double kDbMargin = 0.5;
constexpr int kCentreMargin = 32;

double decibels(double ratio)
{
    return 20 * std::log10(ratio);
}

} // namespace

TEST_P(StretcherTable, KeepPitchLevelAndTimingAtEveryTempo)
{
    const ModeCase& m = GetParam();
    for (double tempo : {0.8, 1.25}) {
        SCOPED_TRACE(std::string(m.parameters.name) + " at " + std::to_string(tempo));
        const Figures& row = tempo < 1 ? m.slower : m.faster;
        // hop is copied from the row, not measured, so that the printed figures form a whole row.
        Figures got{row.hop, 0, 0, 0, 0, 0, 0};
        for (Kind kind : {Kind::Sine, Kind::Chord, Kind::Clicks}) {
            SCOPED_TRACE(kind == Kind::Sine ? "sine" : kind == Kind::Chord ? "chord" : "clicks");
            const Result r = stretchSignal(m, tempo, kind);
            const std::vector<float>& out = r.run.out.ch[0];
            ASSERT_FALSE(hasNaN(r.run.out));
            if (kind != Kind::Clicks) {
                const double expected = kSeconds / tempo * kRate;
                // A row with an endShare sets the threshold relative to the RMS of one second
                // around the middle of the expected length; otherwise it is a fixed 0.05.
                const double end =
                    m.endShare > 0 ? m.endShare * rms(out, static_cast<int>(expected / 2) - kRate / 2, kRate) : 0.05;
                const Extent e = extent(out, static_cast<float>(end));
                ASSERT_GT(e.length(), 0);
                EXPECT_NEAR(e.length() / expected, 1.0, 0.02);
                constexpr int kWindow = 16384;
                // Centres the window in the sounding part, away from both ends.
                const int middle = e.first + e.length() / 2 - kWindow / 2;
                const std::vector<double> tones = kind == Kind::Sine ? std::vector<double>{1000}
                                                                     : std::vector<double>{kChordLow, kChordHigh};
                for (double hz : tones)
                    EXPECT_NEAR(peakFrequency(out, middle, kWindow, hz * 0.9, hz * 1.1) / hz, 1.0, 0.01) << hz;
                // Both levels are read over one second that starts half a second into the sound.
                const double level = decibels(rms(out, e.first + kRate / 2, kRate) / rms(r.input.ch[0], kRate / 2, kRate));
                (kind == Kind::Sine ? got.sineDb : got.chordDb) = level;
                // The burst starts with input frame 0.
                got.onsetLatency = std::max(got.onsetLatency, std::abs(latencyError(r.run, e.first, 0, tempo)));
            } else {
                const std::vector<double> in = clickCentres(r.input.ch[0], 0.2f);
                const std::vector<double> at = clickCentres(out, 0.2f);
                // Besides the indexing below, the latency check needs this: clickLatencyErrors
                // gives nothing on unequal counts, and worstOf would make that a perfect 0.
                ASSERT_EQ(at.size(), in.size());
                // Every spacing, and the whole train's extent.
                for (size_t k = 1; k < at.size(); ++k) {
                    const double error = (at[k] - at[k - 1]) - (in[k] - in[k - 1]) / tempo;
                    // Rounded up, so an error of 3.2 frames counts as 4.
                    got.spacing = std::max(got.spacing, static_cast<int>(std::ceil(std::fabs(error))));
                }
                EXPECT_NEAR((at.back() - at.front()) / ((in.back() - in.front()) / tempo), 1.0, 0.02);
                // The clicks' energy (the level of a click train depends on
                // its density, which the tempo changes).
                const double energy = std::pow(rms(out, 0, static_cast<int>(out.size())), 2) * out.size();
                const double reference = std::pow(rms(r.input.ch[0], 0, r.input.frames()), 2) * r.input.frames();
                // These are energies, hence the factor 10 and not the 20 of decibels().
                got.clickDb = 10 * std::log10(energy / reference);
                got.clickLatency = worstOf(clickLatencyErrors(r.run, r.input, tempo));
            }
        }
        EXPECT_LE(got.clickLatency, row.clickLatency + kCentreMargin) << "measured " << got;
        EXPECT_LE(got.onsetLatency, row.onsetLatency + kCentreMargin) << "measured " << got;
        EXPECT_LE(got.spacing, row.spacing + kCentreMargin) << "measured " << got;
        EXPECT_NEAR(got.sineDb, row.sineDb, kDbMargin) << "measured " << got;
        EXPECT_NEAR(got.chordDb, row.chordDb, kDbMargin) << "measured " << got;
        EXPECT_NEAR(got.clickDb, row.clickDb, kDbMargin) << "measured " << got;
    }
}
