// The part count through the C interface: a count beyond the limit is
// refused and leaves the parts, their layers and the current part as they
// were; counts within it still change the structure.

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
