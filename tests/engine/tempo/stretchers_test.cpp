// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: their rows of the
// stretcher table (stretch_table.cpp).

#include <vector>

#include <gtest/gtest.h>

#include "stretch_table.h"

using namespace stretch;

namespace {

// Each row: at tempo 0.8, then at 1.25, {hop, click latency, onset latency,
// click spacing, sine dB, chord dB, click dB}, as measured (stretch_table.h).
// The hop is the median input advance of the mode's steps at that tempo.
std::vector<ModeCase> modes()
{
    return {
        // Renders in steps of 512.
        {auDefaults(), {512, 83, 1, 50, -0.18, -0.42, -0.25}, {512, 96, 0, 66, -0.22, -0.58, -2.42}},
        // Its steps are those of its lowest band, at half rate. The factory
        // settings give the middle band, where a click lands before the
        // transient follower has risen, grains whose fade-out covers 0.1 of
        // their length while the input moves on by 0.25 of it at tempo 1.25:
        // part of each click is skipped.
        {hougMBDefaults(), {2026, 387, 112, 281, 1.74, 1.00, -0.02}, {3430, 847, 173, 222, -0.33, -0.33, -4.48}},
        {hougTDDefaults(), {1303, 285, 177, 25, -0.37, -0.43, 2.03}, {3175, 429, 378, 36, -0.76, -1.19, -1.70}},
        {zembrio1Defaults(), {2426, 477, 385, 74, -1.16, -1.79, -0.99}, {2883, 859, 489, 335, 0.75, 0.39, -1.77}},
        // "Tremreve1" plays blocks of half a beat and advances by half a beat
        // of input, and the fixture's clicks sit on the odd half beats, on
        // the block starts. Slower, a block plays on past the next block's
        // start and the long crossfade fades that block in from 0: a click is
        // heard from the block before, 0.2 of a block early against the
        // latency, which places the new block's start (2249 frames). Faster,
        // the tail of the block before carries it, as late. Speeding up, a
        // block plays 0.8 of the input it advances by; the rest, just before
        // the next block, is heard only in the fading tail, which blends into
        // the reverb, and the clicks fall exactly there: about 7 dB of their
        // energy goes.
        {tremreveDefaults(), {11025, 2249, 2196, 2, -2.15, -2.88, -0.14}, {11025, 2241, 2080, 20, -1.45, -1.44, -7.14},
         true, 0.5},
        // The phase vocoder places an onset within its 2048-frame window: a
        // burst that starts at input frame 0 cannot come out before output
        // frame 0, where at 0.8 the steady mapping would put it 256 frames
        // earlier, so the onset is up to half a window off; the clicks come
        // out on its output hops. Speeding up, the bins of a click rebuilt
        // from their frequencies lose their common phase between overlapping
        // frames, and about 4.8 dB of its energy cancels.
        {pvvppvvp2Defaults(), {512, 253, 590, 513, -0.44, -0.50, -2.70}, {512, 263, 344, 269, -0.00, -0.00, -4.76}},
        // "Omitpo" overlap-adds its blocks without a search and without
        // normalising: at its factory settings the input moves on by 0.4 of a
        // block, so every click is laid down about 2.5 times.
        {omitpoDefaults(), {2525, 731, 28, 114, 0.28, -2.58, 3.94}, {2525, 907, 44, 65, -1.96, 2.81, 3.94}},
        // Slower its steps are loops, faster its mixes.
        {doubleStretchDefaults(), {649, 444, 27, 173, -0.00, -0.05, 1.34}, {3444, 1277, 0, 324, -0.10, -0.24, -1.30}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PitchKeeping, StretcherTable, testing::ValuesIn(modes()));
