// Decoded files and readers: decoding every format, sharing by name, reader
// positions, storage in RAM blocks and temporary files, the direct WAV kinds,
// the decode-ahead list and the failures.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "decode/conv.h"
#include "decode/filereadwrite.h"
#include "vorta.h"

namespace {

// XDG_DATA_HOME must be set before the tests run, since a std::string cannot be built from the
// null pointer getenv gives for an unset variable.
std::string dataFolder()
{
    return std::string(std::getenv("XDG_DATA_HOME")) + "/Zembrio";
}

// True for a folder as well as a file, since success of stat is the only thing looked at.
bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Gives -1 when stat fails, so that a missing file is not mistaken for an empty one.
long fileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// Every frame of a reader's file as planar floats of `channels` channels.
std::vector<std::vector<float>> readAll(convs* reader, int channels)
{
    // Reading starts at the reader's current position, so a caller that has read before must seek
    // to 0 first. The channel count set here stays on the reader afterwards.
    reader->outputChannels = channels;
    std::vector<std::vector<float>> out(static_cast<size_t>(channels));
    std::vector<float> a(4096), b(4096);
    // There are only two planes, so channels must be 1 or 2. Both are refilled from index 0 on
    // each pass, which is why the frames are appended to out before the next read.
    float* planar[2] = {a.data(), b.data()};
    for (;;) {
        int n = reader->read(planar, 0, 4096, 4096, true);
        if (n == 0)
            break;
        for (int c = 0; c < channels; ++c)
            out[static_cast<size_t>(c)].insert(out[static_cast<size_t>(c)].end(), planar[c], planar[c] + n);
    }
    return out;
}

// Letters, digits and the characters / . - _ stay as they are, and each other byte becomes a
// percent sign with two hex digits: "a #1" gives "a%20%231". The loop goes over unsigned char
// because isalnum needs a non-negative value and because a negative one would print more than two
// digits.
std::string percentEscaped(const std::string& path)
{
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            // Three characters and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

TEST(Decoding, EveryFormatDecodesToItsLengthChannelsAndPitch)
{
    ConversionThreadStandIn thread;
    const std::string dir = fixtureFolder();
    // A name that needs percent escapes in its URL.
    const std::string odd = dir + "/sine copy #1 %.flac";
    // The single quotes keep the shell from splitting the name at its spaces or reading # as a
    // comment. The fixture folder itself must therefore hold no single quote.
    ASSERT_EQ(std::system(("cp '" + dir + "/sine-48k.flac' '" + odd + "'").c_str()), 0);
    struct Case {
        std::string name;
        int rate;
        int channels;
        bool lossy;
    } cases[] = {
        {dir + "/sine-s16.wav", 44100, 1, false},
        {dir + "/sine-f32.wav", 44100, 2, false},
        {dir + "/sine.aiff", 44100, 2, false},
        {dir + "/sine-48k.flac", 48000, 2, false},
        {dir + "/sine.mp3", 44100, 2, true},
        {dir + "/sine.m4a", 44100, 2, true},
        {dir + "/sine.ogg", 44100, 2, true},
        {dir + "/sine-6ch.wav", 44100, 2, false},
        {"file://" + percentEscaped(odd), 48000, 2, false},
        {"file://localhost" + percentEscaped(dir + "/sine.ogg"), 44100, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        convs* reader = openReader(c.name);
        ASSERT_NE(reader, nullptr);
        EXPECT_TRUE(convs_done(reader));
        EXPECT_EQ(conv_getsamplerate(reader), c.rate);
        EXPECT_EQ(conv_getChannels(reader), c.channels);
        // The fixtures last 3 s, so 132300 frames at 44100 Hz and 144000 at 48000 Hz. The lossless
        // formats must hit this exactly, while the lossy ones may be off by 1 percent, 1323 frames
        // at 44100 Hz.
        const int expected = 3 * c.rate;
        const int frames = convs_durationsamples(reader);
        if (c.lossy)
            EXPECT_NEAR(frames, expected, expected / 100);
        else
            EXPECT_EQ(frames, expected);
        auto audio = readAll(reader, c.channels);
        EXPECT_EQ(static_cast<int>(audio[0].size()), frames);
        // The pitch is taken from 0.5 s to 2.5 s, which stays clear of both ends and still fits a
        // lossy file that came out 1 percent short.
        for (const auto& channel : audio)
            EXPECT_NEAR(measurePitch(channel.data() + c.rate / 2, 2 * c.rate, c.rate), 1000.0, 2.0);
        conv_delete(reader);
    }
}

TEST(Decoding, TwoReadersOfOnePathShareOneFileWithTheirOwnPositions)
{
    ConversionThreadStandIn thread;
    const std::string name = fixtureFolder() + "/sine.mp3";
    convs* first = openReader(name);
    ASSERT_NE(first, nullptr);
    convs* second = conv_createInstance();
    // Starts at -1 so that the 0 expected below can only have been written by conv_create, which
    // reports here that the name was already held.
    int isNew = -1;
    conv_create(second, name.c_str(), 0, 0, &isNew, nullptr);
    EXPECT_EQ(isNew, 0);
    // The reader to go on with is the one returned here, and it is null on failure.
    second = conv_create_finish(second, 2, 1);
    ASSERT_NE(second, nullptr);
    // The same econv serves both readers. Their slots must differ because a slot is the index of a
    // reader's own entry in readPositions.
    EXPECT_EQ(conv_refer2(first), conv_refer2(second));
    EXPECT_NE(first->slot, second->slot);

    auto whole = readAll(first, 1)[0];
    // readAll has left this reader at the end of the file.
    ASSERT_TRUE(convs_seek(first, 0));
    first->outputChannels = second->outputChannels = 1;
    std::vector<float> a(3000), b(3000);
    float* pa[1] = {a.data()};
    float* pb[1] = {b.data()};
    // The reads of the two readers alternate, 2000 and 1000 frames for one, 500 and 500 for the
    // other. With a shared position the second reader would begin at frame 2000 and the comparison
    // with whole would fail. The second argument is where in the plane the frames go, so the
    // second read of each reader continues its buffer.
    ASSERT_EQ(first->read(pa, 0, 2000, 3000, true), 2000);
    ASSERT_EQ(second->read(pb, 0, 500, 3000, true), 500);
    ASSERT_EQ(first->read(pa, 2000, 1000, 3000, true), 1000);
    ASSERT_EQ(second->read(pb, 500, 500, 3000, true), 500);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(a[static_cast<size_t>(i)], whole[static_cast<size_t>(i)]) << i;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(b[static_cast<size_t>(i)], whole[static_cast<size_t>(i)]) << i;
    conv_delete(first);
    conv_delete(second);
}

TEST(Decoding, ReadersMadeAfterOthersLeftGetSlotsOfTheirOwn)
{
    ConversionThreadStandIn thread;
    const std::string name = fixtureFolder() + "/sine-s16.wav";
    convs* a = openReader(name);
    convs* b = openReader(name);
    convs* c = openReader(name);
    ASSERT_TRUE(a && b && c);
    // This leaves a gap among the slots. If the three readers had slots 0, 1 and 2, a new slot
    // chosen by counting the two readers left would be 2 and clash with the one c holds.
    conv_delete(a);
    convs* d = openReader(name);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->slot, b->slot);
    EXPECT_NE(d->slot, c->slot);
    // Moving the new reader leaves the others where they were.
    econv* file = conv_refer2(b);
    // The three targets differ and lie within the 132300 frames of the file, so a seek that moved
    // a neighbour's entry would show in the positions below.
    ASSERT_TRUE(convs_seek(b, 1000));
    ASSERT_TRUE(convs_seek(c, 2000));
    ASSERT_TRUE(convs_seek(d, 50000));
    EXPECT_EQ(file->readPositions[b->slot], 1000);
    EXPECT_EQ(file->readPositions[c->slot], 2000);
    EXPECT_EQ(file->readPositions[d->slot], 50000);
    conv_delete(b);
    conv_delete(c);
    conv_delete(d);
}

TEST(Decoding, WithoutRamTheFramesGoToATemporaryFileThatCleanUpRemoves)
{
    // Files kept from earlier tests are dropped first. One already held under the same name would
    // be found again, with its frames still in RAM.
    conv_module_clean(-1, nullptr);
    // With an allowance of 0 no RAM block can be granted.
    conv_initRamMode(0, 44100);
    ConversionThreadStandIn thread;
    const std::string folder = dataFolder();
    // A leftover of an earlier run keeps its name and is never deleted.
    mkdir(folder.c_str(), 0777);
    { std::ofstream(folder + "/tempdata1") << "left behind"; }
    convs* reader = openReader(fixtureFolder() + "/sine.ogg");
    ASSERT_NE(reader, nullptr);
    // Copied into a string, because the name is needed after the reader has been deleted.
    const std::string temp = convs_getFilePtr(reader, 0);
    // Number 1 is taken by the leftover, so the first free one is 2. The second file below gets 3
    // because 2 is still in use.
    EXPECT_EQ(temp, folder + "/tempdata2");
    auto audio = readAll(reader, 2);
    // Two channels of two bytes each, so 4 bytes a frame and nothing else in the file: 132300
    // frames would take 529200 bytes.
    EXPECT_EQ(fileSize(temp), convs_durationsamples(reader) * 2L * 2L);
    EXPECT_NEAR(measurePitch(audio[1].data() + 22050, 88200, 44100), 1000.0, 2.0);
    convs* second = openReader(fixtureFolder() + "/sine-s16.wav");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(convs_getFilePtr(second, 0)), folder + "/tempdata3");

    conv_delete(reader);
    conv_delete(second);
    EXPECT_TRUE(exists(temp)) << "kept for a later reader of the same name";
    // Deleting the readers has only released the files. An age of -1 with a null name removes the
    // released files whatever their age, and their temporary files with them.
    conv_module_clean(-1, nullptr);
    EXPECT_FALSE(exists(temp));
    EXPECT_FALSE(exists(folder + "/tempdata3"));
    EXPECT_TRUE(exists(folder + "/tempdata1"));
    // The allowance is shared by the whole process, so it is put back for the tests that follow.
    conv_initRamMode(200u << 20, 44100);
}

TEST(Decoding, RamBlocksHoldTheFramesAndAreReusedByTheNextFile)
{
    conv_module_clean(-1, nullptr);
    conv_initRamMode(64u << 20, 441); // blocks of 26460 frames
    ConversionThreadStandIn thread;
    // Taken after the cleaning, so that the difference below counts the blocks of this file alone.
    const double before = ramPoolUsed();
    convs* reader = openReader(fixtureFolder() + "/sine-f32.wav");
    ASSERT_NE(reader, nullptr);
    econv* file = conv_refer2(reader);
    ASSERT_TRUE(file->usesRam);
    EXPECT_EQ(convs_getFilePtr(reader, 0), std::string());
    // 132300 / 26460 is exactly 5, so the last block is full too.
    EXPECT_EQ(file->ramBlocks->blockCount, 5); // 132300 frames
    const double used = ramPoolUsed();
    // A stored frame is two 16-bit samples, 4 bytes, which makes 529200 bytes for the five blocks.
    EXPECT_EQ(used - before, 5.0 * 26460 * 4);
    // Frame k x B is the first frame of block k.
    int16_t frame[2];
    // Frame 52920 is the first of block 2. Reading it by number and looking it up in the block
    // directly must give the same sample.
    ASSERT_EQ(file->ramBlocks->read(frame, 2 * 26460, 1), 1);
    EXPECT_EQ(frame[0], file->ramBlocks->blocks[2][0]);
    // Frame numbers run from 0 to 132299, so this asks for the first one past the end, which is
    // also past the last block.
    EXPECT_EQ(file->ramBlocks->read(frame, 132300, 1), 0) << "nothing beyond the stored frames";
    auto audio = readAll(reader, 2);
    EXPECT_EQ(audio[0].size(), 132300u);
    EXPECT_NEAR(measurePitch(audio[0].data() + 22050, 88200, 44100), 1000.0, 2.0);
    conv_delete(reader);
    // The file goes, but its blocks stay in the pool as idle ones. The next file has the same
    // length and needs five blocks again, so the pool must not grow.
    conv_module_clean(-1, nullptr);

    convs* next = openReader(fixtureFolder() + "/sine.aiff");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(conv_refer2(next)->usesRam);
    EXPECT_EQ(ramPoolUsed(), used) << "the idle blocks were taken again";
    conv_delete(next);
    conv_module_clean(-1, nullptr);
    conv_initRamMode(200u << 20, 44100);
}

// A 16-bit WAV file whose header announces fewer frames than it holds, copied
// to RAM: the grant made for the announced length must grow, or the frames
// move to a temporary file; none is written over.
TEST(Decoding, FramesBeyondAnUnderestimatedRamGrantAreKept)
{
    const std::string path = std::string(std::getenv("HOME")) + "/short-header.wav";
    std::vector<int16_t> samples(150000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(i % 30011);
    writeWav16(path, 44100, 1, samples);
    { // the header announces 30000 frames
        FILE* f = fopen(path.c_str(), "r+b");
        uint32_t size = 60000;
        // Byte 40 holds the size of the data chunk in a plain 44-byte WAV header. 60000 bytes of
        // mono 16-bit samples are 30000 frames.
        fseek(f, 40, SEEK_SET);
        fwrite(&size, 4, 1, f);
        fclose(f);
    }
    // With this setting on, the 16-bit WAV is copied to storage instead of being read in place. It
    // holds for the whole process and is turned off again after the loop.
    SetConverterSetting(0, 1);
    struct Case {
        const char* what;
        unsigned allowance;
        bool inRam;
    } cases[] = {{"more blocks", 16u << 20, true}, {"moved to a file", 2 * 26460 * 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conv_freeRamMode(); // no idle blocks from the case before
        conv_initRamMode(c.allowance, 441);
        convs* reader = conv_createInstance();
        conv_setParamInt(reader, 0, 1);
        int isNew = 0;
        conv_create(reader, path.c_str(), kConvShortWav, 0, &isNew, nullptr);
        econv* file = conv_refer2(reader);
        // No conversion thread runs in this test, so it does the decoding steps itself. A step of
        // 0 frames opens the file and makes the grant for the announced length.
        file->write(0);
        ASSERT_EQ(file->state, 2);
        ASSERT_TRUE(file->usesRam);
        EXPECT_EQ(file->ramBlocks->blockCount, 2);
        // 1 means that there is more to decode. The move out of RAM has to happen within these
        // steps.
        while (file->write(kConvStep) == 1) {
        }
        EXPECT_EQ(static_cast<bool>(file->usesRam), c.inRam);
        // After decoding, the length is the number of frames found and no longer the 30000 of the
        // header.
        ASSERT_EQ(convs_durationsamples(reader), 150000);
        std::vector<int16_t> back(150000);
        ASSERT_EQ(convs_readtobuffer(reader, back.data(), 150000, 1), 150000);
        EXPECT_EQ(back, samples);
        conv_delete(reader);
    }
    SetConverterSetting(0, 0);
    conv_initRamMode(200u << 20, 44100);
}

TEST(Decoding, UncompressedWavKindsAndSilenceAreReadDirectly)
{
    ConversionThreadStandIn thread;
    const std::string home = std::getenv("HOME");
    std::vector<int16_t> stereo(2 * 20000);
    std::vector<float> mono(20000);
    for (int i = 0; i < 20000; ++i) {
        stereo[2 * static_cast<size_t>(i)] = static_cast<int16_t>(i);
        // The channels differ in sign and size, so an average can be told from either channel
        // alone: frame 1000 holds 1000 and -500.
        stereo[2 * static_cast<size_t>(i) + 1] = static_cast<int16_t>(-i / 2);
        // The values stay below 0.5, so scaling them by 32767 further down cannot leave the 16-bit
        // range.
        mono[static_cast<size_t>(i)] = static_cast<float>(i) / 40000.0f;
    }
    writeWav16(home + "/stereo16.wav", 44100, 2, stereo);
    writeWavFloat(home + "/monofloat.wav", 22050, 1, mono);

    convs* s16 = conv_createInstance();
    int isNew = 0;
    conv_create(s16, (home + "/stereo16.wav").c_str(), kConvShortWav, 0, &isNew, nullptr);
    conv_refer2(s16)->write(0);
    EXPECT_EQ(convs_durationsamples(s16), 20000) << "readable before any decoding";
    auto averaged = readAll(s16, 1)[0];
    ASSERT_EQ(averaged.size(), 20000u);
    // (1000 - 500) / 2 is 250, which becomes 250 / 32767 as a float.
    EXPECT_FLOAT_EQ(averaged[1000], (1000.0f - 500.0f) * 0.5f / 32767.0f);

    convs* f32 = conv_createInstance();
    conv_create(f32, (home + "/monofloat.wav").c_str(), kConvFloatWav, 0, &isNew, nullptr);
    conv_refer2(f32)->write(0);
    EXPECT_EQ(conv_getsamplerate(f32), 22050);
    auto both = readAll(f32, 2);
    ASSERT_EQ(both[1].size(), 20000u);
    // The comparison is exact because float samples pass through without any scaling, and a mono
    // source is copied to both planes.
    EXPECT_EQ(both[0][12345], mono[12345]);
    EXPECT_EQ(both[1][12345], mono[12345]);
    // 16-bit reads longer than one step, mono to stereo.
    ASSERT_TRUE(convs_seek(f32, 0));
    std::vector<int16_t> wide(2 * 20000);
    ASSERT_EQ(convs_readtobuffer(f32, wide.data(), 20000, 2), 20000);
    // Frames 8191 and 8192 lie on either side of the first step boundary, where a slip between two
    // steps would show. The other two are the ends of the file.
    for (int i : {0, 8191, 8192, 19999}) {
        EXPECT_EQ(wide[2 * static_cast<size_t>(i)], static_cast<int16_t>(mono[static_cast<size_t>(i)] * 32767.0f)) << i;
        EXPECT_EQ(wide[2 * static_cast<size_t>(i) + 1], wide[2 * static_cast<size_t>(i)]) << i;
    }

    convs* quiet = conv_createInstance();
    double seconds = 2.5;
    // For this kind the last argument points to the length in seconds: 2.5 s at 44100 Hz are
    // 110250 frames.
    conv_create(quiet, "silence", kConvSilence, 0, &isNew, &seconds);
    ASSERT_NE(quiet = conv_create_finish(quiet, 0, 1), nullptr) << "silence is ready at once";
    EXPECT_TRUE(convs_done(quiet));
    EXPECT_EQ(convs_durationsamples(quiet), 110250);
    auto zeros = readAll(quiet, 2);
    ASSERT_EQ(zeros[0].size(), 110250u);
    EXPECT_EQ(*std::max_element(zeros[0].begin(), zeros[0].end()), 0.0f);
    conv_delete(s16);
    conv_delete(f32);
    conv_delete(quiet);
}

TEST(Decoding, ReadersWaitForFramesStillBeingDecoded)
{
    // There is no conversion thread here, so frames appear only when the test calls write, and
    // each count below is exact.
    convs* reader = conv_createInstance();
    conv_setParamInt(reader, 0, 1);
    int isNew = 0;
    const std::string name = fixtureFolder() + "/sine-48k.flac";
    conv_create(reader, name.c_str(), 0, 0, &isNew, nullptr);
    econv* file = conv_refer2(reader);
    EXPECT_EQ(file->write(0), 0) << "opens only";
    ASSERT_EQ(file->state, 2);
    EXPECT_EQ(file->framesDecoded, 0);
    reader->outputChannels = 2;
    std::vector<float> l(10000), r(10000);
    float* planar[2] = {l.data(), r.data()};
    // Reading ahead of the decoder gives 0 frames and marks the file as starved. It is not taken
    // for the end of the file.
    EXPECT_EQ(reader->read(planar, 0, 100, 10000, false), 0);
    EXPECT_EQ(file->starved, 1);
    EXPECT_EQ(file->write(kConvStep), 1);
    EXPECT_EQ(reader->read(planar, 0, 8000, 10000, false), 8000);
    EXPECT_EQ(file->starved, 0);
    // One step has decoded 8192 frames and 8000 of them are gone, so a request for 8000 gets the
    // 192 that are left.
    EXPECT_EQ(reader->read(planar, 0, 8000, 10000, false), 192);
    // A refused seek must leave the position alone, here at 8000 + 192 = 8192.
    EXPECT_FALSE(convs_seek(reader, 100000)) << "not decoded yet";
    EXPECT_EQ(file->readPositions[reader->slot], 8192);
    while (file->write(kConvStep) == 1) {
        EXPECT_FALSE(reader->eof());
    }
    EXPECT_TRUE(convs_done(reader));
    // The file has 3 x 48000 = 144000 frames. From 10 before the end a request for 100 gets 10,
    // and only then does eof hold.
    ASSERT_TRUE(convs_seek(reader, 144000 - 10));
    EXPECT_EQ(reader->read(planar, 0, 100, 10000, false), 10);
    EXPECT_TRUE(reader->eof());
    conv_delete(reader);
}

TEST(Decoding, TheDecodeAheadListDecodesItsFilesInOrder)
{
    // Files already decoded by other tests would leave the list nothing to do.
    conv_module_clean(-1, nullptr);
    const std::string dir = fixtureFolder();
    convs* readers[2] = {};
    for (int i = 0; i < 2; ++i) {
        readers[i] = conv_createInstance();
        conv_setParamInt(readers[i], 0, 1);
        int isNew = 0;
        conv_create(readers[i], (dir + (i == 0 ? "/sine.m4a" : "/sine.aiff")).c_str(), 0, 0, &isNew, nullptr);
    }
    convThread* list = convthread_open();
    convthread_setItems(list, readers, 2);
    econv* first = conv_refer2(readers[0]);
    econv* second = conv_refer2(readers[1]);
    int served;
    // serve returns the index of the reader it worked for. While that is 0 the second file must
    // not have a single frame, and the call that ends the loop is the first one spent on index 1.
    while ((served = list->serve(0)) == 0)
        EXPECT_EQ(second->framesDecoded, 0);
    EXPECT_TRUE(first->finished);
    EXPECT_EQ(served, 1);
    while (list->serve(0) == 1) {
    }
    EXPECT_TRUE(second->finished);
    EXPECT_EQ(list->serve(0), -1) << "nothing left to decode";
    convthread_close(list);
    conv_delete(readers[0]);
    conv_delete(readers[1]);
}

TEST(Decoding, WaitingModesReturnWhenTheirStepIsDone)
{
    const std::string name = fixtureFolder() + "/sine.mp3";
    EXPECT_EQ(openReader(name, 0, 2), nullptr) << "without a conversion thread nothing opens";
    // An earlier test may have left this file fully decoded, and mode 0 would then find it done.
    conv_module_clean(-1, nullptr);
    ConversionThreadStandIn thread;
    convs* opened = openReader(name, 0, 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(convs_done(opened)) << "mode 0: open and first frames";
    EXPECT_GT(conv_refer2(opened)->framesDecoded, 0);
    conv_delete(opened);
    // Mode 2 has to start from nothing as well, or it would find the frames that mode 0 has
    // already decoded.
    conv_module_clean(-1, nullptr);
    convs* decoded = openReader(name, 0, 2);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(convs_done(decoded));
    EXPECT_FLOAT_EQ(convs_progress(decoded), 1.0f);
    conv_delete(decoded);
}

TEST(Decoding, DetachingTheSoundSystemReleasesAWaitingCaller)
{
    conv_module_clean(-1, nullptr);
    // Only the address is used, as a sound system pointer that is not null.
    static int idleSystem = 0;
    conv_module_setsys(reinterpret_cast<SC*>(&idleSystem)); // whose threads never serve
    const std::string name = fixtureFolder() + "/sine.ogg";
    std::atomic<bool> returned{false};
    // A value other than null, so that the null expected at the end must come from the call.
    convs* result = reinterpret_cast<convs*>(1);
    std::thread caller([&] {
        result = openReader(name, 0, 2);
        returned = true;
    });
    // Gives the caller time to start waiting. If the thread is slower than this, the check below
    // still holds, since returned is false until the call ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(returned);
    // This has to come before the join, which would otherwise wait for a caller that nothing
    // releases.
    conv_module_setsys(nullptr);
    // The join also makes the plain pointer result readable here without a race.
    caller.join();
    EXPECT_EQ(result, nullptr) << "the file was not opened";
}

TEST(Decoding, FilesThatCannotBeReadFailCleanly)
{
    conv_module_clean(-1, nullptr); // names would find the files of other tests
    ConversionThreadStandIn thread;
    // A failed open must give its reader back, so the count has to be the same after the loop.
    const int readersBefore = debug_convs_get(0);
    const std::string dir = fixtureFolder();
    { std::ofstream(std::string(std::getenv("HOME")) + "/text.mp3") << "not audio at all"; }
    struct Case {
        std::string name;
        int kind;
    } cases[] = {
        {dir + "/missing.flac", 0},
        {std::string(std::getenv("HOME")) + "/text.mp3", 0},
        {"http://localhost/sine.mp3", 0},
        {"file://otherhost" + dir + "/sine.mp3", 0},
        {dir + "/sine.mp3", 4},
        {dir + "/missing.wav", kConvShortWav},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openReader(c.name, c.kind), nullptr);
        // Stays -1 only if a failing duration query leaves the rate untouched.
        int rate = -1;
        EXPECT_EQ(conv_createduration(c.name.c_str(), c.kind, &rate), 0.0f);
        EXPECT_EQ(rate, -1);
        // A name that failed must not stay behind as an entry, or a later open would find it.
        EXPECT_EQ(conv_module_isUsed(c.name.c_str()), 0);
    }
    EXPECT_EQ(debug_convs_get(0), readersBefore);
    int rate = 0;
    EXPECT_NEAR(conv_createduration((dir + "/sine-48k.flac").c_str(), 0, &rate), 3.0f, 1e-4);
    EXPECT_EQ(rate, 48000);
}

TEST(Decoding, CleaningRemovesFilesReleasedLongEnoughAgo)
{
    ConversionThreadStandIn thread;
    const std::string dir = fixtureFolder();
    convs* recent = openReader(dir + "/sine-s16.wav");
    convs* old = openReader(dir + "/sine.aiff");
    ASSERT_TRUE(recent && old);
    // The files outlive their readers until they are cleaned, but they can only be reached through
    // a reader, so both pointers are fetched before the deletes.
    econv* oldFile = conv_refer2(old);
    econv* recentFile = conv_refer2(recent);
    conv_delete(recent);
    conv_delete(old);
    // Moving the release times back replaces real waiting. 120 s are 2 minutes and fall short of
    // the limit of 3, while 240 s are 4 minutes and exceed it.
    recentFile->lastReleased -= 120;
    oldFile->lastReleased -= 240;
    conv_module_clean(3, nullptr);
    EXPECT_EQ(conv_module_isUsed((dir + "/sine-s16.wav").c_str()), 1);
    EXPECT_EQ(conv_module_isUsed((dir + "/sine.aiff").c_str()), 0);
    // With a name given, -1 removes that file at once although it is younger than the limit.
    conv_module_clean(-1, (dir + "/sine-s16.wav").c_str());
    EXPECT_EQ(conv_module_isUsed((dir + "/sine-s16.wav").c_str()), 0);
}

TEST(Decoding, TheAutomaticGainFollowsTheLoudestWindowOnceDecoded)
{
    convs* reader = conv_createInstance();
    conv_setParamInt(reader, 0, 1);
    int isNew = 0;
    conv_create(reader, (fixtureFolder() + "/sine-s16.wav").c_str(), 0, 0, &isNew, nullptr);
    // With one frame to a window the level is the loudest single sample, not a mean over the sine,
    // which would be lower and give a larger gain.
    convs_settings(reader, 0, 1, 0.0);   // a window of one frame
    convs_settings(reader, 1, 0, 1.0);   // full weight
    econv* file = conv_refer2(reader);
    file->write(kConvStep);
    EXPECT_EQ(reader->autogain_get(), 1.0f) << "less than a minute decoded";
    while (file->write(kConvStep) == 1) {
    }
    // The sine's peak is 1/8 of full scale.
    EXPECT_NEAR(reader->autogain_get(), 8.0f, 0.01f);
    conv_delete(reader);
}

// A reader that streams while a conversion thread decodes ahead gets the
// same frames as one reading the finished file, whether the frames are in
// RAM blocks or share a temporary file with the writer.
TEST(Decoding, ReadingWhileDecodingDeliversTheFramesOfTheFinishedFile)
{
    const std::string name = fixtureFolder() + "/sine.m4a";
    for (unsigned allowance : {200u << 20, 0u}) {
        SCOPED_TRACE(allowance);
        // The second pass must decode again under its own allowance, so the file of the first pass
        // is dropped.
        conv_module_clean(-1, nullptr);
        conv_initRamMode(allowance, 44100);
        convs* reader = conv_createInstance();
        conv_setParamInt(reader, 0, 1);
        int isNew = 0;
        conv_create(reader, name.c_str(), 0, 0, &isNew, nullptr);
        convThread* list = convthread_open();
        convthread_setItems(list, &reader, 1);
        std::vector<float> streamed;
        {
            ConversionThreadStandIn thread(list);
            reader->outputChannels = 1;
            std::vector<float> ring(1024);
            float* planar[1] = {ring.data()};
            // The loop ends on eof and not on a read of 0 frames, since 0 also occurs when the
            // reader has caught up with the decoder. Stopping there would cut the stream short.
            while (!reader->eof()) {
                int n = reader->read(planar, 0, 1000, 1024, false);
                streamed.insert(streamed.end(), ring.begin(), ring.begin() + n);
            }
        }
        convthread_close(list);
        ASSERT_TRUE(convs_seek(reader, 0));
        auto whole = readAll(reader, 1)[0];
        EXPECT_EQ(streamed.size(), whole.size());
        EXPECT_TRUE(streamed == whole);
        conv_delete(reader);
    }
    conv_initRamMode(200u << 20, 44100);
}

// A source that announces no length (a FLAC written through a pipe, a WAV
// cut to its header) reports 0, as an unknown length, through every length
// query until its decoding ends; it still decodes all its frames, and then
// reports what it delivered.
TEST(Decoding, AFileWithoutAnAnnouncedLengthReportsNoneUntilItsEnd)
{
    conv_module_clean(-1, nullptr);
    ConversionThreadStandIn thread;
    const std::string dir = fixtureFolder();
    const std::string cutWav = dir + "/cut-to-header.wav";
    writeWav16(cutWav, 44100, 1, std::vector<int16_t>(44100, 1000));
    // Only the 44 header bytes remain. The header still speaks of 44100 samples, but there are
    // none, so 0 frames are expected.
    ASSERT_EQ(truncate(cutWav.c_str(), 44), 0);
    struct Case {
        std::string name;
        int rate;
        int frames;
    } cases[] = {
        {dir + "/sine-nolength.flac", 48000, 3 * 48000},
        {cutWav, 44100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int rate = 0;
        EXPECT_EQ(conv_createduration(c.name.c_str(), 0, &rate), 0.0f) << "before opening";
        convs* reader = openReader(c.name, 0, 0); // opened, first frames decoded
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(conv_getsamplerate(reader), c.rate);
        // The WAV without samples may already be done after the first step, and these checks hold
        // only while decoding is still under way.
        if (!convs_done(reader)) {
            EXPECT_EQ(convs_durationsamples(reader), 0);
            EXPECT_EQ(convs_duration(reader), 0.0f);
            EXPECT_EQ(conv_getduration(reader), 0.0f);
            EXPECT_EQ(conv_createduration(c.name.c_str(), 0, &rate), 0.0f) << "while decoding";
        }
        std::vector<short> block(4096 * 2);
        int delivered = 0;
        // Reading to the end also waits for the decoding to end, so the length is known in the
        // checks after it.
        for (int n; (n = convs_readtobuffer(reader, block.data(), 4096, 2)) > 0;)
            delivered += n;
        EXPECT_EQ(delivered, c.frames);
        EXPECT_TRUE(convs_done(reader));
        EXPECT_EQ(convs_durationsamples(reader), c.frames);
        EXPECT_FLOAT_EQ(convs_duration(reader), static_cast<float>(c.frames) / c.rate);
        EXPECT_FLOAT_EQ(conv_createduration(c.name.c_str(), 0, &rate), static_cast<float>(c.frames) / c.rate);
        conv_delete(reader);
    }
}
