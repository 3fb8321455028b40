// The list key actions on the library panel: the library tab bar by step
// and by number, sorting by a column (group 14), the column browsers'
// keys (group 15), the browser resets and the library selection added to
// the main playlist.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "tests/support/mainplaylist.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/library/ptabviesc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Builds on the shared panel fixture: each test puts a list, tab or browser into a known state,
// hands an action name to press() together with the group and indexes the handler reads, and then
// compares the state left behind. The column browser is reached through the global
// mawra::browser[0], so a test that takes it out relies on TearDown to put it back before the base
// fixture is torn down.
class LibraryKeys : public listkeystest::Fixture {
protected:
    // The library tab bar holds tabs showing playlists of these names, the
    // first one current.
    void tabsNamed(std::initializer_list<const char*> names)
    {
        const Ref<ptabviesc>& tabs = panel->LibraryTabs;
        // Tabs already on the bar would shift the positions; after this, the first name given is
        // tab 0, the second tab 1.
        tabs->Removeall();
        for (const char* name : names) {
            auto playlist = New<plitli>();
            playlist->Name(QString::fromLatin1(name));
            tabs->ADd(New<plitlivie>(playlist));
        }
        tabs->ChangeTab(0, false, false);
    }
    void TearDown() override
    {
        // Null unless withoutBrowsers ran; the check keeps the other tests from overwriting the
        // global with null.
        if (detachedBrowser)
            mawra::browser[0] = detachedBrowser;
        listkeystest::Fixture::TearDown();
    }
    // The library list without its main column browser: its reloads do not
    // refill the columns, so the browser selections stay as the test sets
    // them (the generated songs list none of them).
    void withoutBrowsers()
    {
        // Saved before the global is cleared. Call this at most once in a test: a second call
        // would save the null and lose the browser.
        detachedBrowser = mawra::browser[0];
        mawra::browser[0] = nullptr;
    }
    Ref<BrowserClass> detachedBrowser;
    QString shownPlaylist() const
    {
        // Gives an empty string when the list has no view loaded, so a comparison fails with a
        // readable message instead of a null dereference.
        const Ref<songListsc> list = panel->tlistp;
        return list->Current ? list->Current->playlist->Name() : QString();
    }
};

TEST_F(LibraryKeys, LibraryTabsByStepAndByNumberStayWithinTheTabs)
{
    // Both from and to count tabs from 0, while the action names count from 1: "Library Tab 2"
    // leads to 1.
    struct Case {
        std::int64_t from;
        const char* name;
        std::int64_t to;
    };
    // The starting tab is picked so that doing nothing differs from a wrong reading. "Library Tab
    // 02" starts on 0, since reading it as 2 would move to 1, and "Library Tab 0" starts on 1,
    // since treating it as the first tab would move to 0.
    const Case twoTabs[] = {
        {0, "Lists: Library Tab 3", 1},  // past the tabs: the last one
        {1, "Lists: Library Tab 1", 0},
        {0, "Lists: Library Tab 10", 1}, // ten is the highest number
        {0, "Lists: Library Tab 11", 0}, // beyond ten: nothing
        {1, "Lists: Library Tab 0", 1},
        {0, "Lists: Library Tab 02", 0}, // a leading zero: nothing
        {0, "Lists: library tab 2", 1},  // letter case aside
        {1, "Lists: Library Tab Next", 1},
        {0, "Lists: Library Tab Prev", 0},
        {0, "Lists: Library Tab Next", 1},
        {1, "Lists: Library Tab Prev", 0},
        {0, "Lists: Library next tab", 1}, // the unregistered spelling
        {1, "Lists: Library prev tab", 0},
    };
    tabsNamed({"Rock", "Jazz"});
    const Ref<ptabviesc>& tabs = panel->LibraryTabs;
    for (const Case& c : twoTabs) {
        // Each case sets its own start, so the cases do not depend on their order.
        tabs->ChangeTab(c.from, false, false);
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(tabs->Currenttab, c.to) << c.name << " from " << c.from;
        // The tab index alone would not show that the list followed, so the playlist it displays
        // is checked too.
        EXPECT_EQ(shownPlaylist(), c.to == 0 ? "Rock" : "Jazz") << c.name << " from " << c.from;
    }
}

TEST_F(LibraryKeys, SortByTheSortedColumnFlipsTheDirectionAnotherColumnStartsAscending)
{
    const Ref<songListsc> list = panel->tlistp;
    // Sorted by column 2, ascending: the first press below names this same column in its index and
    // so has a direction to flip.
    list->bSortedColumn(2);
    list->bSortDescending(false);

    press(QStringLiteral("Lists: Library Sort by Album"), 14, {2});
    EXPECT_EQ(list->bSortedColumn(), 2);
    EXPECT_TRUE(list->bSortDescending());
    // The eight generated songs are numbered 0 to 7, so descending order puts number 7 in the
    // first row and ascending order number 0.
    EXPECT_EQ(list->plit(0)->Album(), "Album 7") << "the list reloads in the new order";
    press(QStringLiteral("Lists: Library Sort by Album"), 14, {2});
    EXPECT_FALSE(list->bSortDescending());
    EXPECT_EQ(list->plit(0)->Album(), "Album 0");

    // The press before left the list ascending. Setting it descending here means that the
    // ascending order found afterwards can come only from the change of column.
    list->bSortDescending(true);
    press(QStringLiteral("Lists: Library Sort by Artist"), 14, {1});
    EXPECT_EQ(list->bSortedColumn(), 1);
    EXPECT_FALSE(list->bSortDescending());
    EXPECT_EQ(Ref<songListsc>(list)->Current->SortedColumn, 1) << "stored in the current view";
}

TEST_F(LibraryKeys, SortDirectionActionsSetTheLibraryListsDirectionWhateverHasTheFocus)
{
    const Ref<songListsc> list = panel->tlistp;
    canvas->SetFocusedControl(nullptr);
    list->bSortedColumn(2);
    // The steps run in order, each starting from the direction the one before left: descending,
    // flipped to ascending, flipped back to descending, then ascending. The first sets its
    // direction outright, so the list's starting direction does not matter.
    const std::pair<const char*, bool> steps[] = {
        {"Lists: Library Sort Descending", true},
        {"Lists: Library Sort Ascending/Descending", false},
        {"Lists: Library Sort Ascending/Descending", true},
        {"Lists: Library Sort Ascending", false},
    };
    for (const auto& [name, descending] : steps) {
        press(QString::fromLatin1(name));
        EXPECT_EQ(list->bSortDescending(), descending) << name;
    }
    // Column 0 stands for no sorting, so column 2 set above has to be gone.
    press(QStringLiteral("Lists: Library Sort None"));
    EXPECT_EQ(list->bSortedColumn(), 0);
}

TEST_F(LibraryKeys, BrowserResetsClearOnlyTheNamedColumnsOfTheLibraryView)
{
    const Ref<songListsc> list = panel->tlistp;
    // cleared[b] tells whether the action must empty the selection of browser b + 1.
    struct Case {
        const char* name;
        std::array<bool, 3> cleared;
    };
    withoutBrowsers();
    const Case cases[] = {
        {"Lists: Library browser 2 reset", {false, true, false}},
        {"Lists: Library browser 1 reset", {true, false, false}},
        {"Lists: Library browser 3 reset", {false, false, true}},
        {"Lists: Library browser reset all", {true, true, true}},
    };
    canvas->SetFocusedControl(nullptr); // the library list is used whatever has the focus
    for (const Case& c : cases) {
        // All three selections are filled again before each press, because the previous case
        // emptied at least one of them.
        for (std::size_t b = 0; b < 3; ++b)
            list->Current->browsel[b] = {{std::int64_t(b + 1), true}};
        press(QString::fromLatin1(c.name));
        // Checked both ways: after "browser 2 reset", browsel[1] must be empty and browsel[0] and
        // browsel[2] must still hold their entries.
        for (std::size_t b = 0; b < 3; ++b)
            EXPECT_EQ(list->Current->browsel[b].isEmpty(), c.cleared[b]) << c.name << " browser " << b + 1;
    }
}

TEST_F(LibraryKeys, BrowseByRekeysTheTabsBrowserAndClearsItsSelection)
{
    const Ref<songListsc> list = panel->tlistp;
    withoutBrowsers();
    tab->BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
    // Both sets of keys start out equal, so a change made to only one of them shows.
    tab->BrowserKeyfb = tab->BrowserKey;
    list->Current->browsel[1] = {{4, true}};
    list->Current->browsel[0] = {{2, true}};

    // The first index is the browser column counted from 0, so 1 is "Browser 2" and its key and
    // selection are those at [1].
    press(QStringLiteral("Lists: Library Browser 2 Browse by Year"), 15, {1, -2, 22});
    EXPECT_EQ(tab->BrowserKey[1], "Year");
    EXPECT_EQ(tab->BrowserKeyfb[1], "Artist") << "the file-browser keys stay for an ordinary playlist";
    EXPECT_TRUE(list->Current->browsel[1].isEmpty());
    EXPECT_FALSE(list->Current->browsel[0].isEmpty());
}

TEST_F(LibraryKeys, BrowserStepsStayWithinTheColumnsRows)
{
    const Ref<BrowserClass>& browser = mawra::browser[0];
    ASSERT_TRUE(browser);
    // List[1] is the column that index 1 in the presses below addresses.
    const Ref<BrowserListbox> column = browser->List[1];
    ASSERT_TRUE(column) << "the second browser column exists";
    column->ListCount(4);
    struct Case {
        std::int64_t from;
        std::int64_t op;
        std::int64_t to;
    };
    // The op is 1 for next, -1 for previous and 2 for last, and row -1 means no current row. With
    // four rows the last is row 3, so a step on from 3 stays there, and a step either way from no
    // row lands on row 0.
    const Case cases[] = {
        {-1, 1, 0}, // Next from no row: row 0
        {-1, -1, 0},
        {1, 1, 2},
        {3, 1, 3}, // Next on the last row stays
        {0, -1, 0},
        {0, 2, 3}, // Last
    };
    for (const Case& c : cases) {
        column->listn(false, c.from);
        // The name says "Next" in each case while the expected move follows the op in the second
        // index: with op -1 the same name goes back a row.
        press(QStringLiteral("Lists: Library Browser 2 Next"), 15, {1, c.op});
        EXPECT_EQ(column->listn(), c.to) << "from " << c.from << " op " << c.op;
    }
    column->ListCount(0);
    press(QStringLiteral("Lists: Library Browser 2 Last"), 15, {1, 2});
    EXPECT_EQ(column->listn(), -1) << "an empty browser: nothing current";
}

// A song list whose top rows are locked, as the main playlist's entries on
// the decks are during the automatic mix.
class LockedList : public songListsc {
public:
    // The number of locked rows counted from the top, not the index of the last one: 2 locks rows
    // 0 and 1, and the first free position is 2.
    std::int64_t LockedRow() const override { return locked; }
    std::int64_t locked = 0;
};

TEST_F(LibraryKeys, AddingActionsPlaceTheSelectionAtTheEndBeforeTheLastRowOrAtTheTop)
{
    // The playlist panel's list shows "Live 0" to "Live n-1".
    const auto showLive = [&](const Ref<songListsc>& target, int rows) {
        // A new playlist for each call, so songs added by an earlier press do not carry over. The
        // generated titles are replaced because they would look the same as the library's "Title
        // n".
        const Ref<plitli> playlist = songs(rows);
        for (int i = 0; i < rows; ++i)
            playlist->itemvalue[i]->Song()->titlevalue = QStringLiteral("Live %1").arg(i);
        target->LoadPlaylist(New<plitlivie>(playlist), -1);
    };
    struct Case {
        const char* name;
        int rows;
        QStringList titles;
    };
    const QStringList all = {"Title 0", "Title 1", "Title 2", "Title 3", "Title 4", "Title 5", "Title 6", "Title 7"};
    // The selection is library rows 1 and 3. "Before Last" on three rows puts both songs at
    // position 2 and leaves "Live 2" at the end; on an empty list there is no last row to stay
    // ahead of, so the result is just the two songs. The "add all" actions bring all eight songs
    // in spite of the selection.
    const Case cases[] = {
        {"Lists: add selected to Main Playlist", 3, {"Live 0", "Live 1", "Live 2", "Title 1", "Title 3"}},
        {"Lists: add selected to Main Playlist Before Last", 3, {"Live 0", "Live 1", "Title 1", "Title 3", "Live 2"}},
        {"Lists: add selected to Main Playlist Before Last", 0, {"Title 1", "Title 3"}},
        {"Lists: add selected to Main Playlist Top", 3, {"Title 1", "Title 3", "Live 0", "Live 1", "Live 2"}},
        {"Lists: add selected to Main Playlist (Edit)", 1, {"Live 0", "Title 1", "Title 3"}},
        {"Lists: add selected to Main Playlist Top (Edit)", 1, {"Title 1", "Title 3", "Live 0"}},
        {"Lists: add all to Main Playlist", 1, QStringList{"Live 0"} + all},
        {"Lists: add all to Main Playlist Top", 1, all + QStringList{"Live 0"}},
    };
    // The adding actions take songs from the library only while it has the focus, as the next test
    // shows.
    focusLibrary();
    for (const Case& c : cases) {
        showLive(live, c.rows);
        // Set again for each case, so the result does not depend on what the press before did to
        // the selection.
        selectRows({1, 3});
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(guitest::rowTitles(live), c.titles) << c.name << " on " << c.rows << " rows";
    }

    // The panel showing another list (the Requests list) with two locked
    // rows: the top means right under them.
    auto requests = New<LockedList>();
    requests->Construct();
    requests->locked = 2;
    showLive(requests, 3);
    // One known row in the main playlist, so that songs landing there by mistake would show.
    showLive(live, 1);
    // The host is a global that later tests share. Only EXPECT checks stand between the swap and
    // its return, so a failed comparison does not skip putting it back.
    const Ref<plistertsyd> savedHost = mawra::sublistview;
    mawra::sublistview = New<plistertsyd>();
    // Makes this the list the playlist panel shows, which is where the action puts the songs
    // although its name says main playlist.
    mawra::sublistview->SetItem(requests);
    selectRows({1, 3});
    press(QStringLiteral("Lists: add selected to Main Playlist Top"));
    EXPECT_EQ(guitest::rowTitles(requests), (QStringList{"Live 0", "Live 1", "Title 1", "Title 3", "Live 2"}));
    EXPECT_EQ(guitest::rowTitles(live), QStringList{"Live 0"}) << "the main playlist is not shown";
    // The temporary host lets go of the list before the saved host returns and before the list is
    // closed.
    mawra::sublistview->SetItem(nullptr);
    mawra::sublistview = savedHost;
    requests->preparetoClose();
}

TEST_F(LibraryKeys, AddingActionsAddNothingWithoutTheLibrarysFocusOrSelection)
{
    const Ref<songListsc> list = panel->tlistp;
    focusLibrary();
    // Row -1 leaves no row current, and with it nothing selected.
    list->listn(false, -1);
    press(QStringLiteral("Lists: add selected to Main Playlist"));
    EXPECT_EQ(live->ListCount(), 0) << "nothing selected";

    // Rows are selected again, so that the missing focus is the one thing left to stop the
    // actions.
    selectRows({1, 3});
    canvas->SetFocusedControl(nullptr);
    // The focus is also kept as flags on the list and on its host, so these are cleared along with
    // the canvas's focused control.
    list->HasFocus = false;
    panel->tlistviewp->HasFocus = false;
    // "Add all" needs no selection, so it shows that the focus is required in its own right.
    for (const char* name : {"Lists: add selected to Main Playlist", "Lists: add all to Main Playlist Top"})
        press(QString::fromLatin1(name));
    EXPECT_EQ(live->ListCount(), 0) << "without the library's focus";
}

TEST_F(LibraryKeys, BrowserFocusKeysToggleWithTheLibraryAndCycleThroughTheShownColumns)
{
    const Ref<BrowserClass>& browser = mawra::browser[0];
    ASSERT_TRUE(browser);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(browser->List[i] && browser->ListView[i]) << "browser column " << i + 1;
        // Called with a value this sets the visibility. All three columns must be shown for the
        // full cycle below, since hidden ones are passed over.
        browser->ListView[i]->s_Visibleget(true);
    }
    // 1 to 3 a browser column, 0 the library list, -1 none of them.
    const auto focused = [&]() -> int {
        // The columns are asked before the library list, so a column holding the focus is reported
        // even if the list's own flag is still set.
        for (std::size_t i = 0; i < 3; ++i)
            if (browser->List[i]->HasFocus)
                return int(i) + 1;
        return panel->tlistp->HasFocus ? 0 : -1;
    };
    focusLibrary();
    ASSERT_EQ(focused(), 0);
    // Index 1 counts the columns from 0 and so means browser 2, which focused() reports as 2.
    press(QStringLiteral("Lists: Set Focus Library / Browser 2"), 13, {1});
    EXPECT_EQ(focused(), 2);
    press(QStringLiteral("Lists: Set Focus Library / Browser 2"), 13, {1});
    EXPECT_EQ(focused(), 0) << "pressed again: back to the library list";

    // Four presses for three columns: the fourth shows the wrap from column 3 back to column 1.
    std::vector<int> cycle;
    for (int i = 0; i < 4; ++i) {
        press(QStringLiteral("Lists: Set Focus Browser 1,2,3"));
        cycle.push_back(focused());
    }
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 1})) << "from the library list column 1 first";

    // The fourth press left column 1 focused. With column 2 hidden the next press goes from 1 to
    // 3, and the one after wraps to 1.
    browser->ListView[1]->s_Visibleget(false);
    press(QStringLiteral("Lists: Set Focus Browser 1,2,3"));
    EXPECT_EQ(focused(), 3) << "a hidden column is passed over";
    press(QStringLiteral("Lists: Set Focus Browser 1,2,3"));
    EXPECT_EQ(focused(), 1);
}

} // namespace
