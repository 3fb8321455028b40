// The "Folders" tree by the paths of the library's entries, the groupings by
// artist, album and genre, and the entries that rows stand for.
#include "tests/ui/library/librarytabstest.h"

#include "model/library/groupplaylists.h"
#include "model/library/libfunctions.h"

using platform::New;
using platform::Ref;

namespace {

// Places entries straight into the groupings and reads the levels back through group and titles;
// only the rebuild test goes through the library. A level holds references to entries, so the
// tests tell by identity whether an entry was copied.
class Groupings : public LibraryTabsTest {
protected:
    void SetUp() override
    {
        LibraryTabsTest::SetUp();
        // Index 1 turns the tag groupings on and index 2 the folder tree; a test clears one of
        // them to see that the call then changes nothing.
        prefmo::liboption = {0, 1, 1};
    }
    static const Ref<Groupplitli>& root() { return Globals::GroupPlaylistFolderStructure; }
    // The root goes in twice, as the level to start from and as the tree's root, which the levels
    // made keep as their Root.
    static void place(const Ref<plit>& entry) { LibFunctions::AddToFolderStructurePlaylist(root(), entry, entry->Path(), root()); }
    static Ref<Groupplitli> folder(const Ref<Groupplitli>& level, const QString& name)
    {
        return platform::Cast<Groupplitli>(group(level, name));
    }
};

TEST_F(Groupings, EntriesLandUnderTheFoldersOfTheirPaths)
{
    struct Case {
        const char* path;
        QList<QString> folders; // from the root down to the entry's level
    };
    // Scheme and host are dropped and the folder names are decoded, so a%20b becomes "a b", but an
    // escaped slash stays as %2F and the name remains one folder. A leading slash gives a level
    // with an empty name above abs, while a relative path starts at rel.
    const Case cases[] = {
        {"file://localhost/a%20b/c.mp3", {"a b"}},
        {"file://localhost/Music/Artist%20A/Album/x.mp3", {"Music", "Artist A", "Album"}},
        {"file://localhost/q%2Fr/s.mp3", {"q%2Fr"}},
        {"/abs/t.mp3", {"", "abs"}},
        {"rel/u.mp3", {"rel"}},
    };
    for (const Case& c : cases) {
        const Ref<plit> entry = New<plit>(song(QString::fromLatin1(c.path)));
        place(entry);
        Ref<Groupplitli> level = root();
        for (const QString& name : c.folders) {
            level = folder(level, name);
            ASSERT_TRUE(level) << c.path << " missing folder " << name.toStdString();
            EXPECT_TRUE(level->isfoldersplaylist);
            EXPECT_EQ(level->Root, root());
        }
        ASSERT_FALSE(level->itemvalue.isEmpty()) << c.path;
        EXPECT_EQ(level->itemvalue.last(), entry) << "the level holds the entry until it is shown";
    }
    // A path without a folder lands in the root; an empty one nowhere.
    const qsizetype before = root()->itemvalue.size();
    place(New<plit>(song(QStringLiteral("loose.mp3"))));
    place(New<plit>(song(QString())));
    // One row for both calls: the empty path made neither an entry nor a folder row in the root.
    EXPECT_EQ(root()->itemvalue.size(), before + 1);
    EXPECT_EQ(root()->itemvalue.last()->Path(), QStringLiteral("loose.mp3"));
}

// A level holds the library's entries until it is first shown, then copies
// of them on the same songs, whose own state is theirs alone; its group rows
// stay as they are, and an entry placed once the level was shown is copied
// at once.
TEST_F(Groupings, ALevelCopiesItsEntriesWhenFirstShown)
{
    const Ref<plit> first = New<plit>(song(QStringLiteral("file://localhost/m/1.mp3")), 4);
    const Ref<plit> deep = New<plit>(song(QStringLiteral("file://localhost/m/d/2.mp3")));
    place(first);
    place(deep);
    const Ref<Groupplitli> m = folder(root(), QStringLiteral("m"));
    ASSERT_EQ(m->itemvalue.size(), 2);
    const Ref<plit> row = m->itemvalue[1];
    ASSERT_TRUE(row->PlaylistLink);

    // Stands for the level's first showing. The entries are replaced in place by copies on the
    // same songs, so row indexes hold, and a second call changes nothing.
    m->OwnEntries();
    ASSERT_EQ(m->itemvalue.size(), 2);
    const Ref<plit> copy = m->itemvalue[0];
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->oso, first->oso);
    EXPECT_EQ(copy->ColorIndex, 4);
    EXPECT_EQ(m->itemvalue[1], row) << "the group row stays";
    copy->ColorIndex = 9;
    EXPECT_EQ(first->ColorIndex, 4);
    m->OwnEntries();
    EXPECT_EQ(m->itemvalue[0], copy) << "copied once";
    EXPECT_EQ(folder(m, QStringLiteral("d"))->itemvalue[0], deep) << "a level not shown yet still holds its entry";

    const Ref<plit> later = New<plit>(song(QStringLiteral("file://localhost/m/3.mp3")));
    place(later);
    ASSERT_EQ(m->itemvalue.size(), 3);
    EXPECT_NE(m->itemvalue[2], later);
    EXPECT_EQ(m->itemvalue[2]->oso, later->oso);

    // Handing out a level's entries shows it.
    QList<Ref<plit>> all;
    // The group row d is expanded where it stands, between 1.mp3 and 3.mp3, so all[1] is the entry
    // of 2.mp3. The flag false asks for no copying, so a reference other than deep shows that d
    // made its own copies on the way.
    LibFunctions::AddAllContainedSongs(all, Ref<plitli>(m), false);
    ASSERT_EQ(all.size(), 3);
    EXPECT_NE(all[1], deep);
    EXPECT_EQ(all[1]->oso, deep->oso);
}

TEST_F(Groupings, FolderNamesAreComparedExactlyAndShareOneGroupRow)
{
    place(New<plit>(song(QStringLiteral("file://localhost/Music/a.mp3"))));
    place(New<plit>(song(QStringLiteral("file://localhost/music/b.mp3"))));
    place(New<plit>(song(QStringLiteral("file://localhost/Music/c.mp3"))));
    EXPECT_EQ(titles(root()), (QList<QString>{QStringLiteral("• Music"), QStringLiteral("• music")}));
    EXPECT_EQ(folder(root(), QStringLiteral("Music"))->itemvalue.size(), 2);
    EXPECT_EQ(folder(root(), QStringLiteral("music"))->itemvalue.size(), 1);
    // Each level is registered with its view once.
    const Ref<Groupplitli> music = folder(root(), QStringLiteral("Music"));
    // The view is found with the level itself as key, and the group row's link leads to the same
    // level.
    EXPECT_EQ(LibFunctions::GroupPlaylistViewDict->Value(music).ObjectValue<plitlivie>()->playlist, music);
    EXPECT_EQ(root()->itemvalue[0]->PlaylistLink->playlist, music);
}

TEST_F(Groupings, TheShownLevelIsTheFirstThatBranchesAndTheRebuildFollowsTheOption)
{
    withSourcesPanel();
    // Both paths run through Volumes and Music and part only there, so the root and Volumes have
    // one row each and Music, with A and B, is the first level that branches.
    for (const char* path : {"file://localhost/Volumes/Music/A/1.mp3", "file://localhost/Volumes/Music/B/2.mp3"})
        LibFunctions::AddTrackToDB(song(QString::fromLatin1(path)), false, true, 0);
    EXPECT_TRUE(LibFunctions::UpdateFolderStructureViewPlaylist(nullptr));
    const Ref<Groupplitli> music = folder(folder(root(), QStringLiteral("Volumes")), QStringLiteral("Music"));
    EXPECT_EQ(LibFunctions::GroupPlaylistFolderStructureForView, music);
    // The shown level is titled Folders, yet it is still found under its folder name Music.
    EXPECT_EQ(music->Name(), QStringLiteral("Folders"));
    EXPECT_EQ(titles(music), (QList<QString>{QStringLiteral("• A"), QStringLiteral("• B")}));

    // With the option off a rebuild leaves tree and shown level alone.
    prefmo::liboption[2] = 0;
    // Taking an entry out of the library without telling the tree makes the two differ, so a
    // rebuild that ran despite the option would show.
    tabmodule::libraryPlaylist()->itemvalue.removeLast();
    LibFunctions::RebuildFolderStructure();
    EXPECT_EQ(folder(root(), QStringLiteral("Volumes")), music->Parent);
    EXPECT_EQ(LibFunctions::GroupPlaylistFolderStructureForView, music);
    EXPECT_FALSE(reloaded());

    // With it on the tree is built anew from the one entry left, which
    // branches nowhere: the root stays shown.
    prefmo::liboption[2] = 1;
    // Volumes, Music, A and B had a view each; one entry needs just its three levels, so the count
    // falls by one whichever entry is left.
    const qsizetype views = LibFunctions::GroupPlaylistViewDict->Count();
    LibFunctions::RebuildFolderStructure();
    // The test's own reference keeps the old level alive, so it can still serve as a key here and
    // be compared with the new tree below.
    EXPECT_FALSE(LibFunctions::GroupPlaylistViewDict->HasKey(music)) << "the discarded levels' views are dropped";
    EXPECT_EQ(LibFunctions::GroupPlaylistViewDict->Count(), views - 1) << "four levels before, three after";
    EXPECT_EQ(titles(root()), QList<QString>{QStringLiteral("• Volumes")});
    EXPECT_NE(folder(root(), QStringLiteral("Volumes")), music->Parent);
    EXPECT_EQ(LibFunctions::GroupPlaylistFolderStructureForView, root());
    EXPECT_EQ(root()->Name(), QStringLiteral("Folders"));
    EXPECT_TRUE(root()->Dict->ExactTexts()) << "the emptied root still compares names exactly";
    EXPECT_TRUE(reloaded());
}

TEST_F(Groupings, TagGroupsIgnoreLetterCaseAndSortTheAside)
{
    // These give three groups: Zed and zed share one under the spelling that came first, and The
    // Abc is sorted as Abc, before Beta.
    const char* const artists[] = {"Zed", "The Abc", "Beta", "zed"};
    for (const char* artist : artists)
        LibFunctions::AddToGroupPlaylist(Globals::GroupPlaylistArtist, 1, New<plit>(song({}, QString::fromLatin1(artist))),
                                         Globals::GroupPlaylistArtist);
    LibFunctions::AddToGroupPlaylist(Globals::GroupPlaylistGenre, 3, New<plit>(song({}, {}, {}, QStringLiteral("Rock"))),
                                     Globals::GroupPlaylistGenre);
    LibFunctions::AddToGroupPlaylist(Globals::GroupPlaylistGenre, 3, New<plit>(song({}, {}, {}, QStringLiteral("rock"))),
                                     Globals::GroupPlaylistGenre);
    // The number picks the tag to group by, 1 for the artist and 3 for the genre; 9 is neither, so
    // the genre Jazz is not used.
    LibFunctions::AddToGroupPlaylist(Globals::GroupPlaylistGenre, 9, New<plit>(song({}, {}, {}, QStringLiteral("Jazz"))),
                                     Globals::GroupPlaylistGenre);

    LibFunctions::SortGroupPlaylist(Globals::GroupPlaylistArtist);
    EXPECT_EQ(titles(Globals::GroupPlaylistArtist),
              (QList<QString>{QStringLiteral("• The Abc"), QStringLiteral("• Beta"), QStringLiteral("• Zed")}));
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("ZED"))->itemvalue.size(), 2);
    const Ref<plitli> rock = group(Globals::GroupPlaylistGenre, QStringLiteral("Rock"));
    EXPECT_EQ(rock->itemvalue.size(), 2);
    EXPECT_EQ(rock->Parent, Globals::GroupPlaylistGenre);
    EXPECT_TRUE(rock->Group);
    EXPECT_FALSE(rock->isfoldersplaylist);
    // Only the artists were sorted, so these rows stand in the order they were added.
    EXPECT_EQ(titles(Globals::GroupPlaylistGenre), (QList<QString>{QStringLiteral("• Rock"), QStringLiteral("• ")}))
        << "another kind files under the empty key";

    prefmo::liboption[1] = 0;
    LibFunctions::AddToGroupPlaylist(Globals::GroupPlaylistArtist, 1, New<plit>(song({}, QStringLiteral("New"))),
                                     Globals::GroupPlaylistArtist);
    // Still The Abc, Beta and Zed: with the option off the call adds neither group nor entry.
    EXPECT_EQ(Globals::GroupPlaylistArtist->itemvalue.size(), 3);
}

TEST_F(Groupings, RowsExpandIntoTheEntriesTheyStandFor)
{
    for (const char* path : {"file://localhost/m/a/1.mp3", "file://localhost/m/a/deep/2.mp3", "file://localhost/m/b/3.mp3"})
        place(New<plit>(song(QString::fromLatin1(path))));
    const Ref<Groupplitli> m = folder(root(), QStringLiteral("m"));

    QList<Ref<plit>> all;
    // The one row of the root is m. It expands to a, giving 1.mp3 and then deep with 2.mp3, and
    // after that to b with 3.mp3.
    LibFunctions::AddAllContainedSongs(all, root()->itemvalue[0], true);
    QList<QString> paths;
    for (const Ref<plit>& entry : all)
        paths.append(entry->Path());
    EXPECT_EQ(paths, (QList<QString>{QStringLiteral("file://localhost/m/a/1.mp3"), QStringLiteral("file://localhost/m/a/deep/2.mp3"),
                                     QStringLiteral("file://localhost/m/b/3.mp3")}))
        << "depth first, in row order";
    EXPECT_EQ(all[0], folder(m, QStringLiteral("a"))->itemvalue[0]) << "a group row yields the rows themselves";

    // For a plain entry the flag decides: true gives a new entry on the same song with the colour
    // kept, false the entry itself, so a change made through the list reaches the original.
    auto plain = New<plit>(song(QStringLiteral("/x.mp3")), 5);
    QList<Ref<plit>> copied;
    LibFunctions::AddAllContainedSongs(copied, plain, true);
    ASSERT_EQ(copied.size(), 1);
    EXPECT_NE(copied[0], plain);
    EXPECT_EQ(copied[0]->oso, plain->oso);
    EXPECT_EQ(copied[0]->ColorIndex, 5);
    QList<Ref<plit>> same;
    LibFunctions::AddAllContainedSongs(same, plain, false);
    EXPECT_EQ(same, QList<Ref<plit>>{plain});
}

} // namespace
