// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: their rows of the
// stretcher table (stretch_table.cpp).

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_table.h"

using namespace stretch;

namespace {

// Where the figures come from. The hop is each mode's input step, from its
// block geometry. The latency a block stretcher reports counts the input
// and output it holds, so it is right only to within the step it takes:
// every latency error, at a click and at an onset, lies within the hop, and
// so does the error of the spacing of two clicks, each of which is placed
// within it. A row gives a smaller bound where its mode's geometry places
// its clicks more tightly. A stretcher that keeps pitch keeps a steady
// tone's level, 0 dB; one that rebuilds every click once keeps the click
// train's energy, 0 dB, and a splice stretcher that repeats input to slow
// down and skips input to speed up plays each input frame 1 / tempo times
// on average, +0.97 dB at 0.8 and -0.97 dB at 1.25. Each row says where its
// mode departs from these and why.

constexpr double kRateHz = 44100;

double spliceDb(double tempo)
{
    return 10 * std::log10(1 / tempo);
}

// A block overlap-add without a search and without normalising, as
// "Omitpo" makes it with "Limits" on: the block is (int)(block x 40960 x
// 0.975 + 1024) frames with linear fades of fade-in and fade-out x half of
// it, and the input moves on by 0.25 f + 0.75 step x f, f being the block
// less its fade-out, at every tempo, the output by that / tempo ("NMode"
// "Nout").
struct OverlapAdd {
    double block, fadeIn, fadeOut, step;

    explicit OverlapAdd(double blockFactor, double stepFactor, double fadeInFactor, double fadeOutFactor)
        : block(static_cast<int>(blockFactor * 40960 * 0.975 + 1024)),
          fadeIn(fadeInFactor * block * 0.5),
          fadeOut(fadeOutFactor * block * 0.5),
          step(0.25 * (block - fadeOut) + 0.75 * stepFactor * (block - fadeOut))
    {
    }

    double gain(double i) const
    {
        if (i < fadeIn)
            return i / fadeIn;
        const double fadeOutStart = block - fadeOut;
        return i > fadeOutStart ? 1 - (i - fadeOutStart) / fadeOut : 1;
    }

    // A click shorter than the copies' spacing is laid down once in every
    // block that covers it (block / step times on average), each time
    // scaled by the block's gain there; its energy is their squares' sum,
    // on average over where it falls the integral of the squared gain over
    // the step: (block - 2/3 (fade-in + fade-out)) / step.
    double clickDb() const { return 10 * std::log10((block - 2.0 / 3.0 * (fadeIn + fadeOut)) / step); }

    // A steady tone: block k starts at input frame (int)(k x step) and
    // output frame (int)(k x step / tempo), so at an output frame the blocks
    // that cover it add the tone with the phases w x (input start - output
    // start) of their starts, each at its gain there. The level is the
    // squared magnitude of that sum of phasors, averaged over the second of
    // output the table reads (from half a second on).
    double toneDb(double hz, double tempo) const
    {
        const double w = 2 * M_PI * hz / kRateHz;
        const int from = static_cast<int>(kRateHz / 2), to = from + static_cast<int>(kRateHz);
        double power = 0;
        for (int t = from; t < to; ++t) {
            double re = 0, im = 0;
            for (int k = std::max(0, static_cast<int>((t - block) * tempo / step)); k * step / tempo <= t; ++k) {
                const double out = static_cast<int>(k * step / tempo), in = static_cast<int>(k * step);
                if (t - out >= block)
                    continue;
                const double g = gain(t - out);
                re += g * std::cos(w * (in - out));
                im += g * std::sin(w * (in - out));
            }
            power += re * re + im * im;
        }
        return 10 * std::log10(power / (to - from));
    }

    // Two tones of equal amplitude add in power.
    double chordDb(double hz1, double hz2, double tempo) const
    {
        return 10 * std::log10((std::pow(10, toneDb(hz1, tempo) / 10) + std::pow(10, toneDb(hz2, tempo) / 10)) / 2);
    }
};

// The loop-and-mix stretcher's search ranges ("Double Stretch"), each
// parameter giving (int)(value x rate x 0.2) frames. Slower, a step
// consumes the loop's start plus its length, the search taking the start
// below "max loop start" and the length below "max len"; faster, a step
// plays the mix length plus the offset its search takes below "2 maxstart",
// and the input moves on by that x the tempo.
struct LoopAndMix {
    int maxStart, maxLength, mixLength, mixMaxOffset;

    LoopAndMix(float maxStartFactor, float minLengthFactor, float maxLengthFactor, float mixFactor, float mixOffsetFactor)
        : maxStart(frames(maxStartFactor)),
          maxLength(frames(minLengthFactor) + 1 +
                    static_cast<int>(maxLengthFactor * (0.4 * kRateHz - frames(minLengthFactor)))),
          mixLength(frames(mixFactor)),
          mixMaxOffset(frames(mixOffsetFactor) + 1)
    {
    }
    static int frames(float v) { return static_cast<int>(v * kRateHz * 0.2); }

    int slowerHop() const { return maxStart - 1 + maxLength - 1; }
    int fasterHop(double tempo) const { return static_cast<int>((mixLength + mixMaxOffset - 1) * tempo); }
};

// Each row: at tempo 0.8, then at 1.25, {hop, click latency, onset latency,
// click spacing, sine dB, chord dB, click dB} (stretch_table.h).
std::vector<ModeCase> modes()
{
    const OverlapAdd omitpo(0.15, 0.2, 0.15, 0.2);
    const LoopAndMix doubleStretch(0.05f, 0.068f, 0.118f, 0.25f, 0.064f);
    // "Tremreve1" moves on by half a beat of input (below).
    constexpr int kHalfBeat = 11025;
    // The clicks of the table's fixture last 10 ms.
    constexpr int kClick = 441;
    return {
        // The platform's time-pitch unit renders in steps of 512 frames, the
        // only steps the tempo-mode unit asks of it. Its latency adds to the
        // unit's own the start-up delay it measures with a test ramp, so an
        // onset comes out where the latency says (bound 0). Its levels are
        // the platform's (a phase vocoder whose quality is the platform's,
        // not the engine's): tones within 0.6 dB of their level and,
        // speeding up, a click losing energy as in "Pvvppvvp2" below; they
        // are held where this platform's unit puts them.
        {auDefaults(), {512, 512, 0, 512, -0.18, -0.42, -0.25}, {512, 512, 0, 512, -0.22, -0.58, -2.42}},
        // Its steps are those of its lowest band, at half rate (twice the
        // frames): a block of 32 + (int)(4968 x 0.55 x the block and fast
        // curves), 1671 frames at 0.8 and 1372 at 1.25, plus the offset its
        // search picks within (int)(0.45 x the same curves x the rest). At
        // 1.25 the input moves on by the block x 1.25 at the search's
        // offset 0: 2 x 1372 x 1.25 = 3430 frames; at 0.8 by 2 x 0.8 x
        // (int)((1671 + offset) / (1.2 / 0.895)) at a step factor of 1,
        // 1994 frames at offset 0. Its latency is the largest of its bands':
        // a click carried by the middle band comes out off that by up to the
        // difference of the bands' latencies, within the hop. Slower each
        // block is repeated, its repetitions overlapping by their fades A,
        // where a tone adds up (+1.74 and +1.00 dB, the levels this
        // geometry gives the fixture's tones). Faster one repetition per
        // step, whose fade-out covers 0.1 of it while the input moves on by
        // 0.25 of it: a click that lands in the middle band before the
        // transient follower has risen is partly skipped (-4.48 dB).
        {hougMBDefaults(), {1994, 1994, 1994, 1994, 1.74, 1.00, -0.02}, {3430, 3430, 3430, 3430, -0.33, -0.33, -4.48}},
        // One band of the same splice stretcher. Its hop, at a search offset
        // of 0: the block is 64 + (int)(9936 x 0.508 x the block and fast
        // curves at the tempo), 3092 frames at 0.8 and 2540 at 1.25; slower
        // a step plays (int)(block / repeat rate) frames, the repeat rate
        // being 1.2 / 0.79, of which the output moves on by the step factor
        // 0.525 x 0.62 + 0.475 and the input by that x 0.8: 1303 frames;
        // faster a step is the block at step factor 1, the input moving on
        // by 2540 x 1.25 = 3175. Slower a tone keeps its level; faster the
        // splices at the block's ends lose 0.76 and 1.19 dB. Slower, the
        // repetitions lay a click down more than once (+2.03 dB against the
        // +0.97 dB of plain repetition); faster it skips (-1.70 dB).
        {hougTDDefaults(), {1303, 1303, 1303, 1303, 0, 0, 2.03}, {3175, 3175, 3175, 3175, -0.76, -1.19, -1.70}},
        // Blocks of 32 + 5000 x 0.6 = 3032 frames, cut at a quiet point (at
        // an offset of 0 in silence) and shortened speeding up by ((2 -
        // 1.25) / 0.9)^1.5; the input moves on by the block x the tempo:
        // 2426 and 2883 frames. They are rebuilt from pitch-period grains,
        // joined by linear crossfades whose gains add to 1 in amplitude: a
        // tone whose two ends differ in phase dips across the join (up to
        // 1.8 dB here). A click is carried only by the grains of the pitch
        // periods it falls in, and loses energy at either tempo (-0.99 and
        // -1.77 dB), unlike a splice's repetition, which would add +0.97 dB
        // slowing down.
        {zembrio1Defaults(), {2426, 2426, 2426, 2426, -1.16, -1.79, -0.99},
         {2883, 2883, 2883, 2883, 0.75, 0.39, -1.77}},
        // "Tremreve1" plays blocks of hop / tempo frames and moves on by the
        // hop, half a beat of input (11025 frames at 120 BPM: the track's
        // tempo scaled into 700 ... 1400, 60 / that x 4 x 44100), with a tail
        // of 0.9 of the block under the next block's crossfade, which starts
        // at gain 0; the fixture's clicks sit on the odd half beats, on the
        // block starts, so each comes out one output block after the last:
        // their spacing is right (bound 0). Its latency counts the input a
        // block moves on by as consumed once the block ends. Slower, a block
        // plays on past the next block's start and the click is heard from
        // the block before, 1 - 0.8 = 0.2 of the hop early against the
        // latency, which places the new block's start. Faster, a block plays
        // only 1 / 1.25 = 0.8 of the input it moves on by, and its tail
        // plays the rest, with the click, after the latency has counted it
        // consumed: the latency stays at 0, below which it does not go, and
        // the click comes 0.2 of the hop late against it. Either way the
        // error is 0.2 of the hop, plus at most the click's length by which
        // the tail's blend moves its centre; an onset likewise.
        // The tones blend into the reverb in every tail, a few dB below the
        // dry tone. Speeding up, the tail blends from the dry input into the
        // reverberated one from the block's end on, over half of it: the
        // click, hop - hop / tempo = 2205 frames past the block's end, is
        // heard 2205 / 3969 = 0.56 of the way into that blend and under the
        // new block's fade-out, and the larger part of its energy goes to
        // the reverb (-7.14 dB).
        {tremreveDefaults(),
         {kHalfBeat, kHalfBeat / 5 + kClick, kHalfBeat / 5 + kClick, 0, -2.15, -2.88, -0.14},
         {kHalfBeat, kHalfBeat / 5 + kClick, kHalfBeat / 5 + kClick, 0, -1.45, -1.44, -7.14}, true, 0.5},
        // The phase vocoder of 2048-frame windows and 512-frame hops places
        // an onset within its window: a burst that starts at input frame 0
        // cannot come out before output frame 0, where at 0.8 the steady
        // mapping would put it 256 frames earlier, so the onset is off by up
        // to half a window; the clicks come out on its hops. Its tone keeps
        // its level at a bin's centre (0 dB at tempo 1, PhaseVocoder tests);
        // the fixture's tones lie between bins (1000 Hz is 0.44 of a bin
        // above bin 46), where a slowed tone, rebuilt from frames read
        // between two analysed ones, loses up to 0.5 dB. Speeding up, the bins of a click rebuilt from their
        // frequencies lose their common phase between overlapping frames
        // (the phase vocoder's loss of vertical phase coherence), and part
        // of its energy cancels (-2.70 and -4.76 dB).
        {pvvppvvp2Defaults(), {512, 512, 1024, 512, -0.44, -0.50, -2.70}, {512, 512, 1024, 512, 0, 0, -4.76}},
        // OverlapAdd: a hop of 2525 frames, every click laid down 2.78
        // times, +3.90 dB at either tempo, and the tones' copies adding with
        // the phases of their blocks' starts.
        {omitpoDefaults(),
         {static_cast<int>(omitpo.step), static_cast<int>(omitpo.step), static_cast<int>(omitpo.step),
          static_cast<int>(omitpo.step), omitpo.toneDb(1000, 0.8), omitpo.chordDb(1000, 1500, 0.8), omitpo.clickDb()},
         {static_cast<int>(omitpo.step), static_cast<int>(omitpo.step), static_cast<int>(omitpo.step),
          static_cast<int>(omitpo.step), omitpo.toneDb(1000, 1.25), omitpo.chordDb(1000, 1500, 1.25),
          omitpo.clickDb()}},
        // LoopAndMix: slower its steps are loops, faster its mixes, at most
        // the largest step its searches can choose. A tone keeps its level;
        // a loop repeats a click in it and a mix skips, as splicing does.
        {doubleStretchDefaults(),
         {doubleStretch.slowerHop(), doubleStretch.slowerHop(), doubleStretch.slowerHop(), doubleStretch.slowerHop(), 0,
          0, spliceDb(0.8)},
         {doubleStretch.fasterHop(1.25), doubleStretch.fasterHop(1.25), doubleStretch.fasterHop(1.25),
          doubleStretch.fasterHop(1.25), 0, 0, spliceDb(1.25)}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PitchKeeping, StretcherTable, testing::ValuesIn(modes()));
