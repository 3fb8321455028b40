// The song list's construction and links, the selection kept by entry index
// in the shown view, the receiver of its events, the start entry and the
// timed redraws.
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "tests/ui/songlist/coretest.h"

#include "base/globals/globalsettings.h"
#include "platform/dictionary.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/piclistsc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// A list that writes down the events it raises.
class RecordingList : public songListsc {
public:
    bool BrowserVisiblee() override
    {
        // The counter shows whether the answer came from this override at all, which the returned
        // value alone can't tell.
        ++browserAsked;
        return browserAnswer;
    }
    void Changee(bool value) override { events.push_back(value ? "change(true)" : "change(false)"); }
    void topRowChanged() override { events.push_back("topRowChanged"); }
    void UpdateStatusbarEv(const QString&) override { events.push_back("status"); }
    void PlaylistChanged() override { events.push_back("playlistChanged"); }
    int browserAsked = 0;
    bool browserAnswer = false;
    // Tests compare the whole vector, so a missing, repeated or reordered event fails them.
    std::vector<std::string> events;
};

// A list showing that many entries, every entry a row in playlist order.
Ref<RecordingList> listOf(int entries)
{
    // The playlist view must be in Current before Load, which shows what is there. Loading can
    // raise events of its own, so they are cleared last and a test sees only what it causes
    // itself. browserAsked is not cleared here.
    auto list = New<RecordingList>();
    list->Construct();
    auto playlist = New<plitli>();
    for (int i = 0; i < entries; ++i) {
        auto song = New<Song>();
        song->SetTitle(QStringLiteral("song %1").arg(i));
        playlist->itemvalue.append(New<plit>(song));
    }
    list->Current = New<plitlivie>(playlist);
    list->Load(0);
    list->events.clear();
    return list;
}

// Each test runs among the settings, library and tab a list loads with.
class WithSurroundings : public ::testing::Test {
    // As a fixture member this is built before the test body and outlives the lists held in the
    // body's local variables.
    coretest::ListSurroundings surroundings;
};
class SongListControl : public WithSurroundings {};
class SongListSelection : public WithSurroundings {};
class SongListRows : public WithSurroundings {};

std::vector<std::int64_t> selectedEntries(const songListsc& list)
{
    // Selected is keyed by entry index in the view, not by row. Sorting makes the result
    // independent of the order in which the container yields its keys.
    std::vector<std::int64_t> keys(list.Current->Selected.keyBegin(), list.Current->Selected.keyEnd());
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

TEST_F(SongListControl, ConstructMakesFreshOwnedObjects)
{
    auto list = New<songListsc>();
    EXPECT_EQ(list->prev_numitems, -1);
    EXPECT_EQ(list->drawnmaxStrWid.size(), 21u);
    EXPECT_FALSE(list->PhaseItems[0]) << "nothing before Construct";
    list->Construct();
    auto other = New<songListsc>();
    other->Construct();
    for (std::size_t i = 0; i < 3; ++i) {
        // An assertion rather than an expectation, because the next line dereferences the
        // reference.
        ASSERT_TRUE(list->BrowserDict[i] && list->Browsercounts[i]);
        EXPECT_EQ(list->BrowserDict[i]->Count(), 0);
        EXPECT_NE(list->BrowserDict[i], list->Browsercounts[i]);
        EXPECT_NE(list->BrowserDict[i], other->BrowserDict[i]) << "every list its own";
    }
    for (const Ref<ItemContainer>& phase : list->PhaseItems) {
        ASSERT_TRUE(phase);
        EXPECT_EQ(phase->Count(), 0);
    }
    ASSERT_TRUE(list->listTimeAdd);
    EXPECT_EQ(list->listTimeAdd->lister.Get(), list);
    EXPECT_TRUE(list->FolderlistnDict && list->FolderScrollpositionDict);
    EXPECT_EQ(list->prev_numitems, -1) << "until the first load";
}

TEST_F(SongListControl, BrowserVisibleAndTheSmallNotices)
{
    const Ref<RecordingList> list = listOf(0);
    // listOf clears the events but not this counter, which loading may have raised.
    list->browserAsked = 0;
    EXPECT_FALSE(list->BrowserVisible());
    EXPECT_EQ(list->browserAsked, 1);
    list->browserAnswer = true;
    EXPECT_TRUE(list->BrowserVisible()) << "the subclass's answer";
    // browserAnswer is still true from above, so the result would be the same either way; only the
    // count of zero proves that weblist settled the answer.
    list->weblist = New<piclistsc>();
    list->browserAsked = 0;
    EXPECT_TRUE(list->BrowserVisible());
    EXPECT_EQ(list->browserAsked, 0) << "a picture list's song list does not ask";

    list->callchange();
    list->CallPlaylistChanged();
    // The change notice also republishes the status text and the start.
    EXPECT_EQ(list->events,
              (std::vector<std::string>{"change(false)", "playlistChanged", "status", "topRowChanged"}));
    New<songListsc>()->callchange(); // no handler: nothing happens

    list->DefaultRowHeight(-1, 23);
    EXPECT_EQ(list->GetRowHeight(), 23);

    auto heading = New<columnsc>();
    // One call must set both directions of the link: the list's columns and the heading's list.
    heading->SetList(list);
    EXPECT_EQ(list->columns, heading);
    EXPECT_EQ(heading->list.Get(), list);
}

TEST_F(SongListSelection, TheSelectionFollowsTheEntriesAcrossAReorder)
{
    const Ref<RecordingList> list = listOf(5);
    // listOf shows entries in playlist order, so rows and entry indexes still coincide here and
    // rows 1 and 3 select entries 1 and 3.
    for (const std::int64_t row : {1, 3})
        list->Selected(row, true, true);
    EXPECT_EQ(selectedEntries(*list), (std::vector<std::int64_t>{1, 3}));

    // The same view shown in reverse order: the same entries, other rows.
    list->VisibleItem = {4, 3, 2, 1, 0};
    // VisibleItem maps a row to its entry. Reversed, entry 3 sits at row 1 and entry 1 at row 3,
    // so the row numbers come out unchanged.
    EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{1, 3}));
    list->VisibleItem = {0, 2, 4, 1, 3};
    // This order is not symmetric and tells rows from entries: entry 1 is now at row 3 and entry 3
    // at row 4.
    EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{3, 4}));

    EXPECT_FALSE(list->Event_GetRowSelection(5)) << "past the last row";
    EXPECT_FALSE(list->Event_GetRowSelection(-1));
    list->Event_RowSelectionChanged(1, false); // entry 2, not selected
    EXPECT_EQ(selectedEntries(*list), (std::vector<std::int64_t>{1, 3}));
    // Row 3 shows entry 1, so that entry leaves the selection and entry 3 stays.
    list->Event_RowSelectionChanged(3, false);
    EXPECT_EQ(selectedEntries(*list), (std::vector<std::int64_t>{3}));

    // A list that needs no selection closes a cleared one with row -1.
    list->requiresselection = 0;
    list->UnSelectAll();
    EXPECT_TRUE(list->Current->Selected.isEmpty());
    // Selects again, at row 2 and so entry 4, to give ClearSelection something to remove.
    list->Selected(2, true, true);

    list->ClearSelection();
    EXPECT_TRUE(list->Current->Selected.isEmpty());
    EXPECT_EQ(list->firstselected(), -1);
    EXPECT_EQ(list->Selcount(), 0);
}

TEST_F(SongListRows, IncrementrTopRowAdvancesWithinTheAudioRows)
{
    // The field after is the expected rTopRow, while result is the expected return value.
    struct Case {
        const char* what;
        std::vector<std::int64_t> audio;
        std::int64_t top, value, after, result;
    };
    // A value of -2 asks for a step forward: from 0 to 1 it returns 0, but at 2, the last of three
    // audio rows, the top stays and it returns 1. Other values are stored as they are, even 5 with
    // three audio rows.
    const Case cases[] = {
        {"advance", {0, 1, 2}, 0, -2, 1, 0},
        {"held on the last audio row", {0, 1, 2}, 2, -2, 2, 1},
        {"no audio rows: stays at 0", {}, 0, -2, 0, 1},
        {"set as given", {0, 1, 2}, 1, 5, 5, 0},
        {"reset", {0, 1, 2}, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<RecordingList> list = listOf(3);
        list->audioro = c.audio;
        list->rTopRow = c.top;
        EXPECT_EQ(list->IncrementrTopRow(c.value), c.result);
        EXPECT_EQ(list->rTopRow, c.after);
        // The notice is raised exactly once in every case, even where the top row was held.
        EXPECT_EQ(list->events, (std::vector<std::string>{"topRowChanged"}));
    }
    const Ref<RecordingList> list = listOf(3);
    list->audioro = {0, 2};
    list->rTopRow = 1;
    // With a top of 1 the answer is audioro[1], row 2. A top of 2 lies past the two entries and
    // gives -1.
    EXPECT_EQ(list->TopRowNonAudio(), 2);
    list->rTopRow = 2;
    EXPECT_EQ(list->TopRowNonAudio(), -1);
}

TEST_F(SongListRows, LinesOfStackedRowsAndSetSelection)
{
    const Ref<RecordingList> list = listOf(6);
    // The height is a global that outlives this test, so it is put back below. The checks in
    // between are expectations, which don't end the test early and skip that.
    const std::int64_t savedHeight = Globals::ListRowHeight;
    Globals::ListRowHeight = 16;
    list->NumColumnRowsStore = 2;
    EXPECT_EQ(list->moniKolumniY(10), 0);
    EXPECT_EQ(list->moniKolumniY(20), 1);
    EXPECT_EQ(list->moniKolumniY(100), 1) << "the last line";
    list->NumColumnRowsStore = 1;
    EXPECT_EQ(list->moniKolumniY(100), 0);
    Globals::ListRowHeight = savedHeight;

    list->Selected(1, true, true);
    // Starts at row 5 and asks for three rows; 6 and 7 don't exist in a list of six. Row 1 stays
    // selected, so the call adds to the selection.
    list->SetSelection(5, 3);
    EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{1, 5})) << "rows past the end left out";
    // A count of zero selects nothing and also leaves the earlier selection alone.
    list->SetSelection(0, 0);
    EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{1, 5}));
}

TEST_F(SongListRows, NaviDoubleClickStepsWithinTheRows)
{
    const Ref<RecordingList> list = listOf(4);
    struct Case {
        std::int64_t from, step, to;
    };
    // Rows run from 0 to 3, so a step down from 3 or up from 0 stays where it is.
    for (const Case c : {Case{1, 1, 2}, Case{3, 1, 3}, Case{0, -1, 0}, Case{2, -1, 1}}) {
        list->listn(false, c.from);
        list->naviDoubleClick(c.step);
        EXPECT_EQ(list->listn(), c.to) << c.from << " " << c.step;
    }
}

TEST_F(SongListRows, TimedEventZeroResetsTheTimesOnceAfterTheLastCall)
{
    // The clock is declared before the scope that installs it and before the list, so it is
    // destroyed after both.
    platform::ManualClock clock(1e9);
    const platform::ScopedClockSource scoped(clock);
    const Ref<RecordingList> list = listOf(2);
    // Loading may already have reset the times, so the checks count from this value.
    const std::int64_t base = list->listTimeAdd->resets;
    for (int i = 0; i < 3; ++i) {
        // Each call starts the 90 ticks afresh. The calls come at ticks 0, 30 and 60, and the loop
        // ends at tick 90, when the first call would have been due; no reset there proves it was
        // replaced. The event is now due at 60 + 90 = 150.
        list->TimeEvent(0, 90);
        clock.advanceTicks(30);
        list->TimeEventTest();
    }
    EXPECT_EQ(list->listTimeAdd->resets, base);
    clock.advanceTicks(59);
    list->TimeEventTest();
    EXPECT_EQ(list->listTimeAdd->resets, base) << "89 ticks after the third call";
    clock.advanceTicks(1);
    list->TimeEventTest();
    EXPECT_EQ(list->listTimeAdd->resets, base + 1);
    EXPECT_EQ(list->timeEventv[0], 0);
    list->TimeEventTest();
    EXPECT_EQ(list->listTimeAdd->resets, base + 1) << "cleared once due";

    list->TimeEvent(3, 10);
    clock.advanceTicks(10);
    list->TimeEventTest();
    EXPECT_EQ(list->timeEventv[3], 0) << "the other events only clear";
    EXPECT_EQ(list->listTimeAdd->resets, base + 1);
    // An event number of 6 has to be refused with an exception.
    EXPECT_ANY_THROW(list->TimeEvent(6, 1));
}
