// Switching the iTunes library off: the library of iTunes tracks goes, or
// the iTunes entries leave every library; the groupings start again empty
// and the table of iTunes track IDs is emptied. And where the library file
// is looked for by default.
#include "tests/app/libraryimport/itunes/itunestest.h"

#include "ui/main/library/import/disableituneslibrary.h"
#include "model/library/itunesfiles.h"
#include "ui/library/panels/playlistviews.h"

#include <QDir>

using platform::New;
using platform::Ref;

namespace {

// The tests take the groupings before the switch, call DisableiTunesLibrary and hand the old
// groupings to expectFreshGroupings. Songs come in either through added or by parsing the library
// file.
class iTunesSwitch : public iTunesImportTest {
protected:
    // A song of that path entered in the current library, from iTunes when
    // the id is not 0.
    static Ref<Song> added(const QString& location, std::int64_t itunesid)
    {
        // The location is part of the artist's name, so songs from different paths never share an
        // artist. The song lands in the library that tabmodule::curlib points to, so a caller
        // filling several libraries must set that first.
        const Ref<Song> made = song(location, QStringLiteral("Artist ") + location);
        // Set ahead of AddTrackToDB so that the song already carries its id when it is entered.
        made->itunesid = itunesid;
        LibFunctions::AddTrackToDB(made, false, false, 0);
        return made;
    }
    static QList<QString> locationsOf(const Ref<plitLibrary>& library)
    {
        // Reads the library it is given, whichever is current, unlike libraryLocations of the base
        // fixture. The locations come in the order of the entries.
        QList<QString> locations;
        for (const Ref<plit>& entry : library->library->itemvalue)
            locations.append(entry->oso->path());
        return locations;
    }
    // The groupings are new, empty and shown by their views.
    void expectFreshGroupings(const std::vector<Ref<Groupplitli>>& before)
    {
        // Read after the switch, in the order artist, album, genre. The names below and the vector
        // from groupings() follow the same order, because the three are matched by index.
        const std::vector<std::pair<Ref<Groupplitli>, Ref<plitlivie>>> now = {
            {Globals::GroupPlaylistArtist, PlaylistViews::GroupPlaylistArtistview},
            {Globals::GroupPlaylistAlbum, PlaylistViews::GroupPlaylistAlbumview},
            {Globals::GroupPlaylistGenre, PlaylistViews::GroupPlaylistGenreview}};
        const QList<QString> names = {QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("Genre")};
        for (std::size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(names[qsizetype(i)].toStdString());
            // A grouping that was merely emptied would pass the checks below but fail here, since
            // the switch has to put a new object in its place.
            EXPECT_NE(now[i].first, before[i]);
            EXPECT_EQ(now[i].first->Name(), names[qsizetype(i)]);
            EXPECT_EQ(now[i].first->Ubound(), -1);
            EXPECT_EQ(now[i].first->Dict->Count(), 0);
            EXPECT_TRUE(now[i].first->Group);
            // A view still holding the old grouping would go on showing the entries from before
            // the switch.
            EXPECT_EQ(now[i].second->playlist, now[i].first);
        }
    }
    // Must be called before the switch, as afterwards the globals hold the new objects and the
    // comparison would be of each with itself.
    static std::vector<Ref<Groupplitli>> groupings()
    {
        return {Globals::GroupPlaylistArtist, Globals::GroupPlaylistAlbum, Globals::GroupPlaylistGenre};
    }
};

TEST_F(iTunesSwitch, OnlyTheImportedSongsLeaveTheLibrary)
{
    const Ref<Song> own = song(QStringLiteral("/m/own.mp3"), QStringLiteral("Me"));
    LibFunctions::AddTrackToDB(own, false, false, 0);
    reader->ParseLibraryFile(true, true, false);
    // One song added above and two from the library file. Without this check an import that
    // brought nothing would let the rest of the test pass for no reason.
    ASSERT_EQ(tabmodule::libraryPlaylist()->itemvalue.size(), 3);
    const QList<Ref<iTunesPlaylistClass>> playlists = Globals::iTunesPlaylist;
    const auto before = groupings();

    Globals::DisableiTunesLibrary();

    // The list of entries and the dictionary by location are kept separately, so both are checked
    // for leftovers.
    EXPECT_EQ(libraryLocations(), (QList<QString>{QStringLiteral("/m/own.mp3")}));
    EXPECT_EQ(tabmodule::trackdict()->Keys(), (QList<platform::Variant>{QStringLiteral("/m/own.mp3")}));
    EXPECT_EQ(Globals::itunesiddict->Count(), 0);
    expectFreshGroupings(before);
    EXPECT_EQ(Globals::iTunesPlaylist, playlists) << "the iTunes playlists stay";
    // The playlists outlive the switch, but filling them again with the table of track IDs empty
    // must leave them without entries.
    reader->playlistf();
    for (const Ref<iTunesPlaylistClass>& playlist : Globals::iTunesPlaylist)
        EXPECT_TRUE(playlist->itemvalue.isEmpty()) << playlist->Name().toStdString();
}

TEST_F(iTunesSwitch, TheLibraryOfiTunesTracksGoesOrBecomesThePlainLibrary)
{
    const struct {
        const char* what;
        std::vector<std::int64_t> kinds; // library kinds in list order
        qsizetype current;
        QList<QString> namesAfter;
        qsizetype currentAfter;
        // Per remaining library: the locations left.
        QList<QList<QString>> locationsAfter;
    } cases[] = {
        {"one library of iTunes tracks", {1}, 0, {"Library"}, 0, {{"/0/own.mp3"}}},
        {"the current second of iTunes tracks", {0, 1}, 1, {"L0"}, 0, {{"/0/own.mp3", "/0/tunes.mp3"}}},
        {"no library of iTunes tracks", {0, 0}, 1, {"L0", "L1"}, 1, {{"/0/own.mp3"}, {"/1/own.mp3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setup has already made a library, which would shift the indexes of the case.
        tabmodule::libraries().clear();
        for (std::size_t l = 0; l < c.kinds.size(); ++l) {
            const Ref<plitLibrary> library = namedLibrary(QStringLiteral("L%1").arg(l));
            library->tmode = c.kinds[l];
            tabmodule::libraries().append(library);
            // Moves the current library along, so that the two songs added next go into the one
            // just appended.
            tabmodule::curlib = qsizetype(l);
            added(QStringLiteral("/%1/own.mp3").arg(l), 0);
            // The ids are 50 for the first library and 51 for the second: never 0, which would
            // make it a song of the user's own, and never the same twice.
            added(QStringLiteral("/%1/tunes.mp3").arg(l), 50 + std::int64_t(l));
        }
        // Filling left the last library current, so the choice of the case is set explicitly.
        tabmodule::curlib = c.current;
        // Taken anew in each round, because the switch of the round before has replaced the
        // groupings.
        const auto before = groupings();

        Globals::DisableiTunesLibrary();

        EXPECT_EQ(libraryNames(), c.namesAfter);
        EXPECT_EQ(tabmodule::curlib, c.currentAfter);
        // Stops the test on a wrong count, since the loop below indexes the libraries by the
        // expected list.
        ASSERT_EQ(tabmodule::libraries().size(), c.locationsAfter.size());
        for (qsizetype l = 0; l < c.locationsAfter.size(); ++l) {
            EXPECT_EQ(tabmodule::libraries()[l]->tmode, 0);
            EXPECT_EQ(locationsOf(tabmodule::libraries()[l]), c.locationsAfter[l]) << "library " << l;
            // The dictionary must shrink along with the list of entries, or a removed song would
            // still be found by its location.
            EXPECT_EQ(tabmodule::libraries()[l]->trackdict->Count(), c.locationsAfter[l].size()) << "library " << l;
        }
        // Holds for the second case too, where L0 still has a song with the id 50.
        EXPECT_EQ(Globals::itunesiddict->Count(), 0);
        expectFreshGroupings(before);
    }
}

TEST_F(iTunesSwitch, TheDefaultFileIsInTheiTunesFolderOfTheMusicFolder)
{
    const Ref<platform::FolderItem> music = platform::SpecialFolder::Music();
    ASSERT_TRUE(music);
    const Ref<platform::FolderItem> missing = Globals::GetDefaultXML();
    ASSERT_TRUE(missing) << "an item even when nothing is there";
    // With no folder to match, the path is built with the spelling "iTunes".
    EXPECT_EQ(missing->NativePath(), music->NativePath() + QStringLiteral("/iTunes/iTunes Music Library.xml"));
    EXPECT_FALSE(missing->Exists());

    // A folder of the same name in other letter case is the one found.
    ASSERT_TRUE(QDir().mkpath(music->NativePath() + QStringLiteral("/ITUNES")));
    writeFile(music->NativePath() + QStringLiteral("/ITUNES/iTunes Music Library.xml"), "x");
    const Ref<platform::FolderItem> found = Globals::GetDefaultXML();
    ASSERT_TRUE(found);
    // Where letter case counts in file names, the item exists only if the lookup settled on the
    // folder ITUNES rather than on the spelling above.
    EXPECT_TRUE(found->Exists());
    // Taken away again because the first half of this test needs the file to be missing, also on
    // the next run.
    QDir(music->NativePath() + QStringLiteral("/ITUNES")).removeRecursively();
}

} // namespace
