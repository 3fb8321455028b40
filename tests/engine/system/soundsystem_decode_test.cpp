// The sound system's conversion threads and recorders with real decoded
// files: waiting callers, the decode-ahead list, the layer recorders and the
// output recorder.

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "decode/conv.h"
#include "soundsystem_fixture.h"
#include "system/mic.h"

namespace {

// Decodes real WAV files through a running sound system and feeds recorders by calling the two
// audio callbacks by hand. The two decoding tests write a file, register their system with
// conv_module_setsys, open readers and let the conversion threads do the work. They clear that
// registration before the system ends, so that the module does not keep a pointer to it. The
// recorder test needs no stream: what it stores comes only from the blocks it passes in, so its
// frame counts are exact.
class SystemDecoding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(System_Init(), 0); }
    void TearDown() override { System_Close(); }

    // A 16-bit stereo WAV file of the given length (a quiet ramp).
    static std::string wav(const char* name, double seconds)
    {
        // HOME must be set: std::getenv returns null otherwise, and a std::string cannot be built
        // from null.
        std::string path = std::string(std::getenv("HOME")) + "/" + name;
        const int frames = static_cast<int>(seconds * 44100);
        std::vector<int16_t> samples(2 * static_cast<size_t>(frames));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(i % 2000);
        writeWav16(path, 44100, 2, samples);
        return path;
    }
};

// A system without a device whose conversion threads run.
SC* systemWithConversion()
{
    return SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, 512, 44100, 1, false,
                              nullptr);
}

} // namespace

TEST_F(SystemDecoding, ConversionThreadZeroServesAWaitingCaller)
{
    SC* sc = systemWithConversion();
    conv_module_setsys(sc);
    convs* reader = openReader(wav("whole.wav", 20), 0, 2);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(convs_done(reader)) << "mode 2 returns once the file is decoded to its end";
    EXPECT_EQ(convs_durationsamples(reader), 20 * 44100);
    conv_delete(reader);
    conv_module_setsys(nullptr);
    endSystem(sc);
}

TEST_F(SystemDecoding, TheDecodeAheadListIsDecodedInListOrder)
{
    SC* sc = systemWithConversion();
    conv_module_setsys(sc);
    SC_setInt(sc, 3, 0, 0); // fast conversion
    convs* first = openReader(wav("first.wav", 30), 0, 0);
    convs* second = openReader(wav("second.wav", 30), 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(convs_done(first)) << "mode 0 returns once the file is open";
    convThread* list = convthread_open();
    convs* items[2] = {first, second};
    convthread_setItems(list, items, 2);
    SC_SetConvThread(sc, list);
    // Each pass gives one step to the earliest listed file that still
    // decodes: the second file waits until the first is done.
    const float oneStep = 8192.0f / (30 * 44100);
    bool inOrder = true;
    EXPECT_TRUE(waitUntil([&] {
        // The second reader's progress is read before the first one's state. In the other order
        // the first could finish between the two reads, and a rightful step of the second would
        // count as out of order.
        float later = convs_progress(second);
        if (!convs_done(first) && later > oneStep + 1e-6f)
            inOrder = false;
        return convs_done(first);
    }, 20.0));
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(waitUntil([&] { return convs_done(second); }, 20.0));
    EXPECT_EQ(convs_durationsamples(second), 30 * 44100);
    // The list leaves the system before it is closed, and the readers are deleted last, when no
    // list names them.
    SC_SetConvThread(sc, nullptr);
    convthread_close(list);
    conv_delete(first);
    conv_delete(second);
    conv_module_setsys(nullptr);
    endSystem(sc);
}

TEST_F(SystemDecoding, RecordersGetTheInputAndTheOutputBlocks)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    convs* input = recCreate(44100, 2);
    convs* output = recCreate(44100, 2);
    convs* master = recCreate(44100, 2);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    SC_setRecorder(sc, 0, input, 0);
    SC_setRecorder(sc, 1, output, 1);
    EXPECT_FALSE(sc->mic->running) << "no input stream to start";
    sc->outputRecorder = master->decodedFile;

    // The input is recorded as it comes in, before the microphone gain.
    sc->mic->gain = 1.5;
    sc->mic->gainTarget = 0.5;
    std::vector<float> in(2 * 300, 0.1f);
    portAudioInputCallback(in.data(), nullptr, 300, nullptr, 0, sc);
    EXPECT_EQ(input->decodedFile->recStored, 300);
    // The last of the 300 frames must hold 0.1 x 3 x 1.5 = 0.45; the gain target of 0.5 has no
    // part in it, even at the end of the block.
    EXPECT_FLOAT_EQ(input->decodedFile->recRing[0][299], 0.1f * 3 * 1.5f);
    EXPECT_EQ(output->decodedFile->recStored, 0);

    std::vector<float> device(2 * 512);
    portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
    EXPECT_EQ(output->decodedFile->recStored, 512) << "a mode-1 recorder records the output";
    EXPECT_EQ(master->decodedFile->recStored, 512) << "the output recorder gets every delivered block";
    EXPECT_EQ(input->decodedFile->recStored, 300);

    SC_setRecorderStop(sc, 0);
    SC_setRecorderStop(sc, 1);
    EXPECT_EQ(sc->layerRecorders[0], nullptr);
    EXPECT_TRUE(input->decodedFile->finished) << "detaching finishes the recording";
    // All 300 stored frames have been written once the detaching call returns, so nothing waits in
    // the ring.
    EXPECT_EQ(input->decodedFile->recWritten, 300);
    // The system must let go of this file before the loop below deletes its reader.
    sc->outputRecorder = nullptr;
    endSystem(sc);
    for (convs* r : {input, output, master})
        conv_delete(r);
}
