// BPM detection: click tracks while decoding and through the batch exports,
// the window vote and the folding into the caller's range.

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "decode/conv.h"
#include "decode/dbpm.h"
#include "vorta.h"

namespace {

// The batch test adds its files in this order and compares result i with entry i.
const double kTempos[] = {100, 120, 128, 140};

std::string clickFile(double bpm)
{
    const std::string path = std::string(std::getenv("HOME")) + "/click" + std::to_string(static_cast<int>(bpm)) + ".wav";
    writeWav16(path, 44100, 1, clickTrack(bpm, 40, 44100));
    return path;
}

} // namespace

TEST(Bpm, ClickTracksAreDetectedWhileTheyDecode)
{
    ConversionThreadStandIn thread;
    for (double bpm : kTempos) {
        SCOPED_TRACE(bpm);
        convs* reader = openReader(clickFile(bpm), 0, 3, 1, 1, true);
        ASSERT_NE(reader, nullptr);
        EXPECT_NEAR(convs_getbpm(reader, false), bpm, 0.5);
        conv_delete(reader);
    }
}

TEST(Bpm, TheBatchFindsTheTempoOfNewAndOpenFiles)
{
    conv_module_clean(-1, nullptr); // no file of the test before
    ConversionThreadStandIn thread;
    // The 120 BPM file is open already, without analysis: the batch decodes
    // and analyses it itself.
    convs* open = openReader(clickFile(120), 0, 2);
    ASSERT_NE(open, nullptr);
    // Zero stands for no tempo yet; the check after the batch relies on this starting value.
    ASSERT_EQ(convs_getbpm(open, false), 0.0f);
    bbat* batch = bbat_new(4);
    // The range spans one octave, so each test tempo has a single reading in it: 100 would double
    // to 200 and 140 halve to 70, both outside.
    bbat_bpmsettings(batch, 80, 160);
    for (double bpm : kTempos) {
        convs* reader;
        if (bpm == 120) {
            // The batch gets a reader of its own on the open file, while open stays with the test
            // and is deleted at the end.
            reader = conv_refer(conv_refer2(open));
        } else {
            reader = conv_createInstance();
            int isNew = 0;
            conv_create(reader, clickFile(bpm).c_str(), 0, 0, &isNew, nullptr);
        }
        bbat_additem(batch, reader);
    }
    ASSERT_EQ(bbat_start(batch), 0);
    // A batch that gets stuck fails the assertion after the loop instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (bbat_posit(batch) < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(bbat_posit(batch), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(bbat_bpm(batch, i), kTempos[i], 0.5) << kTempos[i];
    EXPECT_EQ(convs_getbpm(open, false), 0.0f) << "the batch's own analysis leaves the file as it was";
    bbat_cancel(batch);
    conv_delete(open);
}

TEST(Bpm, ABatchTakesNoMoreReadersThanItsRoomAndStopsWhenDeleted)
{
    ConversionThreadStandIn thread;
    // Counts are compared with this starting value, so readers left by earlier tests don't matter.
    const int readers = debug_convs_get(0);
    bbat* batch = bbat_new(2);
    for (int i = 0; i < 3; ++i) {
        convs* reader = conv_createInstance();
        int isNew = 0;
        conv_create(reader, clickFile(100 + 10 * i).c_str(), 0, 0, &isNew, nullptr);
        // The batch takes over the reader even when it refuses it, so the caller must not delete
        // it afterwards.
        bbat_additem(batch, reader);
    }
    EXPECT_EQ(debug_convs_get(0), readers + 2) << "the third reader was refused and released";
    ASSERT_EQ(bbat_start(batch), 0);
    bbat_delete(batch); // waits for the thread; nothing runs on afterwards
    EXPECT_EQ(debug_convs_get(0), readers);
}

TEST(Bpm, SilenceHasNoTempoAndSlowClicksFoldToTheDoubleTempo)
{
    const int rate = 44100;
    dbpm* d = dbpm_create(rate, 18 * rate, 1);
    std::vector<int16_t> quiet(18 * rate, 0);
    dbpm_filter(d, quiet.data(), 0, 18 * rate);
    EXPECT_EQ(dbpm_complete(d), 0.0);
    // The detector is used again, so the silence must be cleared before the clicks go in.
    d->reset();
    auto clicks = clickTrack(60, 18, rate);
    dbpm_filter(d, clicks.data(), 0, 18 * rate);
    EXPECT_NEAR(dbpm_complete(d), 120.0, 0.5);
    dbpm_delete(d);
}

TEST(Bpm, WindowTemposAreFoldedIntoTheRangeAndVotedOn)
{
    dbpmmulti multi(44100, 18 * 44100, 1, 200 * 44100);
    multi.lowestBpm = 80;
    multi.highestBpm = 160;
    EXPECT_FLOAT_EQ(multi.fold(70), 140);
    // Halving three times would give 125, inside the range, yet so high a value is rejected rather
    // than folded.
    EXPECT_FLOAT_EQ(multi.fold(1000), 0);
    EXPECT_FLOAT_EQ(multi.fold(std::nan("")), 0);
    multi.lowestBpm = 100;
    multi.highestBpm = 130;
    // This range is narrower than an octave, so a folded tempo can still lie outside it.
    EXPECT_FLOAT_EQ(multi.fold(70), 70) << "doubled to 140, then halved back";

    EXPECT_EQ(multi.vote(120.0f), 0.0f);
    EXPECT_EQ(multi.vote(150.0f), 0.0f);
    EXPECT_EQ(multi.vote(120.4f), 0.0f);
    // The votes add up from call to call: 120.0, 120.4 and 119.6 agree while 150 stands alone, and
    // the answer is the latest vote, not the mean of 120.0.
    EXPECT_FLOAT_EQ(multi.vote(119.6f), 119.6f);

    dbpmmulti shortTrack(44100, 18 * 44100, 1, 60 * 44100);
    EXPECT_FLOAT_EQ(shortTrack.vote(123.0f), 123.0f) << "a track below 90 s answers its first tempo";
}
