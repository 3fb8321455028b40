// The pass of the tempo-mode unit allocates nothing in modes 0, 1, 2 and 5:
// while it stretches, while the tempo moves, through the crossover fades and
// the pause fade. (This program counts heap allocations, alloc_counter.cpp.)

#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "stretch_fixture.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

TEST(TempoModePass, AllocatesNothing)
{
    global_austretch_init(kRate, 2);
    tempoModeGlobalSetting(0, 0.01f);
    const Signal in = chord(440, 660, 30);
    for (const ModeParameters& p : {auDefaults(), hougMBDefaults(), hougTDDefaults(), tremreveDefaults()}) {
        SCOPED_TRACE(p.name);
        tempoMode unit(kRate, 2, 0, true);
        applyParameters(unit, p);
        unit.setModen(p.mode, 0);
        unit.setTempo(1.25f, -1, 0);
        Feed feed(in);
        feed.attach(unit);
        std::vector<float> out[2] = {std::vector<float>(512), std::vector<float>(512)};
        float* bufs[2] = {out[0].data(), out[1].data()};
        for (int b = 0; b < 100; ++b)
            unit.make(0, bufs, 512, 0, false, false);

        const AllocationProbe probe;
        for (int b = 0; b < 400; ++b) {
            unit.setTempo(b % 2 ? 1.25f : 1.2f, -1, 0);
            unit.setBPM(120);
            if (b == 100)
                unit.initTempoToBypass(0);
            if (b == 200)
                unit.initBypassToTempo(0);
            unit.make(0, bufs, b % 3 ? 512 : 300, 0, b >= 350, false);
        }
        EXPECT_EQ(probe.allocations(), 0);
        unit.setFeed(nullptr, nullptr);
    }
}
