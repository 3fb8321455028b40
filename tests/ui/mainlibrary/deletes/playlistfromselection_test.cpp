// A new playlist from a song list's selection: its name from the artist and
// album the entries share (letter case aside, the last spelling kept), a
// grouping entry standing for its entries, the generator's name when they
// share nothing, copies in row order, and the new playlist placed, in the
// current library and selected in the source list; which list the main
// menu's command takes.
#include "deletestest.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using deletestest::Fixture;
using deletestest::titlesOf;
using deletestest::track;
using platform::New;
using platform::Ref;

namespace {

class PlaylistFromSelection : public Fixture {
protected:
    // The playlists of the current library that were not there before.
    static QList<Ref<plitli>> added(const QList<Ref<plitli>>& before)
    {
        QList<Ref<plitli>> made;
        for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
            if (!before.contains(p))
                made << p;
        return made;
    }
};

struct Tags {
    const char* title;
    const char* artist;
    const char* album;
};

} // namespace

TEST_F(PlaylistFromSelection, TheNameFollowsWhatTheSelectedEntriesShare)
{
    struct Case {
        const char* name;
        std::vector<Tags> rows;
        std::vector<std::int64_t> selected;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"one album of one artist",
         {{"t1", "Alpha", "Beta"}, {"t2", "Alpha", "Beta"}, {"t3", "Alpha", "Beta"}},
         {0, 1, 2},
         "Alpha - Beta"},
        {"one artist on two albums", {{"t1", "Alpha", "Beta"}, {"t2", "Alpha", "Gamma"}}, {0, 1}, "Alpha"},
        {"a compilation", {{"t1", "Alpha", "Hits"}, {"t2", "Delta", "Hits"}}, {0, 1}, "Hits"},
        // The song pools keep one spelling of a text, letter case aside:
        // the name is compared the same way below.
        {"case aside", {{"t1", "Alpha", "beta"}, {"t2", "ALPHA", "BETA"}}, {0, 1}, "alpha - beta"},
        {"an empty artist in the middle",
         {{"t1", "Alpha", "Beta"}, {"t2", "", "Beta"}, {"t3", "Alpha", "Beta"}},
         {0, 1, 2},
         "Beta"},
        {"an empty artist first", {{"t1", "", "Beta"}, {"t2", "Alpha", "Beta"}}, {0, 1}, "Beta"},
        {"only the selected rows count",
         {{"t1", "Alpha", "Beta"}, {"t2", "Other", "Else"}, {"t3", "Alpha", "Beta"}},
         {0, 2},
         "Alpha - Beta"},
        {"nothing shared: the most frequent artists",
         {{"t1", "Alpha", "A"}, {"t2", "Delta", "B"}, {"t3", "Delta", "C"}},
         {0, 1, 2},
         "Delta Alpha"},
        {"nothing selected", {{"t1", "Alpha", "Beta"}}, {}, "New Playlist From Selection"},
        {"no tags at all", {{"t1", "", ""}}, {0}, "New Playlist From Selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Ref<plit>> rows;
        for (const Tags& t : c.rows)
            rows << track(t.title, t.artist, t.album);
        showInLibrary(rows);
        library->UnSelectAll();
        QStringList expectedTitles;
        QList<Ref<plit>> picked;
        for (std::int64_t row : c.selected) {
            library->Selected(row, true, true);
            expectedTitles << QString::fromUtf8(c.rows[std::size_t(row)].title);
            picked << library->plit(row);
        }
        const QList<Ref<plitli>> before = tabmodule::curlibp()->playlist;

        maw::NewPlaylistFromSelection(library);

        const QList<Ref<plitli>> made = added(before);
        ASSERT_EQ(made.size(), 1);
        const Ref<plitli>& p = made[0];
        EXPECT_TRUE(platform::TextEquals(p->Name(), QString::fromUtf8(c.expected))) << p->Name().toStdString();
        EXPECT_EQ(titlesOf(p), expectedTitles) << "copies in row order";
        for (qsizetype i = 0; i < picked.size(); ++i) {
            EXPECT_NE(p->Item(i), picked[i]) << "a copy";
            EXPECT_EQ(p->Item(i)->oso, picked[i]->oso) << "of the same song";
        }
        for (const Ref<plit>& e : rows)
            EXPECT_TRUE(songs->itemvalue.contains(e)) << "the source keeps its entries";
        EXPECT_TRUE(p->AllowEdit && p->AllowDelete) << "an own playlist";
        EXPECT_EQ(p->ParentFolderID, 0) << "no folder selected: placed at the top level";
        EXPECT_EQ(selectedSource(), p) << "shown selected in the source list";
        ASSERT_TRUE(library->Current);
        EXPECT_EQ(library->Current->playlist, p) << "and so shown in the library list";
    }
}

// A selected grouping entry stands for its entries, in their order: their
// tags count, its own do not.
TEST_F(PlaylistFromSelection, AGroupingEntryStandsForItsEntries)
{
    const Ref<plit> group = track("Group", "Someone", "Else");
    group->AddItem(track("g1", "Alpha", "Beta"));
    group->AddItem(track("g2", "alpha", "Beta"));
    showInLibrary({track("t0", "Alpha", "Beta"), group, track("t2", "Zed", "Zed")});
    select(library, {1, 0});
    const QList<Ref<plitli>> before = tabmodule::curlibp()->playlist;
    maw::NewPlaylistFromSelection(library);
    const QList<Ref<plitli>> made = added(before);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(platform::TextEquals(made[0]->Name(), QStringLiteral("Alpha - Beta"))) << made[0]->Name().toStdString();
    EXPECT_EQ(titlesOf(made[0]), QStringList({"t0", "g1", "g2"}));
}

// Twice on one selection: two playlists of one name (the name is not made
// unique).
TEST_F(PlaylistFromSelection, TwiceGivesTwoPlaylistsOfOneName)
{
    const Ref<plit> entry = track("t0", "Alpha", "Beta");
    for (int run = 0; run < 2; ++run) {
        // The library list then shows the new playlist: back to the songs.
        showInLibrary({entry});
        select(library, {0});
        maw::NewPlaylistFromSelection(library);
    }
    EXPECT_EQ(libraryNames().count("Alpha - Beta"), 2);
}

// The main menu's command (no list) takes the main playlist's selection
// while its list has the focus, else the library list's.
TEST_F(PlaylistFromSelection, WithoutAListTheFocusedMainPlaylistElseTheLibrary)
{
    const Ref<plit> inLibrary = track("lib", "Lib", "Rary");
    auto mainPlaylist = Module2::NewEditPlaylist();
    mainPlaylist->itemvalue.append(track("live", "Live", "Set"));
    auto live = New<songListsc>();
    live->Construct();
    live->Current = New<plitlivie>(mainPlaylist);
    live->Load(0);
    select(live, {0});
    mawra::sublist = live;

    struct Case {
        const char* name;
        bool liveFocus;
        bool libraryFocus;
        bool byMainMenu;
        const char* expected;
    };
    for (const Case& c : {Case{"main playlist focused", true, false, false, "Live - Set"},
                          Case{"the main menu's item", true, false, true, "Live - Set"},
                          Case{"library focused", false, true, false, "Lib - Rary"},
                          Case{"neither focused", false, false, true, "Lib - Rary"}}) {
        SCOPED_TRACE(c.name);
        showInLibrary({inLibrary});
        select(library, {0});
        live->HasFocus = c.liveFocus;
        library->HasFocus = c.libraryFocus;
        const QList<Ref<plitli>> before = tabmodule::curlibp()->playlist;
        if (c.byMainMenu)
            Globals::mainWindow->interf_MainMenuSelection(nullptr, QStringLiteral("New Playlist From Selection"));
        else
            maw::NewPlaylistFromSelection(nullptr);
        const QList<Ref<plitli>> made = added(before);
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made[0]->Name(), c.expected);
    }
    mawra::sublist = nullptr;
    live->preparetoClose();
}
