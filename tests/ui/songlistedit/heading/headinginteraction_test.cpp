// The heading driven by QTest on the canvas: separators dragged with the
// neighbour giving way and the 45-pixel minimum, clicks cycling the sort of
// the list through ascending, descending and unsorted, the end button, the
// secondary click sizing the columns and the resize pointer.
#include "headingtest.h"

#include "base/values/tagmo.h"
#include "ui/kit/host/pgui.h"

#include <gtest/gtest.h>

namespace {

using HeadingInteraction = headingtest::Fixture;

TEST_F(HeadingInteraction, ADraggedSeparatorResizesItsColumnWithinTheHeading)
{
    struct Case {
        const char* name;
        bool scrolls;
        std::int64_t from;
        std::initializer_list<std::int64_t> through;
        std::vector<std::int64_t> widths;
    };
    const Case cases[] = {
        // The neighbour gives up what does not fit left of the button.
        {"first edge +100", false, 100, {150, 200}, {200, 82, 100}},
        {"first edge +150", false, 100, {150, 250}, {237, 45, 100}},
        {"far left", false, 100, {50, -5}, {45, 100, 100}},
        // Back where it fits again, the neighbour keeps what it gave up.
        {"out and back", false, 100, {250, 150}, {150, 45, 100}},
        // The last column stops at the button without a sideways scroll bar,
        {"last edge", false, 300, {350, 430}, {100, 100, 182}},
        // and grows without limit with one.
        {"last edge scrolling", true, 300, {350, 430}, {100, 100, 230}},
        {"first edge scrolling", true, 100, {200, 250}, {250, 100, 100}},
        // Within reach of the edge on either side.
        {"grabbed 5 left of the edge", false, 195, {215}, {100, 120, 100}},
        {"grabbed 5 right of the edge", false, 205, {185}, {100, 80, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heading->scrolls = c.scrolls;
        setWidths({100, 100, 100});
        drag(c.from, c.through);
        EXPECT_EQ(widths(), c.widths);
        // The list shows the widths too, and the heading's pieces follow.
        EXPECT_EQ(list->ColumnWidthStore, c.widths);
        EXPECT_EQ(heading->realcolumnwidths, c.widths);
        EXPECT_EQ(heading->Mode, 0);
        EXPECT_EQ(list->bSortedColumn(), 0) << "a resize sorts nothing";
    }
    // A press 6 pixels off the edge is a click, not a resize.
    setWidths({100, 100, 100});
    drag(94, {150});
    EXPECT_EQ(widths(), (std::vector<std::int64_t>{100, 100, 100}));
}

TEST_F(HeadingInteraction, ClicksCycleTheSortOfTheClickedColumn)
{
    const int artist = tagmo::TagStringToIndex(QStringLiteral("Artist"));
    const int title = tagmo::TagStringToIndex(QStringLiteral("Title"));
    const int album = tagmo::TagStringToIndex(QStringLiteral("Album"));
    struct Step {
        const char* name;
        std::int64_t x;
        int sorted;
        bool descending;
        QStringList rows;
    };
    const QStringList byArtist{"Charlie", "Alpha", "Delta", "Bravo"};
    const QStringList byArtistDown{"Bravo", "Delta", "Alpha", "Charlie"};
    const QStringList unsorted{"Delta", "Alpha", "Charlie", "Bravo"};
    const QStringList byTitle{"Alpha", "Bravo", "Charlie", "Delta"};
    const QStringList byAlbum{"Bravo", "Charlie", "Alpha", "Delta"};
    const Step steps[] = {
        {"Artist", 150, artist, false, byArtist},
        {"Artist again", 150, artist, true, byArtistDown},
        {"Artist a third time", 150, 0, false, unsorted},
        {"Artist", 150, artist, false, byArtist},
        {"Title while sorted by Artist", 50, title, false, byTitle},
        // Right of the last heading, before the button: the last column.
        {"right of Album", 340, album, false, byAlbum},
    };
    ASSERT_EQ(rowTitles(), unsorted);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        clickAt(s.x);
        EXPECT_EQ(list->bSortedColumn(), s.sorted);
        EXPECT_EQ(list->bSortDescending(), s.descending);
        EXPECT_EQ(rowTitles(), s.rows);
        EXPECT_EQ(heading->getSortedColumn(), tagmo::TagIndexToString(s.sorted));
    }

    // The main playlist's order never changes from its heading.
    list->ThisIsSublist = true;
    clickAt(150);
    EXPECT_EQ(list->bSortedColumn(), album);
    EXPECT_EQ(rowTitles(), byAlbum);
}

TEST_F(HeadingInteraction, TheEndButtonIsReportedOnceAndSortsNothing)
{
    clickAt(395);
    EXPECT_EQ(heading->buttonPresses, 1);
    EXPECT_EQ(list->bSortedColumn(), 0);
    EXPECT_EQ(widths(), (std::vector<std::int64_t>{100, 100, 100}));

    // A separator within reach under the button wins over it.
    setWidths({100, 100, 180});
    drag(384, {370});
    EXPECT_EQ(heading->buttonPresses, 1);
    EXPECT_EQ(widths(), (std::vector<std::int64_t>{100, 100, 166}));
}

TEST_F(HeadingInteraction, ASecondaryClickFitsTheColumnsToTheirContent)
{
    // The list was painted: its widest texts are known.
    drawn();
    ASSERT_GT(list->drawnmaxStrWid[0], 0);
    clickAt(150, Qt::RightButton);
    // Without a sideways scroll bar the columns share the list's width out.
    std::int64_t total = 0;
    for (const std::int64_t w : widths())
        total += w;
    EXPECT_LE(total, list->Width());
    EXPECT_GE(total, list->Width() - 3);
    EXPECT_NE(widths(), (std::vector<std::int64_t>{100, 100, 100}));
    EXPECT_EQ(heading->realcolumnwidths, widths()) << "the heading is redrawn with the new widths";
    EXPECT_EQ(list->bSortedColumn(), 0) << "a secondary click sorts nothing";
}

TEST_F(HeadingInteraction, ThePointerTurnsIntoTheResizeCursorOverSeparators)
{
    QWidget* w = canvas->canvas();
    const auto shapeAt = [&](std::int64_t x) {
        QTest::mouseMove(w, on(x));
        clock.advanceTicks(3);
        return w->cursor().shape();
    };
    EXPECT_EQ(shapeAt(196), Qt::SizeHorCursor);
    EXPECT_EQ(canvas->MouseCursorOwner, list->Name());
    EXPECT_EQ(shapeAt(150), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt(304), Qt::SizeHorCursor);
    // Scrolled sideways by 40, the first separator shows at 60.
    heading->scrolls = true;
    heading->scroll = 40;
    EXPECT_EQ(shapeAt(100), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt(60), Qt::SizeHorCursor);
    // Leaving the heading restores the pointer.
    QTest::mouseMove(w, on(60, 100));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
