// The playlist views registry: one view per playlist object (never per
// name), views by index that last only while the same playlist stays at
// that index, and the view of the shown folder-structure level.
#include "base/globals/globalobjects.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "model/library/folderstructure.h"
#include "ui/library/panels/playlistviews.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class PlaylistViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        tabmodule::libraries().clear();
        PlaylistViews::Viewsdict = nullptr;
        PlaylistViews::iTunesPlaylistViewvalue.clear();
        PlaylistViews::GroupPlaylistFolderStructureForViewViewvalue = nullptr;
        Globals::iTunesPlaylist.clear();
        LibFunctions::GroupPlaylistFolderStructureForView = nullptr;
        LibFunctions::GroupPlaylistViewDict = nullptr;
    }
    static Ref<plitli> named(const QString& name)
    {
        auto p = Module2::NewEditPlaylist();
        p->Name(name);
        return p;
    }
};

TEST_F(PlaylistViewsTest, PlaylistsAreToldApartByObjectAndKeepTheirView)
{
    const auto a = named("Rock"), b = named("Rock");
    const auto viewA = PlaylistViews::GetPlaylistView(a);
    const auto viewB = PlaylistViews::GetPlaylistView(b);
    ASSERT_TRUE(viewA && viewB);
    EXPECT_NE(viewA, viewB) << "equal names, two views";
    EXPECT_EQ(viewA->playlist, a);
    EXPECT_EQ(viewB->playlist, b);
    // A changed view comes back as it was left, also after the playlist
    // moved to another index of its library.
    viewA->scrollposition(7);
    tabmodule::curlibp()->playlist = {b, a};
    EXPECT_EQ(PlaylistViews::GetPlaylistView(a), viewA);
    EXPECT_EQ(PlaylistViews::GetPlaylistView(a)->scrollposition(), 7);
    // The library's own view of it is another, independent view.
    EXPECT_NE(PlaylistViews::PlaylistView(1), viewA);
}

TEST_F(PlaylistViewsTest, LibraryViewsByIndexLastWhileTheSamePlaylistStaysThere)
{
    auto& lib = *tabmodule::curlibp();
    const auto p0 = named("Zed"), p1 = named("Alpha"), p2 = named("Mid"), p3 = named("Pop"), p4 = named("Rock");
    lib.playlist = {p0, p1, p2, p3, p4};
    const auto view4 = PlaylistViews::PlaylistView(4);
    ASSERT_EQ(lib.playlistviewvalue.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(lib.playlistviewvalue[i]) << i;
    EXPECT_EQ(view4->playlist, p4);
    EXPECT_EQ(PlaylistViews::PlaylistView(4), view4);

    // Sorted by name: Alpha, Mid, Pop, Rock, Zed; every playlist moved.
    const auto view3 = PlaylistViews::PlaylistView(3);
    view3->scrollposition(5);
    lib.playlist = {p1, p2, p3, p4, p0};
    EXPECT_EQ(PlaylistViews::PlaylistView(2)->playlist, p3);
    const auto moved = PlaylistViews::PlaylistView(3);
    EXPECT_NE(moved, view3) << "another playlist at index 3 gets a fresh view";
    EXPECT_EQ(moved->playlist, p4);
    EXPECT_EQ(moved->scrollposition(), 0);

    // Past the playlists: the view list has grown, the access fails.
    EXPECT_ANY_THROW(PlaylistViews::PlaylistView(6));
    EXPECT_EQ(lib.playlistviewvalue.size(), 7);
    EXPECT_ANY_THROW(PlaylistViews::PlaylistView(-1));
}

TEST_F(PlaylistViewsTest, ITunesViewsAndTheFolderLevelViewAreRenewedForAnotherObject)
{
    Globals::iTunesPlaylist = {New<iTunesPlaylistClass>(), New<iTunesPlaylistClass>()};
    const auto v1 = PlaylistViews::iTunesPlaylistView(1);
    EXPECT_EQ(PlaylistViews::iTunesPlaylistViewvalue.size(), 2);
    EXPECT_FALSE(PlaylistViews::iTunesPlaylistViewvalue[0]);
    EXPECT_EQ(PlaylistViews::iTunesPlaylistView(1), v1);
    Globals::iTunesPlaylist[1] = New<iTunesPlaylistClass>();
    EXPECT_NE(PlaylistViews::iTunesPlaylistView(1), v1);

    LibFunctions::GroupPlaylistViewDict = New<platform::Dictionary>();
    LibFunctions::GroupPlaylistFolderStructureForView = New<Groupplitli>();
    const auto level = PlaylistViews::GroupPlaylistFolderStructureForViewView();
    EXPECT_EQ(PlaylistViews::GroupPlaylistFolderStructureForViewView(), level);
    const auto nextLevel = New<Groupplitli>();
    LibFunctions::GroupPlaylistFolderStructureForView = nextLevel;
    const auto fresh = PlaylistViews::GroupPlaylistFolderStructureForViewView();
    EXPECT_NE(fresh, level);
    EXPECT_EQ(fresh->playlist.get(), static_cast<plitli*>(nextLevel.get()));
    EXPECT_EQ(LibFunctions::GroupPlaylistViewDict->Value(Ref<plitli>(nextLevel)).ObjectValue().get(),
              static_cast<platform::Object*>(fresh.get()));
}

} // namespace
