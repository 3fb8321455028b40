// The older reverbs ("Reverb" and "Reverb Fade") give the levels they gave
// before their processing was made faster: the level of every half second of
// eight seconds of music-like programme, per channel, within 0.01 dB.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "reverb_programme.h"
#include "reverb_runs.h"
#include "test_rate.h"

namespace {

constexpr int kSegment = kRate / 2;
constexpr int kSegments = 16;

struct Config {
    const char* name;
    int type;
    int detune; // "Reverb Fade" integer 2: which tap processing runs
    double levels[kSegments][2];
};

// Recorded from the processing before it was made faster.
// clang-format off
const Config kConfigs[] = {
#include "reverb_golden_levels.inc"
};
// clang-format on

// Levels in dB of every segment of the reverb's output.
std::vector<std::array<double, 2>> levels(int type, int detune)
{
    VortaEffect* e = CreateEffect(kRate, type, false);
    const std::vector<std::pair<int, float>> values =
        type == 5 ? std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 0.6f}, {2, 0.5f}, {3, 0.5f}, {5, 0.317f},
                                                       {6, 0.317f}, {7, 0.08f}, {8, 0.5f}}
                  : std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 0.6f}, {2, 0.5f}, {3, 0.5f}, {5, 0.5f},
                                                       {6, 0.3f}, {7, 0.3f}, {8, 0.5f}, {9, 0.25f}, {10, 0.5f},
                                                       {11, 0.5f}, {12, 0.5f}};
    for (auto [i, v] : values)
        UpdateEffectfParam(e, i, v);
    if (type == 16)
        UpdateEffectiParam(e, 0, 2, detune);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    std::vector<float> l(static_cast<size_t>(kSegment) * kSegments), r(l.size());
    reverbProgramme(l, r);
    std::vector<std::array<double, 2>> out(kSegments, {0.0, 0.0});
    Block b(kReverbBlock);
    for (size_t at = 0; at + kReverbBlock <= l.size(); at += kReverbBlock) {
        std::copy_n(l.begin() + static_cast<long>(at), kReverbBlock, b.l.begin());
        std::copy_n(r.begin() + static_cast<long>(at), kReverbBlock, b.r.begin());
        doEffCont(chainOf(chain), b.ch(), nullptr, kReverbBlock);
        for (int i = 0; i < kReverbBlock; ++i) {
            auto& s = out[(at + static_cast<size_t>(i)) / kSegment];
            s[0] += static_cast<double>(b.l[i]) * b.l[i];
            s[1] += static_cast<double>(b.r[i]) * b.r[i];
        }
    }
    for (auto& s : out)
        for (double& v : s)
            v = 10 * std::log10(v / kSegment + 1e-30);
    DestroyEffect(e);
    effChain_del(chain);
    return out;
}

} // namespace

TEST(ReverbGolden, LevelsStayWithinAHundredthOfADecibel)
{
    const bool print = std::getenv("ZEMBRIO_PRINT_REVERB_LEVELS") != nullptr;
    for (const Config& c : kConfigs) {
        SCOPED_TRACE(c.name);
        const auto got = levels(c.type, c.detune);
        if (print) {
            std::printf("    {\"%s\", %d, %d, {", c.name, c.type, c.detune);
            for (int k = 0; k < kSegments; ++k)
                std::printf("%s{%.4f, %.4f}", k ? ", " : "", got[k][0], got[k][1]);
            std::printf("}},\n");
            continue;
        }
        for (int k = 0; k < kSegments; ++k)
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_NEAR(got[k][ch], c.levels[k][ch], 0.01) << "segment " << k << " channel " << ch;
    }
    if (print)
        ADD_FAILURE() << "printed the levels to record; a recording run compares nothing";
}
