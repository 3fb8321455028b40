// The reverb effect types in chains: "Reverb", "Reverb Fade" and "Reverb HC"
// fed a noise burst and then silence, their tails, decay and reset, hold, the
// wet equaliser, and no allocation while they run.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "noise_fixture.h"
#include "reverb_preset_fixture.h"

namespace {

struct ReverbSetup {
    int type;
    // User values of the float parameters; the rest stay 0.
    std::vector<std::pair<int, float>> values;
    // "Reverb HC": load the test preset and choose it.
    bool preset = false;
};

// Moderate settings of each reverb type with the room knob at `room`.
ReverbSetup setupFor(int type, float room)
{
    switch (type) {
    case 5:
        // Mix, room, width and damping, taps, pre-delay, three equal wet gains
        // of 5 x 0.317^1.4 (about 1), equaliser split.
        return {5, {{0, 0.7f}, {1, room}, {2, 0.5f}, {3, 0.5f}, {5, 0.317f}, {6, 0.317f},
                    {7, 0.317f / 4}, {8, 0.5f}}};
    case 16:
        // Mix, room, width, taps, modulation, band gains, tone, output gain 1,
        // shelf flat, size, speed.
        return {16, {{0, 0.7f}, {1, room}, {2, 0.5f}, {3, 0.5f}, {5, 0.5f}, {6, 0.3f}, {7, 0.3f},
                     {8, 0.5f}, {9, 0.25f}, {10, 0.5f}, {11, 0.5f}, {12, 0.5f}}};
    case 14:
        // Mix, room, width, damping, three equal wet gains of 1 (real range
        // 0..4), equaliser splits, comb and all-pass sizes about their
        // tunings, and every modulation slot and the shifters switched on
        // (they act only where a preset made envelopes).
        return {14, {{0, 0.7f}, {1, room}, {2, 0.5f}, {3, 0.5f}, {5, 0.25f}, {6, 0.5f}, {7, 0.25f},
                     {8, 0.5f}, {9, 0.25f}, {10, 0.5f}, {11, 0.5f}, {13, 0.5f}, {14, 0.5f},
                     {16, 0.5f}, {17, 0.5f}, {18, 0.5f}, {20, 0.5f}, {21, 0.5f}, {22, 0.5f},
                     {24, 1.0f}}};
    default:
        return {type, {}};
    }
}

ReverbSetup withPreset(ReverbSetup s)
{
    s.preset = true;
    return s;
}

VortaEffect* makeReverb(const ReverbSetup& s, int rate, bool mono)
{
    VortaEffect* e = CreateEffect(rate, s.type, mono);
    for (auto [i, v] : s.values)
        UpdateEffectfParam(e, i, v);
    if (s.preset) {
        effectOf(e)->createType(0, 0);
        loadTestPreset(eff_getptr(e, 0));
        UpdateEffectiParam(e, 0, 0, 1);
    }
    switchOnNow(e);
    return e;
}

struct ReverbRun {
    VortaEffect* e;
    VortaEffChain* chain;
    int channels;
    Block b{128};
    unsigned seed = 7;
    float peak = 0;
    bool finite = true;

    ReverbRun(const ReverbSetup& s, int rate, bool mono)
        : e(makeReverb(s, rate, mono)), chain(chainWith({e})), channels(mono ? 1 : 2)
    {
        chainOf(chain)->setValues(channels, rate);
    }
    ~ReverbRun()
    {
        DestroyEffect(e);
        effChain_del(chain);
    }
    // One block of noise (amplitude 0.5) or silence; returns its output peak.
    float block(bool noise)
    {
        if (noise) {
            fillNoise(b.l.data(), 128, 0.5f, seed++);
            fillNoise(b.r.data(), 128, 0.5f, seed++);
        } else {
            std::fill(b.l.begin(), b.l.end(), 0.0f);
            std::fill(b.r.begin(), b.r.end(), 0.0f);
        }
        doEffCont(chainOf(chain), b.ch(), nullptr, 128);
        float p = 0;
        for (int c = 0; c < channels; ++c)
            for (float x : c == 0 ? b.l : b.r) {
                finite &= std::isfinite(x);
                p = std::max(p, std::fabs(x));
            }
        peak = std::max(peak, p);
        return p;
    }
};

// Peaks of 128-frame blocks of silence after a burst of `burstBlocks`.
std::vector<float> decayAfterBurst(ReverbRun& run, int burstBlocks, int silentBlocks)
{
    for (int k = 0; k < burstBlocks; ++k)
        run.block(true);
    std::vector<float> peaks;
    for (int k = 0; k < silentBlocks; ++k)
        peaks.push_back(run.block(false));
    return peaks;
}

// Frames until the output stays below `threshold` for good.
int settleFrames(const std::vector<float>& peaks, float threshold)
{
    int last = -1;
    for (int k = 0; k < static_cast<int>(peaks.size()); ++k)
        if (peaks[k] >= threshold)
            last = k;
    return (last + 1) * 128;
}

constexpr float kTailThreshold = 0.01f;

} // namespace

// Every reverb type, mono and stereo, at 44100 and 96000 Hz: finite output
// below 4, a reported tail that covers the measured decay below 0.01, silence
// after it, and silence again after a reset.
TEST(ReverbTypes, BurstThenSilence)
{
    const ReverbSetup setups[] = {setupFor(5, 0.4f), setupFor(16, 0.4f), setupFor(14, 0.4f),
                                  withPreset(setupFor(14, 0.4f))};
    for (const ReverbSetup& setup : setups)
        for (bool mono : {false, true})
            for (int rate : {44100, 96000}) {
                SCOPED_TRACE(testing::Message() << "type " << setup.type << (setup.preset ? " preset" : "")
                                                << (mono ? " mono " : " stereo ") << rate << " Hz");
                ReverbRun run(setup, rate, mono);
                const int burst = rate / 4 / 128;
                for (int k = 0; k < burst; ++k)
                    run.block(true);
                const int tail = chainOf(run.chain)->getTailLen();
                ASSERT_GT(tail, 0);
                std::vector<float> peaks;
                for (int k = 0; k < (tail + rate / 2) / 128; ++k)
                    peaks.push_back(run.block(false));
                EXPECT_TRUE(run.finite);
                EXPECT_LT(run.peak, 4.0f);
                EXPECT_GT(run.peak, kTailThreshold) << "the reverb is heard";
                const int measured = settleFrames(peaks, kTailThreshold);
                EXPECT_GT(measured, 0) << "the reverb outlasts its input";
                EXPECT_LE(measured, tail) << "the reported tail covers the decay";
                EXPECT_LT(peaks.back(), kTailThreshold) << "silent after the tail";

                // A reset clears the reverb: a new burst, then a reset, then
                // silence that settles within the taps' 20000-frame rings. What
                // remains is the combs' damping state, which a reset keeps, far
                // below the threshold.
                for (int k = 0; k < burst; ++k)
                    run.block(true);
                effChain_reset(run.chain, 0);
                std::vector<float> after;
                for (int k = 0; k < 20000 / 128 + 8; ++k)
                    after.push_back(run.block(false));
                EXPECT_LE(settleFrames(after, kTailThreshold), 20000);
                EXPECT_LT(*std::max_element(after.begin() + 20000 / 128, after.end()),
                          kTailThreshold / 10);
            }
}

// The time the output takes to fall from its level at the end of a burst to
// 40 dB below it grows with the room size.
TEST(ReverbTypes, DecayGrowsWithRoomSize)
{
    for (int type : {5, 16, 14}) {
        int previous = 0;
        for (float room : {0.1f, 0.5f, 0.9f}) {
            ReverbRun run(setupFor(type, room), 44100, false);
            std::vector<float> peaks = decayAfterBurst(run, 40, 3000);
            int frames = settleFrames(peaks, peaks.front() * 0.01f);
            EXPECT_GT(frames, previous) << "type " << type << " room " << room;
            previous = frames;
        }
    }
}

// Hold freezes the reverb: it keeps ringing with silence in, and the tail is
// two seconds.
TEST(ReverbTypes, HoldKeepsRinging)
{
    for (int type : {5, 16, 14}) {
        ReverbRun run(setupFor(type, 0.4f), 44100, false);
        for (int k = 0; k < 40; ++k)
            run.block(true);
        SetReverbHold(run.e, true);
        run.block(false);
        EXPECT_EQ(chainOf(run.chain)->getTailLen(), 2 * 44100) << type;
        std::vector<float> peaks;
        for (int k = 0; k < 5 * 44100 / 128; ++k)
            peaks.push_back(run.block(false));
        EXPECT_GT(peaks.back(), peaks.front() * 0.1f) << "type " << type << " still rings after 5 s";
        SetReverbHold(run.e, false);
        for (int k = 0; k < 20 * 44100 / 128; ++k)
            run.block(false);
        EXPECT_LT(run.block(false), kTailThreshold) << "decays once released";
    }
}

// Switching presets, economy levels, detune modes and the limiter, and
// running the reverbs, allocates and frees nothing in the blocks: their
// networks are made when the effect is built or its presets are loaded, and
// the older reverbs' rebuilt models by the call that sets the integers.
TEST(ReverbTypes, RunningAndRebuildingAllocateNothing)
{
    for (int type : {5, 16, 14}) {
        ReverbRun run(type == 14 ? withPreset(setupFor(14, 0.5f)) : setupFor(type, 0.5f), 44100, false);
        if (type == 14)
            loadTestPreset(eff_getptr(run.e, 0), 2);
        run.block(true);
        long allocations = 0, releases = 0;
        for (int preset = 0; preset < 3; ++preset) {
            UpdateEffectiParam(run.e, 0, 0, type == 14 ? 1 + preset % 2 : preset);
            if (type == 16)
                for (int k = 1; k < 5; ++k)
                    UpdateEffectiParam(run.e, 0, k, (preset + k) % 5);
            if (type == 14)
                UpdateEffectiParam(run.e, 0, 1, preset % 2);
            AllocationProbe probe;
            for (int k = 0; k < 1200; ++k)
                run.block(k % 2 == 0);
            allocations += probe.allocations();
            releases += probe.releases();
        }
        EXPECT_EQ(allocations, 0) << "type " << type;
        EXPECT_EQ(releases, 0) << "type " << type;
        EXPECT_TRUE(run.finite);
    }
}

// "Reverb" adds its wet signal unfiltered when the three wet gains are equal,
// and through the three-band equaliser otherwise.
TEST(ReverbTypes, WetEqualiserOnlyWithUnequalGains)
{
    auto wetLevelAt = [](float highGain, double freq) {
        ReverbSetup s = setupFor(5, 0.5f);
        s.values.push_back({7, highGain});
        ReverbRun run(s, 44100, false);
        // A steady tone; the level of the last second.
        double sum = 0;
        for (int k = 0; k < 2 * 44100 / 128; ++k) {
            for (int i = 0; i < 128; ++i)
                run.b.l[i] = run.b.r[i] =
                    static_cast<float>(0.3 * std::sin(2 * M_PI * freq * (k * 128 + i) / 44100));
            doEffCont(chainOf(run.chain), run.b.ch(), nullptr, 128);
            if (k >= 44100 / 128)
                for (float x : run.b.l)
                    sum += x * x;
        }
        return sum;
    };
    // The high gain's real value is 4 x its user value; 0.317 / 4 makes it
    // equal to the others.
    const float equal = 0.317f / 4, nearlyEqual = equal * 1.01f;
    const double split8k = wetLevelAt(nearlyEqual, 8000), loud8k = wetLevelAt(1.0f, 8000);
    const double split100 = wetLevelAt(nearlyEqual, 100), loud100 = wetLevelAt(1.0f, 100);
    EXPECT_GT(loud8k, split8k * 2) << "a raised high band lifts a high tone";
    EXPECT_NEAR(loud100 / split100, 1.0, 0.1) << "but not a low one";
    // Equal gains skip the equaliser, whose overlapping bands do not sum flat.
    EXPECT_GT(std::fabs(wetLevelAt(equal, 100) / split100 - 1), 0.2);
}
