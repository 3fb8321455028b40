// Playlists: adding, inserting, copying, removing, searching and sorting
// entries, the folder hierarchy, upkeep against the library, change stamps,
// the kinds and their factories, folder, iTunes and grouping playlists, and
// the playlist helpers.
#include "model/lists/plitli.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/bridge/filemod.h"
#include "model/songs/notes.h"
#include "model/transitions/playbackoptions.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/sourceplaylists.h"
#include "model/transitions/ttransi.h"
#include "tests/model/modeltest.h"
#include "ui/kit/host/pgui.h"
#include "platform/clock.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/sourcesext.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/transitions/transviewsc.h"

using platform::Date;
using platform::New;
using platform::OutOfRangeException;
using platform::Ref;

namespace {

// Adds nothing to ModelTest but the suite name. GoogleTest builds a new fixture object for each
// test, so these tests share nothing through members; what they act on together are the program's
// globals, such as the current library, the fade default and the list of restore copies.
class Playlists : public ModelTest {};

// A song list that counts the notices that its playlist changed.
class ChangeCountingList : public songListsc {
public:
    // A count rather than a flag lets a test ask for one notice per change: two restores must give
    // exactly 2. The base class's own handling is not called.
    void PlaylistChanged() override { ++playlistChanges; }
    int playlistChanges = 0;
};

// A playlist of new entries with those titles.
Ref<plitli> listOf(const QList<QString>& titles)
{
    auto playlist = New<plitli>();
    // Entries go straight into itemvalue, past AddItem, so nothing is copied, no duplicate is
    // looked for, and the change counter `modified` is still 0 when a test starts.
    for (const QString& title : titles)
        playlist->itemvalue.append(entry(title));
    return playlist;
}

// Reads the title stored in the song, not the entry's Title(0), so each entry needs a song behind
// it. The order is the playlist's own.
QList<QString> titles(const Ref<plitli>& playlist)
{
    QList<QString> shown;
    for (const Ref<plit>& e : playlist->itemvalue)
        shown.append(e->oso->titlevalue);
    return shown;
}

} // namespace

TEST_F(Playlists, AddingAppendsCopiesUnlessTheSongOrPathIsThere)
{
    const Ref<plitli> playlist = listOf({"x"});
    // Set by hand so that the test can see AddItem clear it.
    playlist->Sorted = true;
    const Ref<plit> e = entry(QStringLiteral("e"), QStringLiteral("file:///m/Song.mp3"));
    // The second argument asks for a comparison by song and the third for one by path. With both
    // false nothing is compared and the entry goes in.
    playlist->AddItem(e, false, false);
    // Ubound is the last index, not the count: 1 means two entries and -1 an empty playlist. It is
    // an ASSERT because the next lines read Item(1).
    ASSERT_EQ(playlist->Ubound(), 1);
    EXPECT_NE(playlist->Item(1), e) << "a copy";
    // Only the entry is copied. Both entries point at one Song object, so a change to that song
    // shows through either.
    EXPECT_EQ(playlist->Item(1)->oso, e->oso);
    EXPECT_EQ(playlist->modified, 1);
    EXPECT_FALSE(playlist->Sorted);

    // Both values are put back first, so that a refused add which still touched them would be
    // noticed.
    playlist->modified = 0;
    playlist->Sorted = true;
    playlist->AddItem(e, true, false);
    EXPECT_EQ(playlist->Ubound(), 1) << "the same song is refused";
    EXPECT_EQ(playlist->modified, 0);
    EXPECT_TRUE(playlist->Sorted);

    // The same path: the entry there takes the title instead. Paths name
    // files exactly, so another letter case is another file.
    const Ref<plit> samePath = entry(QStringLiteral("renamed"), QStringLiteral("file:///m/Song.mp3"));
    // Only the path test is on. The song is a new object but its path matches Item(1), so no entry
    // is added and that entry's title goes from "e" to "renamed".
    playlist->AddItem(samePath, false, true);
    EXPECT_EQ(playlist->Ubound(), 1);
    EXPECT_EQ(playlist->Item(1)->Title(0), QStringLiteral("renamed"));
    playlist->AddItem(entry(QStringLiteral("other"), QStringLiteral("file:///m/SONG.mp3")), false, true);
    EXPECT_EQ(playlist->Ubound(), 2);

    // Both tests: the same song ends the call first.
    playlist->AddItem(New<plit>(e->oso), true, true);
    EXPECT_EQ(playlist->Ubound(), 2);
    // A null entry is ignored even with both tests off.
    playlist->AddItem(nullptr, false, false);
    EXPECT_EQ(playlist->Ubound(), 2);

    // Three entries are there, so two more move the last index from 2 to 4.
    playlist->AddItems({entry(QStringLiteral("a")), entry(QStringLiteral("b"))}, false, false);
    EXPECT_EQ(playlist->Ubound(), 4);
}

TEST_F(Playlists, InsertingCopies)
{
    struct Case {
        const char* name;
        std::function<void(plitli&, const Ref<plit>&, const Ref<plit>&)> insert;
        QList<QString> result;
    };
    // With x, y and z present, positions 0 to 3 are valid: an entry lands before the one now at
    // that index, and 3 is the end. Beyond that the two methods part ways: Insert puts the entry
    // first, while InsertToPosition leaves the playlist alone.
    const Case cases[] = {
        {"at the end", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.Insert(3, a); }, {"x", "y", "z", "a"}},
        {"past the end goes first", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.Insert(4, a); },
         {"a", "x", "y", "z"}},
        {"far past the end", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.Insert(7, a); },
         {"a", "x", "y", "z"}},
        {"a block", [](plitli& p, const Ref<plit>& a, const Ref<plit>& b) { p.Insert(1, QList<Ref<plit>>{a, b}); },
         {"x", "a", "b", "y", "z"}},
        {"a block past the end", [](plitli& p, const Ref<plit>& a, const Ref<plit>& b) { p.Insert(5, QList<Ref<plit>>{a, b}); },
         {"a", "b", "x", "y", "z"}},
        {"first", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.Insert(a); }, {"a", "x", "y", "z"}},
        {"to a position past the end", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.InsertToPosition(4, a, 0); },
         {"x", "y", "z"}},
        {"to the end position", [](plitli& p, const Ref<plit>& a, const Ref<plit>&) { p.InsertToPosition(3, a, 0); },
         {"x", "y", "z", "a"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own list, since an insertion would shift the positions for the next
        // one.
        const Ref<plitli> playlist = listOf({"x", "y", "z"});
        const Ref<plit> a = entry(QStringLiteral("a"));
        c.insert(*playlist, a, entry(QStringLiteral("b")));
        EXPECT_EQ(titles(playlist), c.result) << c.name;
        EXPECT_FALSE(playlist->itemvalue.contains(a)) << c.name << ": copies";
        // Inserting into a playlist that already has entries leaves the change counter alone,
        // unlike AddItem.
        EXPECT_EQ(playlist->modified, 0) << c.name;
    }
    const Ref<plitli> playlist = listOf({"x"});
    const Ref<plit> a = entry(QStringLiteral("a"));
    // A last argument of 1 stores the entry object itself; the 0 used in the table stores a copy.
    playlist->InsertToPosition(0, a, 1);
    EXPECT_EQ(playlist->Item(0), a) << "as is";
    // Negative positions throw, whereas positions that are too large are tolerated.
    EXPECT_THROW(playlist->Insert(-1, a), OutOfRangeException);
    EXPECT_THROW(playlist->InsertToPosition(-1, a, 0), OutOfRangeException);
    // Two entries, x and a: neither call that threw had added anything before it did.
    EXPECT_EQ(playlist->Ubound(), 1);

    const Ref<plitli> empty = listOf({});
    empty->Insert(a);
    EXPECT_EQ(empty->modified, 1) << "the first entry comes through AddItem";
}

TEST_F(Playlists, RemovingAndCutting)
{
    // Three entries will share this one song, so removal by song has to choose among several
    // matches.
    const Ref<Song> shared = song();
    const Ref<plitli> playlist = listOf({"a"});
    for (int i = 0; i < 3; ++i)
        playlist->itemvalue.append(New<plit>(shared));
    // Held so that the test can tell which of the three equal-looking entries was taken.
    const Ref<plit> last = playlist->Item(3);
    // With true a single occurrence goes, searched from the end; with false, as below, all
    // remaining ones go.
    playlist->Remove(shared, true);
    EXPECT_EQ(playlist->Ubound(), 2);
    EXPECT_FALSE(playlist->itemvalue.contains(last)) << "the last occurrence goes";
    playlist->Remove(shared, false);
    EXPECT_EQ(titles(playlist), QList<QString>({"a"}));
    // Indexes outside the playlist are ignored by Remove, on either side.
    playlist->Remove(5);
    playlist->Remove(-1);
    EXPECT_EQ(playlist->Ubound(), 0);
    // Item answers an index out of range with a null reference instead of throwing, so callers can
    // test the result.
    EXPECT_FALSE(playlist->Item(-1));
    EXPECT_FALSE(playlist->Item(1));

    // Gap keeps the entries from the index on and GapU those up to and including it: for index 2
    // of a to e that is c, d, e against a, b, c. An index of -1 empties the playlist in both, and
    // Gap with an index past the end changes nothing.
    const std::tuple<const char*, std::int64_t, QList<QString>> cuts[] = {
        {"Gap", 2, {"c", "d", "e"}}, {"GapU", 2, {"a", "b", "c"}}, {"Gap", -1, {}}, {"GapU", -1, {}}, {"Gap", 7, {"a", "b", "c", "d", "e"}}};
    for (const auto& [name, lastIndex, left] : cuts) {
        const Ref<plitli> five = listOf({"a", "b", "c", "d", "e"});
        // The name is compared as a QString because == on two const char pointers would compare
        // addresses, not text.
        if (QString::fromUtf8(name) == QStringLiteral("Gap"))
            five->Gap(lastIndex);
        else
            five->GapU(lastIndex);
        EXPECT_EQ(titles(five), left) << name << " " << lastIndex;
    }
}

TEST_F(Playlists, RemovingFromTheLibraryPlaylistTakesTheTrackOut)
{
    const Ref<Song> track = song(QStringLiteral("file:///m/track.mp3"), QStringLiteral("Track"));
    track->artist(QStringLiteral("Band"));
    // Puts the song into both the library playlist and the track dictionary; the assertions below
    // look at each.
    LibFunctions::AddTrackToDB(track, false, false, 0);
    Globals::GroupPlaylistArtist = Module2::NewGroupPlaylist();
    auto group = New<plitli>();
    group->AddItem(New<plit>(track), false, false);
    // The group is filed under the track's artist, the key by which the removal can find it.
    Globals::GroupPlaylistArtist->Dict->SetValue(QStringLiteral("Band"), group);
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    ASSERT_EQ(library->Ubound(), 0);

    // The control case: the same song removed from an ordinary playlist must stay in the track
    // dictionary, so the effects further down belong to the library playlist alone.
    const Ref<plitli> ordinary = listOf({});
    ordinary->AddItem(New<plit>(track), false, false);
    ordinary->Remove(0);
    EXPECT_TRUE(tabmodule::trackdict()->HasKey(track->path())) << "another playlist only drops its entry";

    // One call on the library playlist has four effects: the entry goes, the song leaves the track
    // dictionary, filesremoved counts it, and the artist's group loses it.
    library->Remove(0);
    EXPECT_EQ(library->Ubound(), -1);
    EXPECT_FALSE(tabmodule::trackdict()->HasKey(track->path()));
    EXPECT_EQ(library->filesremoved, 1);
    EXPECT_EQ(group->Ubound(), -1) << "the song left its grouping";
}

TEST_F(Playlists, CopyingWholeListsKeepsTheEntries)
{
    const Ref<plitli> source = listOf({"a", "b"});
    const Ref<plitli> target = listOf({"x"});
    // CopyFrom replaces what the target held, so x goes, and it shares the entry objects where
    // AddItem would copy them.
    target->CopyFrom(source);
    EXPECT_EQ(target->itemvalue, source->itemvalue) << "the same entry objects";
    // pasteTo adds to what is there, so the target now holds a, b twice.
    source->pasteTo(target);
    EXPECT_EQ(titles(target), QList<QString>({"a", "b", "a", "b"}));
    // Emptying the target before reading the source would lose everything here, since they are one
    // list. The last index stays 3, for four entries.
    target->CopyFrom(target);
    EXPECT_EQ(target->Ubound(), 3) << "copying from itself keeps the entries";
    // Source and target are one list, so a loop running to the current end would chase the entries
    // it appends. Two entries must become four and no more.
    source->pasteTo(source);
    EXPECT_EQ(titles(source), QList<QString>({"a", "b", "a", "b"})) << "pasting into itself appends each entry once";
    const QList<Ref<plit>> items = source->Items();
    EXPECT_EQ(items, source->itemvalue);
    EXPECT_TRUE(source->HasSong(items[0]->oso));
    EXPECT_FALSE(source->HasSong(song()));
}

TEST_F(Playlists, OnlyGroupPlaylistsSortAndOnlyOnce)
{
    const Ref<plitli> plain = listOf({"b", "a"});
    // A plain playlist ignores the call. The same argument orders the grouping playlist below by
    // title.
    plain->Sort(18);
    EXPECT_EQ(titles(plain), QList<QString>({"b", "a"}));

    const Ref<Groupplitli> group = Module2::NewGroupPlaylist();
    for (const char* t : {"b", "C", "a"})
        group->itemvalue.append(entry(QString::fromUtf8(t)));
    group->Sort(18);
    // Letter case does not count: by character code the capital C would stand before a.
    EXPECT_EQ(titles(group), QList<QString>({"a", "b", "C"}));
    // Prepending directly to itemvalue does not tell the playlist that its order is broken, so the
    // next Sort still takes it as sorted and leaves z in front.
    group->itemvalue.prepend(entry(QStringLiteral("z")));
    group->Sort(18);
    EXPECT_EQ(titles(group).first(), QStringLiteral("z")) << "sorted already";
    // AddItem clears the sorted mark, so this time Sort runs and also moves the z put in earlier.
    group->AddItem(entry(QStringLiteral("y")), false, false);
    group->Sort(18);
    EXPECT_EQ(titles(group), QList<QString>({"a", "b", "C", "y", "z"}));
}

TEST_F(Playlists, FoldersGatherThePlaylistsInsideThem)
{
    // F holds A and folder G; G holds B; in the library's order F, A, G, B.
    const Ref<plitli> f = listOf({"old"});
    f->IsFolder = true;
    const Ref<plitli> a = listOf({"a1", "a2"});
    const Ref<plitli> g = listOf({"g's own"});
    g->IsFolder = true;
    const Ref<plitli> b = listOf({"b1"});
    // The hierarchy is held only from below: a playlist names its folder by UniqueID, and a folder
    // has no list of its children.
    a->ParentFolderID = g->ParentFolderID = f->UniqueID;
    b->ParentFolderID = g->UniqueID;
    // The folder methods find the children by looking through this list, so it has to be filled
    // before they are called.
    tabmodule::curlibp()->playlist = {f, a, g, b};

    f->UpdateFolderContent(nullptr);
    // The walk passes through G to reach B, but G's own entry does not come along: only playlists
    // that are not folders contribute.
    EXPECT_EQ(titles(f), QList<QString>({"a1", "a2", "b1"}));
    EXPECT_NE(f->Item(0), a->Item(0)) << "copies";
    a->UpdateFolderContent(nullptr);
    EXPECT_EQ(titles(a), QList<QString>({"a1", "a2"})) << "no folder, no change";

    // Containment holds at any depth: B lies in G, which lies in F. The last check shows that a
    // folder does not contain itself.
    EXPECT_TRUE(f->HasPlaylist(b, -1));
    EXPECT_TRUE(g->HasPlaylist(b, -1));
    EXPECT_FALSE(a->HasPlaylist(b, -1));
    EXPECT_FALSE(f->HasPlaylist(f, -1));

    b->makeparentopen();
    EXPECT_TRUE(g->IsOpen);
    EXPECT_FALSE(f->IsOpen) << "the direct parent only";

    const Ref<plitLibrary>& library = tabmodule::curlibp();
    // Stamps F itself while A and B have no stamp yet, so the result below must still be 0.
    f->newlastmodified();
    EXPECT_EQ(f->lastmodified_and_folders(library), 0) << "a folder's own stamp does not count";
    b->lastmodified = Date(2024, 3, 1);
    a->lastmodified = Date(2024, 2, 1);
    // The latest stamp inside the folder wins: March from B, one level further down, over February
    // from A.
    EXPECT_EQ(f->lastmodified_and_folders(library), Date(2024, 3, 1).TotalSeconds());
}

TEST_F(Playlists, FoldersWithDamagedParentIdsAreEnteredOnce)
{
    // S names itself as parent and holds P; X and Y name each other, Y holds Q.
    const Ref<plitli> s = listOf({"s's own"});
    const Ref<plitli> p = listOf({"p1"});
    const Ref<plitli> x = listOf({});
    const Ref<plitli> y = listOf({});
    const Ref<plitli> q = listOf({"q1"});
    s->IsFolder = x->IsFolder = y->IsFolder = true;
    // Fixed ids make it possible to write parent ids that form loops: playlist 1 is its own
    // parent, and 3 and 4 are each other's.
    s->UniqueID = 1;
    p->UniqueID = 2;
    x->UniqueID = 3;
    y->UniqueID = 4;
    q->UniqueID = 5;
    s->ParentFolderID = p->ParentFolderID = 1;
    x->ParentFolderID = 4;
    y->ParentFolderID = 3;
    q->ParentFolderID = 4;
    tabmodule::curlibp()->playlist = {s, p, x, y, q};

    // S turns up among its own children. Entered again each time, the walk would never end;
    // entered once, it yields just P's entry.
    s->UpdateFolderContent(nullptr);
    EXPECT_EQ(titles(s), QList<QString>({"p1"}));
    // From X the walk reaches Y, whose children are X again and Q. X is not entered a second time,
    // and Q's entry appears once.
    x->UpdateFolderContent(nullptr);
    EXPECT_EQ(titles(x), QList<QString>({"q1"}));
    EXPECT_TRUE(s->HasPlaylist(p, -1));
    EXPECT_TRUE(x->HasPlaylist(q, -1));
    // The loops are separate, so a search that starts in X has to end with a no instead of running
    // on.
    EXPECT_FALSE(x->HasPlaylist(s, -1));
    q->lastmodified = Date(2024, 3, 1);
    EXPECT_EQ(x->lastmodified_and_folders(tabmodule::curlibp()), Date(2024, 3, 1).TotalSeconds());
    // P has no stamp and Q's belongs to the other loop, so nothing counts for S.
    EXPECT_EQ(s->lastmodified_and_folders(tabmodule::curlibp()), 0);
}

TEST_F(Playlists, UpkeepAgainstTheLibrary)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("Music"));
    const QString under = folder->URLPath();
    const Ref<plitli> playlist = listOf({});
    // The entry sits one level deeper than the folder asked about, so a match on the direct parent
    // alone would miss it.
    playlist->itemvalue.append(entry(QString(), under + QStringLiteral("sub/a.mp3")));
    EXPECT_TRUE(playlist->hasitem(folder, QStringLiteral("a.mp3"))) << "anywhere below the folder";
    // An empty file name matches if there is an entry below the folder at all.
    EXPECT_TRUE(playlist->hasitem(folder, QString()));
    EXPECT_FALSE(playlist->hasitem(folder, QStringLiteral("A.MP3"))) << "paths name files exactly";
    EXPECT_FALSE(playlist->hasitem(emptyFolder(QStringLiteral("Other")), QStringLiteral("a.mp3")));

    const Ref<Song> kept = song(QStringLiteral("file:///m/kept.mp3"));
    LibFunctions::AddTrackToDB(kept, false, false, 0);
    const Ref<plitli> mixed = listOf({});
    mixed->itemvalue.append(New<plit>(kept));
    mixed->itemvalue.append(entry(QString(), QStringLiteral("file:///m/gone.mp3")));
    mixed->itemvalue.append(entry(QString(), QStringLiteral("file:///m/KEPT.mp3")));
    // RemoveOld keeps entries whose path the library knows. Of the three, gone.mp3 was never added
    // and KEPT.mp3 differs in letter case, so one stays.
    mixed->RemoveOld();
    ASSERT_EQ(mixed->Ubound(), 0);
    EXPECT_EQ(mixed->Item(0)->oso, kept);

    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    // The library's entry and `kept` share one Song object, added above, so this marks that very
    // song as missing.
    library->Item(0)->oso->Missing = true;
    library->CleanMissing();
    EXPECT_EQ(library->Ubound(), -1);
    EXPECT_TRUE(tabmodule::trackdict()->HasKey(kept->path())) << "the library's bookkeeping does not run";

    const Ref<plitli> ids = listOf({"a", "b"});
    ids->Item(1)->oso->LibraryUniqueID = 42;
    // The argument is a song's LibraryUniqueID, not an index: 42 finds the second entry.
    ids->removefile(42);
    EXPECT_EQ(titles(ids), QList<QString>({"a"}));

    const Ref<plitli> chain = listOf({"a", "b"});
    chain->Item(0)->transiv = New<ttransi>();
    chain->Item(1)->transiv = New<ttransi>();
    chain->Item(1)->oso->LibraryUniqueID = 9;
    // Each transition is told the library id of the song in the following entry: the first gets 9
    // from the second. The second has no follower, so its id stays 0.
    chain->updateTransitionresetinfo();
    EXPECT_EQ(chain->Item(0)->transiv->mch_nextsong_id, 9);
    EXPECT_EQ(chain->Item(1)->transiv->mch_nextsong_id, 0) << "the last transition is left alone";

    const Ref<plitli> older = listOf({});
    const Ref<plit> oldEntry = entry();
    oldEntry->oso->pathOLD(QStringLiteral("file:///a/b/c/d.mp3"));
    // Both entries share one song, so the call meets that song twice; the path must come out right
    // all the same.
    older->itemvalue = {oldEntry, New<plit>(oldEntry->oso)};
    older->pathsetfrom_older();
    EXPECT_EQ(oldEntry->Path(), QStringLiteral("file:///a/b/c/d.mp3"));
}

TEST_F(Playlists, ChangeStamps)
{
    const Ref<plitli> playlist = listOf({});
    EXPECT_FALSE(playlist->lastmodified_withinminutes(20)) << "never stamped";
    const double now = Date::Now().TotalSeconds();
    // Twenty minutes are 1200 seconds and the limit is inclusive: a stamp 1200 seconds old still
    // counts, one of 1201 does not.
    playlist->lastmodified = Date(now - 1200);
    EXPECT_TRUE(playlist->lastmodified_withinminutes(20));
    playlist->lastmodified = Date(now - 1201);
    EXPECT_FALSE(playlist->lastmodified_withinminutes(20));

    platform::ManualClock clock(1e9);
    platform::ScopedClockSource installed(clock);
    // The call below stamps the playlist and also records the change in this object, so one is put
    // in place first and taken away again at the end.
    mawra::sourcesextp = New<sourcesext>();
    playlist->modified_for_recent_set();
    EXPECT_TRUE(playlist->lastmodified_withinminutes(1));
    EXPECT_GT(mawra::sourcesextp->lastmodifiedchanged, 0);
    mawra::sourcesextp = nullptr;
}

TEST_F(Playlists, KindsByTheirFlagsAndClass)
{
    const Ref<plitli> user = Module2::NewEditPlaylist();
    const Ref<plitli> live = Module2::NewLivePlaylist();
    const Ref<plitli> library = Module2::NewLibraryPlaylist();
    const Ref<plitli> locked = Module2::NewLockedPlaylist(QString());
    const Ref<plitli> group = Module2::NewGroupPlaylist();
    const Ref<plitli> browser = Module2::NewFileBrowserPlaylist(1);
    // With IsFolder and AllowEdit set, this counts as an editable iTunes folder. The object of the
    // same class made next, without those flags, is a normal iTunes playlist that cannot be
    // edited.
    auto folder = New<iTunesPlaylistClass>();
    folder->IsFolder = true;
    folder->AllowEdit = true;
    auto itunes = New<iTunesPlaylistClass>();
    // A song stands for any object that is no playlist; the checks that accept a plain Object have
    // to answer no instead of failing on it.
    const Ref<platform::Object> aSong = song();

    struct Case {
        const char* name;
        Ref<platform::Object> value;
        bool deletable, editable, isLibrary, isLive, isiTunes, iTunesFolder, iTunesNormal;
    };
    // Deletable and editable are separate questions: the library can be deleted but not edited,
    // and the iTunes folder edited but not deleted.
    const Case cases[] = {
        {"user", user, true, true, false, false, false, false, false},
        {"live", live, true, true, false, true, false, false, false},
        {"library", library, true, false, true, false, false, false, false},
        {"locked", locked, false, false, false, false, false, false, false},
        {"grouping", group, false, false, false, false, false, false, false},
        {"file browser", browser, false, false, false, false, false, false, false},
        {"iTunes folder", folder, false, true, false, false, true, true, false},
        {"iTunes playlist", itunes, false, false, false, false, true, false, true},
        {"a song", aSong, false, false, false, false, false, false, false},
        {"nothing", nullptr, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Two of the checks take a playlist reference, not an Object. The type is tested before
        // the cast, so the song and the empty row both reach them as null.
        const Ref<plitli> asPlaylist = platform::IsA<plitli>(c.value) ? platform::Cast<plitli>(c.value) : nullptr;
        EXPECT_EQ(Module2::IsDeletePlaylist(asPlaylist), c.deletable) << c.name;
        EXPECT_EQ(Module2::IsEditablePlaylist(c.value), c.editable) << c.name;
        EXPECT_EQ(Module2::IsLibraryPlaylist(asPlaylist), c.isLibrary) << c.name;
        EXPECT_EQ(Module2::IsLivePlaylist(c.value), c.isLive) << c.name;
        EXPECT_EQ(Module2::IsiTunesPlaylist(c.value), c.isiTunes) << c.name;
        EXPECT_EQ(Module2::IsiTunesFolderPlaylist(c.value), c.iTunesFolder) << c.name;
        EXPECT_EQ(Module2::IsiTunesNormalPlaylist(c.value), c.iTunesNormal) << c.name;
    }
    EXPECT_EQ(user->SortedColumn, 0);
    EXPECT_EQ(live->SortedColumn, -1);
    EXPECT_EQ(library->Name(), QStringLiteral("Library"));
    EXPECT_TRUE(library->IsFolder);
    EXPECT_TRUE(locked->Locked);
    EXPECT_EQ(locked->Name(), QString());
    EXPECT_TRUE(group->Group);
    EXPECT_EQ(itunes->SortedColumn, -1);
    // Two playlists made one after the other must differ in id, because folder membership is
    // looked up by it.
    EXPECT_NE(Module2::NewEditPlaylist()->UniqueID, Module2::NewEditPlaylist()->UniqueID);
}

TEST_F(Playlists, FileBrowserListings)
{
    // prevLists is a global that may already hold listings, so the test counts from its present
    // size.
    const qsizetype before = FileBrowserModule::prevLists.size();
    const Ref<filebrowserplitli> blank = Module2::NewFileBrowserPlaylist(1);
    EXPECT_FALSE(blank->Location());
    EXPECT_EQ(blank->Ubound(), -1);
    EXPECT_TRUE(blank->Locked);

    const Ref<platform::FolderItem> desktop = platform::SpecialFolder::Desktop();
    desktop->CreateAsFolder();
    // The files must exist before the listing is made, since making it reads the folder. The text
    // file is there to be left out.
    writeFile(desktop->NativePath() + QStringLiteral("/tune.mp3"), "x");
    writeFile(desktop->NativePath() + QStringLiteral("/notes.txt"), "x");
    QDir().mkpath(desktop->NativePath() + QStringLiteral("/Folder"));
    // Only extensions in this list pass as audio. It is global, so it is emptied again as soon as
    // the listing has been read.
    filemod::fileExtensionsmac = {"mp3"};
    const Ref<filebrowserplitli> listing = Module2::NewFileBrowserPlaylist(0);
    filemod::fileExtensionsmac.clear();
    // Two listings were made in this test, and the blank one is recorded like the filled one.
    EXPECT_EQ(FileBrowserModule::prevLists.size(), before + 2);
    EXPECT_EQ(FileBrowserModule::prevLists.last(), listing);
    ASSERT_EQ(listing->Ubound(), 1) << "the folder and the audio file";
    EXPECT_TRUE(listing->Item(0)->FileBrowserFolder());
    EXPECT_TRUE(listing->Item(1)->oso->IsFileBrowseritem());
    EXPECT_EQ(listing->Item(1)->oso->FileBrowserItem()->Name(), QStringLiteral("tune.mp3"));
    EXPECT_EQ(listing->lastlistn, -1);
}

TEST_F(Playlists, FolderPlaylists)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("Music"));
    auto playlist = New<FolderPlaylist>();
    playlist->AddItem(folder);
    playlist->AddItem(folder->Child(QStringLiteral("a.mp3")));
    // The typed null picks the overload for folder items. It adds nothing, so two entries remain
    // from three calls.
    playlist->AddItem(Ref<platform::FolderItem>());
    ASSERT_EQ(playlist->Ubound(), 1);
    // A folder shows a slash after its name and is marked as a folder. The file a.mp3 was never
    // created, so an entry does not depend on the file being there.
    EXPECT_EQ(playlist->Item(0)->Title(0), QStringLiteral("Music/"));
    EXPECT_TRUE(playlist->Item(0)->IsFolder);
    EXPECT_EQ(playlist->Item(1)->Title(0), QStringLiteral("a.mp3"));
    EXPECT_FALSE(playlist->Item(1)->IsFolder);

    auto other = New<FolderPlaylist>();
    other->Name(QStringLiteral("Other"));
    other->Folderitem = folder;
    other->AddItem(folder->Child(QStringLiteral("b.mp3")));
    // Update takes over the other playlist's name and replaces the entries with copies of its
    // entries: two become one.
    playlist->Update(other);
    EXPECT_EQ(playlist->Name(), QStringLiteral("Other"));
    ASSERT_EQ(playlist->Ubound(), 0);
    EXPECT_NE(playlist->Item(0), other->Item(0));
    // Updating from itself must not empty the list before reading it, so the one entry survives.
    playlist->Update(playlist);
    EXPECT_EQ(playlist->Ubound(), 0);
}

TEST_F(Playlists, iTunesPlaylistsRebuildFromTheTrackTable)
{
    const Ref<Song> known = song(QStringLiteral("file:///m/known.mp3"));
    Globals::itunesiddict->SetValue(std::int64_t(11), known);
    // Of the ids 11, 12 and 13, the second leads to something other than a song and the third to
    // nothing. Build passes over both and makes one entry.
    Globals::itunesiddict->SetValue(std::int64_t(12), QStringLiteral("not a song"));
    auto playlist = New<iTunesPlaylistClass>();
    playlist->ItunesId = {11, 12, 13};
    playlist->Build();
    ASSERT_EQ(playlist->Ubound(), 0);
    EXPECT_EQ(playlist->Item(0)->oso, known);
    playlist->Build();
    EXPECT_EQ(playlist->Ubound(), 1) << "Build does not empty first";
    // Prepare empties the entries but keeps the track ids, so Prepare followed by Build gives a
    // fresh list without doubles.
    playlist->Prepare();
    EXPECT_EQ(playlist->Ubound(), -1);
    EXPECT_EQ(playlist->ItunesId.size(), 3);

    auto fresh = New<iTunesPlaylistClass>();
    fresh->Name(QStringLiteral("Fresh"));
    fresh->PersistentID = QStringLiteral("P1");
    const std::int64_t id = playlist->UniqueID;
    playlist->IsFolder = true;
    // UpdateWith takes the name, the persistent ids and the track ids from the new object, even
    // where they are empty. UniqueID and IsFolder stay as they were, so references to this
    // playlist by id remain valid.
    playlist->UpdateWith(fresh);
    EXPECT_EQ(playlist->Name(), QStringLiteral("Fresh"));
    EXPECT_EQ(playlist->PersistentID, QStringLiteral("P1"));
    EXPECT_EQ(playlist->ParentPersistentID, QString());
    EXPECT_TRUE(playlist->ItunesId.isEmpty());
    EXPECT_EQ(playlist->UniqueID, id);
    EXPECT_TRUE(playlist->IsFolder);
    // A null argument changes nothing.
    playlist->UpdateWith(nullptr);
    EXPECT_EQ(playlist->Name(), QStringLiteral("Fresh"));
}

TEST_F(Playlists, GroupingsDropSongsAndEmptiedGroups)
{
    // Groups by artist: "The Who" with two songs, "Beatles" and "Who" with
    // one, "Theatre" with none.
    const Ref<Groupplitli> grouping = Module2::NewGroupPlaylist();
    // Keeps the very Song objects that went into the groups, so they can be handed to RemoveSub
    // later.
    QHash<QString, QList<Ref<Song>>> songs;
    for (const auto& [artist, count] : {std::pair{"The Who", 2}, {"Beatles", 1}, {"Who", 1}, {"Theatre", 0}}) {
        auto group = New<plitli>();
        group->Group = true;
        for (int i = 0; i < count; ++i) {
            Ref<Song> s = song(QStringLiteral("file:///m/%1/%2.mp3").arg(QString::fromUtf8(artist)).arg(i));
            s->artist(QString::fromUtf8(artist));
            group->AddItem(New<plit>(s), false, false);
            songs[QString::fromUtf8(artist)].append(s);
        }
        // Each group can be reached in two ways: by its key in Dict, and through the visible entry
        // whose PlaylistLink points at it. Dropping a group means removing both.
        grouping->Dict->SetValue(QString::fromUtf8(artist), group);
        const Ref<plit> link = entry(QString::fromUtf8(artist));
        link->PlaylistLink = New<plitlivie>(group);
        grouping->itemvalue.append(link);
    }

    // "The Who" is ordered as "Who" and so comes after "Theatre", although "The " would sort
    // before it.
    grouping->SortGroupPlaylist();
    EXPECT_EQ(titles(grouping), QList<QString>({"Beatles", "Theatre", "The Who", "Who"}))
        << "\"The \" aside, but not in Theatre";

    grouping->RemoveSub(songs[QStringLiteral("The Who")][0], 1);
    EXPECT_EQ(grouping->Ubound(), 3) << "the group keeps its other song";
    // With its second song gone the group is empty, so its entry and its key disappear together.
    grouping->RemoveSub(songs[QStringLiteral("The Who")][1], 1);
    EXPECT_EQ(titles(grouping), QList<QString>({"Beatles", "Theatre", "Who"}));
    EXPECT_FALSE(grouping->Dict->HasKey(QStringLiteral("The Who")));
    // The song is in the Beatles group, but that group is not looked up under this kind, so all
    // three entries remain.
    grouping->RemoveSub(songs[QStringLiteral("Beatles")][0], 4);
    EXPECT_EQ(grouping->Ubound(), 2) << "kind 4 looks for the empty key";

    // The library holds Who's song only: RemoveOld cleans the Beatles group
    // and drops it and the empty Theatre group, wherever their entries stand.
    LibFunctions::AddTrackToDB(songs[QStringLiteral("Who")][0], false, false, 0);
    grouping->RemoveOld();
    EXPECT_EQ(titles(grouping), QList<QString>({"Who"}));

    grouping->RemoveAll();
    EXPECT_EQ(grouping->Ubound(), -1);
    EXPECT_EQ(grouping->Dict->Count(), 0);
    // References compare by object, so the check after the second RemoveAll shows that no new
    // dictionary was made.
    const Ref<platform::Dictionary> kept = grouping->Dict;
    grouping->RemoveAll();
    EXPECT_EQ(grouping->Dict, kept) << "an empty grouping keeps its dictionary";
}

TEST_F(Playlists, NamesForNewPlaylists)
{
    const auto entries = [](const QList<std::pair<const char*, const char*>>& tags) {
        QList<Ref<plit>> made;
        for (const auto& [artist, album] : tags) {
            const Ref<plit> e = entry();
            e->Artist(QString::fromUtf8(artist));
            e->Album(QString::fromUtf8(album));
            made.append(e);
        }
        return made;
    };
    const QString fallback = QStringLiteral("new batch playlist");
    struct Case {
        QList<std::pair<const char*, const char*>> tags;
        const char* prefix;
        const char* name;
    };
    // Artists are ranked by how often they occur: A three times, B twice, C once. Case does not
    // count and the first spelling is kept, so Air and AIR make two for Air. Without any artist
    // the album is used, and without either the fallback appears, with no prefix.
    const Case cases[] = {
        {{{"A", ""}, {"B", ""}, {"A", ""}, {"C", ""}, {"B", ""}, {"A", ""}}, "batch ", "batch A B C"},
        {{{"Air", ""}, {"AIR", ""}, {"Bo", ""}}, "", "Air Bo"},
        {{{"", "Album"}, {"", ""}}, "", "Album"},
        {{{"", ""}}, "batch ", "new batch playlist"},
        {{}, "batch ", "new batch playlist"},
        {{{"X", ""}, {"Y", ""}, {"Y", ""}, {"Z", ""}, {"Z", ""}, {"Z", ""}, {"W", ""}}, "", "Z Y"},
    };
    for (const Case& c : cases) {
        const QString name = playbackOptions::genereateplaylistname(QString::fromUtf8(c.prefix), fallback, entries(c.tags));
        // Z occurs three times and Y twice, but X and W tie at one, so which of them comes third
        // is left open. The trailing space in the comparison still demands that a third name
        // follows.
        if (QString::fromUtf8(c.name) == QStringLiteral("Z Y"))
            EXPECT_TRUE(name.startsWith(QStringLiteral("Z Y "))) << name.toStdString();
        else
            EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
}

TEST_F(Playlists, RestoreCopiesOfTheMainPlaylist)
{
    playbackOptions::defaultrestore.clear();
    const Ref<plitli> main = listOf({"a", "b"});
    auto list = New<ChangeCountingList>();
    list->Construct();
    list->Current = New<plitlivie>(main);
    const auto host = New<plistertsyd>();
    host->SetItem(list);
    // A position other than 0, so that the reset by the restore can be seen.
    list->ScrollPositionStore = 30;
    // defaultRestoreRestore receives just an index, so the list and the transition view it has to
    // refresh are set here beforehand.
    mawra::sublist = list;
    mawra::fadeview = New<transViewsc>();

    Globals::Prefs->SetInt(QStringLiteral("max default restore"), 3);
    // The limit is 3, so the fourth store pushes the oldest copy out.
    for (int i = 0; i < 4; ++i)
        playbackOptions::defaultRestoreSet(main, 1);
    EXPECT_EQ(playbackOptions::defaultrestore.size(), 3) << "the oldest goes beyond the limit";
    // A copy has its own list but shares the entry objects: adding or removing in the main
    // playlist leaves it alone, while a change to an entry shows in both.
    EXPECT_EQ(playbackOptions::defaultrestore[0]->itemvalue, main->itemvalue) << "the same entries";
    EXPECT_TRUE(playbackOptions::defaultrestore[0]->datestamp);
    Globals::Prefs->SetInt(QStringLiteral("max default restore"), 1);
    // With a limit of 1 and three copies held, one is added and one dropped, which leaves three.
    // Lowering the limit does not shorten the list at once.
    playbackOptions::defaultRestoreSet(main, 0);
    EXPECT_EQ(playbackOptions::defaultrestore.size(), 3) << "one copy removed per store";

    // QList copies on write, so the changes to the main playlist below do not reach this saved
    // list.
    const QList<Ref<plit>> saved = main->itemvalue;
    main->itemvalue.removeFirst();
    main->itemvalue.append(entry(QStringLiteral("c")));
    playbackOptions::defaultRestoreRestore(7);
    EXPECT_EQ(titles(main), QList<QString>({"b", "c"})) << "past the last copy nothing changes";
    // Restoring twice from the same index shows that the copy outlives its use, and it gives the
    // two change notices counted below.
    for (int twice = 0; twice < 2; ++twice) {
        playbackOptions::defaultRestoreRestore(1);
        EXPECT_EQ(main->itemvalue, saved);
    }
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->ListCount(), 2) << "the list reads its rows again";
    EXPECT_EQ(list->playlistChanges, 2);
    EXPECT_EQ(mawra::fadeview->viewPosition, -1);
    EXPECT_EQ(mawra::fadeview->viewMode, 2);
    playbackOptions::defaultrestore.clear();
}

TEST_F(Playlists, TransitionsEditedAwayFromTheDefault)
{
    auto fade = New<fadtem>();
    fade->FadeOutMS = 3000;
    fade->FadeInMS = 2000;
    fade->OffsetMS = -4000;
    // Sets a known default, since that is what each transition is compared with.
    MoreGlobals::DefaultFade(fade);
    const Ref<plitli> main = listOf({"a", "b", "c"});
    auto list = New<songListsc>();
    list->Construct();
    list->Current = New<plitlivie>(main);
    list->Load(0);
    EXPECT_FALSE(playbackOptions::hasUserEditedTrans(list, 0)) << "no transitions";

    for (const Ref<plit>& e : main->itemvalue) {
        e->transiv = New<ttransi>();
        // Pasted from the default, so the transition is present but counts as unedited.
        e->transiv->Paste(fade);
    }
    EXPECT_FALSE(playbackOptions::hasUserEditedTrans(list, 0));
    main->Item(1)->transiv->fadeoutlength = 5;
    EXPECT_TRUE(playbackOptions::hasUserEditedTrans(list, 0));
    // With 1 the call does more than ask: it removes the transitions that equal the default and
    // reports false even though the edited one remains.
    EXPECT_FALSE(playbackOptions::hasUserEditedTrans(list, 1));
    EXPECT_FALSE(main->Item(0)->transiv);
    EXPECT_TRUE(main->Item(1)->transiv) << "the edited one stays";
    EXPECT_FALSE(main->Item(2)->transiv);

    // A transition sample on the entry makes it differ too.
    main->Item(0)->transiv = New<ttransi>();
    main->Item(0)->transiv->Paste(fade);
    main->Item(0)->smp[0] = entry(QString(), QStringLiteral("file:///m/sample.wav"));
    main->Item(0)->smpPlay[0][0] = 0;
    main->Item(0)->smpPlay[0][1] = 1;
    // Takes the edited transition away, so the sample on the first entry is the one thing left
    // that can make the answer true.
    main->Item(1)->transiv = nullptr;
    EXPECT_TRUE(playbackOptions::hasUserEditedTrans(list, 0));
    MoreGlobals::DefaultFadeval = nullptr;
}

TEST_F(Playlists, SongInformation)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->interf = New<pgui>();
    const Ref<plit> e = entry(QStringLiteral("Title"), QStringLiteral("file:///nowhere/t.mp3"));
    // 225 seconds are 3 minutes and 45 seconds, shown as 3:45.
    e->oso->timev = 225;
    e->oso->samplerate = 44100;
    e->oso->channels = 2;
    e->Album(QStringLiteral("Album"));
    e->BitRate(QStringLiteral("320"));
    e->Disc(QStringLiteral("1 of 1"));
    playbackOptions::songInfo(e, 0);
    // The bit rate and sample rate are set but not shown, and neither is the disc, because "1 of
    // 1" tells nothing. "2 of 3" below does appear.
    EXPECT_EQ(Globals::mainWindow->interf->boxText, QStringLiteral("3:45\nAlbum: Album"));
    EXPECT_EQ(Globals::mainWindow->interf->boxTicks, 1200);
    EXPECT_EQ(Globals::mainWindow->interf->boxTextSize, 12);

    e->Disc(QStringLiteral("2 of 3"));
    // A comment of 200 characters is the longest the box shows; at 201 it is left out entirely,
    // not shortened. A line break, tried further down, also keeps it out.
    e->Comment(QString(200, QLatin1Char('c')));
    playbackOptions::songInfo(e, 0);
    EXPECT_EQ(Globals::mainWindow->interf->boxText,
              QStringLiteral("3:45\nAlbum: Album\nDisc: 2 of 3\nComment: ") + QString(200, QLatin1Char('c')));
    e->Comment(QString(201, QLatin1Char('c')));
    playbackOptions::songInfo(e, 0);
    EXPECT_FALSE(Globals::mainWindow->interf->boxText.contains(QStringLiteral("Comment")));
    e->Comment(QStringLiteral("two\nlines"));
    playbackOptions::songInfo(e, 0);
    EXPECT_FALSE(Globals::mainWindow->interf->boxText.contains(QStringLiteral("Comment")));

    playbackOptions::songInfo(e, 1);
    ASSERT_EQ(windows.textWindows.size(), 1);
    EXPECT_EQ(windows.textWindows[0]->text, QStringLiteral("two\nlines")) << "the comment mode shows it whole";
    EXPECT_EQ(windows.textWindows[0]->title, QStringLiteral("Title"));
    e->Comment(QString());
    playbackOptions::songInfo(e, 1);
    EXPECT_EQ(windows.textWindows.size(), 1) << "no comment, no window";
    playbackOptions::songInfo(nullptr, 0);
    // The scripted windows are a local object, so the pointer to them must be withdrawn before the
    // test ends.
    SetWindows(nullptr);
    Globals::mainWindow = nullptr;

    const Ref<plit> captioned = entry(QStringLiteral("Title"));
    EXPECT_EQ(playbackOptions::artistTitle(captioned), QStringLiteral("Title"));
    captioned->Artist(QStringLiteral("X"));
    EXPECT_EQ(playbackOptions::artistTitle(captioned), QStringLiteral("X : Title"));
    captioned->SetTitle(QString());
    // An artist with an empty title still gets the separator; without an artist it is left out.
    EXPECT_EQ(playbackOptions::artistTitle(captioned), QStringLiteral("X : "));
}

TEST_F(Playlists, TheClosestTempo)
{
    // The candidates are half the tempo, the tempo and its double; the one nearest the target
    // wins. For 100 and 60, 50 is 10 away and 100 is 40 away, so 50. On a tie the tempo stays: 100
    // and 200 both lie 50 from 150, and 50 and 100 both lie 25 from 75.
    const std::tuple<double, double, double> cases[] = {
        {70, 140, 140}, {140, 70, 70}, {120, 121, 120}, {100, 150, 100}, {100, 75, 100}, {100, 60, 50}};
    for (const auto& [bpm, target, closest] : cases)
        EXPECT_EQ(playbackOptions::FindClosestBPM(bpm, target), closest) << bpm << " to " << target;
}

TEST_F(Playlists, NotesAndGroupingTypes)
{
    notesCont notes;
    EXPECT_EQ(notes.Count(), 0);
    // With nothing selected, CurNote hands out the default note, so there is a note to show even
    // when the collection is empty.
    EXPECT_EQ(notes.CurNote(), notes.def);
    notes.add(QStringLiteral("one"), QStringLiteral("1"));
    notes.add(QStringLiteral("two"), QStringLiteral("2"));
    EXPECT_EQ(notes.listn, -1) << "adding selects nothing";
    notes.listn = 5;
    // Index 5 matches none of the two notes, so none is deleted, but the selection is pulled back
    // to the last one, index 1.
    notes.Delete();
    EXPECT_EQ(notes.Count(), 2) << "no note at the index";
    EXPECT_EQ(notes.CurNote()->na, QStringLiteral("two"));
    EXPECT_EQ(notes.listn, 1);
    notes.Delete();
    EXPECT_EQ(notes.listn, 0);
    // Deleting the last remaining note moves the selection to -1, which brings back the default
    // note.
    notes.Delete();
    EXPECT_EQ(notes.listn, -1);
    EXPECT_EQ(notes.CurNote(), notes.def);

    for (const char* name : {"a", "b", "c"})
        notes.add(QString::fromUtf8(name), QString());
    notes.listn = 0;
    // After the first note is deleted the index stays 0, and b has moved up into its place.
    notes.Delete();
    EXPECT_EQ(notes.listn, 0);
    EXPECT_EQ(notes.CurNote()->na, QStringLiteral("b"));
    notes.def->s = QStringLiteral("draft");
    // Only the added notes go; the default note keeps its text.
    notes.DeleteAll();
    EXPECT_EQ(notes.Count(), 0);
    EXPECT_EQ(notes.def->s, QStringLiteral("draft"));

    groupingTypeS types;
    for (const char* name : {"C", "A", "c", "B"})
        types.add(QString::fromUtf8(name));
    // The types stay sorted, and "c" is dropped as a repeat of "C" since letter case does not
    // count. The spelling added first remains.
    EXPECT_EQ(types.types, QList<QString>({"A", "B", "C"}));
    EXPECT_EQ(types.Count(), 3);
    types.Clear();
    EXPECT_EQ(types.Count(), 0);
}
