// Switching the tempo mode while a deck plays: a render thread runs the
// unit's pass block by block, as a deck's render path does, while the
// application's thread switches the mode every 100 ms and changes tempo, BPM
// and parameters. Run under ThreadSanitizer (make test TSAN=1) it shows that
// the unit's locks and its parameter stores leave no race.

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

namespace {

// A chord played in a loop.
struct LoopFeed {
    Signal s = chord(1000, 1500, 2);
    long long position = 0;
    static void serve(void* context, float** bufs, int frames)
    {
        auto* f = static_cast<LoopFeed*>(context);
        for (int i = 0; i < frames; ++i, ++f->position) {
            const size_t at = static_cast<size_t>(f->position % f->s.frames());
            bufs[0][i] = f->s.ch[0][at];
            bufs[1][i] = f->s.ch[1][at];
        }
    }
};

} // namespace

TEST(TempoModeSwitching, EveryHundredMillisecondsWhileADeckPlays)
{
    global_austretch_init(kRate, 2);
    tempoMode unit(kRate, 2, 0, true);
    LoopFeed feed;
    unit.setFeed(&LoopFeed::serve, &feed);

    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0}, bad{0};
    std::thread render([&] {
        std::vector<float> l(512), r(512);
        float* bufs[2] = {l.data(), r.data()};
        while (!stop.load()) {
            unit.make(0, bufs, 512, 0, false, false);
            for (int i = 0; i < 512; ++i)
                if (!(std::fabs(l[static_cast<size_t>(i)]) < 16.0f) || !(std::fabs(r[static_cast<size_t>(i)]) < 16.0f))
                    bad.fetch_add(1);
            blocks.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    // Every mode the engine builds, and two it does not (a unit without a
    // stretcher passes silence).
    const int modes[] = {0, 4, 1, 6, 2, 7, 8, 3, 9, 10, 5};
    int k = 0;
    for (int round = 0; round < 2; ++round) {
        for (int mode : modes) {
            applyParameters(unit, modeDefaults(mode));
            unit.setMode_wmut(mode, 0);
            unit.setTempo(++k % 2 ? 0.8f : 1.25f, -1, 0);
            unit.setBPM(k % 3 ? 120.0f : 96.0f);
            unit.setParamF(0, 0, 0.4f + 0.02f * static_cast<float>(k % 5));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_GE(unit.latency(), 0) << mode;
        }
    }
    stop.store(true);
    render.join();
    unit.setFeed(nullptr, nullptr);
    EXPECT_EQ(bad.load(), 0);
    EXPECT_GT(blocks.load(), 100);
}
