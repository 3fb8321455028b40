// The sort helper: items ordered by key B and then key C, equal keys keeping
// the order added; text and pool keys ignoring letter case; absent kinds;
// a missing key leaving the items as they were.
#include "model/songs/dcst.h"
#include "platform/exceptions.h"
#include "ui/lists/sorting/intgroup.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using Items = std::vector<std::int64_t>;

namespace {

// Only the items are filled in. The tests add the keys separately, and a key belongs to the item
// added at the same index.
intgroup group(const Items& items)
{
    intgroup g;
    for (std::int64_t item : items)
        g.Add(item);
    return g;
}

} // namespace

TEST(IntGroup, OrdersByKeyBThenKeyCKeepingTheOrderAddedForTies)
{
    // The modes name the kind of key: 0 reads the numbers, 2 the texts, and -1 means there is no
    // key. A case fills just the lists its modes read, apart from those that show a key being
    // ignored.
    struct Case {
        const char* name;
        Items items;
        std::vector<double> floatB;
        QStringList textB;
        std::int64_t modeB;
        QStringList textC;
        std::vector<double> floatC;
        std::int64_t modeC;
        bool single;
        Items expected;
    };
    // In "numbers then texts" item 2 comes first with number 0. Items 0, 1 and 3 tie on 1 and are
    // ordered by z, a, a, giving 1, 3, 0. With sortSingle the texts are ignored and the tie stays
    // 0, 1, 3. Without a usable key B nothing moves, even where key C would reverse the items.
    const std::vector<Case> cases = {
        {"numbers", {10, 11, 12, 13}, {3, 1, 3, 2}, {}, 0, {}, {}, -1, false, {11, 13, 10, 12}},
        {"texts fall together whatever their case", {0, 1, 2, 3}, {}, {"b", "A", "a", "B"}, 2, {}, {}, -1, false,
         {1, 2, 0, 3}},
        {"numbers then texts", {0, 1, 2, 3}, {1, 1, 0, 1}, {}, 0, {"z", "a", "m", "a"}, {}, 2, false, {2, 1, 3, 0}},
        {"numbers alone", {0, 1, 2, 3}, {1, 1, 0, 1}, {}, 0, {"z", "a", "m", "a"}, {}, 2, true, {2, 0, 1, 3}},
        {"key C of an absent kind", {0, 1, 2, 3}, {1, 1, 0, 1}, {}, 0, {}, {}, -1, false, {2, 0, 1, 3}},
        {"key B absent", {5, 4, 3}, {}, {}, -1, {"c", "b", "a"}, {}, 2, false, {5, 4, 3}},
        {"key B of an unknown kind", {5, 4, 3}, {3, 2, 1}, {}, 7, {}, {}, -1, false, {5, 4, 3}},
        {"case-blind buckets ordered inside by key C", {0, 1, 2, 3}, {}, {"b", "A", "B", "a"}, 2, {}, {4, 3, 2, 1},
         0, false, {3, 1, 2, 0}},
        {"no items", {}, {}, {}, 0, {}, {}, 2, false, {}},
        {"one item", {9}, {4}, {}, 0, {}, {}, -1, false, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        intgroup g = group(c.items);
        for (double key : c.floatB)
            g.AddD1(key);
        for (const QString& key : c.textB)
            g.AddS1(key);
        for (const QString& key : c.textC)
            g.AddS2(key);
        for (double key : c.floatC)
            g.AddD2(key);
        g.sortModeB = c.modeB;
        g.SortModec = c.modeC;
        if (c.single)
            g.sortSingle();
        else
            g.sort();
        EXPECT_EQ(g.int_, c.expected);
        // ubound is the last index, so it is -1 when there are no items.
        EXPECT_EQ(g.ubound(), std::int64_t(c.expected.size()) - 1);
    }
}

TEST(IntGroup, PoolKeysOrderByThePoolTextsAndEmptyTextsComeFirst)
{
    dcst::Init();
    // Beta is entered before Alpha, and two before one, so sorting by order of entry instead of by
    // text would fail below.
    const std::int64_t beta = dcst::set(1, QStringLiteral("beta"));
    const std::int64_t alpha = dcst::set(1, QStringLiteral("Alpha"));
    const std::int64_t two = dcst::set(2, QStringLiteral("two"));
    const std::int64_t one = dcst::set(2, QStringLiteral("one"));

    // Index 0 and an index past the pool read as empty text: each its own
    // group, both before every text.
    intgroup g = group({0, 1, 2, 3, 4, 5});
    for (std::int64_t key : {beta, alpha, std::int64_t(0), beta, std::int64_t(999), alpha})
        g.AddN1(key);
    for (std::int64_t key : {one, two, one, two, one, one})
        g.AddN2(key);
    g.sortModeB = 1;
    // Mode 1 reads the keys as indexes into a pool, and keyB and keyC say which pool: 1 for key B
    // and 2 for key C.
    g.keyB = 1;
    g.SortModec = 1;
    g.keyC = 2;
    g.sort();
    ASSERT_EQ(g.int_.size(), 6u);
    const Items empties(g.int_.begin(), g.int_.begin() + 2);
    // Items 2 and 4 both read as empty text but form separate groups, so the order added does not
    // settle which comes first and either order is accepted.
    EXPECT_TRUE((empties == Items{2, 4} || empties == Items{4, 2}));
    // Alpha holds items 1 and 5 with second keys two and one, which gives 5, 1. Beta holds items 0
    // and 3 with one and two, which gives 0, 3.
    EXPECT_EQ(Items(g.int_.begin() + 2, g.int_.end()), (Items{5, 1, 0, 3}));
    // The keys stay in the order the items were added.
    EXPECT_EQ(g.intb, (std::vector<std::int64_t>{beta, alpha, 0, beta, 999, alpha}));
    EXPECT_EQ(g.intc, (std::vector<std::int64_t>{one, two, one, two, one, one}));
}

TEST(IntGroup, AMissingKeyFailsAndLeavesTheItemsInTheirOrder)
{
    // The first round gives key B two keys for three items. The second completes key B but gives
    // key C only one.
    for (std::int64_t modeC : {-1, 0}) {
        SCOPED_TRACE(modeC);
        intgroup g = group({7, 6, 5});
        g.AddD1(3);
        g.AddD1(2);
        if (modeC == -1) {
            g.sortModeB = 0;
        } else {
            g.AddD1(1);
            g.AddD2(1);
            g.SortModec = 0;
        }
        EXPECT_THROW(g.sort(), platform::OutOfRangeException);
        // Complete B keys 3, 2, 1 would order the items 5, 6, 7. Finding 7, 6, 5 shows that
        // nothing is written back before a short key C is noticed.
        EXPECT_EQ(g.int_, (Items{7, 6, 5}));
    }
}
