// The helpers around the library's playlists: unique names, the gathered
// playlist of a folder (also over damaged parent ids), saving the main
// playlist under a name, the now-playing deck and the small accessors.
#include "ui/lists/views/specialplaylists.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "model/lists/playlistkinds.h"
#include "ui/library/librarycontainer.h"
#include "model/library/searches.h"
#include "ui/library/sourcesext.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "tests/model/modeltest.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;

namespace {

class SpecialPlaylists : public ModelTest {
protected:
    // The scripted windows are a local object of the test that installs them, and the other
    // globals are set by single tests. Resetting them here also covers a test that an ASSERT ended
    // early.
    void TearDown() override
    {
        SetWindows(nullptr);
        Globals::mainWindow = nullptr;
        Globals::NowPlayingSet(0);
        mawra::drawerlist = nullptr;
        ModelTest::TearDown();
    }

    // A playlist of the current library with that name, id, parent id and
    // entries of those titles.
    static Ref<plitli> add(const QString& name, std::int64_t id = 0, std::int64_t parent = 0,
                           const QList<Ref<plit>>& entries = {})
    {
        const Ref<plitli> playlist = Module2::NewEditPlaylist();
        playlist->Name(name);
        playlist->UniqueID = id;
        playlist->ParentFolderID = parent;
        playlist->itemvalue = entries;
        // Appended as it is, without a check of the name, so a test can build libraries with
        // clashing names or impossible parent ids.
        tabmodule::curlibp()->playlist.append(playlist);
        return playlist;
    }

    static QList<QString> titles(const Ref<plitli>& playlist)
    {
        QList<QString> out;
        // Ubound is the last index and not the count: it is -1 for an empty playlist, and the loop
        // then does not run.
        for (std::int64_t i = 0; i <= playlist->Ubound(); ++i)
            out.append(playlist->Item(i)->Title(0));
        return out;
    }
};

} // namespace

TEST_F(SpecialPlaylists, NewNamesAreUniqueInTheLibraryLetterCaseAside)
{
    struct Case {
        QList<QString> existing;
        const char* asked;
        const char* given;
    };
    // The asked name is tried first, then numbers from 2 upwards until one is free, so a gap is
    // filled: "Mix" and "Mix 3" give "Mix 2". "MIX" blocks "mix", but the result keeps the
    // spelling that was asked for. In the last case "Mix 2" stands before "Mix", so one pass in
    // library order would not be enough.
    const Case cases[] = {
        {{}, "Mix", "Mix"},
        {{"Mix"}, "Mix", "Mix 2"},
        {{"Mix", "Mix 2"}, "Mix", "Mix 3"},
        {{"Mix", "Mix 3"}, "Mix", "Mix 2"},
        {{"Mix 2"}, "Mix", "Mix"},
        {{"MIX"}, "mix", "mix 2"},
        {{"Mix 2", "Mix"}, "Mix", "Mix 3"},
    };
    for (const Case& c : cases) {
        // All cases share one library; names left from the case before would count as taken.
        tabmodule::curlibp()->playlist.clear();
        for (const QString& name : c.existing)
            add(name);
        EXPECT_EQ(Globals::PlaylistNoDuplicateName(QString::fromUtf8(c.asked)), QString::fromUtf8(c.given))
            << c.asked << " among " << c.existing.join(QStringLiteral(", ")).toStdString();
    }

    // The library still holds "Mix 2" and "Mix" from the last case, which is why the new playlist
    // becomes "Mix 3". The upper bound of 1 below is those same two playlists.
    const Ref<plitli> made = Globals::CreateNewZembrioPlaylist(QStringLiteral("Mix"));
    EXPECT_EQ(made->Name(), QStringLiteral("Mix 3"));
    EXPECT_TRUE(made->AllowEdit);
    EXPECT_TRUE(made->AllowDelete);
    EXPECT_EQ(made->SortedColumn, 0);
    EXPECT_EQ(tabmodule::uboundPlaylist(), 1) << "the caller adds it to the library";
}

TEST_F(SpecialPlaylists, AFolderGathersEverythingBelowItDepthFirst)
{
    // One entry object in two playlists. It has to appear twice in the result, since gathering
    // does not drop repeated entries.
    const Ref<plit> shared = entry(QStringLiteral("Shared"));
    const Ref<plitli> folder = add(QStringLiteral("Crate"), 10);
    folder->IsFolder = true;
    add(QStringLiteral("A"), 11, 10, {entry(QStringLiteral("a1")), shared});
    // A folder that has entries of its own as well as a playlist below it. This shows the order:
    // what lies below a folder comes before the folder's own entries.
    const Ref<plitli> sub = add(QStringLiteral("Sub"), 12, 10, {entry(QStringLiteral("sub own"))});
    sub->IsFolder = true;
    add(QStringLiteral("Elsewhere"), 13, 0, {entry(QStringLiteral("x"))});
    add(QStringLiteral("B"), 14, 12, {entry(QStringLiteral("b1")), shared, entry(QStringLiteral("b3"))});

    // The walk goes through the children in library order: A first, then Sub, where it descends to
    // B before adding "sub own". "Elsewhere" has parent 0 and stays out.
    const Ref<plitli> gathered = Globals::ViewFolderPlaylist(folder);
    EXPECT_EQ(gathered->Name(), QStringLiteral("Crate"));
    EXPECT_FALSE(gathered->AllowEdit);
    EXPECT_FALSE(gathered->AllowDelete);
    EXPECT_FALSE(gathered->AllowLive);
    EXPECT_EQ(titles(gathered), (QList<QString>{"a1", "Shared", "b1", "Shared", "b3", "sub own"}))
        << "A's entries, then B below Sub, then Sub's own";
    EXPECT_NE(gathered->Item(1), shared) << "copies of the entries";
    // Five playlists were added, so an upper bound of 4 means that the gathered one was not
    // appended.
    EXPECT_EQ(tabmodule::uboundPlaylist(), 4) << "it belongs to no library";

    const Ref<plitli> empty = add(QStringLiteral("Empty"), 20);
    empty->IsFolder = true;
    // A folder with nothing below it still yields a playlist with its name, just without entries,
    // so a caller gets an object to show.
    const Ref<plitli> none = Globals::ViewFolderPlaylist(empty);
    EXPECT_EQ(none->Name(), QStringLiteral("Empty"));
    EXPECT_EQ(none->Ubound(), -1);
}

TEST_F(SpecialPlaylists, DamagedParentIdsEndTheGathering)
{
    // A folder that is its own parent, with a playlist inside.
    const Ref<plitli> self = add(QStringLiteral("Self"), 30, 30, {entry(QStringLiteral("self own"))});
    self->IsFolder = true;
    add(QStringLiteral("In self"), 31, 30, {entry(QStringLiteral("s1"))});
    // The folder asked for counts as visited from the start. It is therefore not entered again as
    // its own child, and its own entry is missing from the result.
    EXPECT_EQ(titles(Globals::ViewFolderPlaylist(self)), (QList<QString>{"s1"}));
    auto gathered = New<plitli>();
    // The inner step, called directly, adds the folder's own entries after those of its children.
    // "self own" appears here for that reason, and once in spite of the loop.
    Globals::ViewFolderPlaylistProcessFolder(self, gathered);
    EXPECT_EQ(titles(gathered), (QList<QString>{"s1", "self own"})) << "each playlist once";

    // Two folders, each the other's parent.
    const Ref<plitli> one = add(QStringLiteral("One"), 40, 41, {entry(QStringLiteral("one own"))});
    const Ref<plitli> two = add(QStringLiteral("Two"), 41, 40, {entry(QStringLiteral("two own"))});
    one->IsFolder = two->IsFolder = true;
    add(QStringLiteral("In two"), 42, 41, {entry(QStringLiteral("t1"))});
    // From One the walk enters Two, passes over One as already visited, takes "t1" and ends with
    // "two own". From Two it enters One, which has no other child, adds "one own" and then goes on
    // to "t1".
    EXPECT_EQ(titles(Globals::ViewFolderPlaylist(one)), (QList<QString>{"t1", "two own"}));
    EXPECT_EQ(titles(Globals::ViewFolderPlaylist(two)), (QList<QString>{"one own", "t1"}));
}

TEST_F(SpecialPlaylists, TheMainPlaylistIsSavedUnderTheConfirmedName)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    Globals::mainWindow = New<maw>();
    Globals::MasterPlaylist = New<plitli>();
    auto list = New<songListsc>();
    list->Construct();
    list->Current = New<plitlivie>(Globals::MasterPlaylist);
    mawra::sublist = list;

    // Asked while the playlist has no entries. It has to come before the entries are set, because
    // the check is that no name window was opened so far.
    Globals::saveAutoList();
    EXPECT_TRUE(windows.nameWindows.isEmpty()) << "an empty main playlist opens no window";

    Globals::MasterPlaylist->itemvalue = {entry(QStringLiteral("one")), entry(QStringLiteral("two"))};
    // The entries were assigned directly to the playlist, so the list has to read them before the
    // next save.
    list->Load(-1);
    // Takes the name that will be confirmed, to show that this way of saving does not go through
    // the numbering of new names.
    add(QStringLiteral("Set"));
    // Declining comes first: the library then still holds just the one "Set", upper bound 0, and
    // the confirmed round raises it to 1.
    for (const bool confirm : {false, true}) {
        Globals::saveAutoList();
        ASSERT_FALSE(windows.nameWindows.isEmpty());
        const Ref<NameWindow> window = windows.nameWindows.last();
        EXPECT_EQ(window->text, QStringLiteral("Untitled"));
        EXPECT_EQ(window->selStart, 0);
        // The whole of "Untitled", eight letters, is selected, so typing replaces it.
        EXPECT_EQ(window->selLength, 8);
        EXPECT_EQ(window->action, QStringLiteral("saveautolist"));
        EXPECT_FALSE(window->returnTo);
        EXPECT_FALSE(window->modal);
        EXPECT_EQ(window->placement, WindowPlacement::NearPointer);
        window->text = QStringLiteral("Set");
        window->Answer(confirm);
        // An answer queues an action whether it confirms or declines. The test hands it to the
        // main window itself, and the saving happens there.
        ASSERT_FALSE(windows.actions.isEmpty());
        Globals::mainWindow->ActionBuffer(windows.actions.takeLast());
        EXPECT_EQ(tabmodule::uboundPlaylist(), confirm ? 1 : 0) << "only a confirmed name saves";
    }
    // Index 0 is the "Set" added before the loop, so the saved playlist follows at index 1.
    const Ref<plitli> saved = tabmodule::playlist(1);
    EXPECT_EQ(saved->Name(), QStringLiteral("Set")) << "the confirmed name as typed, beside the other \"Set\"";
    EXPECT_EQ(titles(saved), (QList<QString>{"one", "two"}));
    // The saved playlist holds entries of its own, so later changes to the main playlist's entries
    // do not replace them.
    EXPECT_NE(saved->Item(0), Globals::MasterPlaylist->Item(0));
    EXPECT_TRUE(saved->AllowEdit);
}

TEST_F(SpecialPlaylists, EmptyingLastAddedReadsAgainOnlyTheListsShowingIt)
{
    const Ref<plitli>& added = Globals::LastImportPlaylist;
    added->itemvalue = {entry(QStringLiteral("new 1")), entry(QStringLiteral("new 2"))};
    auto other = New<plitli>();
    other->itemvalue = {entry(QStringLiteral("old"))};
    // The library list reports what it loads to the current tab, the
    // top-folder controller and the library panel.
    const Ref<TabClass> savedTab = Globals::ctab;
    Globals::ctab = New<TabClass>();
    mawra::sourcesextp = New<sourcesext>();
    mawra::libraryarea = New<LibraryContainer>();
    mawra::tlist = New<tlistsc>();
    mawra::drawerlist = New<drawerlistsc>();
    mawra::tlist->Construct();
    mawra::drawerlist->Construct();
    mawra::tlist->LoadPlaylist(New<plitlivie>(added), -1);
    mawra::drawerlist->LoadPlaylist(New<plitlivie>(other), -1);
    ASSERT_EQ(mawra::tlist->ListCount(), 2);
    // Unseen by the drawer list until it reads its playlist again.
    other->itemvalue.append(entry(QStringLiteral("later")));

    MoreGlobals::lastimportplaylistClear();
    EXPECT_EQ(added->Ubound(), -1);
    EXPECT_EQ(mawra::tlist->ListCount(), 0) << "the list showing it reads it again";
    // The playlist has two entries by now. A count of 1 proves that the drawer list was left
    // alone, since loading again would have given 2.
    EXPECT_EQ(mawra::drawerlist->ListCount(), 1) << "a list showing another playlist is not read again";

    // The second round has the drawer list show the emptied playlist, so that both lists are
    // checked as the one to be refreshed.
    mawra::drawerlist->LoadPlaylist(New<plitlivie>(added), -1);
    added->itemvalue = {entry(QStringLiteral("new 3"))};
    mawra::drawerlist->Load(-1);
    MoreGlobals::lastimportplaylistClear();
    EXPECT_EQ(mawra::drawerlist->ListCount(), 0);
    // These slots are cleared here; the drawer list's slot is left to TearDown.
    mawra::tlist = nullptr;
    mawra::libraryarea = nullptr;
    mawra::sourcesextp = nullptr;
    Globals::ctab = savedTab;
}

TEST_F(SpecialPlaylists, TheNowPlayingDeckAndTheAccessors)
{
    struct Case {
        std::int64_t set, playing, other;
    };
    // The other deck is the counterpart of the playing one, 0 against 1. A 2 is taken as deck 1,
    // so the last case sets what is already set and still has to raise the count of refreshes.
    const Case cases[] = {{1, 1, 0}, {0, 0, 1}, {2, 1, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        const std::int64_t refreshes = maw::NowPlayingChangedCount;
        Globals::NowPlayingSet(c.set);
        EXPECT_EQ(Globals::NowPlaying, c.playing) << c.set;
        EXPECT_EQ(Globals::otherdeck, c.other) << c.set;
        EXPECT_EQ(maw::NowPlayingChangedCount, refreshes + 1) << "shown again also without a change";
    }

    // Both accessors accept a null reference and answer with nothing or false, so callers need no
    // check of their own.
    EXPECT_FALSE(Globals::plitSong(nullptr));
    const Ref<plit> e = entry(QStringLiteral("x"));
    EXPECT_EQ(Globals::plitSong(e), e->oso);
    EXPECT_FALSE(Globals::NoManualFileAddingPlaylist(nullptr));
    const Ref<plitli> locked = New<plitli>();
    EXPECT_FALSE(Globals::NoManualFileAddingPlaylist(locked));
    locked->NoManualFileAdding = true;
    EXPECT_TRUE(Globals::NoManualFileAddingPlaylist(locked));

    Globals::MarkSongAsChanged(*e);
    EXPECT_TRUE(e->oso->ModifiedInZembrio);
    // An entry made without a song cannot be marked, and this is reported by an exception instead
    // of being passed over.
    EXPECT_THROW(Globals::MarkSongAsChanged(plit()), platform::MissingObjectException);

    // Songs of playlist files are found by their exact path.
    const Ref<Song> upper = song(QStringLiteral("file:///m/A.mp3"));
    // The two paths differ in one letter's case and must stay two keys, unlike playlist names,
    // which are compared with letter case aside.
    const Ref<Song> lower = song(QStringLiteral("file:///m/a.mp3"));
    Globals::AddTrackFromPlaylist(upper);
    Globals::AddTrackFromPlaylist(lower);
    EXPECT_EQ(Globals::PlaylistTrackDict->Value(upper->path()).ObjectValue<Song>(), upper);
    EXPECT_EQ(Globals::PlaylistTrackDict->Value(lower->path()).ObjectValue<Song>(), lower);
    // A second song with a path already present replaces the first under that key.
    const Ref<Song> again = song(QStringLiteral("file:///m/A.mp3"));
    Globals::AddTrackFromPlaylist(again);
    EXPECT_EQ(Globals::PlaylistTrackDict->Value(upper->path()).ObjectValue<Song>(), again) << "the newer one";
}
