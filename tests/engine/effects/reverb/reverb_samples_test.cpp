// The reverbs give, sample for sample, the output recorded before their
// processing was restructured for speed: every sample of four seconds of
// programme through a set of settings (each tap processing of "Reverb Fade",
// the economy levels, mono, a short room, settings moved while it runs, and
// "Reverb HC" with a preset) is hashed, and every 1009th sample is kept to
// show where a difference starts. "Reverb Fade" designs the swept filters of
// its taps about twice a block instead of every eighth chunk, so where its
// sweeps run its output stays within a bound of the recording instead.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "reverb_preset_fixture.h"
#include "reverb_programme.h"
#include "reverb_runs.h"
#include "test_rate.h"

namespace {

constexpr int kStride = 1009;
constexpr int kSeconds = 4;
constexpr int kKept = kSeconds * kRate / kStride + 1;

struct Setting {
    const char* name;
    int type;
    bool mono;
    std::vector<Change> changes; // block 0: before the first block
    // The difference to the recording allowed, in dB below its level; 0:
    // none (the same samples).
    double bound = 0;
    bool preset = false; // "Reverb HC": load the test preset and choose it
};

// The swept filters' designs of "Reverb Fade".
constexpr double kSweeps = -60;

struct Recorded {
    const char* name;
    uint64_t hash;
    float kept[2][kKept];
};

// Recorded from the processing before it was restructured.
const Recorded kRecorded[] = {
#include "reverb_golden_samples.inc"
};

const std::vector<Change> kReverb = {{0, 0, 1.0f}, {0, 1, 0.6f},   {0, 2, 0.5f},   {0, 3, 0.5f},
                                     {0, 5, 0.317f}, {0, 6, 0.317f}, {0, 7, 0.08f}, {0, 8, 0.5f}};

// Mix, room, width, damping, wet gains, equaliser splits, sizes and every
// modulation slot and shifter of "Reverb HC".
const std::vector<Change> kHC = {{0, 0, 0.7f},  {0, 1, 0.6f},  {0, 2, 0.5f},  {0, 3, 0.5f},  {0, 5, 0.25f},
                                 {0, 6, 0.5f},  {0, 7, 0.25f}, {0, 8, 0.5f},  {0, 9, 0.25f}, {0, 10, 0.5f},
                                 {0, 11, 0.5f}, {0, 13, 0.5f}, {0, 14, 0.5f}, {0, 16, 0.5f}, {0, 17, 0.5f},
                                 {0, 18, 0.5f}, {0, 20, 0.5f}, {0, 21, 0.5f}, {0, 22, 0.5f}, {0, 24, 1.0f}};

const std::vector<Setting>& settings()
{
    static const std::vector<Setting> s = {
        {"Reverb", 5, false, kReverb},
        {"Reverb, every knob at half", 5, false, halfKnobs(10)},
        {"Reverb, mono", 5, true, kReverb},
        {"Reverb, taps and room moved while it runs", 5, false,
         with(kReverb, {{250, 3, 0.0f}, {500, 3, 0.9f}, {750, 1, 0.2f}, {1000, 2, 1.0f}})},
        {"Reverb Fade, read heads", 16, false, kFade, kSweeps},
        // The sweeps run only while the modulation knob glides to its value.
        {"Reverb Fade, read heads without sweeps", 16, false, with(kFade, {{0, 5, 0.4f}}), -120},
        {"Reverb Fade, block-held combs", 16, false, with(kFade, {{0, 2, 1, true}}), kSweeps},
        {"Reverb Fade, low-pass rings", 16, false, with(kFade, {{0, 2, 2, true}}), kSweeps},
        {"Reverb Fade, comb rings", 16, false, with(kFade, {{0, 2, 3, true}}), kSweeps},
        {"Reverb Fade, noise and echoes", 16, false, with(kFade, {{0, 2, 4, true}}), kSweeps},
        {"Reverb Fade, every knob at half", 16, false, halfKnobs(14), kSweeps},
        {"Reverb Fade, half rate", 16, false, with(kFade, {{0, 1, 3, true}}), kSweeps},
        {"Reverb Fade, quality 4", 16, false, with(kFade, {{0, 1, 4, true}}), kSweeps},
        {"Reverb Fade, all-passes first", 16, false, with(kFade, {{0, 3, 1, true}}), kSweeps},
        {"Reverb Fade, mono", 16, true, kFade, kSweeps},
        {"Reverb Fade, first preset at the smallest size", 16, false,
         with(kFade, {{0, 0, 0, true}, {0, 11, 0.0f}}), kSweeps},
        {"Reverb Fade, settings moved while it runs", 16, false,
         with(kFade, {{250, 11, 0.05f}, {500, 5, 0.2f}, {750, 5, 0.7f}, {900, 3, 0.0f}, {1000, 3, 0.6f},
                      {1100, 2, 3, true}, {1200, 12, 0.9f}, {1250, 8, 0.9f}}),
         kSweeps},
        {"Reverb HC with a preset", 14, false, kHC, 0, true},
    };
    return s;
}

struct Output {
    uint64_t hash = 14695981039346656037ull;
    std::vector<float> kept[2];
};

// FNV-1a over the samples' bits, with both zeros counted as one.
void mix(uint64_t& hash, float v)
{
    uint32_t bits = 0;
    if (v != 0)
        std::memcpy(&bits, &v, sizeof bits);
    for (int k = 0; k < 4; ++k) {
        hash ^= (bits >> (8 * k)) & 0xffu;
        hash *= 1099511628211ull;
    }
}

Output run(const Setting& s)
{
    VortaEffect* e = CreateEffect(kRate, s.type, s.mono);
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
    if (s.preset) {
        effectOf(e)->createType(0, 0);
        loadTestPreset(eff_getptr(e, 0));
        UpdateEffectiParam(e, 0, 0, 1);
    }
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    std::vector<float> l(static_cast<size_t>(kSeconds) * kRate), r(l.size());
    reverbProgramme(l, r, kRate);
    Output out;
    Block b(kReverbBlock);
    int block = 0;
    for (size_t at = 0; at + kReverbBlock <= l.size(); at += kReverbBlock, ++block) {
        if (block > 0)
            apply(block);
        std::copy_n(l.begin() + static_cast<long>(at), kReverbBlock, b.l.begin());
        std::copy_n(r.begin() + static_cast<long>(at), kReverbBlock, b.r.begin());
        doEffCont(chainOf(chain), b.ch(), nullptr, kReverbBlock);
        for (int i = 0; i < kReverbBlock; ++i) {
            mix(out.hash, b.l[i]);
            mix(out.hash, b.r[i]);
            if ((at + static_cast<size_t>(i)) % kStride == 0) {
                out.kept[0].push_back(b.l[i]);
                out.kept[1].push_back(b.r[i]);
            }
        }
    }
    DestroyEffect(e);
    effChain_del(chain);
    return out;
}

void print(const Setting& s, const Output& o)
{
    std::printf("    {\"%s\", 0x%016llxull, {", s.name, static_cast<unsigned long long>(o.hash));
    for (int c = 0; c < 2; ++c) {
        std::printf("%s{", c ? ", " : "");
        for (size_t k = 0; k < o.kept[c].size(); ++k)
            std::printf("%s%af", k ? ", " : "", static_cast<double>(o.kept[c][k]));
        std::printf("}");
    }
    std::printf("}},\n");
}

} // namespace

TEST(ReverbSamples, EverySampleAsRecorded)
{
    const bool record = std::getenv("ZEMBRIO_PRINT_REVERB_SAMPLES") != nullptr;
    const auto& all = settings();
    if (!record) {
        ASSERT_EQ(std::size(kRecorded), all.size()) << "one recording per setting";
    }
    for (size_t n = 0; n < all.size(); ++n) {
        const Setting& s = all[n];
        SCOPED_TRACE(s.name);
        const Output got = run(s);
        ASSERT_EQ(got.kept[0].size(), static_cast<size_t>(kKept));
        if (record) {
            print(s, got);
            continue;
        }
        const Recorded& want = kRecorded[n];
        ASSERT_STREQ(want.name, s.name);
        if (s.bound < 0) {
            double level = 0, error = 0;
            for (int c = 0; c < 2; ++c)
                for (int k = 0; k < kKept; ++k) {
                    const double d = static_cast<double>(got.kept[c][k]) - want.kept[c][k];
                    level += static_cast<double>(want.kept[c][k]) * want.kept[c][k];
                    error += d * d;
                }
            ASSERT_GT(level, 0);
            EXPECT_LT(10 * std::log10(error / level), s.bound) << "difference below the level, dB";
            continue;
        }
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < kKept; ++k)
                ASSERT_EQ(got.kept[c][k], want.kept[c][k])
                    << "channel " << c << ", sample " << k * kStride << " (first difference among the kept)";
        EXPECT_EQ(got.hash, want.hash) << "the kept samples agree, others differ";
    }
    if (record)
        ADD_FAILURE() << "printed the samples to record; a recording run compares nothing";
}
