// Source cache files in "SamplerData": the header a load writes, a
// recording's form without a title, the overview of a short source, and
// files left by an interrupted load or cut short, opened without reading
// past their end.
#include "tests/ui/sampler/samplertestkit.h"

#include "ui/sampler/samplerdatafile.h"
#include "ui/sampler/samplersourcefile.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace {

// The tests here work on the raw bytes of files in the sampler's data folder: either the editor
// writes a file and its layout is checked, or writeFile builds one and the editor opens it.
class SamplerCache : public samplertest::Fixture {
protected:
    // A file that can't be opened gives an empty array, so callers check the size before they read
    // at an offset.
    QByteArray bytesOf(const QString& name)
    {
        const Ref<BinaryStream> in = BinaryStream::Open(*sampmo::dataFolder()->Child(name));
        return in ? in->Read(in->Length()) : QByteArray();
    }
    // Copied rather than cast because offsets such as 97 are not aligned for a 32-bit read. There
    // is no bounds check: offset + 4 must lie within the array.
    static qint32 int32At(const QByteArray& b, int offset)
    {
        qint32 v = 0;
        std::memcpy(&v, b.constData() + offset, 4);
        return v;
    }
    // A file of the header, a path, optionally the marker and a title, and
    // the frames and overview given.
    void writeFile(const QString& name, const sampmo::SourceFileHeader& h, bool withTitle, const QByteArray& rest)
    {
        const Ref<BinaryStream> out = BinaryStream::Create(*sampmo::dataFolder()->Child(name), true);
        // Set before the header is written, so that its integers come out in this order.
        out->SetLittleEndian(true);
        sampmo::writeSourceHeader(*out, h, withTitle);
        out->Write(rest);
        // Closed here because the tests open the same file by name right afterwards.
        out->Close();
    }
};

TEST_F(SamplerCache, ALoadWritesTheHeaderPathMarkerTitleFramesAndOverview)
{
    const Ref<plit> entry = samplerkit::tone("cached.wav", 10);
    ASSERT_TRUE(entry);
    view().LoadFile(entry, 1, 0, nullptr);
    const QString name = sampler->CacheName(0);
    EXPECT_EQ(name, QStringLiteral("mainsample1_0.zirw"));
    const QByteArray file = bytesOf(name);
    // The fixed part of the header is 97 bytes, followed by the path's length at 97 and its text
    // at 101. A shorter file must stop the test before those offsets are read.
    ASSERT_GT(file.size(), 97);
    EXPECT_EQ(file.left(4), QByteArray("ZNSM"));
    const std::int64_t frames = 10 * samplertest::kRate;
    EXPECT_EQ(int32At(file, 4), frames);
    // One overview value stands for 80 frames.
    EXPECT_EQ(int32At(file, 8), frames / 80);
    EXPECT_EQ(int32At(file, 12), samplertest::kRate);
    EXPECT_EQ(int32At(file, 20), frames) << "the whole 10 s";
    const QByteArray path = entry->Path().toUtf8();
    EXPECT_EQ(int32At(file, 97), path.size());
    EXPECT_EQ(file.mid(101, path.size()), path);
    qint16 marker = 0;
    std::memcpy(&marker, file.constData() + 101 + path.size(), 2);
    EXPECT_EQ(marker, 5924);
    const int title = int32At(file, 103 + int(path.size()));
    // With a path of 20 bytes and a title of 6, the marker is at 121, the title's length at 123,
    // its text at 127 and the first frame at 133.
    const qint64 dataStart = 107 + path.size() + title;
    // A frame takes 4 bytes and an overview value is a 4-byte float. The exact size also shows
    // that nothing follows the overview.
    EXPECT_EQ(file.size(), dataStart + 4 * frames + 4 * (frames / 80));
    // The overview's largest value is 1.
    const auto* overview = reinterpret_cast<const float*>(file.constData() + dataStart + 4 * frames);
    EXPECT_FLOAT_EQ(*std::max_element(overview, overview + frames / 80), 1.0f);
    EXPECT_EQ(view().SourceName, entry->Title(0));
}

TEST_F(SamplerCache, ARecordingWithoutASoundSystemIsAFileOfNoFramesNamedMicrophone)
{
    view().StartRecording();
    EXPECT_TRUE(view().IsRecording);
    EXPECT_EQ(view().SourceName, QStringLiteral("Mic Recording"));
    // At 48000 frames a second this would be 48000 * 240 / 80 + 1 = 144001 values, or 576004
    // bytes.
    EXPECT_EQ(view().SourceWaveformData->Size(), 4 * (amo::OutputSampleRate * 240 / 80 + 1))
        << "room for 240 s at the output rate";
    view().StopRecording();
    EXPECT_FALSE(view().IsRecording);
    const QByteArray file = bytesOf(sampler->CacheName(0));
    ASSERT_EQ(file.size(), 97 + 4 + 10) << "no marker, no title";
    EXPECT_EQ(file.mid(101, 10), QByteArray("Microphone"));
    // Once stopped, the source is named by the path text in the file, no longer by the name shown
    // while recording.
    EXPECT_EQ(view().SourceName, QStringLiteral("Microphone"));
    EXPECT_EQ(view().SourceLength(), 0);
}

TEST_F(SamplerCache, HeaderFormsOpenAsWhatTheFileHolds)
{
    // The fields frames and overview are what the header claims; openFrames and openOverview are
    // what the opened source must report.
    struct Case {
        const char* what;
        std::int64_t frames, overview;
        bool withTitle;
        QByteArray rest;
        std::int64_t openFrames, openOverview;
        const char* name;
    };
    // A recording whose first left sample is 5924 and whose next four bytes
    // read as a title length that fits.
    QByteArray tricky;
    for (int f = 0; f < 80; ++f) {
        // The right sample 3 and the next frame's left sample 0 together read as the 32-bit number
        // 3, a believable title length. The marker value alone therefore can't prove that a title
        // follows.
        const qint16 frame[2] = {qint16(f == 0 ? 5924 : 0), qint16(f == 0 ? 3 : 0)};
        tricky.append(reinterpret_cast<const char*>(frame), 4);
    }
    const float one = 1.0f;
    tricky.append(reinterpret_cast<const char*>(&one), 4);
    // In the cut file the header claims 1000 frames, but the 40 bytes left hold only 10, and
    // nothing remains for the overview. The interrupted load claims 0 frames, so its 4000 bytes
    // count for nothing.
    const Case cases[] = {
        {"79 frames", 79, 0, true, QByteArray(79 * 4, '\1'), 79, 0, "tone"},
        {"an interrupted load", 0, 0, true, QByteArray(4000, '\1'), 0, 0, "tone"},
        {"a cut file", 1000, 100, true, QByteArray(40, '\1'), 10, 0, "tone"},
        {"a recording starting with 5924", 80, 1, false, tricky, 80, 1, "Microphone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sampmo::SourceFileHeader h;
        h.frames = c.frames;
        h.overview = c.overview;
        h.rate = samplertest::kRate;
        h.clipLength = c.frames;
        h.path = c.withTitle ? QStringLiteral("/nowhere/tone.wav") : QStringLiteral("Microphone");
        h.title = QStringLiteral("tone");
        writeFile(QStringLiteral("case.zirw"), h, c.withTitle, c.rest);
        ASSERT_TRUE(view().LoadSample(QString(), QStringLiteral("case.zirw")));
        EXPECT_EQ(view().SourceLength(), c.openFrames);
        EXPECT_EQ(view().SourceWaveformData->Size(), 4 * c.openOverview);
        EXPECT_EQ(view().SourceName, QLatin1String(c.name));
        // A source without frames may give no clip, so the length is checked only when there is
        // one.
        if (const Ref<SamplerClipClass> clip = view().GetClip())
            EXPECT_LE(clip->data->Size(), 4 * c.openFrames);
    }
    // Another magic is no source.
    writeFile(QStringLiteral("case.zirw"), {}, false, {});
    {
        const Ref<BinaryStream> io = BinaryStream::Open(*sampmo::dataFolder()->Child(QStringLiteral("case.zirw")), true);
        // Overwrites just the first four bytes, leaving the rest of the header as
        // writeSourceHeader made it.
        io->Write(QByteArray("ZIRW"));
        io->Close();
    }
    EXPECT_FALSE(view().LoadSample(QString(), QStringLiteral("case.zirw")));
}

TEST_F(SamplerCache, ASilentSourcesOverviewIsZero)
{
    platform::MemoryBlock block(8);
    auto* v = reinterpret_cast<float*>(block.Data());
    v[0] = v[1] = 0;
    // Dividing by a peak of zero would turn both values into NaN, which equals nothing, so the two
    // checks below would fail.
    sampmo::normaliseOverview(block, 2, 0);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[1], 0.0f);
}

} // namespace
