// The main window's tab strips driven by presses on the canvas: a press on
// another main tab makes it current, keeps the list views of the tab left
// and lays the window out with the lists reloaded; two quick presses on the
// selected device tab fold its panel and a third unfolds it, and choosing a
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
    EXPECT_EQ(main->devicetabpanel(0)->TabName, (QList<QString>{"First Tab", "Effects"}));
    EXPECT_EQ(main->devicetabpanel(0)->listn, 1);
    EXPECT_EQ(main->devicetabpanel(1)->TabName, (QList<QString>{"First Tab"}));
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
    // The double press that folded is itself the first press of the next.
    pressTab(strip, 0);
    EXPECT_FALSE(folded()) << "one more quick press unfolds";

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

TEST_F(TabStrips, TheMainStripDrawsEachTabAsWideAsItsNameWithTheSelectedFaceApart)
{
    Globals::MainTabs = {tab(QStringLiteral("Main")), tab(QStringLiteral("A Longer Name")), tab(QStringLiteral("Mixer"))};
    Globals::SetCurrentTab(0);
    showWindow();
    main->ShowGrophics();
    const Ref<MainTabPanelsc> strip = main->MainTabPanel;
    strip->Load(Globals::MainTabs, 0);
    strip->wid = 1024;
    if (!strip->s_Visibleget())
        place(strip, 0, 40);
    strip->Draw();
    QTest::qWait(20);
    ASSERT_EQ(strip->TabLeft.size(), 3);
    // End to end from 0, whole slices of 16, the longer name the wider tab.
    EXPECT_EQ(strip->TabLeft[0], 0);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(strip->TabLeft[i], strip->TabLeft[i - 1] + strip->TabWidth[i - 1]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strip->TabWidth[i] % 16, 0) << i;
    EXPECT_GT(strip->TabWidth[1], strip->TabWidth[0] + 30);
    EXPECT_EQ(strip->TabAt(strip->TabWidth[0]), 0) << "a shared edge is the left tab's";

    // The same spot of the selected and of an idle tab's face.
    const QImage shot = this->shot();
    guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("maintabs"), shot);
    const QPoint strip0 = main->interf->canvas()->mapTo(main->window.get(), QPoint(int(strip->lef), int(strip->topp)));
    const auto face = [&](int i) {
        return shot.pixelColor(strip0 + QPoint(int(strip->TabLeft[i] + 6), 3));
    };
    EXPECT_NE(face(0), face(2)) << "the selected face differs from an idle one";
    EXPECT_EQ(face(1), face(2)) << "two idle faces look alike";

    pressTab(strip, 2);
    EXPECT_EQ(strip->listn, 2);
    QTest::qWait(20);
    const QImage after = this->shot();
    EXPECT_EQ(after.pixelColor(strip0 + QPoint(int(strip->TabLeft[2] + 6), 3)), face(0)) << "the face follows the selection";
}
