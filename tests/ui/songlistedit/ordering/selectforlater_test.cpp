// The select-for-later tool: rows marked now, moved or copied later to the
// row the user selects.
#include "tests/ui/songlistedit/ordering/orderingtest.h"

using platform::Ref;

namespace {

// Exercises marking rows now and moving or copying them later to a selected row. A first mark
// starts a new collection and a further mark adds to it, with the marked entries and their row
// numbers kept side by side on the list. The later move works from those stored row numbers, takes
// the selected row as its target and leaves the marks in place, so the order of marking, selecting
// and moving matters.
class SelectForLater : public orderingtest::Fixture {
protected:
    QStringList marks() const
    {
        QStringList out;
        // The count bounds the marks, so setting it to 0 is enough to have none, as a later test
        // does.
        for (std::int64_t k = 0; k < list->sellater_c; ++k)
            out.append(list->sellater_[std::size_t(k)]->oso->titlevalue);
        return out;
    }
};

TEST_F(SelectForLater, MarksCollectEachEntryOnce)
{
    showTitles({"A", "B", "C", "D", "E"});
    selectRows({1, 3});
    list->SelLaterFirst();
    EXPECT_EQ(marks(), (QStringList{"B", "D"}));
    selectRows({0, 3});
    list->SelLater();
    EXPECT_EQ(marks(), (QStringList{"B", "D", "A"})) << "D is marked already";
    // The rows stand in the order of marking, not sorted: B at 1, D at 3, then A at 0.
    EXPECT_EQ(list->sellater_n, (std::vector<std::int64_t>{1, 3, 0}));
    EXPECT_EQ(selected(), (QStringList{"A", "D"})) << "marking leaves the selection";
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C", "D", "E"}));

    // A first mark starts again; with nothing selected there are none.
    selectRows({4});
    list->SelLaterFirst();
    EXPECT_EQ(marks(), QStringList{"E"});
    selectRows({});
    list->SelLaterFirst();
    EXPECT_EQ(list->sellater_c, 0);
}

TEST_F(SelectForLater, MarkedRowsMoveOrCopyToTheSelectedRow)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> marked, anchor;
        std::int64_t after, duplicate;
        QStringList rows;
        QStringList selection;
    };
    const Case cases[] = {
        {"move here", 0, {1, 3}, {4}, 0, 0, {"A", "C", "B", "D", "E"}, {"B", "D"}},
        {"move here after", 0, {0, 1}, {3}, 1, 0, {"C", "D", "A", "B", "E"}, {"A", "B"}},
        {"duplicate here", 0, {1, 3}, {4}, 0, 1, {"A", "B", "C", "D", "B", "D", "E"}, {"B", "D"}},
        {"no row selected: to the top", 0, {2, 4}, {}, 0, 0, {"C", "E", "A", "B", "D"}, {"C", "E"}},
        {"no row selected: below the locked rows", 1, {2, 4}, {}, 0, 0, {"A", "C", "E", "B", "D"}, {"C", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTitles({"A", "B", "C", "D", "E"});
        list->locked = c.locked;
        selectRows(c.marked);
        list->SelLaterFirst();
        const QList<Ref<plit>> before = entries();
        // The selection that made the marks is replaced by the target row. This also sets the
        // change count back to 0, so the one notice expected below comes from the move.
        selectRows(c.anchor);
        list->SelLaterMove(c.after, c.duplicate);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(selected(), c.selection);
        EXPECT_EQ(list->changes, 1);
        EXPECT_EQ(list->sellater_c, 2) << "the marks stay";
        if (c.duplicate == 1)
            for (const Ref<plit>& e : entries())
                if (list->Current->Selected.contains(playlist->itemvalue.indexOf(e)))
                    EXPECT_FALSE(before.contains(e)) << "the copies are new entries";
    }

    // Without marks nothing happens.
    showTitles({"A", "B"});
    list->sellater_c = 0;
    selectRows({1});
    list->SelLaterMove(0, 0);
    list->SelLaterMove(0, 1);
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_EQ(list->changes, 0);
}

TEST_F(SelectForLater, AMoveTakesTheRowsTheMarksHadNotTheirEntries)
{
    showTitles({"A", "B", "C", "D"});
    selectRows({1});
    list->SelLaterFirst();
    list->movedown(); // B is now row 2, C row 1
    selectRows({3});
    // The stored row is 1. The list reads A, C, B, D by now, so C is taken and put in front of D,
    // which happens to restore the first order.
    list->SelLaterMove(0, 0);
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C", "D"})) << "row 1 (now C) moved in front of D";
}

} // namespace
