// The recording store: frames from the audio side reach the float file
// unchanged, the ring never wraps over frames not yet written, recordings
// read back normalised, track marks and the length limit.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decode/conv.h"
#include "decode/dispresample.h"
#include "vorta.h"

namespace {

// Planar blocks of a known signal: sample f of channel c.
float known(int f, int c)
{
    // Channel 0 goes above 1 so that normalising has a visible effect. The value depends on f and
    // c alone, so a test can compute it again and compare exactly.
    return static_cast<float>(std::sin(f * 0.001 + c)) * (c == 0 ? 1.5f : 0.25f);
}

void store(econv* rec, int from, int count)
{
    std::vector<float> l(static_cast<size_t>(count)), r(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        l[static_cast<size_t>(i)] = known(from + i, 0);
        r[static_cast<size_t>(i)] = known(from + i, 1);
    }
    float* planar[2] = {l.data(), r.data()};
    // The vectors end with this call, so frames found in the file later show that recstore took
    // its own copy.
    rec->recstore(planar, count, 0);
}

// A file that cannot be opened gives an empty vector, which the callers notice through their size
// check.
std::vector<char> fileBytes(const std::string& path)
{
    std::vector<char> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return bytes;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    return bytes;
}

econv* newRecording(int channels = 2)
{
    econv* rec = econv::newRecorder(44100, channels);
    // known() starts at 0 on channel 0. A mono recording would lose frames 0 to 4, since 1.5 *
    // sin(0.005) is the first value above the 0.007 threshold, and every frame number would be
    // shifted.
    if (rec != nullptr)
        rec->skipLeadingSilence = false;
    return rec;
}

} // namespace

TEST(Recording, KnownBlocksReachTheFloatFileUnchanged)
{
    econv* rec = newRecording();
    ASSERT_NE(rec, nullptr);
    // This must be a copy, because the path is used again after the recording has been destroyed.
    const std::string path = rec->tempFileRef;
    EXPECT_EQ(path, std::string(std::getenv("XDG_DATA_HOME")) + "/Zembrio/rectempdata1");
    const int total = 50000;
    for (int at = 0; at < total; at += 512) {
        store(rec, at, std::min(512, total - at));
        rec->rectofile(false); // moves whole pieces of 8192 frames only
    }
    // 50000 frames are six pieces of 8192 plus 848. The remaining 848 wait in the ring until
    // recStopFinish writes them.
    EXPECT_EQ(rec->recWritten, 6 * 8192);
    rec->recStopFinish();
    EXPECT_TRUE(rec->finished);
    EXPECT_EQ(rec->recWritten, total);

    auto bytes = fileBytes(path);
    // A 44-byte header, then two channels of 4-byte floats: 44 + 50000 * 8 = 400044 bytes.
    ASSERT_EQ(bytes.size(), 44u + static_cast<size_t>(total) * 2 * 4);
    for (int i = 0; i < 44; ++i)
        ASSERT_EQ(bytes[static_cast<size_t>(i)], 0) << "room for the WAV header";
    const auto* frames = reinterpret_cast<const float*>(bytes.data() + 44);
    for (int f = 0; f < total; ++f)
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ(frames[2 * f + c], known(f, c)) << f;

    // Readers get the recording normalised to its peak.
    convs* reader = conv_refer(rec);
    reader->outputChannels = 2;
    std::vector<float> l(8192), r(8192);
    float* planar[2] = {l.data(), r.data()};
    float loudest = 0;
    int n;
    // Each read overwrites the start of the same buffers, so the peak is gathered piece by piece
    // until read returns 0.
    while ((n = reader->read(planar, 0, 8192, 8192, false)) > 0)
        for (int i = 0; i < n; ++i)
            loudest = std::max({loudest, std::abs(l[static_cast<size_t>(i)]), std::abs(r[static_cast<size_t>(i)])});
    // The stored signal peaks at about 1.5 on channel 0 (near frame 1571), so readers get it
    // divided by that, while the file keeps the raw values compared above.
    EXPECT_FLOAT_EQ(loudest, 1.0f);
    EXPECT_NEAR(convs_recDuration(reader), total / 44100.0, 1e-9);
    conv_delete(reader); // the last reader destroys the recording and its file
    EXPECT_EQ(fopen(path.c_str(), "rb"), nullptr);
}

TEST(Recording, AKeptFileSurvivesItsRecording)
{
    econv* rec = newRecording(1);
    ASSERT_NE(rec, nullptr);
    store(rec, 0, 1000);
    rec->recStopFinish();
    convs* reader = conv_refer(rec);
    const std::string path = convs_getFilePtr(reader, 1);
    // After this call the file outlives the recording. Seeking still reports success, but a read
    // gives no frames.
    convs_closeFileHandleTemp(reader, 0);
    reader->outputChannels = 1;
    std::vector<float> out(100);
    float* planar[1] = {out.data()};
    EXPECT_TRUE(convs_seek(reader, 0));
    EXPECT_EQ(reader->read(planar, 0, 100, 100, false), 0) << "the file is the application's now";
    conv_delete(reader);
    EXPECT_EQ(fileBytes(path).size(), 44u + 1000u * 4);
    // The recording no longer deletes the file, so the test has to, or it would stay in the data
    // directory.
    std::remove(path.c_str());
}

TEST(Recording, TheRingNeverWrapsOverFramesNotYetWritten)
{
    econv* rec = newRecording();
    ASSERT_NE(rec, nullptr);
    // The writer does not run: the ring takes one ring of frames, no more.
    for (int at = 0; at < kRecRingFrames + 3000; at += 500)
        store(rec, at, 500);
    EXPECT_EQ(rec->recStored, kRecRingFrames);
    // The sum comes out exactly only while kRecRingFrames is a multiple of 500, the block size.
    // Otherwise the last block would reach past the loop's bound and add to the dropped frames.
    EXPECT_EQ(rec->recDropped, 3000);
    rec->recStopFinish();
    auto bytes = fileBytes(rec->tempFileRef);
    ASSERT_EQ(bytes.size(), 44u + static_cast<size_t>(kRecRingFrames) * 8);
    const auto* frames = reinterpret_cast<const float*>(bytes.data() + 44);
    // 999 and 1000 lie on either side of a block border, and the last index is the final frame
    // accepted. Frame 0 would differ if the dropped blocks had wrapped over the start.
    for (int f : {0, 1, 999, 1000, 100000, kRecRingFrames - 1})
        EXPECT_EQ(frames[2 * f], known(f, 0)) << f;
    // Once written, the ring has room again.
    store(rec, 0, 500);
    // recStored is a running total and not a position in the ring, so it goes on past the ring's
    // size.
    EXPECT_EQ(rec->recStored, kRecRingFrames + 500);
    // No reader was made here, so the recording is deleted directly and not through conv_delete.
    delete rec;
}

TEST(Recording, TheLongestRecordingFitsAWavHeader)
{
    // The stereo float data and the header stay below 4 GiB.
    EXPECT_LT(static_cast<uint64_t>(recmaxlength) * 2 * 4 + 44, 1ull << 32);
    // Three hours are 476,280,000 frames. The header check above allows at most 536,870,906, so
    // the limit has to stay between the two.
    EXPECT_GE(recmaxlength, 3 * 3600 * 44100) << "at least three hours at 44.1 kHz";
}

TEST(Recording, ARecordingIsReadWhileItGrows)
{
    econv* rec = newRecording();
    ASSERT_NE(rec, nullptr);
    convs* reader = conv_refer(rec);
    reader->outputChannels = 2;
    std::vector<float> l(20000), r(20000);
    float* planar[2] = {l.data(), r.data()};
    store(rec, 0, 10000);
    // With true the unfinished piece is written too. With false only the first 8192 of the 10000
    // frames would reach the file.
    rec->rectofile(true);
    ASSERT_EQ(reader->read(planar, 0, 8192, 20000, false), 8192);
    // A short read means that no more is there yet, not that the recording has ended: the same
    // reader goes on once more frames are written.
    ASSERT_EQ(reader->read(planar, 8192, 8192, 20000, false), 10000 - 8192);
    store(rec, 10000, 5000);
    rec->rectofile(true);
    ASSERT_EQ(reader->read(planar, 10000, 8192, 20000, false), 5000);
    // The signal reaches its peak within the first 10000 frames, so the later block does not raise
    // it noticeably and one scale fits all three reads.
    const float scale = static_cast<float>(1.0 / rec->peakLevel);
    // The frames on both sides of the joins at 8192 and 10000 would show a gap or a repeat between
    // reads.
    for (int f : {0, 8191, 8192, 9999, 10000, 14999})
        EXPECT_FLOAT_EQ(l[static_cast<size_t>(f)], known(f, 0) * scale) << f;
    conv_delete(reader);
}

TEST(Recording, PeaksAboveFiveGrowSlowly)
{
    econv* rec = newRecording(1);
    ASSERT_NE(rec, nullptr);
    std::vector<float> block(100, 1.0f);
    float* planar[1] = {block.data()};
    rec->recstore(planar, 100, 0);
    rec->rectofile(true);
    EXPECT_DOUBLE_EQ(rec->peakLevel, 1.0);
    // Assigning the same number of samples does not reallocate, so the pointer in `planar` stays
    // valid.
    block.assign(100, 8.0f);
    rec->recstore(planar, 100, 0);
    rec->rectofile(true);
    // Each sample above 5 raises the peak by only 0.00005, so 100 samples at 8 take it from 1 to
    // 1.005. A short click thus hardly lowers the rest of the recording when it is normalised.
    EXPECT_NEAR(rec->peakLevel, 1.0 + 100 * 0.00005, 1e-9);
    delete rec;

    rec = newRecording(1);
    block.assign(100, 3.0f);
    rec->recstore(planar, 100, 0);
    rec->rectofile(true);
    EXPECT_DOUBLE_EQ(rec->peakLevel, 3.0) << "below 5 the peak follows at once";
    delete rec;
}

TEST(Recording, LeadingSilenceIsSkippedAndTracksAreMarked)
{
    // Made without newRecording, which would turn off the skipping tested here.
    econv* rec = econv::newRecorder(44100, 2);
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(rec->skipLeadingSilence);
    std::vector<float> l(1000, 0.0f), r(1000, 0.0f);
    float* planar[2] = {l.data(), r.data()};
    convs* reader = conv_refer(rec);
    rec->recstore(planar, 1000, 0);
    // While nothing is stored there is no place for a first track, so the call adds none. The same
    // call below succeeds once sound has arrived.
    rec->recchecknofirsttrack(7);
    EXPECT_EQ(rec->recStored, 0);
    EXPECT_EQ(convs_rec_getnumtracks(reader), 0);
    // One channel above the threshold is enough. Sound starts at frame 600 of 1000, which leaves
    // 400 frames to store.
    r[600] = 0.01f;
    rec->recstore(planar, 1000, 0);
    rec->recchecknofirsttrack(7);
    EXPECT_EQ(rec->recStored, 400) << "from the first sample above 0.007";
    EXPECT_EQ(convs_rec_getnumtracks(reader), 1);
    EXPECT_EQ(convs_rec_trackposition(reader, 0), 0);
    EXPECT_EQ(convs_rec_trackhandle(reader, 0), 7);
    rec->recaddtrack(250, 9);
    // The offset is added to the frames stored so far: 400 + 250 = 650.
    EXPECT_EQ(convs_rec_trackposition(reader, 1), 650);
    EXPECT_EQ(convs_rec_trackhandle(reader, 1), 9);
    // More marks than the table holds. The surplus is dropped, and the count stops at
    // kRecTrackMarks.
    for (int i = 0; i < 600; ++i)
        rec->recaddtrack(0, i);
    EXPECT_EQ(convs_rec_getnumtracks(reader), kRecTrackMarks);
    EXPECT_EQ(convs_rec_trackposition(reader, kRecTrackMarks), 0) << "outside the marks";
    // Paused, the recording ignores the block although it contains the same sound as before.
    rec->recPaused = 1;
    rec->recstore(planar, 1000, 0);
    EXPECT_EQ(rec->recStored, 400);
    conv_delete(reader);
}

TEST(Recording, TheOverviewFollowsTheRecordingAndEndsWithIt)
{
    econv* rec = newRecording(1);
    ASSERT_NE(rec, nullptr);
    // The overview belongs to the recording, so this pointer must not be used after the delete
    // below.
    dispresample* overview = rec->mdispresamplemain();
    ASSERT_NE(overview, nullptr);
    const int startCapacity = overview->capacityPoints();
    std::vector<float> block(44100, 0.5f);
    float* planar[1] = {block.data()};
    for (int s = 0; s < 4; ++s) {
        rec->recstore(planar, 44100, 0);
        rec->rectofile(true);
    }
    // Four seconds are 176400 frames, exactly 2205 points of 80 frames, so no unfinished point
    // blurs the count.
    EXPECT_EQ(overview->points(), static_cast<int>(4 * 44100 / 80));
    EXPECT_NEAR(overview->point(10), 80 * 0.5f, 1e-3);
    rec->recStopFinish();
    // Finishing trims the capacity to what was recorded, 2205 points, however much room was there
    // before.
    EXPECT_LE(overview->capacityPoints(), startCapacity);
    EXPECT_EQ(overview->capacityPoints(), static_cast<int>(std::ceil(4 * 44100 / 80.0)));
    delete rec;
}
