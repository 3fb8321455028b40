// The device sub-tab panels "Sub-Tabs A" and "Sub-Tabs B" placed by name on
// the real window: the panel's strip at the running top, then the devices of
// the selected sub-tab with collapse handles between them in a collapsible
// tab; a folded panel keeps its strip alone, and a device placed earlier in
// the pass stops the panel. "Pauser Mouse" is the device placed inside, as
// its placement needs no device branch.
#include "tests/ui/layout/tabs/tabstest.h"

#include "ui/decks/autopause/pausermousesc.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/values/panels/collapsedevicesc.h"

namespace {

using namespace tabstest;

// Makes one panel placement by hand instead of running a layout pass: prepare resets the pass
// state and hides the controls, place makes the single UpdUIAddDev call and draws. A control
// visible afterwards was therefore shown by the placement.
class SubTabs : public tabstest::Fixture {
protected:
    void SetUp() override
    {
        tabstest::Fixture::SetUp();
        showWindow();
        main->ShowGrophics();
        pauser = playbackOptions::ppausermouse;
    }
    // The panel's tab with the sub-tab's devices, and a fresh pass.
    Ref<TabClass> prepare(const QList<QString>& devices)
    {
        const Ref<TabClass> current = tab(QStringLiteral("Current"), {QStringLiteral("Sub-Tabs A")});
        // Both panels get the same devices, so a placement finds them whichever panel index the
        // pass stands at. Only the first panel gets a second sub-tab, and its first one stays
        // selected.
        current->devtabs[0]->item[0]->Shown = devices;
        current->devtabs[1]->item[0]->Shown = devices;
        current->devtabs[0]->item.append(subTab(QStringLiteral("Effects"), {}));
        for (std::int64_t k = 0; k < 2; ++k)
            main->devicetabpanel(k)->Load(current->devtabs[std::size_t(k)]->item, 0);
        Globals::MainTabs = {current};
        Globals::SetCurrentTab(0);
        // Controls left visible by construction or by the case before would pass for placed ones,
        // so all but the menu bar are hidden.
        for (const Ref<sc>& control : main->interf->Controls)
            if (control.get() != static_cast<sc*>(main->mawMenuBar.get()))
                control->s_visible(false, false);
        // This state lives in the window and outlasts a case: a name left in used would stop the
        // panel, and a count left in colcount would make handleTitles report old handles.
        main->tabl = 0;
        main->used.clear();
        main->colcount = 0;
        main->devtabind = 0;
        return current;
    }
    // The running top is passed in and out: it starts at 100 and comes back as the line below what
    // was placed, while result tells whether a device placed earlier stopped the panel.
    std::int64_t place(const QString& name, bool& result)
    {
        std::int64_t top = 100;
        result = main->UpdUIAddDev(name, top, 0, 0);
        drawAsAPassEnds();
        return top;
    }
    QList<QString> handleTitles() const
    {
        QList<QString> titles;
        for (std::int64_t i = 0; i < main->colcount; ++i)
            titles.append(main->CollapseDevice[std::size_t(i)]->s_name);
        return titles;
    }
    Ref<pausermousesc> pauser;
};

TEST_F(SubTabs, TheStripThenTheDevicesOfTheSelectedSubTabWithTheirHandles)
{
    const QString Pauser = QStringLiteral("Pauser Mouse");
    const QString Mixer = QStringLiteral("Mixer");
    const QString Tasks = QStringLiteral("Task List");
    struct Case {
        const char* what;
        QList<QString> devices;
        bool folded, collapsible, hideHandles;
        QList<QString> collapsed, usedBefore;
        bool result, pauserShown;
        QList<QString> handles;
        const char* screen;
    };
    // In the collapsible case Pauser Mouse stands open and the two collapsed devices give a handle
    // each, so the top ends at 100 + strip height + pauser height + 2 x 18. With the handles
    // hidden the last 36 pixels go too.
    const Case cases[] = {
        {"folded: the strip alone", {Pauser}, true, false, false, {}, {}, false, false, {}, "subtabs-folded"},
        {"no devices", {}, false, false, false, {}, {}, false, false, {}, nullptr},
        {"the first device placed earlier stops the panel", {Pauser, Mixer}, false, false, false, {}, {Pauser},
         true, false, {}, nullptr},
        {"a later device placed earlier stops it after the first", {Pauser, Mixer}, false, false, false, {}, {Mixer},
         true, true, {}, nullptr},
        {"collapsible: handles above every device but the first", {Pauser, Mixer, Tasks}, false, true, false,
         {Mixer, Tasks}, {}, false, true, {Mixer, Tasks}, "subtabs-unfolded"},
        {"handles hidden: collapsed devices still left out", {Pauser, Mixer, Tasks}, false, true, true,
         {Mixer, Tasks}, {}, false, true, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<TabClass> current = prepare(c.devices);
        const Ref<TabClass> sub = current->GetCurrentDeviceTab(0);
        current->devicetabHidden[0] = c.folded;
        current->collapsibleg = c.collapsible;
        current->boolv[10] = c.hideHandles;
        sub->CollapsedDevices = c.collapsed;
        // Set after prepare, which empties the list.
        main->used = c.usedBefore;
        bool result = false;
        const std::int64_t top = place(QStringLiteral("Sub-Tabs A"), result);

        const Ref<MainTabPanelsc> strip = main->devicetabpanel(0);
        EXPECT_TRUE(strip->s_Visibleget());
        EXPECT_EQ(strip->topp, 100);
        EXPECT_EQ(strip->lef, main->tabl);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(pauser->s_Visibleget(), c.pauserShown);
        EXPECT_EQ(handleTitles(), c.handles);
        std::int64_t expected = 100 + strip->hei;
        if (c.pauserShown) {
            EXPECT_EQ(pauser->topp, 100 + strip->hei);
            expected += pauser->heiout();
        }
        std::int64_t handleTop = expected;
        for (std::int64_t i = 0; i < main->colcount; ++i, handleTop += 18) {
            const Ref<CollapseDevicesc>& handle = main->CollapseDevice[std::size_t(i)];
            EXPECT_TRUE(handle->s_Visibleget());
            EXPECT_EQ(handle->topp, handleTop);
            EXPECT_EQ(handle->tabval, sub) << "the handle collapses the device in the sub-tab";
        }
        EXPECT_EQ(top, handleTop) << "strip, devices and 18 pixels per handle";
        // A collapsed device is marked as used too, even with its handle hidden. Folded and
        // stopped panels are left out, as they need not reach the end of their list.
        if (!c.folded && !c.result)
            for (const QString& name : c.devices)
                EXPECT_TRUE(main->used.contains(name)) << name.toStdString();
        if (c.screen)
            guitest::saveScreen(label, QLatin1String(c.screen), shot());
    }
}

TEST_F(SubTabs, APanelThatIsNotCollapsiblePlacesEveryDeviceUnasked)
{
    prepare({QStringLiteral("Task List"), QStringLiteral("Pauser Mouse")});
    Globals::ctab->GetCurrentDeviceTab(0)->CollapsedDevices = {QStringLiteral("Pauser Mouse")};
    bool result = true;
    // The name asks for B, yet the strip measured below is that of panel 0, because devtabind is
    // 0.
    const std::int64_t top = place(QStringLiteral("Sub-Tabs B"), result);
    EXPECT_FALSE(result);
    EXPECT_EQ(main->colcount, 0);
    ASSERT_TRUE(pauser->s_Visibleget()) << "collapsed, but the tab is not collapsible";
    // Only a lower bound, since the Task List comes first and may take room between the strip and
    // this device.
    EXPECT_GE(pauser->topp, 100 + main->devicetabpanel(0)->hei);
    EXPECT_EQ(top, pauser->topp + pauser->heiout());
}

TEST_F(SubTabs, ThePanelComesFromThePassAlone)
{
    prepare({QStringLiteral("Pauser Mouse")});
    // Overrides the 0 that prepare set: at index 1 the second panel is placed, though the name
    // asks for Sub-Tabs A.
    main->devtabind = 1;
    bool result = true;
    place(QStringLiteral("Sub-Tabs A"), result);
    EXPECT_TRUE(main->devicetabpanel(1)->s_Visibleget());
    EXPECT_FALSE(main->devicetabpanel(0)->s_Visibleget());
    EXPECT_TRUE(pauser->s_Visibleget());
}

} // namespace
