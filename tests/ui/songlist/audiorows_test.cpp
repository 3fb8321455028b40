// Rows built by a load and what the application reads of them: the straight
// load of the main playlist with its special entries, the status totals per
// kind of list, the selection summary and scroll positions taken from the
// view, and the translations between rows, entries and audio entries.
#include "tests/ui/songlist/loadtest.h"

#include "tests/platform/qstring_printer.h"

using namespace loadtest;

namespace {

// The main playlist: two songs, "Pause Playlist", a song, "Fade Out", a song.
class MainPlaylist : public SongListLoad {
protected:
    void SetUp() override
    {
        SongListLoad::SetUp();
        // Rows 0, 1, 3 and 5 are songs and rows 2 and 4 special entries, so row number and audio
        // index part ways from C on: C is row 3 but audio index 2. The songs' 100, 200, 300 and
        // 400 add up to the total duration of 1000 checked below.
        playlist = playlistOf({{"A", 0, 0, 0, 100, 10},
                               {"B", 0, 0, 0, 200, 20},
                               {"Pause Playlist", 0, 0, 1, 0, 0},
                               {"C", 0, 0, 0, 300, 30},
                               {"Fade Out", 0, 0, 3, 0, 0},
                               {"D", 0, 0, 0, 400, 40}});
        // The flag and the global mark this list as the main playlist's, which loads straight; the
        // totals test builds fresh lists with neither to get the phased load.
        list->ThisIsSublist = true;
        mawra::sublist = list;
        view = New<plitlivie>(playlist);
    }
    const Ref<plit>& at(qsizetype i) const { return playlist->itemvalue[i]; }

    Ref<plitli> playlist;
    Ref<plitlivie> view;
};

TEST_F(MainPlaylist, LoadsStraightInPlaylistOrderWithTheSpecialEntriesLeftOutOfTheAudioRows)
{
    view->SortedColumn = 1;
    view->SortDescending = true;
    // The keys are given out of order and 40 lies past the six rows, so the bounds 2 and 5
    // expected below do not simply follow the order given.
    view->Selected = selection({5, 2, 40});
    list->LoadPlaylist(view, -1);

    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5})) << "a sort column changes nothing";
    EXPECT_EQ(list->audioro, (std::vector<std::int64_t>{0, 1, 3, 5}));
    EXPECT_EQ(list->ListCount(), 6);
    EXPECT_EQ(list->StatusBarNumItems, 6) << "special entries count in the totals";
    EXPECT_DOUBLE_EQ(list->StatusBarDuration, 1000);
    EXPECT_EQ(list->firstselected(), 2);
    EXPECT_EQ(list->Lastselected(), 5);
    EXPECT_EQ(list->Selcount(), 2) << "a key past the rows counts for nothing";

    EXPECT_EQ(list->ListCountAudio(), 4);
    // The upper bound is the last audio index, one less than the count.
    EXPECT_EQ(list->AUdioroub(), 3);
    // Mode 1 looks at the row after the audio entry: a special entry there is the answer,
    // otherwise the audio entry itself is. Audio index 1 is row 1, so row 2, the pause, comes
    // back; mode 0 gives the song in either case.
    EXPECT_EQ(list->AudioItem(1, 1), at(2)) << "the pause after B";
    EXPECT_EQ(list->AudioItem(2, 1), at(4)) << "the fade-out after C";
    EXPECT_EQ(list->AudioItem(0, 1), at(0)) << "a song follows A";
    EXPECT_EQ(list->AudioItem(3, 1), at(5)) << "the end follows D";
    EXPECT_EQ(list->AudioItem(2, 0), at(3));
    // The entry right after the first two songs, whatever its kind.
    EXPECT_EQ(list->PlayableItem(2, 1), at(2));
    EXPECT_EQ(list->PlayableItem(1, 1), at(1));
    EXPECT_EQ(list->FirstAvailable(), 0);
}

TEST_F(MainPlaylist, TheTotalsAreCountedOnlyWhereTheTabShowsTheirStatusBar)
{
    // The flag governs the totals alone: the rows still load, so totals of zero do not mean an
    // empty list.
    tab->ShowPlaylistSub[4] = false;
    list->LoadPlaylist(view, -1);
    EXPECT_EQ(list->ListCount(), 6);
    EXPECT_EQ(list->StatusBarNumItems, 0);
    EXPECT_DOUBLE_EQ(list->StatusBarDuration, 0);

    // The phased lists: the library and drawer lists count when the tab
    // shows the status bar, any other list never.
    struct Case {
        const char* kind;
        bool statusBar;
        std::int64_t counted;
    };
    for (const Case& c : {Case{"tlist", true, 6}, Case{"tlist", false, 0}, Case{"drawerlist", true, 6},
                          Case{"other", true, 0}}) {
        // Each case needs a fresh list, since the kind is told by which global points at it; with
        // sublist cleared and neither of the other two set, the list is of the "other" kind.
        list = New<RecordingList>();
        list->Construct();
        mawra::sublist = nullptr;
        mawra::tlist = QString(c.kind) == "tlist" ? Ref<songListsc>(list) : nullptr;
        mawra::drawerlist = QString(c.kind) == "drawerlist" ? Ref<songListsc>(list) : nullptr;
        // The playlist's own flag is still off from above, so a count of 6 here can only come from
        // this one, which serves both library and drawer lists.
        tab->ShowLibrarySub[6] = c.statusBar;
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        EXPECT_EQ(list->ListCount(), 6) << c.kind;
        EXPECT_EQ(list->audioro, (std::vector<std::int64_t>{0, 1, 3, 5})) << c.kind;
        EXPECT_EQ(list->StatusBarNumItems, c.counted) << c.kind << " " << c.statusBar;
    }
}

TEST_F(MainPlaylist, AudioEntriesCountFromTheStartEntryAndTheNavigationOffset)
{
    // Index 4 goes first, because removing 2 first would shift the fade-out down to 3. What
    // remains is A, B, C, D and the new E, all songs, so rows and audio indexes coincide and only
    // the offsets matter.
    playlist->itemvalue.removeAt(4);
    playlist->itemvalue.removeAt(2);
    playlist->itemvalue.append(entry({"E"}));
    list->LoadPlaylist(view, -1);
    ASSERT_EQ(list->ListCountAudio(), 5);

    // The T calls count from the start entry: 5 - 2 leaves 3 entries, and index 1 reads audio row
    // 2 + 1 = 3.
    list->rTopRow = 2;
    EXPECT_EQ(list->ListCountAudioT(), 3);
    EXPECT_EQ(list->AudioItemT(0, 0), at(2));
    EXPECT_EQ(list->AUdioItemRoT(1), 3);
    // The N call adds the navigation offset as well: index 0 reads 2 + 1 + 0 = 3, and index 2
    // reads 5, one past the last.
    list->audioNavi = 1;
    EXPECT_EQ(list->AudioItemN(0, 0), at(3));
    EXPECT_FALSE(list->AudioItemN(2, 0)) << "past the last audio entry";

    EXPECT_FALSE(list->AudioItem(5, 0));
    EXPECT_FALSE(list->AudioItem(0, 2)) << "no such mode";
    // An index out of range answers row 0, which is also a real row, so the result alone does not
    // show the failure.
    EXPECT_EQ(list->AUdioItemRo(5), 0);

    list->events.clear();
    list->ClearNonRealTime();
    EXPECT_EQ(list->rTopRow, 0);
    EXPECT_EQ(list->events, QStringList{"topRowChanged"});
}

TEST_F(MainPlaylist, TheCurrentRowReadsAsAnAudioIndex)
{
    list->LoadPlaylist(view, -1);
    // Setting by audio index goes through audioro: index 2 makes row 3 current. The T setter adds
    // the start entry first, so 1 + 2 = 3 lands on row 5.
    list->listnAudio(2);
    EXPECT_EQ(list->listn(), 3);
    EXPECT_EQ(list->listnAudio(), 2);
    list->rTopRow = 1;
    list->listnAudioT(2);
    EXPECT_EQ(list->listn(), 5);
    list->listnAudio(9);
    EXPECT_EQ(list->listn(), 5) << "past the audio rows nothing changes";
    list->listn(true, 4);
    EXPECT_EQ(list->listnAudio(), -1) << "the fade-out row is no audio row";
}

TEST_F(MainPlaylist, RowsAndEntriesTranslate)
{
    EXPECT_EQ(list->itemlistn(-1, at(0)), -1) << "no rows yet";
    EXPECT_EQ(list->bNonvisiblePosition(3), 0);
    list->LoadPlaylist(view, -1);

    EXPECT_EQ(list->itemlistn(-1, at(3)), 3);
    // The first argument is a row to try first and -1 gives none; the hint may be stale without
    // changing the answer.
    EXPECT_EQ(list->itemlistn(1, at(3)), 3) << "a wrong hint still finds the row";
    EXPECT_EQ(list->itemlistn(3, at(3)), 3);
    EXPECT_EQ(list->itemlistn(-1, entry({"C"})), -1) << "entries compare by identity";
    EXPECT_TRUE(list->HasSong(at(5)->oso));
    EXPECT_FALSE(list->HasSong(entry({"D"})->oso));

    // Positions are clamped to 0 through 6, where 6 is the place after the last row.
    const struct {
        std::int64_t row, position;
    } positions[] = {{-1, 0}, {0, 0}, {4, 4}, {5, 5}, {6, 6}, {40, 6}};
    for (const auto& p : positions)
        EXPECT_EQ(list->bNonvisiblePosition(p.row), p.position) << p.row;

    // With A and B given nonzero actions and row 2 the pause, C on row 3 is the first entry left.
    at(0)->oso->Action = 1;
    at(1)->oso->Action = 2;
    list->Load(-1);
    EXPECT_EQ(list->FirstAvailable(), 3);
}

TEST_F(SongListLoad, TheViewTellsWhatKindOfPlaylistIsShownAndHowItIsSorted)
{
    EXPECT_FALSE(list->Library());
    EXPECT_EQ(list->bSortedColumn(), 0);
    EXPECT_FALSE(list->bSortDescending());
    list->events.clear();
    list->bSortedColumn(2);
    list->bSortDescending(true);
    EXPECT_TRUE(list->events.isEmpty()) << "without a view nothing loads";
    EXPECT_FALSE(list->reload);

    show(tabmodule::libraryPlaylist());
    EXPECT_TRUE(list->Library());
    EXPECT_FALSE(list->CurrentZembrio()) << "the library is no editable playlist";
    EXPECT_FALSE(list->CurrentiTunes());

    const Ref<plitlivie> view = show(Module2::NewEditPlaylist());
    EXPECT_FALSE(list->Library());
    EXPECT_EQ(list->CurrentZembrio(), view->playlist);
    // The sort state lives in the view, so the setters write there and then reload: two calls for
    // the column and one for the direction make three loads.
    list->events.clear();
    list->bSortedColumn(2);
    EXPECT_EQ(view->SortedColumn, 2);
    EXPECT_EQ(list->bSortedColumn(), 2);
    list->bSortedColumn(2);
    list->bSortDescending(true);
    EXPECT_TRUE(list->bSortDescending());
    EXPECT_EQ(list->events.count("loaded"), 3) << "each setter reloads, the same value too";
    EXPECT_FALSE(list->reload);
}

} // namespace
