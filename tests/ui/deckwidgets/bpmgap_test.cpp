// Folding a tempo into the preferred band by doubling and halving.
#include "model/tempomodes/bpmlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Sets the band for the test and puts the unset band back afterwards.
class Band {
public:
    Band(std::int64_t low, std::int64_t high)
    {
        BpmLib::BPMGAPMin = low;
        BpmLib::BPMGapMax = high;
    }
    ~Band()
    {
        BpmLib::BPMGAPMin = 0;
        BpmLib::BPMGapMax = 0;
    }
};

} // namespace

TEST(BpmGap, FoldsIntoTheBand)
{
    struct Case {
        std::int64_t low, high;
        double in, out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {80, 170, 40, 80},    {80, 170, 60, 120},   {80, 170, 79.9, 159.8}, {80, 170, 80, 80},
        {80, 170, 170, 170},  {80, 170, 171, 85.5}, {80, 170, 200, 100},    {80, 170, 341, 85.25},
        {80, 170, 700, 87.5}, {80, 170, 0, 0},      {80, 170, -120, -120},
        // A band narrower than an octave: halving may end below the minimum.
        {100, 150, 160, 80},  {100, 150, 90, 90},
        // Crossed limits: whatever the two loops give.
        {180, 40, 100, 25},
        // Not finite: returned as it is rather than halved for ever.
        {80, 170, inf, inf},  {80, 170, -inf, -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " in " << c.low << ".." << c.high);
        Band band(c.low, c.high);
        EXPECT_DOUBLE_EQ(BpmLib::bpmGap(c.in), c.out);
    }
    Band band(80, 170);
    EXPECT_TRUE(std::isnan(BpmLib::bpmGap(std::nan(""))));
}
