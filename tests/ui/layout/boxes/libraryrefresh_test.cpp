// The library panels refreshed after the list boxes: the drag anchors of the
// library's browser heights and side-list widths, and which views the
// drawer list and the library list load for a tab change, a pass on the
// same tab and a pass that does not reload the lists.
#include "tests/ui/layout/boxes/boxestest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

namespace {

using platform::New;
using platform::Ref;
using Row = std::array<std::int64_t, 4>;

// Both tests call the refresh step on panels that SetUp has already placed through the earlier
// steps, since the step reads the panels' positions and the groups' pass.
class LibraryRefresh : public boxestest::Fixture {
protected:
    void SetUp() override
    {
        boxestest::Fixture::SetUp();
        savedTempView = Globals::DrawerListTempView;
        // A hidden drawer list is given this global view, so a known one stands in for it;
        // TearDown puts the old one back because the global outlives the test.
        Globals::DrawerListTempView = view();
        showBoxes({1, 2});
        tab->ShowLibrarySub[2] = true;
        tab->ShowLibrarySub[7] = true;
        // The boxes and their panels placed, as the pass leaves them.
        pass = passFor(1440, 900, 0);
        main->UpdUIDeviceColumn(pass);
        main->UpdUIBoxGroups(pass);
        // The devices end here, so the list boxes are laid out from 300 down to the canvas bottom
        // at 900.
        pass.top = 300;
        main->UpdUIListBoxes(pass);
    }
    void TearDown() override
    {
        Globals::DrawerListTempView = savedTempView;
        boxestest::Fixture::TearDown();
    }

    // Each call makes a new view over a new list, so two results are never the same object and a
    // test can tell which one a list holds.
    static Ref<plitlivie> view() { return New<plitlivie>(New<plitli>()); }

    mawLayoutPass pass;
    Ref<plitlivie> savedTempView;
};

// Anchors 0 and 1 belong to the artwork and column browsers and hold left, width, bottom edge and
// height, for dragging the height. Anchors 2 and 3 belong to the drawer and locations lists and
// hold right edge, width, top and height, for dragging the width.
TEST_F(LibraryRefresh, TheDragAnchorsDescribeTheShownInnerEdgesOfTheLibrary)
{
    const Ref<LibraryContainer>& library = mawra::libraryarea;
    const sc& artwork = *library->ArtworkBrowser;
    const sc& browser = *mawra::browser[0];
    const plistertsyd& drawer = *mawra::DrawerListview;
    struct Case {
        const char* what;
        bool artwork;
        bool columnBrowser;
        bool fileBrowser;
        bool drawer;
        bool locations;
        bool folder;
    };
    const Case cases[] = {
        {"column browser and drawer list, artwork hidden", false, true, false, true, false, false},
        {"artwork browser shown", true, true, false, true, false, false},
        {"the file browser instead of the column browser", false, true, true, false, false, false},
        {"locations asked for while an ordinary playlist shows", false, false, false, false, true, false},
        {"locations beside a folder listing", false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab->ShowLibrarySub[1] = c.artwork;
        tab->ShowLibrarySub[2] = c.columnBrowser;
        tab->ShowLibrarySub[7] = c.drawer;
        tab->ShowLibrarySub[8] = c.locations;
        library->ShowFileBrowser = c.fileBrowser;
        // Locations count as shown only while the library lists a folder, so the kind of list is
        // switched along with the flag.
        mawra::tlist->Current = c.folder ? New<plitlivie>(New<filebrowserplitli>()) : view();
        // Recognisable old values show which fields the step writes. For a hidden browser 5, 6, 7,
        // 8 must become -1, 6, 7, 8; for a hidden side list the width turns to -1 as well.
        mawra::BrowserDragValue = {Row{5, 6, 7, 8}, Row{5, 6, 7, 8}, Row{5, 6, 7, 8}, Row{5, 6, 7, 8}};
        main->UpdUIRefreshLibraryPanels(pass);
        const auto& anchors = mawra::BrowserDragValue;
        const plistertsyd& locations = *mawra::locationslistview;
        const Row absent{-1, 6, 7, 8};
        const Row sideAbsent{-1, -1, 7, 8};
        // The expected rows are read after the call, so they follow the panels if the refresh
        // moves them.
        const Row artworkRow{artwork.lef, artwork.wid, artwork.topp + artwork.hei, artwork.hei};
        const Row browserRow{browser.lef, browser.wid, browser.topp + browser.hei, browser.hei};
        const Row drawerRow{drawer.lef + drawer.ActualWidth(), drawer.ActualWidth(), drawer.topp, drawer.hei};
        const Row locationsRow{locations.lef + locations.ActualWidth(), locations.ActualWidth(), locations.topp,
                               locations.hei};
        EXPECT_EQ(anchors[0], c.artwork ? artworkRow : absent);
        EXPECT_EQ(anchors[1], c.columnBrowser && !c.fileBrowser ? browserRow : absent);
        EXPECT_EQ(anchors[2], c.drawer ? drawerRow : sideAbsent);
        EXPECT_EQ(anchors[3], c.folder ? locationsRow : sideAbsent);
    }
}

TEST_F(LibraryRefresh, TheListsLoadTheTabsViewsWhenTheTabChanged)
{
    struct Case {
        const char* what;
        bool tabChanged;
        bool reloadLists;
        bool libraryShown;
        bool drawerShown;
        bool libraryLoaded;
        bool drawerLoaded;
    };
    // The library list needs a changed tab, a pass that reloads the lists and a shown library box.
    // The drawer list needs only the changed tab and its own flag, so it loads even in the rows
    // without a reload or with the library box hidden.
    const Case cases[] = {
        {"another tab, lists reloaded", true, true, true, true, true, true},
        {"the same tab again, nothing filtering switched on", false, true, true, true, false, false},
        {"another tab, lists not reloaded", true, false, true, true, false, true},
        {"another tab whose library box is hidden", true, true, false, true, false, true},
        {"another tab that hides the drawer list", true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New views in every row, so a view loaded by an earlier row cannot pass for this row's
        // result.
        tab->Library = view();
        tab->DrawerList = view();
        tab->showlibraryval = c.libraryShown;
        tab->ShowLibrarySub[7] = c.drawerShown;
        // The step sees a tab change when the last tab differs from the current one; a new tab
        // object is enough for that.
        main->lasttabval = c.tabChanged ? New<TabClass>() : tab;
        const Ref<plitlivie> before = view();
        mawra::tlist->LoadPlaylist(before, -1);
        mawra::drawerlist->LoadPlaylist(before, -1);
        // Without this start value, an expectation of "before" would not prove that the step left
        // the list alone.
        ASSERT_EQ(mawra::tlist->Current, before);
        pass.reloadLists = c.reloadLists;
        main->UpdUIRefreshLibraryPanels(pass);
        EXPECT_EQ(mawra::tlist->Current, c.libraryLoaded ? tab->Library : before);
        // A hidden drawer list holds the temporary view.
        EXPECT_EQ(mawra::drawerlist->Current,
                  c.drawerLoaded ? tab->DrawerList : c.drawerShown ? before : Globals::DrawerListTempView);
    }
    // The last row leaves its made-up tab here; it is dropped before the teardown runs.
    main->lasttabval = nullptr;
}

} // namespace
