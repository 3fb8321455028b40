// What the heading draws and the geometry its drawing leaves: the pieces of
// stacked columns, the position queries on them, the skin pictures of the
// plain and the sorted heading, the sort arrow, titles cut to their room,
// the separators, the background, the end button, the sideways scroll and
// an empty column set.
#include "headingtest.h"

#include "tests/support/guiapp.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <gtest/gtest.h>

namespace {

using HeadingDrawing = headingtest::Fixture;

QImage skinPicture(const char* name)
{
    const platform::Ref<Pocture> p = imageModul::giff(QString::fromLatin1(name));
    return p ? p->pv->image() : QImage();
}

// Whether the columns of the image from x on show the picture's columns from
// its own x on, over the picture's height and the given width (the rest of
// the picture when none is given).
::testing::AssertionResult shows(const QImage& image, int x, const char* name, int fromX = 0, int width = -1)
{
    const QImage picture = skinPicture(name);
    if (picture.isNull())
        return ::testing::AssertionFailure() << name << " is not in the skin";
    if (width < 0)
        width = picture.width() - fromX;
    // Faces are tiled: past the picture's right edge its left edge follows.
    for (int dx = 0; dx < width; ++dx)
        for (int y = 0; y < std::min(picture.height(), image.height()); ++y)
            if ((image.pixel(x + dx, y) | 0xff000000) != (picture.pixel((fromX + dx) % picture.width(), y) | 0xff000000))
                return ::testing::AssertionFailure() << name << " differs at " << x + dx << "," << y;
    return ::testing::AssertionSuccess();
}

TEST_F(HeadingDrawing, StackedColumnsShowAsPiecesThatOnlyResizeAtTheirColumnsEdge)
{
    struct Case {
        int width;
        std::vector<std::int64_t> pieces;
    };
    for (const Case& c : {Case{100, {33, 33, 34, 50}}, Case{10, {3, 3, 4, 50}}}) {
        SCOPED_TRACE(c.width);
        list->columnsp = columns({{{"Title", "Artist", "Album"}, c.width}, {{"BPM"}, 50}});
        redraw();
        EXPECT_EQ(heading->realcolumnwidths, c.pieces);
        EXPECT_EQ(heading->realcolumns, (QStringList{"Title", "Artist", "Album", "BPM"}));
        EXPECT_EQ(heading->realcolumnFirst, (std::vector<bool>{false, false, true, true}));
        EXPECT_EQ(heading->RealColumnNumber, (std::vector<std::int64_t>{0, 0, 0, 1}));
        EXPECT_EQ(heading->ColumnToX(2), 0);
        EXPECT_EQ(heading->ColumnToX(3), c.width);
    }
    // With the 100-wide column: pieces at 0-33, 33-66, 66-100, 100-150.
    const std::pair<std::int64_t, std::int64_t> toColumn[] = {{-1, -1}, {0, 0}, {33, 0}, {34, 1}, {99, 2},
                                                              {100, 2}, {101, 3}, {150, 3}, {151, -1}};
    list->columnsp = columns({{{"Title", "Artist", "Album"}, 100}, {{"BPM"}, 50}});
    redraw();
    for (const auto& [x, piece] : toColumn)
        EXPECT_EQ(heading->XToColumn(x), piece) << "x " << x;
    // Only the column's outer edges are separators, 5 pixels either side.
    const std::pair<std::int64_t, std::int64_t> toSeparator[] = {{33, -1}, {66, -1}, {94, -1}, {95, 2},
                                                                 {105, 2}, {106, -1}, {145, 3}, {155, 3}};
    for (const auto& [x, piece] : toSeparator)
        EXPECT_EQ(heading->XValidForResize(x), piece) << "x " << x;
}

TEST_F(HeadingDrawing, TheSortedHeadingShowsTheSortedFaceItsArrowAndTheToTopButton)
{
    const QImage plain = headingImage();
    EXPECT_TRUE(shows(plain, 382, "nvheadingbutton"));
    for (const int x : {60, 160, 260})
        EXPECT_TRUE(shows(plain, x, "nvlistheading", (x % 100) % 32, 20));

    clickAt(150); // sorted by "Artist", ascending
    ASSERT_EQ(heading->getSortedColumn(), QStringLiteral("Artist"));
    const QImage sorted = headingImage();
    guitest::saveScreen("ui-songlist-edit", "heading", sorted);
    // The face is tiled from each heading's left edge at the plain face's
    // step; right of the title, before the arrow.
    EXPECT_TRUE(shows(sorted, 160, "nvlistheadingdown", 60 % 32, 20));
    EXPECT_TRUE(shows(sorted, 60, "nvlistheading", 60 % 32, 20));
    EXPECT_TRUE(shows(sorted, 260, "nvlistheading", 60 % 32, 20));
    EXPECT_TRUE(shows(sorted, 200 - 13, "nvlistheadingascending"));
    for (const int edge : {99, 199, 299})
        EXPECT_TRUE(shows(sorted, edge, "nvlistheadingseparator"));
    EXPECT_TRUE(shows(sorted, 300, "nvlistheadingbk", 0, 82));
    EXPECT_TRUE(shows(sorted, 382, "nvheadingtotopbutton"));
    // The titles are drawn: ink over the face left of the middle.
    const QImage face = skinPicture("nvlistheading");
    int ink = 0;
    for (int x = 4; x < 40; ++x)
        for (int y = 0; y < 18; ++y)
            ink += (sorted.pixel(x, y) | 0xff000000) != (face.pixel(x % 32, y) | 0xff000000);
    EXPECT_GT(ink, 10);

    clickAt(150); // descending
    EXPECT_TRUE(shows(headingImage(), 200 - 13, "nvlistheadingdescending"));
}

TEST_F(HeadingDrawing, TheHeadingsFollowTheSidewaysScrollButTheButtonStays)
{
    heading->scrolls = true;
    heading->scroll = 30;
    setWidths({100, 100, 250});
    const QImage scrolled = headingImage();
    for (const int edge : {69, 169})
        EXPECT_TRUE(shows(scrolled, edge, "nvlistheadingseparator"));
    // The last heading ends past the heading's right edge: no background,
    // the button over the heading.
    EXPECT_TRUE(shows(scrolled, 340, "nvlistheading", (340 + 30 - 200) % 32, 20));
    EXPECT_TRUE(shows(scrolled, 382, "nvheadingbutton"));
}

TEST_F(HeadingDrawing, TitlesTooWideForTheirHeadingAreCutToItsRoom)
{
    // The right-most column of title ink over the first heading's face, left
    // of its separator, or of its arrow on the sorted heading.
    const QImage face = skinPicture("nvlistheading");
    const QImage down = skinPicture("nvlistheadingdown");
    const auto inkEnd = [&](const QImage& shot, const QImage& under, int width) {
        int end = -1;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < std::min(18, under.height()); ++y)
                if ((shot.pixel(x, y) | 0xff000000) != (under.pixel(x % under.width(), y) | 0xff000000))
                    end = x;
        return end;
    };
    struct Case {
        bool sorted;
        int width;
        int room; // the width the title may take from x 4
    };
    for (const Case& c : {Case{false, 24, 16}, Case{true, 36, 15}}) {
        SCOPED_TRACE(c.sorted);
        setWidths({c.width, 100, 100});
        if (c.sorted != (heading->getSortedColumn() == QStringLiteral("Title")))
            clickAt(c.width / 2);
        ASSERT_EQ(heading->getSortedColumn() == QStringLiteral("Title"), c.sorted);
        const QImage shot = headingImage();
        const int end = inkEnd(shot, c.sorted ? down : face, c.sorted ? c.width - 13 : c.width - 1);
        EXPECT_GE(end, 4) << "the start of the title is drawn";
        EXPECT_LT(end, 4 + c.room);
    }
}

TEST_F(HeadingDrawing, AnEmptyColumnSetDrawsTheBackgroundAndTheButtonOnly)
{
    list->columnsp = platform::New<ColumnStore>();
    const QImage empty = headingImage();
    EXPECT_TRUE(shows(empty, 0, "nvlistheadingbk"));
    EXPECT_TRUE(shows(empty, 320, "nvlistheadingbk"));
    EXPECT_TRUE(shows(empty, 382, "nvheadingbutton"));
    for (const std::int64_t x : {-1, 0, 50})
        EXPECT_EQ(heading->XToColumn(x), -1);
    EXPECT_EQ(heading->XValidForResize(0), -1);
    EXPECT_EQ(heading->ColumnToX(0), -1);
    // A click finds no heading and changes nothing.
    clickAt(50);
    EXPECT_EQ(list->bSortedColumn(), 0);
    EXPECT_EQ(heading->buttonPresses, 0);
}

} // namespace
