// "Reverb Fade" stays within 0.01 dB of a recording of its output, made
// before any change of its processing that may move samples: over five
// seconds of varied programme (music-like, a chirp, noise and the tail in
// silence), every kept sample lies within (10^(0.01/20) - 1) times the
// recording's peak of it, for the settings the reverb benchmark runs and for
// settings moved while it runs. The recording keeps every 97th sample of
// each channel and the peak over every sample.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "reverb_programme.h"
#include "reverb_runs.h"
#include "test_rate.h"

namespace {

constexpr int kBoundStride = 97;
constexpr int kBoundSeconds = 5;
// The blocks that fit in the programme, every kBoundStride-th of their frames.
constexpr int kBoundKept = (kBoundSeconds * kRate / kReverbBlock * kReverbBlock - 1) / kBoundStride + 1;

struct BoundSetting {
    const char* name;
    std::vector<Change> changes; // block 0: before the first block
};

struct BoundRecorded {
    const char* name;
    float peak;
    float kept[2][kBoundKept];
};

// Recorded from the processing whose output the bound keeps.
const BoundRecorded kBoundRecorded[] = {
#include "reverb_fade_bound_samples.inc"
};

const std::vector<BoundSetting>& boundSettings()
{
    static const std::vector<BoundSetting> s = {
        {"every knob at half", halfKnobs(14)},
        {"settings moved while it runs",
         {{0, 0, 1.0f}, {0, 1, 0.6f}, {0, 2, 0.5f}, {0, 3, 0.5f}, {0, 5, 0.5f}, {0, 6, 0.3f}, {0, 7, 0.3f},
          {0, 8, 0.5f}, {0, 9, 0.25f}, {0, 10, 0.5f}, {0, 11, 0.5f}, {0, 12, 0.5f}, {300, 11, 0.05f},
          {600, 5, 0.8f}, {900, 12, 0.9f}, {1200, 2, 3, true}, {1400, 8, 0.9f}}},
    };
    return s;
}

// Two seconds of the music-like programme, a second's chirp from 60 Hz to
// 8 kHz, a second of noise, a second of silence.
void programme(std::vector<float>& l, std::vector<float>& r)
{
    l.assign(static_cast<size_t>(kBoundSeconds) * kRate, 0.0f);
    r.assign(l.size(), 0.0f);
    std::vector<float> pl(2 * kRate), pr(pl.size());
    reverbProgramme(pl, pr, kRate);
    std::copy(pl.begin(), pl.end(), l.begin());
    std::copy(pr.begin(), pr.end(), r.begin());
    double phase = 0;
    for (int i = 0; i < kRate; ++i) {
        const double f = 60 * std::pow(8000.0 / 60, static_cast<double>(i) / kRate);
        phase += 2 * M_PI * f / kRate;
        l[2 * kRate + i] = static_cast<float>(0.5 * std::sin(phase));
        r[2 * kRate + i] = static_cast<float>(0.5 * std::cos(phase));
    }
    uint32_t seed = 12345;
    auto noise = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    };
    for (int i = 0; i < kRate; ++i) {
        l[3 * kRate + i] = 0.6f * noise();
        r[3 * kRate + i] = 0.6f * noise();
    }
}

struct BoundOutput {
    float peak = 0;
    std::vector<float> kept[2];
};

BoundOutput runBound(const BoundSetting& s)
{
    VortaEffect* e = CreateEffect(kRate, 16, false);
    auto apply = [&](int block) {
        for (const Change& c : s.changes)
            if (c.block == block) {
                if (c.integer)
                    UpdateEffectiParam(e, 0, c.index, static_cast<int>(c.value));
                else
                    UpdateEffectfParam(e, c.index, c.value);
            }
    };
    apply(0);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    std::vector<float> l, r;
    programme(l, r);
    BoundOutput out;
    Block b(kReverbBlock);
    int block = 0;
    for (size_t at = 0; at + kReverbBlock <= l.size(); at += kReverbBlock, ++block) {
        if (block > 0)
            apply(block);
        std::copy_n(l.begin() + static_cast<long>(at), kReverbBlock, b.l.begin());
        std::copy_n(r.begin() + static_cast<long>(at), kReverbBlock, b.r.begin());
        doEffCont(chainOf(chain), b.ch(), nullptr, kReverbBlock);
        for (int i = 0; i < kReverbBlock; ++i) {
            out.peak = std::max({out.peak, std::fabs(b.l[i]), std::fabs(b.r[i])});
            if ((at + static_cast<size_t>(i)) % kBoundStride == 0) {
                out.kept[0].push_back(b.l[i]);
                out.kept[1].push_back(b.r[i]);
            }
        }
    }
    DestroyEffect(e);
    effChain_del(chain);
    return out;
}

void printBound(const BoundSetting& s, const BoundOutput& o)
{
    std::printf("    {\"%s\", %af, {", s.name, static_cast<double>(o.peak));
    for (int c = 0; c < 2; ++c) {
        std::printf("%s{", c ? ", " : "");
        for (size_t k = 0; k < o.kept[c].size(); ++k)
            std::printf("%s%af", k ? ", " : "", static_cast<double>(o.kept[c][k]));
        std::printf("}");
    }
    std::printf("}},\n");
}

// The largest difference allowed: 0.01 dB of the recording's peak.
double allowed(const BoundRecorded& want)
{
    return (std::pow(10.0, 0.01 / 20) - 1) * want.peak;
}

// The kept samples of `got` that lie further from the recording than the
// bound allows; the first of them into `first` (channel, index).
int beyondBound(const BoundOutput& got, const BoundRecorded& want, int* first = nullptr)
{
    const double bound = allowed(want);
    int beyond = 0;
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < kBoundKept; ++k)
            if (std::fabs(static_cast<double>(got.kept[c][k]) - want.kept[c][k]) > bound) {
                if (beyond++ == 0 && first != nullptr) {
                    first[0] = c;
                    first[1] = k;
                }
            }
    return beyond;
}

} // namespace

TEST(ReverbFadeBound, WithinHundredthOfDecibelOfRecording)
{
    const bool record = std::getenv("ZEMBRIO_PRINT_REVERB_BOUND") != nullptr;
    const auto& all = boundSettings();
    if (!record) {
        ASSERT_EQ(std::size(kBoundRecorded), all.size()) << "one recording per setting";
    }
    for (size_t n = 0; n < all.size(); ++n) {
        const BoundSetting& s = all[n];
        SCOPED_TRACE(s.name);
        const BoundOutput got = runBound(s);
        ASSERT_EQ(got.kept[0].size(), static_cast<size_t>(kBoundKept));
        if (record) {
            printBound(s, got);
            continue;
        }
        const BoundRecorded& want = kBoundRecorded[n];
        ASSERT_STREQ(want.name, s.name);
        ASSERT_GT(want.peak, 0.05f) << "the recording carries the reverb";
        int first[2] = {0, 0};
        const int beyond = beyondBound(got, want, first);
        EXPECT_EQ(beyond, 0) << "first at channel " << first[0] << ", sample " << first[1] * kBoundStride << ": "
                             << got.kept[first[0]][first[1]] << " against " << want.kept[first[0]][first[1]]
                             << ", bound " << allowed(want);
        EXPECT_LE(std::fabs(got.peak - want.peak), allowed(want)) << "peak";
    }
    if (record)
        ADD_FAILURE() << "printed the samples to record; a recording run compares nothing";
}

// The check finds a difference just beyond the bound, and none just inside
// it, on the recording itself.
TEST(ReverbFadeBound, CheckSeesDifferenceBeyondBound)
{
    const BoundRecorded& want = kBoundRecorded[0];
    BoundOutput same;
    same.peak = want.peak;
    for (int c = 0; c < 2; ++c)
        same.kept[c].assign(want.kept[c], want.kept[c] + kBoundKept);
    EXPECT_EQ(beyondBound(same, want), 0);
    const double bound = allowed(want);
    struct Case {
        double by;
        int beyond;
    };
    for (const Case k : {Case{0.9, 0}, Case{1.1, 1}, Case{-1.1, 1}}) {
        SCOPED_TRACE(k.by);
        BoundOutput moved = same;
        moved.kept[1][kBoundKept / 2] += static_cast<float>(k.by * bound);
        EXPECT_EQ(beyondBound(moved, want), k.beyond);
    }
}
