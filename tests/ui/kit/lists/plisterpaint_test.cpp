// The list's paint pass on an offscreen canvas: the cells and fillers it
// hands to the concrete list, blank rows below the last one, columns cut at
// the right edge, the focus frame, the scroll bar drawn beside it, and the
// grab of a list with rows, a selection and its focus row.
#include "listtest.h"

using namespace listtest;
using platform::Color;
using platform::New;

namespace {

class ListPaint : public Fixture {};

// Wants the drop line while a drag is over it.
class Dropping : public TestList {
public:
    bool ShowDragreorderLine() override { return wanted; }
    bool wanted = true;
};

bool sameColour(Color a, Color b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

Color pixel(const QImage& image, int x, int y) { return hosttest::at(image, x, y); }

// Pixels in the rectangle of the image darker (lighter) than the grey.
int darkPixels(const QImage& image, QRect area, int grey = 128)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < grey)
                ++n;
    return n;
}
int lightPixels(const QImage& image, QRect area, int grey) { return area.width() * area.height() - darkPixels(image, area, grey + 1); }

} // namespace

TEST_F(ListPaint, AnEmptyListStillPaintsEveryVisibleRow)
{
    makeList(0);
    list->cells.clear();
    const QImage image = drawn();
    // 110 pixels: rows 0 to 6 start inside, the last one cut by the edge.
    ASSERT_EQ(list->cells.size(), 21u);
    for (const Cell& c : list->cells) {
        EXPECT_TRUE(c.empty);
        EXPECT_EQ(c.height, 16);
    }
    EXPECT_EQ(list->cells.back().row, 6);
    EXPECT_EQ(list->cells.back().top, 96);
    EXPECT_EQ(list->texted, 0);
    // Every row's band is the list's, down to the bottom edge.
    for (int y = 0; y < 110; y += 4)
        EXPECT_TRUE(sameColour(pixel(image, int(host->lef) + 50, int(host->topp) + y),
                               (y / 16) % 2 == 1 ? stripe : listBack))
            << y;
    EXPECT_TRUE(guitest::saveScreen("ui-text", "list-empty", image));
}

TEST_F(ListPaint, CellsAreCutAtTheRightEdgeAndTheFillerTakesTheRest)
{
    struct Case {
        std::int64_t width;
        std::vector<std::int64_t> widths; // of the first row's calls, filler last
        std::int64_t fillerLeft;
    };
    const Case cases[] = {
        {300, {100, 50, 80, 70}, 230}, // room left: a filler
        {230, {100, 50, 80}, -1},      // exactly full: none
        {120, {100, 20}, -1},          // the second column cut, the third skipped
    };
    for (const Case& c : cases) {
        makeList(3, c.width);
        list->cells.clear();
        drawn();
        std::vector<std::int64_t> widths;
        std::int64_t fillerLeft = -1;
        for (const Cell& cell : list->cells) {
            if (cell.row != 0)
                continue;
            widths.push_back(cell.width);
            if (cell.column == 3) {
                EXPECT_TRUE(cell.empty);
                fillerLeft = cell.left;
            }
        }
        EXPECT_EQ(widths, c.widths) << c.width;
        EXPECT_EQ(fillerLeft, c.fillerLeft) << c.width;
        list->preparetoClose();
        canvas->Destruct(0);
        canvas = nullptr;
    }
    // Without columns each row has only its filler, over the whole width.
    makeList(3);
    list->UpdateColumns(New<ColumnStore>(), 1);
    list->cells.clear();
    drawn();
    ASSERT_EQ(list->cells.size(), 7u);
    EXPECT_EQ(list->cells[0].column, 0);
    EXPECT_EQ(list->cells[0].left, 0);
    EXPECT_EQ(list->cells[0].width, 230);
}

TEST_F(ListPaint, APaintedListShowsRowsSelectionFocusRowAndItsBar)
{
    makeList(40, 300, 150);
    list->ScrollPosition(false, 2);
    list->listn(false, 4);
    list->Selected(5, true, true);
    list->Selected(7, true, true);
    focusList();
    list->cells.clear();
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-text", "list-rows", image));

    // Rows from the first visible one; the row of the focus frame is row 4.
    EXPECT_EQ(list->cells.front().row, 2);
    EXPECT_EQ(list->drawscrollposition, 2);
    const int x0 = int(host->lef);
    const int y0 = int(host->topp);
    auto rowTop = [&](int row) { return y0 + (row - 2) * 16; };
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, rowTop(5) + 2), selBack));
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, rowTop(7) + 2), selBack));
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, rowTop(6) + 2), listBack));
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, rowTop(3) + 2), stripe));
    // The focus row's frame, inside the list's own frame.
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, rowTop(4)), focusFrame));
    EXPECT_TRUE(sameColour(pixel(image, x0 + 60, y0), listText));
    EXPECT_TRUE(sameColour(pixel(image, x0, y0 + 60), listText));
    // Text stands in the rows, light on the selection.
    EXPECT_GT(darkPixels(image, QRect(x0 + 2, rowTop(3) + 2, 60, 12)), 10);
    EXPECT_GT(lightPixels(image, QRect(x0 + 2, rowTop(5) + 2, 60, 12), 200), 10);
    // The bar right of the list is drawn, not the canvas background.
    EXPECT_FALSE(sameColour(pixel(image, x0 + 300 + 5, y0 + 20), hosttest::background));
}

TEST_F(ListPaint, TheDropLineStandsAtTheTopOfTheDropRowOnlyWhenAsked)
{
    makeList(40);
    auto dropping = New<Dropping>();
    dropping->texts = list->texts;
    dropping->DefaultRowHeight(-1, 16);
    host->SetItem(dropping);
    dropping->ListCount(40);
    dropping->UpdateColumns(columns({100, 50, 80}), 1);
    list = dropping;
    dropping->ScrollPosition(false, 3);
    dropping->ShowDropRow = true;
    dropping->DropRow = 5;
    const int x = int(host->lef) + 60;
    const int y = int(host->topp) + 2 * 16;
    EXPECT_TRUE(sameColour(pixel(drawn(), x, y + 1), listText));
    dropping->wanted = false;
    EXPECT_TRUE(sameColour(pixel(drawn(), x, y + 1), stripe));
    dropping->wanted = true;
    dropping->ShowDropRow = false;
    EXPECT_TRUE(sameColour(pixel(drawn(), x, y + 1), stripe));
}
