// The start-up and shut-down of the sound system through the real engine
// library, on the JACK server's real-time paced device: the program's start
// (no wait for audio) brings the main system up, the engine reports that its
// output runs, and the quit order ends every engine thread.

#include "bridgetest.h"

#include "base/system/device.h"
#include "platform/softlib.h"
#include "tests/support/taskcount.h"
#include "tests/support/jackserver.h"
#include "vorta.h"

#include <chrono>
#include <thread>

namespace {

TEST(SoundSystemOnJack, TheProgramsStartBringsTheMainSystemUpAndTheQuitEndsIt)
{
    ZEMBRIO_REQUIRE_JACK();
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    freshBridge();
    VORTA(setappname)("zembrio-bridge-jack-test");
    filemod::init();
    filemod::setsys(0);
    amo::CurrentOutput = platform::New<Device>(QStringLiteral("system"), 0, 0, 0);
    amo::CurrentCueOutput = amo::CurrentOutput->Duplicate();
    const int before = taskCount();

    // A server that is still starting, or busy on a loaded machine, may miss
    // the device layer's listing: it is retried for up to 10 s.
    amo::PreparePA();
    const auto listingEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!jackListed() && std::chrono::steady_clock::now() < listingEnd) {
        amo::Unprepare();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        amo::PreparePA();
    }
    ASSERT_TRUE(jackListed());

    const auto started = std::chrono::steady_clock::now();
    amo::Startup(true, 0);
    ASSERT_TRUE(amo::audioStartupOK);
    SC* const main = amo::syshap[0];
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(amo::syshap[1], nullptr) << "master and headphones share the device";
    EXPECT_EQ(amo::OutputSampleRate, 48000) << "the device refuses 44100";
    EXPECT_EQ(amo::ChannelCount(), 2);
    // Within the program's own budget for the check that audio flows (420
    // ticks of 1/60 s): a loaded machine only takes longer to get there.
    bool works = false;
    while (!works && std::chrono::steady_clock::now() - started < std::chrono::milliseconds(7000)) {
        works = VORTA(SoundSystem_GetWorks)(main);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(works) << "the output callback ran within the 420-tick budget";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // The quit order: the sound systems, the decode-ahead list emptied, every
    // unused decoded file freed, the list closed, the memory pool freed, the
    // device layer released and the decoder module ended.
    amo::Shutdown();
    EXPECT_EQ(amo::syshap[0], nullptr);
    EXPECT_FALSE(amo::StillRunning());
    filemod::UpdateConverterList(true, 0);
    EXPECT_EQ(filemod::returnv, 0);
    filemod::ClearOld(0);
    filemod::dispose();
    filemod::freeRamMode();
    amo::Unprepare();
    filemod::uninit();
    // The threads end on their own time: a loaded machine only takes longer.
    bool joined = false;
    const auto quit = std::chrono::steady_clock::now();
    while (!joined && std::chrono::steady_clock::now() - quit < std::chrono::seconds(30)) {
        joined = taskCount() <= before;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(joined) << "every engine thread has ended";
    platform::SetExecutableDirectory({});
}

} // namespace
