// Placing a device by name and the walk over a tab's devices, on the whole
// main window: the checks made before any device branch (device tabs, the
// catalogue of devices available now, the probe, the record of placed names,
// the "Smaller" exchange), the common placement of a one-control device, the
// preparation of the walk and the walk itself with collapse handles.
#include "tests/ui/layout/pass/passtest.h"

#include "model/transitions/playbackoptions.h"
#include "platform/numbers.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using passtest::pauser;
using platform::New;
using platform::Ref;

namespace {

// Checks how devices are placed at two levels: one name handed to UpdUIAddDev, and a tab's whole
// list handed to the walk. The fixture builds the window and fixes the device catalogue, so each
// answer depends on known lists. The first two tests call UpdUIAddDev directly and read its
// result, the top it advances and the names recorded in main->used. The others go through walk(),
// which installs a tab, prepares the pass and walks it, then read the end of the stack and the
// controls' positions. Visibility, settings and zoom are shared state, so the tests set them
// before the calls that depend on them.
class DeviceWalk : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        buildWindow(1280, 800);
        // Both lists are assigned after the window is built, so they hold exactly this whatever
        // the building left there. Mixer is in the full catalogue alone, which makes it the known
        // device that is not available now.
        tabmodule::avlistall = {QStringLiteral("Mixer"), QStringLiteral("Spectrum")};
        tabmodule::avlist = {QStringLiteral("Spectrum")};
    }
    const Ref<pausermousesc>& panel() const { return playbackOptions::ppausermouse; }
    // The walk's preparation and the walk, the stack starting at y 40 in a
    // column at x 100.
    mawLayoutPass walk(const Ref<TabClass>& tab)
    {
        useTabs({tab});
        main->tabl = 100;
        mawLayoutPass pass;
        // The same pass object goes through both calls: it brings in the start of the stack and
        // carries its end back in top. The preparation must come first, because it hides the
        // controls and a control still visible counts as placed already.
        pass.deviceTop = 40;
        main->UpdUIPrepareWalk(pass);
        main->UpdUIDeviceWalk(pass);
        return pass;
    }
    // The entry is keyed by the control's scid and stays until the dictionary is cleared or
    // replaced, so it also affects later walks of the same test.
    void hideByUser(const Ref<sc>& control)
    {
        prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(control->scid), platform::Variant(true));
    }
};

TEST_F(DeviceWalk, TheEntryStepsDecideBeforeAnyDeviceBranch)
{
    struct Case {
        const char* what;
        QString name;
        std::int64_t mode;
        bool inDeviceTab;
        bool smaller;
        bool result;
        QStringList used;
    };
    // Mode 3 only asks, and here it is the only mode that returns true. "Mixer" gives false
    // because it is in the catalogue but not in avlist, while "No Such" gives true because only
    // catalogued names are held to that list.
    const Case cases[] = {
        {"an unknown name is recorded and places nothing", "No Such", 0, false, false, false, {"No Such"}},
        {"a probe of a name outside the catalogue", "No Such", 3, false, false, true, {}},
        {"a probe of a device not available now", "Mixer", 3, false, false, false, {}},
        {"placing a device not available now", "Mixer", 0, false, false, false, {}},
        {"a probe of an available device, letter case aside", "spectrum", 3, false, false, true, {}},
        {"a device a device tab shows is not placed in the column", "Made Up", 0, true, false, false, {}},
        {"a probe does not ask the device tabs", "Made Up", 3, true, false, true, {}},
        {"the sub-tab panel places it without recording it", "Made Up", 2, true, false, false, {}},
        // The small deck layout then asks for its waveforms and rows itself.
        {"the \"Smaller\" exchange keeps the name asked for", "Decks AB", 0, false, true, false,
         {"Decks AB", "Waveforms", "decks __"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tab = tabShowing({});
        if (c.inDeviceTab) {
            tab->Shown = {QStringLiteral("Sub-Tabs A")};
            tab->devtabs[0]->item[0]->Shown = {QStringLiteral("Made Up")};
        }
        tab->boolv[5] = c.smaller;
        useTabs({tab});
        // Both records outlive a call. The first two rows ask for "No Such", so without clearing,
        // the probe would seem to have recorded the name that the row before it left behind.
        main->used.clear();
        Globals::UpdUIAddDevLaststr.clear();
        std::int64_t top = 300;
        EXPECT_EQ(main->UpdUIAddDev(c.name, top, c.mode, 0), c.result);
        EXPECT_EQ(main->used, c.used);
        // The exchange row is left out: further requests follow from it, so neither the last name
        // nor the top has to be that of the first call.
        if (!c.smaller) {
            EXPECT_EQ(Globals::UpdUIAddDevLaststr, c.name);
            EXPECT_EQ(top, 300) << "nothing is placed";
        }
    }

    // An empty list of the devices available now is filled before the test.
    tabmodule::avlist.clear();
    std::int64_t top = 0;
    // The probe's answer is not checked, since it depends on what the filling finds available.
    main->UpdUIAddDev(QStringLiteral("Mixer"), top, 3, 0);
    EXPECT_FALSE(tabmodule::avlist.isEmpty());
}

TEST_F(DeviceWalk, AOneControlDeviceIsPlacedOnceUnlessTheUserHidItAndAdvancesTheTop)
{
    useTabs({tabShowing({})});
    main->tabl = 120;
    // The panel has to start hidden; a visible one would be taken as placed and keep its old
    // position.
    panel()->s_visible(false, false);
    const std::int64_t height = panel()->heiout();
    ASSERT_GT(height, 0);
    std::int64_t top = 50;
    EXPECT_FALSE(main->UpdUIAddDev(pauser, top, 0, 0));
    EXPECT_TRUE(panel()->s_Visibleget());
    EXPECT_EQ(panel()->lef, 120);
    EXPECT_EQ(panel()->topp, 50);
    EXPECT_EQ(panel()->helpWheret, pauser);
    EXPECT_EQ(top, 50 + height);
    // Placing it again would give a topp of 50 + height and a top of 50 + 2 * height.
    main->UpdUIAddDev(pauser, top, 0, 0);
    EXPECT_EQ(top, 50 + height) << "placed once in a pass";
    EXPECT_EQ(panel()->topp, 50);

    // Hidden once more, so that only the user's entry, and not the placed-once rule, can keep the
    // panel out.
    panel()->s_visible(false, false);
    hideByUser(panel());
    top = 50;
    main->UpdUIAddDev(pauser, top, 0, 0);
    EXPECT_FALSE(panel()->s_Visibleget());
    EXPECT_EQ(top, 50) << "a device the user hid takes no room";
}

TEST_F(DeviceWalk, ThePreparationHidesTheDevicesAndSizesTheSharedViews)
{
    struct Case {
        bool triple;
        bool tripleEntire;
        std::int64_t wave;
        std::int64_t entire;
    };
    // The two settings act separately: the triple form takes the waves from 60 to 150 and the
    // entire views from 36 to 90, and neither changes the other pair.
    for (const Case& c : {Case{false, false, 60, 36}, Case{true, false, 150, 36}, Case{false, true, 60, 90}}) {
        SCOPED_TRACE(std::to_string(c.triple) + std::to_string(c.tripleEntire));
        prefmo::triplewavesetting(c.triple);
        prefmo::triplewaveentiresetting(c.tripleEntire);
        // Shown on purpose: a tab without devices shows nothing again, so a panel or handle hidden
        // after the walk was hidden by the preparation. Handle 35 shows that handles the tab never
        // uses are hidden too.
        panel()->s_visible(false, true);
        main->CollapseDevice[35]->s_visible(false, true);
        walk(tabShowing({}));
        EXPECT_EQ(mawra::horizontalwave[0]->hei, c.wave);
        EXPECT_EQ(mawra::horizontalwave[1]->hei, c.wave);
        EXPECT_EQ(main->entwa(0)->hei, c.entire);
        EXPECT_EQ(main->entwa(1)->hei, c.entire);
        EXPECT_FALSE(panel()->s_Visibleget()) << "every device control starts hidden";
        EXPECT_FALSE(main->CollapseDevice[35]->s_Visibleget());
    }
    prefmo::triplewavesetting(false);
    prefmo::triplewaveentiresetting(false);
    const std::int64_t lane = mawra::fadeview->diKwaveHeight();
    // The background is 6 higher than the view at any lane height: a lane of 40 gives 116 and 122.
    EXPECT_EQ(mawra::fadeview->hei, lane * 2 + 36);
    EXPECT_EQ(mawra::transitionbackground()->hei, lane * 2 + 42);
}

TEST_F(DeviceWalk, EachDeviceOnceUnderItsHandleAndACollapsedOneOnlyItsHandle)
{
    const std::int64_t P = panel()->heiout();
    struct Case {
        const char* what;
        QList<QString> shown;
        bool collapsible;
        QList<QString> collapsed;
        QList<QString> hidden;
        bool hideHandles;
        bool userHidesHandle;
        bool hideAll;
        std::int64_t pauserTop; // -1: not shown
        std::int64_t end;
        // Counts the handle indexes used up, so a handle the user hid still counts as 1, while
        // suppressed handles count as 0.
        std::int64_t handles;
        QString firstTitle;
    };
    // In the second row the first handle covers 40 to 58, the panel ends at 58 + P, and "No Such"
    // places nothing but still adds its handle of 18.
    const Case cases[] = {
        {"a name listed twice is placed once", {pauser, pauser}, false, {}, {}, false, false, false, 40, 40 + P, 0, ""},
        {"a handle of 18 above each device", {pauser, "No Such"}, true, {}, {}, false, false, false, 58, 58 + P + 18, 2,
         pauser},
        {"a collapsed device shows only its handle", {pauser}, true, {pauser}, {}, false, false, false, -1, 58, 1, pauser},
        {"a device the tab hides gets no handle", {pauser}, true, {}, {pauser}, false, false, false, -1, 40, 0, ""},
        {"a handle the user hid takes no room but its index", {pauser}, true, {}, {}, false, true, false, 40, 40 + P,
         1, ""},
        {"handles suppressed by the tab", {pauser}, true, {}, {}, true, false, false, 40, 40 + P, 0, ""},
        {"suppressed handles still leave a collapsed device out", {pauser}, true, {pauser}, {}, true, false, false, -1,
         40, 0, ""},
        {"a device not available now gets no handle", {"Mixer", pauser}, true, {}, {}, false, false, false, 58, 58 + P,
         1, pauser},
        {"no devices at all", {pauser}, true, {}, {}, false, false, true, -1, 40, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Handles are reused by index, so an entry left from the case where the user hides handle
        // 0 would hide it in the following cases as well.
        prefmo::showhidedevicesabovecursordict = New<platform::Dictionary>();
        if (c.userHidesHandle)
            hideByUser(main->CollapseDevice[0]);
        auto tab = tabShowing(c.shown);
        tab->Collapsible = c.collapsible;
        tab->CollapsedDevices = c.collapsed;
        tab->hidden = c.hidden;
        tab->boolv[10] = c.hideHandles;
        tab->hidealldev = c.hideAll;
        const mawLayoutPass pass = walk(tab);
        EXPECT_EQ(pass.top, c.end);
        EXPECT_EQ(main->colcount, c.handles);
        EXPECT_EQ(panel()->s_Visibleget(), c.pauserTop >= 0);
        if (c.pauserTop >= 0) {
            EXPECT_EQ(panel()->topp, c.pauserTop);
            EXPECT_EQ(panel()->lef, 100);
        }
        const Ref<CollapseDevicesc>& handle = main->CollapseDevice[0];
        EXPECT_EQ(handle->s_Visibleget(), !c.firstTitle.isEmpty());
        if (!c.firstTitle.isEmpty()) {
            EXPECT_EQ(handle->s_name, c.firstTitle);
            EXPECT_EQ(handle->topp, 40);
            EXPECT_EQ(handle->lef, 100);
            // Each case makes a new tab, so a handle still bound to the tab of an earlier case
            // fails here.
            EXPECT_EQ(handle->tabval, tab);
        }
    }
}

TEST_F(DeviceWalk, HandlesFollowTheInterfaceZoomAndSubTabsBIsPlacedAsTheSecondPanel)
{
    ProGrophics::guizoom2 = 1.5;
    auto tab = tabShowing({pauser});
    tab->Collapsible = true;
    const mawLayoutPass pass = walk(tab);
    // The handle's 18 times 1.5 is 27; the panel's own height is taken as heiout() reports it.
    EXPECT_EQ(panel()->topp, 40 + 27);
    EXPECT_EQ(pass.top, 40 + 27 + panel()->heiout());
    ProGrophics::guizoom2 = 1;

    walk(tabShowing({QStringLiteral("Sub-Tabs B")}));
    // The index stays at 1 when "Sub-Tabs B" is the last device and is back at 0 once another
    // device follows it.
    EXPECT_EQ(main->devtabind, 1);
    walk(tabShowing({QStringLiteral("Sub-Tabs B"), pauser}));
    EXPECT_EQ(main->devtabind, 0);
}

} // namespace
