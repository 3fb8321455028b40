// The main window's tab strips driven by presses on the canvas: a press on
// another main tab makes it current, keeps the list views of the tab left
// and lays the window out with the lists reloaded; two quick presses on the
// selected device tab fold its panel and two more unfold it, and choosing a
// sub-tab unfolds; the sub-panel switches of the current tab.
#include "tests/ui/layout/tabs/tabstest.h"

#include "model/lists/plitli.h"
#include "ui/lists/songlistsc.h"

namespace {

using namespace tabstest;

class TabStrips : public tabstest::Fixture {};

TEST_F(TabStrips, APressOnTheSecondMainTabMakesItCurrentAndReloadsTheLists)
{
    const Ref<TabClass> first = tab(QStringLiteral("First"));
    const Ref<TabClass> second = tab(QStringLiteral("Second"));
    second->devtabs[0]->item.append(subTab(QStringLiteral("Effects"), {}));
    second->CurrentDeviceTab(0, 1);
    second->showlibraryval = true;
    second->Library = New<plitlivie>(New<plitli>());
    Globals::MainTabs = {first, second};
    Globals::SetCurrentTab(0);
    showWindow();
    main->ShowGrophics();
    const Ref<MainTabPanelsc> strip = main->MainTabPanel;
    strip->Load(Globals::MainTabs, 0);
    strip->wid = 1024;
    if (!strip->s_Visibleget())
        place(strip, 0, 40);
    const Ref<plitlivie> shownBefore = mawra::tlist->Current = New<plitlivie>(New<plitli>());
    const Ref<plitlivie> drawerBefore = mawra::drawerlist->Current = New<plitlivie>(New<plitli>());
    const std::int64_t passes = maw::UpdUICount;

    pressTab(strip, 1);

    EXPECT_EQ(Globals::ctab, second);
    EXPECT_EQ(Globals::CurrentTab(), 1);
    EXPECT_EQ(strip->listn, 1);
    EXPECT_GT(maw::UpdUICount, passes) << "the window is laid out";
    // The tab left keeps copies of the views its lists showed.
    ASSERT_TRUE(first->Library && first->DrawerList);
    EXPECT_NE(first->Library, shownBefore);
    EXPECT_EQ(first->Library->playlist, shownBefore->playlist);
    EXPECT_EQ(first->DrawerList->playlist, drawerBefore->playlist);
    // The device-tab strips show the new tab's sub-tabs.
    EXPECT_EQ(main->devicetabpanel(0)->names, (QList<QString>{"First Tab", "Effects"}));
    EXPECT_EQ(main->devicetabpanel(0)->listn, 1);
    EXPECT_EQ(main->devicetabpanel(1)->names, (QList<QString>{"First Tab"}));
    // With the lists reloaded the library list shows the new tab's view.
    ASSERT_TRUE(mawra::tlist->Current);
    EXPECT_EQ(mawra::tlist->Current->playlist, second->Library->playlist);
}

TEST_F(TabStrips, QuickPressesOnTheSelectedDeviceTabFoldAndUnfoldItsPanel)
{
    const Ref<TabClass> only = tab(QStringLiteral("Only"), {QStringLiteral("Sub-Tabs A")});
    only->devtabs[0]->item[0]->Shown = {QStringLiteral("Pauser Mouse")};
    only->devtabs[0]->item.append(subTab(QStringLiteral("Second"), {}));
    Globals::MainTabs = {only};
    Globals::SetCurrentTab(0);
    showWindow();
    main->ShowGrophics();
    const Ref<MainTabPanelsc> strip = main->devicetabpanel(0);
    strip->Load(only->devtabs[0]->item, 0);
    if (!strip->s_Visibleget())
        place(strip, 0, 60);
    const auto folded = [&] { return only->devicetabHidden[0]; };

    pressTab(strip, 0);
    EXPECT_FALSE(folded()) << "one press on the selected tab changes nothing";
    pressTab(strip, 0);
    EXPECT_TRUE(folded()) << "the second press within the double-click time folds";
    pressTab(strip, 0);
    pressTab(strip, 0);
    EXPECT_FALSE(folded()) << "two more unfold";

    pressTab(strip, 0);
    pressTab(strip, 0);
    ASSERT_TRUE(folded());
    pressTab(strip, 1);
    EXPECT_FALSE(folded()) << "choosing a sub-tab unfolds the panel";
    EXPECT_EQ(only->CurrentDeviceTab(0), 1);
    EXPECT_FALSE(only->devicetabHidden[1]) << "the other panel is left alone";
}

TEST_F(TabStrips, SubPanelSwitchesInvertTheirFlagAndLayTheWindowOut)
{
    struct Case {
        std::int64_t area, index;
        bool library, playlist;
    };
    const Case cases[] = {{0, 2, true, false}, {1, 1, false, true}, {4, 2, false, false}};
    const Ref<TabClass> current = tab(QStringLiteral("Current"));
    Globals::MainTabs = {current};
    Globals::SetCurrentTab(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        const auto library = current->ShowLibrarySub;
        const auto playlist = current->ShowPlaylistSub;
        const std::int64_t passes = maw::UpdUICount;
        maw::UpdateTabSub(c.area, c.index);
        EXPECT_EQ(current->ShowLibrarySub[std::size_t(c.index)] != library[std::size_t(c.index)], c.library);
        EXPECT_EQ(current->ShowPlaylistSub[std::size_t(c.index)] != playlist[std::size_t(c.index)], c.playlist);
        EXPECT_EQ(maw::UpdUICount, passes + 1);
    }
    // Twice switches back.
    const bool before = current->ShowPlaylistSub[3];
    maw::UpdateTabSub(1, 3);
    maw::UpdateTabSub(1, 3);
    EXPECT_EQ(current->ShowPlaylistSub[3], before);
}

} // namespace
