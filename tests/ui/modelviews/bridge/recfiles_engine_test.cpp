// Recordings an earlier run left, saved on the real engine library: the
// 16-bit AIFF files are normalised by the engine's buffer functions, and
// ffprobe reads every file made with the right rate, channels and length.

#include "tests/model/bridgetest.h"

#include "app/appobject.h"
#include "platform/softlib.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <cmath>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Writes recordings into the cache folder as an earlier run would leave them, lets the start-up
// code find and save them, then judges the results from outside with ffprobe and from the raw
// bytes. Each test first fills the cache, then calls saveAll, which scans the cache and answers
// the dialogs from a prepared script. The list amo::recFilesPrevious is global and outlives a
// test, so the fixture empties it both before and after.
constexpr int kRate = 44100;

// The zero defaults matter: when ffprobe prints nothing, the fields stay empty and the comparisons
// in the tests fail instead of reading leftover values.
struct Probe {
    QString codec;
    int rate = 0;
    int channels = 0;
    qint64 frames = 0;
};

// What ffprobe reads of the file's first audio stream.
Probe probe(const QString& path)
{
    QProcess ffprobe;
    // Every requested entry comes back as a key=value line of its own. For PCM audio the time base
    // is one sample period, so duration_ts is the number of frames.
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-count_packets"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,sample_rate,channels,duration_ts"), QStringLiteral("-of"),
                   QStringLiteral("default=noprint_wrappers=1"), path});
    // This has to be an EXPECT, because a fatal ASSERT cannot be used in a function that returns a
    // value. It fails when ffprobe cannot be started or needs more than 20 seconds.
    EXPECT_TRUE(ffprobe.waitForFinished(20000));
    Probe result;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Takes all that follows the first equals sign: "sample_rate=44100" gives "44100". The
        // empty piece after the last line break matches no key below.
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QStringLiteral("codec_name=")))
            result.codec = value;
        else if (line.startsWith(QStringLiteral("sample_rate=")))
            result.rate = value.toInt();
        else if (line.startsWith(QStringLiteral("channels=")))
            result.channels = value.toInt();
        else if (line.startsWith(QStringLiteral("duration_ts=")))
            result.frames = value.toLongLong();
    }
    return result;
}

class LeftRecordingsSaved : public BridgeTest {
protected:
    static void SetUpTestSuite() { platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin"); }
    void SetUp() override
    {
        BridgeTest::SetUp();
        amo::recFilesPrevious.clear();
        cache = QDir::homePath() + QStringLiteral("/.local/share/") + app().appname1;
        target = QDir::homePath() + QStringLiteral("/saved");
        QDir().mkpath(cache);
        QDir().mkpath(target);
    }
    void TearDown() override
    {
        // Lets go of the listed items before their files are deleted, so the next test does not
        // begin with entries for files that are gone.
        amo::recFilesPrevious.clear();
        QDir(cache).removeRecursively();
        QDir(target).removeRecursively();
        BridgeTest::TearDown();
    }

    // An engine recording file: 44 reserved bytes, then stereo float frames
    // of a 441 Hz sine whose loudest sample has magnitude `peak`.
    void recording(const QString& name, int frames, float peak)
    {
        QByteArray bytes(44, '\0');
        for (int i = 0; i < frames; ++i) {
            // The quarter-turn phase starts the sine at its crest, so frame 0 already holds
            // exactly `peak`. At 441 Hz a period is 100 frames, and the crest returns at frames
            // 100, 200 and so on.
            const float value = peak * float(std::sin(2 * M_PI * 441 * i / kRate + M_PI / 2));
            for (float sample : {value, -value}) {
                char le[4];
                qToLittleEndian(sample, le);
                bytes.append(le, 4);
            }
        }
        // The file is closed when this function returns, so its bytes are on disk before the
        // start-up code scans the folder.
        QFile file(cache + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Start-up with "Yes", the format button and the target folder.
    void saveAll(int formatButton)
    {
        // The scan has to come first, since it fills the list that the question is about. The
        // three answers are used in the order they are queued, so they must follow the order of
        // the dialogs.
        app().ClearAnyOldAudioData();
        windows.Script(ScriptedWindows::PressButton(2));
        windows.Script(ScriptedWindows::PressButton(formatButton));
        windows.Script(ScriptedWindows::Type(target));
        app().unfinishedaudio_askSave();
    }

    QString cache;
    QString target;
};

TEST_F(LeftRecordingsSaved, As16BitAiffTheyAreNormalisedAndNumbered)
{
    // An empty file occupies the plain name, so the saved recordings have to move on to _2 and _3,
    // and it must not be overwritten.
    QFile taken(target + QStringLiteral("/zembrio_unfinished_rec.aif"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    recording(QStringLiteral("rectempdata1"), kRate, 0.5f);
    // A silent recording has no peak to scale by. It must come out as silence, which the expected
    // loudest value of 0 checks.
    recording(QStringLiteral("rectempdata2"), kRate / 2, 0.0f);
    saveAll(1);

    EXPECT_TRUE(QDir(cache).entryList(QDir::Files).isEmpty()) << "saved recordings leave the cache";
    struct Case {
        const char* name;
        qint64 frames;
        int loudest;
    };
    // The folder's items are taken last first: rectempdata2 gets the first
    // free name.
    const Case cases[] = {{"zembrio_unfinished_rec_2.aif", kRate / 2, 0}, {"zembrio_unfinished_rec_3.aif", kRate, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = target + QLatin1Char('/') + QString::fromUtf8(c.name);
        const Probe read = probe(path);
        EXPECT_EQ(read.codec, QStringLiteral("pcm_s16be"));
        EXPECT_EQ(read.rate, kRate);
        EXPECT_EQ(read.channels, 2);
        EXPECT_EQ(read.frames, c.frames);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A 54-byte header is followed by 4 bytes a frame, two channels of 16 bits: 22050 frames
        // make 88254 bytes and 44100 frames make 176454.
        EXPECT_EQ(bytes.size(), 54 + c.frames * 4);
        // Samples are big-endian and start at byte 54. Widening to int before abs keeps -32768
        // from overflowing. The second channel is the first one negated, so a negative crest
        // beyond -32767 would show here too.
        int loudest = 0;
        for (qsizetype i = 54; i + 1 < bytes.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(qFromBigEndian<qint16>(bytes.constData() + i))));
        EXPECT_EQ(loudest, c.loudest) << "a peak of 0.5 is raised by a gain of 2";
    }
}

TEST_F(LeftRecordingsSaved, As32BitFloatWaveTheyKeepTheirSamples)
{
    recording(QStringLiteral("rectempdata1"), 3000, 0.8f);
    saveAll(2);
    const QString path = target + QStringLiteral("/zembrio_unfinished_rec.wav");
    const Probe read = probe(path);
    EXPECT_EQ(read.codec, QStringLiteral("pcm_f32le"));
    EXPECT_EQ(read.rate, kRate);
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.frames, 3000);
    EXPECT_TRUE(QDir(cache).entryList(QDir::Files).isEmpty());
}

} // namespace
