// With a JACK server running, the engine lists its device and channels.


#include <gtest/gtest.h>

#include "platform/softlib.h"
#include "tests/support/jackserver.h"
#include "vorta.h"

TEST(JackDevice, ListedWithFourOutputChannels)
{
    ZEMBRIO_REQUIRE_JACK();

    platform::SoftLibrary engine(ZEMBRIO_BUNDLE_DIR "/Frameworks/libvorta.so");
    ASSERT_EQ(VORTA_IN(engine, System_Init)(), 0);
    bool found = false;
    int count = VORTA_IN(engine, System_GetNumDevices)();
    for (int device = 0; device < count; ++device) {
        std::string name = VORTA_IN(engine, System_GetOutputDeviceName)(device);
        int channels = VORTA_IN(engine, System_GetOutputDeviceChannelCount)(device);
        std::printf("device %d: '%s' %d outputs\n", device, name.c_str(), channels);
        if (name == "system" && channels == 4)
            found = true;
    }
    EXPECT_TRUE(found) << "no JACK device 'system' with 4 output channels";
    VORTA_IN(engine, System_Close)();
}
