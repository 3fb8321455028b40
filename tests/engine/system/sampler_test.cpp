// The sampler and its sample pads: data rates, loops, stops and jumps,
// stretched copies, reverse play, row groups, volumes and balance, and a
// sampler in a sound system's slot.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "soundsystem_fixture.h"
#include "stretch_fixture.h"
#include "system/samp.h"
#include "vorta.h"

using stretch::Signal;

namespace {

constexpr int kOutRate = 44100;
constexpr int kBlock = 512;

// Interleaved stereo data of a pad: f(frame) on both channels.
template <class F>
std::vector<float> padData(int frames, F f)
{
    std::vector<float> d(static_cast<size_t>(2 * frames));
    for (int i = 0; i < frames; ++i)
        d[2 * i] = d[2 * i + 1] = f(i);
    return d;
}

std::vector<float> sineData(double hz, double seconds, int rate)
{
    const int frames = static_cast<int>(seconds * rate);
    return padData(frames, [&](int i) { return 0.5f * static_cast<float>(std::sin(6.283185307179586 * hz * i / rate)); });
}

// Largest difference between consecutive samples of x[from, from + n).
float largestStep(const std::vector<float>& x, int from, int n)
{
    float largest = 0;
    for (int i = from + 1; i < from + n; ++i)
        largest = std::max(largest, std::fabs(x[static_cast<size_t>(i)] - x[static_cast<size_t>(i - 1)]));
    return largest;
}

struct Pad {
    explicit Pad(int rate) : pad(CreateSamplerItem(rate)) {}
    ~Pad() { DeleteSamplerItem(pad); }
    SamplerItem* pad;
};

// A sampler at 44100 Hz stereo without its limiter, holding pads in row 0.
struct Bank {
    Bank() : s(samp_new()) { s->createLim(kOutRate, 2); }
    ~Bank() { samp_del(s); }
    void put(int column, SamplerItem* pad) { samp_setItem(s, 0, column, pad); }
    // Renders `frames` frames in blocks.
    Signal render(int frames)
    {
        Signal out;
        for (auto& c : out.ch)
            c.assign(static_cast<size_t>(frames), 0.0f);
        for (int done = 0; done < frames; done += kBlock) {
            float* bus[2] = {out.ch[0].data() + done, out.ch[1].data() + done};
            s->process(bus, std::min(kBlock, frames - done));
        }
        return out;
    }
    sampler* s;
};

} // namespace

TEST(SamplePads, PlayTheirDataAtItsOwnRateOnAnyOutputRate)
{
    struct Case {
        int dataRate;
        float rate;
    };
    const Case cases[] = {{48000, 1}, {44100, 1}, {22050, 1}, {48000, 2}, {44100, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataRate) + " Hz data at rate " + std::to_string(c.rate));
        std::vector<float> data = sineData(1000, 1.0, c.dataRate);
        Pad p(c.dataRate);
        SamplerItem_SetData(p.pad, data.data(), c.dataRate, c.dataRate, false, 1, 0);
        SamplerItem_SetRate(p.pad, c.rate);
        Bank bank;
        bank.put(0, p.pad);
        // A stopped pad takes its rate at once; a playing one glides to it.
        bank.render(kBlock);
        SamplerItem_PlayPause(p.pad, true, 0, false);
        const Signal out = bank.render(3 * kOutRate);
        // The resampler reads rate x 48000 / 44100 data frames per output
        // frame: the tone keeps its pitch times the rate, and one second of
        // data lasts 1 / rate seconds.
        const stretch::Extent e = stretch::extent(out.ch[0], 0.05f);
        EXPECT_NEAR(e.length() / (kOutRate / c.rate), 1.0, 0.01);
        const double hz = 1000 * c.rate;
        const int middle = e.first + e.length() / 2 - 4096;
        EXPECT_NEAR(stretch::peakFrequency(out.ch[0], middle, 8192, hz * 0.8, hz * 1.2) / hz, 1.0, 0.002);
        EXPECT_NEAR(stretch::rms(out.ch[1], middle, 8192), 0.5 / std::sqrt(2.0), 0.01);
        EXPECT_FALSE(SamplerItem_IsPlaying(p.pad));
    }
}

TEST(SamplePads, LoopFadeLengths)
{
    struct Case {
        int frames;
        float seconds;
        int fadeLength, fadeStart;
    };
    const Case cases[] = {
        {3 * 44100, 10.0f, 66150, 66150}, // at most half the clip
        {3 * 44100, 0.5f, 22050, 110250},
        {100, 0.5f, 64, 36},              // at least 64 frames
        {40, 0.5f, 20, 20},               // a clip shorter than that loops over its half
        {3 * 44100, 0.0f, 0, 0},          // no loop
    };
    for (const Case& c : cases) {
        std::vector<float> data = padData(c.frames, [](int) { return 0.1f; });
        Pad p(44100);
        SamplerItem_SetData(p.pad, data.data(), c.frames, 44100, false, 1, 0);
        SamplerItem_SetLoopFade(p.pad, c.seconds);
        EXPECT_EQ(p.pad->loopFadeLength, c.fadeLength) << c.frames << " frames, " << c.seconds << " s";
        if (c.fadeLength > 0) {
            EXPECT_EQ(p.pad->loopFadeStart, c.fadeStart) << c.frames << " frames, " << c.seconds << " s";
        }
    }
}

TEST(SamplePads, ALoopPlaysOnWithoutASeamAndAPlainClipStopsAtItsEnd)
{
    // 0.3 s of a tone that does not fit the clip in whole periods, so the
    // loop point joins two different phases.
    std::vector<float> data = sineData(1003, 0.3, 44100);
    const int frames = static_cast<int>(data.size() / 2);
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looped" : "plain");
        std::vector<float> copy = data;
        Pad p(44100);
        SamplerItem_SetData(p.pad, copy.data(), frames, 44100, false, 1, 0);
        SamplerItem_SetLoopFade(p.pad, loop ? 0.05f : 0.0f);
        Bank bank;
        bank.put(0, p.pad);
        SamplerItem_PlayPause(p.pad, true, 0, false);
        const Signal out = bank.render(kOutRate);
        const stretch::Extent e = stretch::extent(out.ch[0], 0.05f);
        if (loop) {
            EXPECT_TRUE(SamplerItem_IsPlaying(p.pad));
            EXPECT_GT(e.last, kOutRate - 1000);
            // The tone's own largest step is 0.5 x 2 pi x 1003 / 44100 = 0.071.
            EXPECT_LT(largestStep(out.ch[0], 1000, kOutRate - 1000), 0.08f);
            for (int w = 1000; w + 4410 < kOutRate; w += 4410)
                EXPECT_GT(stretch::rms(out.ch[0], w, 4410), 0.15) << "window at " << w;
        } else {
            EXPECT_FALSE(SamplerItem_IsPlaying(p.pad));
            EXPECT_NEAR(e.length(), frames, 600);
        }
    }
}

TEST(SamplePads, StopsWithAFadeAndKeepsOrRewindsTheirPosition)
{
    std::vector<float> data = padData(44100, [](int) { return 0.25f; });
    for (int mode : {0, 1}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        std::vector<float> copy = data;
        Pad p(44100);
        SamplerItem_SetData(p.pad, copy.data(), 44100, 44100, false, 1, 0);
        Bank bank;
        bank.put(0, p.pad);
        SamplerItem_PlayPause(p.pad, true, 0, false);
        bank.render(10 * kBlock);
        const float before = SamplerItem_GetPosition(p.pad);
        SamplerItem_PlayPause(p.pad, false, mode, false);
        const Signal out = bank.render(4 * kBlock);
        EXPECT_FALSE(SamplerItem_IsPlaying(p.pad));
        // 512 frames of fade (after what the resampler held), then silence.
        EXPECT_GT(out.ch[0][0], 0.2f);
        EXPECT_LT(largestStep(out.ch[0], 0, 4 * kBlock), 0.01f);
        EXPECT_LT(std::fabs(out.ch[0][3 * kBlock]), 1e-6f);
        if (mode == 0)
            EXPECT_NEAR(SamplerItem_GetPosition(p.pad), before, 1000.0f / 44100);
        else
            EXPECT_EQ(SamplerItem_GetPosition(p.pad), 0.0f);
    }
    // Moving a stopped pad to the start puts it on frame 1.
    std::vector<float> copy = data;
    Pad p(44100);
    SamplerItem_SetData(p.pad, copy.data(), 44100, 44100, false, 1, 0);
    SamplerItem_SetPosition(p.pad, 0);
    EXPECT_EQ(p.pad->position, 1);
}

TEST(SamplePads, AStretchedCopyChangesTheLengthAndKeepsThePitchOrShiftsIt)
{
    global_austretch_init(44100, 2);
    struct Case {
        float tempo, cents;
        double hz;
    };
    const Case cases[] = {{2, 0, 1000}, {0.5f, 0, 1000}, {1, 1200, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempo) + ", " + std::to_string(c.cents) + " cents");
        std::vector<float> data = sineData(1000, 1.0, 44100);
        Pad p(44100);
        SamplerItem_SetData(p.pad, data.data(), 44100, 44100, true, c.tempo, c.cents);
        EXPECT_TRUE(p.pad->ownsData);
        EXPECT_EQ(p.pad->length, static_cast<int>(44100 * c.tempo));
        Bank bank;
        bank.put(0, p.pad);
        SamplerItem_PlayPause(p.pad, true, 0, false);
        const Signal out = bank.render(static_cast<int>(44100 * c.tempo) + kOutRate);
        const stretch::Extent e = stretch::extent(out.ch[0], 0.05f);
        EXPECT_NEAR(e.length() / (44100.0 * c.tempo), 1.0, 0.03);
        const int middle = e.first + e.length() / 2 - 4096;
        EXPECT_NEAR(stretch::peakFrequency(out.ch[0], middle, 8192, c.hz * 0.8, c.hz * 1.2) / c.hz, 1.0, 0.01);
    }
}

TEST(SamplePads, ReversedTheyPlayTheirDataBackwards)
{
    // A falling ramp played backwards rises; it starts at the clip's end.
    const int frames = 22050;
    std::vector<float> data = padData(frames, [&](int i) { return 0.8f * static_cast<float>(frames - i) / frames; });
    Pad p(44100);
    SamplerItem_SetReverse(p.pad, true);
    SamplerItem_SetData(p.pad, data.data(), frames, 44100, false, 1, 0);
    Bank bank;
    bank.put(0, p.pad);
    SamplerItem_PlayPause(p.pad, true, 0, false);
    const Signal out = bank.render(frames + 4 * kBlock);
    EXPECT_LT(out.ch[0][2000], 0.1f);
    EXPECT_GT(out.ch[0][15000], out.ch[0][5000]);
    EXPECT_GT(out.ch[0][frames - 1500], 0.6f);
    EXPECT_FALSE(SamplerItem_IsPlaying(p.pad));
}

TEST(Sampler, PlaysTheFirstGroupOfARowAtItsBankVolumeAndBalance)
{
    // Four pads of constant levels 0.05, 0.1, 0.2, 0.4; the row plays three.
    std::vector<std::vector<float>> data;
    std::vector<std::unique_ptr<Pad>> pads;
    Bank bank;
    for (int k = 0; k < 4; ++k) {
        data.push_back(padData(44100, [k](int) { return 0.05f * static_cast<float>(1 << k); }));
        pads.push_back(std::make_unique<Pad>(44100));
        SamplerItem_SetData(pads[k]->pad, data[k].data(), 44100, 44100, false, 1, 0);
        bank.put(k, pads[k]->pad);
        SamplerItem_PlayPause(pads[k]->pad, true, 0, false);
    }
    sampItem_setIV(pads[0]->pad, 0, 3);
    Signal out = bank.render(8 * kBlock);
    EXPECT_NEAR(out.ch[0][6 * kBlock], 0.35f, 1e-4f);

    // Bank 0 at volume 1/6 halves the pads (the volume is three times it).
    samp_setFV(bank.s, 0, 0, 1.0f / 6);
    out = bank.render(16 * kBlock);
    EXPECT_NEAR(out.ch[0][15 * kBlock], 0.175f, 1e-3f);

    // The balance between sampler and music.
    struct Balance {
        float x;
        double gain, duck;
    };
    for (const Balance& b : {Balance{0.25f, 1, 0.5}, Balance{0.5f, 1, 1}, Balance{0.75f, 0.5, 1}}) {
        samp_setFV(bank.s, 0, 1, b.x);
        EXPECT_DOUBLE_EQ(bank.s->gainTarget.load(), b.gain) << b.x;
        EXPECT_DOUBLE_EQ(bank.s->duckTarget.load(), b.duck) << b.x;
    }
}

TEST(Sampler, RendersWithoutAllocating)
{
    std::vector<float> data = sineData(440, 0.5, 48000);
    Pad p(48000);
    SamplerItem_SetData(p.pad, data.data(), 24000, 48000, false, 1, 0);
    SamplerItem_SetLoopFade(p.pad, 0.1f);
    Bank bank;
    samp_setIV(bank.s, 0, 1);
    bank.put(0, p.pad);
    SamplerItem_PlayPause(p.pad, true, 0, false);
    std::vector<float> l(4096), r(4096);
    float* bus[2] = {l.data(), r.data()};
    AllocationProbe probe;
    for (int i = 0; i < 40; ++i) {
        SamplerItem_SetRate(p.pad, i % 2 ? 1.5f : 0.75f);
        bank.s->process(bus, i % 3 ? 512 : 4096);
    }
    SamplerItem_PlayPause(p.pad, false, 1, false);
    bank.s->process(bus, 4096);
    EXPECT_EQ(probe.allocations(), 0);
}

TEST(Sampler, InASoundSystemSlotItSoundsOnTheMainBus)
{
    System_Init();
    SC* sc = systemWithoutStream(2, 0, -1);
    sc->buffered = 0; // every callback runs the mixer pass
    sc->masterTarget = sc->masterGain = 1;
    sampler* s = samp_new();
    ASSERT_EQ(SC_setSampler(sc, 0, s), 0);
    ASSERT_NE(s->limiter, nullptr);
    EXPECT_EQ(s->outputRate, 44100);
    std::vector<float> data = sineData(1000, 1.0, 48000);
    Pad p(48000);
    SamplerItem_SetData(p.pad, data.data(), 48000, 48000, false, 1, 0);
    samp_setItem(s, 0, 0, p.pad);
    SamplerItem_PlayPause(p.pad, true, 0, false);
    std::vector<float> device(2 * 16384), left(16384);
    for (int done = 0; done < 16384; done += kBlock)
        portAudioCallback(nullptr, device.data() + 2 * done, kBlock, nullptr, 0, sc);
    for (int i = 0; i < 16384; ++i)
        left[static_cast<size_t>(i)] = device[2 * static_cast<size_t>(i)];
    EXPECT_NEAR(stretch::peakFrequency(left, 4096, 8192, 800, 1200), 1000, 2);
    EXPECT_GT(stretch::rms(left, 4096, 8192), 0.1); // after the master stages
    SC_setSampler(sc, 0, nullptr);
    endSystem(sc);
    samp_del(s);
    System_Close();
}
