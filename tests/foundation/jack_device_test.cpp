// With a JACK server running, the engine lists its device and channels.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/softlib.h"
#include "tests/support/jackserver.h"
#include "vorta.h"

TEST(JackDevice, ListedWithFourOutputChannels)
{
    ZEMBRIO_REQUIRE_JACK();

    platform::SoftLibrary engine(ZEMBRIO_BUNDLE_DIR "/Frameworks/libvorta.so");
    // A server that is busy may miss the device layer's start, so the layer
    // is started again for up to 10 s, which a loaded machine may need.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool found = false;
    for (;;) {
        ASSERT_EQ(VORTA_IN(engine, System_Init)(), 0);
        int count = VORTA_IN(engine, System_GetNumDevices)();
        for (int device = 0; device < count; ++device) {
            std::string name = VORTA_IN(engine, System_GetOutputDeviceName)(device);
            int channels = VORTA_IN(engine, System_GetOutputDeviceChannelCount)(device);
            std::printf("device %d: '%s' %d outputs\n", device, name.c_str(), channels);
            if (name == "system" && channels == 4)
                found = true;
        }
        if (found || std::chrono::steady_clock::now() > until)
            break;
        VORTA_IN(engine, System_Close)();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(found) << "no JACK device 'system' with 4 output channels";
    VORTA_IN(engine, System_Close)();
}
