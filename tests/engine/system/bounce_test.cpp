// Recording the output and bouncing offline, without a sound card: the
// recording's raw float file holds what was played; a bounce of an automix
// transition renders until the transition is done and hands over on the
// mix-out frame; a single export stops its deck at the export length; and
// the bounce controls never deadlock with conversion thread 0.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

constexpr int kBounceBlock = 8192;

// The interleaved stereo floats of a recording's file, past its 44-byte
// header, read directly (not through the normalising reader).
std::vector<float> rawRecording(convs* reader)
{
    std::vector<float> samples;
    const char* path = convs_getFilePtr(reader, 0);
    if (path == nullptr || path[0] == '\0')
        return samples;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr)
        return samples;
    std::fseek(f, 44, SEEK_SET);
    float buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, f)) > 0)
        samples.insert(samples.end(), buffer, buffer + n);
    std::fclose(f);
    return samples;
}

std::vector<float> leftOf(const std::vector<float>& interleaved)
{
    std::vector<float> left(interleaved.size() / 2);
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = interleaved[2 * i];
    return left;
}

// A system on no device with its engine threads, as the bounce needs them;
// a plain master bus.
SC* bounceSystem()
{
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, 512, kRate, 1, false,
                                nullptr);
    SoundSystem_SetMasterLevel(sc, 1);
    plainMaster(sc);
    return sc;
}

class Bounce : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(System_Init(), 0);
        setDeckGlobals();
    }
    void TearDown() override { System_Close(); }
};

struct BounceResult {
    std::vector<float> samples; // interleaved stereo
    int positionAfterBounce = 0;
};

// Deck A plays a 440 Hz tone; its fade-out starts at 10 s over 4 s and its
// mix-out point is 10 s. Deck B waits with a fade-in of 4 s on bFile.
BounceResult automixBounce(const std::string& aFile, const std::string& bFile)
{
    BounceResult result;
    Deck a = deckOnFile(aFile);
    Deck b = deckOnFile(bFile);
    EXPECT_NE(a.player, nullptr);
    EXPECT_NE(b.player, nullptr);
    if (a.player == nullptr || b.player == nullptr)
        return result;
    SC* sc = bounceSystem();
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetDeckStructure(sc, 1, b.player);
    SoundSystem_SetNowPlaying(sc, 0);
    SetAutomixProperties(a.player, 10 * kRate, 4 * kRate, -1, 0, 10 * kRate, 0, 0, 0, 0, 0);
    SetAutomixProperties(b.player, -1, 0, 4 * kRate, 0, -1, 0, 0, 0, 0, 0);
    BC_setfval(b.player, 2, 0);
    player_controls(a.player, 1, 0, 0, 0);

    SoundSystem_SetBounceMode(sc, true);
    EXPECT_TRUE(SC_IsBouncing(sc));
    EXPECT_TRUE(waitUntil([&] { return SoundSystem_TransitionDone(sc); }, 60));
    SoundSystem_SetBounceMode(sc, false);
    EXPECT_FALSE(SC_IsBouncing(sc));
    result.positionAfterBounce = SoundSystem_GetRecordPosition(sc);
    convs* recording = SoundSystem_RecordStop(sc);
    EXPECT_NE(recording, nullptr);
    if (recording != nullptr) {
        result.samples = rawRecording(recording);
        conv_delete(recording);
    }
    SoundSystem_Close(sc);
    SoundSystem_CloseEnd(sc);
    deleteDeck(a);
    deleteDeck(b);
    return result;
}

} // namespace

TEST_F(Bounce, AnAutomixBounceHandsOverOnTheMixOutFrame)
{
    // B's fade-in starts from silence: the impulse lies 10 ms into its file,
    // where the fade-in lets it through clearly.
    constexpr int kImpulse = 441;
    const std::string a = toneFile("bounce_a", 440, 20);
    const BounceResult withImpulse = automixBounce(a, toneFile("bounce_b", 660, 30, 0.5, kImpulse));
    const BounceResult reference = automixBounce(a, toneFile("bounce_b0", 660, 30, 0.5));

    // Whole bounce blocks until the transition is done: A's read position
    // 15000 frames past the end of its fade-out (14 s), which B's fade-in of
    // 4 s from 10 s reaches in the same block: 632400 frames, 78 blocks.
    const size_t frames = 78 * kBounceBlock;
    ASSERT_EQ(withImpulse.samples.size(), 2 * frames);
    ASSERT_EQ(reference.samples.size(), 2 * frames);
    // Switching the bounce off wrote everything to the file.
    EXPECT_EQ(withImpulse.positionAfterBounce, static_cast<int>(frames));

    float peak = 0;
    for (float x : withImpulse.samples) {
        ASSERT_EQ(x, x);
        peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LE(peak, 1.0f);

    // The two bounces differ only by B's impulse: B's file starts on the
    // mix-out frame.
    const std::vector<float> left = leftOf(withImpulse.samples);
    const std::vector<float> other = leftOf(reference.samples);
    size_t at = 0;
    double largest = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double d = std::fabs(left[i] - other[i]);
        if (d > largest) {
            largest = d;
            at = i;
        }
    }
    EXPECT_GT(largest, 0.0);
    EXPECT_NEAR(static_cast<double>(at), 10.0 * kRate + kImpulse, 1.0);

    // A at full level before its fade; no 440 Hz once it has ended (windows
    // of whole periods of both tones, so B's 660 Hz does not leak in).
    constexpr size_t kWindow = 8 * 2205;
    EXPECT_NEAR(toneLevel(left, 5 * kRate, 5 * kRate + kWindow, 440, kRate), 0.5, 0.02);
    const size_t after = 14 * kRate + 2205;
    EXPECT_LT(toneLevel(left, after, after + kWindow, 440, kRate), 1e-3);
    EXPECT_GT(toneLevel(left, after, after + kWindow, 660, kRate), 0.3);
}

// A single export of 10 s with a tail of 2 s: the deck stops once the
// recording passes 10 s, and the export is done after 12.2 s.
TEST_F(Bounce, ASingleExportStopsItsDeckAtTheExportLength)
{
    Deck a = deckOnFile(toneFile("export_a", 440, 30));
    ASSERT_NE(a.player, nullptr);
    SC* sc = bounceSystem();
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetNowPlaying(sc, 0);
    SC_setInt(sc, 12, 1, 0);
    SC_setf(sc, 1, 10);
    SC_setf(sc, 2, 2);
    SetAutomixProperties(a.player, 25 * kRate, kRate, -1, 0, -1, 0, 0, 0, 0, 0);
    player_controls(a.player, 1, 0, 0, 0);
    SoundSystem_SetBounceMode(sc, true);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_TransitionDone(sc); }, 60));
    SoundSystem_SetBounceMode(sc, false);
    convs* recording = SoundSystem_RecordStop(sc);
    ASSERT_NE(recording, nullptr);
    const std::vector<float> left = leftOf(rawRecording(recording));
    conv_delete(recording);

    // The first block whose start lies beyond 12.2 s of recording ends it.
    EXPECT_EQ(left.size(), 66u * kBounceBlock);
    EXPECT_EQ(a.player->bounceStop, 1);
    EXPECT_NEAR(rms(left, 9 * kRate, 10 * kRate), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_LT(rms(left, static_cast<size_t>(10.4 * kRate), 12 * kRate), 1e-4);

    SoundSystem_Close(sc);
    SoundSystem_CloseEnd(sc);
    deleteDeck(a);
}

// What the device received is, sample for sample, what the recording's file
// holds.
TEST_F(Bounce, TheOutputRecordingHoldsTheLevelThatWasPlayed)
{
    Deck a = deckOnFile(toneFile("record_a", 1000, 10));
    ASSERT_NE(a.player, nullptr);
    SC* sc = mixSystem();
    SoundSystem_SetMasterLevel(sc, 0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(sc->masterTarget), 0.125f);
    SoundSystem_SetMasterLevel(sc, 1.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(sc->masterTarget), 1.5f);
    SoundSystem_SetMasterLevel(sc, 0.64f);
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetNowPlaying(sc, 0);
    SoundSystem_SetCrossfaderLevel(sc, 0, true, 1);

    std::vector<float> device(2 * 512), played;
    auto blocks = [&](int n) {
        for (int k = 0; k < n; ++k) {
            for (int i = 0; i < 32 && a.player->fill(false); ++i) {
            }
            portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
            for (int i = 0; i < 512; ++i)
                played.push_back(device[2 * i]);
        }
    };
    // A recording that waits for sound takes none of the silence; a second
    // start begins it at once, a third one while it records is refused.
    ASSERT_TRUE(SoundSystem_RecordStart(sc, true, 0.5f));
    blocks(10);
    const size_t start = played.size();
    EXPECT_TRUE(SoundSystem_RecordStart(sc, true, 0.5f));
    blocks(10);
    EXPECT_FALSE(SoundSystem_RecordStart(sc, true, 0.5f));
    player_controls(a.player, 1, 0, 0, 0);
    blocks(200);
    convs* recording = SoundSystem_RecordStop(sc);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(SoundSystem_RecordStop(sc), nullptr);
    const std::vector<float> left = leftOf(rawRecording(recording));
    conv_delete(recording);

    // From the second start on the recording holds every frame played, at
    // the level played (0.5 x 0.64^1.5 = 0.256 once the ramps have settled).
    ASSERT_EQ(left.size(), played.size() - start);
    for (size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], played[start + i]) << "frame " << i;
    EXPECT_NEAR(toneLevel(left, left.size() - 44100, left.size(), 1000, kRate), 0.256, 0.005);

    endSystem(sc);
    deleteDeck(a);
}

// The bounce controls take the bounce lock before any other lock of the
// system, as conversion thread 0 does for its recorder flush: switching a
// bounce on and off again and again, at least 200 times and for at least
// three seconds, while the thread passes every 5 ms, never deadlocks. A
// round that does not end within 20 s is a deadlock; a slow machine only
// takes longer.
TEST_F(Bounce, TheBounceControlsNeverDeadlockWithTheConversionThread)
{
    SC* sc = bounceSystem();
    SC_setInt(sc, 3, 1, 0);
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread control([&] {
        for (int i = 0; !stop; ++i) {
            SoundSystem_SetBounceMode(sc, true);
            SoundSystem_LockBounce(sc, i % 2 == 0);
            SoundSystem_SetBounceMode(sc, false);
            if (convs* recording = SoundSystem_RecordStop(sc))
                conv_delete(recording);
            ++rounds;
        }
    });
    const auto began = std::chrono::steady_clock::now();
    for (int seen = -1; rounds < 200 || std::chrono::steady_clock::now() - began < std::chrono::seconds(3);) {
        seen = rounds;
        if (!waitUntil([&] { return rounds > seen; }, 20)) {
            ADD_FAILURE() << "deadlock after " << seen << " rounds";
            std::fflush(nullptr);
            std::_Exit(1);
        }
    }
    stop = true;
    control.join();
    EXPECT_GE(rounds.load(), 200);
    SoundSystem_Close(sc);
    SoundSystem_CloseEnd(sc);
}
