// The tab, sub-tab and shortcut-group keys pressed on the offscreen main
// window: "Tab " + n chooses main tab n (the last one past the strip's tabs)
// and the window is laid out for it; "Sub-Tab B 1" shows strip B's panel;
// "key group " + two digits makes the group at that index current (the
// last past the groups) and shows its name for 70 ticks. Only the names
// the program registers act, in any letter case, and a held key acts once.
#include "tests/ui/commands/dispatch/keystest.h"

#include "input/shortcuts/shortcutgroups.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/library/tabs/maintabpanelsc.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class TabKeys : public keystest::Fixture {
protected:
    void SetUp() override
    {
        keystest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedGroups = keybmod::ksdi;
        savedCurrent = keybmod::ksd1;
        savedCurrentKeyed = keybmod::ksd1_user;
        // Three main tabs: Auto, Manual and Library.
        Globals::MainTabs.removeLast();
        main->MainTabPanel->Load(Globals::MainTabs, -1);
    }
    void TearDown() override
    {
        keybmod::ksdi = savedGroups;
        keybmod::ksd1 = savedCurrent;
        keybmod::ksd1_user = savedCurrentKeyed;
        keybmod::curShGroup = 0;
        keystest::Fixture::TearDown();
    }
    QList<Ref<ksdict>> savedGroups;
    Ref<platform::Dictionary> savedCurrent;
    Ref<platform::Dictionary> savedCurrentKeyed;
};

TEST_F(TabKeys, TabKeysChooseTheirMainTabAndTheWindowIsLaidOutForIt)
{
    assign(QStringLiteral("Tab 1"), QStringLiteral("1"));
    assign(QStringLiteral("Tab 2"), QStringLiteral("2"));
    assign(QStringLiteral("Tab 10"), QStringLiteral("0"));
    struct Case {
        Qt::Key key;
        std::int64_t tab;
        const char* name;
        bool decks, alternativeDecks;
    };
    // The Library tab shows no decks, Auto its alternative deck view.
    const Case cases[] = {
        {Qt::Key_0, 2, "Library", false, false},
        {Qt::Key_2, 1, "Manual", true, false},
        {Qt::Key_1, 0, "Auto", false, true},
        {Qt::Key_0, 2, "Library", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t passes = maw::UpdUICount;
        tap(c.key);
        EXPECT_EQ(main->MainTabPanel->listn, c.tab);
        EXPECT_EQ(Globals::CurrentTab(), c.tab);
        EXPECT_EQ(Globals::ctab->Name, QString::fromLatin1(c.name));
        EXPECT_GT(maw::UpdUICount, passes) << "laid out";
        EXPECT_EQ(mawra::plaview[0]->s_Visibleget(), c.decks);
        EXPECT_EQ(mawra::wavedeckbottom[0]->s_Visibleget(), c.alternativeDecks);
    }
    tap(Qt::Key_2);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-keys-menus"), QStringLiteral("tab-key-2-manual"),
                                    main->window->grab().toImage()));

    // Ten polls of one press change the tab once.
    main->MainTabPanel->changes.clear();
    press(Qt::Key_1);
    poll(10);
    release(Qt::Key_1);
    poll();
    EXPECT_EQ(main->MainTabPanel->changes, (QList<std::int64_t>{0}));
}

TEST_F(TabKeys, OnlyTheRegisteredNamesActInAnyLetterCase)
{
    main->MainTabPanel->SimulateChangeTab(0);
    main->MainTabPanel->changes.clear();
    for (const char* name : {"Tab 0", "Tab 11", "Tab 03", "Tab2", "Tab 2 ", "Tab", "Sub-Tab C 1", "Sub-Tab A 0"})
        down(QString::fromLatin1(name));
    EXPECT_TRUE(main->MainTabPanel->changes.isEmpty());
    EXPECT_EQ(Globals::CurrentTab(), 0);
    down(QStringLiteral("tab 2"));
    EXPECT_EQ(Globals::CurrentTab(), 1);
    down(QStringLiteral("TAB 3"), true);
    EXPECT_EQ(Globals::CurrentTab(), 1) << "held";
    down(QStringLiteral("TAB 3"), false, 24);
    EXPECT_EQ(Globals::CurrentTab(), 2) << "whatever the key group";
}

TEST_F(TabKeys, SubTabKeysChooseATabOfTheirStripAndUnfoldItsPanel)
{
    down(QStringLiteral("Tab 2"));
    TabClass& manual = *Globals::ctab;
    const Ref<MainTabPanelsc> stripA = main->devicetabpanel(0);
    ASSERT_GE(stripA->TabName.size(), 3);
    manual.devicetabHidden[0] = true;
    const std::int64_t passes = maw::UpdUICount;
    down(QStringLiteral("Sub-Tab A 2"));
    EXPECT_EQ(stripA->listn, 1);
    EXPECT_EQ(manual.CurrentDeviceTab(0), 1);
    EXPECT_FALSE(manual.devicetabHidden[0]) << "the panel is shown";
    EXPECT_GT(maw::UpdUICount, passes);
    down(QStringLiteral("sub-tab a 10"));
    EXPECT_EQ(manual.CurrentDeviceTab(0), stripA->TabName.size() - 1) << "past the tabs: the last";

    manual.devicetabHidden[1] = true;
    down(QStringLiteral("Sub-Tab B 1"));
    EXPECT_EQ(main->devicetabpanel(1)->listn, 0);
    EXPECT_EQ(manual.CurrentDeviceTab(1), 0);
    EXPECT_FALSE(manual.devicetabHidden[1]);
    EXPECT_EQ(manual.CurrentDeviceTab(0), stripA->TabName.size() - 1) << "strip A left alone";
}

TEST_F(TabKeys, GroupKeysChooseTheGroupAtTheirNumberAndShowItsName)
{
    keybmod::ksdi.clear();
    for (const char* name : {"Group 1", "Party", "Radio", "Late"})
        keybmod::ksdi.append(New<ksdict>(QString::fromLatin1(name)));
    keybmod::curShGroupSet(0);
    assign(QStringLiteral("key group 01"), QStringLiteral("g"));
    assign(QStringLiteral("key group 05"), QStringLiteral("h"));

    // The first poll is 3 ticks on; the name shows for 70 ticks from there.
    std::int64_t firstPoll = platform::Ticks() + 3;
    press(Qt::Key_G);
    poll(10);
    release(Qt::Key_G);
    poll();
    EXPECT_EQ(keybmod::curShGroup, 1) << "01 counts from 0: the second group";
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[1]->dic);
    EXPECT_EQ(main->interf->overdelay, firstPoll + 70) << "shown once, on the first poll";

    // Held ten polls: shown once, on the first.
    firstPoll = platform::Ticks() + 3;
    press(Qt::Key_H);
    poll(10);
    EXPECT_EQ(keybmod::curShGroup, 3) << "past the groups: the last";
    EXPECT_EQ(main->interf->overdelay, firstPoll + 70);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-keys-menus"), QStringLiteral("key-group-05-late"),
                                    main->window->grab().toImage()));
    release(Qt::Key_H);
    poll();

    main->interf->overdelay = 0;
    for (const char* name : {"key group 1", "key group 21", "key group 00", "key group 001", "keygroup 02"})
        down(QString::fromLatin1(name));
    EXPECT_EQ(keybmod::curShGroup, 3);
    EXPECT_EQ(main->interf->overdelay, 0) << "nothing shown";
    down(QStringLiteral("KEY GROUP 02"), false, 20);
    EXPECT_EQ(keybmod::curShGroup, 2);
    EXPECT_EQ(main->interf->overdelay, platform::Ticks() + 70);

    // With one group every key chooses it.
    keybmod::ksdi = {keybmod::ksdi[0]};
    main->interf->overdelay = 0;
    down(QStringLiteral("key group 07"));
    EXPECT_EQ(keybmod::curShGroup, 0);
    EXPECT_EQ(main->interf->overdelay, platform::Ticks() + 70);
}

} // namespace
