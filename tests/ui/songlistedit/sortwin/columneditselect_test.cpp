// The column selection grid on an offscreen host canvas, driven by QTest
// presses, drags and releases: which cell a press picks, the exchange a drag
// asks for, the preview while dragging, redraws only on entering another
// cell, and the faces of selected and other cells; a grab of the grid.
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/songlist/painttest.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/lists/columnsort/columneditselectcanvassc.h"

#include <QTest>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// An owner of 4 x 2 cells titled by their place ("A0" is column 0, row 0),
// which records what the grid tells it and which cells it was asked to
// title while painting, in painting order.
class Grid : public ColumnEditSelectCanvassc {
public:
    std::int64_t NumOfColumns() override { return columns; }
    std::int64_t NumOfRows() override { return rows; }
    QString CellTitle(std::int64_t c, std::int64_t r) override
    {
        asked.push_back(title(c, r));
        return longTitles ? QString(30, QChar('W')) : title(c, r);
    }
    bool SelectedCell(std::int64_t c, std::int64_t r) override { return c == selected.x() && r == selected.y(); }
    void SelectCell(std::int64_t c, std::int64_t r, std::int64_t programmatic) override
    {
        events.append(QStringLiteral("SelectCell(%1, %2, %3)").arg(c).arg(r).arg(programmatic));
    }
    void columnSwap(std::int64_t r0, std::int64_t c0, std::int64_t r1, std::int64_t c1) override
    {
        events.append(QStringLiteral("columnSwap(%1, %2, %3, %4)").arg(r0).arg(c0).arg(r1).arg(c1));
    }
    void DrawContent(const Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override
    {
        ++paints;
        asked.clear();
        ColumnEditSelectCanvassc::DrawContent(g, flag, n);
    }
    static QString title(std::int64_t c, std::int64_t r)
    {
        return c < 0 || r < 0 ? QStringLiteral("?") : QString(QChar('A' + int(c))) + QString::number(r);
    }

    std::int64_t columns = 4;
    std::int64_t rows = 2;
    QPoint selected{-1, -1};
    bool longTitles = false;
    QStringList events;
    QStringList asked;
    int paints = 0;
};

// A grid that answers none of its events.
class Bare : public ColumnEditSelectCanvassc {
public:
    void DrawContent(const Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override
    {
        ++paints;
        ColumnEditSelectCanvassc::DrawContent(g, flag, n);
    }
    int paints = 0;
};

constexpr int gridLeft = 20;
constexpr int gridTop = 10;

class SelectGrid : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        // Display colours far apart, the text colour between them.
        MoreGlobals::ListColors[0] = {20, 40, 90};
        MoreGlobals::ListColors[1] = {230, 210, 120};
        MoreGlobals::ListColors[6] = {200, 200, 200};
        Colormods::LoadColors();
        grid = New<Grid>();
        // Cells of 100 x 30, with a strip of 3 at the right and 1 below.
        grid->wid = 403;
        grid->hei = 61;
        makeCanvas(460, 100);
        canvas->adder(0, grid, gridLeft, gridTop, false, false);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        inputtest::Fixture::TearDown();
        // The cached copies follow the restored skin colours.
        Colormods::LoadColors();
    }
    QWidget* view() { return canvas->canvas(); }
    // A point in the grid's own coordinates, on the canvas.
    static QPoint at(int x, int y) { return QPoint(gridLeft + x, gridTop + y); }
    static QPoint cell(int c, int r) { return at(c * 100 + 50, r * 30 + 15); }
    void press(QPoint p)
    {
        clock.advanceTicks(60);
        QTest::mousePress(view(), Qt::LeftButton, {}, p);
    }
    void moveTo(QPoint p)
    {
        clock.advanceTicks(2);
        QTest::mouseMove(view(), p);
    }
    void release(QPoint p) { QTest::mouseRelease(view(), Qt::LeftButton, {}, p); }
    // The titles the last painting drew, cell by cell in painting order
    // (column by column, each from the top).
    QStringList drawnTitles()
    {
        grid->Draw(nullptr, false, false);
        return grid->asked;
    }

    Ref<Grid> grid;
};

} // namespace

TEST_F(SelectGrid, ADragFromOneCellOntoAnotherPreviewsThenAsksForTheSwap)
{
    press(cell(0, 1));
    EXPECT_EQ(grid->events, QStringList({"SelectCell(0, 1, 0)"}));
    moveTo(cell(1, 1));
    moveTo(cell(2, 0));
    // Painting order A0 A1 B0 B1 C0 C1 D0 D1: A1 and C0 show each other.
    EXPECT_EQ(drawnTitles(), QStringList({"A0", "C0", "B0", "B1", "A1", "C1", "D0", "D1"}));
    release(cell(2, 0));
    EXPECT_EQ(grid->events, QStringList({"SelectCell(0, 1, 0)", "columnSwap(1, 0, 0, 2)"}));
    EXPECT_EQ(grid->dragr, (std::array<std::int64_t, 2>{-1, -1})) << "the preview has ended";
    EXPECT_EQ(drawnTitles(), QStringList({"A0", "A1", "B0", "B1", "C0", "C1", "D0", "D1"}));
}

TEST_F(SelectGrid, APressPicksTheCellUnderItEdgesGoingToTheLowerColumnAndRow)
{
    const struct {
        QPoint point;  // in the grid's own coordinates
        const char* picked;  // nullptr: refused
    } cases[] = {
        {{0, 0}, "SelectCell(0, 0, 0)"},
        {{100, 15}, "SelectCell(0, 0, 0)"},   // between columns 0 and 1
        {{101, 15}, "SelectCell(1, 0, 0)"},
        {{250, 30}, "SelectCell(2, 0, 0)"},   // between rows 0 and 1
        {{250, 31}, "SelectCell(2, 1, 0)"},
        {{400, 60}, "SelectCell(3, 1, 0)"},   // the last cell's far corner
        {{402, 15}, nullptr},                 // the strip at the right
        {{150, 61}, nullptr},                 // the strip below
    };
    for (const auto& c : cases) {
        grid->events.clear();
        grid->dragc = {5, 5};
        grid->dragr = {5, 5};
        const bool taken = grid->MouseDown(c.point.x(), c.point.y(), true);
        EXPECT_EQ(taken, c.picked != nullptr) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(grid->events, c.picked ? QStringList({c.picked}) : QStringList())
            << c.point.x() << "," << c.point.y();
        if (!c.picked) {
            EXPECT_EQ(grid->dragc, (std::array<std::int64_t, 2>{-1, -1})) << "a refused press clears the drag";
            EXPECT_EQ(grid->dragr, (std::array<std::int64_t, 2>{-1, -1}));
        }
    }

    // Through the canvas: a refused press sends no drag or release either.
    grid->events.clear();
    press(at(402, 15));
    moveTo(cell(1, 0));
    release(cell(1, 0));
    EXPECT_TRUE(grid->events.isEmpty());

    grid->SelectCellm(3, 1);
    EXPECT_EQ(grid->events, QStringList({"SelectCell(3, 1, 1)"}));
}

TEST_F(SelectGrid, ReleasesSwapOnlyWithAnotherCellAndTheLastCellThePointerWasOver)
{
    const struct {
        const char* name;
        std::vector<QPoint> path;  // press, moves, release
        QStringList events;
    } cases[] = {
        {"press and release on one cell", {cell(1, 0), cell(1, 0)}, {"SelectCell(1, 0, 0)"}},
        {"away and back", {cell(1, 0), cell(3, 1), cell(1, 0)}, {"SelectCell(1, 0, 0)"}},
        {"out of the grid", {cell(0, 0), cell(3, 1), at(430, 80)},
         {"SelectCell(0, 0, 0)", "columnSwap(0, 0, 1, 3)"}},
        {"onto the strip below", {cell(2, 1), cell(1, 1), at(150, 61)},
         {"SelectCell(2, 1, 0)", "columnSwap(1, 2, 1, 1)"}},
    };
    for (const auto& c : cases) {
        grid->events.clear();
        press(c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i)
            moveTo(c.path[i]);
        release(c.path.back());
        EXPECT_EQ(grid->events, c.events) << c.name;
    }
}

TEST_F(SelectGrid, DraggingRedrawsOnlyOnEnteringAnotherCell)
{
    press(cell(0, 0));
    const int before = grid->paints;
    // Within the pressed cell, then three steps inside cell B0.
    for (int x : {40, 60, 80, 140, 150, 160, 170})
        moveTo(at(x, 15));
    EXPECT_EQ(grid->paints, before + 1);
    moveTo(at(250, 15));
    EXPECT_EQ(grid->paints, before + 2);
    // Outside the cells nothing changes.
    moveTo(at(250, 90));
    EXPECT_EQ(grid->paints, before + 2);
    release(at(250, 90));
    EXPECT_EQ(grid->paints, before + 3) << "the finished drag redraws once";
    EXPECT_EQ(grid->events.last(), QStringLiteral("columnSwap(0, 0, 0, 2)"));
}

TEST_F(SelectGrid, SelectedCellsShowTheSelectColourFaceOthersTheDisplayColour)
{
    grid->selected = QPoint(1, 0);
    canvas->DrawAll(nullptr, false, 0);
    const QImage shot = view()->grab().toImage();
    guitest::saveScreen(QStringLiteral("ui-songlist-edit"), QStringLiteral("grid"), shot);
    const auto distance = painttest::colourDistance;
    const platform::Color display = Colormods::getdisplaycolor;
    const platform::Color select = Colormods::getdisplaycolorselect;
    ASSERT_GT(distance(QColor(display.red, display.green, display.blue), select), 60) << "the skin's two colours";
    // A point of each face clear of its title.
    const QColor chosen = shot.pixelColor(at(1 * 100 + 80, 24));
    const QColor other = shot.pixelColor(at(2 * 100 + 80, 24));
    EXPECT_LT(distance(chosen, select), distance(chosen, display));
    EXPECT_LT(distance(other, display), distance(other, select));
    // Each title is drawn in the other colour: some pixel of the title rows
    // lies nearer that colour than the face's.
    const auto titleNear = [&](int c, platform::Color ink, platform::Color face) {
        for (int y = 3; y < 14; ++y)
            for (int x = 3; x < 30; ++x) {
                const QColor p = shot.pixelColor(at(c * 100 + x, y));
                if (distance(p, ink) + 40 < distance(p, face))
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(titleNear(1, display, select));
    EXPECT_TRUE(titleNear(2, select, display));
}

TEST_F(SelectGrid, TitlesTooWideForTheirCellAreShortenedToItsRoom)
{
    const platform::Color ink = Colormods::getdisplaycolorselect;
    const auto distance = painttest::colourDistance;
    // The right-most column of title pixels in the cell's title band.
    const auto inkEnd = [&](const QImage& shot, int left, int width) {
        int end = -1;
        for (int x = 0; x < width; ++x)
            for (int y = 2; y < 15; ++y)
                if (distance(shot.pixelColor(at(left + x, y)), ink) < 120)
                    end = x;
        return end;
    };
    grid->longTitles = true;
    canvas->DrawAll(nullptr, false, 0);
    QImage shot = view()->grab().toImage();
    // Drawn from x 3, no wider than the cell less 10.
    const int end = inkEnd(shot, 100, 100);
    EXPECT_GT(end, 40) << "most of the room is used";
    EXPECT_LE(end, 3 + 100 - 10);

    // Cells 10 wide have no room at all.
    grid->wid = 40;
    canvas->DrawAll(nullptr, false, 0);
    shot = view()->grab().toImage();
    EXPECT_EQ(inkEnd(shot, 10, 10), -1);
}

TEST_F(SelectGrid, WithoutAnswersTheGridDrawsNothingAndRefusesPresses)
{
    const Ref<Bare> bare = New<Bare>();
    bare->wid = 200;
    bare->hei = 40;
    canvas->adder(0, bare, 0, 80, false, false);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_GT(bare->paints, 0) << "the bare grid was painted";
    // Its part of the canvas, which the window clips to 20 lines, stays one
    // plain colour.
    const QImage shot = view()->grab().toImage().copy(0, 80, 200, 20);
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            marked += shot.pixel(x, y) != shot.pixel(0, 0);
    EXPECT_EQ(marked, 0) << "the bare grid draws nothing";
    EXPECT_FALSE(bare->MouseDown(10, 10, true));
    grid->columns = 0;
    grid->events.clear();
    EXPECT_FALSE(grid->MouseDown(10, 10, true));
    EXPECT_TRUE(grid->events.isEmpty());
    EXPECT_TRUE(drawnTitles().isEmpty());
}
