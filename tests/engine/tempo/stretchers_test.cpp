// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: their rows of the
// stretcher table (stretch_table.cpp).

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_table.h"

using namespace stretch;

namespace {

// Where the figures come from. The hop is each mode's input step, from its
// block geometry. Each latency is right to within that hop, the granularity
// of the latency a block stretcher reports (the table asserts it of every
// row's click figure); the row's figures are where within it the mode's
// blocks place an onset and a click. A stretcher that keeps pitch keeps a
// steady tone's level, 0 dB; one that rebuilds every click once keeps the
// click train's energy, 0 dB, and a splice stretcher that repeats input to
// slow down and skips input to speed up plays each input frame 1 / tempo
// times on average, +0.97 dB at 0.8 and -0.97 dB at 1.25. Each row says
// where its mode departs from these and why.

// A block overlap-add without a search and without normalising, as
// "Omitpo" makes it with "Limits" on: the block is (int)(block x 40960 x
// 0.975 + 1024) frames with linear fades of fade-in and fade-out x half of
// it, and the input moves on by 0.25 f + 0.75 step x f, f being the block
// less its fade-out, at every tempo ("NMode" "Nout").
struct OverlapAdd {
    double block, fadeIn, fadeOut, step;

    explicit OverlapAdd(double blockFactor, double stepFactor, double fadeInFactor, double fadeOutFactor)
        : block(static_cast<int>(blockFactor * 40960 * 0.975 + 1024)),
          fadeIn(fadeInFactor * block * 0.5),
          fadeOut(fadeOutFactor * block * 0.5),
          step(0.25 * (block - fadeOut) + 0.75 * stepFactor * (block - fadeOut))
    {
    }

    // A click shorter than the copies' spacing is laid down once in every
    // block that covers it (block / step times on average), each time
    // scaled by the block's gain there; its energy is their squares' sum,
    // on average over where it falls the integral of the squared gain over
    // the step: (block - 2/3 (fade-in + fade-out)) / step.
    double clickDb() const { return 10 * std::log10((block - 2.0 / 3.0 * (fadeIn + fadeOut)) / step); }
};

// Each row: at tempo 0.8, then at 1.25, {hop, click latency, onset latency,
// click spacing, sine dB, chord dB, click dB} (stretch_table.h).
std::vector<ModeCase> modes()
{
    const OverlapAdd omitpo(0.15, 0.2, 0.15, 0.2);
    return {
        // The platform's time-pitch unit renders in steps of 512 frames; its
        // latency is the start-up delay measured with a test ramp plus the
        // unit's own, so an onset comes out where the latency says (1 and
        // 0 frames). The unit is a phase vocoder: tones keep their level
        // and, speeding up, a click loses energy as in "Pvvppvvp2" below.
        {auDefaults(), {512, 83, 1, 50, -0.18, -0.42, -0.25}, {512, 96, 0, 66, -0.22, -0.58, -2.42}},
        // Its steps are those of its lowest band, at half rate (twice the
        // frames): a block of 32 + (int)(4968 x 0.55 x the block and fast
        // curves), 1671 frames at 0.8 and 1372 at 1.25, plus the offset its
        // search picks within (int)(0.45 x the same curves x the rest). At
        // 1.25 the input moves on by the block x 1.25 at the search's
        // offset 0: 2 x 1372 x 1.25 = 3430 frames; at 0.8 by 2 x 0.8 x
        // (int)((1671 + offset) / (1.2 / 0.895)) at a step factor of 1,
        // 1994 frames at offset 0, 2026 at the median offset the search
        // finds in these signals (27 frames). Its latency is the largest of
        // its bands': a click carried by the middle
        // band comes out off that by up to the difference of the bands'
        // latencies (847 frames at 1.25, a quarter of the hop). Slower each
        // block is repeated, its repetitions overlapping by their fades A,
        // where a tone adds up (+1.74 and +1.00 dB). Faster one repetition
        // per step, whose fade-out covers 0.1 of it while the input moves
        // on by 0.25 of it: a click that lands in the middle band before
        // the transient follower has risen is partly skipped.
        {hougMBDefaults(), {2026, 387, 112, 281, 1.74, 1.00, -0.02}, {3430, 847, 173, 222, -0.33, -0.33, -4.48}},
        // One band of the same splice stretcher. Its hop, at a search offset
        // of 0: the block is 64 + (int)(9936 x 0.508 x the block and fast
        // curves at the tempo), 3092 frames at 0.8 and 2540 at 1.25; slower
        // a step plays (int)(block / repeat rate) frames, the repeat rate
        // being 1.2 / 0.79, of which the output moves on by the step factor
        // 0.525 x 0.62 + 0.475 and the input by that x 0.8: 1303 frames;
        // faster a step is the block
        // at step factor 1, the input moving on by 2540 x 1.25 = 3175.
        // Slower, the repetitions lay a click down more than once (+2.03 dB
        // against the +0.97 dB of plain repetition); faster it skips
        // (-1.70 dB).
        {hougTDDefaults(), {1303, 285, 177, 25, -0.37, -0.43, 2.03}, {3175, 429, 378, 36, -0.76, -1.19, -1.70}},
        // Blocks of 32 + 5000 x 0.6 = 3032 frames, cut at a quiet point (at
        // an offset of 0 in silence) and shortened speeding up by ((2 -
        // 1.25) / 0.9)^1.5; the input moves on by the block x the tempo:
        // 2426 and 2883 frames. They are rebuilt from pitch-period grains,
        // joined by linear crossfades whose gains add to 1 in amplitude: a
        // tone whose two ends differ in phase dips across the join (up to
        // 1.8 dB here); the clicks follow splicing (-0.99 and -1.77 dB).
        {zembrio1Defaults(), {2426, 477, 385, 74, -1.16, -1.79, -0.99}, {2883, 859, 489, 335, 0.75, 0.39, -1.77}},
        // "Tremreve1" plays blocks of hop / tempo frames and moves on by the
        // hop, half a beat of input (11025 frames at 120 BPM: the track's
        // tempo scaled into 700 ... 1400, 60 / that x 4 x 44100), with a tail
        // of 0.9 of the block under the next block's crossfade, which starts
        // at gain 0; the fixture's clicks sit on the odd half beats, on the
        // block starts. Its latency counts the input a block moves on by as
        // consumed once the block ends. Slower, a block plays on past the
        // next block's start and the click is heard from the block before,
        // 0.2 of the hop early against the latency, which places the new
        // block's start (2249 frames). Faster, a block plays only 0.8 of the
        // input it moves on by, and its tail plays the rest, with the click,
        // after the latency has counted it consumed: the latency stays at 0,
        // below which it does not go, and the click comes 0.2 of the hop
        // late against it (2241 frames).
        // The tones blend into the reverb in every tail, a few dB below the
        // dry tone. Speeding up, the tail blends from the dry input into the
        // reverberated one from the block's end on, over half of it: the
        // click, hop - hop / tempo = 2205 frames past the block's end, is
        // heard 2205 / 3969 = 0.56 of the way into that blend and under the
        // new block's fade-out, and the larger part of its energy goes to
        // the reverb (-7.14 dB).
        {tremreveDefaults(), {11025, 2249, 2196, 2, -2.15, -2.88, -0.14}, {11025, 2241, 2080, 20, -1.45, -1.44, -7.14},
         true, 0.5},
        // The phase vocoder of 2048-frame windows and 512-frame hops places
        // an onset within its window: a burst that starts at input frame 0
        // cannot come out before output frame 0, where at 0.8 the steady
        // mapping would put it 256 frames earlier, so the onset is up to
        // half a window off; the clicks come out on its output hops.
        // Speeding up, the bins of a click rebuilt from their frequencies
        // lose their common phase between overlapping frames (the phase
        // vocoder's loss of vertical phase coherence), and part of its
        // energy cancels (-2.70 and -4.76 dB).
        {pvvppvvp2Defaults(), {512, 253, 590, 513, -0.44, -0.50, -2.70}, {512, 263, 344, 269, -0.00, -0.00, -4.76}},
        // OverlapAdd: a hop of 2525 frames, every click laid down 2.78
        // times, +3.90 dB at either tempo. A tone's copies, one output step
        // apart, add with the phase its input moved by meanwhile, step x
        // (1 / tempo - 1) frames: summed over the block's gains, the 1 kHz
        // sine gains 0.35 dB at 0.8 and loses 1.96 dB at 1.25, the chord
        // loses 2.51 dB and gains 2.88 dB.
        {omitpoDefaults(),
         {static_cast<int>(omitpo.step), 731, 28, 114, 0.35, -2.51, omitpo.clickDb()},
         {static_cast<int>(omitpo.step), 907, 44, 65, -1.96, 2.88, omitpo.clickDb()}},
        // Slower its steps are loops, faster its mixes, whose lengths its
        // correlation searches choose from the input (the hops are those
        // the searches find); a loop repeats a click in it (+1.34 dB), a
        // mix skips (-1.30 dB).
        {doubleStretchDefaults(), {649, 444, 27, 173, -0.00, -0.05, 1.34}, {3444, 1277, 0, 324, -0.10, -0.24, -1.30}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PitchKeeping, StretcherTable, testing::ValuesIn(modes()));
