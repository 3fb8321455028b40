// A tempo-mode set-up sent to a deck player of the bundle's engine, driven
// through its exports as the application drives it: a 1 kHz tone keeps its
// pitch in tempo mode 6 while the deck plays 1.25 times as fast.

#include "model/tempomodes/tempomodeengine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/softlib.h"
#include "tests/model/recordedleft.h"
#include "vorta.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

constexpr int kRate = 44100;

Ref<tempoModeSetup> setupOf(std::int64_t type)
{
    auto setup = New<tempoModeSetup>();
    setup->type_set(type);
    setup->reset();
    return setup;
}

// A 16-bit stereo WAV: a sine at half scale for the tone's seconds, then
// silence.
std::string toneFile(const char* name, double hz, double toneSeconds, double seconds)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name + ".wav";
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> pcm(2 * size_t(frames));
    for (size_t i = 0; i < size_t(toneSeconds * kRate); ++i)
        pcm[2 * i] = pcm[2 * i + 1] = std::int16_t(std::lround(16383 * std::sin(2 * M_PI * hz * double(i) / kRate)));
    const std::uint32_t bytes = frames * 4;
    auto u32 = [](std::FILE* f, std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [](std::FILE* f, std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite("RIFF", 1, 4, f);
    u32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(f, 16);
    u16(f, 1);
    u16(f, 2);
    u32(f, kRate);
    u32(f, kRate * 4);
    u16(f, 4);
    u16(f, 16);
    std::fwrite("data", 1, 4, f);
    u32(f, bytes);
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    std::fclose(f);
    return path;
}

// Amplitude of the frequency in x[from, to) (Goertzel).
double toneLevel(const std::vector<float>& x, size_t from, size_t to, double hz)
{
    const double c = 2 * std::cos(2 * M_PI * hz / kRate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        const double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(to - from);
}

// Seconds from the first to the last 10 ms window that sounds.
double soundingSeconds(const std::vector<float>& x)
{
    constexpr size_t kWindow = kRate / 100;
    size_t first = 0, last = 0;
    bool found = false;
    for (size_t at = 0; at + kWindow <= x.size(); at += kWindow) {
        double sum = 0;
        for (size_t i = at; i < at + kWindow; ++i)
            sum += double(x[i]) * x[i];
        if (std::sqrt(sum / kWindow) > 0.1) {
            if (!found)
                first = at;
            found = true;
            last = at + kWindow;
        }
    }
    return double(last - first) / kRate;
}

bool waitUntil(bool (*done)(SC*), SC* sc, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done(sc)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

class TempoModeOnADeck : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        ASSERT_EQ(VORTA(System_Init)(), 0);
        // The deck globals the application sets before it makes players.
        VORTA(setBCGlobalSetting)(0, 0.02f);
        VORTA(setBCGlobalSetting)(1, 0.04f);
        VORTA(BC_buffering)(0, 3);
        VORTA(BC_buffering)(1, 0.3f);
        VORTA(tripleq_bandsplit_mode)(0, 0);
        VORTA(tripleq_bandsplit_mode)(1, 3);
        // What the application sets up before it decodes: its name (the
        // folder of the temporary files), the shared list and RAM blocks.
        VORTA(setappname)("Zembrio");
        VORTA(conv_module_init)();
        VORTA(conv_initRamMode)(64u << 20, kRate);
    }
    void TearDown() override
    {
        VORTA(conv_module_clean)(0, nullptr);
        VORTA(conv_freeRamMode)();
        VORTA(System_Close)();
        platform::SetExecutableDirectory({});
    }
};

TEST_F(TempoModeOnADeck, Mode6KeepsTheTonesPitchAtTempo125)
{
    // A system on no device whose engine threads decode and bounce; the
    // master bus without levellers and limiter.
    SC* sc = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512, kRate, 1,
                                       false, nullptr);
    ASSERT_NE(sc, nullptr);
    VORTA(conv_module_setsys)(sc);
    VORTA(SoundSystem_SetMasterLevel)(sc, 1);
    VORTA(SC_setInt)(sc, 14, 0, 0);
    for (int bus = 0; bus < 2; ++bus)
        VORTA(mbandlim_parami)(static_cast<mbandlim*>(VORTA(SC_getPtr)(sc, bus)), 1, 0, 0);

    // Six seconds of the tone, then silence.
    const std::string path = toneFile("tone1k", 1000, 6, 20);
    convs* reader = VORTA(conv_createInstance)();
    VORTA(conv_setParamInt)(reader, 0, 1);
    int isNew = 0;
    VORTA(conv_create)(reader, path.c_str(), 0, 0, &isNew, nullptr);
    reader = VORTA(conv_create_finish)(reader, 2, 1);
    ASSERT_NE(reader, nullptr);
    if (isNew)
        VORTA(conv_create_add)(reader);
    BC* deck = VORTA(player_create)(0, VORTA(conv_getsamplerate)(reader), kRate, false, false, false, 0);
    VORTA(BC_setConv)(deck, reader);
    VORTA(SoundSystem_SetDeckStructure)(sc, 0, deck);
    VORTA(SoundSystem_SetNowPlaying)(sc, 0);

    // "Pvvppvvp2" with its factory values, a finer quality setting of its own.
    const Ref<tempoModeSetup> setup = setupOf(6);
    ASSERT_EQ(setup->typeStr(-1), "Pvvppvvp2");
    setup->fval_assign(-1, 2, 0.9);
    tempoModeSend(deck, 0, *setup);
    VORTA(SetTempo)(deck, true, 1.25f, 0);

    // A single export of 8 s with a short tail.
    constexpr double kExport = 8;
    VORTA(SC_setInt)(sc, 12, 1, 0);
    VORTA(SC_setf)(sc, 1, float(kExport));
    VORTA(SC_setf)(sc, 2, 0.5f);
    VORTA(SetAutomixProperties)(deck, 18 * kRate, kRate, -1, 0, -1, 0, 0, 0, 0, 0);
    VORTA(player_controls)(deck, 1, 0, 0, 0);
    VORTA(SoundSystem_SetBounceMode)(sc, true);
    const bool done = waitUntil([](SC* s) { return VORTA(SoundSystem_TransitionDone)(s); }, sc, 60);
    VORTA(SoundSystem_SetBounceMode)(sc, false);
    convs* recording = VORTA(SoundSystem_RecordStop)(sc);
    std::vector<float> left;
    if (recording != nullptr) {
        left = recordedLeft(recording);
        VORTA(conv_delete)(recording);
    }
    VORTA(SoundSystem_Close)(sc);
    VORTA(SoundSystem_CloseEnd)(sc);
    VORTA(conv_module_setsys)(nullptr);
    VORTA(player_delete)(deck);
    VORTA(conv_delete)(reader);

    ASSERT_TRUE(done);
    ASSERT_GE(left.size(), size_t(kExport * kRate));
    // The deck went through its file 1.25 times as fast: the six seconds of
    // the tone took 4.8.
    EXPECT_NEAR(soundingSeconds(left), 6 / 1.25, 0.15);
    // The tone stayed at 1 kHz, at its level (over three seconds a tone off
    // by a hertz would fall far below it), and not at 1250 Hz as plain faster
    // playing gives.
    const size_t from = kRate, to = 4 * kRate;
    const double atPitch = toneLevel(left, from, to, 1000);
    EXPECT_GT(atPitch, 0.4);
    EXPECT_GT(atPitch, 20 * toneLevel(left, from, to, 1250));
}
