// Drags of song-list rows by QTest mouse input on the canvas: inside a list
// they reorder it (Option copies), a sorted list neither shows the reorder
// line nor moves; between lists library rows go in as copies at the drop
// row, main playlist and requests box move rows to each other unless Option
// is held; nothing lands above the locked rows; a drag resting near an edge
// scrolls the list on the clock's ticks.
#include "dragtest.h"

#include "base/values/tagmo.h"

namespace dragtest {
namespace {

class SongListDrags : public Fixture {};

TEST_F(SongListDrags, RowsDraggedInsideAListMoveOrAreCopiedUnlessTheListIsSorted)
{
    const struct Case {
        const char* what;
        bool sortedByArtist;
        bool option;
        bool line;
        QStringList rowsAfter;
        QStringList selectedAfter;
        QStringList playlistAfter;
    } cases[] = {
        {"a move", false, false, true, {"A", "C", "B", "D", "E", "F"}, {"B", "D"}, {"A", "C", "B", "D", "E", "F"}},
        {"copies with Option",
         false,
         true,
         true,
         {"A", "B", "C", "D", "B", "D", "E", "F"},
         {"B", "D"},
         {"A", "B", "C", "D", "B", "D", "E", "F"}},
        // Sorted by artist the rows stand F to A; rows 1 and 3 are E and C.
        {"sorted by artist", true, false, false, {"F", "E", "D", "C", "B", "A"}, {"E", "C"},
         {"A", "B", "C", "D", "E", "F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeLists({}, {"A", "B", "C", "D", "E", "F"}, {});
        for (const Ref<plit>& e : mainPlaylist->itemvalue)
            e->oso->artist(QStringLiteral("Artist ") + QChar(u'Z' - (e->oso->titlevalue.at(0).unicode() - u'A')));
        const Ref<DragList> list = mainList;
        if (c.sortedByArtist)
            list->bSortedColumn(tagmo::TagStringToIndex(QStringLiteral("Artist")));
        const QList<Ref<plit>> before = mainPlaylist->itemvalue;
        select(list, {1, 3});

        if (c.line && !c.option) {
            // On the way, over row 5: the line stands clear of the selection.
            startDrag(list, 1, rowPoint(list, 5));
            EXPECT_TRUE(lineAt(list, 5));
            EXPECT_TRUE(guitest::saveScreen("ui-songlist-edit", "reorder-line", canvas->canvas()->grab().toImage()));
            moveTo(rowPoint(list, 4) + QPoint(0, 2));
            moveTo(rowPoint(list, 4));
            EXPECT_FALSE(lineAt(list, 5)) << "the line follows the pointer";
        } else {
            startDrag(list, 1, rowPoint(list, 4));
        }
        EXPECT_EQ(list->ShowDropRow, c.line);
        EXPECT_EQ(lineAt(list, 4), c.line) << "the reorder line before row 4";
        drop(rowPoint(list, 4), c.option);

        EXPECT_EQ(rows(list), c.rowsAfter);
        EXPECT_EQ(selected(list), c.selectedAfter);
        EXPECT_EQ(titles(mainPlaylist->itemvalue), c.playlistAfter);
        EXPECT_FALSE(lineAt(list, 4)) << "the line goes with the drop";
        if (c.option) {
            EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{4, 5})) << "the copies are selected";
            for (const std::int64_t row : {4, 5})
                EXPECT_FALSE(before.contains(list->plit(row))) << "a copy, not a shared entry: " << row;
        }
        fresh();
    }
}

TEST_F(SongListDrags, RowsDroppedOnAnotherListGoInAtTheDropRowAndMoveOnlyBetweenPlaylistAndRequests)
{
    const struct Case {
        const char* what;
        char from;  // 'l' library, 'm' main playlist, 'r' requests box
        char to;
        bool option;
        QStringList libraryAfter, mainAfter, requestsAfter;
    } cases[] = {
        {"library rows stay in the library", 'l', 'm', false,
         {"L0", "L1", "L2"}, {"M0", "L0", "L1", "M1", "M2"}, {"R0"}},
        {"playlist rows leave for the requests", 'm', 'r', false,
         {"L0", "L1", "L2"}, {"M2"}, {"M0", "M1", "R0"}},
        {"with Option they stay", 'm', 'r', true,
         {"L0", "L1", "L2"}, {"M0", "M1", "M2"}, {"M0", "M1", "R0"}},
        {"requests leave for the playlist", 'r', 'm', false,
         {"L0", "L1", "L2"}, {"M0", "R0", "M1", "M2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeLists({"L0", "L1", "L2"}, {"M0", "M1", "M2"}, {"R0"});
        const auto pick = [&](char which) { return which == 'l' ? library : which == 'm' ? mainList : requests; };
        const Ref<DragList> from = pick(c.from);
        const Ref<DragList> to = pick(c.to);
        const QList<Ref<plit>> libraryEntries = tabmodule::libraryPlaylist()->itemvalue;
        select(from, from == requests ? std::vector<std::int64_t>{0} : std::vector<std::int64_t>{0, 1});

        startDrag(from, 0, rowPoint(to, to == requests ? 0 : 1));
        EXPECT_EQ(to->DropRow, to == requests ? 0 : 1);
        drop(rowPoint(to, to == requests ? 0 : 1), c.option);

        EXPECT_EQ(rows(library), c.libraryAfter);
        EXPECT_EQ(rows(mainList), c.mainAfter);
        EXPECT_EQ(rows(requests), c.requestsAfter);
        EXPECT_EQ(tabmodule::libraryPlaylist()->itemvalue, libraryEntries) << "the library's own entries";
        if (c.from == 'l') {
            EXPECT_NE(mainList->plit(1), libraryEntries[0]) << "the playlist holds a copy";
            EXPECT_EQ(mainList->plit(1)->oso, libraryEntries[0]->oso) << "of the library's song";
        }
        EXPECT_EQ(to->DropRow, -1);
        EXPECT_EQ(to->LastDropRow, -2);
        fresh();
    }
}

TEST_F(SongListDrags, NothingLandsAboveTheLockedRowsAndLockedRowsReorderOnlyAsCopies)
{
    makeLists({"L0"}, {"M0", "M1", "M2", "M3"}, {});
    mainList->locked = 2;

    // Library rows dropped on row 0, above the two locked rows, land at 2.
    select(library, {0});
    startDrag(library, 0, rowPoint(mainList, 0));
    drop(rowPoint(mainList, 0));
    EXPECT_EQ(rows(mainList), (QStringList{"M0", "M1", "L0", "M2", "M3"}));

    // Locked rows dragged in their list show the line only while Option is
    // down; without it they do not move.
    select(mainList, {0, 1});
    startDrag(mainList, 0, rowPoint(mainList, 4));
    EXPECT_FALSE(mainList->ShowDropRow);
    EXPECT_FALSE(lineAt(mainList, 4));
    QTest::keyPress(canvas->canvas(), Qt::Key_Alt, Qt::AltModifier);
    moveTo(rowPoint(mainList, 4) + QPoint(0, 2));
    EXPECT_TRUE(mainList->ShowDropRow);
    EXPECT_TRUE(lineAt(mainList, 4));
    QTest::keyRelease(canvas->canvas(), Qt::Key_Alt, {});
    moveTo(rowPoint(mainList, 4));
    EXPECT_FALSE(mainList->ShowDropRow);
    drop(rowPoint(mainList, 4));
    EXPECT_EQ(rows(mainList), (QStringList{"M0", "M1", "L0", "M2", "M3"}));
}

TEST_F(SongListDrags, ADragRestingNearAnEdgeScrollsOnTheTicks)
{
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("S%1").arg(i);
    makeLists({}, many, {});
    const std::int64_t height = mainList->Height();
    ASSERT_EQ(height, listHeight);
    // The pointer rests at that list y for so many ticks; the window's
    // poll repeats the drag at every tick while the button stays down.
    const auto restAt = [&](std::int64_t y, std::int64_t ticks) {
        const QPoint p = point(mainList, 40, y);
        moveTo(p);
        for (std::int64_t t = 0; t < ticks; ++t) {
            clock.advanceTicks(1);
            canvas->Event_DMouseDragRepeat(p.x(), p.y());
        }
    };
    select(mainList, {0});
    startDrag(mainList, 0, rowPoint(mainList, 2));
    EXPECT_EQ(mainList->ScrollPosition(), 0);

    // 2 pixels above the bottom edge: nothing for 40 ticks, then a row,
    // then a row every 9 ticks.
    restAt(height - 2, 40);
    EXPECT_EQ(mainList->ScrollPosition(), 0) << "not before the pointer rested 40 ticks";
    restAt(height - 2, 1);
    EXPECT_EQ(mainList->ScrollPosition(), 1);
    restAt(height - 2, 8);
    EXPECT_EQ(mainList->ScrollPosition(), 1) << "at most once in 9 ticks";
    restAt(height - 2, 1);
    EXPECT_EQ(mainList->ScrollPosition(), 2);
    // 19 pixels below the edge: 5 rows a step, and the drop row follows.
    restAt(height + 19, 10);
    EXPECT_EQ(mainList->ScrollPosition(), 7);
    EXPECT_EQ(mainList->DropRow, (height + 19) / lineHeight + 7);

    // Back in the middle the wait starts anew; at the top edge of a list at
    // its top nothing scrolls.
    restAt(height / 2, 2);
    EXPECT_EQ(mainList->autoscrollticksinit, 0);
    mainList->ScrollPosition(true, 0);
    restAt(1, 60);
    EXPECT_EQ(mainList->ScrollPosition(), 0);
    drop(point(mainList, 40, 1));
}

} // namespace
} // namespace dragtest
