// The grain shift unit.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/hougmbshift.h"

using namespace stretch;

namespace {

// Runs the unit over the signal the way the other stretchers are driven:
// feed what it asks for, take blocks of 512 frames.
Signal shift(hougmbshift& unit, const Signal& in, int frames)
{
    Signal out;
    for (auto& c : out.ch)
        c.assign(static_cast<size_t>(frames), 0.0f);
    float* bufs[2] = {out.ch[0].data(), out.ch[1].data()};
    std::vector<float> chunk[2];
    int fed = 0;
    for (int done = 0; done < frames; done += 512) {
        while (unit.outputAvailable() < 512) {
            const int need = unit.outputMake();
            if (need <= 0)
                continue;
            for (int c = 0; c < 2; ++c) {
                chunk[c].assign(static_cast<size_t>(need), 0.0f);
                for (int i = 0; i < need && fed + i < in.frames(); ++i)
                    chunk[c][static_cast<size_t>(i)] = in.ch[c][static_cast<size_t>(fed + i)];
            }
            float* ins[2] = {chunk[0].data(), chunk[1].data()};
            unit.addInput(ins, need);
            fed += need;
        }
        unit.outputPasteAddition(bufs, std::min(512, frames - done), done);
    }
    return out;
}

} // namespace

TEST(GrainShift, ShiftsPitchByPitchOverTempo)
{
    // The unit keeps the input's duration and resamples its grains by
    // pitch / tempo: the output's frequencies follow that ratio.
    struct Case {
        float pitch, tempo;
    };
    double unshifted = 0;
    for (const Case& c : {Case{1, 1}, Case{1.5f, 1}, Case{1, 0.8f}}) {
        SCOPED_TRACE(c.pitch / c.tempo);
        hougmbshift unit(kRate, 2);
        // The parameters that have no default.
        unit.setParamF(8, 0.1f);
        unit.setParamF(9, 0.1f);
        unit.setParamF(13, 0.5f);
        unit.setParamF(16, 0);
        unit.setParamF(21, 0.2f);
        unit.setPitch(c.pitch);
        unit.setTempo(c.tempo);
        const Signal out = shift(unit, sine(440, 4), 3 * kRate);
        EXPECT_FALSE(hasNaN(out));
        EXPECT_GT(rms(out.ch[0], kRate, kRate), 0.1);
        EXPECT_LE(unit.getLatency(), unit.m_numsamples_needed() + 2048 + hougmbshift::kPiece);
        const double hz = peakFrequency(out.ch[0], kRate, 32768, 300, 800);
        if (unshifted == 0)
            unshifted = hz;
        EXPECT_NEAR(hz / unshifted, c.pitch / c.tempo, 0.01 * c.pitch / c.tempo);
    }
}
