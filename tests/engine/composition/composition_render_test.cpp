// Rendering compositions offline: part order and hand-overs, lengths,
// progress, cancel and the render thread's life.

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "decode/conv.h"
#include "composition_fixture.h"
#include "deck_support.h"
#include "test_rate.h"

namespace {

constexpr int kMark = 1000;  // frame of each layer file's marker impulse

} // namespace

TEST(CompositionRender, PartsComeInOrderWithSampleAccurateHandOvers)
{
    // Parts of 2 s (220 Hz) and 4 s (330 Hz), one play each, rendered three
    // times over: 0, 1, 0, 1, 0, 1. Each layer file marks its frame 1000.
    const std::string a = markedToneFile("part-a", 220, 6, 0.25, {kMark});
    const std::string b = markedToneFile("part-b", 330, 6, 0.25, {kMark});
    Composition c;
    c.build({{2, 1, 0, 0, {a}}, {4, 1, 0, 0.5, {b}}});
    Recorded rec = c.render(0, 3);
    ASSERT_EQ(rec.channels, 2);
    EXPECT_FLOAT_EQ(c.lastExpected, 18.5f) << "2 s + 4 s, three times, and the last fade-out";

    // Markers: every part start plus 1000 frames.
    const std::vector<double> starts = {0, 2, 6, 8, 12, 14};
    std::vector<int> marks = peaksAbove(rec.data[0], 0.6f);
    ASSERT_EQ(marks.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(marks[i], starts[i] * kRate + kMark, 1) << "part start " << i;
    // Frequencies per part, in order.
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t from = static_cast<size_t>((starts[i] + 0.5) * kRate);
        const size_t to = from + kRate;
        const double hz = i % 2 == 0 ? 220 : 330, other = i % 2 == 0 ? 330 : 220;
        EXPECT_GT(toneLevel(rec.data[0], from, to, hz, kRate), 0.2) << i;
        EXPECT_LT(toneLevel(rec.data[0], from, to, other, kRate), 0.01) << i;
    }
    // Length: the material, the last fade-out, 512 frames of the end test,
    // then at most one more render block.
    const double material = 18.5 * kRate + 512;
    EXPECT_GE(rec.frames(), material);
    EXPECT_LE(rec.frames(), material + 1024);
    EXPECT_GE(c.lastProgress, 1.0f) << "progress reaches the total";
}

TEST(CompositionRender, ARepeatStartsWhereThePassEndsAndTheHalvesSwapAfterTheFadeOut)
{
    // 44100 frames, fade-out 1024 frames, two plays, the current part alone.
    const std::string a = markedToneFile("repeat-a", 220, 3, 0.25, {kMark});
    Composition c;
    c.build({{1.0, 2, 0, 1024.0 / kRate, {a}}});
    clPartAB* pair = static_cast<clPartAB*>(compLayer_getptr(c.comp, 0, 0, 2, 0));
    EXPECT_EQ(pair->current, 0);
    EXPECT_EQ(static_cast<int>(c.half(0, 0)->fadeOutFrames), 1024);
    Recorded rec = c.render(1);
    std::vector<int> marks = peaksAbove(rec.data[0], 0.6f);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], kMark);
    EXPECT_EQ(marks[1], kRate + kMark) << "the second pass starts on the frame where the first passes 44100";
    // The second pass plays out its fade-out and, while rendering, 512 frames
    // more before the render ends.
    const size_t material = 2 * kRate + 1024 + 512;
    EXPECT_GE(rec.frames(), material);
    EXPECT_LE(rec.frames(), material + 1024);
    // Within the first pass's fade-out both halves sound; after it only the
    // second, at full level.
    EXPECT_GT(toneLevel(rec.data[0], kRate + 2000, kRate + 10000, 220, kRate), 0.2);
}

TEST(CompositionRender, OneLayerOfAPartAndALengthLimit)
{
    const std::string low = markedToneFile("layer-low", 220, 3, 0.25);
    const std::string high = markedToneFile("layer-high", 550, 3, 0.25);
    Composition c;
    c.build({{2, 1, 0, 0, {low, high}}});
    compLayer_setint(c.comp, 7, 0, 0, 1);
    compLayer_setint(c.comp, 6, 0, 0, 1);
    compLayer_setint(c.comp, 12, 0, 0, 1);
    clRender_start(c.comp, 1);
    while (compLayer_getint(c.comp, 3, 0, 0, 0) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    compLayer_sub(c.comp, 4);
    convs* reader = clRender_finish(c.comp);
    ASSERT_NE(reader, nullptr);
    Recorded rec = rawRecording(reader);
    conv_delete(reader);
    EXPECT_GT(toneLevel(rec.data[0], kRate / 2, kRate, 550, kRate), 0.2);
    EXPECT_LT(toneLevel(rec.data[0], kRate / 2, kRate, 220, kRate), 0.001) << "the other layer is left out";

    // A limit of 44100 frames stops the render at the first block counted
    // past it.
    compLayer_setint(c.comp, 7, 0, 0, -1);
    compLayer_setint(c.comp, 17, 44100, 0, 0);
    Recorded limited = c.render(1);
    EXPECT_EQ(limited.frames(), 45056u);

    // Without a file there is nothing to hand over.
    compLayer_setint(c.comp, 17, 0, 0, 0);
    compLayer_setint(c.comp, 16, 1, 0, 0);
    Recorded none = c.render(1);
    EXPECT_EQ(none.frames(), 0u);
    EXPECT_EQ(clRender_Progress(c.comp, 2, -1, -1), 0.0f);
}

TEST(CompositionRender, CancelHandsOverThePartialRecordingAndRendersLeaveNoThread)
{
    const std::string a = markedToneFile("long-a", 220, 70, 0.25);
    Composition c;
    c.build({{60, 1, 0, 0, {a}}});
    // Cancelled once a second is stored: what was stored by then comes back.
    Recorded partial = c.render(1, 1, 1.0);
    EXPECT_GE(partial.frames(), 1u * kRate) << "the frames stored so far";
    EXPECT_LT(partial.frames(), 60u * kRate);
    EXPECT_EQ(compLayer_getint(c.comp, 3, 0, 0, 0), 0);
    EXPECT_EQ(compLayer_getint(c.comp, 0, 0, 0, 0), 0) << "the parts were reset";

    const std::string b = markedToneFile("short-b", 220, 1, 0.25);
    c.build({{0.05, 1, 0, 0, {b}}});
    c.render(1);
    // A thread that ends but is never joined keeps its stack mapped: the
    // process's threads and its address space both stay as they were.
    const int before = threadCount();
    const long mappedBefore = mappedKiB();
    for (int i = 0; i < 100; ++i) {
        Recorded r = c.render(1);
        ASSERT_GT(r.frames(), 0u) << i;
    }
    EXPECT_EQ(threadCount(), before);
    // An unjoined thread leaves its 8 MiB stack; a hundred would add 800 MiB
    // (the allocators of a sanitizer build account for some growth of
    // their own).
    EXPECT_LT(mappedKiB() - mappedBefore, 400 * 1024) << "every render thread was joined";
}

TEST(CompositionRender, TheMasterChainRingsOutBeforeTheRenderEnds)
{
    const std::string a = markedToneFile("tail-a", 220, 2, 0.25);
    Composition c;
    c.build({{0.5, 1, 0, 0, {a}}});
    const size_t dry = c.render(1).frames();

    VortaEffect* reverb = nullptr;
    VortaEffChain* master = chainWith(5, reverb);
    compLayer_setptr(c.comp, 0, 0, 0, 0, 0, master);
    const size_t withTail = c.render(1).frames();
    EXPECT_GT(withTail, dry + 4096) << "blocks go on while the master chain's tail rings";
    // Mode 2 leaves the master chain out and waits for no master tail; the
    // last pass runs 4 seconds longer.
    const size_t ownEnd = c.render(2).frames();
    EXPECT_GE(ownEnd, static_cast<size_t>(4.5 * kRate) + 512 + 512);
    EXPECT_LE(ownEnd, static_cast<size_t>(4.5 * kRate) + 512 + 512 + 1024);
    compLayer_setptr(c.comp, 0, 0, 0, 0, 0, nullptr);
    effChain_del(master);
    DestroyEffect(reverb);
}
