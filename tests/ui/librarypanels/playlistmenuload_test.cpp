// The playlist source list's choice of a playlist: where it is shown (the
// drawer list, the library list, a library tab), what happens to the view
// being left, and the commands that act on the library list.
#include "tests/ui/librarypanels/speciallists.h"
#include "tests/ui/songlist/painttest.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/itunessave.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/sources/playlistmenucsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <optional>

using platform::New;
using platform::Ref;

namespace {

class PlaylistChoiceTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // The top-folder controller that the library list reports its
        // playlists to.
        mawra::sourcesextp = platform::New<sourcesext>();
        specials.emplace();
        savedRemember = Globals::RememberSearches;
        mawra::libraryarea = New<LibraryContainer>();
        makeCanvas(500, 300);
        host = New<plistertsyd>();
        host->bounder(10, 10, 440, 240);
        host->AddTo(canvas, 10, 10);
        tracks = New<tlistsc>();
        tracks->Construct();
        tracks->DefaultRowHeight(lineHeight, lineHeight);
        host->SetItem(tracks);
        tracks->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}}), 1);
        mawra::tlist = tracks;
        drawer = New<drawerlistsc>();
        drawer->Construct();
        mawra::drawerlist = drawer;
        sources = New<playlistmenucsc>();
        shownView = New<plitlivie>(songs(2));
        tracks->LoadPlaylist(shownView, -1);
        mine = songs(3);
        mine->Name(QStringLiteral("Mine"));
    }
    void TearDown() override
    {
        Globals::RememberSearches = savedRemember;
        if (tracks)
            tracks->preparetoClose();
        if (drawer)
            drawer->preparetoClose();
        if (sources)
            sources->preparetoClose();
        tracks = nullptr;
        drawer = nullptr;
        sources = nullptr;
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        mawra::libraryarea = nullptr;
        mawra::sourcesdualselectformain = false;
        Globals::lastItunesSave = {};
        Globals::itunesSaveRequests = 0;
        specials.reset();
        mawra::sourcesextp = nullptr;
        painttest::Fixture::TearDown();
    }

    std::optional<sourcelisttest::SpecialLists> specials;
    Ref<tlistsc> tracks;
    Ref<drawerlistsc> drawer;
    Ref<playlistmenucsc> sources;
    Ref<plitlivie> shownView;
    Ref<plitli> mine;
    bool savedRemember = false;
};

// Where a chosen playlist goes: an editable user list to the drawer list
// while the tab shows it, the playlist the library list shows and folders to
// the library list; with the dual selection on, the drawer lets go of it.
TEST_F(PlaylistChoiceTest, EditableListsGoToTheDrawerOtherwiseTheLibraryList)
{
    Globals::ctab->ShowLibrarySub[7] = true;
    auto view = New<plitlivie>(mine);
    sources->Load(view);
    EXPECT_EQ(drawer->Current, view);
    EXPECT_EQ(tracks->Current, shownView) << "the library list keeps its view";

    auto folder = songs(0);
    folder->IsFolder = true;
    auto folderView = New<plitlivie>(folder);
    sources->Load(folderView);
    EXPECT_EQ(tracks->Current, folderView);

    // The playlist the library list shows takes the library list's way.
    auto again = New<plitlivie>(folder);
    sources->Load(again);
    EXPECT_EQ(drawer->Current, view);

    mawra::sourcesdualselectformain = true;
    auto mineAgain = New<plitlivie>(mine);
    sources->Load(mineAgain);
    EXPECT_EQ(drawer->Current, Globals::DrawerListTempView);
    EXPECT_EQ(tracks->Current, mineAgain);
}

// "search to new tab": 0 and 1 open a new library tab (or switch to the one
// showing the playlist), 2 switches to an existing tab and loads into the
// library list, 3 loads into the library list.
TEST_F(PlaylistChoiceTest, SearchToNewTabChoosesBetweenTabsAndTheLibraryList)
{
    Globals::ctab->ShowLibrarySub[5] = true;
    const Ref<ptabviesc> tabs = mawra::libraryarea->LibraryTabs;
    struct Case {
        int setting;
        bool tabShowsIt;
        qsizetype tabsAfter;
        std::int64_t current;
    } cases[] = {
        {0, false, 2, 1}, {1, false, 2, 1}, {1, true, 2, 0}, {2, true, 2, 0}, {2, false, 2, 1}, {3, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << (c.tabShowsIt ? ", tab shows it" : ""));
        Globals::Prefs->SetInt(QStringLiteral("search to new tab"), c.setting);
        const Ref<plitli> chosen = songs(2);
        tabs->tcon = {New<plitlivie>(c.tabShowsIt ? chosen : songs(1))};
        if (c.tabShowsIt)
            tabs->tcon.append(New<plitlivie>(songs(1)));
        tabs->Currenttab = c.tabShowsIt ? 1 : 0;
        sources->Load(New<plitlivie>(chosen));
        EXPECT_EQ(tabs->tcon.size(), c.tabsAfter);
        EXPECT_EQ(tabs->Currenttab, c.current);
        ASSERT_TRUE(tracks->Current);
        EXPECT_EQ(tracks->Current->playlist, chosen);
    }
}

// Every file-browser row shows the one shared file-browser view; the search
// of a view other than the one shown is cleared unless searches are kept.
TEST_F(PlaylistChoiceTest, FileBrowserRowsShareOneViewAndSearchesClear)
{
    sources->Load(New<plitlivie>(platform::New<filebrowserplitli>()));
    EXPECT_EQ(tracks->Current, Globals::filebrowserlistview);

    Globals::RememberSearches = false;
    auto searched = New<plitlivie>(mine);
    searched->SearchStringvalue = QStringLiteral("rock");
    sources->Load(searched);
    EXPECT_TRUE(searched->SearchStringvalue.isEmpty());

    Globals::RememberSearches = true;
    auto kept = New<plitlivie>(songs(1));
    kept->SearchStringvalue = QStringLiteral("jazz");
    sources->Load(kept);
    EXPECT_EQ(kept->SearchStringvalue, QStringLiteral("jazz"));
}

// Select all and saving to iTunes act on the library list.
TEST_F(PlaylistChoiceTest, CommandsWhileTheSourceListHasFocusActOnTheLibraryList)
{
    EXPECT_TRUE(sources->HandleSelectAll());
    EXPECT_EQ(tracks->Selcount(), 2);

    shownView->playlist->Name(QStringLiteral("Evening"));
    sources->FileSaveSelectedPlaylisttoiTunes(0);
    EXPECT_EQ(Globals::itunesSaveRequests, 1);
    EXPECT_EQ(Globals::lastItunesSave.proposedName, QStringLiteral("Evening"));
    EXPECT_EQ(Globals::lastItunesSave.list.Get(), tracks);
}

} // namespace
