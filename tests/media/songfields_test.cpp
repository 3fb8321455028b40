// A song filled from its file's tags.
#include "tagtest.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/library/filebrowsermodule.h"

using platform::Ref;

namespace {

class SongFields : public TagTest {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so its directory is set for as long
        // as the fixture is in use.
        TagTest::SetUp();
        dcst::Init();
        // The import mode is static and outlives a test. It is reset on both sides because
        // SkipTagsTakesFolderNames changes it and would otherwise alter what later tests read.
        FileBrowserModule::filebrowserImportMode = 0;
    }
    void TearDown() override
    {
        FileBrowserModule::filebrowserImportMode = 0;
        TagTest::TearDown();
    }

    // A song read from an MP3 file of those frames.
    static Ref<Song> songOf(const QByteArray& frames, Ref<Song> song = nullptr, std::int64_t keepBpm = 0)
    {
        AudioInfoBaseClass reader;
        // The 40 bytes behind the tag stand in for audio. With a null song Read makes a new one
        // and returns it; a given song is filled in place, so callers may ignore the result.
        return reader.Read(bytesFile(QStringLiteral("s.mp3"), id3tag(3, frames) + QByteArray(40, 'a')), song, keepBpm);
    }
};

} // namespace

TEST_F(SongFields, DiscAndTrackNumbers)
{
    struct Case {
        const char* disc;
        const char* discText;
        const char* track;
        std::int64_t number;
        std::int64_t count;
    };
    // Disc parts that are missing, 0 or not numeric fall back to 1, and a fraction is cut: "2.9/x"
    // gives 2 of 1. Three parts, as in "1/2/3", lose the total. Tracks fall back to 0 instead:
    // "-3/5" gives 0 and 5, and "3 of 12" has no slash, so just the leading 3 counts.
    const Case cases[] = {
        {"2/3", "2 of 3", "7/12", 7, 12}, {"2", "2 of 1", "7", 7, 0},      {"", "1 of 1", "", 0, 0},
        {"0/0", "1 of 1", "-3/5", 0, 5},  {"1/2/3", "1 of 1", "3 of 12", 3, 0}, {"2.9/x", "2 of 1", "/12", 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disc);
        QByteArray frames;
        // The zero in front is the Latin-1 encoding byte. An empty text leaves the frame out,
        // which tests a missing frame and not an empty one.
        if (*c.disc)
            frames += frame("TPOS", QByteArray(1, '\0') + c.disc);
        if (*c.track)
            frames += frame("TRCK", QByteArray(1, '\0') + c.track);
        // Keeps the tag from being empty in the row that has neither disc nor track.
        frames += frame("TIT2", B("\0x"));
        const Ref<Song> song = songOf(frames);
        EXPECT_EQ(song->Disc(), QString::fromLatin1(c.discText));
        EXPECT_EQ(song->track, c.number);
        EXPECT_EQ(song->trackco, c.count);
    }
}

TEST_F(SongFields, BpmYearAndTextFields)
{
    // The BPM text 12800 must arrive as 128, the year is taken from the front of the date, and
    // "(18)" is looked up as a number in the genre list.
    const QByteArray frames = frame("TBPM", B("\0" "12800")) + frame("TYER", B("\0" "2001-05-03")) +
                              frame("TCOM", B("\0Composer")) + frame("TIT1", B("\0Group")) +
                              frame("COMM", B("\0eng\0Note")) + frame("TCMP", B("\0" "1")) +
                              frame("TALB", B("\0Album")) + frame("TCON", B("\0(18)"));
    const Ref<Song> song = songOf(frames);
    EXPECT_DOUBLE_EQ(song->bpm, 128);
    EXPECT_EQ(song->year, 2001);
    EXPECT_EQ(song->years(), QStringLiteral("2001"));
    EXPECT_EQ(song->Composer(), QStringLiteral("Composer"));
    EXPECT_EQ(song->grouping(), QStringLiteral("Group"));
    EXPECT_EQ(song->Comment(), QStringLiteral("Note"));
    EXPECT_TRUE(song->IsCompilation);
    EXPECT_EQ(song->album(), QStringLiteral("Album"));
    EXPECT_EQ(song->genre(), QStringLiteral("Techno"));
    EXPECT_EQ(song->titlevalue, QStringLiteral("s")) << "no title tag: the file name";
    EXPECT_EQ(song->ext(), QStringLiteral("MP3"));
    EXPECT_GT(song->filesizei, 0);

    // keepBpm keeps the song's; so does a tag without BPM.
    auto kept = platform::New<Song>();
    kept->bpm = 90;
    // The tag does carry a BPM, so the 90 survives through keepBpm alone. The next call passes 0
    // and leaves the frame out instead.
    songOf(frames, kept, 1);
    EXPECT_DOUBLE_EQ(kept->bpm, 90);
    songOf(frame("TIT2", B("\0x")), kept, 0);
    EXPECT_DOUBLE_EQ(kept->bpm, 90);

    // A two-digit year stays 98 in the number, its text becomes 1998.
    const Ref<Song> short_year = songOf(frame("TYER", B("\0" "98")));
    EXPECT_EQ(short_year->year, 98);
    EXPECT_EQ(short_year->years(), QStringLiteral("1998"));
}

TEST_F(SongFields, TitlesFromFileNames)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("titles"));
    const std::pair<const char*, const char*> cases[] = {
        {"Track 01.mp3", "Track 01"}, {"my.song.m4a", "my.song"}, {"noext", ""}, {"take.two.wav", "take.two"}};
    for (const auto& [name, title] : cases) {
        const Ref<platform::FolderItem> file = folder->Child(QString::fromLatin1(name));
        // 200 zero bytes hold no tag, so the title has to come from the name. It is cut at the
        // last dot, and a name without a dot gives an empty title.
        writeFile(file->NativePath(), QByteArray(200, '\0'));
        AudioInfoBaseClass reader;
        const Ref<Song> song = reader.Read(file, nullptr, 0);
        EXPECT_EQ(song->titlevalue, QString::fromLatin1(title)) << name;
    }
    // A WAV file: no reader runs; the fields come from the empty tag object.
    AudioInfoBaseClass reader;
    auto song = platform::New<Song>();
    // Filled in beforehand to show that old values are replaced even when no tag is found: the
    // title by the file name, the artist by nothing.
    song->SetTitle(QStringLiteral("Earlier"));
    song->artist(QStringLiteral("Earlier artist"));
    reader.Read(folder->Child(QStringLiteral("take.two.wav")), song, 0);
    EXPECT_EQ(song->titlevalue, QStringLiteral("take.two"));
    EXPECT_EQ(song->Disc(), QStringLiteral("1 of 1"));
    EXPECT_TRUE(song->artist().isEmpty());
    EXPECT_EQ(song->filesizei, 200);
    EXPECT_EQ(song->ext(), QStringLiteral("WAV"));
    EXPECT_EQ(song->path(), folder->Child(QStringLiteral("take.two.wav"))->URLPath());

    AudioInfoBaseClass nothing;
    // A null file gives a null result and leaves the given song as the previous read filled it.
    EXPECT_FALSE(nothing.Read(nullptr, song, 0));
    EXPECT_EQ(song->titlevalue, QStringLiteral("take.two"));
}

TEST_F(SongFields, SkipTagsTakesFolderNames)
{
    const Ref<platform::FolderItem> artist = emptyFolder(QStringLiteral("The Artist"));
    const Ref<platform::FolderItem> album = artist->Child(QStringLiteral("The Album"));
    QDir().mkpath(album->NativePath());
    const Ref<platform::FolderItem> file = album->Child(QStringLiteral("Song.mp3"));
    // The tag disagrees with the file name and holds a BPM, so opening the file would show in the
    // title and in the bpm of 0 expected below.
    writeFile(file->NativePath(), id3tag(3, frame("TIT2", B("\0Tagged")) + frame("TBPM", B("\0" "120"))));
    for (int mode : {1, 2}) {
        FileBrowserModule::filebrowserImportMode = mode;
        AudioInfoBaseClass reader;
        const Ref<Song> song = reader.Read(file, nullptr, 0);
        // The parent folder gives the album and the folder above it the artist.
        EXPECT_EQ(song->artist(), QStringLiteral("The Artist"));
        EXPECT_EQ(song->album(), QStringLiteral("The Album"));
        EXPECT_EQ(song->titlevalue, QStringLiteral("Song"));
        EXPECT_DOUBLE_EQ(song->bpm, 0);
        EXPECT_EQ(song->filesizei, 0) << "the file is not opened";
        EXPECT_EQ(reader.filesize, 0);
    }
    // A song given is read whatever the mode; so is a new one in mode 3.
    auto given = platform::New<Song>();
    AudioInfoBaseClass reader;
    // The mode is still 2 from the loop, so it is the given song that makes the reader open the
    // file.
    reader.Read(file, given, 0);
    EXPECT_EQ(given->titlevalue, QStringLiteral("Tagged"));
    FileBrowserModule::filebrowserImportMode = 3;
    AudioInfoBaseClass again;
    EXPECT_EQ(again.Read(file, nullptr, 0)->titlevalue, QStringLiteral("Tagged"));
}
