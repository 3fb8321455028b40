// The key-down dispatch called as the poller calls it, on the whole main
// window: the held events skip every family that acts once per press, the
// menu-open family ends the call before the deck actions, the list's
// right-click menu opens for its selected row, the interface-position keys
// move the window's content (or leave it to a window in front), and a
// menu-item shortcut reaches the menu bar once per press.
#include "tests/ui/commands/dispatch/keystest.h"

#include "model/bridge/audiomodule.h"
#include "recording/micrecwin.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/playlistkinds.h"
#include "model/songs/song.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/library/sourcesext.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class DispatchOrder : public keystest::Fixture {
protected:
    void TearDown() override
    {
        AudioModule::IsTalkover(1, false);
        prefmo::interfaceposition_enabledw = savedInterfacePosition;
        keystest::Fixture::TearDown();
    }
    platform::Ref<crossfadersliderra> crossfader() const
    {
        return platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider;
    }
    bool savedInterfacePosition = prefmo::interfaceposition_enabledw;
};

} // namespace

TEST_F(DispatchOrder, HeldEventsReachOnlyTheDeckActionsOfTheseFamilies)
{
    // Each family that acts once per press, with what shows that it acted.
    struct Case {
        const char* name;
        std::int64_t group;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"Selected Deck right", -1, [] { return mawra::SwitchDeckKeysv == 1; }},
        {"Menu Open: Mix", 21, [this] { return bool(main->interf->CurrentMenu); }},
        {"Interface Other Side", 23, [this] { return main->window->smsc_x == 512; }},
        {"talkover", -1, [] { return AudioModule::IsTalkover(); }},
        {"crossfaderrighttemp", 10, [this] { return crossfader()->ValueUser() == 1; }},
    };
    crossfader()->value(0.5);
    for (const Case& c : cases) {
        down(QString::fromLatin1(c.name), true, c.group);
        EXPECT_FALSE(c.acted()) << c.name << " acted on a held event";
        down(QString::fromLatin1(c.name), false, c.group);
        EXPECT_TRUE(c.acted()) << c.name << " did not act on the first event";
    }
    // The deck bend gets both: a held event keeps the bend's offset, a
    // first event zeroes it.
    const platform::Ref<ppla> right = mawra::GuiPlayer(1);
    ASSERT_TRUE(right);
    right->BendAmountValue = 0.1;
    down(QStringLiteral("Deck Right: bendup"), true);
    EXPECT_EQ(right->BendDirection, 0);
    EXPECT_DOUBLE_EQ(right->BendAmountValue, 0.1);
    down(QStringLiteral("Deck Right: bendup"), false);
    EXPECT_EQ(right->BendAmountValue, 0.0);
    // A name of no family and no deck does nothing.
    right->BendDirection = -1;
    down(QStringLiteral("Deck Nowhere: bendup"));
    EXPECT_EQ(right->BendDirection, -1);
    up(QStringLiteral("Deck Right: bendup"));
}

TEST_F(DispatchOrder, TheListMenuKeyOpensTheListsMenuAndEndsTheCall)
{
    // Without a selected row nothing opens; with one the menu of the
    // current list (the library list when the canvas has none) opens near
    // the list.
    const platform::Ref<songListsc> list = mawra::tlist;
    ASSERT_TRUE(list);
    const platform::Ref<plistertsyd> host = list->owner.Get();
    ASSERT_TRUE(host && host->s_Visibleget()) << "the library list shows in the tab";
    main->interf->songlist = nullptr;
    maw::songlistMenuRow = -1;
    down(QStringLiteral("Menu Open: List Right-Click"), false, 21);
    EXPECT_EQ(maw::songlistMenuRow, -1) << "no row selected";

    auto playlist = Module2::NewEditPlaylist();
    for (int n = 0; n < 5; ++n)
        playlist->itemvalue.append(platform::New<plit>(platform::New<Song>()));
    if (!mawra::sourcesextp)
        mawra::sourcesextp = platform::New<sourcesext>();
    const auto heldLoad = list->lockload[0];
    list->lockload[0] = 0;
    list->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
    list->lockload[0] = heldLoad;
    ASSERT_EQ(list->ListCount(), 5);
    list->listn(false, 2);
    ASSERT_EQ(list->listn(), 2);
    down(QStringLiteral("menu open: list right-click"), false, 21);
    EXPECT_EQ(maw::songlistMenuRow, 2);
    EXPECT_EQ(maw::songlistMenuList, list);
    EXPECT_EQ(maw::songlistMenuX, std::min<std::int64_t>(main->interf->width() / 2, list->Left()));
    EXPECT_EQ(maw::songlistMenuY, std::min<std::int64_t>(main->interf->height() / 3, list->Top()));

    host->s_visible(false, false);
    maw::songlistMenuRow = -1;
    down(QStringLiteral("Menu Open: List Right-Click"), false, 21);
    EXPECT_EQ(maw::songlistMenuRow, -1) << "a hidden list opens no menu";
    maw::songlistMenuList = nullptr;
    mawra::sourcesextp = nullptr;
}

TEST_F(DispatchOrder, TheInterfacePositionKeysMoveTheMainWindowOrLeaveItToTheWindowInFront)
{
    const std::int64_t total = main->interf->totalHeight();
    const std::int64_t h = main->interf->height();
    const std::int64_t middle = std::max<std::int64_t>(0, std::min(total - h, h));
    const std::int64_t bottom = std::max<std::int64_t>(0, total - h);
    struct Step {
        const char* name;
        std::int64_t mode; // the vertical mode after the key
    };
    const Step steps[] = {
        {"Interface Bottom | Mid | Top", 1}, {"Interface Bottom | Mid | Top", 2}, {"Interface Bottom | Mid | Top", 0},
        {"Interface Bottom | Mid", 2},       {"Interface Bottom | Mid", 1},       {"Interface Bottom | Mid", 2},
        {"Interface Bottom | Top", 0},       {"Interface Mid  | Top", 1},         {"Interface Mid  | Top", 0},
    };
    for (const Step& step : steps) {
        down(QString::fromLatin1(step.name), false, 23);
        EXPECT_EQ(main->window->smsc_yi, step.mode) << step.name;
        EXPECT_EQ(main->window->smsc_y, step.mode == 0 ? 0 : step.mode == 1 ? middle : bottom) << step.name;
        EXPECT_EQ(main->interf->smsc_y, main->window->smsc_y) << "the canvas takes the offset";
    }
    down(QStringLiteral("Interface Other Side"), false, 23);
    EXPECT_EQ(main->window->smsc_x, 512);
    EXPECT_EQ(main->interf->smsc_x, 512);
    down(QStringLiteral("Interface Other Side"), false, 23);
    EXPECT_EQ(main->window->smsc_x, 0);
    down(QStringLiteral("Interface Bottom | Top"), false, -1);
    EXPECT_EQ(main->window->smsc_yi, 0) << "outside its key group the key does nothing";

    // Another window in front with the setting off: the other side is left
    // alone, the vertical keys still move the main window.
    auto front = platform::New<windowm>(0);
    front->resize(200, 100);
    front->show();
    front->BringToFront();
    ASSERT_EQ(Globals::fwindowm(0), front.get());
    prefmo::interfaceposition_enabledw = false;
    down(QStringLiteral("Interface Other Side"), false, 23);
    EXPECT_EQ(main->window->smsc_x, 0);
    down(QStringLiteral("Interface Bottom | Top"), false, 23);
    EXPECT_EQ(main->window->smsc_yi, 2);
    // With the setting on the keys belong to the window in front.
    prefmo::interfaceposition_enabledw = true;
    down(QStringLiteral("Interface Bottom | Top"), false, 23);
    EXPECT_EQ(main->window->smsc_yi, 2);
    front->hide();
}

TEST_F(DispatchOrder, AMenuItemShortcutReachesTheMenuBarOncePerPress)
{
    guitest::MawRequests requests;
    // An item no command knows: the menu bar flashes its title, nothing runs.
    assign(QStringLiteral("__Help Menu: Nothing Of That Name"), QStringLiteral("h"));
    assign(QStringLiteral("__View Menu: Nothing Either"), QStringLiteral("v"), -1, false, true);
    const platform::Ref<DMenuBar> bar = main->mawMenuBar;
    const qsizetype help = bar->Items.indexOf(QStringLiteral("Help"));
    ASSERT_GE(help, 0);
    press(Qt::Key_H);
    poll();
    const std::int64_t flashed = bar->FlashMenuTicks;
    EXPECT_EQ(flashed, platform::Ticks());
    EXPECT_EQ(bar->SelectedItem, help);
    poll(5);
    EXPECT_EQ(bar->FlashMenuTicks, flashed) << "once per press";
    release(Qt::Key_H);
    poll();
    EXPECT_TRUE(std::none_of(requests.keyActions.begin(), requests.keyActions.end(),
                             [](const guitest::MawRequests::KeyAction& record) { return record.down; }))
        << "menu items are no key-down events";

    // With the Command key the platform's menus take the item themselves.
    bar->FlashMenuTicks = 0;
    press(Qt::Key_Control);
    press(Qt::Key_V, Qt::ControlModifier);
    poll();
    EXPECT_EQ(bar->FlashMenuTicks, 0);
    release(Qt::Key_V, Qt::ControlModifier);
    release(Qt::Key_Control);
}

TEST_F(DispatchOrder, AFreshPressReachesTheListKeysAndTheRecordWindowsKeysOnlyInTheirGroup)
{
    // The record window's actions as the opener hands them on.
    struct CountingWindow : micrecwinAccess {
        void Shortcut(const QString& name) override { shortcuts.append(name); }
        QStringList shortcuts;
    } window;
    micrecwinAccess* const installed = micrecwinAccess::install(&window);
    const qsizetype before = window.shortcuts.size();
    const QString close = QStringLiteral("Record to New File: Close");
    down(close, true, 27);
    EXPECT_EQ(window.shortcuts.size(), before) << "a held event";
    EXPECT_NE(main->MlistKeybName, close);
    down(close, false, 27);
    EXPECT_EQ(main->MlistKeybName, close) << "every fresh name goes to the list keys";
    ASSERT_EQ(window.shortcuts.size(), before + 1);
    EXPECT_EQ(window.shortcuts.back(), close);
    EXPECT_TRUE(prefmo::micrecwinopen);
    const QString other = QStringLiteral("Record to New File: Start");
    down(other, false, -1);
    EXPECT_EQ(main->MlistKeybName, other);
    EXPECT_EQ(window.shortcuts.size(), before + 1) << "outside key group 27";
    window.Close();
    micrecwinAccess::install(installed);
}
