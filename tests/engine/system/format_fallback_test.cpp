// The output format a new sound system asks the device for: the default rate
// tries 44100 first, then 48000, then two channels at both; an explicit rate
// is the only one tried. The device layer's format check is replaced (the
// program links with --wrap=Pa_IsFormatSupported) by one that records each
// question and accepts only the formats of the case.

#include <portaudio.h>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "soundsystem_fixture.h"

namespace {

using Format = std::pair<int, int>; // channels, rate

std::vector<Format> asked;
std::vector<Format> accepted;

} // namespace

extern "C" PaError __wrap_Pa_IsFormatSupported(const PaStreamParameters* input, const PaStreamParameters* output,
                                               double rate)
{
    if (input != nullptr || output == nullptr)
        return paInvalidDevice;
    const Format format{output->channelCount, static_cast<int>(rate)};
    asked.push_back(format);
    for (const Format& f : accepted)
        if (f == format)
            return paFormatIsSupported;
    return paInvalidSampleRate;
}

TEST(FormatFallback, TheDefaultRateTries44100Then48000ThenTwoChannels)
{
    struct Case {
        const char* what;
        int rate; // -1: the default
        std::vector<Format> accepted;
        std::vector<Format> asked;
        int channels, outputRate, mainChannel, cueChannel;
    };
    const Case cases[] = {
        {"44100 with 4 channels", -1, {{4, 44100}, {4, 48000}}, {{4, 44100}}, 4, 44100, 0, 2},
        {"only 48000", -1, {{4, 48000}}, {{4, 44100}, {4, 48000}}, 4, 48000, 0, 2},
        {"two channels at 44100", -1, {{2, 44100}, {2, 48000}}, {{4, 44100}, {4, 48000}, {2, 44100}}, 2, 44100, 0, 0},
        {"two channels at 48000", -1, {{2, 48000}}, {{4, 44100}, {4, 48000}, {2, 44100}, {2, 48000}}, 2, 48000, 0, 0},
        {"nothing", -1, {}, {{4, 44100}, {4, 48000}, {2, 44100}, {2, 48000}}, 2, 48000, 0, 0},
        {"an explicit rate refused", 48000, {{4, 44100}}, {{4, 48000}}, 4, 48000, 0, 2},
        {"an explicit rate taken", 96000, {{4, 96000}}, {{4, 96000}}, 4, 96000, 0, 2},
    };
    ASSERT_EQ(System_Init(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        accepted = c.accepted;
        // A device index past the last: the format is settled, no stream opens.
        SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 4, 0, 2, false, false, 512, c.rate, 0, false,
                                    nullptr);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(SoundSystem_GetOutputChannels(sc), c.channels);
        EXPECT_EQ(SC_getOrate(sc), c.outputRate);
        EXPECT_EQ(sc->mainChannel, c.mainChannel);
        EXPECT_EQ(sc->cueChannel, c.cueChannel);
        endSystem(sc);
    }
    System_Close();
}
