// Switching the tempo mode while another thread plays through the unit, as
// a deck's render path does (tempo, BPM and latency asked there too), while
// the application's thread switches the mode every 100 ms, hands each mode
// its factory parameters and resets the unit. Run under ThreadSanitizer
// (make test TSAN=1) it shows that the unit's locks and its parameter stores
// leave no race.

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

TEST(TempoModeSwitch, EveryHundredMillisecondsWhileTheUnitPlays)
{
    global_austretch_init(kRate, 2);
    const Signal in = chord(440, 660, 60);
    tempoMode unit(kRate, 2, 0, true);
    Feed feed(in);
    feed.attach(unit);
    std::atomic<bool> done{false};
    std::atomic<long> blocks{0}, bad{0};
    std::thread render([&] {
        std::vector<float> out[2] = {std::vector<float>(512), std::vector<float>(512)};
        float* bufs[2] = {out[0].data(), out[1].data()};
        while (!done.load()) {
            const long k = blocks.load();
            unit.setTempo(k / 64 % 2 ? 0.8f : 1.25f, -1, 0);
            unit.setBPM(120);
            unit.make(0, bufs, 512, 0, false, false);
            unit.latency();
            for (const auto& c : out)
                for (float v : c)
                    if (!(std::fabs(v) < 16.0f))
                        bad.fetch_add(1);
            blocks.fetch_add(1);
            // A device asks for the next block a while later.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Every mode the engine builds, and the ones it does not (a unit without
    // a stretcher passes silence).
    const int modes[] = {0, 4, 1, 6, 2, 7, 8, 3, 9, 10, 5, -1};
    for (int round = 0; round < 2; ++round) {
        for (int mode : modes) {
            applyParameters(unit, modeDefaults(mode));
            unit.setMode_wmut(mode, 0);
            unit.setParamF(0, 0, 0.4f + 0.02f * static_cast<float>(round));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            unit.reset_wmut(-1, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    done.store(true);
    render.join();
    unit.setFeed(nullptr, nullptr);
    EXPECT_EQ(bad.load(), 0);
    EXPECT_GT(blocks.load(), 100);
}
