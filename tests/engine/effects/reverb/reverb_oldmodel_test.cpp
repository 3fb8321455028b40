// The older reverb model: presets and network, parameters, tail, processing,
// and the older reverb unit with its pre-delay.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/delayern.h"
#include "noise_fixture.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_fverb.h"
#include "effects/reverb/old_revmodel.h"
#include "effects/reverb/old_revmodel_presets.h"

namespace {

constexpr int kKind1 = 1, kKind2 = 0, kKind0 = 2;  // kind selectors

// A stereo block pair that the model works on in place.
struct Block {
    explicit Block(int frames) : l(frames), r(frames) {}
    std::vector<float> l, r;
    float* p[2] = {nullptr, nullptr};
    float** ptrs()
    {
        p[0] = l.data();
        p[1] = r.data();
        return p;
    }
};

// Fills both channels with fresh noise of amplitude 0.5.
void fillBlock(Block& b, unsigned& seed)
{
    fillNoise(b.l.data(), b.l.size(), 0.5f, seed++);
    fillNoise(b.r.data(), b.r.size(), 0.5f, seed++);
}

} // namespace

TEST(OldReverbPresets, OddCombLengthsComeFromTheirNeighbours)
{
    const int k12[17] = {566, 678, 726, 922, 1046, 1011, 1145, 1150, 1420,
                         1481, 2043, 1565, 2169, 1483, 2275, 1362, 2385};
    const int k22[20] = {212, 254, 272, 345, 392, 378, 429, 430, 532, 555,
                         766, 587, 813, 556, 853, 510, 894, 450, 934, 373};
    int tuning[21];
    old_revpresetCombs(*old_revpresetFor(true, 2), tuning);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(tuning[i], k12[i]) << i;
    old_revpresetCombs(*old_revpresetFor(false, 2), tuning);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tuning[i], k22[i]) << i;
    EXPECT_EQ(old_revpresetFor(true, 3), nullptr);
}

TEST(OldReverbModel, TapNetworkOfThePresets)
{
    struct Case { int rate, quality; int bandDelay[3]; int stages; };
    const Case cases[] = {
        {44100, 0, {326, 255, 979}, 7},
        {44100, 1, {816, 510, 1632}, 6},
        {48000, 0, {354, 277, 1065}, 7},
    };
    for (const Case& c : cases) {
        old_revmodel m(c.rate, 2, kKind1);
        m.setQuality(0, c.quality);
        m.setModel(0);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(m.bandDelay[b], c.bandDelay[b]) << c.rate << " q" << c.quality << " band " << b;
            EXPECT_EQ(m.stageCount[b], c.stages);
        }
        if (c.rate != 44100 || c.quality != 0)
            continue;
        const int delays[7] = {163, 326, 489, 652, 815, 978, 2282};
        for (int j = 0; j < 7; ++j) {
            EXPECT_EQ(m.tapDelay[j][0]->maxDelay, delays[j]) << j;
            for (int b = 0; b < 3; ++b) {
                bool stereo = b > 0 && j % 2 == 1;
                ASSERT_NE(m.tapFilter[j][b], nullptr);
                EXPECT_EQ(m.tapFilter[j][b]->type, stereo ? 2 : 4) << "band " << b << " tap " << j;
                EXPECT_EQ(m.tapEnv[j][b]->channels, stereo ? 2 : 1);
            }
        }
    }
}

TEST(OldReverbModel, KindsAndChannelLayouts)
{
    old_revmodel kind2(44100, 2, kKind2);
    EXPECT_EQ(kind2.modelNumber, 1) << "built for preset 1";
    EXPECT_EQ(kind2.combCount, 15);
    EXPECT_EQ(kind2.stageCount[0], 6) << "quality 1 has 6 taps whatever the preset";
    kind2.setModel(2);
    EXPECT_EQ(kind2.stageCount[0], 6);
    EXPECT_EQ(kind2.sharedCombs, 1);

    old_revmodel mono(44100, 1, kKind2);
    EXPECT_EQ(mono.sharedCombs, mono.combCount);
    EXPECT_EQ(mono.allpasses[1][0].buffer, nullptr) << "no right all-pass row";

    old_revmodel kind0(44100, 2, kKind0);
    EXPECT_EQ(kind0.bandCount, 0);
    EXPECT_EQ(kind0.tapDelay[0][0], nullptr);
    EXPECT_EQ(kind0.tapBuf[0][0], nullptr);

    // A model number outside the presets keeps the preset in force, and
    // rebuilding it again and again keeps its band delays.
    old_revmodel k1(44100, 2, kKind1);
    k1.setModel(0);
    k1.setModel(7);
    k1.setModel(-1);
    EXPECT_EQ(k1.combCount, 11);
    EXPECT_EQ(k1.bandDelay[2], 979);
}

TEST(OldReverbModel, WetCurveAndRoomSize)
{
    old_revmodel m(44100, 2, kKind2);
    struct Case { float knob, curve; };
    for (Case c : {Case{0.5f, 1.2f}, Case{1.0f, 1.45f}, Case{0.25f, 0.6f}}) {
        m.setwett(c.knob);
        EXPECT_NEAR(m.wetCurve, c.curve, 1e-6f) << c.knob;
    }
    // Lowering the wet level to 0 clears the reverb once.
    Block b(128);
    unsigned seed = 1;
    m.setParam(19, 1);
    for (int k = 0; k < 40; ++k) {
        fillBlock(b, seed);
        m.processreplaceS(b.l.data(), b.r.data(), b.l.data(), b.r.data(), 128, 0, 0, b.ptrs());
    }
    ASSERT_TRUE(m.combs[0][0].filled);
    m.setwett(0);
    EXPECT_FALSE(m.combs[0][0].filled);
    m.combs[0][0].filled = true;
    m.setwett(0);
    EXPECT_TRUE(m.combs[0][0].filled) << "a second 0 does not clear again";

    // The room-size knob at 0 is not the smallest feedback of 0.7.
    m.setroomsizen(0);
    EXPECT_NEAR(m.roomSize, 0.7 + (std::pow(0.2, 0.3) * 0.493 + 0.5) * 0.3, 1e-6);
}

TEST(OldReverbModel, TailLength)
{
    old_revmodel m(44100, 2, kKind1);
    m.setModel(0);
    m.setroomsizen(0.5f);
    EXPECT_NEAR(m.roomSize, 0.968022f, 1e-6f);
    EXPECT_NEAR(m.roomSize2, 0.968022f, 1e-6f);
    EXPECT_EQ(m.gettaillength(), 142 * 1347);
    m.setmode(1);
    EXPECT_EQ(m.gettaillength(), 2 * 44100) << "frozen";
    m.setmode(0);

    // Preset K1-2 with the room knob at 1 has a feedback of exactly 1: the
    // decay count never reaches 0.01, so the tail is bounded instead.
    m.setModel(2);
    m.setroomsizen(1);
    ASSERT_GE(std::max(m.roomSize, m.roomSize2), 1.0f);
    auto start = std::chrono::steady_clock::now();
    int tail = m.gettaillength();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_GT(tail, 60 * 44100);
    EXPECT_LE(tail, 13230000);
}

TEST(OldReverbModel, SizeKnobResizesOnce)
{
    old_revmodel m(44100, 2, kKind1);
    m.setParam(16, 0.3f);
    const int length = m.combs[0][3].length;
    m.combs[0][3].filled = true;
    m.setParam(16, 0.3f);
    EXPECT_TRUE(m.combs[0][3].filled) << "the same value neither clears nor resizes";
    EXPECT_EQ(m.combs[0][3].length, length);
    m.setParam(16, 0.9f);
    EXPECT_GT(m.combs[0][3].length, length);
    EXPECT_FALSE(m.combs[0][3].filled);
}

TEST(OldReverbModel, BlockPathEdgeCases)
{
    unsigned seed = 2;
    // Right after construction every stored parameter is 0, so the input gain
    // is 0: the block path stays silent until parameter 19 is set.
    old_revmodel silent(44100, 2, kKind2);
    silent.setwett(1);
    silent.update();
    Block b(128);
    fillBlock(b, seed);
    for (int k = 0; k < 50; ++k)
        silent.processreplaceS(b.l.data(), b.r.data(), b.l.data(), b.r.data(), 128, 0, 0, b.ptrs());
    EXPECT_LT(std::fabs(b.l[100]), 1e-6f);

    // An odd block with half rate set runs at full rate and switches half
    // rate off for good.
    old_revmodel half(44100, 2, kKind1);
    half.setQuality(0, 3);
    half.setModel(-1);
    ASSERT_TRUE(half.halfRate);
    Block odd(127);
    half.processreplaceS(odd.l.data(), odd.r.data(), odd.l.data(), odd.r.data(), 127, 0, 0, odd.ptrs());
    EXPECT_FALSE(half.halfRate);

    // Without taps a stereo kind-1 model gives the same left and right.
    old_revmodel k1(44100, 2, kKind1);
    for (int i : {13, 19})
        k1.setParam(i, 0.5f);
    k1.setwett(1);
    k1.update();
    ASSERT_EQ(k1.tapLevel, 0);
    for (int k = 0; k < 20; ++k) {
        fillBlock(b, seed);
        k1.processreplaceS(b.l.data(), b.r.data(), b.l.data(), b.r.data(), 128, 0, 0, b.ptrs());
    }
    EXPECT_EQ(b.l, b.r);
    EXPECT_GT(std::fabs(b.l[64]), 0.0f);

    // Frozen, silence enters the combs while they keep ringing.
    k1.setmode(1);
    k1.update();
    std::fill(b.l.begin(), b.l.end(), 5.0f);
    std::fill(b.r.begin(), b.r.end(), 5.0f);
    k1.processreplaceS(b.l.data(), b.r.data(), b.l.data(), b.r.data(), 128, 0, 0, b.ptrs());
    EXPECT_LT(std::fabs(b.l[10]), 1.0f) << "the loud input did not enter";
    EXPECT_GT(std::fabs(b.l[10]), 0.0f);
}

TEST(OldReverbModel, MonoRingPathWithBypassedCombs)
{
    old_revmodel m(44100, 1, kKind0);
    m.setParam(19, 1);
    m.setwett(1);
    m.update();
    m.combsBypassed = 1;
    std::vector<float> in(64, 0.0f), ring(256, 0.0f);
    in[0] = 1;
    float* ip[1] = {in.data()};
    float* rp[1] = {ring.data()};
    m.processM(ip, rp, 300, 256, 64);
    // Straight into the all-passes: the first output is -x through the chain.
    float expect = 1;
    for (int k = 0; k < m.allpassCount; ++k)
        expect = -expect;
    EXPECT_FLOAT_EQ(ring[300 % 256], expect * m.wet1 * m.wetOut);
}

TEST(OldFverb, PreDelay)
{
    old_fverb f(2, 44100, kKind2);
    struct Case { float value; int frames; };
    for (Case c : {Case{1, 44190}, Case{0, 0}, Case{0.5f, 14577}}) {
        f.setParam(5, c.value);
        EXPECT_EQ(f.preDelay, c.frames) << c.value;
    }
    // Parameter 7 bypasses the combs only at exactly 1.
    f.setParam(7, 0.999f);
    EXPECT_EQ(f.model->combsBypassed, 0);
    f.setParam(7, 1);
    EXPECT_EQ(f.model->combsBypassed, 1);
    f.setParam(7, 0);

    // Raising the pre-delay inserts silence, at most one block per block;
    // lowering it skips ring content at once.
    f.setParam(5, 0.05f);
    const int d = f.preDelay;
    ASSERT_GT(d, 256);
    f.setParam(19, 1);
    f.setParam(8, 1);
    f.reset();
    Block in(128), out(128);
    float* ip[2] = {in.l.data(), in.r.data()};
    for (int k = 1; k <= 5; ++k) {
        f.process(ip, out.ptrs(), 128);
        const int reached = std::min(d, 128 * k);
        ASSERT_EQ(f.currentDelay, reached) << k;
        ASSERT_EQ(f.readCount, static_cast<uint64_t>(128 * k - reached)) << k;
        // After a reset the reverb of what the ring hands on fades in.
        ASSERT_EQ(static_cast<uint64_t>(f.fadeCount), f.readCount);
        if (k == 3) {
            EXPECT_EQ(out.l[d - 256], 0.0f) << "the first frame read is scaled by 0";
        }
    }
    f.setParam(5, 0.02f);
    const uint64_t before = f.readCount;
    f.process(ip, out.ptrs(), 128);
    EXPECT_EQ(f.currentDelay, f.preDelay);
    EXPECT_EQ(f.readCount, before + static_cast<uint64_t>(d - f.preDelay) + 128);
}

TEST(OldFverb, TailIsZeroWhenDry)
{
    old_fverb f(2, 44100, kKind1);
    f.setParam(3, 0);
    f.setParam(0, 0.9f);
    EXPECT_EQ(old_fverb_getTailTime(&f), 0);
    f.setParam(3, 1);
    EXPECT_GT(old_fverb_getTailTime(&f), 0);
}

// The pre-delay's frame counters were 32 bits wide and wrapped apart after
// about 27 hours; they are 64 bits wide now.
TEST(OldFverb, PreDelayCountersPastTwoToThe32)
{
    old_fverb f(2, 44100, kKind2);
    f.setParam(5, 0.01f);
    const int d = f.preDelay;
    ASSERT_GT(d, 0);
    f.setParam(19, 1);
    f.setParam(8, 1);
    f.setParam(13, 0.25f);
    // Run up to the full pre-delay, then move both counters close to 2^32.
    Block in(128), out(128);
    float* ip[2] = {in.l.data(), in.r.data()};
    for (int k = 0; k < 4; ++k)
        f.process(ip, out.ptrs(), 128);
    ASSERT_EQ(f.currentDelay, d);
    f.writeCount = (uint64_t{1} << 32) - 300;
    f.readCount = f.writeCount - static_cast<uint64_t>(d);
    // An impulse comes out of the ring exactly d frames later.
    std::vector<float> delayed;
    for (int k = 0; k < 8; ++k) {
        std::fill(in.l.begin(), in.l.end(), 0.0f);
        std::fill(in.r.begin(), in.r.end(), 0.0f);
        if (k == 0)
            in.l[5] = in.r[5] = 1;
        // Read what the ring hands the model by peeking before the model runs.
        uint64_t readBefore = f.readCount;
        f.process(ip, out.ptrs(), 128);
        for (int i = 0; i < 128; ++i)
            delayed.push_back(f.preDelayRing[0][(readBefore + i) % old_fverb::ringFrames]);
    }
    EXPECT_GT(f.writeCount, uint64_t{1} << 32);
    auto at = std::find(delayed.begin(), delayed.end(), 1.0f) - delayed.begin();
    EXPECT_EQ(at, 5 + d);
}

// A model rebuilt beside the live one (from its controls) and swapped in
// with takeOver sounds as the live one rebuilt in place: sample for sample,
// for every rebuild integer of both kinds, while the reverb rings (the
// combs' damping memories run on through a rebuild), with a control handed
// on to the live model after the new one was built, and while held.
TEST(OldFverb, ModelTakingOverSoundsAsOneRebuiltInPlace)
{
    struct Rebuild {
        int number, quality, detune, allpassFirst;
    };
    struct Case {
        const char* what;
        int kind;
        Rebuild to;
        bool controlMoves; // after the new model was built
        bool held;
    };
    const Case cases[] = {
        {"kind 1, preset", kKind1, {0, 0, 0, 0}, false, false},
        {"kind 1, quality", kKind1, {2, 4, 0, 0}, false, false},
        {"kind 1, half rate", kKind1, {2, 3, 0, 0}, false, false},
        {"kind 1, detune", kKind1, {2, 0, 3, 0}, false, false},
        {"kind 1, all-pass order", kKind1, {2, 0, 0, 1}, false, false},
        {"kind 1, a control moved meanwhile", kKind1, {1, 1, 2, 0}, true, false},
        {"kind 1, held", kKind1, {0, 0, 0, 0}, false, true},
        {"kind 2, preset", kKind2, {0, 1, 0, 1}, false, false},
        {"kind 2, a control moved meanwhile", kKind2, {2, 1, 0, 1}, true, false},
    };
    auto rebuild = [](old_revmodel& m, const Rebuild& r) {
        m.modelNumber = r.number;
        if (m.modelKind == 1) {
            m.setQuality(0, r.quality);
            m.setQuality(1, r.allpassFirst);
            m.setDetuneMode(0, r.detune);
        }
        m.setModel(-1);
    };
    auto controls = [](old_fverb& f, float room) {
        f.setParam(0, room);
        for (int i : {9, 10, 11, 12, 13, 14, 15, 16, 18, 19})
            f.setParam(i, 0.45f);
        f.setParam(8, 0.8f);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        old_fverb inPlace(2, 44100, c.kind), swapped(2, 44100, c.kind);
        const Rebuild from{2, c.kind == kKind1 ? 0 : 1, 0, c.kind == kKind1 ? 0 : 1};
        for (old_fverb* f : {&inPlace, &swapped}) {
            rebuild(*f->model, from);
            controls(*f, 0.7f);
        }
        Block b(128), out(128);
        unsigned seed = 7;
        std::vector<float> heard[2];
        auto play = [&](int blocks, bool quiet) {
            for (int k = 0; k < blocks; ++k) {
                if (quiet)
                    std::fill(b.l.begin(), b.l.end(), 0.0f), std::fill(b.r.begin(), b.r.end(), 0.0f);
                else
                    fillBlock(b, seed);
                int which = 0;
                for (old_fverb* f : {&inPlace, &swapped}) {
                    Block in = b;
                    f->process(in.ptrs(), out.ptrs(), 128);
                    heard[which].insert(heard[which].end(), out.l.begin(), out.l.end());
                    heard[which].insert(heard[which].end(), out.r.begin(), out.r.end());
                    ++which;
                }
            }
        };
        play(60, false);
        if (c.held)
            for (old_fverb* f : {&inPlace, &swapped})
                old_fverb_SetHold(f, true);
        auto* next = new old_revmodel(44100, 2, c.kind);
        next->copyControls(*swapped.model);
        rebuild(*next, c.to);
        if (c.controlMoves)
            for (old_fverb* f : {&inPlace, &swapped})
                controls(*f, 0.3f);
        rebuild(*inPlace.model, c.to);
        next->takeOver(*swapped.model);
        delete swapped.model;
        swapped.model = next;
        play(40, false);
        play(200, true);
        ASSERT_EQ(heard[0].size(), heard[1].size());
        size_t differ = 0;
        while (differ < heard[0].size() && heard[0][differ] == heard[1][differ])
            ++differ;
        EXPECT_EQ(differ, heard[0].size()) << "the samples part at " << differ;
        if (c.held)
            continue; // a held reverb takes no input and its rebuild cleared it
        double level = 0;
        for (size_t i = 60 * 256; i < heard[0].size(); ++i)
            level = std::max(level, static_cast<double>(std::fabs(heard[0][i])));
        EXPECT_GT(level, 1e-3) << "the reverb sounds after the rebuild";
    }
}
