// Views compared: whether two show the same thing, whether a view's browser
// selection changed since its last load (and what that resets), whether it
// picks anything at all; and the search memo's row of dictionaries.
#include "tests/ui/songlistedit/views/viewstest.h"

#include "platform/exceptions.h"

#include <functional>

using namespace viewstest;

namespace {

// The cases build views straight from playlists and picked-key dictionaries and question them
// directly, calling loaded() themselves where a baseline is needed. Compare and CompareLastBrowser
// answer 0 for the same and 1 for a difference, while nobrowser answers 1 once a key is picked.
// CompareLastBrowser also changes the view it is asked on, so the order of calls matters in that
// test. The last test needs no view: it stores and reads numbers in a dictmult by index and key.
class ViewCompare : public Fixture {};

TEST_F(ViewCompare, ViewsShowTheSameWhenPlaylistSearchAlbumSortAndBrowsersAgree)
{
    const Ref<plitli> party = named(QStringLiteral("Party"));
    const struct Case {
        const char* what;
        // Receives two views that are still equal and changes one or both, so the row's expected
        // result comes from this step alone.
        std::function<void(plitlivie& first, plitlivie& second)> differ;
        // Expected Compare results with second argument 0 and then 1. They part only for Rock and
        // Pop, where the search text is the sole difference.
        std::int64_t withSearch, ignoringSearch;
    } cases[] = {
        {"a view and its copy", [](plitlivie&, plitlivie&) {}, 0, 0},
        {"Rock and rock",
         [](plitlivie& x, plitlivie& y) {
             // Searches that differ only in letter case count as the same search.
             x.SearchString(QStringLiteral("Rock"));
             y.SearchString(QStringLiteral("rock"));
         },
         0, 0},
        {"Rock and Pop",
         [](plitlivie& x, plitlivie& y) {
             x.SearchString(QStringLiteral("Rock"));
             y.SearchString(QStringLiteral("Pop"));
         },
         1, 0},
        {"column 18 up and down",
         [](plitlivie& x, plitlivie& y) {
             // Both views sort by column 18, so the direction alone makes them differ.
             x.SortedColumn = y.SortedColumn = 18;
             y.SortDescending = true;
         },
         1, 1},
        {"another sort column", [](plitlivie&, plitlivie& y) { y.SortedColumn = 3; }, 1, 1},
        {"scroll positions and selected entries only",
         [](plitlivie& x, plitlivie& y) {
             x.scrollposition(40);
             y.HScrollposition = 9;
             y.Selected = pick({2});
         },
         0, 0},
        {"another playlist", [](plitlivie&, plitlivie& y) { y.playlist = named(QStringLiteral("Party")); }, 1, 1},
        {"two views without a playlist",
         [](plitlivie& x, plitlivie& y) { x.playlist = y.playlist = nullptr; }, 0, 0},
        {"the same album in two records",
         [](plitlivie& x, plitlivie& y) {
             x.Albumfilterval = albumFilter(QStringLiteral("Blue"), 8);
             y.Albumfilterval = albumFilter(QStringLiteral("Blue"), 8);
         },
         0, 0},
        {"an album filter against none",
         [](plitlivie& x, plitlivie&) { x.Albumfilterval = albumFilter(QStringLiteral("Blue"), 8); }, 1, 1},
        {"{5, 7} and {7, 5}",
         [](plitlivie& x, plitlivie& y) {
             x.browsel[1] = pick({5, 7});
             y.browsel[1] = pick({7, 5});
         },
         0, 0},
        {"{5} and {5, 7}",
         [](plitlivie& x, plitlivie& y) {
             // This row and the next put the extra key 7 on opposite sides, so checking that one
             // view's keys occur in the other is not enough.
             x.browsel[1] = pick({5});
             y.browsel[1] = pick({5, 7});
         },
         1, 1},
        {"{5, 7} and {5}",
         [](plitlivie& x, plitlivie& y) {
             x.browsel[2] = pick({5, 7});
             y.browsel[2] = pick({5});
         },
         1, 1},
        {"{5, 7} and {5, 9}",
         [](plitlivie& x, plitlivie& y) {
             // Both columns hold two keys, so equal counts must not pass for equal picks.
             x.browsel[0] = pick({5, 7});
             y.browsel[0] = pick({5, 9});
         },
         1, 1},
        {"nothing picked against one key", [](plitlivie&, plitlivie& y) { y.browsel[0] = pick({5}); }, 1, 1},
        {"one key against nothing picked", [](plitlivie& x, plitlivie&) { x.browsel[0] = pick({5}); }, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto first = New<plitlivie>(party);
        // Copied before differ runs, and made anew for each row so that no change carries over to
        // the next.
        const Ref<plitlivie> second = first->Duplicate();
        test.differ(*first, *second);
        EXPECT_EQ(first->Compare(second, 0), test.withSearch);
        EXPECT_EQ(second->Compare(first, 0), test.withSearch) << "either way round";
        EXPECT_EQ(first->Compare(second, 1), test.ignoringSearch);
    }
    EXPECT_THROW(New<plitlivie>(party)->Compare(nullptr, 1), platform::MissingObjectException);
}

TEST_F(ViewCompare, AChangedBrowserSinceTheLastLoadForgetsSelectionAndScroll)
{
    plitlivie view(named(QStringLiteral("Party")));
    view.browsel[1] = pick({5, 7});
    // Makes {5, 7} the baseline that CompareLastBrowser measures against.
    view.loaded();
    view.Selected = pick({3, 4});
    view.scrollposition(25);

    // The same keys picked anew, in another order: no change.
    view.browsel[1] = pick({7, 5});
    EXPECT_EQ(view.CompareLastBrowser(), 0);
    EXPECT_EQ(view.Selected, pick({3, 4}));
    EXPECT_EQ(view.scrollposition(), 25);

    // The column is now {5, 7, 9} against the baseline {5, 7}; the call reports 1, empties
    // Selected and takes the scroll from 25 to 0.
    view.browsel[1].insert(9, true);
    EXPECT_EQ(view.CompareLastBrowser(), 1);
    EXPECT_TRUE(view.Selected.isEmpty());
    EXPECT_EQ(view.scrollposition(), 0);
    // Selecting again shows that each call that finds a change clears the selection, since only
    // loaded() moves the baseline.
    view.Selected = pick({1});
    EXPECT_EQ(view.CompareLastBrowser(), 1) << "until the next load the baseline stays";
    EXPECT_TRUE(view.Selected.isEmpty());

    view.loaded();
    EXPECT_EQ(view.CompareLastBrowser(), 0);
    // The column has no keys left to walk, so the change shows only from the baseline's {5, 7, 9}.
    view.browsel[1].clear();
    EXPECT_EQ(view.CompareLastBrowser(), 1) << "a column emptied since the load";
}

TEST_F(ViewCompare, AViewPicksSomethingWhenAnyColumnHoldsAPickedKey)
{
    plitlivie view(named(QStringLiteral("Party")));
    EXPECT_EQ(view.nobrowser(nullptr), 0);
    // The key is present but its value is false, so a column that isn't empty doesn't yet count as
    // a pick.
    view.browsel[0] = Dict{{4, false}};
    EXPECT_EQ(view.nobrowser(nullptr), 0) << "a key that is not picked";
    // Column 0 still holds its unpicked key, so the check has to go on to later columns.
    view.browsel[2] = pick({6});
    EXPECT_EQ(view.nobrowser(nullptr), 1);
}

TEST_F(ViewCompare, TheSearchMemoHoldsIndependentDictionariesAndChecksItsIndexes)
{
    dictmult three(3);
    EXPECT_FALSE(three.hasKey(2, 57));
    EXPECT_THROW(three.hasKey(3, 57), platform::OutOfRangeException);
    EXPECT_THROW(three.hasKey(-1, 57), platform::OutOfRangeException);

    // With three arguments value stores, with two it reads. A stored 0 still counts as present, so
    // hasKey and not the number tells whether a key was stored.
    three.value(1, 57, 0);
    EXPECT_TRUE(three.hasKey(1, 57));
    EXPECT_EQ(three.value(1, 57), 0);
    EXPECT_FALSE(three.hasKey(0, 57)) << "each word's dictionary is its own";
    three.value(1, 57, 12);
    EXPECT_EQ(three.value(1, 57), 12) << "the second store wins";
    // Reading a key that was never stored throws instead of giving 0, so callers ask hasKey first.
    EXPECT_THROW(three.value(0, 57), platform::KeyNotFoundException);
    const auto sizes = [&three] {
        std::vector<qsizetype> out;
        for (const auto& d : three.dict)
            out.push_back(qsizetype(d.size()));
        return out;
    };
    const std::vector<qsizetype> before = sizes();
    EXPECT_THROW(three.value(3, 57, 1), platform::OutOfRangeException);
    EXPECT_THROW(three.value(-1, 57, 1), platform::OutOfRangeException);
    EXPECT_EQ(sizes(), before) << "a refused store changes nothing";
    // Key 57 was stored twice in dictionary 1, which leaves one entry there and none in its
    // neighbours.
    EXPECT_EQ(before, (std::vector<qsizetype>{0, 1, 0}));

    // A zero or negative count builds an empty row without throwing; even index 0 is then out of
    // range.
    for (const qsizetype count : {qsizetype(0), qsizetype(-2)}) {
        dictmult none(count);
        EXPECT_TRUE(none.dict.empty()) << count;
        EXPECT_THROW(none.hasKey(0, 1), platform::OutOfRangeException) << count;
        EXPECT_THROW(none.value(0, 1), platform::OutOfRangeException) << count;
        EXPECT_THROW(none.value(0, 1, 1), platform::OutOfRangeException) << count;
    }
}

} // namespace
