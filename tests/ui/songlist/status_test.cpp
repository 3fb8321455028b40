// A song list's status line, published with the selection count, its
// recomputation for the main window's three lists, and the alphabet bar's
// jump between the first and last rows of a letter group.
#include "tests/ui/songlist/edittest.h"

#include "tests/ui/kit/lists/listtest.h"

#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

using namespace edittest;
using platform::New;
using platform::Ref;

namespace {

class SongListStatus : public EditFixture {
protected:
    // The registry slots and the current tab are global, so they are emptied before the base class
    // lets go of the list they may point to.
    void TearDown() override
    {
        mawra::tlist = nullptr;
        mawra::sublist = nullptr;
        Globals::ctab = nullptr;
        EditFixture::TearDown();
    }
    // The title column, whose value is the entry's title.
    static constexpr std::int64_t titleColumn = 18;
};

} // namespace

TEST_F(SongListStatus, TheTextCarriesNameTotalsAndSelection)
{
    show({"A", "B", "C", "D"});
    // The size is no argument of UpdateStatusBar; it is read from this field, which has to be set
    // beforehand.
    list->statusbarfilesize = 3 * 1024 * 1024;
    // Built with the application's own formatters, so the test fixes the order and the joints of
    // the text but not how 754 seconds or three megabytes are written.
    const QString totals = QStringLiteral("4 items, ") + Globals::FormatTimeDaysHoursMinutesSeconds(754)
                           + QStringLiteral(" ") + Globals::FormatSize(3 * 1024 * 1024);
    for (const std::int64_t row : {0, 1, 3})
        list->Selected(row, true, true);
    // Drops whatever the selecting above published, so that exactly one text can be expected from
    // the call.
    list->status.clear();
    list->UpdateStatusBar(QStringLiteral("Rock"), 754, 4);
    ASSERT_EQ(list->status.size(), 1);
    EXPECT_EQ(list->status.back(), QStringLiteral("Rock: ") + totals + QStringLiteral("  3 selected"));
    // Keeping the selection out of the stored text is what lets a later notice publish it again
    // with another count.
    EXPECT_EQ(list->statusbartext, QStringLiteral("Rock: ") + totals) << "the stored text has no selection";

    // The change notice republishes the stored text with today's selection.
    list->UnSelectAll();
    list->PlaylistChangedA();
    EXPECT_EQ(list->status.back(), QStringLiteral("Rock: ") + totals);

    // The main playlist's list leaves its name out; no size ends with the
    // blank after the duration.
    list->StatusNoName = true;
    list->statusbarfilesize = 0;
    // The list has four rows, yet 12 is shown: name, duration and count are taken from the
    // arguments and not counted again.
    list->UpdateStatusBar(QStringLiteral("Main"), 60, 12);
    EXPECT_EQ(list->status.back(),
              QStringLiteral("12 items, ") + Globals::FormatTimeDaysHoursMinutesSeconds(60) + QStringLiteral(" "));
    // One blank is added after the duration, so two at the end mean that the duration text ends
    // with a blank of its own.
    EXPECT_TRUE(list->status.back().endsWith(QStringLiteral("  ")));
}

TEST_F(SongListStatus, OnlyTheMainWindowsListsRecomputeWhileTheTabShowsTheBar)
{
    show({"A", "B"});
    // Two entries of 90 seconds each give the 180 expected below. ReupdateStatusBar adds up the
    // entries itself.
    for (const Ref<plit>& e : playlist->itemvalue)
        e->oso->timev = 90;
    auto tab = New<TabClass>();
    Globals::ctab = tab;
    struct Case {
        const char* what;
        bool isLibraryList, showBar;
        bool published;
    };
    const Case cases[] = {
        {"the library list, bar shown", true, true, true},
        {"the library list, bar hidden", true, false, false},
        {"another list", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A list counts as one of the main window's when it is found in a registry slot, so
        // emptying the slot turns the same object into "another list".
        mawra::tlist = c.isLibraryList ? Ref<songListsc>(list) : nullptr;
        // This element of the current tab switches the bar. With it off, even the library list
        // publishes nothing.
        tab->ShowLibrarySub[6] = c.showBar;
        list->status.clear();
        list->ReupdateStatusBar();
        EXPECT_EQ(list->status.isEmpty(), !c.published);
        if (c.published) {
            EXPECT_EQ(list->StatusBarNumItems, 2);
            EXPECT_DOUBLE_EQ(list->StatusBarDuration, 180);
            EXPECT_TRUE(list->status.back().startsWith(QStringLiteral("Rock: 2 items, ")
                                                       + Globals::FormatTimeDaysHoursMinutesSeconds(180)));
        }
    }
}

TEST_F(SongListStatus, TheAlphabetJumpAlternatesBetweenAGroupsFirstAndLastRow)
{
    show({"10cc", "Abba", "Beatles", "the Black Keys", "Blondie", "Cher", "Cream"});
    list->Current->SortedColumn = titleColumn;
    struct Step {
        const char* what;
        std::int64_t index, from, to;
    };
    // Index 0 stands for the digits, 1 to 26 for A to Z. The B group is rows 2 to 4, since "the
    // Black Keys" is filed under B. A jump goes to the first row of the group unless that row is
    // already current; then it goes to the last.
    const Step steps[] = {
        {"B from elsewhere: the group's first row", 2, 0, 2},
        {"B on the first row: the last, \"the \" left out", 2, 2, 4},
        {"B on the last row: the first again", 2, 4, 2},
        {"the digits", 0, 3, 0},
        {"a group ending at the last row", 3, 5, 6},
        {"no such letter: nothing moves", 26, 3, 3},
        {"an index past Z: nothing moves", 27, 3, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        list->listn(false, s.from);
        list->SetAlphabetScrollposition(s.index);
        EXPECT_EQ(list->listn(), s.to);
    }
    // 0 means unsorted. Rows of one letter need not stand together then, so the jump that led to
    // row 2 above must leave row 0 current.
    list->Current->SortedColumn = 0;
    list->listn(false, 0);
    list->SetAlphabetScrollposition(2);
    EXPECT_EQ(list->listn(), 0) << "an unsorted view ignores the bar";

    EXPECT_EQ(list->SetAlphabetScrollPositionIndexToString(1), QStringLiteral("A"));
    EXPECT_EQ(list->SetAlphabetScrollPositionIndexToString(26), QStringLiteral("Z"));
    // The digits can be jumped to, but their index has no letter to show.
    EXPECT_EQ(list->SetAlphabetScrollPositionIndexToString(0), QString());
}

namespace {

// A song list in its host on an offscreen canvas, so that it scrolls.
class HostedSongList : public listtest::Fixture {
protected:
    void SetUp() override
    {
        listtest::Fixture::SetUp();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // This fixture does not come from EditFixture, so it sets up the preferences and the one
        // current library itself before a list is made.
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        // Stays null if a test ends before hosted() ran. The list is closed first, while the base
        // fixture, the library and the preferences still stand.
        if (songs)
            songs->preparetoClose();
        listtest::Fixture::TearDown();
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
    }
    // The list, 230 by 110 at (10, 10), rows of 16 pixels, showing a
    // playlist of these titles sorted by title.
    void hosted(const QStringList& names)
    {
        makeCanvas(280, 160);
        host = New<plistertsyd>();
        host->bounder(10, 10, 230, 110);
        host->AddTo(canvas, 10, 10);
        songs = New<EditList>();
        songs->Construct();
        // A height of 110 has room for fewer than seven whole rows of 16 pixels, so a list of 30
        // entries has to scroll.
        songs->DefaultRowHeight(-1, 16);
        songs->DefaultTextSize = 12;
        songs->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(songs);
        songs->UpdateColumns(listtest::columns({150, 80}), 1);
        auto shown = Module2::NewEditPlaylist();
        for (const QString& n : names)
            shown->itemvalue.append(entry(n));
        songs->LoadPlaylist(New<plitlivie>(shown), -1);
        // Marks the column without moving a row. The titles therefore have to be given in the
        // order in which they should stand.
        songs->Current->SortedColumn = 18;
    }

    Ref<EditList> songs;
};

} // namespace

TEST_F(HostedSongList, TheAlphabetJumpShowsTheRowFourthFromTheTop)
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
    names[2] = QStringLiteral("B1");
    names[10] = QStringLiteral("C1");
    names[11] = QStringLiteral("C2");
    hosted(names);
    struct Step {
        const char* what;
        std::int64_t index, row, scroll;
    };
    // The scroll position is the row less three, but not below 0: row 10 gives 7, row 11 gives 8,
    // and row 2 stays at 0. The third step relies on the second, which left the first C row
    // current.
    const Step steps[] = {
        {"row 2: the top stays", 2, 2, 0},
        {"row 10: three rows above it", 3, 10, 7},
        {"the group's last row", 3, 11, 8},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        songs->SetAlphabetScrollposition(s.index);
        EXPECT_EQ(songs->listn(), s.row);
        EXPECT_EQ(songs->ScrollPosition(), s.scroll);
    }
}
