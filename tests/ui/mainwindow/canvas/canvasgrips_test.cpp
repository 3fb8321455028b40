// The window's grips on its canvas, driven with QTest: which grip a press
// takes and in what order the zones win, the splitter cursor the hover
// shows, and the sizes a grip drag stores in the current tab.
#include "canvastest.h"

#include "platform/gui/cursor.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/library/librarycontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/skin/progrophics.h"

using canvastest::Fixture;
using platform::New;
using platform::Ref;

namespace {

class Grips : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ProGrophics::guizoom2 = 1.5;
        panel = artworkPanel();
        // Handle 0: a vertical bar (dragged sideways) overlapping browser
        // row 2; handle 1: a horizontal bar reaching into the height grip.
        window->ResizeHandleIndex = {2, 3, -1};
        window->ResizeHandleVert = {false, true, false};
        window->ResizeHandleLeft = {900, 100, 0};
        window->ResizeHandleTop = {480, 296, 0};
        window->ResizeHandleHeight = {100, 200, 0};
        window->ResizeHandleStartWidth = {333, 444, 0};
        window->ResizeHandleDirection = {-1, 1, 1};
        // Rows 0 and 1 on the same place, rows 2 and 3 side by side.
        mawra::BrowserDragValue = {{{600, 100, 500, 77}, {600, 100, 500, 88}, {900, 55, 500, 100}, {950, 66, 500, 100}}};
    }
    Ref<artworkbrowserdev> panel;
};

} // namespace

TEST_F(Grips, APressTakesTheFirstGripUnderItInOrder)
{
    struct Case {
        int x, y;
        bool taken;
        std::int64_t code, row, startval;
    };
    const Case cases[] = {
        {200, 295, true, -100, -1, 120},   // 5 above the bottom edge 300
        {200, 299, true, -100, -1, 120},
        {1519, 296, true, -100, -1, 120},  // reach 1006 at zoom 1.5 is 1509
        {150, 297, true, -100, -1, 120},   // the height grip wins over handle 1
        {200, 300, true, 1, -1, 444},      // the bottom edge is handle 1's
        {1521, 297, false, -1, -1, 444},   // past the reach; startval kept
        {200, 294, false, -1, -1, 444},
        {904, 520, true, 0, -1, 333},      // handle 0 wins over browser row 2
        {908, 580, true, 0, -1, 333},      // both ends included
        {650, 504, true, -1, 0, 77},       // row 0 wins over row 1
        {904, 590, true, -1, 2, 55},       // rows 2 and 3 take column 1
        {954, 550, true, -1, 3, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        press(c.x, c.y);
        EXPECT_EQ(canvas->NoMouseControl, c.taken);
        EXPECT_EQ(window->resizestartindex, c.code);
        EXPECT_EQ(mawra::browserdragindex, c.row);
        EXPECT_EQ(window->startval, c.startval);
        EXPECT_EQ(window->startx, c.x);
        EXPECT_EQ(window->starty, c.y);
        release(c.x, c.y);
    }
    // A hidden panel has no grip where its band would be.
    panel->s_visible(false, false);
    press(200, 296);
    EXPECT_NE(window->resizestartindex, -100);
    release(200, 296);
}

TEST_F(Grips, TheHoverShowsTheSplitterOfTheGripAndGivesBackOnlyItsOwnCursor)
{
    struct Case {
        int x, y;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {200, 297, Qt::SizeVerCursor}, // height grip
        {904, 520, Qt::SizeHorCursor}, // vertical handle bar
        {150, 302, Qt::SizeVerCursor}, // horizontal handle bar
        {650, 504, Qt::SizeVerCursor}, // browser row 0
        {954, 550, Qt::SizeHorCursor}, // browser row 3
        {1300, 100, Qt::ArrowCursor},  // off every grip: the default again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        moveTo(c.x, c.y, false);
        EXPECT_EQ(view()->cursor().shape(), c.shape);
        EXPECT_EQ(canvas->MouseCursorOwner, "root");
    }
    // A cursor a control owns stays when the pointer is off every grip, and
    // a miss on a press leaves it too.
    canvas->MouseCursor(QStringLiteral("field"), platform::cursor::Shape::PointingHand);
    moveTo(1300, 120, false);
    EXPECT_EQ(view()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(canvas->MouseCursorOwner, "field");
    press(1300, 120);
    release(1300, 120);
    EXPECT_EQ(view()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Grips, ADragStoresTheSizeFromThePressState)
{
    // Height grip: -10 at zoom 1.5 is -6 unzoomed; repeated at the same
    // point it stores the same size.
    const std::int64_t layouts = maw::UpdUICount;
    press(200, 297);
    moveTo(200, 287, true);
    moveTo(200, 287, true);
    EXPECT_EQ(Globals::ctab->deviceheightval[0], 114);
    EXPECT_GT(maw::UpdUICount, layouts);
    release(200, 287);

    // Hidden, the height grip stores nothing and lays nothing out: the press
    // takes it through a state set as a press on a shown panel would.
    Globals::ctab->deviceheightval[0] = 120;
    window->resizestartindex = -100;
    window->startval = 120;
    window->starty = 297;
    panel->s_visible(false, false);
    const std::int64_t before = maw::UpdUICount;
    window->interf_mousedrag(200, 287);
    EXPECT_EQ(Globals::ctab->deviceheightval[0], 120);
    EXPECT_EQ(maw::UpdUICount, before);

    // Handle 0 (direction -1, sideways) dragged 30 to the right.
    press(904, 520);
    moveTo(934, 520, true);
    EXPECT_EQ(Globals::ctab->PlacementWidth[2], 303);
    release(934, 520);

    // Browser row 3 widens the locations list by the raw movement.
    press(954, 550);
    moveTo(974, 560, true);
    EXPECT_EQ(Globals::ctab->LocationsListWidth, 86);
    release(974, 560);

    // The side-panel widths never go below 32.
    struct Side {
        std::int64_t code;
        int move;
    };
    for (const Side s : {Side{-4, -500}, Side{-5, 500}}) {
        window->resizestartindex = s.code;
        window->startval = 200;
        window->startx = 700;
        window->interf_mousedrag(700 + s.move, 0);
    }
    EXPECT_EQ(Globals::ctab->browserWidth[1], 32);
    EXPECT_EQ(Globals::ctab->browserWidth[2], 32);
}

TEST_F(Grips, SidePanelGripsNeedTheirSubPanelAndNoFileBrowser)
{
    auto library = New<LibraryContainer>();
    library->ListScrollbar = New<plisterScrollBarsc>();
    library->ListScrollbar->bounder(1300, 100, 16, 300);
    auto list = New<plistertsyd>();
    list->bounder(1100, 100, 200, 300);
    mawra::libraryarea = library;
    mawra::tlistview = list;
    Globals::ctab->browserWidth = {0, 210, 220};
    struct Case {
        bool left, right, fileBrowser;
        int x;
        std::int64_t code, startval;
    };
    const Case cases[] = {
        {true, false, false, 1097, -4, 210},  // 3 left of the list's left edge
        {false, false, false, 1097, -1, 120}, // its sub-panel hidden
        {true, true, true, 1097, -1, 120},    // the file browser is shown
        {false, true, false, 1320, -5, 220},  // 4 right of the scroll bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Globals::ctab->ShowLibrarySub[10] = c.left;
        Globals::ctab->ShowLibrarySub[11] = c.right;
        library->ShowFileBrowser = c.fileBrowser;
        window->startval = 120;
        press(c.x, 200);
        EXPECT_EQ(window->resizestartindex, c.code);
        EXPECT_EQ(window->startval, c.startval);
        release(c.x, 200);
        moveTo(c.x, 200, false);
        EXPECT_EQ(view()->cursor().shape(), c.code == -1 ? Qt::ArrowCursor : Qt::SizeHorCursor);
    }
    mawra::libraryarea = nullptr;
    mawra::tlistview = nullptr;
}
