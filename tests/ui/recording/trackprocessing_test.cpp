// Cutting a recording into track files, from a generated recording: WAVE
// and AIFF files with their lengths, byte order and headers, the fade-in of
// track 1, names that exist kept (a free name taken), a write that breaks
// off leaving nothing behind, and the tags of AIFF files.
#include "media/audioinfo.h"
#include "model/bridge/amo.h"
#include "platform/folderitem.h"
#include "recording/recdonemarker.h"
#include "recording/recdonenames.h"
#include "recording/trackfile.h"
#include "recording/trackprocessing.h"
#include "recording/tracktags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Runs the cutting of a recording on made-up samples and inspects the files it leaves in a
// temporary folder. A job holds the track positions in seconds, the format, the destination and a
// reader that computes each sample from its frame number, so a sample in an output file can be
// checked against its place in the recording. The run returns an outcome and the files, while
// selected messages are gathered on the side. The byte limit that makes a write break off is
// process-wide, so the fixture switches it off before and after each test.
constexpr std::int64_t rate = 44100;

// A stereo recording whose frame n holds the sample (n % 20000) + 1000 on
// both channels, so each byte pair tells where it came from.
class Generated : public TrackSource {
public:
    explicit Generated(std::int64_t length) : length_(length) {}
    std::int64_t frames() override { return length_; }
    void seek(std::int64_t frame) override { at_ = frame; }
    std::int64_t read(short* samples, std::int64_t count, std::int64_t channels) override
    {
        // Gives fewer frames than asked for near the end, and 0 past it instead of a negative
        // count. With a length of 100, position 90 and a count of 30 it returns 10. The count is
        // in frames, so the buffer has to hold count times channels samples.
        const std::int64_t got = std::max<std::int64_t>(0, std::min(count, length_ - at_));
        for (std::int64_t i = 0; i < got; ++i)
            for (std::int64_t c = 0; c < channels; ++c)
                samples[i * channels + c] = short(sampleAt(at_ + i));
        at_ += got;
        return got;
    }
    // The values run from 1000 to 20999, so they fit into 16 bits and none of them is 0; a zero in
    // a file therefore did not come straight from the source. They repeat every 20000 frames.
    static int sampleAt(std::int64_t frame) { return int(frame % 20000) + 1000; }

private:
    std::int64_t length_;
    std::int64_t at_ = 0;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that can't be opened looks like an empty one, so check the size before indexing into
    // the result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TrackProcessingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // -1 means no limit. It is set here as well as in TearDown, so a test does not depend on
        // what ran before it.
        TrackFile::failAfterBytes() = -1;
    }
    void TearDown() override { TrackFile::failAfterBytes() = -1; }

    TrackJob job(std::int64_t format, const QString& destination, QList<double> positions, std::int64_t frames)
    {
        TrackJob made;
        // The last position is the end of the recording, so n positions make n - 1 tracks. The
        // positions are in seconds but the reader's length is in frames; nothing here ties them
        // together, so the caller keeps them in step, as {0, 1.5, 3} with 3 * rate.
        made.positions = positions;
        made.formatRow = format;
        made.formatText = recdonenames::FormatRows().value(int(format));
        made.rate = rate;
        made.channels = 2;
        made.destination = New<FolderItem>(dir.path() + QLatin1Char('/') + destination);
        made.reader = std::make_shared<Generated>(frames);
        return made;
    }
    TrackRunResult run(const TrackJob& j)
    {
        TrackProcessing processing;
        // Keeps the text of kinds 7 and 12 and drops the rest. The list belongs to the fixture and
        // grows from run to run, so a test with several runs has to clear it in between.
        processing.post = [this](std::int64_t kind, std::int64_t, const QString& text) {
            if (kind == 7 || kind == 12)
                messages.append(text);
        };
        return processing.Run(j);
    }
    QStringList names(const QString& folder = {}) const
    {
        // Hidden files are listed too, so a leftover whose name starts with a dot would be
        // noticed. Without an argument the temporary folder itself is listed.
        return QDir(dir.path() + (folder.isEmpty() ? QString() : QLatin1Char('/') + folder))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(TrackProcessingTest, TwoTracksBecomeTwoWaveFilesInTheFolderThatAddUpToTheRecording)
{
    const TrackRunResult result = run(job(recdonenames::WAVE, QStringLiteral("Mix"), {0, 1.5, 3}, 3 * rate));
    // The outcome and the number of files are asserted, not just expected, because the lines below
    // index into the list.
    ASSERT_EQ(result.outcome, TrackRunResult::Done);
    ASSERT_EQ(result.files.size(), 2);
    EXPECT_EQ(names(QStringLiteral("Mix")), (QStringList{QStringLiteral("File 1.wav"), QStringLiteral("File 2.wav")}))
        << "no temporary file left";
    const QByteArray first = bytesOf(result.files[0]->NativePath());
    const QByteArray second = bytesOf(result.files[1]->NativePath());
    ASSERT_GE(first.size(), 44);
    EXPECT_EQ(first.left(4), QByteArray("RIFF"));
    EXPECT_EQ(first.mid(8, 4), QByteArray("WAVE"));
    // After the 44 bytes of header each stereo frame takes 4 bytes, and both files together hold
    // 132300 frames, so none is lost or doubled at the cut.
    EXPECT_EQ((first.size() - 44) / 4 + (second.size() - 44) / 4, 3 * rate);
    // Little-endian samples: frame 1.5 s (66150) starts the second file.
    const auto sample = [](const QByteArray& b, qsizetype frame) {
        // Reads the left channel of a frame counted from the start of that file. The unsigned
        // casts keep a low byte of 128 or more from spreading its sign into the high byte, and the
        // outer cast brings the sign of the sample back.
        return int(qint16(quint8(b[44 + frame * 4]) | (quint8(b[45 + frame * 4]) << 8)));
    };
    // Frame 66150 holds 6150 + 1000 = 7150. That the second file starts with the full value also
    // shows that the fade-in applies to track 1 and not to this one.
    EXPECT_EQ(sample(second, 0), Generated::sampleAt(66150));
    EXPECT_EQ(sample(first, 30000), Generated::sampleAt(30000)) << "past the fade-in, as recorded";
    EXPECT_EQ(sample(first, 0), 0) << "track 1 fades in from silence";
}

TEST_F(TrackProcessingTest, AiffFilesAreBigEndianAndCarryTheirTags)
{
    const TrackRunResult result = run(job(recdonenames::AIFF, QStringLiteral("Mix"), {0, 1, 2}, 2 * rate));
    ASSERT_EQ(result.outcome, TrackRunResult::Done);
    ASSERT_EQ(result.files.size(), 2);
    const QByteArray second = bytesOf(result.files[1]->NativePath());
    EXPECT_EQ(second.left(4), QByteArray("FORM"));
    EXPECT_EQ(second.mid(8, 4), QByteArray("AIFF"));
    // The samples start at byte 54: 12 for the FORM header, 26 for the COMM chunk and 16 for the
    // head of the SSND chunk. The expected value is 4100 + 1000 = 5100.
    EXPECT_EQ(int(qint16((quint8(second[54]) << 8) | quint8(second[55]))), Generated::sampleAt(rate))
        << "the first sample of track 2, big-endian";

    QList<Ref<RecDoneMarkerClass>> markers;
    // Three markers for two files: the untitled third one stands for the end marker.
    for (const char* title : {"Intro", "Night Drive", ""}) {
        auto marker = New<RecDoneMarkerClass>();
        marker->Title = QLatin1String(title);
        marker->artist = QStringLiteral("Orbit");
        markers.append(marker);
    }
    // An empty result means that no file failed. The tags are then read back from disk, with the
    // track number made from the file's place and the number of files.
    EXPECT_TRUE(tracktags::Write(result.files, markers, recdonenames::AIFF).isEmpty());
    for (qsizetype i = 0; i < 2; ++i) {
        auto tags = New<AudioInfoBaseClass>(result.files[i]);
        tags->Read();
        EXPECT_EQ(tags->Title(), markers[i]->Title);
        EXPECT_EQ(tags->Track(), QStringLiteral("%1/2").arg(i + 1));
        EXPECT_EQ(tags->Artist(), QStringLiteral("Orbit"));
    }
    EXPECT_TRUE(bytesOf(result.files[0]->NativePath()).contains("ID3 ")) << "an \"ID3 \" chunk";
}

TEST_F(TrackProcessingTest, AFileThatExistsIsKeptAndTheTrackTakesAFreeName)
{
    QDir(dir.path()).mkpath(QStringLiteral("Mix"));
    QFile existing(dir.path() + QStringLiteral("/Mix/File 1.wav"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // The folder and "File 1.wav" are there before the run, so track 1 has to move to "File
    // 1_2.wav".
    const TrackRunResult result = run(job(recdonenames::WAVE, QStringLiteral("Mix"), {0, 0.5, 1}, rate));
    ASSERT_EQ(result.outcome, TrackRunResult::Done);
    ASSERT_EQ(result.files.size(), 2);
    EXPECT_EQ(result.files[0]->Name(), QStringLiteral("File 1_2.wav"));
    EXPECT_EQ(bytesOf(existing.fileName()), QByteArray("keep me"));

    // One track onto a file the user's save meets: kept, a free name.
    const TrackRunResult single = run(job(recdonenames::WAVE, QStringLiteral("Mix/File 1.wav"), {0, 0.5}, rate));
    // With a single track the destination names the file itself and not a folder. "File 1_2.wav"
    // is taken by the first run, so the check asks just for a name other than the existing one.
    ASSERT_EQ(single.files.size(), 1);
    EXPECT_NE(single.files[0]->Name(), QStringLiteral("File 1.wav"));
    EXPECT_EQ(bytesOf(existing.fileName()), QByteArray("keep me"));
}

TEST_F(TrackProcessingTest, AWriteThatBreaksOffLeavesNoPartialFile)
{
    // Each track needs 44100 * 4 = 176400 bytes of samples, so the limit of 100000 is reached in
    // the middle of the first file.
    TrackFile::failAfterBytes() = 100000;
    const TrackRunResult result = run(job(recdonenames::WAVE, QStringLiteral("Mix"), {0, 1, 2}, 2 * rate));
    EXPECT_EQ(result.outcome, TrackRunResult::WriteFailed);
    EXPECT_TRUE(names(QStringLiteral("Mix")).isEmpty()) << names(QStringLiteral("Mix")).join(QLatin1Char(','));
    EXPECT_EQ(messages, QStringList{QStringLiteral("errw")});
}

TEST_F(TrackProcessingTest, TooLongTracksAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        std::int64_t format;
        double seconds;
        const char* message;
    };
    // Half a frame more, so that the frame of the end marker is the one named.
    const auto frames = [](double count) { return (count + 0.5) / rate; };
    // At 4 bytes a frame 536870901 frames are 2147483604 bytes, just short of 2 GiB before the
    // header, and 1073741801 frames are 4294967204 bytes, just short of 4 GiB. The message depends
    // on the format, so AIFF and AAC answer the same length differently.
    const Case cases[] = {
        {recdonenames::AIFF, frames(536870901), "maxaif"},
        {recdonenames::AAC, frames(536870901), "track duration is too long, select another file format or split tracks"},
        {recdonenames::WAVE, frames(1073741801), "track duration is too long, split tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        // The reader holds one second of sound however long the positions claim the track to be,
        // so the refusal has to come from the positions, and no huge file is needed.
        const TrackRunResult result = run(job(c.format, QStringLiteral("Long.x"), {0, c.seconds}, rate));
        EXPECT_EQ(result.outcome, TrackRunResult::Failed);
        EXPECT_EQ(messages, QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(names().isEmpty());
    }
}
