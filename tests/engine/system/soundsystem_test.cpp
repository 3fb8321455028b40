// The sound system without a real-time device: life cycle when no format is
// usable, settings by number, delivery into the device's channels, the
// pre-render ring, auto-sleep, sleep and wake, slots and simple sounds.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "composition/compvocoder.h"
#include "deck/player.h"
#include "effects/mbandlim.h"
#include "soundsystem_fixture.h"
#include "system/pplasetting.h"
#include "system/slowloud.h"

namespace {

// Drives the sound system from the test's own thread, mostly without a stream: a test sets the
// system's fields, calls the audio callback or output() and checks a plain buffer. With buffered
// at 0 a callback renders its block itself. Otherwise the buses serve as a ring, and the frames
// between framesRead and framesWritten are delivered. Tests about threads use a device index past
// the listed devices, or start the pre-render thread by hand. A system has to be ended before the
// fixture closes the engine.
class SoundSystem : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(System_Init(), 0); }
    void TearDown() override { System_Close(); }
};

// Calls the stream callback as PortAudio would, without input, time or status flags. The result
// follows PortAudio: 0 continues the stream and 1 completes it.
int callback(SC* sc, float* device, unsigned long frames)
{
    return portAudioCallback(nullptr, device, frames, nullptr, 0, sc);
}

} // namespace

TEST_F(SoundSystem, WithoutAUsableFormatItNeverWorksAndStillEndsEveryThread)
{
    // The ids are kept, not just their number, so that a thread which ends in the meantime cannot
    // hide a new one.
    const std::set<long> before = taskIds();
    // A device that does not exist, and the default rate: every fallback is
    // tried and refused.
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 4, 0, 2, false, false, 512, -1, 1, false,
                                nullptr);
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(tasksStartedSince(before), 5) << "fill, pre-render and three conversion threads";
    EXPECT_NE(SoundSystem_DriverStart(sc), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(SoundSystem_GetWorks(sc));
    EXPECT_EQ(SC_getOrate(sc), 48000) << "the last rate tried";
    EXPECT_EQ(SoundSystem_GetOutputChannels(sc), 2) << "the two-channel fallback was tried";
    // This is 0 although no callback has ever run; it turns to 1 through SoundSystem_Close. With
    // no stream to wait for, the next lines can check it at once instead of polling.
    EXPECT_EQ(SC_notAskingForOutput(sc), 0);
    EXPECT_EQ(SoundSystem_Close(sc), 0);
    EXPECT_EQ(SC_notAskingForOutput(sc), 1);
    EXPECT_EQ(SoundSystem_CloseEnd(sc), 0);
    // No wait is needed: the five threads have ended by the time SoundSystem_CloseEnd returns.
    EXPECT_EQ(tasksStartedSince(before), 0);
}

TEST_F(SoundSystem, ABufferedTargetIsAFractionOfTheRateInWholeChunks)
{
    struct Case { int rate, value, value2, before, target; bool buffered; };
    // A chunk is 256 frames. 2205 / 256 is 8.6, so 8 chunks or 2048 frames remain; 28800 / 256 is
    // 112.5, which gives 112 x 256 = 28672.
    const Case cases[] = {
        {44100, 1, 0, 0, 2048, true},      // 2205 rounded down to 256 frames
        {48000, 8, 1, 0, 38400, true},     // shortened: 0.8 s
        {48000, 7, 1, 0, 28672, true},     // 0.6 s = 28800, rounded down
        {48000, 5, 1, 0, 11776, true},     // max(4800, 36000 / 3) rounded down
        {48000, 2, 1, 0, 4608, true},      // value2 only shortens values above 3
        {44100, 9, 0, 1000, 768, true},    // unknown value: the old target, rounded
        {44100, 0, 0, 1000, 1000, false},  // off
    };
    for (const Case& c : cases) {
        // Each case gets a new system, because an unknown value works on the old target and would
        // otherwise depend on the case before it.
        SC* sc = systemWithoutStream(2, 0, -1, false, false, c.rate);
        sc->target = c.before;
        SC_setInt(sc, 15, c.value, c.value2);
        EXPECT_EQ(sc->target, c.target) << c.value << "/" << c.value2;
        EXPECT_EQ(sc->buffered != 0, c.buffered) << c.value;
        if (c.buffered) {
            // The low mark lies one chunk below the target, so 2048 gives 1792, and it does not go
            // below zero.
            EXPECT_EQ(sc->lowMark, std::max(0, c.target - 256));
        }
        endSystem(sc);
    }
}

TEST_F(SoundSystem, IntegerFloatAndPointerSettings)
{
    SC* sc = systemWithoutStream(2, 0, -1);

    // Setting 3 drives two fields that do not follow from each other: 0 is fast with a 20 ms
    // sleep, 1 is slow with 5 ms, and 7, an unknown value, is slow with 20 ms.
    SC_setInt(sc, 3, 0, 0);
    EXPECT_TRUE(sc->fastConversion);
    EXPECT_EQ(sc->conversionSleepNs, 20'000'000);
    SC_setInt(sc, 3, 1, 0);
    EXPECT_FALSE(sc->fastConversion);
    EXPECT_EQ(sc->conversionSleepNs, 5'000'000);
    SC_setInt(sc, 3, 7, 0);
    EXPECT_FALSE(sc->fastConversion);
    EXPECT_EQ(sc->conversionSleepNs, 20'000'000);

    SC_setInt(sc, 2, 1, 0);
    EXPECT_TRUE(sc->fullSpeedBackground);
    EXPECT_EQ(SC_getInt(sc, 0, 0), 0) << "last decoded entry";
    SC_setInt(sc, 2, 2, 0);
    EXPECT_FALSE(sc->fullSpeedBackground);

    SC_setInt(sc, 6, 3, 0);
    EXPECT_EQ(sc->slowDownDivisor, 3);
    // Setting the divisor also restarts the count.
    EXPECT_EQ(sc->slowDownCounter, 0);

    struct Stored { int number; const Relaxed<int>* member; };
    // The table points into this system, so it must not be used after endSystem. The value 2 shows
    // that the number itself is stored, since a flag would turn it into 1.
    const Stored stored[] = {{0, &sc->mixMode}, {4, &sc->setting4}, {7, &sc->setting7},
                             {12, &sc->setting12}, {13, &sc->setting13}, {16, &sc->micInPass},
                             {17, &sc->inputLimiter}};
    for (const Stored& s : stored) {
        SC_setInt(sc, s.number, 2, 0);
        EXPECT_EQ(*s.member, 2) << "setting " << s.number;
    }
    // The setting becomes a flag, so a number such as 5 counts as on.
    SC_setInt(sc, 10, 5, 0);
    EXPECT_TRUE(sc->headphoneToMain);
    SC_setInt(sc, 14, 0, 0);
    for (slowLoud* leveller : sc->levellers)
        EXPECT_FALSE(leveller->enabled);
    SC_setInt(sc, 14, 2, 0);
    for (slowLoud* leveller : sc->levellers)
        EXPECT_TRUE(leveller->enabled);
    SC_setInt(sc, 8, 700, 0);
    SC_setInt(sc, 9, 3000, 0);
    // Both master limiters must follow, not just the first.
    for (mbandlim* limiter : sc->masterMultiband) {
        EXPECT_EQ(limiter->lowCrossover, 700);
        EXPECT_EQ(limiter->highCrossover, 3000);
    }
    SC_setInt(sc, 99, 1, 1); // unknown: nothing

    SC_setf(sc, 0, 0.5f);
    for (mbandlim* limiter : sc->masterMultiband)
        EXPECT_EQ(limiter->outputLevel, 0.5f);
    SC_setf(sc, 1, 3.0f);
    SC_setf(sc, 2, 4.0f);
    EXPECT_EQ(sc->floatSetting1, 3.0f);
    EXPECT_EQ(sc->floatSetting2, 4.0f);

    compVocoder* vocoder = compVocoder_create();
    EXPECT_EQ(SC_setPtr(sc, 0, 0, vocoder), 0);
    EXPECT_EQ(sc->vocoder, vocoder);
    SC_setPtr(sc, 1, 0, nullptr);
    EXPECT_EQ(sc->vocoder, vocoder) << "kind 1 leaves the vocoder";
    // The system holds only a pointer to the vocoder, so it is taken out before the vocoder is
    // deleted.
    SC_setPtr(sc, 0, 0, nullptr);
    compVocoder_delete(vocoder);
    EXPECT_EQ(SC_getPtr(sc, 0), sc->masterMultiband[0]);
    EXPECT_EQ(SC_getPtr(sc, 1), sc->masterMultiband[1]);
    EXPECT_EQ(SC_getPtr(sc, 2), nullptr);
    endSystem(sc);
}

TEST_F(SoundSystem, APlayerPutIntoASlotGetsTheSlotsSettingsBlock)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    pplaSetting block;
    // The block is set while the slot is still empty. The slot keeps it and passes it to the
    // player that arrives later.
    SC_setpplaSetting(sc, 15, &block);
    SC_setpplaSetting(sc, 40, &block); // outside the table: ignored
    BC* player = player_create(0, 44100, 44100, false, false, false, 0);
    sc->setPlayer(15, player);
    EXPECT_EQ(player->slotSettings, &block);
    EXPECT_EQ(sc->mixSlots[15], player);
    EXPECT_EQ(sc->fillSlots[15], player);
    // The pass renders the slot table (the player, without a file, renders
    // silence).
    std::vector<float> device(512 * 2);
    EXPECT_EQ(callback(sc, device.data(), 512), 0);
    // Emptying the slot must come before player_delete, or the slot tables would keep a pointer to
    // a deleted player.
    sc->setPlayer(15, nullptr);
    EXPECT_EQ(sc->fillSlots[15], nullptr);
    player_delete(player);
    endSystem(sc);
}

TEST_F(SoundSystem, BusesGoToTheirDeviceChannels)
{
    // The four levels and their mixes, 0.375 for main and -0.4375 for cue, all differ, so a
    // swapped channel shows. They are exact binary fractions, which allows comparing floats for
    // equality.
    constexpr float mainL = 0.25f, mainR = 0.5f, cueL = -0.125f, cueR = -0.75f;
    // The order matters: each name is an index into the values array further down.
    enum Source { Zero, MainL, MainR, CueL, CueR, MainMix, CueMix };
    struct Case {
        const char* name;
        int device, main, cue;
        bool split, mono;
        std::vector<Source> channels;
    };
    // In the row with the pair past the end, main starts at channel 3 of 0 to 3. Its left side
    // lands there, and its right side would fall on the next frame's first sample, so it has to be
    // dropped.
    const Case cases[] = {
        {"four channels", 4, 0, 2, false, false, {MainL, MainR, CueL, CueR}},
        {"four channels, pairs swapped", 4, 2, 0, false, false, {CueL, CueR, MainL, MainR}},
        {"four channels, mono buses", 4, 0, 2, false, true, {MainL, MainL, CueL, CueL}},
        {"four channels, no main pair", 4, -1, 2, false, false, {Zero, Zero, CueL, CueR}},
        {"four channels, pair past the end", 4, 3, -1, false, false, {Zero, Zero, Zero, MainL}},
        {"split", 2, 0, 0, true, false, {MainMix, CueMix}},
        {"split, mono buses", 2, 0, 0, true, true, {MainL, CueL}},
        {"main only", 2, 0, -1, false, false, {MainL, MainR}},
        {"headphones only", 2, -1, 0, false, false, {CueL, CueR}},
        {"mono main", 2, 0, -1, false, true, {MainL, MainL}},
        {"nothing assigned", 2, -1, -1, false, false, {Zero, Zero}},
    };
    constexpr int frames = 64;
    for (const Case& c : cases) {
        SC* sc = systemWithoutStream(c.device, c.main, c.cue, c.split, c.mono);
        // Buffered delivery copies the buses out without running the pass.
        sc->buffered = 1;
        // A channel of -1 means that the bus has no place on the device.
        sc->mainAssigned = c.main != -1;
        sc->cueAssigned = c.cue != -1;
        for (int i = 0; i < frames; ++i) {
            sc->mainBus[0][i] = mainL;
            sc->headphoneBus[0][i] = cueL;
            // A mono system has no second bus: its pointer is null and must not be written
            // through.
            if (!c.mono) {
                sc->mainBus[1][i] = mainR;
                sc->headphoneBus[1][i] = cueR;
            }
        }
        // A guard frame before and after the block.
        std::vector<float> buffer((frames + 2) * c.device, 9.0f);
        // With 4 channels the buffer holds 66 x 4 = 264 samples: the block is 4 to 259, and the
        // guards are 0 to 3 and 260 to 263.
        float* device = buffer.data() + c.device;
        std::fill(device, device + frames * c.device, 0.0f);
        sc->output(device, frames);
        const float values[] = {0, mainL, mainR, cueL, cueR, (mainL + mainR) / 2, (cueL + cueR) / 2};
        for (int ch = 0; ch < c.device; ++ch) {
            EXPECT_EQ(device[ch], values[c.channels[ch]]) << c.name << ", channel " << ch;
            // The last frame is checked too, which catches a wrong step from frame to frame that
            // the first one cannot show.
            EXPECT_EQ(device[(frames - 1) * c.device + ch], values[c.channels[ch]]) << c.name;
            EXPECT_EQ(buffer[ch], 9.0f) << c.name << ": written before the block";
            EXPECT_EQ(buffer[(frames + 1) * c.device + ch], 9.0f) << c.name << ": written past the block";
        }
        endSystem(sc);
    }
}

TEST_F(SoundSystem, DeliveredSamplesAreClippedAndNotANumberIsSilenced)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    sc->buffered = 1;
    sc->mainAssigned = true;
    // Interleaved, so frame 0 is 1.5 and -3 and frame 1 is NAN and 0.5. NAN needs its own
    // handling, because it compares false with both limits and clipping by comparison would leave
    // it in place.
    const float in[4] = {1.5f, -3.0f, NAN, 0.5f};
    for (int i = 0; i < 2; ++i) {
        sc->mainBus[0][i] = in[2 * i];
        sc->mainBus[1][i] = in[2 * i + 1];
    }
    float device[4] = {};
    sc->output(device, 2);
    EXPECT_EQ(device[0], 1.0f);
    EXPECT_EQ(device[1], -1.0f);
    EXPECT_EQ(device[2], 0.0f);
    EXPECT_EQ(device[3], 0.5f);
    endSystem(sc);
}

TEST_F(SoundSystem, ThePrerenderRingIsDeliveredAcrossItsEnd)
{
    for (int channels : {2, 4}) {
        SC* sc = systemWithoutStream(channels, 0, channels == 4 ? 2 : -1);
        sc->buffered = 1;
        sc->mainAssigned = true;
        sc->cueAssigned = channels == 4;
        const int ring = sc->ringLength;
        ASSERT_EQ(ring, 2 * 44100);
        for (int c = 0; c < 2; ++c) {
            // The last 100 frames of the ring and its first 412 make up one block of 512, with a
            // level for each part.
            std::fill(sc->mainBus[c] + ring - 100, sc->mainBus[c] + ring, 0.5f);
            std::fill(sc->mainBus[c], sc->mainBus[c] + 412, 0.25f);
        }
        std::vector<float> device(512 * channels);

        // Fewer frames ready than asked: silence, nothing consumed.
        sc->framesRead = ring - 100;
        // 200 frames are ready here, from 88100 to 88300, and the callback asks for 512.
        sc->framesWritten = ring + 100;
        EXPECT_EQ(callback(sc, device.data(), 512), 0);
        EXPECT_EQ(sc->framesRead, ring - 100);
        for (float x : device)
            ASSERT_EQ(x, 0.0f);

        // Both counters run on past the ring's length, and only the place in the bus wraps. Now
        // 88612 - 88100 = 512 frames are ready; the read starts at 88100, and frame 88200 is found
        // at index 0.
        sc->framesWritten = ring + 412;
        EXPECT_EQ(callback(sc, device.data(), 512), 0);
        EXPECT_EQ(sc->framesRead, ring + 412);
        for (int r = 0; r < 512; ++r) {
            float expected = r < 100 ? 0.5f : 0.25f;
            ASSERT_EQ(device[r * channels], expected) << channels << " channels, frame " << r;
            ASSERT_EQ(device[r * channels + 1], expected) << channels << " channels, frame " << r;
        }
        EXPECT_EQ(sc->dspb_latencyDuring(), 0) << "the ring is empty again";
        endSystem(sc);
    }
}

TEST_F(SoundSystem, FifteenSecondsOfSilenceSendTheSystemToSleep)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    std::vector<float> device(512 * 2);
    // Setting 11 takes the sleep state: 2 watches for silence, 1 is asleep and 0 is awake.
    SC_setInt(sc, 11, 2, 0);
    EXPECT_EQ(SC_getInt(sc, 1, 0), 2);
    // 15 s at 44100 Hz are 661500 frames: 1291 blocks stay below, 1292 pass.
    for (int i = 0; i < 1291; ++i)
        ASSERT_EQ(callback(sc, device.data(), 512), 0);
    EXPECT_EQ(SC_getInt(sc, 1, 0), 2);
    // This block brings the silence from 660992 to 661504 frames, past the 661500. It still
    // returns 0, and only the call after it completes the stream.
    EXPECT_EQ(callback(sc, device.data(), 512), 0);
    EXPECT_EQ(SC_getInt(sc, 1, 0), 1);
    EXPECT_EQ(callback(sc, device.data(), 512), 1) << "an asleep system completes its stream";

    // A louder sample before the 15 s stops the watch and keeps it awake.
    SC_setInt(sc, 11, 2, 0);
    sc->buffered = 1;
    sc->mainAssigned = true;
    sc->framesRead = 0;
    // A whole block has to be ready, or the callback would deliver silence and the loud sample
    // below would not count.
    sc->framesWritten = 512;
    sc->mainBus[0][300] = 0.01f;
    EXPECT_EQ(callback(sc, device.data(), 512), 0);
    // -1 means that the watch is off.
    EXPECT_EQ(sc->silenceWatch, -1);
    EXPECT_EQ(SC_getInt(sc, 1, 0), 0);
    endSystem(sc);
}

TEST_F(SoundSystem, SleepEndsTheThreadsAndWakingStartsEachOnce)
{
    const std::set<long> before = taskIds();
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, 512, 44100, 1, false,
                                nullptr);
    ASSERT_EQ(tasksStartedSince(before), 5);
    SC_setInt(sc, 11, 1, 0);
    // The threads end on their own after the setting is made, so their number is polled. Waking
    // starts them before it returns, and the checks below need no wait.
    EXPECT_TRUE(waitUntil([&] { return tasksStartedSince(before) == 0; }, 2.0))
        << tasksStartedSince(before) << " left";
    EXPECT_FALSE(sc->fillRunning);
    EXPECT_FALSE(sc->dspbRunning);
    SC_setInt(sc, 11, 0, 0);
    EXPECT_EQ(SC_getInt(sc, 1, 0), 0);
    EXPECT_EQ(tasksStartedSince(before), 5);
    SC_setInt(sc, 11, 0, 0); // waking a running system starts nothing more
    EXPECT_EQ(tasksStartedSince(before), 5);
    endSystem(sc);
    EXPECT_EQ(tasksStartedSince(before), 0);
}

TEST_F(SoundSystem, SimpleSoundsTakeTheFirstFreeSlot)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    // Interleaved stereo: left is 32767, 16384, 0 and right is -32767, 0, 8192. Dividing by 32767
    // maps full scale to exactly 1 and -1.
    const short clip[6] = {32767, -32767, 16384, 0, 0, 8192};
    EXPECT_EQ(SC_setSimpleSound(sc, -1, nullptr, const_cast<short*>(clip), 3, 2, 7), 0);
    const SimpleSound& first = sc->simpleSounds[0];
    EXPECT_EQ(first.length, 3);
    EXPECT_EQ(first.parameter, 7);
    EXPECT_FLOAT_EQ(first.buffers[0][0], 1.0f);
    EXPECT_FLOAT_EQ(first.buffers[1][0], -1.0f);
    EXPECT_FLOAT_EQ(first.buffers[0][1], 16384 / 32767.0f);
    EXPECT_FLOAT_EQ(first.buffers[1][2], 8192 / 32767.0f);
    // The parameter equals the slot each sound should take, so finding 9 in the last slot shows
    // that they were filled in order.
    for (int i = 1; i < 10; ++i)
        SC_setSimpleSound(sc, -1, nullptr, const_cast<short*>(clip), 3, 2, i);
    EXPECT_EQ(sc->simpleSounds[9].parameter, 9);
    SC_setSimpleSound(sc, -1, nullptr, const_cast<short*>(clip), 3, 2, 42); // all playing: nothing
    for (const SimpleSound& s : sc->simpleSounds)
        EXPECT_NE(s.parameter, 42);
    // No callback runs here to play a sound to its end, so the flag is set by hand. Slot 4 is then
    // the only free one.
    sc->simpleSounds[4].finished = true;
    SC_setSimpleSound(sc, -1, nullptr, nullptr, 5, 2, 42); // a finished slot is reused
    EXPECT_EQ(sc->simpleSounds[4].parameter, 42);
    EXPECT_EQ(sc->simpleSounds[4].buffers[0][4], 0.0f) << "without samples: silence";
    endSystem(sc);
}

TEST_F(SoundSystem, AnIdlePrerenderStopsAboveItsMarkAndResumesBelowIt)
{
    SC* sc = systemWithoutStream(2, 0, -1);
    SC_setInt(sc, 15, 8, 0); // a target of 1.5 s, far above what idle rendering reaches
    sc->startDSPBThread();
    // True when nothing was written for 60 ms. Each call sleeps that long, so it suits waitUntil
    // but not a tight loop.
    auto settled = [&] {
        int64_t before = sc->framesWritten;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return sc->framesWritten == before;
    };
    ASSERT_TRUE(waitUntil(settled, 2.0));
    // Nothing has been read yet, so this count is also the number of frames waiting in the ring.
    const int64_t idle = sc->framesWritten;
    EXPECT_GT(idle, 4096);
    EXPECT_LT(idle, 4096 + 5 * SC::kMaxBlock) << "rendering stops within four checks above the mark";
    // The device takes frames until the ring is down to the mark: rendering
    // resumes.
    sc->framesRead = idle - 4000;
    // 4000 frames are left, 96 below the mark of 4096, so the count has to grow again.
    EXPECT_TRUE(waitUntil([&] { return sc->framesWritten > idle; }, 1.0));
    EXPECT_TRUE(waitUntil(settled, 2.0));
    endSystem(sc);
}

TEST_F(SoundSystem, AHeadphoneSystemSharesTheMainSystemsThreadLocks)
{
    SC* main = systemWithoutStream(2, 0, -1);
    struct Case { int channels, mainChannel; bool headphoneOnly; };
    // Only the first case borrows locks: it has two channels and no main pair. Four channels, or a
    // main pair, each give the system its own.
    for (Case c : {Case{2, -1, true}, Case{4, -1, false}, Case{2, 0, false}}) {
        SC* phones = SoundSystem_Create(System_GetNumDevices() + 10, -1, c.channels, c.mainChannel, 0, false,
                                        false, 512, 44100, 0, true, main);
        EXPECT_EQ(phones->headphoneOnly, c.headphoneOnly) << c.channels << " channels";
        // Comparing with the flag tests both ways: the locks are shared in the first case and
        // separate in the other two.
        EXPECT_EQ(phones->lockFill == main->lockFill, c.headphoneOnly);
        EXPECT_EQ(phones->lockConv[2] == main->lockConv[2], c.headphoneOnly);
        // The mixer lock is the system's own even when the thread locks are shared.
        EXPECT_NE(phones->lockMix, main->lockMix);
        // A mono mix: one channel everywhere.
        EXPECT_EQ(phones->busChannels, 1);
        EXPECT_EQ(phones->mainBus[1], nullptr);
        EXPECT_EQ(phones->deckBuf[0][1], nullptr);
        endSystem(phones); // before the main system whose locks it may borrow
    }
    // The main system's locks are intact.
    main->lockWFM();
    main->unlockWFM();
    endSystem(main);
}
