// The list boxes of the layout pass: the row of boxes below (or above) the
// devices with the widths cut down in the tab when they no longer fit, the
// box beside the devices at device or full height, stored widths below the
// groups' minimum (also dragged below zero) placed at that minimum, and the
// resize handle table the canvas's drags read; a grab of the boxes placed.
#include "tests/ui/layout/boxes/boxestest.h"

#include "tests/support/guiapp.h"

#include "platform/numbers.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using boxestest::fixedGroup;
using platform::Ref;

// Checks where the layout pass puts the sources, library and playlist boxes, and what it leaves in
// the resize handle arrays and the tab's stored widths. A test picks its boxes with showBoxes,
// sets the tab's widths and placement options, and builds a pass through stack() or by hand.
// UpdUIListBoxes reads that pass, so its groups and top must be set by then. Window, tab and areas
// keep their state from one pass to the next, so tests that loop over cases set what they depend
// on again.
struct Rect {
    std::int64_t left, top, width, height;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

Rect rectOf(const scContainerInvisibleG& group) { return {group.left, group.top, group.width, group.height}; }

// One element of the resize handle table.
struct Handle {
    std::int64_t left, top, height, direction, index, startWidth;
    bool operator==(const Handle&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Handle& h)
{
    return out << "(left " << h.left << ", top " << h.top << ", height " << h.height << ", direction " << h.direction
               << ", index " << h.index << ", start " << h.startWidth << ")";
}

class ListBoxes : public boxestest::Fixture {
protected:
    // The table is a set of parallel arrays, and this gathers element k of six of them. In the
    // tests element 1 belongs to the first box of the row, element 0 to the box beside the devices
    // or to the second box of a row of three, and element 2 to the split inside the library box.
    Handle handle(std::size_t k) const
    {
        return {main->ResizeHandleLeft[k],      main->ResizeHandleTop[k],   main->ResizeHandleHeight[k],
                main->ResizeHandleDirection[k], main->ResizeHandleIndex[k], main->ResizeHandleStartWidth[k]};
    }

    // The pass's groups from the tab, the column, and a device stack from
    // the device top to bottom.
    mawLayoutPass stack(double width, double height, std::int64_t headerBottom, std::int64_t bottom)
    {
        mawLayoutPass pass = passFor(width, height, headerBottom);
        main->UpdUIDeviceColumn(pass);
        main->UpdUIBoxGroups(pass);
        // Set after the two calls so that the list boxes see the value given. They start their row
        // 6 pixels below it: a bottom of 530 puts the boxes at 536.
        pass.top = bottom;
        return pass;
    }
};

TEST_F(ListBoxes, OneBoxBelowTheDevicesFillsTheCanvasWidth)
{
    showBoxes({1});
    mawLayoutPass pass = stack(1600, 900, 30, 530);
    // Filled with 5 so that the -1 checked below must have been written by this pass.
    main->ResizeHandleIndex = {5, 5, 5};
    main->UpdUIListBoxes(pass);
    EXPECT_EQ(rectOf(*pass.libraryGroup), (Rect{4, 536, 1588, 900 - 542}));
    EXPECT_TRUE(pass.libraryGroup->isVisible);
    EXPECT_TRUE(mawra::libraryarea->isVisible);
    EXPECT_FALSE(mawra::playlistarea->isVisible);
    EXPECT_FALSE(mawra::sourcesarea->isVisible);
    // The group gave its one area the rectangle.
    EXPECT_EQ(mawra::libraryarea->left, 4);
    EXPECT_EQ(mawra::libraryarea->width, 1588);
    // The handle sits on the box's right edge, 4 + 1588 = 1592, and reaches to the canvas bottom,
    // 900 - 536 = 364. Its start width counts a 6 pixel gap as well: 1588 + 6 = 1594.
    EXPECT_EQ(handle(1), (Handle{1592, 536, 900 - 536, 1, 0, 1594}));
    EXPECT_EQ(main->ResizeHandleIndex[0], -1);
    EXPECT_EQ(main->ResizeHandleLeft[2], -2000) << "a library without sources has no split";
    EXPECT_EQ(main->tabl, 0);
}

TEST_F(ListBoxes, WidthsThatLeaveTheOtherBoxesTooLittleAreCutDownInTheTab)
{
    struct Case {
        const char* what;
        std::array<std::int64_t, 3> minimum;   // sources, library, playlist groups
        std::array<std::int64_t, 3> stored;    // PlacementWidth 0 to 2 before
        std::array<std::int64_t, 3> expected;  // ... and after
        std::vector<Rect> boxes;               // in placement order
        Handle first;                          // handle element 1
        Handle second;                         // handle element 0 (rows of three)
    };
    // The minimums of the boxes further right limit a stored width. In the fourth case the first
    // box gets 1600 - 400 - 300 = 900, and the second then 1600 - 900 - 400 = 300. A box is placed
    // 6 narrower than its stored width, so 700 gives 694 and the next box starts at 4 + 700 = 704.
    // The last box ends 2 pixels before the canvas edge.
    const Case cases[] = {
        {"two boxes, the first too wide", {0, 100, 300}, {900, 0, 0}, {700, 0, 0},
         {{4, 36, 694, 858}, {704, 36, 294, 858}}, {698, 36, 864, 1, 0, 700}, {0, 0, 0, 0, -1, 0}},
        {"two boxes that fit", {0, 100, 300}, {500, 0, 0}, {500, 0, 0},
         {{4, 36, 494, 858}, {504, 36, 494, 858}}, {498, 36, 864, 1, 0, 500}, {0, 0, 0, 0, -1, 0}},
        {"three boxes, the second cut", {200, 300, 400}, {500, 900, 0}, {500, 700, 0},
         {{4, 36, 494, 858}, {504, 36, 694, 858}, {1204, 36, 394, 858}}, {498, 36, 864, 1, 0, 500},
         {1198, 36, 864, 1, 1, 700}},
        {"three boxes, the first cut and the second after it", {200, 300, 400}, {1200, 900, 0}, {900, 300, 0},
         {{4, 36, 894, 858}, {904, 36, 294, 858}, {1204, 36, 394, 858}}, {898, 36, 864, 1, 0, 900},
         {1198, 36, 864, 1, 1, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool three = c.boxes.size() == 3;
        tab->ShowSourcesVal = tab->showlibraryval = tab->Showplaylistval = false;
        if (three)
            showBoxes({0, 1, 2});
        else
            showBoxes({1, 2});
        tab->PlacementWidth = {c.stored[0], c.stored[1], c.stored[2], 150};
        const double width = three ? 1600 : 1000;
        // A stack 30 high: the row starts at 36.
        mawLayoutPass pass = passFor(width, 900);
        pass.top = 30;
        pass.sourcesGroup = fixedGroup(c.minimum[0]);
        pass.libraryGroup = fixedGroup(c.minimum[1]);
        pass.playlistGroup = fixedGroup(c.minimum[2]);
        // A row of two leaves element 0 unused, and its expected value is all zeros with index -1.
        // Values from an earlier case would break that comparison, hence the reset.
        main->ResizeHandleIndex = {-1, -1, -1};
        main->ResizeHandleLeft = main->ResizeHandleTop = main->ResizeHandleHeight = {};
        main->ResizeHandleDirection = main->ResizeHandleStartWidth = {};
        main->UpdUIListBoxes(pass);
        EXPECT_EQ(tab->PlacementWidth[0], c.expected[0]);
        EXPECT_EQ(tab->PlacementWidth[1], c.expected[1]);
        // With two boxes the playlist group stands in the last two places; the loop stops at the
        // number of expected boxes, so the repeated one is not read.
        const Ref<scContainerInvisibleG> order[] = {three ? pass.sourcesGroup : pass.libraryGroup,
                                                    three ? pass.libraryGroup : pass.playlistGroup,
                                                    pass.playlistGroup};
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(rectOf(*order[i]), c.boxes[i]) << "box " << i;
            EXPECT_TRUE(order[i]->isVisible);
        }
        EXPECT_EQ(handle(1), c.first);
        EXPECT_EQ(handle(0), c.second);
    }
}

TEST_F(ListBoxes, StoredWidthsBelowTheMinimumAlsoBelowZeroArePlacedAtTheMinimum)
{
    struct Case {
        const char* what;
        std::int64_t nextToDevices;
        std::int64_t stored;
        std::int64_t stackBottom;
        Rect first;  // the box in position 0: below, or beside the devices
        Rect second; // the box in position 1
    };
    // Library group minimum 250, playlist group minimum 300; canvas
    // 1600 x 900, no rows at the top.
    const Case cases[] = {
        {"a width dragged below zero", 0, -250, 400, {4, 406, 244, 488}, {254, 406, 1344, 488}},
        {"a width below the minimum", 0, 120, 400, {4, 406, 244, 488}, {254, 406, 1344, 488}},
        {"a box beside dragged below zero", 1, -250, 400, {4, 406, 1588, 488}, {1300, 0, 294, 394}},
        {"the stack filling the canvas", 0, -250, 1000, {4, 1006, 244, 0}, {254, 1006, 1344, 0}},
    };
    // In the first case -250 is below the library's 250, so the box is 250 - 6 = 244 wide and the
    // playlist starts at 4 + 250 = 254. In the last case the row starts at 1006 on a canvas 900
    // high; the height 900 - 1006 - 6 = -112 is held at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showBoxes({1, 2});
        tab->NextToDevicesval = c.nextToDevices;
        tab->PlacementWidth = {c.stored, c.stored, 0, 150};
        mawLayoutPass pass = passFor(1600, 900);
        pass.libraryGroup = fixedGroup(250);
        pass.playlistGroup = fixedGroup(300);
        pass.sourcesGroup = fixedGroup(150);
        pass.lastBoxWidth = 300;
        pass.top = c.stackBottom;
        main->UpdUIListBoxes(pass);
        EXPECT_EQ(rectOf(*pass.libraryGroup), c.first);
        EXPECT_EQ(rectOf(*pass.playlistGroup), c.second);
        for (const auto& group : {pass.libraryGroup, pass.playlistGroup}) {
            EXPECT_GE(group->width, 0);
            EXPECT_GE(group->height, 0);
        }
    }
}

TEST_F(ListBoxes, TheBoxBesideTheDevicesRunsTheirHeightOrTheFullHeight)
{
    struct Case {
        const char* what;
        std::int64_t placement;
        std::int64_t nextToDevices;
        std::int64_t stored;
        Rect beside;
        Handle handle;
        std::int64_t tablAfter;
    };
    // The playlist (smallest width 174) beside; canvas 1600 x 900 with 30
    // pixels of rows at the top and a stack 500 high: 570 free beside the
    // column.
    const Case cases[] = {
        {"device height, devices left, stored width larger than the room", 0, 1, 900, {1030, 30, 564, 494},
         {1024, 30, 500, -1, 0, 570}, 1024},
        {"device height, devices left, stored width below the minimum", 0, 1, 100, {1426, 30, 168, 494},
         {1420, 30, 500, -1, 0, 174}, 1024},
        {"full height, devices left", 0, 2, 300, {1300, 30, 294, 864}, {1294, 30, 870, -1, 0, 300}, 1024},
        {"full height, devices right", 1, 2, 300, {6, 30, 294, 864}, {298, 30, 870, 1, 0, 300}, 6},
        {"device height, devices bottom right", 3, 1, 300, {6, 399, 294, 494}, {298, 399, 500, 1, 0, 300}, 6},
    };
    showBoxes({2});
    // The stored width is held between the playlist's minimum and the free room: 900 becomes 570,
    // so left is 1600 - 570 = 1030, and 100 becomes 174, so left is 1426. Device height gives 500
    // - 6 = 494, full height 900 - 30 - 6 = 864. The handle's direction is -1 where it lies on the
    // box's left side and 1 on its right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->DevicePlacement = c.placement;
        tab->NextToDevicesval = c.nextToDevices;
        tab->PlacementWidth[0] = c.stored;
        mawLayoutPass pass = passFor(1600, 900, 30);
        // The stack height has to be in the pass before the column is worked out: with the devices
        // at the bottom right the place of the stack depends on it, and the expected top is 399.
        pass.measuredAtEntry = 500;
        main->UpdUIDeviceColumn(pass);
        main->UpdUIBoxGroups(pass);
        pass.top = platform::Trunc(pass.deviceTop) + 500;
        main->UpdUIListBoxes(pass);
        EXPECT_EQ(rectOf(*pass.playlistGroup), c.beside);
        EXPECT_TRUE(mawra::playlistarea->isVisible);
        EXPECT_EQ(handle(0), c.handle);
        EXPECT_EQ(main->ResizeHandleIndex[1], -1) << "no row below";
        EXPECT_EQ(main->tabl, c.tablAfter);
    }
}

TEST_F(ListBoxes, AFullHeightBoxBesideNarrowsTheRowOfTheOtherBoxes)
{
    showBoxes({1, 2});
    tab->DevicePlacement = 1;
    tab->NextToDevicesval = 2;
    tab->PlacementWidth = {300, 300, 300, 150};
    mawLayoutPass pass = stack(1600, 900, 30, 530);
    main->UpdUIListBoxes(pass);
    EXPECT_EQ(rectOf(*pass.playlistGroup), (Rect{6, 30, 294, 864}));
    EXPECT_EQ(main->tabl, 300) << "the row starts right of the box beside";
    // The row begins 4 pixels right of tabl, 300 + 4 = 304, and still ends at 1592, so the width
    // is 1288 and the handle's start width 1288 + 6 = 1294.
    EXPECT_EQ(rectOf(*pass.libraryGroup), (Rect{304, 536, 1288, 358}));
    EXPECT_EQ(handle(1), (Handle{1592, 536, 364, 1, 0, 1294}));
}

TEST_F(ListBoxes, WithoutDevicesNoBoxStandsBesideThemAndTheRowStartsAtTheHeader)
{
    struct Case {
        const char* what;
        std::int64_t placement;
        std::int64_t rowTop;
    };
    const Case cases[] = {{"devices at the top", 0, 36}, {"devices at the bottom", 2, 30}};
    showBoxes({2});
    tab->NextToDevicesval = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->DevicePlacement = c.placement;
        mawLayoutPass pass = passFor(1600, 900, 30);
        main->UpdUIBoxGroups(pass);
        // Equal values describe a stack of no height. NextToDevicesval asks for a box beside, yet
        // the playlist is expected in the row at full width. With devices at the top the 6 pixel
        // gap remains, 30 + 6 = 36; with devices at the bottom the row starts at 30 itself.
        pass.deviceTop = pass.top = 30;
        main->UpdUIListBoxes(pass);
        EXPECT_EQ(main->ResizeHandleIndex[0], -1);
        EXPECT_EQ(pass.playlistGroup->top, c.rowTop);
        EXPECT_EQ(pass.playlistGroup->width, 1588);
    }
}

TEST_F(ListBoxes, WithNoBoxShownTheAreasStayHiddenAndTheGroupsAreStillLaidOut)
{
    for (const auto& area : {Ref<scContainerInvisible>(mawra::libraryarea), Ref<scContainerInvisible>(mawra::playlistarea),
                             Ref<scContainerInvisible>(mawra::sourcesarea)})
        area->isVisible = true;
    main->ResizeHandleIndex = {3, 3, 3};
    mawLayoutPass pass = stack(1600, 900, 30, 530);
    main->UpdUIListBoxes(pass);
    EXPECT_FALSE(mawra::libraryarea->isVisible);
    EXPECT_FALSE(mawra::playlistarea->isVisible);
    EXPECT_FALSE(mawra::sourcesarea->isVisible);
    EXPECT_EQ(main->ResizeHandleIndex[0], -1);
    EXPECT_EQ(main->ResizeHandleIndex[1], -1);
    EXPECT_EQ(pass.playlistGroup->tab, tab);
    EXPECT_EQ(pass.libraryGroup->tab, tab);
    EXPECT_EQ(pass.sourcesGroup->tab, tab);
}

TEST_F(ListBoxes, MergedSourcesGiveTheLibraryBoxASplitHandle)
{
    showBoxes({1, 2});
    tab->ShowSourcesVal = false;
    tab->sourcesOnLeftSide = 1;
    tab->PlacementWidth = {700, 300, 300, 180};
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "stacked" : "side by side");
        mawLayoutPass pass = stack(1600, 900, 30, 330);
        pass.libraryGroup->vertical = stacked;
        main->UpdUIListBoxes(pass);
        const scContainerInvisibleG& library = *pass.libraryGroup;
        ASSERT_EQ(library.Count(), 2);
        EXPECT_EQ(rectOf(library), (Rect{4, 336, 694, 558}));
        EXPECT_TRUE(mawra::sourcesarea->isVisible) << "shown through the library box";
        EXPECT_EQ(main->ResizeHandleIndex[2], 3);
        EXPECT_EQ(main->ResizeHandleVert[2], stacked);
        EXPECT_EQ(main->ResizeHandleStartWidth[2], library.sepc());
        // The expected place is taken from the group's own split. Side by side, the handle lies
        // sepc() right of the box's left edge and runs down its 558 pixels. Stacked, it lies sep
        // below the top at 336, and the height element holds the length across the box, 694.
        if (stacked)
            EXPECT_EQ(handle(2), (Handle{4, 336 + library.sep, 694, 1, 3, library.sepc()}));
        else
            EXPECT_EQ(handle(2), (Handle{4 + library.sepc(), 336, 558, 1, 3, library.sepc()}));
    }
}

TEST_F(ListBoxes, TheBoxesPlacedOnTheCanvas)
{
    // The sources, the library and the playlist below an empty stack of 300
    // pixels, on the window's own canvas.
    showBoxes({0, 1, 2});
    // The left edges add up from the stored widths: 4, 4 + 260 = 264, 264 + 700 = 964. The last
    // box takes the rest, up to 2 pixels before the canvas edge at 1440.
    tab->PlacementWidth = {260, 700, 300, 150};
    tab->ShowLibrarySub[2] = true;
    tab->ShowLibrarySub[6] = true;
    mawLayoutPass pass = stack(1440, 900, 0, 300);
    main->UpdUIListBoxes(pass);
    main->UpdUIRefreshLibraryPanels(pass);
    EXPECT_TRUE(mawra::sourcesarea->isVisible && mawra::libraryarea->isVisible && mawra::playlistarea->isVisible);
    EXPECT_EQ(mawra::sourcesarea->left, 4);
    EXPECT_EQ(mawra::libraryarea->left, 264);
    EXPECT_EQ(mawra::playlistarea->left, 964);
    EXPECT_EQ(mawra::playlistarea->left + mawra::playlistarea->width, 1438);

    main->window->show();
    main->interf->unlock();
    main->interf->DrawAll(nullptr, false, 0);
    const QImage image = main->interf->dbpv->pv->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(guitest::saveScreen(boxestest::label, QStringLiteral("list-boxes-three"), image));
    // The boxes drew over the window colour below the stack, not above it.
    const QRgb above = image.pixel(700, 150);
    // Takes 142 points at y 600, inside the boxes, and compares them with the pixel at y 150,
    // inside the empty stack. More than 20 must differ, which leaves room for parts of a box drawn
    // in the window colour.
    int differing = 0;
    for (int x = 10; x < 1430; x += 10)
        differing += image.pixel(x, 600) != above;
    EXPECT_GT(differing, 20);
}

} // namespace
