// A start-up against a stand-in engine that lacks SoundSystem_DriverStart:
// the start stops at that call with the function-not-found error naming it,
// and what it did before stays done.

#include "bridgetest.h"

#include "base/system/device.h"
#include "platform/exceptions.h"
#include "tests/support/vorta_standin.h"

namespace {

class MissingExport : public BridgeTest {
protected:
    VortaStandin engine;
};

TEST_F(MissingExport, TheStartStopsAtTheMissingCallAndKeepsWhatItDid)
{
    VortaStandin::clear();
    VortaStandin::result("System_GetNumDevices", 1);
    VortaStandin::text("System_GetOutputDeviceName", 0, "Built-in");
    VortaStandin::resultAt("System_GetOutputDeviceChannelCount", 0, 2);
    VortaStandin::result("SC_getOrate", 48000);
    amo::PreparePA();
    try {
        amo::Startup(true, 0);
        // FAIL returns from the test, so the checks below run only after the expected exception
        // was caught.
        FAIL() << "the start went on without SoundSystem_DriverStart";
    } catch (const platform::FunctionNotFoundException& e) {
        EXPECT_EQ(e.function(), "SoundSystem_DriverStart");
        EXPECT_NE(std::string(e.what()).find("SoundSystem_DriverStart"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("libvorta.so"), std::string::npos) << e.what();
    }
    ASSERT_NE(amo::syshap[0], nullptr) << "the main system was made";
    EXPECT_EQ(amo::OutputSampleRate, 48000);
    EXPECT_EQ(amo::CurrentOutput->Name, QStringLiteral("Built-in"));
    const Log calls = VortaStandin::calls();
    ASSERT_FALSE(calls.empty());
    // The log ends with the step before the missing export. An entry for a later engine call would
    // show that the start had carried on.
    EXPECT_EQ(calls.back(), VortaStandin::line("SC_setInt", amo::syshap[0], 3, 0, 0))
        << "the step before the missing call ran; nothing after it";
    // freshBridge set this to false, and the exception left Startup before it could report
    // success.
    EXPECT_FALSE(amo::audioStartupOK);
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_SetMasterLevel", "SC_SetConvThread"}).empty());
}

} // namespace
