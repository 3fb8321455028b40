// Band-passes whose coefficients step inside the filter's loop
// (Biquad::processSweptBands) give what processSwept gives on the coefficients
// of every chunk that bandPlan makes of the same changes, in every vector
// width; and bandPlan steps, restarts and sets chunks as a list of changes
// says.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/widevectors.h"
#include "platform/rbj.h"
#include "test_signals.h"
#include "vector_width.h"

namespace {

using Step = rbj::Biquad::BandStep;

// b0, a1 and a2 of a band-pass design.
struct Three {
    double v[3];
};

Three designAt(double centre, double octaves)
{
    rbj::BandPass1 design(1);
    design.setup(44100, centre, octaves);
    const rbj::Coefficients c = design.normalized();
    return {{c.b0, c.a1, c.a2}};
}

Step restartAt(int chunk, const Three& at, const Three& step, const Three& bend)
{
    return {chunk, true, {at.v[0], at.v[1], at.v[2]}, {step.v[0], step.v[1], step.v[2]},
            {bend.v[0], bend.v[1], bend.v[2]}};
}

// A block's changes for a filter: the stepping from a design toward another,
// restarted at some chunks on a new line or parabola, and single chunks set
// to a design (two changes at one chunk now and then).
std::vector<Step> changesOf(int filter, int block, int chunks)
{
    auto centre = [&](int at) { return 150 + 2500 * (0.5 + 0.5 * std::sin(0.07 * (block * 64 + at) + filter)); };
    const double octaves = 0.4 + 0.15 * filter;
    auto towards = [&](int at, int span, double bend) {
        const Three a = designAt(centre(at), octaves), b = designAt(centre(at + span), octaves);
        Three d, dd;
        for (int i = 0; i < 3; ++i) {
            d.v[i] = (b.v[i] - a.v[i]) / span;
            dd.v[i] = bend == 0 ? -0.0 : bend * d.v[i] / span;
        }
        return restartAt(at, a, d, dd);
    };
    std::vector<Step> steps = {towards(-1, 9, 0.3)};
    for (int at = 0; at < chunks; ++at) {
        const int pick = (7 * at + 3 * filter + block) % 11;
        if (pick == 0 || at == 0) {
            steps.push_back(towards(at, 6, pick == 0 ? 0.0 : -0.2));
        } else if (pick == 4 || at == chunks - 1) {
            const Three m = designAt(centre(at), octaves);
            steps.push_back({at, false, {m.v[0], m.v[1], m.v[2]}, {}, {}});
            if ((filter + block) % 3 == 0)
                steps.push_back(towards(at, 5, 0.1));
        }
    }
    steps.push_back({rbj::Biquad::kNoChunk, false, {}, {}, {}});
    return steps;
}

void steppedAsPlanned(int bits)
{
    const VectorWidth width(bits > 128, bits > 256);
    // One- and two-channel filters, an odd number of channels in all: whole
    // octs, quads and a lane out.
    const int channels[] = {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1};
    constexpr int kFilters = std::size(channels);
    constexpr int kMost = 256;
    std::vector<rbj::BandPass1> a, b;
    for (int c : channels) {
        a.emplace_back(c);
        b.emplace_back(c);
    }
    std::vector<std::vector<float>> xa(2 * kFilters, std::vector<float>(kMost)), xb = xa;
    const int sizes[] = {128, 77, 256, 4, 1, 130};
    for (int block = 0; block < 120; ++block) {
        const int frames = sizes[block % std::size(sizes)];
        const int chunks = (frames + 3) / 4;
        std::vector<std::vector<Step>> steps(kFilters);
        std::vector<std::vector<rbj::Coefficients>> plans(kFilters, std::vector<rbj::Coefficients>(chunks));
        std::vector<rbj::Biquad::SweptBand> bands;
        std::vector<rbj::Biquad::Swept> lanes;
        for (int k = 0; k < kFilters; ++k) {
            steps[k] = changesOf(k, block, chunks);
            rbj::Biquad::bandPlan(steps[k].data(), chunks, plans[k].data());
            for (int c = 0; c < channels[k]; ++c) {
                const std::vector<float> noise = uniformNoise(frames, 29 * block + 2 * k + c, 0.5f);
                std::copy(noise.begin(), noise.end(), xa[2 * k + c].begin());
                std::copy(noise.begin(), noise.end(), xb[2 * k + c].begin());
                bands.push_back({&a[k], c, xa[2 * k + c].data(), steps[k].data()});
                lanes.push_back({&b[k], c, xb[2 * k + c].data(), plans[k].data()});
            }
        }
        rbj::Biquad::processSweptBands(bands.data(), static_cast<int>(bands.size()), frames);
        rbj::Biquad::processSwept(lanes.data(), static_cast<int>(lanes.size()), frames, 4);
        for (int k = 0; k < kFilters; ++k)
            for (int c = 0; c < channels[k]; ++c)
                for (int i = 0; i < frames; ++i)
                    ASSERT_EQ(xa[2 * k + c][i], xb[2 * k + c][i])
                        << "filter " << k << ", channel " << c << ", block " << block << ", frame " << i;
    }
}

} // namespace

TEST(RbjBandSweeps, SteppedInTheLoopAsPlanned)
{
    for (int bits : vectorBits()) {
        SCOPED_TRACE(bits);
        steppedAsPlanned(bits);
    }
}

// Each chunk steps c += d, then d += dd; a restart sets all three, a change
// that does not restart sets its chunk alone. b1 is 0 and b2 is -b0.
TEST(RbjBandSweeps, PlanFollowsTheChanges)
{
    const std::vector<Step> steps = {
        restartAt(-1, {{1, 10, 100}}, {{0.5, 5, 50}}, {{0.25, 2.5, 25}}),
        {1, false, {7, 70, 700}, {}, {}},
        restartAt(3, {{2, 20, 200}}, {{1, 2, 3}}, {{-0.0, -0.0, -0.0}}),
        {5, false, {9, 90, 900}, {}, {}},
        restartAt(5, {{4, 40, 400}}, {{-1, -2, -3}}, {{0, 0, 0}}),
        {rbj::Biquad::kNoChunk, false, {}, {}, {}},
    };
    struct Expected {
        double b0, a1, a2;
    };
    const Expected expected[] = {
        {1.5, 15, 150},  // c += 0.5 ..., then d += 0.25 ...
        {7, 70, 700},    // set alone; the stepping goes on (2.25 ...)
        {3.25, 32.5, 325},
        {2, 20, 200},    // restart
        {3, 22, 203},    // a line
        {4, 40, 400},    // set and restarted at one chunk
        {3, 38, 397},
    };
    constexpr int kChunks = std::size(expected);
    std::vector<rbj::Coefficients> plan(kChunks);
    rbj::Biquad::bandPlan(steps.data(), kChunks, plan.data());
    for (int k = 0; k < kChunks; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(plan[k].b0, expected[k].b0);
        EXPECT_EQ(plan[k].b1, 0.0);
        EXPECT_EQ(plan[k].b2, -expected[k].b0);
        EXPECT_EQ(plan[k].a1, expected[k].a1);
        EXPECT_EQ(plan[k].a2, expected[k].a2);
    }
}
