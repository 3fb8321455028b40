// Copies of rows and duplicate files in a song list: duplicating the
// selection below the locked rows, replacing shared occurrences of one entry
// object by copies, and removing the rows whose file stands again further
// down, with the undo states and the change notice around each edit.
#include "tests/ui/songlist/edittest.h"

using namespace edittest;
using platform::Ref;

namespace {

// Each test fills the list through show, makes one edit and compares the resulting rows with
// literal expectations, mostly by title. Because a copy has the same title as its source,
// entries() supplies the plit objects themselves, which tell a new entry from an old one.
// UndoStateClear runs before the edit wherever undo states are counted, so the count reflects that
// edit and not the setup.
class ListDuplicates : public EditFixture {
protected:
    // The entry objects of the rows, in row order.
    std::vector<Ref<plit>> entries() const
    {
        std::vector<Ref<plit>> out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out.push_back(list->plit(row));
        return out;
    }
};

TEST_F(ListDuplicates, DuplicatingTheSelectionInsertsCopiesAfterItsLastRow)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> selection;
        QStringList rows, selected;
        // Rows that hold copies rather than the entries shown before.
        std::vector<std::int64_t> copies;
    };
    // In the first case the last selected row is 3, so the copies go in at rows 4 and 5 and the
    // old row 4 moves down to 6. With three locked rows and rows 0 and 1 selected, the place after
    // the selection would be row 2, which is locked, so the copies start at row 3.
    const Case cases[] = {
        {"rows 1 and 3 of five", 0, {1, 3}, {"0", "1", "2", "3", "1", "3", "4"}, {"1", "3"}, {4, 5}},
        {"the last row", 0, {4}, {"0", "1", "2", "3", "4", "4"}, {"4"}, {5}},
        {"inside three locked rows: at the first unlocked row", 3, {0, 1}, {"0", "1", "2", "0", "1", "3", "4"},
         {"0", "1"}, {3, 4}},
        {"no row selected: nothing goes in", 0, {}, {"0", "1", "2", "3", "4"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"0", "1", "2", "3", "4"});
        list->UndoStateClear();
        list->locked = c.locked;
        list->changes = 0;
        // Taken before the edit, since the check below looks for each copy among these objects and
        // must not find it.
        const std::vector<Ref<plit>> before = entries();
        select(c.selection);
        list->DuplicateSelection();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(selected(), c.selected) << "the copies are selected, the rows they come from are not";
        const std::vector<Ref<plit>> after = entries();
        for (const std::int64_t row : c.copies) {
            const Ref<plit>& copy = after[std::size_t(row)];
            EXPECT_FALSE(std::count(before.begin(), before.end(), copy)) << row << " is a new entry";
            // Selected holds what VisibleItem gives for a row, not the row number. This check ties
            // the selection to the copies, which the title comparison cannot do.
            EXPECT_TRUE(list->Current->Selected.contains(list->VisibleItem[std::size_t(row)])) << row;
        }
        // Also an empty duplication stores the states and announces itself.
        EXPECT_EQ(list->changes, 1);
        // One state remains after UndoStateClear, so a count of 2 means the edit added one.
        EXPECT_EQ(list->UndoState.size(), 2u);
    }
}

TEST_F(ListDuplicates, ACopyIsItsOwnEntryOfTheSameSong)
{
    show({"A", "B"});
    const Ref<plit> original = list->plit(1);
    // Distinctive values set before duplicating, so that equal defaults cannot pass for values
    // carried over.
    original->UniqueID = 77;
    original->ColorIndex = 4;
    select({1});
    list->DuplicateSelection();
    ASSERT_EQ(list->ListCount(), 3);
    const Ref<plit> copy = list->plit(2);
    EXPECT_NE(copy, original);
    // Both entries refer to one song object, so a change to the song shows in both rows.
    EXPECT_EQ(copy->oso, original->oso);
    EXPECT_EQ(copy->UniqueID, 77) << "a copy keeps the identifier it was made from";
    EXPECT_EQ(copy->ColorIndex, 4);
    EXPECT_EQ(list->plit(1), original);

    // Undo brings the two rows back.
    list->UndoStateLoad(false);
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
}

TEST_F(ListDuplicates, DuplicatingAnEmptyListDoesNothing)
{
    show({});
    list->UndoStateClear();
    list->DuplicateSelection();
    EXPECT_EQ(list->ListCount(), 0);
    // Unlike an empty selection in a filled list, which still counts one change and a second undo
    // state, an empty list leaves both untouched.
    EXPECT_EQ(list->changes, 0);
    EXPECT_EQ(list->UndoState.size(), 1u);
}

TEST_F(ListDuplicates, AnEntryStandingInRowsIsReplacedThereByCopies)
{
    show({"A", "B", "C"});
    // Rows 0 and 2 hold one object; row 1 a different entry of the same song.
    const Ref<plit> shared = playlist->itemvalue[0];
    playlist->itemvalue[2] = shared;
    // Same song but a separate entry object, so matching by song instead of by entry would wrongly
    // replace row 1.
    const Ref<plit> sameSong = platform::New<plit>(shared->oso);
    playlist->itemvalue[1] = sameSong;
    // The playlist was altered directly, so the list is loaded again before the counters are
    // reset.
    list->Load(-1);
    list->UndoStateClear();
    list->changes = 0;

    list->DuplicateItemIfAlready(shared);
    const std::vector<Ref<plit>> after = entries();
    EXPECT_NE(after[0], shared);
    EXPECT_NE(after[2], shared);
    EXPECT_NE(after[0], after[2]) << "each row has a copy of its own";
    EXPECT_EQ(after[0]->oso, shared->oso);
    EXPECT_EQ(after[1], sameSong) << "another entry of the same song is not touched";
    EXPECT_EQ(rows(), (QStringList{"A", "A", "A"}));
    EXPECT_EQ(list->changes, 0) << "no notice";
    EXPECT_EQ(list->UndoState.size(), 1u) << "no undo state";

    // An entry in no row changes nothing.
    list->DuplicateItemIfAlready(shared);
    // Compares objects, not titles: replacing the rows with fresh copies again would fail here.
    EXPECT_EQ(entries(), after);
}

TEST_F(ListDuplicates, RemovingDuplicatesKeepsTheLowestRowOfEachFile)
{
    struct Case {
        const char* what;
        // Per row: the title, and the path of its file when not its own.
        std::vector<std::pair<const char*, const char*>> rows;
        QStringList left;
        int changes;
    };
    // In the first case rows 2, 5 and 9 share a path, so 2 and 5 go and 9 stays. However many rows
    // go, one call gives one change notice.
    const Case cases[] = {
        {"one file in rows 2, 5 and 9",
         {{"0", ""}, {"1", ""}, {"2", "/x/same.mp3"}, {"3", ""}, {"4", ""}, {"5", "/x/same.mp3"}, {"6", ""},
          {"7", ""}, {"8", ""}, {"9", "/x/same.mp3"}},
         {"0", "1", "3", "4", "6", "7", "8", "9"},
         1},
        {"two files, each twice", {{"a", "/p"}, {"b", "/q"}, {"c", "/p"}, {"d", "/q"}}, {"c", "d"}, 1},
        {"paths differing in letter case are two files", {{"A", "/m/A.mp3"}, {"a", "/m/a.mp3"}}, {"A", "a"}, 0},
        {"one name in two folders is two files", {{"1", "/one/x.mp3"}, {"2", "/two/x.mp3"}, {"3", "/one/x.mp3"}},
         {"2", "3"}, 1},
        {"no duplicates: no edit at all", {{"A", ""}, {"B", ""}}, {"A", "B"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList titles;
        for (const auto& [title, path] : c.rows)
            titles.append(QString::fromUtf8(title));
        show(titles);
        // An empty path leaves the song's file as show set it up.
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            if (*c.rows[row].second)
                list->plit(std::int64_t(row))->oso->path(QString::fromUtf8(c.rows[row].second));
        list->UndoStateClear();
        list->changes = 0;
        list->RemoveDuplicates(1);
        EXPECT_EQ(rows(), c.left);
        EXPECT_EQ(list->changes, c.changes);
        EXPECT_EQ(list->UndoState.size(), c.changes ? 2u : 1u) << "undo states only around a removal";
    }
}

TEST_F(ListDuplicates, RemovingDuplicatesLeavesTheLockedRowsAndEitherModeReadsThePath)
{
    for (const std::int64_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        show({"0", "1", "2", "3"});
        // Rows 0, 2 and 3 share a file. Row 3 is the lowest and stays, row 2 goes, and row 0
        // survives only through the lock.
        for (const std::int64_t row : {0, 2, 3})
            list->plit(row)->oso->path(QStringLiteral("/x/same.mp3"));
        list->locked = 1;
        list->RemoveDuplicates(mode);
        EXPECT_EQ(rows(), (QStringList{"0", "1", "3"})) << "the locked row 0 stays";
        // The next pass reuses the same list, so the lock is lifted before show fills it again.
        list->locked = 0;
    }
}

} // namespace
