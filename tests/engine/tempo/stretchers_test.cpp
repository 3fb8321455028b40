// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: their rows of the
// stretcher table (stretch_table.cpp).

#include <vector>

#include <gtest/gtest.h>

#include "stretch_table.h"

using namespace stretch;

namespace {

std::vector<ModeCase> modes()
{
    return {
        {auDefaults(), 512},
        {hougMBDefaults(), 5400, 6},
        {hougTDDefaults(), 4600},
        {zembrio1Defaults(), 4600},
        // "Tremreve1" plays blocks of half a beat and advances by half a beat
        // of input. At speed-up a block plays 0.8 of the input it advances
        // by; the rest, just before the next block, is heard only in the
        // fading tail, which blends into the reverb, and the fixture's clicks
        // fall exactly there (they sit on the odd half beats, on the block
        // starts): about 7 dB of their energy goes.
        {tremreveDefaults(), 11025, 9, 3, true, 0.5},
        // The phase vocoder places an onset within its 2048-frame window: a
        // burst that starts at input frame 0 cannot come out before output
        // frame 0, where at 0.8 the steady mapping would put it 256 frames
        // earlier, so the onset is measured up to half a window off (its
        // clicks are within 200 frames). Speeding up, the bins of a click
        // rebuilt from their frequencies lose their common phase between
        // overlapping frames, and about 4.8 dB of its energy cancels.
        {pvvppvvp2Defaults(), 1024, 5.5},
        {omitpoDefaults(), 2600, 3, 4.5},
        {doubleStretchDefaults(), 2800},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PitchKeeping, StretcherTable, testing::ValuesIn(modes()));
