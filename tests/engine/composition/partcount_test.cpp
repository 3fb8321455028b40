// The part and layer counts through the C interface: a count beyond its
// limit is refused and leaves the parts, their layers and the current part as
// they were; counts within it still change the structure.

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "vorta.h"

namespace {

struct Structure {
    std::vector<void*> pairs;
    std::vector<void*> layers; // layer 0 and 1 of each part's first half
    int currentPart = -1;
};

Structure structureOf(compLayer* comp)
{
    Structure s;
    for (int part = 0; compLayer_getptr(comp, 0, part, 2, 0) != nullptr; ++part) {
        s.pairs.push_back(compLayer_getptr(comp, 0, part, 2, 0));
        s.layers.push_back(compLayer_getptr(comp, 1, part, 0, 0));
        s.layers.push_back(compLayer_getptr(comp, 1, part, 1, 0));
    }
    s.currentPart = compLayer_getint(comp, 1, 0, 0, 0);
    return s;
}

// The layer objects of both halves of a part, half 0's first.
std::vector<void*> layersOf(compLayer* comp, int part)
{
    std::vector<void*> layers;
    for (int half = 0; half < 2; ++half)
        for (int i = 0; compLayer_getptr(comp, 1, part, i, half) != nullptr; ++i)
            layers.push_back(compLayer_getptr(comp, 1, part, i, half));
    return layers;
}

} // namespace

TEST(CompositionPartCount, ACountAboveTheLimitIsRefusedAndChangesNothing)
{
    compLayer* comp = compLayer_new(2, 44100);
    ASSERT_EQ(compLayer_setint(comp, 0, 0, 0, 3), 0);
    compLayer_setint(comp, 3, 1, 0, 2); // part 1 has two layers
    compLayer_setint(comp, 1, 0, 0, 2); // part 2 is current
    const Structure before = structureOf(comp);
    ASSERT_EQ(before.pairs.size(), 3u);
    ASSERT_NE(before.layers[3], nullptr);
    ASSERT_EQ(before.currentPart, 2);

    for (int count : {VORTA_COMPOSITION_MAX_PARTS + 1, 100000, INT_MAX}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(compLayer_setint(comp, 0, 0, 0, count), -1);
        const Structure after = structureOf(comp);
        EXPECT_EQ(after.pairs, before.pairs);
        EXPECT_EQ(after.layers, before.layers);
        EXPECT_EQ(after.currentPart, 2);
    }

    // Within the limit the count still grows and shrinks the parts.
    EXPECT_EQ(compLayer_setint(comp, 0, 0, 0, 5), 0);
    EXPECT_EQ(structureOf(comp).pairs.size(), 5u);
    EXPECT_EQ(compLayer_setint(comp, 0, 0, 0, 2), 0);
    const Structure shrunk = structureOf(comp);
    ASSERT_EQ(shrunk.pairs.size(), 2u);
    EXPECT_EQ(shrunk.pairs[1], before.pairs[1]);
    EXPECT_EQ(shrunk.currentPart, 0) << "the current part was cut off";
    compLayer_delete(comp);
}

TEST(CompositionLayerCount, ACountAboveTheLimitIsRefusedAndTheLimitItselfIsTaken)
{
    compLayer* comp = compLayer_new(2, 44100);
    ASSERT_EQ(compLayer_setint(comp, 0, 0, 0, 2), 0);
    ASSERT_EQ(compLayer_setint(comp, 3, 1, 0, 3), 0);
    const std::vector<void*> before = layersOf(comp, 1);
    ASSERT_EQ(before.size(), 6u);

    for (int count : {VORTA_COMPOSITION_MAX_LAYERS + 1, 10000000, INT_MAX}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(compLayer_setint(comp, 3, 1, 0, count), -1);
        EXPECT_EQ(layersOf(comp, 1), before);
    }

    // The limit itself is taken in both halves, keeping the layers there were.
    EXPECT_EQ(compLayer_setint(comp, 3, 1, 0, VORTA_COMPOSITION_MAX_LAYERS), 0);
    const std::vector<void*> full = layersOf(comp, 1);
    ASSERT_EQ(full.size(), 2u * VORTA_COMPOSITION_MAX_LAYERS);
    EXPECT_EQ(full[2], before[2]);
    EXPECT_EQ(full[VORTA_COMPOSITION_MAX_LAYERS + 2], before[5]);
    // No layers at all is the lower end; part 0 was never touched.
    EXPECT_EQ(compLayer_setint(comp, 3, 1, 0, 0), 0);
    EXPECT_TRUE(layersOf(comp, 1).empty());
    EXPECT_TRUE(layersOf(comp, 0).empty());
    compLayer_delete(comp);
}
