// The list key handler's frame and its row actions: only the list groups
// pass, the first seven characters of the name are dropped blindly and the
// rest compares without regard to letter case; "list up" and "list down"
// stay within the rows; the search for a tag of the selection gathers the
// distinct values into one quoted search over the whole library.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

using platform::Ref;

namespace {

using ListKeys = listkeystest::Fixture;

TEST_F(ListKeys, ListUpAndDownMoveTheCurrentRowWithinTheRowsOfTheFocusedList)
{
    struct Case {
        const char* name;
        std::int64_t grouping;
        std::int64_t from; // -1: no current row
        std::int64_t to;
    };
    const Case cases[] = {
        {"Lists: list up", 13, 0, 0},           // the first row stays
        {"Lists: list up", 13, 5, 4},
        {"Lists: list down", 13, 5, 6},
        {"Lists: list down", 13, 7, 7},         // the last row stays
        {"Lists: list down", 13, -1, 0},        // no current row: row 0
        {"Lists: list up", 13, -1, 0},
        {"LISTS: LIST DOWN", 13, 2, 3},         // letter case aside
        {"1234567list down", 13, 2, 3},         // any seven characters
        {"list down", 13, 2, 2},                // the strip leaves "wn"
        {"Lists: ", 13, 2, 2},                  // nothing after the strip
        {"Lists: list down", 3, 2, 2},          // a deck group: the gate
    };
    focusLibrary();
    const Ref<songListsc> list = panel->tlistp;
    ASSERT_EQ(list->ListCount(), 8);
    for (const Case& c : cases) {
        list->listn(false, c.from);
        press(QString::fromLatin1(c.name), c.grouping);
        EXPECT_EQ(list->listn(), c.to) << c.name << " group " << c.grouping << " from " << c.from;
        EXPECT_EQ(list->Selcount(), 1) << c.name << " from " << c.from;
    }
}

TEST_F(ListKeys, RowActionsNeedAFocusedSongList)
{
    const Ref<songListsc> list = panel->tlistp;
    list->listn(false, 3);
    canvas->SetFocusedControl(nullptr);
    press(QStringLiteral("Lists: list down"));
    press(QStringLiteral("Lists: scroll to top of list"));
    EXPECT_EQ(list->listn(), 3);

    focusLibrary();
    press(QStringLiteral("Lists: scroll to top of list"));
    EXPECT_EQ(list->listn(), 0);
}

TEST_F(ListKeys, TopLastTogglesBetweenTheFirstAndTheLastRow)
{
    focusLibrary();
    const Ref<songListsc> list = panel->tlistp;
    list->listn(false, 0);
    list->ScrollPosition(false, 0);
    std::vector<std::int64_t> rows;
    for (int i = 0; i < 3; ++i) {
        press(QStringLiteral("Lists: scroll to top/Last of list"));
        rows.push_back(list->listn());
    }
    EXPECT_EQ(rows, (std::vector<std::int64_t>{7, 0, 7}));

    list->listn(false, 4); // from elsewhere: the top first
    press(QStringLiteral("Lists: scroll to top/Last of list"));
    EXPECT_EQ(list->listn(), 0);
    EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST_F(ListKeys, SearchForSelectedJoinsTheDistinctValuesInOnePairOfQuotes)
{
    guitest::MawRequests requests;
    const Ref<songListsc> list = panel->tlistp;
    const char* artists[] = {"The Alpha", "Beta", "the alpha"};
    for (std::int64_t row = 0; row < 3; ++row)
        list->plit(row + 2)->Song()->artist(QString::fromLatin1(artists[row]));
    list->plit(3)->Song()->genre(QStringLiteral("House"));

    struct Case {
        const char* name;
        bool focused;
        bool selected;
        const char* search; // nullptr: no search runs
    };
    const Case cases[] = {
        {"Lists: search for selected artist", true, true, "\"Alpha Beta\""},
        {"Lists: search for selected ARTIST", true, true, "\"Alpha Beta\""},
        {"Lists: search for selected genre", true, true, "\"House\""},
        {"Lists: search for selected composer", true, true, nullptr}, // only empty values
        {"Lists: search for selected year", true, true, nullptr},     // not a tag word
        {"Lists: search for selected artist", true, false, nullptr},  // nothing selected
        {"Lists: search for selected artist", false, true, nullptr},  // no focused list
    };
    // Each search shows the whole library; every case starts on the list's
    // own playlist again.
    const Ref<plitli> shown = list->Current->playlist;
    for (const Case& c : cases) {
        list->LoadPlaylist(platform::New<plitlivie>(shown), -1);
        canvas->SetFocusedControl(c.focused ? Ref<sc>(panel->tlistviewp) : nullptr);
        if (c.selected)
            selectRows({2, 3, 4});
        else
            list->listn(false, -1);
        const std::int64_t before = requests.searchesRun;
        requests.lastSearchText.clear();
        requests.lastSearchMode = 0;
        press(QString::fromLatin1(c.name));
        if (!c.search) {
            EXPECT_EQ(requests.searchesRun, before) << c.name;
            continue;
        }
        EXPECT_EQ(requests.searchesRun, before + 1) << c.name;
        EXPECT_EQ(requests.lastSearchText, QString::fromLatin1(c.search)) << c.name;
        EXPECT_EQ(requests.lastSearchMode, 1) << c.name << ": over the whole library";
    }
}

} // namespace
