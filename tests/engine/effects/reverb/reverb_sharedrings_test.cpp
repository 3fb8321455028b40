// "Reverb Fade" gives the same samples whether the taps of a band share one
// delay ring or each keeps its own, and in every vector width its kernels
// have: over every tap processing, half rate, the all-passes first, mono,
// and settings moved while it runs (rebuilding the taps), through start-up
// and the whole tail of the delays.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "effects/reverb/old_revmodel.h"
#include "reverb_programme.h"
#include "reverb_runs.h"
#include "test_rate.h"
#include "vector_width.h"

namespace {

constexpr int kRingSeconds = 3;

struct RingCase {
    const char* name;
    bool mono;
    std::vector<Change> changes;
};

const std::vector<RingCase>& cases()
{
    static const std::vector<RingCase> c = {
        {"read heads", false, kFade},
        {"block-held combs", false, with(kFade, {{0, 2, 1, true}})},
        {"low-pass rings", false, with(kFade, {{0, 2, 2, true}})},
        {"comb rings", false, with(kFade, {{0, 2, 3, true}})},
        {"noise and echoes", false, with(kFade, {{0, 2, 4, true}})},
        {"half rate", false, with(kFade, {{0, 1, 3, true}})},
        {"quality 4", false, with(kFade, {{0, 1, 4, true}})},
        {"all-passes first", false, with(kFade, {{0, 3, 1, true}})},
        {"mono", true, kFade},
        {"first preset at the smallest size", false, with(kFade, {{0, 0, 0, true}, {0, 11, 0.0f}})},
        {"settings moved while it runs", false,
         with(kFade, {{150, 11, 0.05f}, {300, 5, 0.2f}, {400, 1, 3, true}, {500, 3, 1, true}, {600, 2, 4, true},
                      {700, 0, 2, true}, {800, 3, 0, true}, {850, 12, 0.9f}})},
    };
    return c;
}

std::vector<float> runRings(const RingCase& c, bool share)
{
    const bool was = old_revmodel::shareTapRings;
    old_revmodel::shareTapRings = share;
    VortaEffect* e = CreateEffect(kRate, 16, c.mono);
    auto apply = [&](int block) {
        for (const Change& ch : c.changes)
            if (ch.block == block) {
                if (ch.integer)
                    UpdateEffectiParam(e, 0, ch.index, static_cast<int>(ch.value));
                else
                    UpdateEffectfParam(e, ch.index, ch.value);
            }
    };
    apply(0);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    std::vector<float> l(static_cast<size_t>(kRingSeconds) * kRate), r(l.size());
    reverbProgramme(l, r, kRate);
    std::vector<float> out;
    out.reserve(2 * l.size());
    Block b(kReverbBlock);
    int block = 0;
    for (size_t at = 0; at + kReverbBlock <= l.size(); at += kReverbBlock, ++block) {
        if (block > 0)
            apply(block);
        // Silence after two seconds: the tail of every delay line.
        const bool quiet = at >= 2 * static_cast<size_t>(kRate);
        for (int i = 0; i < kReverbBlock; ++i) {
            b.l[i] = quiet ? 0.0f : l[at + i];
            b.r[i] = quiet ? 0.0f : r[at + i];
        }
        doEffCont(chainOf(chain), b.ch(), nullptr, kReverbBlock);
        out.insert(out.end(), b.l.begin(), b.l.end());
        out.insert(out.end(), b.r.begin(), b.r.end());
    }
    DestroyEffect(e);
    effChain_del(chain);
    old_revmodel::shareTapRings = was;
    return out;
}

// Every sample of `got` has the bits of the one in `want`.
void expectSameSamples(const std::vector<float>& want, const std::vector<float>& got)
{
    ASSERT_EQ(want.size(), got.size());
    double level = 0;
    for (float v : want)
        level += static_cast<double>(v) * v;
    EXPECT_GT(level, 0) << "the reverb gives something";
    size_t first = want.size();
    for (size_t i = 0; i < want.size() && first == want.size(); ++i)
        if (std::memcmp(&want[i], &got[i], sizeof(float)) != 0)
            first = i;
    EXPECT_EQ(first, want.size()) << "the first sample that differs (block " << first / (2 * kReverbBlock) << ")";
}

TEST(ReverbSharedRings, TheSameSamplesAsARingPerTap)
{
    for (const RingCase& c : cases()) {
        SCOPED_TRACE(c.name);
        expectSameSamples(runRings(c, false), runRings(c, true));
    }
}

// The 128-bit kernels against the 256-bit and 512-bit ones.
TEST(ReverbSharedRings, TheSameSamplesInEveryVectorWidth)
{
    if (vectorBits().size() < 2)
        GTEST_SKIP() << "the processor has no vectors wider than 128 bits: no width to compare";
    for (const RingCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<float> narrow;
        {
            const VectorWidth width(false, false);
            narrow = runRings(c, true);
        }
        for (int bits : vectorBits()) {
            if (bits == 128)
                continue;
            SCOPED_TRACE(bits);
            const VectorWidth width(true, bits == 512);
            expectSameSamples(narrow, runRings(c, true));
        }
    }
}

} // namespace
