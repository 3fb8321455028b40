// The main playlist panel's list saved as an own playlist through the name
// window and the action buffer, the real-time auto list dropping the played
// rows when the option is switched on, and the playlist auto-save's gate.
#include "tests/ui/mainlibrary/adding/addingtest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/folderitem.h"
#include "ui/library/sourcesext.h"
#include "model/library/topfolders.h"
#include "ui/lists/views/specialplaylists.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using addingtest::Fixture;
using platform::New;
using platform::Ref;

// Each test runs between two swaps: SetUp puts the scripted windows in place of the global dialog
// windows, and TearDown puts the old ones back. Saving takes two steps: a request opens a name
// window, and its answer queues an action that changes the library only once it is passed to the
// main window. The saveAs helper does both, so the tests can check the library's playlists right
// after it. The other tests call the option's setter and the auto-save check directly, the latter
// on a clock moved by hand.
class MainPlaylistSave : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedWindows = SetWindows(&windows);
        savedMaster = Globals::MasterPlaylist;
    }
    void TearDown() override
    {
        // The scripted windows are a member of this fixture, so the global pointer must stop
        // referring to them before the fixture is destroyed.
        SetWindows(savedWindows);
        Globals::MasterPlaylist = savedMaster;
        Fixture::TearDown();
    }

    // Opens the name window as the playlist panel's save does, types the
    // name and answers; the posted action goes to the main window.
    void saveAs(const QString& name, bool confirm)
    {
        // Counted first because a test may save several times; only one more window than before
        // proves that this call opened it.
        const qsizetype asked = windows.nameWindows.size();
        Globals::saveAutoList();
        // ASSERT needs a function returning void, and a failure leaves only this helper. It also
        // keeps last() from running on an empty list.
        ASSERT_EQ(windows.nameWindows.size(), asked + 1) << "the name window opens";
        const Ref<NameWindow> named = windows.nameWindows.last();
        EXPECT_EQ(named->action, QStringLiteral("saveautolist"));
        named->text = name;
        named->Answer(confirm);
        // Taken from the front to keep the posting order. The queue is tested again after each
        // action, so one queued meanwhile is handled too.
        while (!windows.actions.isEmpty())
            window->ActionBuffer(windows.actions.takeFirst());
    }
    // The upper bound is the last index, so an empty library gives -1 + 1 = 0.
    std::int64_t playlists() const { return tabmodule::uboundPlaylist() + 1; }

    ScriptedWindows windows;
    DialogWindows* savedWindows = nullptr;
    Ref<plitli> savedMaster;
};

TEST_F(MainPlaylistSave, TheShownListIsSavedAsCopiesInRowOrderUnderTheNameAsTyped)
{
    tabmodule::curlibp()->playlist.append(titled({}));
    tabmodule::curlibp()->playlist.last()->Name(QStringLiteral("Gig"));
    showLive({"Live 2", "Live 0", "Live 1"});
    // The sources panel shows the user's top folder "Rock", after the
    // program's three.
    tabmodule::curlibp()->topfolders->append(New<topfolder>(QStringLiteral("Rock")));
    // Counted from zero: the program's folders are 0 to 2, so 3 is "Rock".
    mawra::sourcesextp->currenttopfolder = 3;

    saveAs(QStringLiteral("gig"), false);
    EXPECT_EQ(playlists(), 1) << "a cancelled name saves nothing";

    saveAs(QStringLiteral("gig"), true);
    ASSERT_EQ(playlists(), 2);
    const Ref<plitli> saved = tabmodule::playlist(1);
    EXPECT_EQ(saved->Name(), QStringLiteral("gig")) << "a name another playlist has is kept";
    // The titles are deliberately out of order, so a save that sorted them would fail here.
    EXPECT_EQ(titlesOf(saved), (QStringList{"Live 2", "Live 0", "Live 1"}));
    EXPECT_TRUE(saved->AllowEdit && saved->AllowDelete);
    EXPECT_NE(saved->Item(0), livePlaylist->Item(0)) << "copies";
    EXPECT_EQ(saved->ParentFolderID, 0) << "no folder selected: placed at the top level";
    EXPECT_EQ(saved->topfolder_id, QStringLiteral("Rock")) << "under the current top folder";

    live->bRemoveRows({0}, false, false);
    EXPECT_EQ(titlesOf(saved), (QStringList{"Live 2", "Live 0", "Live 1"})) << "later changes stay in the list";

    saveAs(QString(), true);
    ASSERT_EQ(playlists(), 3);
    EXPECT_EQ(tabmodule::playlist(2)->Name(), QString()) << "an empty name is kept too";
}

TEST_F(MainPlaylistSave, WithTheRequestsListShownItIsSavedAndAnEmptyOneSavesNothing)
{
    showLive({"Live 0", "Live 1"});
    // The main list still holds two rows, so saving the wrong list would add a playlist.
    showRequests();
    saveAs(QStringLiteral("Asked for"), true);
    EXPECT_EQ(playlists(), 0) << "the Requests list shown is empty";

    requestsPlaylist->itemvalue = titled({"Wish 0", "Wish 1"})->itemvalue;
    requests->Load(-1);
    saveAs(QStringLiteral("Asked for"), true);
    ASSERT_EQ(playlists(), 1);
    EXPECT_EQ(titlesOf(tabmodule::playlist(0)), (QStringList{"Wish 0", "Wish 1"}));
}

// The option goes through its setter, whose refresh reaches the window.
TEST_F(MainPlaylistSave, SwitchingTheRealtimeListOnRemovesTheRowsAboveTheStartEntry)
{
    window->InstallRefreshHook();
    struct Case {
        const char* name;
        bool on;
        QStringList rows;
        std::int64_t topRow;
        QStringList after;
        std::int64_t topAfter;
    };
    const QStringList five = {"M0", "M1", "M2", "M3", "M4"};
    const Case cases[] = {
        {"start at row 3", true, five, 3, {"M3", "M4"}, 0},
        {"start at row 0", true, five, 0, five, 0},
        {"switched off", false, five, 3, five, 3},
        // The start counts songs: the text row above does not shift it.
        {"a text row above", true, {"Text", "M0", "M1", "M2"}, 2, {"M2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to the opposite value first, so the later call is a real change. This comes before
        // the rows are shown, so it cannot drop any of them.
        Globals::SetRealtimeAutoList(true, !c.on);
        showLive(c.rows);
        if (c.rows.first() == QStringLiteral("Text")) {
            // Makes the first entry a text row. Counting songs only, M0 is 0, M1 is 1 and M2 is 2,
            // so start 2 means M2, although it stands in row 3.
            livePlaylist->itemvalue[0]->oso->Action = 1;
            live->Load(-1);
        }
        live->rTopRow = c.topRow;
        Globals::SetRealtimeAutoList(false, c.on);
        EXPECT_EQ(guitest::rowTitles(live), c.after);
        EXPECT_EQ(live->rTopRow, c.topAfter);
    }
    // Reached even after a failed row check, as the loop uses EXPECT and not ASSERT.
    maw::RemoveRefreshHook();
}

TEST_F(MainPlaylistSave, AutoSaveWritesAtMostOnceInThreeMinutesAndNotWhenSwitchedOff)
{
    platform::ManualClock clock(1e9);
    platform::ScopedClockSource scoped(clock);
    const QString written = prefmo::GetSettingsFolder(0)->NativePath() + QLatin1Char('/') +
                            playlistfiles::appPlaylists + QStringLiteral("/deckcd");
    // Removes the file after looking, so each call reports only a write made since the previous
    // one.
    const auto wroteNow = [&] {
        const bool wrote = QFile::exists(written);
        QFile::remove(written);
        return wrote;
    };
    // Read from the manual clock, so the elapsed time starts at 0 whatever the clock's initial
    // value.
    window->lastCheckAutoSavePlaylists = platform::Ticks();

    Globals::Prefs->SetInt(QStringLiteral("autosave playlists"), 0);
    // Well past the limit of 10,800 ticks (3 minutes of 60 seconds at 60 ticks), so only the
    // setting can hold the write back.
    clock.advanceTicks(20000);
    window->CheckAutoSavePlaylists(nullptr);
    EXPECT_FALSE(wroteNow()) << "switched off";

    Globals::Prefs->SetInt(QStringLiteral("autosave playlists"), 1);
    // The clock has not moved since the refused check, so a write here shows that the refusal did
    // not restart the interval.
    window->CheckAutoSavePlaylists(nullptr);
    EXPECT_TRUE(wroteNow()) << "on again, more than 10,800 ticks after the last write";
    clock.advanceTicks(10800);
    window->CheckAutoSavePlaylists(nullptr);
    EXPECT_FALSE(wroteNow()) << "10,800 ticks are not more";
    // Now 10,801 ticks since the last write; had the refused check restarted the count, it would
    // be 1.
    clock.advanceTicks(1);
    window->CheckAutoSavePlaylists(nullptr);
    EXPECT_TRUE(wroteNow());
}

} // namespace
