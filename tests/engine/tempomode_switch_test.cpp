// Switching the tempo mode while another thread plays through the unit.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

TEST(TempoModeSwitch, ModesChangeWhileTheUnitPlays)
{
    global_austretch_init(kRate, 2);
    const Signal in = chord(440, 660, 60);
    tempoMode unit(kRate, 2, 0, true);
    applyParameters(unit, hougMBDefaults());
    unit.setModen(2, 0);
    Feed feed(in);
    feed.attach(unit);
    std::atomic<bool> done{false};
    std::atomic<long> blocks{0};
    std::thread render([&] {
        std::vector<float> out[2] = {std::vector<float>(512), std::vector<float>(512)};
        float* bufs[2] = {out[0].data(), out[1].data()};
        while (!done.load()) {
            unit.setTempo(1.1f, -1, 0);
            unit.setBPM(120);
            unit.make(0, bufs, 512, 0, false, false);
            unit.latency();
            for (float v : out[0])
                ASSERT_EQ(v, v);
            blocks.fetch_add(1);
        }
    });
    const int modes[] = {0, 1, 2, -1, 2, 0};
    for (int k = 0; k < 30; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        unit.setMode_wmut(modes[k % 6], 0);
        unit.setParamF(0, 1, 0.3f + 0.01f * k);
        unit.reset_wmut(-1, 0, 0);
    }
    done.store(true);
    render.join();
    unit.setFeed(nullptr, nullptr);
    EXPECT_GT(blocks.load(), 30);
}
