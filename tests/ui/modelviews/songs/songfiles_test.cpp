// Songs and entries read from their files through the application's audio
// file readers, picture songs for a list that shows pictures, and a song's
// short view measured with the interface's text measure.
#include "base/files/paths.h"
#include "base/settings/prefmo.h"
#include "model/songs/song.h"
#include "tests/model/songs/lookuptest.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"

#include <QFile>
#include <QGuiApplication>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Runs Globals::PathToSong, the store of tapped values, SimpleView and FindTime mostly on small
// files that the tests write themselves. PathToSong takes its source as a path or as a file item,
// and its third argument decides whether the song also enters the library. A path gives the same
// song again only once such an adding call has been made. The import mode is a global, so a test
// sets it before the read it is meant to affect.
class SongFiles : public Lookup {};

} // namespace

TEST_F(SongFiles, TheLibrarysSongForItsPathAndNewSongsOtherwise)
{
    const Ref<FolderItem> file = wav(QStringLiteral("Track.wav"));
    const QString path = Globals::fpath(file);
    const Ref<Song> first = Globals::PathToSong(path, nullptr, false, nullptr);
    const Ref<Song> second = Globals::PathToSong(path, nullptr, false, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "not in the library: a new song each time";

    const Ref<Song> added = Globals::PathToSong(path, nullptr, true, nullptr);
    EXPECT_EQ(Globals::PathToSong(path, nullptr, false, nullptr), added) << "the same song for the same path";
    EXPECT_TRUE(added->Stored);
    // The library's entry refers to this very song object through oso, not to a copy of it.
    EXPECT_EQ(tabmodule::libraryPlaylist()->Item(0)->oso, added);

    // On this system a path that differs only in letter case is another file.
    const auto twin = New<FolderItem>(folder->NativePath() + QStringLiteral("/TRACK.wav"));
    // The twin needs a file of its own on disk: a path that the library does not know is read from
    // its file, and without one the result would be null.
    writeSilentWav(twin->NativePath(), 2);
    const Ref<Song> other = Globals::PathToSong(Globals::fpath(twin), nullptr, false, nullptr);
    ASSERT_TRUE(other);
    EXPECT_NE(other, added);
    EXPECT_EQ(other->path(), Globals::fpath(twin));

    // This read needs the file, so it has to come before the removal below.
    EXPECT_NE(Globals::PathToSong(QString(), file, false, nullptr), added) << "a file without a path is not looked up";
    QFile::remove(file->NativePath());
    EXPECT_EQ(Globals::PathToSong(path, nullptr, false, nullptr), added) << "even when its file is gone";
    // Neither a missing file nor an empty path without a file item gives a song, so callers have
    // to be ready for null.
    EXPECT_FALSE(Globals::PathToSong(Globals::fpath(folder->Child(QStringLiteral("missing.wav"))), nullptr, false, nullptr));
    EXPECT_FALSE(Globals::PathToSong(QString(), nullptr, false, nullptr));
}

TEST_F(SongFiles, ANewSongIsReadFromItsFile)
{
    const Ref<Song> s = Globals::PathToSong(QString(), wav(QStringLiteral("Night Drive.wav"), 1.5), false, nullptr);
    ASSERT_TRUE(s);
    // The title is the file name without its extension, while par(0) and par(1) give the album and
    // the artist.
    EXPECT_EQ(s->titlevalue, QStringLiteral("Night Drive"));
    EXPECT_EQ(s->ext(), QStringLiteral("WAV"));
    EXPECT_EQ(s->par(0), QStringLiteral("Album"));
    EXPECT_EQ(s->par(1), QStringLiteral("Artist"));
    EXPECT_TRUE(s->ModifiedInZembrio);
    EXPECT_NEAR(s->timev, 1.5, 1e-3);
    EXPECT_GT(s->filesizei, 0);

    struct Case {
        int mode;
        bool duration;
        bool tagsFromFolders;
    };
    // Each step drops one thing: mode 1 gives duration and folder tags, mode 2 leaves the duration
    // at 0, and mode 3 leaves artist and album empty as well.
    const Case modes[] = {{1, true, true}, {2, false, true}, {3, false, false}};
    for (const Case& c : modes) {
        FileBrowserModule::filebrowserImportMode = c.mode;
        const Ref<Song> read = Globals::PathToSong(QString(), wav(QStringLiteral("Mode.wav")), false, nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->timev > 0, c.duration) << c.mode;
        EXPECT_EQ(read->artist(), c.tagsFromFolders ? QStringLiteral("Artist") : QString()) << c.mode;
        EXPECT_EQ(read->album(), c.tagsFromFolders ? QStringLiteral("Album") : QString()) << c.mode;
    }
}

TEST_F(SongFiles, AddedSongsTakeTheirTappedBPMAndRating)
{
    BPMRatingDict::Add(rated("Tapped", "Artist", "Album", 126.5, 4));
    BPMRatingDict::Add(rated("Zero", "Band", "", 0, 0));
    // Read without tags, the song takes its artist and album from its
    // folders and its title from its file name; the store's key compares
    // letter case aside.
    FileBrowserModule::filebrowserImportMode = 1;
    // The same file is read twice to show both outcomes: bpm stays 0 here and becomes 126.5 below,
    // where the third argument is true.
    const Ref<Song> kept = Globals::PathToSong(QString(), wav(QStringLiteral("TAPPED.wav")), false, nullptr);
    EXPECT_EQ(kept->bpm, 0) << "not added, not given";
    const Ref<Song> added = Globals::PathToSong(QString(), wav(QStringLiteral("TAPPED.wav")), true, nullptr);
    EXPECT_EQ(added->bpm, 126.5);
    EXPECT_EQ(added->Rating, 4);
    const Ref<Song> s = Globals::PathToSong(QString(), wav(QStringLiteral("Other.wav")), true, nullptr);
    EXPECT_EQ(s->bpm, 0);

    // Title, artist and album match the stored entry apart from letter case. The bpm of 90 set
    // beforehand shows that adding replaces a value the song already has: it ends as 126.5.
    const Ref<Song> same = song(QStringLiteral("file:///m/x.mp3"), QStringLiteral("tapped"));
    same->artist(QStringLiteral("ARTIST"));
    same->album(QStringLiteral("album"));
    same->bpm = 90;
    LibFunctions::AddTrackToDB(same, false, false, 0);
    EXPECT_EQ(same->bpm, 126.5);
    EXPECT_EQ(same->Rating, 4);

    // Both values start above zero, so zeros afterwards prove that the stored pair was written and
    // not passed over as unset. The album stays unset to match the stored entry's empty one.
    const Ref<Song> zero = song(QStringLiteral("file:///m/z.mp3"), QStringLiteral("Zero"));
    zero->artist(QStringLiteral("Band"));
    zero->bpm = 100;
    zero->Rating = 2;
    BPMRatingDict::Check(zero);
    EXPECT_EQ(zero->bpm, 0) << "a stored pair of zeros applies too";
    EXPECT_EQ(zero->Rating, 0);
}

TEST_F(SongFiles, APictureFileGivesAPictureSongOutsideTheLibrary)
{
    auto pictures = New<songListsc>();
    pictures->weblist = New<piclistsc>();
    const Ref<FolderItem> png = folder->Child(QStringLiteral("cover.png"));
    // One byte of text is no real picture, so the song cannot depend on decoding the image. Its
    // title keeps the extension, unlike that of an audio file.
    writeFile(png->NativePath(), "x");
    const Ref<Song> picture = Globals::PathToSong(Globals::fpath(png), nullptr, true, pictures);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->titlevalue, QStringLiteral("cover.png"));
    EXPECT_EQ(tabmodule::libraryPlaylist()->Ubound(), -1) << "picture songs never enter the library";

    const Ref<FolderItem> audio = wav(QStringLiteral("a.wav"));
        // The list that accepts a picture refuses audio: the result is null although the file
        // exists.
        EXPECT_FALSE(Globals::PathToSong(QString(), audio, false, pictures));
}

TEST_F(SongFiles, SimpleViewIsCutToTheWidth)
{
    Song s;
    s.SetTitle(QStringLiteral("Title"));
    s.artist(QStringLiteral("Artist"));
    // This check has to run before the QGuiApplication below is constructed.
    EXPECT_EQ(s.SimpleView(1000), QString()) << "no graphics system, nothing to measure with";
    // QGuiApplication keeps references to argc and argv, so these locals are declared before it
    // and outlive it.
    int argc = 1;
    char name[] = "model_song_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication gui(argc, argv);
    EXPECT_EQ(s.SimpleView(10000), QStringLiteral("Artist - Title"));
    // The exact cut depends on the font, so the test asks only for a beginning of the text that is
    // shorter than its 14 characters.
    const QString cut = s.SimpleView(30);
    EXPECT_LT(cut.size(), QStringLiteral("Artist - Title").size());
    EXPECT_TRUE(QStringLiteral("Artist - Title").startsWith(cut));
    EXPECT_EQ(s.SimpleView(0), QString());
}

TEST_F(SongFiles, TheDurationIsLookedUpFromTheFile)
{
    EngineBound engine;
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("durations"));
    const Ref<platform::FolderItem> file = folder->Child(QStringLiteral("one and a half.wav"));
    writeSilentWav(file->NativePath(), 1.5, 48000);
    auto s = New<Song>();
    s->path(Globals::fpath(file));
    // The song is built by hand, so its size has to be filled in here.
    s->filesizei = file->Length();

    s->FindTime(0, nullptr);
    EXPECT_NEAR(s->timev, 1.5, 1e-3);
    EXPECT_EQ(s->samplerate, 48000);
    EXPECT_EQ(s->channels, 0) << "only the MP3 scanner counts channels";
    EXPECT_EQ(s->DurGroup(), QStringLiteral("  0"));
    // 48000 frames a second at 32 bits a frame make 1536 kbit/s, or about 288000 bytes over 1.5 s.
    EXPECT_EQ(s->bitrate(), QStringLiteral("1536")) << "the average over the file";

    // The wrong duration of 2 reveals whether a look-up ran: mode 0 leaves it, and mode 2, called
    // on the same state, puts back 1.5.
    s->samplerate = 0;
    s->timev = 2;
    s->FindTime(0, nullptr);
    EXPECT_EQ(s->timev, 2) << "mode 0 with a known duration changes nothing";
    EXPECT_EQ(s->samplerate, 0);
    s->FindTime(2, nullptr);
    EXPECT_NEAR(s->timev, 1.5, 1e-3) << "mode 2 looks again while a count is 0";
    // 999 cannot come from this file, so finding it after a mode 1 look-up shows that it was kept.
    s->bitrate(QStringLiteral("999"));
    s->FindTime(1, nullptr);
    EXPECT_EQ(s->bitrate(), QStringLiteral("999")) << "a bit rate once set stays";

    QFile::remove(file->NativePath());
    // Without the file, mode 1 still clears the sample rate.
    s->FindTime(1, nullptr);
    EXPECT_NEAR(s->timev, 1.5, 1e-3) << "a missing file keeps the duration";
    EXPECT_EQ(s->samplerate, 0);
    EXPECT_EQ(s->channels, 0);
}

TEST_F(SongFiles, ReadingTagsAgainNeedsTheFile)
{
    const Ref<plit> e = entry(QStringLiteral("Kept"), QStringLiteral("file:///nowhere/gone.mp3"));
    prefmo::searchMethod = 0;
    e->option(QStringLiteral("tags"), 1);
    EXPECT_EQ(e->Title(0), QStringLiteral("Kept"));
    EXPECT_TRUE(e->oso->SearchContent.isEmpty()) << "not even the search data change";

    EngineBound engine;
    const Ref<platform::FolderItem> file = emptyFolder(QStringLiteral("tags"))->Child(QStringLiteral("Fresh.wav"));
    writeSilentWav(file->NativePath(), 1);
    // The entry titled Kept now points to a real file, so the change to Fresh shows that reading
    // again replaces the title.
    e->Path(Globals::fpath(file));
    e->option(QStringLiteral("TAGS"), 1);
    EXPECT_EQ(e->ext(), QStringLiteral("WAV")) << "letter case of the key aside";
    EXPECT_EQ(e->Title(0), QStringLiteral("Fresh")) << "no title tag: the file name";
    EXPECT_NEAR(e->oso->timev, 1, 1e-3);
    e->option(QStringLiteral("other"), 0);
}
