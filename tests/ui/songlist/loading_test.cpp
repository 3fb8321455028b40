// Loading a song list: what a full load numbers and collects, the events of
// a completed load and the loads that stop early, the browser phases with
// their counts and selections, the reloads from one browser column on, the
// album filter, and stored column keys and entry positions that no longer
// fit the songs or the playlist.
#include "tests/ui/songlist/loadtest.h"

#include "model/lists/views/browserkeys.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/lists/piclistsc.h"
#include "tests/platform/qstring_printer.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "model/lists/sourceplaylists.h"
#include "ui/lists/songlist/browsertally.h"

#include <functional>

using namespace loadtest;

namespace {

TEST(ItemContainerTest, CountsWhatWasAppendedUntilCleared)
{
    ItemContainer phase;
    EXPECT_EQ(phase.Count(), 0);
    // The values 0, 7 and 14 differ from their positions, so Count() cannot pass by returning an
    // entry's value.
    for (std::int64_t i = 0; i < 3; ++i)
        phase.Item.push_back(i * 7);
    EXPECT_EQ(phase.Count(), 3);
    phase.Clear();
    EXPECT_EQ(phase.Count(), 0);
}

TEST_F(SongListLoad, AFullLoadNumbersEveryEntryAndKeepsTheMatchesInPlaylistOrder)
{
    // Entries 0 and 2 contain the search text in another case, one at the start and one at the end
    // of the title.
    const Ref<plitli> playlist = playlistOf({{"Love Me Do"}, {"Help"}, {"All You Need Is Love"}, {"Yesterday"}});
    auto view = New<plitlivie>(playlist);
    view->SearchString(QStringLiteral("love"));
    list->LoadPlaylist(view, -1);

    EXPECT_EQ(list->Current, view);
    for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i)
        EXPECT_EQ(playlist->itemvalue[i]->OriginalIndex, i + 1) << "matching or not, entry " << i;
    // PhaseItems and VisibleItem hold positions in the playlist counted from 0, whereas
    // OriginalIndex above counts from 1.
    EXPECT_EQ(items(list->PhaseItems[0]), (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(list->ListCount(), 2);
    // prev_numitems remembers the size of the playlist, 4, not the 2 rows that passed the search.
    EXPECT_EQ(list->prev_numitems, 4);
    EXPECT_EQ(playlist->modified, 1);
    EXPECT_EQ(list->loadmode, 0);
}

// Every kind of list raises the events of a completed load in this order,
// also over an empty playlist; the main playlist loads straight, without
// browser refresh.
// A level of the "Folders" tree holds the library's entries until a list
// shows it: the list numbers copies on the same songs, and the library's
// entries keep their own numbers.
TEST_F(SongListLoad, AFoldersLevelIsShownWithCopiesOfTheLibrarysEntries)
{
    const Ref<plitli> library = playlistOf({{"A", 0, 0, 0, 100, 10}, {"B", 0, 0, 0, 200, 20}});
    const Ref<Groupplitli> level = LibFunctions::NewFolderLevel();
    for (const Ref<plit>& entry : library->itemvalue) {
        // 50 is a number the load would not give to either of two entries, so any renumbering of
        // the library's own entries shows.
        entry->OriginalIndex = 50;
        level->HoldEntry(entry);
    }
    // Up to this point the level shares the very same entry objects; the copies appear once the
    // list loads it.
    EXPECT_EQ(level->itemvalue, library->itemvalue);

    show(level);
    ASSERT_EQ(level->itemvalue.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        // A different entry object on the same song: numbering the copy leaves the library's entry
        // alone, while the song's data stays shared.
        EXPECT_NE(level->itemvalue[i], library->itemvalue[i]) << i;
        EXPECT_EQ(level->itemvalue[i]->oso, library->itemvalue[i]->oso) << i;
        EXPECT_EQ(level->itemvalue[i]->OriginalIndex, i + 1) << i;
        EXPECT_EQ(library->itemvalue[i]->OriginalIndex, 50) << i;
    }
}

TEST_F(SongListLoad, AnEmptyPlaylistLoadsWithEveryEventOfACompletedLoad)
{
    struct Case {
        bool mainPlaylist;
        QStringList events;
    };
    const Case cases[] = {
        {false,
         {"CheckDrawerListe", "UpdateBrowsere 0", "FileBrowserupd", "SetPlaylistlistn", "SourceChanged", "loaded"}},
        {true, {"CheckDrawerListe", "SetPlaylistlistn", "SourceChanged", "loaded"}},
    };
    for (const Case& c : cases) {
        list = New<RecordingList>();
        list->Construct();
        // ThisIsSublist is what makes a list the main playlist here; it drops the two browser
        // events and leaves the other four in the same order.
        list->ThisIsSublist = c.mainPlaylist;
        // A left-over count from an earlier load, which the empty playlist has to overwrite with
        // 0.
        list->prev_numitems = 9;
        show(New<plitli>());
        EXPECT_EQ(list->events, c.events) << "main playlist " << c.mainPlaylist;
        EXPECT_EQ(list->prev_numitems, 0);
        EXPECT_EQ(list->ListCount(), 0);
        EXPECT_TRUE(list->VisibleItem.empty());
        EXPECT_TRUE(list->audioro.empty());
        EXPECT_EQ(list->firstselected(), -1);
        EXPECT_EQ(list->Selcount(), 0);
        for (const Ref<ItemContainer>& phase : list->PhaseItems)
            EXPECT_EQ(phase->Count(), 0);
    }
}

// Each entry point sets the load mode for its load and back to 0 after it.
TEST_F(SongListLoad, TheEntryPointsSetTheLoadModeForTheirLoadOnly)
{
    const Ref<plitlivie> view = show(playlistOf({{"One"}}));
    struct Case {
        const char* call;
        std::function<void()> load;
        std::int64_t during;
    };
    // The expected mode is the one seen inside loaded(). LoadBrowser(0) runs under mode 1, so
    // column 0 is told apart from mode 0, the ordinary load.
    const Case cases[] = {
        {"LoadPlaylistMode 2", [&] { list->LoadPlaylistMode(view, 2); }, 2},
        {"Load 5", [&] { list->Load(5); }, 5},
        {"LoadBrowser 0", [&] { list->LoadBrowser(0); }, 1},
        {"Load -1", [&] { list->Load(-1); }, 0},
    };
    for (const Case& c : cases) {
        // Resets the note to a value no case expects; a load that never reached loaded() would
        // otherwise pass on the result of the case before.
        list->modeAtLoad = -9;
        c.load();
        EXPECT_EQ(list->modeAtLoad, c.during) << c.call;
        EXPECT_EQ(list->loadmode, 0) << c.call;
    }
    // A mode set beforehand survives Load(-1) up to loaded(), unlike Load(5), which puts in its
    // own.
    list->loadmode = 3;
    list->Load(-1);
    EXPECT_EQ(list->modeAtLoad, 3) << "-1 leaves the mode as it is";
}

TEST_F(SongListLoad, AViewTakenElsewhereLeavesTheListAsItWas)
{
    const Ref<plitlivie> shown = show(playlistOf({{"One"}, {"Two"}}));
    // Makes CheckDrawerListe answer true, which tells the load that another list has taken the
    // view.
    list->takenElsewhere = true;
    list->events.clear();
    list->LoadPlaylist(New<plitlivie>(playlistOf({{"Other"}})), -1);

    // The load asks first and stops on that answer, before Current, the rows or the totals are
    // touched; no later event may appear.
    EXPECT_EQ(list->events, QStringList{"CheckDrawerListe"});
    EXPECT_EQ(list->Current, shown);
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(list->ListCount(), 2);

    list->LoadPlaylist(nullptr, -1);
    EXPECT_EQ(list->Current, shown) << "no view, no load";
}

// Four entries (artist/album) A/x, A/y, B/x, B/z, browsing artist, album and
// genre, with artist A chosen in the first column.
class BrowserPhases : public SongListLoad {
protected:
    // The base SetUp comes first, as it creates the settings, the tab and the list. The choice
    // goes into the view before any load, so the first load already filters by artist A.
    void SetUp() override
    {
        SongListLoad::SetUp();
        playlist = playlistOf({{"1", ArtistA, AlbumX}, {"2", ArtistA, AlbumY}, {"3", ArtistB, AlbumX}, {"4", ArtistB, AlbumZ}});
        view = New<plitlivie>(playlist);
        view->browsel[0] = selection({ArtistA});
    }
    Ref<plitli> playlist;
    Ref<plitlivie> view;
};

TEST_F(BrowserPhases, EachColumnKeepsItsChoiceAndCountsTheValuesOfTheNext)
{
    list->LoadPlaylist(view, -1);

    // The names Artist, Album and Genre resolve to 1, 2 and 3, the slots of dictn that entry()
    // fills with those tags.
    EXPECT_EQ(list->browserkeyl, (std::array<std::int64_t, 3>{1, 2, 3}));
    // A folder listing takes its columns from BrowserKeyfb, not BrowserKey. Loading the ordinary
    // view again afterwards must bring 1, 2, 3 back.
    tab->BrowserKeyfb = {QStringLiteral("Folder"), QStringLiteral("Genre"), QStringLiteral("Title")};
    auto folder = New<filebrowserplitli>();
    list->LoadPlaylist(New<plitlivie>(folder), -1);
    EXPECT_EQ(list->browserkeyl, (std::array<std::int64_t, 3>{12, 3, 0})) << "a folder listing's keys";
    list->LoadPlaylist(view, -1);
    // Phase 0 holds what passed the search, and column 0 counts its values from that, before its
    // own choice applies. Phase 1 is what artist A leaves, and column 1 counts that: album z,
    // found only with artist B, is missing there.
    EXPECT_EQ(items(list->PhaseItems[0]), (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(counted(list->Browsercounts[0]), (QStringList{"11:2", "12:2"}));
    EXPECT_EQ(items(list->PhaseItems[1]), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(counted(list->Browsercounts[1]), (QStringList{"21:1", "22:1"}));
    EXPECT_EQ(list->BrowserDict[1]->Keys(), (QList<platform::Variant>{std::int64_t(AlbumX), std::int64_t(AlbumY)}));
    EXPECT_EQ(items(list->PhaseItems[2]), (std::vector<std::int64_t>{0, 1})) << "no album chosen: all pass";
    EXPECT_EQ(counted(list->Browsercounts[2]), QStringList{"31:2"});
    EXPECT_EQ(items(list->PhaseItems[3]), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1}));

    // With the browsers hidden the choice of artist A stays stored but no longer filters, so the
    // album counts cover all four entries: x twice, y and z once.
    list->browsersShown = false;
    list->Load(-1);
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1, 2, 3})) << "hidden browsers filter nothing";
    EXPECT_EQ(counted(list->Browsercounts[1]), (QStringList{"21:2", "22:1", "23:1"}));
}

// The tally leaves the dictionaries as counting each value into them in turn
// does: keys in the order first seen, counts added to those already there.
TEST(BrowserTally, WritesEachValueOnceInFirstSeenOrderAddingToTheCountsThere)
{
    struct Case {
        std::vector<std::int64_t> before;
        std::vector<std::int64_t> passed;
    };
    // The cases cover nothing at all, repeats with a 0 among them, values partly present
    // beforehand, one value already there, and numbers outside 32 unsigned bits. In the third, 3
    // and 9 start at 1 each; after 5, 3, 5 the result is 3:2, 9:1, 5:2, with the new key last.
    for (const Case& c : {Case{{}, {}}, Case{{}, {5, 3, 5, 0, 3, 5}}, Case{{3, 9}, {5, 3, 5}},
                          Case{{7}, {7, 7}}, Case{{}, {-1, 4294967296, -1}}}) {
        Ref<platform::Dictionary> oneByOneValues = New<platform::Dictionary>();
        Ref<platform::Dictionary> oneByOneCounts = New<platform::Dictionary>();
        Ref<platform::Dictionary> talliedValues = New<platform::Dictionary>();
        Ref<platform::Dictionary> talliedCounts = New<platform::Dictionary>();
        // The plain way the tally has to match: enter the value, then raise its count by one,
        // starting from 0 if it is new.
        const auto countIn = [](platform::Dictionary& values, platform::Dictionary& counts, std::int64_t value) {
            values.SetValue(value, true);
            counts.SetValue(value, counts.Lookup(value, std::int64_t(0)).IntegerValue() + 1);
        };
        // Fills both pairs of dictionaries alike, so that any later difference comes from the
        // tally.
        for (const std::int64_t value : c.before) {
            countIn(*oneByOneValues, *oneByOneCounts, value);
            countIn(*talliedValues, *talliedCounts, value);
        }
        BrowserTally tally;
        for (const std::int64_t value : c.passed) {
            countIn(*oneByOneValues, *oneByOneCounts, value);
            tally.add(value);
        }
        tally.writeTo(*talliedValues, *talliedCounts);
        EXPECT_EQ(counted(talliedCounts), counted(oneByOneCounts));
        // Compares the key lists as well, because the order of the keys is part of the result, not
        // just the counts.
        EXPECT_EQ(talliedValues->Keys(), oneByOneValues->Keys());
        // Writing must empty the tally. Were the sums kept, this second call would add them again
        // and 5:3 would become 5:6.
        tally.writeTo(*talliedValues, *talliedCounts);
        EXPECT_EQ(counted(talliedCounts), counted(oneByOneCounts)) << "a written tally starts again";
    }
}

TEST_F(BrowserPhases, ALoadAfterABrowserChangeForgetsTheSelectedEntriesAnUnchangedOneKeepsThem)
{
    list->LoadPlaylist(view, -1);
    // Set straight into the view after a load, with the browser choices left as that load saw
    // them.
    view->Selected = selection({1});
    list->Load(-1);
    EXPECT_EQ(view->Selected, selection({1})) << "the browsers did not change";
    EXPECT_EQ(list->Selcount(), 1);

    // Now the choice differs from the one remembered in lastbsel. The rows will be others, so both
    // the selection and the scroll position are dropped.
    view->browsel[0] = selection({ArtistB});
    view->scrollposition(5);
    list->Load(-1);
    EXPECT_TRUE(view->Selected.isEmpty());
    EXPECT_EQ(view->scrollposition(), 0);
    EXPECT_EQ(list->Selcount(), 0);
    // The load has to store the new choice; otherwise the next reload would again see a change and
    // clear the selection once more.
    EXPECT_EQ(view->lastbsel[0], selection({ArtistB})) << "the new choice is the one of the last load";
}

TEST_F(BrowserPhases, AChangeInAColumnDropsLaterChoicesThatNoEntryHasAnOrdinaryReloadKeepsThem)
{
    // Album z belongs to entry 3 alone, which is by artist B, so together with artist A nothing
    // can pass.
    view->browsel[1] = selection({AlbumZ});
    list->LoadPlaylist(view, -1);
    EXPECT_EQ(view->browsel[1], selection({AlbumZ})) << "an ordinary load keeps it";
    EXPECT_TRUE(list->VisibleItem.empty()) << "and album z lets none of artist A through";

    // A reload from column 0 checks the later columns against what artist A leaves, albums x and
    // y. The choice of z is removed, and with it gone both entries of artist A show again.
    list->LoadBrowser(0);
    EXPECT_TRUE(view->browsel[1].isEmpty()) << "no entry of artist A has album z";
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(list->loadmode, 0);
}

TEST_F(BrowserPhases, ABrowserReloadRerunsOnlyTheLaterPhasesAndRefreshesTheNextColumns)
{
    list->LoadPlaylist(view, -1);
    // A full load would write 1 here, so a surviving 99 proves the numbering was skipped.
    playlist->itemvalue[0]->OriginalIndex = 99;
    view->Selected = selection({0});
    // Album y is carried by entry 1 only. Phase 1, the outcome of the artist choice, has to stay
    // at two entries while the phases behind column 1 shrink to one.
    view->browsel[1] = selection({AlbumY});
    list->events.clear();
    list->LoadBrowser(1);

    EXPECT_TRUE(list->events.contains("UpdateBrowsere 2")) << list->events.join(", ").toStdString();
    EXPECT_EQ(playlist->itemvalue[0]->OriginalIndex, 99) << "no renumbering";
    EXPECT_EQ(items(list->PhaseItems[1]), (std::vector<std::int64_t>{0, 1})) << "phase 0 did not run again";
    EXPECT_EQ(items(list->PhaseItems[3]), std::vector<std::int64_t>{1});
    EXPECT_EQ(list->VisibleItem, std::vector<std::int64_t>{1});
    EXPECT_TRUE(view->Selected.isEmpty()) << "a browser choice clears the selection";
}

TEST_F(SongListLoad, ASearchThatMatchesNothingEmptiesEveryPhase)
{
    const Ref<plitli> playlist = playlistOf({{"Help", ArtistA, AlbumX}, {"Yesterday", ArtistB, AlbumY}});
    auto view = New<plitlivie>(playlist);
    list->LoadPlaylist(view, -1);
    // Makes sure the phases held something, so that finding them empty below means the load
    // cleared them.
    ASSERT_EQ(list->PhaseItems[3]->Count(), 2);

    view->SearchString(QStringLiteral("zzqqxx"));
    // Choices in the later columns must not break a load that has no entries to compare them with.
    view->browsel[1] = selection({AlbumX});
    view->browsel[2] = selection({GenreR});
    list->Load(-1);
    // There are four phases for three columns: phases 0 to 2 each feed one column's counts, and
    // phase 3 is the outcome after the last column.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list->PhaseItems[i]->Count(), 0) << "phase " << i;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list->BrowserDict[i]->Count(), 0) << i;
        EXPECT_EQ(list->Browsercounts[i]->Count(), 0) << i;
    }
    EXPECT_EQ(list->ListCount(), 0);

    // No entry is left to carry album x or genre 31, so the reload from column 0 removes both
    // choices, as it does for any value that no longer occurs.
    list->LoadBrowser(0);
    EXPECT_TRUE(view->browsel[1].isEmpty());
    EXPECT_TRUE(view->browsel[2].isEmpty());
}

// Column keys come from stored settings, entry positions from the last full
// load of a playlist that may have changed since: a key naming no pool of the
// song reads as the empty text, a position past the playlist is passed over.
TEST_F(BrowserPhases, DamagedColumnKeysReadAsTheEmptyTextAndStalePositionsAreSkipped)
{
    // The picture list's browsers take their keys from the settings.
    list->weblist = New<piclistsc>();
    // Neither 999 nor -4 names a pool, while 1 is the artist. The good key stands last to show
    // that damaged ones before it do not disturb its column.
    prefmo::browserKeyWeb(0, 999);
    prefmo::browserKeyWeb(1, -4);
    prefmo::browserKeyWeb(2, 1);
    // Pool index 0 stands for the empty text. Every entry reads as 0 under key 999, so this choice
    // lets all four through.
    view->browsel[0] = selection({0});
    list->LoadPlaylist(view, -1);
    EXPECT_EQ(list->browserkeyl, (std::array<std::int64_t, 3>{999, -4, 1}));
    EXPECT_EQ(counted(list->Browsercounts[0]), QStringList{"0:4"});
    EXPECT_EQ(counted(list->Browsercounts[1]), QStringList{"0:4"});
    EXPECT_EQ(counted(list->Browsercounts[2]), (QStringList{"11:2", "12:2"}));
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1, 2, 3})) << "the empty text was chosen";

    // The playlist lost two entries without a full load since.
    playlist->itemvalue.removeLast();
    // Two entries remain, but phase 0 still lists positions 0 to 3 from the full load.
    // LoadBrowser(0) does not rebuild phase 0, so it meets 2 and 3 and must skip them instead of
    // reading past the end.
    playlist->itemvalue.removeLast();
    list->LoadBrowser(0);
    EXPECT_EQ(items(list->PhaseItems[3]), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(list->ListCount(), 2);
}

TEST_F(SongListLoad, TheAlbumFilterShowsOneAlbumWhileTheArtworkBrowserIsShown)
{
    // The last number of each row is the artwork: 5, 6, 5. Filtering by 5 should therefore leave
    // rows 0 and 2.
    const Ref<plitli> playlist = playlistOf({{"1", 0, 0, 0, 60, 1, 5}, {"2", 0, 0, 0, 60, 1, 6}, {"3", 0, 0, 0, 60, 1, 5}});
    mawra::tlist = list;
    show(playlist);
    auto album = New<zembrioartworkitem>();
    // The filter matches this value against the artworkID of the songs.
    album->dataposition = 5;

    list->AlbumFilter(album);
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1, 2})) << "no browser shown, no filter";

    // Same filter, same item, but now the browser is shown, so this time it takes effect.
    tab->ShowArtworkBrowser(true);
    list->events.clear();
    list->AlbumFilter(album);
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(list->StatusBarNumItems, 2) << "the totals see the shown rows only";
    EXPECT_NE(list->Current->Albumfilterval, album) << "the view keeps a copy";
    EXPECT_EQ(list->listn(), 0) << "row 0 becomes the current row";
    EXPECT_FALSE(list->events.contains("LoadArtworkBrowser")) << "the filter does not reload the browser";
    // The flag that holds back the artwork browser must be down again after the filter's load, or
    // the ordinary load below would skip the browser too.
    EXPECT_FALSE(list->noartworkbrowserupdate);

    list->events.clear();
    list->Load(-1);
    EXPECT_TRUE(list->events.contains("LoadArtworkBrowser"));

    // A null item removes the filter, bringing row 1 back and leaving no stored copy in the view.
    list->AlbumFilter(nullptr);
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_FALSE(list->Current->Albumfilterval);
}

TEST_F(SongListLoad, FollowingALinkShowsTheLibraryWithItsSearch)
{
    // A reference to the library that SetUp created; the titles are appended straight to it,
    // without a load, so the list first meets them through the link.
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    for (const char* title : {"Help", "Yesterday", "Help Me"})
        library->itemvalue.append(entry({title}));
    list->LoadLibraryWithSearch(QStringLiteral("help"));
    EXPECT_EQ(list->Current, tabmodule::libraryPlaylistView());
    EXPECT_EQ(list->Current->SearchString(), QStringLiteral("help"));
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{0, 2}));
}

} // namespace
