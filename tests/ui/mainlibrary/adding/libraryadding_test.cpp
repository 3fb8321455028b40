// Adding list entries elsewhere: the library selection to the main playlist
// through the list keys (a playlist row standing for its entries, the end,
// before the last row or the top, the transition view following), a list's
// selected songs to a playlist shown or not, and the menus' deck load of
// the first selected entry.
#include "tests/ui/mainlibrary/adding/addingtest.h"

#include "model/transitions/ttransi.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

namespace {

using addingtest::Fixture;
using platform::New;
using platform::Ref;

class LibraryAdding : public Fixture {
protected:
    // Library row 2 holds a playlist of five entries "In 0" to "In 4".
    void nestFivePlaylist()
    {
        inner = titled({"In 0", "In 1", "In 2", "In 3", "In 4"});
        library->itemvalue[2]->PlaylistLink = New<plitlivie>(inner);
    }
    Ref<plitli> inner;
};

TEST_F(LibraryAdding, ThreeRowsOneHoldingFiveEntriesAddSevenAtTheEndAndTheListShowsIt)
{
    showLive({"Live 0", "Live 1"});
    nestFivePlaylist();
    focusLibrary();
    selectRows({1, 2, 4});
    press(QStringLiteral("Lists: add selected to Main Playlist"));

    EXPECT_EQ(guitest::rowTitles(live), (QStringList{"Live 0", "Live 1", "Title 1", "In 0", "In 1", "In 2", "In 3",
                                                      "In 4", "Title 4"}));
    EXPECT_EQ(live->ListCount(), 2 + 7);
    EXPECT_GT(live->ScrollPosition(), 0) << "scrolled down to the end";
    EXPECT_EQ(live->ScrollPosition(), live->scrollbar->Maximum()) << "the last row is in view";
    // New entries on the same songs: the library's rows and the nested
    // playlist stay as they were.
    EXPECT_NE(live->plit(2), library->itemvalue[1]);
    EXPECT_EQ(live->plit(2)->oso, library->itemvalue[1]->oso);
    EXPECT_NE(live->plit(3), inner->itemvalue[0]);
    EXPECT_EQ(inner->Ubound(), 4);
    EXPECT_EQ(library->Ubound(), 7);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("adding-end"), drawn()));
}

// The transition view shows the first added entry, counted from where the
// automatic part starts; for the top the first transition.
TEST_F(LibraryAdding, EditVariantsPointTheTransitionViewAtTheFirstAddedEntryFromTheStartRow)
{
    mawra::fadeview = New<transViewsc>();
    Globals::MixModeValue = 2; // every transition of the playlist can be shown
    nestFivePlaylist();
    struct Case {
        const char* name;
        QStringList titles;
        std::int64_t transition;
    };
    const QStringList added = {"Title 1", "In 0", "In 1", "In 2", "In 3", "In 4", "Title 4"};
    const QStringList before = {"Live 0", "Live 1", "Live 2", "Live 3"};
    const Case cases[] = {
        // 11 rows, 7 added, start at row 2: the first added row 4 is 2 on.
        {"Lists: add selected to Main Playlist (Edit)", before + added, 2},
        {"Lists: add selected to Main Playlist Before Last (Edit)",
         QStringList{"Live 0", "Live 1", "Live 2"} + added + QStringList{"Live 3"}, 1},
        {"Lists: add selected to Main Playlist Top (Edit)", added + before, 0},
    };
    for (const Case& c : cases) {
        showLive(before);
        live->rTopRow = 2;
        live->audioNavi = -1;
        focusLibrary();
        selectRows({1, 2, 4});
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(guitest::rowTitles(live), c.titles) << c.name;
        EXPECT_EQ(live->audioNavi, c.transition) << c.name;
    }
}

TEST_F(LibraryAdding, SelectedSongsGoToAPlaylistThroughItsListOrIntoItDirectly)
{
    // The rows' transitions stay with them: only the song is taken.
    library->itemvalue[3]->transiv = New<ttransi>();
    struct Case {
        bool shown;
        std::int64_t top;
        QStringList titles;
    };
    const Case cases[] = {
        {true, 0, {"P 0", "P 1", "Title 1", "Title 3", "Title 5"}},
        {true, 1, {"Title 1", "Title 3", "Title 5", "P 0", "P 1"}},
        {false, 0, {"P 0", "P 1", "Title 1", "Title 3", "Title 5"}},
        {false, 1, {"Title 1", "Title 3", "Title 5", "P 0", "P 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << " top " << c.top);
        const Ref<plitli> target = titled({"P 0", "P 1"});
        if (c.shown)
            live->LoadPlaylist(New<plitlivie>(target), -1);
        else
            showLive({"Live 0"});
        selectRows({5, 1, 3});
        maw::AddToPlaylist(target, panel->tlistp, live, c.top);
        EXPECT_EQ(titlesOf(target), c.titles);
        EXPECT_EQ(guitest::rowTitles(live), c.shown ? c.titles : QStringList{"Live 0"});
        const Ref<plit> copy = target->itemvalue[c.top == 1 ? 1 : 3];
        EXPECT_EQ(copy->oso, library->itemvalue[3]->oso);
        EXPECT_NE(copy, library->itemvalue[3]);
        EXPECT_FALSE(copy->transiv) << "no transition taken over";
    }

    const Ref<plitli> untouched = titled({"P 0"});
    maw::AddToPlaylist(nullptr, panel->tlistp, live, 0);
    EXPECT_THROW(maw::AddToPlaylist(untouched, nullptr, live, 0), platform::MissingObjectException);
    EXPECT_EQ(titlesOf(untouched), QStringList{"P 0"});
}

// In the automatic modes the deck load puts the entry into the main
// playlist at the deck's row, which shows what the menu loaded.
TEST_F(LibraryAdding, MenuLoadTakesTheFirstSelectedEntryOfTheGivenOrFocusedList)
{
    Globals::MixModeValue = 2;
    struct Case {
        const char* name;
        bool giveList;
        bool mainFocused;
        std::initializer_list<std::int64_t> libraryRows; // the first is the current row
        QStringList titles;
    };
    const Case cases[] = {
        {"the given list", true, false, {5, 2}, {"Live 0", "Title 2", "Live 1"}},
        {"no list, the library focused", false, false, {6, 4}, {"Live 0", "Title 4", "Live 1"}},
        {"no list, the main playlist focused", false, true, {6, 4}, {"Live 0", "Live 1", "Live 1"}},
        {"nothing selected", true, false, {}, {"Live 0", "Live 1"}},
    };
    for (const Case& c : cases) {
        showLive({"Live 0", "Live 1"});
        panel->tlistp->UnSelectAll();
        if (c.libraryRows.size() > 0)
            selectRows(c.libraryRows);
        live->UnSelectAll();
        live->Selected(1, true, true);
        canvas->SetFocusedControl(c.mainFocused ? Ref<sc>(liveHost) : Ref<sc>(panel->tlistviewp));
        window->MenuLoadSong(1, c.giveList ? Ref<songListsc>(panel->tlistp) : nullptr);
        EXPECT_EQ(guitest::rowTitles(live), c.titles) << c.name;
    }
}

} // namespace
