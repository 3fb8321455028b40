// Songs and list entries made from files.
#include "model/songs/songfromfile.h"

#include "app/appobject.h"
#include "base/files/paths.h"
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "apptest.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/tabmodule.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Turns small files on disk into songs and list entries through `Globals::FileToSong` and
// `Globals::FileToplit`, and checks which inputs are refused. Each test starts with an empty
// folder, with mp3 as the one audio extension and png as the one picture extension. The track
// dictionary is global, so what one call adds to the library is there for later calls in the same
// test, until `TearDown` clears it.
class SongsFromFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dictionaries and lists a song added to the library goes to.
        app().AfterActivate();
        Globals::Prefs->InitPrefs();
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        folder = emptyFolder(QStringLiteral("songs"));
        filemod::fileExtensionsmac = {"mp3"};
        filemod::fileExtensionsImage = {"png"};
        // Songs made from files measure their durations through the engine.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    }
    void TearDown() override
    {
        // These lists and the library outlive the fixture, so anything left here would reach the
        // next test in the process.
        filemod::fileExtensionsmac.clear();
        filemod::fileExtensionsImage.clear();
        tabmodule::trackdict()->Clear();
        tabmodule::libraryPlaylist()->Clear();
        platform::SetExecutableDirectory({});
    }
    // The content is a single byte, so only the name can tell the kind of file. Calling it again
    // with the same name puts a deleted file back.
    Ref<FolderItem> file(const char* name)
    {
        const Ref<FolderItem> item = folder->Child(QString::fromUtf8(name));
        writeFile(item->NativePath(), "x");
        return item;
    }

    Ref<FolderItem> folder;
};

} // namespace

TEST_F(SongsFromFiles, NothingGivesNothing)
{
    EXPECT_FALSE(Globals::FileToSong(nullptr, true));
    EXPECT_FALSE(Globals::FileToplit(QString(), nullptr, false, nullptr));
    // The first call asked for the song to be added, so the count also shows that a null file
    // leaves no entry behind.
    EXPECT_TRUE(tabmodule::trackdict()->Count() == 0);
}

TEST_F(SongsFromFiles, OnlySupportedAudioFilesBecomeSongs)
{
    EXPECT_FALSE(Globals::FileToSong(file("notes.txt"), false));
    // A png is a known picture type, but with no list given as the last argument it is refused
    // like the text file.
    EXPECT_FALSE(Globals::FileToplit(QString(), file("cover.png"), false, nullptr));
    const Ref<FolderItem> missing = folder->Child(QStringLiteral("missing.mp3"));
    // The extension is supported here, so the refusal comes from the file's absence alone.
    EXPECT_FALSE(Globals::FileToSong(missing, false));
    EXPECT_FALSE(Globals::FileToplit(Globals::fpath(missing), nullptr, false, nullptr));

    const Ref<Song> song = Globals::FileToSong(file("Night Drive.mp3"), false);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->titlevalue, QStringLiteral("Night Drive"));
    EXPECT_EQ(song->path(), Globals::fpath(folder->Child(QStringLiteral("Night Drive.mp3"))));
    // With false as second argument the song stays out of the dictionary; with true, below, it is
    // filed under its own path.
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);

    const Ref<Song> added = Globals::FileToSong(file("Added.mp3"), true);
    EXPECT_EQ(tabmodule::trackdict()->Value(added->path()).ObjectValue<Song>(), added);
}

TEST_F(SongsFromFiles, EntriesOfALibraryFileShareItsSong)
{
    const Ref<Song> library = Globals::FileToSong(file("Library Track.mp3"), true);
    const Ref<plit> first = Globals::FileToplit(library->path(), nullptr, false, nullptr);
    const Ref<plit> second = Globals::FileToplit(library->path(), nullptr, false, nullptr);
    ASSERT_TRUE(first && second);
    // Two separate entries hold one song object, so a change to the song shows in both.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->oso, library);
    EXPECT_EQ(second->oso, library);

    // The library's song, even when its file is gone; a file given without a
    // location is not looked up.
    QFile::remove(folder->NativePath() + QStringLiteral("/Library Track.mp3"));
    EXPECT_EQ(Globals::FileToplit(library->path(), nullptr, false, nullptr)->oso, library);
    // `file()` writes the removed track anew, and the call still makes a second song although the
    // dictionary holds one for that path.
    const Ref<Song> again = Globals::FileToSong(file("Library Track.mp3"), false);
    EXPECT_NE(again, library);
}

TEST_F(SongsFromFiles, PictureListsTakePictureSongs)
{
    auto pictures = New<songListsc>();
    // The picture list in `weblist` is what turns the rule round: png is accepted and mp3 refused.
    pictures->weblist = New<piclistsc>();
    const Ref<FolderItem> png = file("cover.png");
    const Ref<plit> entry = Globals::FileToplit(Globals::fpath(png), nullptr, false, pictures);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Path(), Globals::fpath(png));
    EXPECT_FALSE(Globals::FileToplit(QString(), file("song.mp3"), false, pictures));
}
