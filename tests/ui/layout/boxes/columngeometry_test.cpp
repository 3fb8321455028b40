// The device column of the layout pass: where the column and the stack
// start for each corner of the tab, the column centred in the width a box
// beside it leaves (or in the canvas), the tab's boxes rearranged for a
// window too short for lists below the devices, the box groups made for the
// pass, and the space left beside the devices.
#include "tests/ui/layout/boxes/boxestest.h"

#include "ui/kit/controls/sc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"

#include <gtest/gtest.h>

namespace {

using boxestest::Fixture;

// The steps under test write to three places: the pass, the tab and the main window's tabl. A pass
// is made anew for each run, but the tab and tabl keep what the row before left in them. So a
// table row must set again each tab value that its expectation depends on or that a step may have
// changed.
class ColumnGeometry : public Fixture {
protected:
    // The column step and the box groups with their centring, as the pass
    // runs them.
    void placeColumn(mawLayoutPass& pass)
    {
        main->UpdUIDeviceColumn(pass);
        main->UpdUIBoxGroups(pass);
    }
};

// With nothing beside, the left edge is half of what the canvas leaves around a column 1024 wide:
// (1424 - 1024) / 2 = 200. A box beside first takes its 300: (1824 - 300 - 1024) / 2 = 250, and
// devices on the right start 300 further, at 550, because the box then lies on their left. A
// canvas of 1100 would leave only 800 for the column, so the box is not counted and the edge is
// (1100 - 1024) / 2 = 38. A canvas of 800 would give -112, which is held at 0.
TEST_F(ColumnGeometry, TheColumnIsCentredInTheCanvasOrInTheWidthTheBoxBesideLeaves)
{
    struct Case {
        const char* what;
        // 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
        std::int64_t placement;
        // 0 puts nothing beside the devices; 1 and 2 both put the last box there, 2 at full
        // height.
        std::int64_t nextToDevices;
        double canvasWidth;
        std::int64_t expectedLeft;
    };
    // The beside cases show the playlist (smallest width 174) with a stored
    // width of 300: the box takes 300 of the canvas.
    const Case cases[] = {
        {"top left, no box beside", 0, 0, 1424, 200},
        {"top right, no box beside", 1, 0, 1424, 200},
        {"bottom right, no box beside", 3, 0, 1424, 200},
        {"top left, canvas narrower than the column", 0, 0, 800, 0},
        {"top right, canvas narrower than the column", 1, 0, 800, 0},
        {"top left, a box beside", 0, 1, 1824, 250},
        {"top right, a box beside", 1, 1, 1824, 550},
        {"bottom left, a full-height box beside", 2, 2, 1824, 250},
        {"top left, the box does not fit beside", 0, 1, 1100, 38},
    };
    // Only position 0 is written, so the placement order becomes 2, 1, 2 and the playlist also
    // stands in the last position, the one that can go beside the devices.
    showBoxes({2});
    tab->PlacementWidth[0] = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->DevicePlacement = c.placement;
        tab->NextToDevicesval = c.nextToDevices;
        mawLayoutPass pass = passFor(c.canvasWidth, 900);
        placeColumn(pass);
        EXPECT_EQ(main->tabl, c.expectedLeft);
        // The same in every row, with or without a box beside: this is the group's smallest width,
        // not the stored 300.
        EXPECT_EQ(pass.lastBoxWidth, 174);
    }
}

// At zoom 0.5 the column is 1024 * 0.5 = 512 wide, so the edge is (1024 - 512) / 2 = 256. Left and
// right corners agree because no box takes width on either side.
TEST_F(ColumnGeometry, TheColumnWidthFollowsTheInterfaceZoom)
{
    ProGrophics::guizoom2 = 0.5;
    for (const std::int64_t placement : {0, 1}) {
        SCOPED_TRACE(placement);
        tab->DevicePlacement = placement;
        mawLayoutPass pass = passFor(1024, 900);
        placeColumn(pass);
        EXPECT_EQ(main->tabl, 256) << "a column 512 wide centred in 1024";
    }
}

TEST_F(ColumnGeometry, DevicesAtTheBottomStartAboveTheMeasuredStack)
{
    struct Case {
        const char* what;
        std::int64_t placement;
        std::int64_t measured;
        double expectedTop;
    };
    // A bottom corner starts at the canvas height less the measured stack less one pixel: 900 -
    // 300 - 1 = 599, and 899 while nothing is measured yet. A stack of 2000 would start at -1101,
    // so the header's bottom, 40, is the upper limit. Top corners ignore the measured height.
    const Case cases[] = {
        {"top left, first pass", 0, 0, 40},
        {"top right, second pass", 1, 300, 40},
        {"bottom left, first pass: one pixel above the canvas bottom", 2, 0, 899},
        {"bottom left, second pass", 2, 300, 599},
        {"bottom right, second pass", 3, 300, 599},
        {"bottom left, stack taller than the canvas", 2, 2000, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->DevicePlacement = c.placement;
        mawLayoutPass pass = passFor(1024, 900, 40);
        pass.measuredHeight = pass.measuredAtEntry = c.measured;
        main->UpdUIDeviceColumn(pass);
        EXPECT_EQ(pass.deviceTop, c.expectedTop);
    }
}

TEST_F(ColumnGeometry, AnUnknownCornerKeepsTheColumnOfTheLastPassAtTheTop)
{
    tab->DevicePlacement = 7;
    // A value that centring could not give, since (1024 - 1024) / 2 is 0; finding it again proves
    // that the step left tabl alone.
    main->tabl = 123;
    mawLayoutPass pass = passFor(1024, 900, 30);
    main->UpdUIDeviceColumn(pass);
    EXPECT_EQ(main->tabl, 123);
    EXPECT_EQ(pass.deviceTop, 30);
}

TEST_F(ColumnGeometry, MergedSourcesJoinTheLibraryGroupAndStackWhenThePairIsTooWideBeside)
{
    showBoxes({1, 2});
    // The sources are switched on without a placement position of their own. The column step has
    // to clear this flag, and the loop below, which runs only the group step, relies on it staying
    // cleared.
    tab->ShowSourcesVal = true;
    tab->sourcesOnLeftSide = 1;
    tab->PlacementWidth[3] = 90;
    mawLayoutPass first = passFor(1600, 900);
    main->UpdUIDeviceColumn(first);
    EXPECT_FALSE(tab->ShowSourcesVal) << "merged sources are no box of their own";

    const std::int64_t sourcesMin = mawra::sourcesarea->MinWidth();
    const std::int64_t libraryMin = mawra::libraryarea->MinWidth(0);
    struct Case {
        const char* what;
        double canvasWidth;
        std::int64_t nextToDevices;
        std::int64_t lastKind;
        bool stacked;
    };
    // The pair fits when the canvas holds the 1024 of the column plus both minimums exactly; one
    // pixel less is too wide. Stacking needs three things at once: too little width, something
    // beside the devices, and the library in the last position. Each of the other rows takes one
    // of them away.
    const Case cases[] = {
        {"the pair fits beside", 1024 + double(sourcesMin + libraryMin), 2, 1, false},
        {"too wide, library last beside the devices", 1024 + double(sourcesMin + libraryMin) - 1, 2, 1, true},
        {"too wide, but nothing beside", 1024 + double(sourcesMin + libraryMin) - 1, 0, 1, false},
        {"too wide, but the playlist is last", 1024 + double(sourcesMin + libraryMin) - 1, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->NextToDevicesval = c.nextToDevices;
        tab->PlacementIndexval[2] = c.lastKind;
        mawLayoutPass pass = passFor(c.canvasWidth, 900);
        main->UpdUIBoxGroups(pass);
        ASSERT_TRUE(pass.libraryGroup);
        EXPECT_FALSE(pass.sourcesGroup);
        ASSERT_EQ(pass.libraryGroup->Count(), 2);
        EXPECT_EQ(pass.libraryGroup->item[0], mawra::sourcesarea);
        EXPECT_EQ(pass.libraryGroup->item[1], mawra::libraryarea);
        EXPECT_EQ(pass.libraryGroup->vertical, c.stacked);
        EXPECT_EQ(pass.libraryGroup->sep, sourcesMin) << "the stored split 90 is below the sources' minimum";
    }
    // Above the sources' minimum the stored split is used as it is, so sep is the larger of the
    // two values.
    tab->PlacementWidth[3] = 400;
    mawLayoutPass pass = passFor(1600, 900);
    main->UpdUIBoxGroups(pass);
    EXPECT_EQ(pass.libraryGroup->sep, 400);
}

TEST_F(ColumnGeometry, TheLastBoxWidthComesFromTheLibraryOrElseThePlaylistGroup)
{
    tab->ShowLibrarySub[3] = true; // the library's wider minimum
    struct Case {
        const char* what;
        std::initializer_list<std::int64_t> kinds;
        bool library;
    };
    // Only the leading positions are filled, so {2, 1} gives the order 2, 1, 0 with the sources
    // hidden. The step must pass over that hidden last entry to find the library; reading position
    // 2 alone would give the playlist's width.
    const Case cases[] = {
        {"library last", {2, 1}, true},
        {"playlist last", {1, 2}, false},
        {"sources last: the playlist's width", {1, 0}, false},
        {"no box shown: the playlist's width", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->ShowSourcesVal = tab->showlibraryval = tab->Showplaylistval = false;
        tab->PlacementIndexval = {0, 0, 0};
        // The positions after the shown ones hold the sources, not shown.
        showBoxes(c.kinds);
        mawLayoutPass pass = passFor(1600, 900);
        main->UpdUIBoxGroups(pass);
        // All three groups exist even when no box is shown, which the width comparisons below
        // depend on.
        ASSERT_TRUE(pass.sourcesGroup);
        EXPECT_EQ(pass.lastBoxWidth, double(c.library ? pass.libraryGroup->MinWidth() : pass.playlistGroup->MinWidth()));
        // Were the two minimums equal, the check above would pass whichever group the step had
        // used.
        EXPECT_NE(pass.libraryGroup->MinWidth(), pass.playlistGroup->MinWidth());
    }
}

TEST_F(ColumnGeometry, AShortWindowPutsTheLibraryBesideTheDevicesOrTheListsBackBelow)
{
    const std::int64_t windowHeight = main->window->height();
    struct Case {
        const char* what;
        std::initializer_list<std::int64_t> kinds;
        bool sources;
        std::int64_t merged;
        double canvasWidth;
        std::int64_t measured;
        std::int64_t expectedMeasured;
        std::int64_t expectedMerged;
        bool expectedSources;
        std::int64_t expectedNextToDevices;
        std::int64_t expectedLast;
    };
    const std::int64_t tall = windowHeight - 50; // leaves less than 140 below
    // The canvas is as high as the window and the header ends at 0, so a stack of windowHeight -
    // 50 leaves 50 below it, under the limit of 140. A measured height of 0 marks the first pass,
    // and -1 is the step's request for a measuring pass. Beside the column, 1600 leaves 576 for
    // the library and the merged sources, while 1100 leaves only 76.
    const Case cases[] = {
        {"first pass: measure and run again, nothing else", {0, 1}, true, 0, 1600, 0, -1, 0, true, 1, 1},
        {"playlist shown last: not even a measure", {1, 2}, false, 0, 1600, 0, 0, 0, false, 1, 2},
        {"room left below: nothing", {0, 1}, true, 0, 1600, 100, 100, 0, true, 1, 1},
        {"library fits beside: sources merged, library last, full height", {0, 1}, true, 0, 1600, tall, tall, 1,
         false, 2, 1},
        {"library does not fit beside: nothing", {0, 1}, true, 0, 1100, tall, tall, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->ShowSourcesVal = tab->showlibraryval = tab->Showplaylistval = false;
        tab->PlacementIndexval = {0, 1, 2};
        showBoxes(c.kinds);
        // The last shown kind is repeated in the last position, so {0, 1} becomes the order 0, 1,
        // 1 and the library is the box beside the devices.
        tab->PlacementIndexval[2] = c.kinds.size() == 2 ? *(c.kinds.begin() + 1) : 2;
        tab->ShowSourcesVal = c.sources;
        tab->sourcesOnLeftSide = c.merged;
        tab->NextToDevicesval = 1;
        mawLayoutPass pass = passFor(c.canvasWidth, double(windowHeight));
        pass.measuredHeight = pass.measuredAtEntry = c.measured;
        main->UpdUIShortWindow(pass);
        EXPECT_EQ(pass.measuredHeight, c.expectedMeasured);
        // The entry value must survive the request for a measure, which changes measuredHeight
        // only.
        EXPECT_EQ(pass.measuredAtEntry, c.measured);
        EXPECT_EQ(tab->sourcesOnLeftSide, c.expectedMerged);
        EXPECT_EQ(tab->ShowSourcesVal, c.expectedSources);
        EXPECT_EQ(tab->NextToDevicesval, c.expectedNextToDevices);
        EXPECT_EQ(tab->PlacementIndexval[2], c.expectedLast);
    }
}

TEST_F(ColumnGeometry, AShortWindowWithoutTheLibraryGivesTheSourcesTheirBoxBack)
{
    const std::int64_t windowHeight = main->window->height();
    // Keeps the smallest stack, windowHeight - 301, at 200 or more, so that no row can be taken
    // for a first pass with nothing measured.
    ASSERT_GT(windowHeight, 500);
    struct Case {
        const char* what;
        std::int64_t measured;
        bool restored;
    };
    // The spare height is counted from the window, not from the pass's canvas: windowHeight - 301
    // leaves 301, just over the limit of 300. The other two rows expect the merged, full-height
    // arrangement they started with.
    const Case cases[] = {
        {"more than 300 spare", windowHeight - 301, true},
        {"spare between 100 and 300, the library fits beside", windowHeight - 200, false},
        {"100 spare or less", windowHeight - 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->ShowSourcesVal = tab->showlibraryval = false;
        showBoxes({2});
        tab->sourcesOnLeftSide = 1;
        tab->PlacementIndexval = {2, 2, 1};
        tab->NextToDevicesval = 2;
        // A canvas whose height leaves less than 140 below any of the stacks.
        mawLayoutPass pass = passFor(1600, double(c.measured) + 139);
        pass.measuredHeight = pass.measuredAtEntry = c.measured;
        main->UpdUIShortWindow(pass);
        EXPECT_EQ(tab->sourcesOnLeftSide, c.restored ? 0 : 1);
        EXPECT_EQ(tab->NextToDevicesval, c.restored ? 0 : 2);
        EXPECT_EQ(tab->ShowSourcesVal, c.restored);
    }
}

// The space is the window's width less the mixer's and less the box beside, which counts with the
// larger of its stored width and its group's minimum. A stored 900 wins over the playlist's
// minimum; a stored 10 loses to either group's.
TEST_F(ColumnGeometry, TheSpaceBesideTheDevicesLeavesRoomForTheBoxBesideThem)
{
    const std::int64_t room = std::int64_t(main->window->width()) - mawra::cfmixerp->wid;
    tab->ShowLibrarySub[3] = true;
    struct Case {
        const char* what;
        std::initializer_list<std::int64_t> kinds;
        std::int64_t merged;
        std::int64_t nextToDevices;
        std::int64_t last;
        std::int64_t storedWidth;
        const char* group; // whose smallest width counts: "library", "playlist" or ""
    };
    const Case cases[] = {
        {"nothing beside", {1, 2}, 0, 0, 2, 300, ""},
        {"the playlist beside, its stored width larger", {1, 2}, 0, 1, 2, 900, ""},
        {"the library beside, its minimum larger", {2, 1}, 0, 2, 1, 10, "library"},
        {"merged sources in the last position: the playlist's group", {1, 2}, 1, 1, 0, 10, "playlist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->ShowSourcesVal = tab->showlibraryval = tab->Showplaylistval = false;
        showBoxes(c.kinds);
        tab->sourcesOnLeftSide = c.merged;
        tab->PlacementIndexval[2] = c.last;
        tab->NextToDevicesval = c.nextToDevices;
        tab->PlacementWidth[2] = c.storedWidth;
        mawLayoutPass pass = passFor(1600, 900, 30);
        main->UpdUIBoxGroups(pass);
        // Stands for a device stack that began at the header's bottom, 30, and ended at 430, hence
        // the height of 400 expected below.
        pass.top = 430;
        main->UpdUISpaceBeside(pass);
        EXPECT_EQ(pass.stackHeight, 400);
        // As a std::string the comparisons below look at the characters; on the bare pointers they
        // would compare addresses.
        const std::string group = c.group;
        const std::int64_t taken = c.nextToDevices == 0 ? 0
                                   : group == "library"  ? pass.libraryGroup->MinWidth()
                                   : group == "playlist" ? pass.playlistGroup->MinWidth()
                                                         : c.storedWidth;
        EXPECT_EQ(pass.space, room - taken);
    }
}

} // namespace
