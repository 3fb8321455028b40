// The composition's output mix: in a sound system's slot with the
// crossfader and master volume, the gain laws, the shared ring and the busy
// state of a structure update.

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition_fixture.h"
#include "deck_support.h"
#include "soundsystem_fixture.h"
#include "test_rate.h"

namespace {

// Runs the system's mixer pass block by block for `frames` frames, with the
// composition's write and fill passes in between as the engine's threads
// run them, and returns the left device channel.
std::vector<float> play(SC* sc, compLayer* comp, int frames)
{
    constexpr int block = 512;
    std::vector<float> device(block * 2), left;
    for (int done = 0; done < frames; done += block) {
        while (comp->write() != 0) {
        }
        comp->fill();
        sc->output(device.data(), block);
        for (int i = 0; i < block; ++i)
            left.push_back(device[2 * i]);
    }
    return left;
}

} // namespace

TEST(CompositionOutput, PlaysOnTheMasterBusWithItsCrossfaderAndMasterVolume)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    SoundSystem_SetMasterLevel(sc, 1);
    sc->masterGain = 1;
    mbandlim_parami(static_cast<mbandlim*>(SC_getPtr(sc, 0)), 1, 0, 0);
    // The rest of the master bus: a 660 Hz clip of 0.25 (the bus takes 0.8
    // of it); the composition: a 330 Hz part of 0.25.
    const int clipFrames = 10 * kRate;
    std::vector<short> clip(static_cast<size_t>(clipFrames) * 2);
    for (int i = 0; i < clipFrames; ++i)
        clip[2 * static_cast<size_t>(i)] = clip[2 * static_cast<size_t>(i) + 1] =
            static_cast<short>(0.25 * 32767 * std::sin(2 * M_PI * 660.0 * i / kRate));
    SC_setSimpleSound(sc, 0, nullptr, clip.data(), clipFrames, 2, 0);

    Composition c(2, kRate);
    c.build({{9, 1, 0, 0, {markedToneFile("slot-part", 330, 10, 0.25)}}});
    SC_setCompLayers(sc, 0, c.comp);
    compLayer_sub(c.comp, 5);  // every half cued at its start: a new half sounds only once cued
    compLayer_sub(c.comp, 0);
    ASSERT_EQ(compLayer_getint(c.comp, 2, 0, 0, 0), 1) << "the current part plays";

    struct Step {
        const char* name;
        float crossfader, volume;
        double composition, rest;  // levels expected after the glides
    };
    const Step steps[] = {
        {"centre: both at full gain", 0.5f, 0.5f, 0.25, 0.2},
        {"master volume halves the composition only", 0.5f, 0.25f, 0.125, 0.2},
        {"crossfader 1: only the rest", 1.0f, 0.25f, 0.0, 0.2},
        {"crossfader 0: only the composition", 0.0f, 0.5f, 0.25, 0.0},
    };
    for (const Step& s : steps) {
        compLayer_setf(c.comp, 0, 0, 0, s.crossfader);
        compLayer_setf(c.comp, 1, 0, 0, s.volume);
        // The gains glide: 8192 frames for the composition, about 10527 for
        // the rest of the bus.
        std::vector<float> out = play(sc, c.comp, kRate);
        EXPECT_NEAR(toneLevel(out, kRate / 2, kRate, 330, kRate), s.composition, 0.01) << s.name;
        EXPECT_NEAR(toneLevel(out, kRate / 2, kRate, 660, kRate), s.rest, 0.01) << s.name;
    }
    SC_setCompLayers(sc, 0, nullptr);
    compileLayers_disconnectUnits(c.comp);
    endSystem(sc);
    System_Close();
}

TEST(CompositionOutput, TheRingPathRendersOnceForBothBuses)
{
    Composition c(2, kRate);
    c.build({{5, 1, 0, 0, {markedToneFile("ring-part", 330, 6, 0.25)}}});
    compLayer_setint(c.comp, 15, 0, 0, 1);  // one second of latency: the ring path
    EXPECT_EQ(c.comp->wideLatency, kRate);
    compLayer_setint(c.comp, 15, 0, 0, 3);
    EXPECT_EQ(c.comp->wideLatency, kRate) << "other values change nothing";
    compLayer_setf(c.comp, 4, 0, 0, 1.0f);
    c.comp->setHeadphonef(1.0f, 1);
    c.comp->setCrossf(1, 0.5f);
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    std::vector<float> mainL(256), mainR(256), headL(256), headR(256);
    float* bus[2] = {mainL.data(), mainR.data()};
    float* head[2] = {headL.data(), headR.data()};
    for (int i = 0; i < 40; ++i) {
        c.comp->fill();
        std::fill(mainL.begin(), mainL.end(), 0.0f);
        std::fill(headL.begin(), headL.end(), 0.0f);
        const unsigned written = c.comp->ringWritten;
        c.comp->outputn(bus, 256, false);
        EXPECT_EQ(c.comp->ringWritten, written + 256);
        c.comp->outputn(head, 256, true);
        ASSERT_EQ(c.comp->ringWritten, written + 256) << "the second bus reads what the first rendered";
        ASSERT_EQ(mainL, headL) << "both buses get the same frames";
    }
    EXPECT_GT(toneLevel(mainL, 0, 256, 330, kRate), 0.1);
}

TEST(CompositionOutput, ABusyCompositionMovesSilenceAndLeavesItsParts)
{
    Composition c(2, kRate);
    c.build({{5, 1, 0, 0, {markedToneFile("busy-part", 330, 6, 0.25)}}});
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    std::vector<float> l(512), r(512);
    float* bus[2] = {l.data(), r.data()};
    c.comp->setCrossf(1, 0.5f);
    c.comp->fill();
    c.comp->outputn(bus, 512, false);
    const int counter = c.half(0, 0)->counter;
    EXPECT_EQ(counter, 512);
    compLayer_setNoOutputBusy(c.comp, 1);
    const unsigned written = c.comp->ringWritten;
    EXPECT_EQ(c.comp->outputMake(nullptr, 512), 512);
    EXPECT_EQ(c.comp->ringWritten, written + 512);
    EXPECT_EQ(c.half(0, 0)->counter, counter) << "no part is touched";
    compLayer_setNoOutputBusy(c.comp, 0);
    // Muted or rendering, the composition adds nothing and leaves the bus.
    compLayer_setint(c.comp, 24, 0, 0, 1);
    std::fill(l.begin(), l.end(), 0.5f);
    c.comp->outputn(bus, 512, false);
    EXPECT_EQ(l[100], 0.5f);
}

TEST(CompositionOutput, CrossfaderGainLaws)
{
    compLayer* comp = compLayer_new(2, kRate);
    struct Case {
        float x;
        float composition;
        double rest;
    };
    for (const Case& k : {Case{0.5f, 1, 1}, Case{0, 1, 0}, Case{1, 0, 1}, Case{0.25f, 1, 0.5}}) {
        compLayer_setf(comp, 0, 0, 0, k.x);
        EXPECT_FLOAT_EQ(comp->compGainTarget, k.composition) << k.x;
        EXPECT_DOUBLE_EQ(comp->otherGainTarget, k.rest) << k.x;
    }
    // A fresh composition mutes the rest of the bus until the crossfader is
    // set; from 0.5 to 1 the composition's gain falls to 0 in 8192 frames.
    compLayer* fresh = compLayer_new(2, kRate);
    std::vector<float> l(8192, 1.0f), r(8192, 1.0f);
    float* bus[2] = {l.data(), r.data()};
    fresh->outputn(bus, 512, false);
    EXPECT_EQ(l[10], 0.0f);
    fresh->setCrossf(1, 0.5f);
    compLayer_setf(fresh, 0, 0, 0, 1.0f);
    fresh->outputn(bus, 8191, false);
    EXPECT_GT(fresh->compGainCurrent, 0.0);
    fresh->outputn(bus, 1, false);
    EXPECT_EQ(fresh->compGainCurrent, 0.0);
    compLayer_delete(fresh);
    compLayer_delete(comp);
}

TEST(CompositionOutput, TheStructureIsRebuiltWhileThePassesRun)
{
    // The mixer, the fill thread and a conversion thread keep working on the
    // composition while the application rebuilds its parts and layers in
    // its order of updates.
    const std::string a = markedToneFile("rebuild-a", 220, 3, 0.25);
    const std::string b = markedToneFile("rebuild-b", 330, 3, 0.25);
    Composition c(2, kRate);
    c.build({{1, 2, 0, 0, {a}}, {1, 1, 0, 0, {b}}});
    compLayer_setint(c.comp, 4, 0, 0, 1);
    compLayer_setint(c.comp, 5, 0, 0, 2);
    c.comp->setCrossf(1, 0.5f);
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    std::atomic<bool> stop{false};
    std::atomic<long> blocks{0};
    std::thread mixer([&] {
        std::vector<float> l(512), r(512);
        float* bus[2] = {l.data(), r.data()};
        while (!stop) {
            c.comp->outputn(bus, 512, false);
            ++blocks;
        }
    });
    std::thread filler([&] {
        while (!stop) {
            c.comp->fill();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::thread writer([&] {
        while (!stop)
            if (c.comp->write() == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    for (int round = 0; round < 20; ++round) {
        if (round % 2 == 0)
            c.build({{0.5, 1, 0, 0, {b, a}}, {1, 2, 0, 0, {a}}, {0.3, 1, 0, 0, {b}}});
        else
            c.build({{1, 2, 0, 0, {a}}});
        compLayer_sub(c.comp, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stop = true;
    mixer.join();
    filler.join();
    writer.join();
    EXPECT_GT(blocks, 20);
    EXPECT_EQ(c.comp->nParts, 1);
    EXPECT_NE(c.half(0, 0)->players[0], nullptr) << "the last memory pass gave the layer a player";
}
