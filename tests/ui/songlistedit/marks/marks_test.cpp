// Marking the songs of the selected rows, their colour codes and a row's
// star rating: marks and ratings belong to the song, colour codes to the
// entry; a song on several selected rows is decided once.
#include "tests/ui/songlist/edittest.h"

#include "model/songs/bpmratingdict.h"

using namespace edittest;
using platform::Ref;

namespace {

class ListMarks : public EditFixture {
protected:
    std::vector<std::int64_t> marks() const { return marksOf(*list); }
    std::vector<std::int64_t> colours() const
    {
        std::vector<std::int64_t> out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out.push_back(list->plit(row)->ColorIndex);
        return out;
    }
};

using Values = std::vector<std::int64_t>;

TEST_F(ListMarks, MarkingSetsOrTogglesTheStyleOfEachSelectedSongOnce)
{
    struct Case {
        const char* what;
        Values before;
        std::vector<std::int64_t> selection;
        std::int64_t style, mode;
        Values after;
    };
    const Case cases[] = {
        {"setting keeps underlined songs underlined", {3, 3, 3, 0}, {0, 1, 2}, 3, 0, {3, 3, 3, 0}},
        {"toggling clears underlined songs", {3, 3, 3, 0}, {0, 1, 2}, 3, 1, {0, 0, 0, 0}},
        {"toggling a mixed selection", {3, 0, 5, 0}, {0, 1, 2}, 3, 1, {0, 3, 3, 0}},
        {"setting replaces another style", {5, 0, 0, 0}, {0, 1}, 9, 0, {9, 9, 0, 0}},
        {"unselected rows keep their style", {1, 2, 3, 4}, {2}, 10, 0, {1, 2, 10, 4}},
        {"no selection changes nothing", {1, 2, 3, 4}, {}, 6, 1, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"A", "B", "C", "D"});
        for (std::size_t row = 0; row < c.before.size(); ++row)
            playlist->itemvalue[qsizetype(row)]->oso->markedas = c.before[row];
        select(c.selection);
        list->SetMarkedAs(c.style, c.mode);
        EXPECT_EQ(marks(), c.after);
    }
}

TEST_F(ListMarks, ASongOnTwoSelectedRowsIsToggledOnce)
{
    show({"A", "B", "C"});
    // Rows 0 and 2 are entries of one song, which is underlined.
    playlist->itemvalue[2] = platform::New<plit>(playlist->itemvalue[0]->oso);
    playlist->itemvalue[0]->oso->markedas = 3;
    list->Load(-1);
    select({0, 1, 2});
    list->SetMarkedAs(3, 1);
    EXPECT_EQ(marks(), (Values{0, 3, 0})) << "the shared song ends at None, not back at Underline";

    // Songs outside the library carry no library number of their own (0,
    // like the first library song): each is still marked.
    for (const Ref<plit>& e : playlist->itemvalue)
        e->oso->LibraryUniqueID = 0;
    list->SetMarkedAs(6, 0);
    EXPECT_EQ(marks(), (Values{6, 6, 6}));
}

TEST_F(ListMarks, ColourCodesGoToTheSelectedEntriesCountedFromOne)
{
    struct Case {
        std::int64_t code;
        std::int64_t stored;
    };
    const Case cases[] = {{0, 1}, {5, 6}, {-1, 0}, {-2, 0}, {-40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        show({"A", "B", "C"});
        playlist->itemvalue[0]->ColorIndex = 3;
        select({1, 2});
        list->SetColor(c.code);
        EXPECT_EQ(colours(), (Values{3, c.stored, c.stored}));
    }

    // The colour code is the entry's: another entry of the same song keeps
    // its own.
    show({"A", "B"});
    playlist->itemvalue[1] = platform::New<plit>(playlist->itemvalue[0]->oso);
    list->Load(-1);
    select({0});
    list->SetColor(2);
    EXPECT_EQ(colours(), (Values{3, 0}));

    show({});
    EXPECT_NO_THROW(list->SetColor(2)) << "an empty list has nothing to colour";
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_TRUE(playlist->itemvalue.isEmpty()) << "and the playlist gains nothing";
}

TEST_F(ListMarks, AStarRatingGoesToTheSongOfTheGivenRowOnly)
{
    show({"A", "B", "C"});
    for (const Ref<plit>& e : playlist->itemvalue)
        e->oso->Rating = 40;
    list->Selected(0, true, true);
    list->Selected(1, true, true);

    list->SetSelectedStarRating(3, 1);
    EXPECT_EQ(playlist->itemvalue[1]->oso->Rating, 60);
    EXPECT_EQ(playlist->itemvalue[0]->oso->Rating, 40) << "another selected row keeps its rating";
    EXPECT_EQ(playlist->itemvalue[2]->oso->Rating, 40);
    EXPECT_TRUE(playlist->itemvalue[1]->oso->ModifiedInZembrio);
    const Ref<BPMRatingCon> stored = BPMRatingDict::Lookup(BPMRatingDict::Key(QStringLiteral("B"), QString(), QString()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rating, 60) << "the hand-given ratings keep it too";

    list->SetSelectedStarRating(0, 1);
    EXPECT_EQ(playlist->itemvalue[1]->oso->Rating, 0);
    list->SetSelectedStarRating(2, 7);
    EXPECT_EQ(playlist->itemvalue[1]->oso->Rating, 0) << "a row without an entry changes nothing";

    // With no row selected nothing changes.
    list->ClearSelection();
    list->UnSelectAll();
    list->SetSelectedStarRating(5, 2);
    EXPECT_EQ(playlist->itemvalue[2]->oso->Rating, 40);
}

} // namespace
