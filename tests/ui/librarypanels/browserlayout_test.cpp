// The column browser's layout and scrolling: the columns the main browser
// shows for the tab's flags and how it divides its width, the side
// placements, a hidden browser, the text settings, scrolling a column to
// its chosen rows and by the wheel, and a grab of the browser with a
// chosen genre.
#include "tests/ui/librarypanels/browsertest.h"

#include "tests/support/guiapp.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <QWheelEvent>

using namespace browsertest;

namespace {

using BrowserLayout = browsertest::Fixture;

struct Column {
    std::int64_t index, left, width;
    bool operator==(const Column&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Column& c)
{
    return os << "{" << c.index << " at " << c.left << " w " << c.width << "}";
}

// The visible hosts among the browser's children, with their outer
// rectangle.
std::vector<Column> shown(const BrowserClass& b)
{
    std::vector<Column> out;
    for (std::size_t c = 0; c < 3; ++c) {
        const Ref<plistertsyd> host = b.ListView[c];
        const bool child = std::find(b.Controls.begin(), b.Controls.end(), Ref<sc>(host)) != b.Controls.end();
        if (host && child && host->s_Visibleget())
            out.push_back({std::int64_t(c), host->ActualLeft(), host->ActualWidth()});
    }
    return out;
}

TEST_F(BrowserLayout, TheMainBrowserDividesItsWidthByTheTabFlags)
{
    struct Case {
        std::int64_t width;
        bool two, left, right;
        std::vector<Column> columns;
    };
    const Case cases[] = {
        {600, false, false, false, {{0, 0, 194}, {1, 202, 194}, {2, 404, 196}}},
        {301, true, false, false, {{0, 0, 146}, {1, 154, 147}}},
        {600, false, false, true, {{0, 0, 296}, {1, 304, 296}}},
        {600, false, true, false, {{1, 0, 296}, {2, 304, 296}}},
        {600, false, true, true, {{1, 0, 600}}},
        {600, true, false, true, {{0, 0, 296}, {1, 304, 296}}},
        {600, true, true, false, {{1, 0, 296}, {2, 304, 296}}},
        {600, true, true, true, {{1, 0, 600}}},
    };
    place(600, 120);
    for (const Case& c : cases) {
        tab->ShowLibrarySub[9] = c.two;
        tab->ShowLibrarySub[10] = c.left;
        tab->ShowLibrarySub[11] = c.right;
        browser->wid = c.width;
        browser->SetWidths();
        const std::string label = std::to_string(c.width) + (c.two ? " two" : "") + (c.left ? " 1L" : "") +
                                  (c.right ? " 3R" : "");
        EXPECT_EQ(shown(*browser), c.columns) << label;
        // The children: each shown column's host, then its bar.
        ASSERT_EQ(browser->Controls.size(), 2 * c.columns.size()) << label;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            const std::size_t k = std::size_t(c.columns[i].index);
            EXPECT_EQ(browser->Controls[2 * i], Ref<sc>(browser->ListView[k])) << label;
            EXPECT_EQ(browser->Controls[2 * i + 1], Ref<sc>(browser->Scrollbar[k])) << label;
            // The bar stands at the column's right edge over its height.
            const Ref<plisterScrollBarsc> bar = browser->Scrollbar[k];
            EXPECT_EQ(bar->wid, 18) << label;
            EXPECT_EQ(bar->lef, c.columns[i].left + c.columns[i].width - 18) << label;
            EXPECT_EQ(browser->ListView[k]->wid, c.columns[i].width - 18) << label;
            EXPECT_EQ(browser->ListView[k]->hei, 120) << label;
            EXPECT_EQ(bar->hei, 120) << label;
        }
    }
}

// The side placements show the main browser's column 0 and 2 across their
// whole rectangle, laid out after the main browser, which hides them.
TEST_F(BrowserLayout, SidePlacementsShowTheSharedColumnAtFullSize)
{
    place(600, 120);
    auto left = New<BrowserClass>();
    left->Construct();
    auto right = New<BrowserClass>();
    right->Construct();
    left->viewMode = -1;
    right->viewMode = 1;
    for (const std::size_t k : {std::size_t(0), std::size_t(2)}) {
        const Ref<BrowserClass> side = k == 0 ? left : right;
        side->lister = list;
        side->List[k] = browser->List[k];
        side->ListView[k] = browser->ListView[k];
        side->Scrollbar[k] = browser->Scrollbar[k];
        canvas->adder(0, side, k == 0 ? 10 : 500, 200, false, false);
        side->wid = 90;
        side->hei = 300;
    }
    tab->ShowLibrarySub[10] = true;
    tab->ShowLibrarySub[11] = true;
    browser->SetWidths();
    left->SetWidths();
    right->SetWidths();
    EXPECT_EQ(shown(*browser), (std::vector<Column>{{1, 0, 600}}));
    EXPECT_EQ(shown(*left), (std::vector<Column>{{0, 0, 90}}));
    EXPECT_EQ(shown(*right), (std::vector<Column>{{2, 0, 90}}));
    EXPECT_EQ(left->ListView[0]->hei, 300);
    // A shared list still answers to the main browser.
    EXPECT_EQ(left->List[0]->Parent.Get(), browser);
    // Laid out after the main browser, the shared hosts show again.
    EXPECT_TRUE(browser->ListView[0]->s_Visibleget());
    EXPECT_TRUE(browser->ListView[2]->s_Visibleget());

    // With its flag off a placement ends with no children.
    tab->ShowLibrarySub[11] = false;
    right->SetWidths();
    EXPECT_TRUE(right->Controls.empty());
    // A hidden browser keeps its children and their places.
    left->s_visible(false, false);
    left->wid = 40;
    left->SetWidths();
    EXPECT_EQ(left->ListView[0]->ActualWidth(), 90);
    left->prepareToClose();
    right->prepareToClose();
}

TEST_F(BrowserLayout, TextSettingsReachTheColumnsOfTheMainBrowserOnly)
{
    auto side = New<BrowserClass>();
    side->Construct();
    side->viewMode = 1;
    side->List[2] = browser->List[2];
    Globals::ListRowHeight = 20;
    Globals::ListTextSize = 14;
    Globals::ListTextFont = QStringLiteral("Helvetica");
    side->updateheights();
    EXPECT_EQ(browser->List[2]->DefaultRowHeight(), 16);
    browser->updateheights();
    for (const Ref<BrowserListbox>& column : browser->List) {
        EXPECT_EQ(column->DefaultRowHeight(), 20);
        EXPECT_EQ(column->OneRowHeight, 20);
        EXPECT_EQ(column->DefaultTextSize, 14);
        EXPECT_EQ(column->DefaultFont, QStringLiteral("Helvetica"));
    }
    side->prepareToClose();
}

// Top row 10 with 20 whole rows in view (a 336-high column of 16-pixel
// rows, the last one partly hidden).
TEST_F(BrowserLayout, ScrollToVisibleKeepsOneRowAboveTheFirstChosenRow)
{
    place(600, 336);
    loadLibrary();
    const Ref<BrowserListbox> column = browser->List[2];
    std::vector<std::int64_t> values, counts;
    for (std::int64_t v = 1; v <= 60; ++v) {
        values.push_back(1000 + v);
        counts.push_back(1);
    }
    struct Case {
        std::int64_t chosenRow; // -1: none
        std::int64_t top;
    };
    const Case cases[] = {{11, 10}, {31, 10}, {10, 9}, {32, 31}, {-1, 0}, {1, 0}};
    for (const Case& c : cases) {
        view->browsel[2].clear();
        if (c.chosenRow > 0)
            view->browsel[2].insert(1000 + c.chosenRow, true);
        column->Load(values, true, 1, counts);
        ASSERT_EQ(column->TotalVisible(), 20);
        column->ScrollPosition(false, 10);
        if (c.chosenRow < 0)
            column->firstselected(-1);
        browser->ScrollToVisible(2);
        EXPECT_EQ(column->ScrollPosition(), c.top) << "chosen row " << c.chosenRow;
    }
    // A refill with mode 2 scrolls the chosen row into view.
    view->browsel[2] = {{1040, true}};
    column->ScrollPosition(false, 0);
    // LoadItems takes the values of the last load: put them in place.
    list->BrowserDict[2]->Clear();
    list->Browsercounts[2]->Clear();
    for (const std::int64_t v : values) {
        list->BrowserDict[2]->SetValue(v, true);
        list->Browsercounts[2]->SetValue(v, std::int64_t(1));
    }
    browser->LoadItems(2, false, 2);
    EXPECT_EQ(column->firstselected(), 40);
    EXPECT_EQ(column->ScrollPosition(), 39);
}

TEST_F(BrowserLayout, TheWheelOverAColumnScrollsIt)
{
    place(600, 48);
    loadLibrary();
    const Ref<BrowserListbox> albums = browser->List[2];
    ASSERT_EQ(albums->ListCount(), 7);
    ASSERT_EQ(albums->ScrollPosition(), 0);
    const QPoint p = rowPoint(2, 1);
    QWheelEvent event(QPointF(p), QPointF(canvas->canvas()->mapToGlobal(p)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->canvas(), &event);
    EXPECT_GT(albums->ScrollPosition(), 0);
    EXPECT_EQ(browser->List[0]->ScrollPosition(), 0) << "only the column under the pointer scrolls";
    // The bar follows the list.
    EXPECT_EQ(browser->Scrollbar[2]->Value(), albums->ScrollPosition());

    // A column made taller behind the list's back: refreshing the bars gives
    // them the rows that now fit (seven rows; 48 pixels hold 2 whole rows,
    // 160 hold 9).
    EXPECT_EQ(browser->Scrollbar[2]->Maximum(), 5);
    browser->ListView[2]->hei = 160;
    EXPECT_EQ(browser->Scrollbar[2]->Maximum(), 5);
    browser->updatescrollbars();
    EXPECT_EQ(browser->Scrollbar[2]->Maximum(), 0);
}

TEST_F(BrowserLayout, AGrabShowsTheChosenGenreHighlighted)
{
    place(600, 112);
    loadLibrary();
    click(rowPoint(0, 3)); // "Rock (5)"
    const QImage image = drawn();
    guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("browser"), image);
    const platform::Color back = imageModul::ListColor_BackSel();
    const platform::Color plain = imageModul::ListColor_Mod();
    auto distance = [](QRgb p, platform::Color c) {
        return std::abs(qRed(p) - int(c.red)) + std::abs(qGreen(p) - int(c.green)) + std::abs(qBlue(p) - int(c.blue));
    };
    // Column 0's chosen row against an unchosen one, in the row's middle.
    const QPoint chosen = rowPoint(0, 3) + QPoint(100, 0);
    const QPoint other = rowPoint(0, 1) + QPoint(100, 0);
    EXPECT_LT(distance(image.pixel(chosen), back), distance(image.pixel(chosen), plain));
    EXPECT_LT(distance(image.pixel(other), plain), distance(image.pixel(other), back));
    // Row 0 of the next column stands chosen too: nothing is chosen there.
    const QPoint allRow = rowPoint(1, 0) + QPoint(100, 0);
    EXPECT_LT(distance(image.pixel(allRow), back), distance(image.pixel(allRow), plain));
}

} // namespace
