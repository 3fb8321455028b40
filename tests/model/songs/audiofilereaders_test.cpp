// The model reads tags and lengths of audio files through the readers the
// media layer installs: without them no file has tags or a length; with
// them each reading asks once, with what the caller passes, and the song
// takes what the readers answer.
#include "model/songs/audiofilereaders.h"

#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/smallservices.h"
#include "model/songs/song.h"
#include "modeltest.h"

#include <QFile>
#include <QList>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Readers that note each request and answer fixed values: the song gets the
// file's location and the title "Tagged"; every file lasts 3 s at 320
// kbit/s, 44.1 kHz, two channels.
class RecordingReaders final : public AudioFileReaders {
public:
    // One request as the caller made it. The song is the one passed in, null when the readers are
    // to make it, and not the one handed back.
    struct TagRead {
        Ref<FolderItem> file;
        Ref<Song> song;
        std::int64_t keepBpm;
        bool artwork;
    };

    Ref<Song> readTags(const Ref<FolderItem>& file, Ref<Song> song, std::int64_t keepBpm, bool artwork) override
    {
        // Noted before a song is made, so a null request stays visible to the tests.
        tagReads.append({file, song, keepBpm, artwork});
        Ref<Song> read = song ? song : New<Song>();
        prefmo::setpath(*read, file, 0);
        read->SetTitle(QStringLiteral("Tagged"));
        return read;
    }
    void fileInfo(const Ref<FolderItem>& file, double& duration, std::int64_t& bitrate, std::int64_t& samplerate,
                  std::int64_t& channels) override
    {
        infoReads.append(file);
        duration = 3;
        bitrate = 320;
        samplerate = 44100;
        channels = 2;
    }

    QList<TagRead> tagReads;
    QList<Ref<FolderItem>> infoReads;
};

// Installs the recording readers around each test and provides a file whose name ends in wav but
// whose bytes are plain text. A title or length in a song can therefore come from the readers
// alone.
class AudioFileReading : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The previous readers are kept so that TearDown can put them back; the installed pointer
        // refers to a member of this fixture.
        before = setAudioFileReaders(&readers);
        filemod::fileExtensionsmac = {"wav"};
        const Ref<FolderItem> folder = emptyFolder(QStringLiteral("Readers"));
        file = folder->Child(QStringLiteral("Take.wav"));
        QFile out(file->NativePath());
        // A failure here ends SetUp, but TearDown still runs and undoes the steps above.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not read by the model");
    }
    void TearDown() override
    {
        filemod::fileExtensionsmac.clear();
        // Has to happen before the fixture is destroyed, or the model would keep a pointer to
        // readers that no longer exist.
        setAudioFileReaders(before);
        ModelTest::TearDown();
    }

    RecordingReaders readers;
    AudioFileReaders* before = nullptr;
    Ref<FolderItem> file;
};

} // namespace

TEST(AudioFileReadersNone, NoFileHasTagsOrALength)
{
    AudioFileReaders* const before = setAudioFileReaders(nullptr);
    // With null installed there is still an object to call, so callers need no null check.
    AudioFileReaders& none = audioFileReaders();
    EXPECT_FALSE(none.readTags(nullptr, New<Song>(), 0, true)) << "nothing for no file";
    const Ref<FolderItem> file = emptyFolder(QStringLiteral("NoReaders"))->Child(QStringLiteral("a.wav"));
    const Ref<Song> given = New<Song>();
    EXPECT_EQ(none.readTags(file, given, 0, true), given);
    EXPECT_TRUE(none.readTags(file, nullptr, 0, false)) << "a new song when none is given";
    // Four different non-zero values, so that a reader that reset or mixed up its outputs would be
    // noticed.
    double duration = 7;
    std::int64_t bitrate = 1, samplerate = 2, channels = 3;
    none.fileInfo(file, duration, bitrate, samplerate, channels);
    EXPECT_EQ(duration, 7);
    EXPECT_EQ(bitrate, 1);
    EXPECT_EQ(samplerate, 2);
    EXPECT_EQ(channels, 3);
    setAudioFileReaders(before);
}

TEST_F(AudioFileReading, ANewSongReadsTagsWithoutArtworkThenItsLength)
{
    // The path text is empty; the file itself is what identifies the song.
    const Ref<Song> s = Globals::PathToSong(QString(), file, false, nullptr);
    ASSERT_TRUE(s);
    ASSERT_EQ(readers.tagReads.size(), 1);
    EXPECT_EQ(readers.tagReads[0].file, file);
    EXPECT_FALSE(readers.tagReads[0].song) << "the readers make the song";
    EXPECT_EQ(readers.tagReads[0].keepBpm, 0);
    EXPECT_FALSE(readers.tagReads[0].artwork);
    EXPECT_EQ(s->titlevalue, QStringLiteral("Tagged")) << "the tags' title, not the file name";
    ASSERT_EQ(readers.infoReads.size(), 1);
    EXPECT_EQ(s->timev, 3);
    EXPECT_EQ(s->samplerate, 44100);
    EXPECT_EQ(s->channels, 2);
    // The reader's number 320 is handed out by the song as text.
    EXPECT_EQ(s->bitrate(), QStringLiteral("320"));
}

TEST_F(AudioFileReading, AnEntryReadsItsTagsAgainIntoItsOwnSong)
{
    const Ref<Song> s = Globals::PathToSong(QString(), file, false, nullptr);
    ASSERT_TRUE(s);
    const Ref<plit> e = New<plit>(s);
    // Making the song has already caused one request of each kind. Clearing both lists lets the
    // counts below cover the option call alone.
    readers.tagReads.clear();
    readers.infoReads.clear();
    e->option(QStringLiteral("tags"), 1);
    ASSERT_EQ(readers.tagReads.size(), 1);
    // The entry passes its existing song, so the tags land in the same object instead of a new
    // one. Unlike the first reading, this one asks for artwork and passes 1 for keepBpm.
    EXPECT_EQ(readers.tagReads[0].song, s);
    EXPECT_EQ(readers.tagReads[0].keepBpm, 1);
    EXPECT_TRUE(readers.tagReads[0].artwork);
    EXPECT_EQ(readers.infoReads.size(), 1) << "the length is looked up again";
    e->option(QStringLiteral("other"), 1);
    // The list was not cleared after the first option call, so a second reading would make the
    // count 2.
    EXPECT_EQ(readers.tagReads.size(), 1) << "only the key \"tags\" reads";
}
