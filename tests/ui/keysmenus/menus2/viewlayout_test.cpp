// The view and layout items on the whole main window: the sub-panel
// switches of the library list and the main playlist with the panels that
// come with others, the sources panel, the overlays, several libraries,
// and hiding every device, seen on the canvas and in the reopened
// "Devices" menu's check mark.
#include "tests/ui/keysmenus/menus2/menus2test.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "tools/overlay/overlaymod.h"
#include "ui/kit/gfx/pocture.h"
#include "model/library/folderstructure.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/registry/mawra.h"
#include "base/values/tabclass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::New;
using platform::Ref;

class ViewLayout : public menus2test::Fixture {
protected:
    void TearDown() override
    {
        overlayMod::nowin();
        overlayMod::ov = savedOverlays;
        menus2test::Fixture::TearDown();
    }
    static TabClass& tab() { return *Globals::ctab; }
    // The device panels the canvas shows.
    std::vector<Ref<sc>> shownDevices() const
    {
        std::vector<Ref<sc>> out;
        for (const Ref<sc>& control : main->interf->Controls)
            if (control && control->isUIdevicev && control->s_Visibleget())
                out.push_back(control);
        return out;
    }
    QList<Ref<overLayCont>> savedOverlays = overlayMod::ov;
};

TEST_F(ViewLayout, SubPanelItemsSwitchTheirPanelAndBringTheOnesTheyNeed)
{
    // Each step: the item, then the browser (library element 2), the second
    // browser (9), the waveform (playlist element 0) and the cue and split
    // panel (5) as they stand after it.
    struct Step {
        const char* item;
        bool browser, browser2, waveform, cueSplit;
    };
    tab().ShowLibrarySub[2] = false;
    tab().ShowLibrarySub[9] = false;
    tab().ShowPlaylistSub[0] = false;
    tab().ShowPlaylistSub[5] = false;
    const Step steps[] = {
        {"List Browser", true, false, false, false},
        {"List Narrow", false, false, false, false}, // the same panel
        {"List Browser 2", true, true, false, false},
        {"List Browser 2", true, false, false, false},
        {"Main Playlist Cue/Split", true, false, true, true},
        {"Main Playlist Cue/Split", true, false, true, false},
        {"Main Playlist Waveform", true, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        const std::int64_t passes = maw::UpdUICount;
        run(QStringLiteral("View"), QString::fromLatin1(s.item));
        EXPECT_EQ(tab().ShowLibrarySub[2], s.browser);
        EXPECT_EQ(tab().ShowLibrarySub[9], s.browser2);
        EXPECT_EQ(tab().ShowPlaylistSub[0], s.waveform);
        EXPECT_EQ(tab().ShowPlaylistSub[5], s.cueSplit);
        EXPECT_GT(maw::UpdUICount, passes) << "laid out again";
    }
}

TEST_F(ViewLayout, SourcesSeparatelyTakesTheSourcesFromTheLibrarysSide)
{
    tab().sourcesOnLeftSide = 1;
    const bool separate = tab().ShowSourcesVal;
    run(QStringLiteral("View"), QStringLiteral("Sources Separately"));
    EXPECT_EQ(tab().sourcesOnLeftSide, 0);
    EXPECT_NE(tab().ShowSourcesVal, separate);
    run(QStringLiteral("View"), QStringLiteral("Sources Separately"));
    EXPECT_EQ(tab().sourcesOnLeftSide, 0) << "reset whichever way it switches";
    EXPECT_EQ(tab().ShowSourcesVal, separate);
    choose(QStringLiteral("View"), QStringLiteral("Sources with Library"));
    EXPECT_EQ(tab().sourcesOnLeftSide, 1);
}

TEST_F(ViewLayout, OverlayChangeStepsToTheNextOverlayAndWrapsAfterTheLast)
{
    const auto overlay = [] {
        auto o = New<overLayCont>();
        o->p = New<Pocture>(8, 8, 32);
        return o;
    };
    struct Case {
        int overlays;
        std::int64_t from, to;
    };
    const Case cases[] = {{3, -1, 0}, {3, 0, 1}, {3, 2, 0}, {1, 0, 0}, {0, -1, 0}, {0, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.overlays) + " overlays, from " + std::to_string(c.from));
        overlayMod::nowin();
        overlayMod::ov.clear();
        for (int i = 0; i < c.overlays; ++i)
            overlayMod::ov.append(overlay());
        overlayMod::ind(c.from);
        shortcut(QStringLiteral("View"), QStringLiteral("Overlay Change"));
        EXPECT_EQ(overlayMod::ind(), c.to);
        EXPECT_EQ(overlayMod::overlaywinopen, c.overlays > 0 ? 1 : 0);
    }
    // "Overlay" turns a shown overlay off, and shows the first otherwise.
    overlayMod::ind(2);
    shortcut(QStringLiteral("View"), QStringLiteral("Overlay"));
    EXPECT_EQ(overlayMod::ind(), -1);
    shortcut(QStringLiteral("View"), QStringLiteral("Overlay"));
    EXPECT_EQ(overlayMod::ind(), 0);
}

TEST_F(ViewLayout, MultipleLibrariesTurnedOffMakesTheFirstLibraryCurrent)
{
    // The program's own lists, which the sources list shows when the
    // current library changes, as the start-up reads them.
    app().ReadPlaylists();
    // The folder grouping the start-up makes, which giving up the iTunes
    // library rebuilds.
    const bool madeFolders = !Globals::GroupPlaylistFolderStructure;
    if (madeFolders)
        Globals::GroupPlaylistFolderStructure = LibFunctions::NewFolderLevel();
    // The source list's extension, which the sources panel makes.
    const bool madeSources = !mawra::sourcesextp;
    if (madeSources)
        mawra::sourcesextp = New<sourcesext>();
    // The iTunes library beside the own one.
    auto second = New<plitLibrary>();
    second->library->Name(QStringLiteral("iTunes"));
    second->tmode = 1;
    tabmodule::libraries().append(second);
    prefs()->SetInt(QStringLiteral("multiple libs"), 1);
    tabmodule::curliba(1);
    ASSERT_EQ(tabmodule::curlib, 1);

    choose(QStringLiteral("View"), QStringLiteral("Multiple Libraries"));
    EXPECT_EQ(prefs()->Int(QStringLiteral("multiple libs"), -7), 0);
    EXPECT_EQ(tabmodule::curlib, 0);
    EXPECT_EQ(tabmodule::libraries().size(), 1) << "the iTunes library is given up";

    choose(QStringLiteral("View"), QStringLiteral("Multiple Libraries"));
    EXPECT_EQ(prefs()->Int(QStringLiteral("multiple libs"), -7), 1);
    EXPECT_EQ(tabmodule::curlib, 0);
    if (madeSources)
        mawra::sourcesextp = nullptr;
    if (madeFolders)
        Globals::GroupPlaylistFolderStructure = nullptr;
}

TEST_F(ViewLayout, HideAllDevicesLeavesNoDeviceOnTheCanvasAndTicksItsItem)
{
    const std::vector<Ref<sc>> before = shownDevices();
    ASSERT_FALSE(before.empty()) << "the factory tab shows devices";
    const Ref<sc> first = before.front();
    const QRect area(int(first->RealLeftout()), int(first->RealTopout()), int(first->widout()), int(first->heiout()));
    const QImage shown = canvasImage().copy(area);
    ASSERT_FALSE(tab().hidealldev);

    const auto tick = [this](const Ref<DMenu>& menu) {
        const std::int64_t row = rowOf(menu, QStringLiteral("Hide All Devices"));
        const QRect mark(int(menu->left + 2), int(menu->top + menu->ItemTop[std::size_t(row)]), 16,
                         int(menu->RowHeight()));
        return canvasImage().copy(mark);
    };
    const QImage unticked = tick(openTitle(QStringLiteral("Devices")));
    closeMenu();

    const std::int64_t passes = maw::UpdUICount;
    choose(QStringLiteral("Devices"), QStringLiteral("Hide All Devices"));
    EXPECT_TRUE(tab().hidealldev);
    EXPECT_GT(maw::UpdUICount, passes);
    EXPECT_TRUE(shownDevices().empty());
    EXPECT_NE(canvasImage().copy(area), shown) << "the first device's place is drawn anew";
    EXPECT_TRUE(guitest::saveScreen(menus2test::label, QStringLiteral("menus2-devices-hidden"), canvasImage()));

    const Ref<DMenu> devices = openTitle(QStringLiteral("Devices"));
    ASSERT_TRUE(devices);
    const std::int64_t row = rowOf(devices, QStringLiteral("Hide All Devices"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(devices->Items[std::size_t(row)]->Checked);
    EXPECT_NE(tick(devices), unticked) << "the check mark is drawn";
    EXPECT_TRUE(guitest::saveScreen(menus2test::label, QStringLiteral("menus2-devices-menu-ticked"), canvasImage()));
    closeMenu();

    choose(QStringLiteral("Devices"), QStringLiteral("Hide All Devices"));
    EXPECT_FALSE(tab().hidealldev);
    EXPECT_EQ(shownDevices().size(), before.size());
}

} // namespace
