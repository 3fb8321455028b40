// The MPEG frame scanner and duration retrieval, against ffprobe and against
// streams laid out frame by frame.
#include "tagtest.h"

#include "base/records/bmstream.h"
#include "media/durationretrieve.h"
#include "media/mp3tool.h"

#include <cmath>

using platform::Ref;

namespace {

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, no padding: 417 bytes a frame.
const QByteArray mpeg1Header = B("\xFF\xFB\x90\x00");
const QByteArray mpeg1Mono = B("\xFF\xFB\x90\xC0");
// MPEG-2.5 (version bits 00) and free format (bit-rate index 0).
const QByteArray mpeg25Header = B("\xFF\xE3\x90\x00");
const QByteArray freeFormat = B("\xFF\xFB\x00\x00");

QByteArray frames(const QByteArray& header, int count, int length = 417)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += header + QByteArray(length - 4, '\0');
    return out;
}

struct Measured {
    double duration = -1;
    std::int64_t bitrate = -7;
    std::int64_t samplerate = 0;
    std::int64_t channels = 0;
};

Measured measure(const Ref<platform::FolderItem>& file)
{
    DurationRetrieveClass retrieve;
    Measured m;
    retrieve.FileInfo(file, m.duration, m.bitrate, nullptr);
    m.samplerate = retrieve.samplerate;
    m.channels = retrieve.channels;
    return m;
}

// The scanner over the bytes, with XINGSkip.
std::unique_ptr<Mp3Tool> scan(const QByteArray& bytes)
{
    auto tool = std::make_unique<Mp3Tool>();
    tool->XINGSkip = true;
    tool->OpenFile(bytesFile(QStringLiteral("scan.mp3"), bytes));
    return tool;
}

class Durations : public TagTest {};

} // namespace

TEST_F(Durations, MatchFfprobe)
{
    struct Case {
        const char* file;
        std::int64_t bitrate;
        std::int64_t samplerate;
        std::int64_t channels;
    };
    // lame -b 128 (an "Info" frame, measured as constant bit rate), lame -V 2
    // (a Xing header whose frame is 128 kbit/s), lame MPEG-2 mono.
    const Case cases[] = {{"cbr128.mp3", 128, 44100, 2}, {"vbr.mp3", 128, 44100, 2}, {"mpeg2-mono.mp3", 32, 22050, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Ref<platform::FolderItem> file = workCopy(QString::fromLatin1(c.file));
        const double oracle = probe(file->NativePath(), QStringLiteral("format=duration")).toDouble();
        ASSERT_GT(oracle, 3.9);
        const Measured m = measure(file);
        EXPECT_NEAR(m.duration, oracle, 0.026);
        EXPECT_EQ(m.bitrate, c.bitrate);
        EXPECT_EQ(m.samplerate, c.samplerate);
        EXPECT_EQ(m.channels, c.channels);
    }
    // Upper case, and no dot: still the scanner.
    EXPECT_EQ(measure(workCopy(QStringLiteral("cbr128.mp3"), QStringLiteral("LOUD.MP3"))).bitrate, 128);
    EXPECT_EQ(measure(workCopy(QStringLiteral("cbr128.mp3"), QStringLiteral("nodotmp3"))).bitrate, 128);

    // No MPEG frame: 0 seconds, bit rate 0.
    const Measured none = measure(workCopy(QStringLiteral("noframes.mp3")));
    EXPECT_EQ(none.duration, 0);
    EXPECT_EQ(none.bitrate, 0);

    // A WAV file: the engine's duration and rate; no channels, the bit rate
    // as the caller gave it.
    const Measured wav = measure(workCopy(QStringLiteral("tone.wav")));
    EXPECT_NEAR(wav.duration, 4, 0.01);
    EXPECT_EQ(wav.samplerate, 44100);
    EXPECT_EQ(wav.channels, 0);
    EXPECT_EQ(wav.bitrate, -7);

    DurationRetrieveClass retrieve;
    double d = 0;
    std::int64_t b = 0;
    EXPECT_THROW(retrieve.FileInfo(nullptr, d, b, nullptr), platform::MissingObjectException);
}

TEST_F(Durations, ConstantBitRateEstimateAndXing)
{
    // 4,000,000 bytes of 128 kbit/s frames: the estimate after 101 frames.
    QByteArray cbr = frames(mpeg1Header, 4000000 / 417 + 1).left(4000000);
    const auto estimate = scan(cbr);
    EXPECT_NEAR(estimate->DurationSeconds, 250, 1e-9);
    EXPECT_EQ(estimate->bitratedisplay, 128);
    EXPECT_EQ(estimate->FrameLength.size(), 101u);
    EXPECT_TRUE(estimate->XINGFound);

    // An "Info" header (a constant-bit-rate file's Xing header) in the first
    // frame: that frame holds no audio and is left out of the estimate.
    cbr.replace(36, 4, "Info");
    EXPECT_NEAR(scan(cbr)->DurationSeconds, (4000000 - 417) / 16000.0, 1e-9);

    // A Xing header at 36 bytes, flags 15, 10000 frames.
    QByteArray xing = frames(mpeg1Header, 5);
    xing.replace(36, 120, B("Xing\0\0\0\x0F\0\0\x27\x10") + QByteArray(108, '\0'));
    const auto withXing = scan(xing);
    EXPECT_NEAR(withXing->DurationSeconds, 260.625, 1e-9);
    EXPECT_EQ(withXing->FrameLength.size(), 1u);

    // Without the frame-count flag: one frame's length.
    QByteArray noCount = frames(mpeg1Header, 5);
    noCount.replace(36, 8, B("Xing\0\0\0\x02"));
    EXPECT_DOUBLE_EQ(scan(noCount)->DurationSeconds, 1152 / 44100.0);

    // At 21 bytes in a one-channel file it is not seen: all frames count.
    QByteArray mono = frames(mpeg1Mono, 5);
    mono.replace(21, 12, B("Xing\0\0\0\x01\0\0\x27\x10"));
    const auto monoScan = scan(mono);
    EXPECT_FALSE(monoScan->XINGFound);
    EXPECT_DOUBLE_EQ(monoScan->DurationSeconds, 5 * 1152 / 44100.0);
    EXPECT_EQ(monoScan->MPEGChannels, 1);
}

TEST_F(Durations, TheSearchForFrames)
{
    // An ID3v2 size of 00 00 02 01: 257 bytes of tag behind the header.
    const QByteArray tag = B("ID3\x03\0\0\0\0\x02\x01") + QByteArray(257, 'x');
    const auto tagged = scan(tag + frames(mpeg1Header, 4));
    EXPECT_EQ(tagged->ID3TagSize, 257);
    ASSERT_FALSE(tagged->FramePosition.empty());
    EXPECT_EQ(tagged->FramePosition[0], 267);

    // Three zero bytes before the first frame.
    const auto offset = scan(QByteArray(3, '\0') + frames(mpeg1Header, 4));
    EXPECT_EQ(offset->ID3TagSize, 0);
    EXPECT_EQ(offset->FramePosition[0], 3);
    EXPECT_TRUE(offset->Validated);
    EXPECT_DOUBLE_EQ(offset->DurationSeconds, 4 * 1152 / 44100.0);

    // A tag reaching past the end: no frame, not a number (0 by retrieval).
    const auto past = scan(B("ID3\x03\0\0\x7F\x7F\x7F\x7F") + frames(mpeg1Header, 2));
    EXPECT_TRUE(std::isnan(past->DurationSeconds));

    // MPEG-2.5 and free format are no frames.
    EXPECT_TRUE(scan(frames(mpeg25Header, 4))->FramePosition.empty());
    EXPECT_TRUE(scan(frames(freeFormat, 4))->FramePosition.empty());

    // Once valid, a frame of other channels is passed over byte by byte.
    const auto mixed = scan(frames(mpeg1Header, 3) + mpeg1Mono + QByteArray(413, '\0') + frames(mpeg1Header, 2));
    EXPECT_EQ(mixed->FramePosition.size(), 5u);
    EXPECT_EQ(mixed->MPEGChannels, 2);

    // Before that, a word whose next frame does not follow restarts the search
    // one byte on, keeping the discarded frame's samples.
    const auto broken = scan(mpeg1Header + QByteArray(100, '\x01') + frames(mpeg1Header, 3));
    EXPECT_EQ(broken->FramePosition.size(), 3u);
    EXPECT_EQ(broken->FramePosition[0], 104);
    EXPECT_EQ(broken->PCMDurationTotal, 4 * 1152);

    // Past the first MiB without a valid stream, the walk gives up.
    const auto late = scan(B("ID3\x03\0\0\0\x40\0\0") + QByteArray(1 << 20, 'x') + frames(mpeg1Header, 200));
    EXPECT_EQ(late->FramePosition.size(), 1u);
    EXPECT_DOUBLE_EQ(late->DurationSeconds, 1152 / 44100.0);

    EXPECT_TRUE(Mp3Tool::FrameSync(255, 224));
    EXPECT_FALSE(Mp3Tool::FrameSync(255, 223));
}

TEST_F(Durations, FrameBySample)
{
    Mp3Tool tool;
    tool.OpenFile(bytesFile(QStringLiteral("three.mp3"), frames(mpeg1Header, 3)));
    ASSERT_EQ(tool.FramePCMPosition, (std::vector<std::int64_t>{0, 1152, 2304}));
    ASSERT_TRUE(tool.Finished());
    const std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>> cases[] = {
        {1152, {0, 0}}, {1153, {1, 1152}}, {2305, {0, 2305}}};
    for (const auto& [sample, expected] : cases) {
        std::int64_t s = sample;
        EXPECT_EQ(tool.FindFrameByPCM(s), expected.first) << sample;
        EXPECT_EQ(s, expected.second) << sample;
    }
    EXPECT_EQ(tool.MPEGSamplesPerFrame(), 1152);
}
