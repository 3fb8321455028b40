// Rendering compositions offline: part order and hand-overs, lengths,
// progress, cancel and the render thread's life.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "clpart.h"
#include "complayer.h"
#include "composition_fixture.h"
#include "deck_support.h"

namespace {

constexpr int kRate = 44100;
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
