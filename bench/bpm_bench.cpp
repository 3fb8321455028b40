// Tempo detection on generated music. BpmTable prints, for 26 tracks from 70
// to 180 BPM in five kinds of material, the tempo the project reads (in a
// range of less than an octave around the true tempo, in the default range
// 80..170 and in the wide range 60..200) beside the tempo the track was made
// at, and aubio's reading where aubio is installed. BpmSpeed analyses a whole 150-second track
// (every 18-second window, as the batch does when no window agrees) beside
// aubio's tempo tool on the same file.
//
//   build/bench/bpm_bench

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/wholefile.h"
#include "decode/dbpm.h"
#include "tests/engine/bpm_tracks.h"
#include "tests/engine/conv_support.h"

namespace {

constexpr int kRate = 44100;

bool haveAubio()
{
    static const bool have = std::system("command -v aubio > /dev/null 2>&1") == 0;
    return have;
}

std::string writeTrack(const std::vector<int16_t>& track, const std::string& name)
{
    const std::string path = fixtureFolder() + "/" + name + ".wav";
    writeWav16(path, kRate, 1, track);
    return path;
}

// aubio's tempo of a file, 0 when it gave none.
double aubioTempo(const std::string& path)
{
    const std::string command = "aubio tempo '" + path + "' 2> /dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    double bpm = 0;
    if (out == nullptr || std::fscanf(out.get(), "%lf", &bpm) != 1)
        return 0;
    return bpm;
}

// Whether a reading, taken back to the track's octave, is within 0.5 BPM of
// `bpm`: a range that spans an octave may hold the tempo or its double.
bool nearAnOctave(double read, double bpm)
{
    for (double octave : {0.25, 0.5, 1.0, 2.0, 4.0})
        if (std::abs(read / octave - bpm) <= 0.5)
            return true;
    return false;
}

struct Row {
    BeatMaterial material;
    double bpm;
    double seconds;
};

std::vector<Row> tableRows()
{
    const double tempos[5][5] = {{70, 92, 118, 140, 180},
                                 {70, 100, 126, 150, 174},
                                 {76, 96, 122, 146, 180},
                                 {72, 100, 128, 160, 176},
                                 {84, 110, 132, 166, 180}};
    const BeatMaterial materials[5] = {BeatMaterial::Clicks, BeatMaterial::KickUnderChords,
                                       BeatMaterial::KickChordChanges, BeatMaterial::KickHatSwing,
                                       BeatMaterial::BeatlessIntro};
    std::vector<Row> rows;
    for (int m = 0; m < 5; ++m)
        for (double bpm : tempos[m])
            rows.push_back({materials[m], bpm, 150});
    // A five-minute track at 100 BPM: the decoder skips 30 s of it, and 100
    // lies on the edge of the analysis's octave.
    rows.push_back({BeatMaterial::KickUnderChords, 100, 300});
    return rows;
}

// Columns: a range of less than an octave around the true tempo, the
// program's default range 80..170 and the wide range 60..200, which holds
// both 100 and 200. A reading in its own range counts as right within 0.5
// BPM of the tempo, one in the fixed ranges when, taken
// back to the track's octave, it is.
void BpmTable(benchmark::State& state)
{
    const int fixed[2][2] = {{80, 170}, {60, 200}};
    for (auto _ : state) {
        std::printf("\n%-20s %4s %8s %10s %8s %9s %9s %8s\n", "material", "s", "expected", "range", "read", "80..170",
                    "60..200", "aubio");
        int within[3] = {}, rows = 0;
        for (const Row& row : tableRows()) {
            const auto track = beatTrack(row.material, row.bpm, row.seconds, kRate);
            const int low = static_cast<int>(row.bpm / 1.4), high = static_cast<int>(row.bpm * 1.4);
            const float read = detectTempo(track, kRate, low, high);
            within[0] += std::abs(read - row.bpm) <= 0.5;
            float standard[2];
            for (int r = 0; r < 2; ++r) {
                standard[r] = detectTempo(track, kRate, fixed[r][0], fixed[r][1]);
                within[1 + r] += nearAnOctave(standard[r], row.bpm);
            }
            double aubio = 0;
            if (haveAubio())
                aubio = aubioTempo(writeTrack(track, "bpm-table"));
            ++rows;
            char range[16];
            std::snprintf(range, sizeof range, "%d..%d", low, high);
            std::printf("%-20s %4.0f %8.1f %10s %8.2f %9.2f %9.2f %8.2f\n", beatMaterialName(row.material),
                        row.seconds, row.bpm, range, read, standard[0], standard[1], aubio);
        }
        std::printf("within 0.5 BPM of %d tracks: %d in their range, %d in 80..170, %d in 60..200\n\n", rows,
                    within[0], within[1], within[2]);
        state.counters["tracks"] = rows;
        state.counters["within_own_range"] = within[0];
        state.counters["within_80_170"] = within[1];
        state.counters["within_60_200"] = within[2];
    }
}

void BpmSpeed(benchmark::State& state)
{
    const double seconds = 150;
    const auto track = beatTrack(BeatMaterial::KickHatSwing, 122, seconds, kRate);
    const std::string path = writeTrack(track, "bpm-speed");
    auto ours = [&] {
        dbpm* d = dbpm_create(kRate, 18 * kRate, 1);
        double sum = 0;
        const int window = 18 * kRate;
        for (size_t at = 0; at + window <= track.size(); at += window) {
            d->reset();
            dbpm_filter(d, track.data() + at, 0, window);
            sum += dbpm_complete(d);
        }
        benchmark::DoNotOptimize(sum);
        dbpm_delete(d);
        return true;
    };
    if (haveAubio())
        wholefile::paired(state, seconds, 5, ours, [&] { return aubioTempo(path) > 0; });
    else
        wholefile::paired(state, seconds, 5, ours);
}

} // namespace

BENCHMARK(BpmTable)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BpmSpeed)->Iterations(1)->Unit(benchmark::kSecond);
