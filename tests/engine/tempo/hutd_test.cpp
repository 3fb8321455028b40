// The time-domain stretcher beyond the table of tempo modes: its own bypass
// at unity tempo, and its two searches.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"
#include "test_signals.h"

using namespace stretch;

TEST(TimeDomainStretcher, AtUnityTempoPassesTheInputThroughAfterItsFadeIn)
{
    Signal in;
    in.ch[0] = uniformNoise(kRate, 1, 0.5f);
    in.ch[1] = uniformNoise(kRate, 2, 0.5f);
    tempoMode unit(kRate, 2, 0, true);
    applyParameters(unit, hougTDDefaults());
    unit.setModen(2, 0);
    const UnitRun run = pull(unit, in, 300, kRate);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < kRate; ++k) {
            const float fade = std::min(1.0f, static_cast<float>(k) / 512);
            ASSERT_FLOAT_EQ(run.out.ch[c][static_cast<size_t>(k)], in.ch[c][static_cast<size_t>(k)] * fade) << k;
        }
    }
    EXPECT_EQ(unit.latency(), 0);
}

TEST(TimeDomainStretcher, AlignedMidBuffersKeepALowToneExactly)
{
    // With the mid-buffer alignment on ("midcorlen" above 0) each mid buffer
    // is shifted to the offset that matches the one before it best, so even
    // a low tone keeps its pitch (unaligned, it drifts by up to half a cycle
    // per hop).
    ModeParameters p = hougTDDefaults();
    p.floats[0][11] = 0.1f;
    for (double tempo : {0.8, 1.25}) {
        SCOPED_TRACE(tempo);
        tempoMode unit(kRate, 2, 0, true);
        applyParameters(unit, p);
        unit.setModen(2, 0);
        unit.setTempo(static_cast<float>(tempo), -1, 0);
        const UnitRun run = pull(unit, sine(440, 4), 512, static_cast<int>(3 / tempo * kRate));
        EXPECT_NEAR(peakFrequency(run.out.ch[0], kRate, 32768, 400, 480), 440, 440 * 0.002);
        EXPECT_GT(rms(run.out.ch[0], kRate, kRate), 0.3);
    }
}
