// Golden renders of the dynamics stages: three minutes of varied programme
// through the sound system's master chain (compressor, multiband limiter,
// leveller, clip limiter) at several block sizes, and through the deck and
// microphone limiters and the compressor as its other users set it up. Each
// render is kept as a digest per five seconds (a hash of the samples' bits,
// the sum of their magnitudes and the peak) in master_golden.txt, so that a
// faster form of these stages has to give the very same samples.
//
// To record the digests again after a deliberate change of the sound:
//   ZEMBRIO_RECORD_GOLDEN=1 build/tests/engine/engine_dynamics_speed_tests --gtest_filter=GoldenRender.*
// A recording run writes the file and fails: it compares nothing. Set
// ZEMBRIO_GOLDEN_FILE to read and write another file than the one here.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dcomp.h"
#include "effects/mbandlim.h"
#include "effects/zmcompress.h"
#include "master_material.h"
#include "soundsystem_fixture.h"
#include "system/slowloud.h"
#include "system/sys.h"
#include "vorta.h"

namespace {

// The digests' file: the one beside this source, or ZEMBRIO_GOLDEN_FILE.
std::string goldenFile()
{
    const char* other = std::getenv("ZEMBRIO_GOLDEN_FILE");
    if (other != nullptr && *other)
        return other;
    return ZEMBRIO_SOURCE_DIR "/tests/engine/system/master_golden.txt";
}
constexpr double kSegmentSeconds = 5;

// Digest of a render, one line per segment.
class Digest {
public:
    explicit Digest(int rate) : segment_(static_cast<int>(kSegmentSeconds * rate)) {}

    void add(const float* const* channels, int count, int frames)
    {
        for (int j = 0; j < frames; ++j) {
            for (int c = 0; c < count; ++c) {
                float v = channels[c][j];
                if (v == 0.0f)
                    v = 0.0f;  // -0 and +0 are the same sample
                uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                for (int b = 0; b < 4; ++b) {
                    hash_ ^= (bits >> (8 * b)) & 0xffu;
                    hash_ *= 1099511628211ull;
                }
                magnitude_ += std::fabs(static_cast<double>(v));
                peak_ = std::max(peak_, std::fabs(v));
            }
            if (++filled_ == segment_)
                close();
        }
    }

    std::vector<std::string> lines()
    {
        if (filled_ > 0)
            close();
        return lines_;
    }

private:
    void close()
    {
        char line[128];
        std::snprintf(line, sizeof line, "%016llx %.9g %.9g", static_cast<unsigned long long>(hash_), magnitude_,
                      static_cast<double>(peak_));
        lines_.push_back(line);
        hash_ = 1469598103934665603ull;
        magnitude_ = 0;
        peak_ = 0;
        filled_ = 0;
    }

    int segment_;
    int filled_ = 0;
    uint64_t hash_ = 1469598103934665603ull;
    double magnitude_ = 0;
    float peak_ = 0;
    std::vector<std::string> lines_;
};

// Feeds the material in blocks of the sizes given (cycling) to `process`,
// which works in place on the block (one or two channels), and digests what
// comes out. `offset` places each block that many frames into its buffers,
// as the deck limiter gets its part of a deck block.
using Process = std::function<void(float** block, int frames, int offset)>;

std::vector<std::string> render(const MasterMaterial& m, int rate, int channels, const std::vector<int>& blocks,
                                const Process& process, int offset = 0)
{
    const int largest = *std::max_element(blocks.begin(), blocks.end());
    std::vector<float> buffers[2] = {std::vector<float>(largest + offset), std::vector<float>(largest + offset)};
    float* block[2] = {buffers[0].data(), buffers[1].data()};
    Digest digest(rate);
    size_t next = 0;
    for (int pos = 0; pos < m.frames();) {
        const int n = std::min(blocks[next++ % blocks.size()], m.frames() - pos);
        for (int j = 0; j < n; ++j) {
            // A mono unit gets the middle of the two sides.
            block[0][offset + j] = channels == 2 ? m.left[pos + j] : 0.5f * (m.left[pos + j] + m.right[pos + j]);
            block[1][offset + j] = m.right[pos + j];
        }
        process(block, n, offset);
        const float* out[2] = {block[0] + offset, block[1] + offset};
        digest.add(out, channels, n);
        pos += n;
    }
    return digest.lines();
}

const std::vector<int> kMixedBlocks = {37, 300, 1, 2048, 129, 64, 441, 8192, 2};

struct MasterSetup {
    const char* name;
    std::vector<int> blocks;
    // Multiband settings through the limiter's exports: none for the
    // defaults, else (index, value) pairs of paramf and parami.
    std::vector<std::pair<int, float>> floats;
    std::vector<std::pair<int, int>> ints;
    float outputLevel = 0.7f;  // the multiband limiter's, as the system sets it
};

// The band compressors at work: thresholds, attacks, releases and ratios a
// user would set, the drive at half.
std::vector<std::pair<int, float>> workingBands(float averaging)
{
    std::vector<std::pair<int, float>> p;
    const float threshold[3] = {0.3f, 0.35f, 0.4f}, attack[3] = {0.2f, 0.1f, 0.05f};
    for (int b = 0; b < 3; ++b) {
        const int base = 2 + 6 * b;
        p.push_back({base + 0, 0.5f});          // drive
        p.push_back({base + 1, threshold[b]});  // threshold
        p.push_back({base + 2, attack[b]});     // attack
        p.push_back({base + 3, 0.3f});          // release
        p.push_back({base + 4, 0.8f});          // ratio
        p.push_back({base + 5, 0.5f});          // output
    }
    p.push_back({20, 0.4f});
    p.push_back({21, averaging});
    return p;
}

std::map<std::string, std::vector<std::string>> renderAll()
{
    std::map<std::string, std::vector<std::string>> out;
    const int rate = 44100;
    const MasterMaterial full = masterMaterial(rate);
    const MasterMaterial minute = masterMaterial(rate, 60);

    // The sound system's own master units, in the order of its pass.
    const std::vector<MasterSetup> masters = {
        {"master 256", {256}, {}, {}},
        {"master 64", {64}, {}, {}},
        {"master 8192", {8192}, {}, {}},
        {"master mixed blocks", kMixedBlocks, {}, {}},
        {"master bands working, no averaging", {256}, workingBands(0), {}},
        {"master bands working, averaging", {512}, workingBands(0.004f), {}},
        {"master bands dynamics, auto gain", {128}, workingBands(0.002f), {{2, 1}, {6, 1}}},
        {"master bands reduce, long look-ahead", {200}, workingBands(0), {{5, 1}, {7, 2}, {9, 0}}},
        // A hot master level: the clip limiter works hard.
        {"master hot 64", {64}, {}, {}, 3.0f},
        {"master hot mixed blocks", kMixedBlocks, {}, {}, 3.0f},
    };
    for (const MasterSetup& setup : masters) {
        SC* sc = systemWithoutStream(2, 0, -1, false, false, rate);
        mbandlim* bands = sc->masterMultiband[0];
        bands->outputLevel = setup.outputLevel;
        for (auto [index, value] : setup.floats)
            mbandlim_paramf(bands, index, value);
        for (auto [index, value] : setup.ints)
            mbandlim_parami(bands, index, 0, value);
        const MasterMaterial& m = setup.floats.empty() ? full : minute;
        out[setup.name] = render(m, rate, 2, setup.blocks, [&](float** bus, int n, int) {
            sc->masterCompressor[0]->process(bus, nullptr, bus, n);
            bands->process(bus, n);
            sc->levellers[0]->process(bus, n);
            sc->busLimiter[0]->processClipLimit(bus, n, 0);
        });
        endSystem(sc);
    }

    // The deck limiter, as a deck makes it, on the part of each deck block
    // after a lead-in.
    for (int channels : {2, 1}) {
        dcomp* d = dcomp_create(rate, channels, 0);
        d->peakWindow = 64;
        d->stride = 2;
        d->riseWindow = 128;
        dcomp_setlookahead(d, 0.02f);
        const float values[5] = {1, 0.002f, 5, 0.99f, 0.9f};
        for (int index : {0, 4, 1, 2, 3})
            dcomp_setvalue(d, index, values[index]);
        const std::string name = channels == 2 ? "deck limiter" : "deck limiter mono";
        out[name] = render(full, rate, channels, kMixedBlocks,
                           [&](float** b, int n, int offset) { d->processClipLimit(b, n, offset); }, 31);
        dcomp_delete(d);
    }

    // The master clip limiter reset now and then (its gain stays, its ring
    // and counts start again), on blocks of odd and even sizes.
    {
        dcomp* d = dcomp_create(rate, 2, 1);
        dcomp_setlookahead(d, 0.045f);
        for (auto [index, value] : {std::pair{0, 0.92f}, {4, 0.96f}, {1, 0.005f}, {2, 5.0f}, {3, 1.0f}})
            dcomp_setvalue(d, index, value);
        int done = 0;
        out["clip limiter with resets"] = render(full, rate, 2, kMixedBlocks, [&](float** b, int n, int) {
            const int before = done;
            done += n;
            if (before / (7 * rate) != done / (7 * rate))
                d->reset();
            d->processClipLimit(b, n, 0);
        });
        dcomp_delete(d);
    }

    // The microphone limiter at 48000 Hz, mono, after a reset midway.
    {
        const int micRate = 48000;
        const MasterMaterial mic = masterMaterial(micRate, 60);
        dcomp* d = dcomp_create(micRate, 1, 1);
        dcomp_setlookahead(d, 0.02f);
        for (auto [index, value] : {std::pair{0, 1.0f}, {4, 0.9f}, {1, 0.002f}, {2, 5.0f}, {3, 0.99f}})
            dcomp_setvalue(d, index, value);
        int done = 0;
        out["microphone limiter 48000"] = render(mic, micRate, 1, {100}, [&](float** b, int n, int) {
            if ((done += n) == 18 * micRate)  // in the loud part
                d->reset();
            d->processClipLimit(b, n, 0);
        });
        dcomp_delete(d);
    }

    // The compressor as its other users set it up.
    struct CompressorSetup {
        const char* name;
        int channels, mode, block;
        std::function<void(zmcompress&)> setUp;
    };
    const std::vector<CompressorSetup> compressors = {
        {"dynam effect, low-pass side-chain", 2, 1, 256,
         [](zmcompress& z) {
             for (int k : {0, 1, 2, 3})
                 z.setParamI(k, 0);
             const std::pair<int, float> f[] = {{5, 1.2f}, {11, 0.2f}, {8, 0.003f}, {0, 0.3f},
                                                {1, 0.2f}, {2, 0.2f},  {3, 0.7f},   {6, 0.8f}};
             for (auto [i, v] : f)
                 z.setParamF(i, v);
         }},
        {"dynam effect, high-pass side-chain, auto-level, hold", 2, 1, 100,
         [](zmcompress& z) {
             z.setParamI(3, 1);
             z.setParamI(4, 1);
             const std::pair<int, float> f[] = {{5, 0.7f}, {11, 0.8f}, {8, 0.0f}, {0, 0.05f},
                                                {1, 0.5f}, {2, 0.15f}, {3, 1.0f}, {6, 1.0f}};
             for (auto [i, v] : f)
                 z.setParamF(i, v);
         }},
        {"dynam effect, dynamics mode", 1, 1, 64,
         [](zmcompress& z) {
             z.setParamI(0, 1);
             const std::pair<int, float> f[] = {{5, 1.0f}, {11, 0.5f}, {8, 0.001f}, {0, 0.6f},
                                                {1, 0.3f}, {2, 0.1f},  {3, 0.6f},   {6, 1.0f}};
             for (auto [i, v] : f)
                 z.setParamF(i, v);
         }},
        {"dynam effect, reduce mode", 2, 1, 512,
         [](zmcompress& z) {
             z.setParamI(2, 1);
             const std::pair<int, float> f[] = {{5, 1.5f}, {11, 0.5f}, {8, 0.002f}, {0, 0.4f},
                                                {1, 0.1f}, {2, 0.3f},  {3, 0.9f},   {6, 1.0f}};
             for (auto [i, v] : f)
                 z.setParamF(i, v);
         }},
        {"eight-band engine", 2, 0, 256,
         [](zmcompress& z) {
             z.initGeneralLimiter();
             z.setParamF(4, 0.008f);
             z.setParamF(8, 0);
             z.setParamI(1, 1);
             z.enablePostFilterInit(0, 50);
         }},
        {"eight-band band processor", 2, 0, 256,
         [](zmcompress& z) {
             z.initGeneralLimiter();
             z.setParamF(4, 0.006f);
             z.setParamI(1, 1);
             z.setParamI(3, 1);
         }},
    };
    for (const CompressorSetup& setup : compressors) {
        zmcompress z(rate, setup.channels, setup.mode);
        setup.setUp(z);
        out[setup.name] = render(minute, rate, setup.channels, {setup.block},
                                 [&](float** b, int n, int) { z.process(b, n); });
    }

    // A compressor whose settings change as it runs: threshold, attack
    // (chunk length), look-ahead and averaging every two seconds, and the
    // extra delay as the multiband limiter sets it every five.
    {
        zmcompress z(rate, 2, 0);
        z.setParamF(3, 0.9f);
        int done = 0, step = 0;
        out["compressor with changing settings"] = render(minute, rate, 2, {256}, [&](float** b, int n, int) {
            if (done % (2 * rate) < n) {
                const float threshold[4] = {0.05f, 0.3f, 0.15f, 0.6f}, attack[3] = {0, 0.5f, 0.3f};
                const float lookahead[3] = {0.002f, 0.006f, 0.0032f}, averaging[3] = {0.002f, 0, 0.005f};
                z.setParamF(2, threshold[step % 4]);
                z.setParamF(0, attack[step % 3]);
                z.setParamF(4, lookahead[step / 2 % 3]);
                z.setParamF(8, averaging[step / 3 % 3]);
                z.setParamI(3, step / 5 % 2);
                ++step;
            }
            if (done % (5 * rate) < n) {
                z.baseDelay = (done / (5 * rate)) % 3 * 20;
                z.updateCoeffs();
            }
            done += n;
            z.process(b, n);
        });
    }

    // The time-stretch use: whole blocks through processt with separate
    // output buffers and the per-frame gain, which the digest takes too.
    {
        zmcompress z(rate, 1, 0);
        const float f[9] = {0.3f, 0.2f, 0.12f, 1.0f, 0.004f, 1.0f, 1.0f, 1.0f, 0.002f};
        for (int i = 0; i < 9; ++i)
            z.setParamF(i, f[i]);
        std::vector<float> output(64), gain(64);
        Digest gains(rate);
        out["time-stretch compressor"] = render(minute, rate, 1, {64}, [&](float** b, int n, int) {
            float* o[1] = {output.data()};
            z.processt(b, o, nullptr, gain.data(), n);
            std::copy(output.begin(), output.begin() + n, b[0]);
            const float* g[1] = {gain.data()};
            gains.add(g, 1, n);
        });
        out["time-stretch compressor gain"] = gains.lines();
    }
    return out;
}

std::map<std::string, std::vector<std::string>> readGolden()
{
    std::map<std::string, std::vector<std::string>> golden;
    std::ifstream in(goldenFile());
    std::string line, name;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            name = line.substr(1, line.size() - 2);
            golden[name];
        } else {
            golden[name].push_back(line);
        }
    }
    return golden;
}

void writeGolden(const std::map<std::string, std::vector<std::string>>& renders)
{
    std::ofstream out(goldenFile());
    out << "# Digests of master_golden_test.cpp: per 5 s, the FNV-1a hash of the samples' bits,\n"
           "# the sum of their magnitudes and the peak.\n";
    for (const auto& [name, lines] : renders) {
        out << '[' << name << "]\n";
        for (const std::string& line : lines)
            out << line << '\n';
    }
}

class GoldenRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(System_Init(), 0); }
    void TearDown() override { System_Close(); }
};

} // namespace

TEST_F(GoldenRender, DynamicsStagesGiveTheRecordedSamples)
{
    const auto renders = renderAll();
    if (std::getenv("ZEMBRIO_RECORD_GOLDEN") != nullptr) {
        writeGolden(renders);
        FAIL() << "recorded " << renders.size() << " renders in " << goldenFile()
               << "; a recording run compares nothing";
    }
    const auto golden = readGolden();
    ASSERT_FALSE(golden.empty()) << "no digests in " << goldenFile();
    EXPECT_EQ(golden.size(), renders.size());
    for (const auto& [name, lines] : renders) {
        SCOPED_TRACE(name);
        const auto it = golden.find(name);
        ASSERT_NE(it, golden.end()) << "not recorded";
        const std::vector<std::string>& expected = it->second;
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t s = 0; s < lines.size(); ++s)
            if (lines[s] != expected[s]) {
                ADD_FAILURE() << "first differs at " << s * kSegmentSeconds << " s:\n  recorded " << expected[s]
                              << "\n  rendered " << lines[s];
                break;
            }
    }
}
