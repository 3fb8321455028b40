// With the real engine library of the bundle: a chain built on the
// application's side drives the engine's chain. A deck plays a 1 kHz tone
// through the grid chain "Deck Left", position 0, holding one "EQ" effect
// whose middle band sits at 1 kHz; the tone's level in an offline bounce
// follows that band's gain as the application sets it.

#include "effectstest.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effengine.h"
#include "platform/softlib.h"
#include "tests/support/wavefile.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTone = 1000;

// A 16-bit stereo WAV of the tone; returns its path.
std::string toneFile(double seconds, double amplitude)
{
    const std::string path = std::string(std::getenv("HOME")) + "/tone.wav";
    writeWave16(path, std::uint32_t(seconds * kRate), kRate, [amplitude](std::uint32_t i) {
        const auto v = std::int16_t(std::lround(amplitude * 32767 * std::sin(2 * M_PI * kTone * i / kRate)));
        return std::pair{v, v};
    });
    return path;
}

// The interleaved floats of a recording's file, past its 44-byte header.
std::vector<float> recorded(convs* reader)
{
    std::vector<float> samples;
    FILE* f = std::fopen(VORTA(convs_getFilePtr)(reader, 0), "rb");
    if (f == nullptr)
        return samples;
    std::fseek(f, 44, SEEK_SET);
    float buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, f)) > 0)
        samples.insert(samples.end(), buffer, buffer + n);
    std::fclose(f);
    return samples;
}

double leftRms(const std::vector<float>& interleaved, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(interleaved[2 * i]) * interleaved[2 * i];
    return std::sqrt(sum / double(to - from));
}

class EffectsOnTheEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshEffectsModel();
        ASSERT_EQ(VORTA(System_Init)(), 0);
        VORTA(setappname)("zembrio-effects-test");
        VORTA(conv_module_init)();
        VORTA(setBCGlobalSetting)(0, 0.02f);
        VORTA(setBCGlobalSetting)(1, 0.04f);
        effm::Init(0);
    }
    void TearDown() override
    {
        VORTA(conv_module_uninit)();
        VORTA(System_Close)();
        platform::SetExecutableDirectory({});
    }

    // The left channel's level of the tone, one second into a bounce of two
    // seconds, with the grid chain as the application holds it.
    double bouncedLevel(const std::string& file)
    {
        SC* sc = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512,
                                           kRate, 1, false, nullptr);
        VORTA(conv_module_setsys)(sc);
        // A plain master bus: no levellers, no multiband limiter.
        VORTA(SoundSystem_SetMasterLevel)(sc, 1);
        VORTA(SC_setInt)(sc, 14, 0, 0);
        for (int bus = 0; bus < 2; ++bus)
            VORTA(mbandlim_parami)(static_cast<mbandlim*>(VORTA(SC_getPtr)(sc, bus)), 1, 0, 0);
        amo::syshap[0] = sc;
        effm::setChainsToSys(1);

        convs* reader = VORTA(conv_createInstance)();
        int isNew = 0;
        VORTA(conv_create)(reader, file.c_str(), 0, 0, &isNew, nullptr);
        reader = VORTA(conv_create_finish)(reader, 2, 1);
        EXPECT_NE(reader, nullptr);
        if (reader == nullptr)
            return -1;
        if (isNew)
            VORTA(conv_create_add)(reader);
        BC* deck = VORTA(player_create)(0, kRate, kRate, false, false, false, 0);
        VORTA(BC_setConv)(deck, reader);
        VORTA(SoundSystem_SetDeckStructure)(sc, 0, deck);
        VORTA(SoundSystem_SetNowPlaying)(sc, 0);
        VORTA(SoundSystem_SetCrossfaderLevel)(sc, 0, true, 1);
        // A single export of 2 s without a tail.
        VORTA(SC_setInt)(sc, 12, 1, 0);
        VORTA(SC_setf)(sc, 1, 2);
        VORTA(SC_setf)(sc, 2, 0);
        VORTA(SetAutomixProperties)(deck, 25 * kRate, kRate, -1, 0, -1, 0, 0, 0, 0, 0);
        VORTA(player_controls)(deck, 1, 0, 0, 0);
        VORTA(SoundSystem_SetBounceMode)(sc, true);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!VORTA(SoundSystem_TransitionDone)(sc) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        VORTA(SoundSystem_SetBounceMode)(sc, false);
        convs* recording = VORTA(SoundSystem_RecordStop)(sc);
        EXPECT_NE(recording, nullptr);
        std::vector<float> samples;
        if (recording != nullptr) {
            samples = recorded(recording);
            VORTA(conv_delete)(recording);
        }

        // The grid chain goes out of the system before it ends.
        amo::syshap[0] = nullptr;
        VORTA(SoundSystem_SetDeckStructure)(sc, 0, nullptr);
        VORTA(SoundSystem_Close)(sc);
        VORTA(SoundSystem_CloseEnd)(sc);
        VORTA(conv_module_setsys)(nullptr);
        VORTA(player_delete)(deck);
        VORTA(conv_delete)(reader);
        EXPECT_GE(samples.size(), std::size_t(2 * 3 * kRate / 2));
        if (samples.size() < std::size_t(2 * 3 * kRate / 2))
            return -1;
        return leftRms(samples, kRate, 3 * kRate / 2);
    }
};

} // namespace

TEST_F(EffectsOnTheEngine, AnEqualiserGainChangeIsHeardInABounce)
{
    const double amplitude = 0.05;
    const std::string file = toneFile(4, amplitude);
    const double dry = amplitude / std::sqrt(2.0);

    // The chain of "Deck Left", position 0, with an "EQ" whose middle band
    // (parameters 3 to 5: frequency, width, gain) sits at the tone.
    const Ref<effChain> chain = effm::Container[0][0];
    const Ref<effe> eq = effm::NewByIndex(1);
    chain->UpdateEffects({eq});
    ASSERT_NE(eq->xh[0], nullptr) << "the engine made the application's effect";
    eq->fParam(3, std::cbrt((kTone - 20) / 19980));

    struct Case {
        double gain; // 0.5 is 0 dB, 0 is -24 dB, 1 is +24 dB
        double lowest, highest; // of the level over the dry level
    };
    const Case cases[] = {{0.5, 0.95, 1.05}, {1.0, 14, 18}, {0.0, 0.05, 0.08}};
    for (const Case& c : cases) {
        eq->fParam(5, c.gain);
        const double ratio = bouncedLevel(file) / dry;
        EXPECT_GT(ratio, c.lowest) << "gain " << c.gain;
        EXPECT_LT(ratio, c.highest) << "gain " << c.gain;
    }

    // Bypassing the chain lets the tone through unchanged.
    chain->bypass(0, 1);
    EXPECT_NEAR(bouncedLevel(file) / dry, 1, 0.1);
}
