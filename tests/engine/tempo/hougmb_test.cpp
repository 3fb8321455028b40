// The multiband stretcher beyond the table of tempo modes: its bypass at
// unity tempo and the way back to it, band counts and solo bands.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/hougmb.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"
#include "test_signals.h"

using namespace stretch;

namespace {

Signal noise(double seconds)
{
    Signal s;
    s.ch[0] = uniformNoise(static_cast<int>(seconds * kRate), 3, 0.5f);
    s.ch[1] = uniformNoise(static_cast<int>(seconds * kRate), 4, 0.5f);
    return s;
}

std::unique_ptr<tempoMode> multiband()
{
    auto unit = std::make_unique<tempoMode>(kRate, 2, 0, true);
    applyParameters(*unit, hougMBDefaults());
    unit->setModen(1, 0);
    return unit;
}

} // namespace

TEST(MultibandStretcher, AtUnityTempoPlaysTheInputAfterItsFadeIn)
{
    const Signal in = noise(1);
    auto unit = multiband();
    const UnitRun run = pull(*unit, in, 512, kRate);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < kRate; ++k)
            ASSERT_FLOAT_EQ(run.out.ch[c][static_cast<size_t>(k)],
                            in.ch[c][static_cast<size_t>(k)] * std::min(1.0f, k / 512.0f))
                << k;
    EXPECT_EQ(unit->latency(), 0);
}

TEST(MultibandStretcher, BackAtUnityTempoItReturnsToTheRawInput)
{
    // One second at 1.25, then unity: the bands run with short blocks until
    // each has made 16384 frames, then the output crossfades to the raw
    // input from the furthest band's position on.
    const Signal in = noise(6);
    auto unit = multiband();
    unit->setTempo(1.25f, -1, 0);
    Feed feed(in);
    feed.attach(*unit);
    constexpr int kBlock = 512;
    std::vector<float> out(static_cast<size_t>(3 * kRate));
    float* bufs[2] = {out.data(), nullptr};
    std::vector<float> right(out.size());
    bufs[1] = right.data();
    for (int done = 0; done < 3 * kRate; done += kBlock) {
        if (done / kBlock == kRate / kBlock)
            unit->setTempo(1, -1, 0);
        unit->make(0, bufs, std::min(kBlock, 3 * kRate - done), done, false, false);
    }
    unit->setFeed(nullptr, nullptr);
    EXPECT_EQ(unit->latency(), 0);
    // The last half second is the input, at one fixed offset.
    const int from = 5 * kRate / 2;
    int offset = -1;
    for (int d = 0; d < 2 * kRate && offset < 0; ++d)
        if (in.ch[0][static_cast<size_t>(from + d)] == out[static_cast<size_t>(from)]
            && in.ch[0][static_cast<size_t>(from + d + 1)] == out[static_cast<size_t>(from + 1)])
            offset = d;
    ASSERT_GE(offset, 0);
    for (int k = from; k < 3 * kRate; ++k)
        ASSERT_EQ(out[static_cast<size_t>(k)], in.ch[0][static_cast<size_t>(k + offset)]) << k;
}

TEST(MultibandStretcher, CrossoverChoicesSetTheBands)
{
    hougmb s(kRate, 2);
    struct Case {
        int type, value;
        int bands, low, high;
    };
    const std::vector<Case> cases = {
        {1, 5, 3, 400, 1000},  // the definitions' defaults
        {2, 0, 2, 400, 0},     // "Off": two bands
        {2, 17, 3, 400, 5000},
        {2, 18, 3, 400, 5000}, // beyond the list: unchanged
        {1, 0, 3, 150, 5000},
        {1, 8, 3, 150, 5000},
    };
    for (const Case& c : cases) {
        s.setParamInt(0, c.type, c.value);
        EXPECT_EQ(s.bandCount(), c.bands) << c.type << " " << c.value;
        EXPECT_EQ(s.lowCrossover(), c.low) << c.type << " " << c.value;
        EXPECT_EQ(s.highCrossover(), c.high) << c.type << " " << c.value;
    }
}

TEST(MultibandStretcher, ASoloBandSilencesTheOthers)
{
    // 100 Hz lies in the low band, 700 Hz in the middle one; each tone alone
    // has the level `one`.
    const Signal in = chord(100, 700, 3);
    const double one = rms(sine(700, 1, 0.25f).ch[0], 0, kRate);
    for (int solo : {-1, 1}) {
        SCOPED_TRACE(solo);
        auto unit = multiband();
        if (solo >= 0)
            unit->setParamI(solo, 20, 1);
        unit->setTempo(1.25f, -1, 0);
        const UnitRun run = pull(*unit, in, 512, 2 * kRate);
        const double level = rms(run.out.ch[0], kRate, kRate / 2);
        EXPECT_NEAR(level / one, solo < 0 ? std::sqrt(2.0) : 1.0, 0.15);
        EXPECT_NEAR(peakFrequency(run.out.ch[0], kRate, 16384, 630, 770), 700, 7);
    }
}
