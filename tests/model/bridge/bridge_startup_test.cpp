// Starting and stopping the sound systems against the recording stand-in
// engine: the routing table (which SoundSystem_Create arguments each device
// and channel choice gives), the check that audio flows with its retries,
// which close and end the failed systems first, and the shut-down, which
// ends a system only once it no longer asks for output.

#include "bridgetest.h"

#include "base/system/keyboardstate.h"
#include "base/system/device.h"
#include "model/bridge/samplerconnections.h"
#include "tests/support/vorta_standin.h"

#include <optional>
#include <vector>

namespace {

struct FakeDevice {
    const char* name;
    int outputs; // fewer than 2: not listed as an output
    bool input;
};

// The stand-in's device list: Built-in (2 outputs, input), Interface (4),
// Headset (2), Mic (input only).
void listDevices()
{
    // The position in this array is the engine's device index, which the tests expect in
    // SoundSystem_Create: Built-in is 0, Headset is 2.
    const FakeDevice devices[] = {{"Built-in", 2, true}, {"Interface", 4, false}, {"Headset", 2, false}, {"Mic", 0, true}};
    VortaStandin::result("System_GetNumDevices", std::size(devices));
    for (int i = 0; i < int(std::size(devices)); ++i) {
        // Mic gets no output name, yet its channel count of 0 is still answered below, as it is
        // for the other devices.
        if (devices[i].outputs >= 2)
            VortaStandin::text("System_GetOutputDeviceName", i, devices[i].name);
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", i, devices[i].outputs);
        if (devices[i].input)
            VortaStandin::text("System_GetInputDeviceName", i, devices[i].name);
    }
}

// An empty log, the devices, and systems that run at 44.1 kHz and stop
// when closed.
void freshEngine()
{
    // Clearing comes first, since it would also drop the answers set below. A test that needs
    // further answers has to set them after this call.
    VortaStandin::clear();
    listDevices();
    VortaStandin::result("SC_getOrate", 44100);
    VortaStandin::result("SC_notAskingForOutput", 1);
}

// Makes a stored choice as the settings would hold it: the name, occurrence 0 of that name, and
// hardware index 0. The index need not be right, because the bridge looks the device up by name:
// Headset is opened as device 2.
platform::Ref<Device> named(const char* name) { return platform::New<Device>(QString::fromUtf8(name), 0, 0, 0); }

class SoundSystemStart : public BridgeTest {
protected:
    void SetUp() override
    {
        // The order matters: the base resets the bridge's state, freshEngine supplies the device
        // list, and PreparePA then reads that list.
        BridgeTest::SetUp();
        freshEngine();
        amo::PreparePA();
    }
    void TearDown() override
    {
        // The injected pointer refers to a local of the test body, which no longer exists here.
        // Clearing it also covers a test that an ASSERT ended early.
        Keyboard::SetInjectedModifiers(nullptr);
        BridgeTest::TearDown();
    }

    static void choose(const char* master, const char* headphones)
    {
        amo::CurrentOutput = named(master);
        amo::CurrentCueOutput = named(headphones);
    }
    // The engine calls that create, start, link and close systems, in logged order. Other calls
    // are left out, so the expected sequences stay short.
    static Log systemCalls()
    {
        return VortaStandin::calls({"SoundSystem_Create", "SoundSystem_DriverStart", "SoundSystem_SetOtherSysPtr",
                                    "SoundSystem_Close", "SoundSystem_CloseEnd"});
    }

    VortaStandin engine;
};

// The values that vary in the main system's SoundSystem_Create call, in argument order. Offsets
// count channels, not pairs, and a headphoneOffset of -1 goes with a separate headphone system.
struct MainArgs {
    int device, input, channels, masterOffset, headphoneOffset;
    bool split, external;
    int frames;
    bool mono;
};

// One row holds the settings before the start, the channel count the engine reports, and the
// results expected afterwards. Pairs count from 0, so pair 1 means channels 3 and 4 and gives
// offset 2.
struct RoutingCase {
    const char* what;
    const char* master;
    const char* headphones;
    std::int64_t mainPair, cuePair;
    bool split, external, monoMix;
    std::int64_t bufferSize;
    int reportedChannels;
    MainArgs main;
    std::optional<int> headphoneDevice; // a headphone system on that device
    bool headphonesOK;
    // Startup may rewrite the chosen pairs: a two-channel master turns 1 and 1 into 0 and 0.
    std::int64_t mainPairAfter, cuePairAfter;
};

TEST_F(SoundSystemStart, TheRoutingTableGivesTheCreateArguments)
{
    // Some results differ from the settings they come from. Split mode opens two channels and
    // turns mono on although monoMix is false; with two devices the external mixer setting is
    // dropped; main pair 2 gives offset 4 and channel count 0. Buffer sizes 1, 2, 3 and 5 become
    // 0, 512, 1024 and 2048 frames.
    const RoutingCase cases[] = {
        {"one two-channel device", "Built-in", "Built-in", 0, 0, false, false, false, 1, 2,
         {0, 0, 2, 0, 0, false, false, 0, false}, std::nullopt, false, 0, 0},
        {"one four-channel device, headphones on 3 and 4", "Interface", "Interface", 0, 1, false, false, false, 1, 4,
         {1, 0, 4, 0, 2, false, false, 0, false}, std::nullopt, true, 0, 1},
        {"two devices: pairs to 0, no external mixer", "Built-in", "Headset", 1, 1, false, true, false, 2, 2,
         {0, 0, 2, 0, -1, false, false, 512, false}, 2, true, 0, 0},
        {"split mode on a four-channel device", "Interface", "Interface", 1, 1, true, false, false, 1, 2,
         {1, 0, 2, 0, 0, true, false, 0, true}, std::nullopt, true, 0, 0},
        {"a two-channel master forces both pairs to 0", "Built-in", "Built-in", 1, 1, false, false, false, 1, 2,
         {0, 0, 2, 0, 0, false, false, 0, false}, std::nullopt, false, 0, 0},
        {"external mixer on one four-channel device", "Interface", "Interface", 0, 1, false, true, false, 3, 4,
         {1, 0, 4, 0, 2, false, true, 1024, false}, std::nullopt, false, 0, 1},
        {"mono mix, buffer size 5", "Built-in", "Built-in", 0, 0, false, false, true, 5, 2,
         {0, 0, 2, 0, 0, false, false, 2048, true}, std::nullopt, false, 0, 0},
        {"a pair of 2 or more gives no channel count", "Interface", "Interface", 2, 0, false, false, false, 1, 4,
         {1, 0, 0, 4, 0, false, false, 0, false}, std::nullopt, true, 2, 0},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.master, c.headphones);
        amo::MainChannelAssignment = c.mainPair;
        amo::CueChannelAssignment = c.cuePair;
        Globals::IsSplit = c.split;
        amo::UseExternalMixer = c.external;
        amo::sysmonomix = c.monoMix;
        Globals::BufferSize[0] = c.bufferSize;
        // Empties the log of the previous case, including its shut-down, so systemCalls sees this
        // start alone. The channel count must be set after it.
        freshEngine();
        VortaStandin::result("SoundSystem_GetOutputChannels", c.reportedChannels);

        amo::Startup(true, 0);

        SC* main = amo::syshap[0];
        ASSERT_NE(main, nullptr);
        const MainArgs& m = c.main;
        // The main system is created first and gets a null last argument, as there is no other
        // system yet to refer to.
        Log expected{VortaStandin::line("SoundSystem_Create", m.device, m.input, m.channels, m.masterOffset,
                                        m.headphoneOffset, m.split, m.external, m.frames, -1, 1, m.mono, nullptr)};
        if (c.headphoneDevice) {
            ASSERT_NE(amo::syshap[1], nullptr);
            // The headphone system takes no input (-1), always two channels, and the rate the main
            // system reported, 44100. Its last argument is the main system, which therefore has to
            // exist already.
            expected.push_back(VortaStandin::line("SoundSystem_Create", *c.headphoneDevice, -1, 2, -1, 0, false, false,
                                                  m.frames, 44100, 0, m.mono, main));
            // The main driver starts before the two systems are linked, and the headphone driver
            // starts after that.
            expected.push_back(VortaStandin::line("SoundSystem_DriverStart", main));
            expected.push_back(VortaStandin::line("SoundSystem_SetOtherSysPtr", amo::syshap[1], main));
            expected.push_back(VortaStandin::line("SoundSystem_DriverStart", amo::syshap[1]));
        } else {
            EXPECT_EQ(amo::syshap[1], nullptr);
            expected.push_back(VortaStandin::line("SoundSystem_DriverStart", main));
        }
        EXPECT_EQ(systemCalls(), expected);
        EXPECT_EQ(amo::CueSystemAvailable, c.headphoneDevice.has_value());
        EXPECT_EQ(amo::HeadphonesOK(), c.headphonesOK);
        EXPECT_EQ(amo::MainChannelAssignment, c.mainPairAfter);
        EXPECT_EQ(amo::CueChannelAssignment, c.cuePairAfter);
        // This holds the value passed to the engine, not the setting: the two-device row sets
        // UseExternalMixer but expects false here.
        EXPECT_EQ(amo::initUseExternalMixer, c.main.external);
        // With a single device syshap[1] is null as well, so the two-device row is the one that
        // expects a real handle.
        EXPECT_EQ(amo::DeckSoundSystemHandleCuePA(0), c.main.external ? nullptr : amo::syshap[1]);
        EXPECT_TRUE(amo::audioStartupOK);
        // Ends this case's systems, so the next row starts without any. freshEngine's answer that
        // output has stopped lets this finish.
        amo::Shutdown();
    }
}

TEST_F(SoundSystemStart, AFailedCheckClosesAndEndsTheFailedSystemsBeforeEachRetry)
{
    choose("Built-in", "Headset");
    // The engine says both systems work, but Shift held counts as no.
    VortaStandin::result("SoundSystem_GetWorks", 1);
    // Must outlive both the injection and the start, since the keyboard keeps a pointer to it.
    const Keyboard::Modifiers shift{.shift = true};
    Keyboard::SetInjectedModifiers(&shift);
    // One answer for each window expected: the first and second failures ask, the third gives up
    // without asking.
    windows.Script(ScriptedWindows::PressReturn());
    windows.Script(ScriptedWindows::PressReturn());

    // The first argument false makes the start wait for the check that audio flows; the other
    // tests pass true and skip it.
    amo::Startup(false, 0);

    EXPECT_FALSE(amo::audioStartupOK) << "a third failure gives up";
    ASSERT_EQ(windows.audioSetups.size(), 2);
    EXPECT_TRUE(windows.audioSetups[0].badDriver);
    const Log calls = VortaStandin::calls({"SoundSystem_Create", "SoundSystem_Close"});
    // Two failed attempts log 6 calls each and the last one just its 2 creates: 6 + 6 + 2 = 14.
    // The filter matches the beginning of a name, so SoundSystem_Close also brings in
    // SoundSystem_CloseEnd.
    ASSERT_EQ(calls.size(), 14u);
    // Each failed attempt's headphone system closes and ends first, then its
    // main system, before the next attempt creates any.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Attempt 0 covers entries 0 to 5 and attempt 1 covers 6 to 11, leaving 12 and 13 for the
        // last.
        const std::size_t at = std::size_t(attempt) * 6;
        EXPECT_TRUE(calls[at].starts_with("SoundSystem_Create(0,")) << calls[at];
        EXPECT_TRUE(calls[at + 1].starts_with("SoundSystem_Create(2,")) << calls[at + 1];
        // The failed systems' handles are no longer in syshap, so they are taken from the log. The
        // main handle is the last argument of the headphone system's create call; the text keeps
        // its closing bracket, so it completes the expected lines below.
        const std::string main = calls[at + 1].substr(calls[at + 1].rfind(", ") + 2);
        EXPECT_TRUE(calls[at + 2].starts_with("SoundSystem_Close(#")) << calls[at + 2];
        const std::string headphones = calls[at + 2].substr(std::string("SoundSystem_Close(").size());
        EXPECT_EQ(calls[at + 3], "SoundSystem_Close(" + main);
        EXPECT_EQ(calls[at + 4], "SoundSystem_CloseEnd(" + headphones);
        EXPECT_EQ(calls[at + 5], "SoundSystem_CloseEnd(" + main);
    }
    // Entry 13 is the last headphone create. Its final argument must be the main system that
    // syshap still holds.
    EXPECT_EQ(calls[13].substr(calls[13].rfind(", ") + 2), VortaStandin::arg(amo::syshap[0]) + ")")
        << "the last attempt's systems stay";

    // Without Shift the check passes, and no window opens.
    amo::Shutdown();
    Keyboard::SetInjectedModifiers(nullptr);
    amo::Startup(false, 0);
    EXPECT_TRUE(amo::audioStartupOK);
    // Still the two windows from the first start, so this one opened none.
    EXPECT_EQ(windows.audioSetups.size(), 2);
}

TEST_F(SoundSystemStart, TheShutDownEndsTheHeadphoneSystemFirstAndOnlyOnceItStopped)
{
    choose("Built-in", "Headset");
    amo::Startup(true, 0);
    SC* const main = amo::syshap[0];
    SC* const headphones = amo::syshap[1];
    // Drops the calls of the start from the log and sets the answer that the systems have stopped
    // asking for output.
    freshEngine();
    amo::Shutdown();
    // Both systems are closed before either is ended, headphones first in each round.
    EXPECT_EQ(systemCalls(),
              (Log{VortaStandin::line("SoundSystem_Close", headphones), VortaStandin::line("SoundSystem_Close", main),
                   VortaStandin::line("SoundSystem_CloseEnd", headphones),
                   VortaStandin::line("SoundSystem_CloseEnd", main)}));
    EXPECT_EQ(amo::syshap[0], nullptr);
    EXPECT_EQ(amo::syshap[1], nullptr);
    EXPECT_EQ(Devices::DeviceDict, nullptr);
    // The input dictionary is emptied but stays in place, whereas the output dictionary above is
    // released.
    ASSERT_TRUE(Devices::InputDeviceDict);
    EXPECT_EQ(Devices::InputDeviceDict->Count(), 0);
    amo::Unprepare();
    EXPECT_EQ(VortaStandin::calls({"System_Close"}), Log{"System_Close()"});
}

TEST_F(SoundSystemStart, ASystemThatDoesNotStopIsKeptReportedAndNeverEnded)
{
    choose("Built-in", "Headset");
    amo::Startup(true, 0);
    SC* const main = amo::syshap[0];
    SC* const headphones = amo::syshap[1];
    VortaStandin::clear();
    // The engine now says that output is still wanted. The shut-down's wait runs out quickly,
    // because each read of the test clock moves it on by 1/60 s.
    VortaStandin::result("SC_notAskingForOutput", 0);

    amo::Shutdown();
    EXPECT_TRUE(messages().contains(QStringLiteral("Issue with closing audio output")));
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_CloseEnd"}).empty());
    // Both handles are kept, as a later start needs them to end the systems.
    EXPECT_EQ(amo::syshap[0], main);
    EXPECT_EQ(amo::syshap[1], headphones);
    EXPECT_TRUE(amo::StillRunning());
    VortaStandin::clear();
    VortaStandin::result("SC_notAskingForOutput", 0);

    // A restart reports the device as still in use and creates nothing; a
    // second shut-down does not close the systems again.
    amo::Startup(false, 0);
    EXPECT_FALSE(amo::audioStartupOK);
    // One message came from the shut-down and one from the refused start.
    EXPECT_EQ(messages().size(), 2);
    amo::Shutdown();
    // The prefix match covers SoundSystem_CloseEnd too, so this also shows that neither system was
    // ended.
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_Create", "SoundSystem_Close"}).empty());
    // At quit the device layer is left as it is.
    amo::Unprepare();
    EXPECT_TRUE(VortaStandin::calls({"System_Close"}).empty());

    // Once they have stopped, the next start ends them, headphones first.
    freshEngine();
    // freshEngine has switched the answer to stopped, so this start can finish the old shut-down.
    // Both systems were closed earlier, which is why the log begins with the two ends and no
    // close.
    amo::Startup(true, 0);
    const Log calls = systemCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], VortaStandin::line("SoundSystem_CloseEnd", headphones));
    EXPECT_EQ(calls[1], VortaStandin::line("SoundSystem_CloseEnd", main));
    EXPECT_TRUE(calls[2].starts_with("SoundSystem_Create(0,"));
    EXPECT_TRUE(amo::audioStartupOK);
    // Compares the addresses only; the old main system has been ended and must not be used.
    EXPECT_NE(amo::syshap[0], main);
}

TEST_F(SoundSystemStart, ControlAndAltHeldAtTheEndOfAStart)
{
    // Control leaves out the limiter handles, the limiter update and the RAM mode. Alt leaves out
    // just the update, so the handles are still made.
    struct Case {
        const char* what;
        Keyboard::Modifiers keys;
        bool limiterHandles, limiterUpdate, ramMode;
    } cases[] = {
        {"no key", {}, true, true, true},
        {"Control", {.control = true}, false, false, false},
        {"Alt", {.option = true}, true, false, true},
    };
    choose("Built-in", "Built-in");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new limiter object and a cleared RAM mode flag keep the previous case's set-up from
        // hiding what this start does.
        effm::pMainmband = platform::New<mbandlimobj>();
        filemod::ramModeInited = 0;
        Keyboard::SetInjectedModifiers(&c.keys);
        freshEngine();
        amo::Startup(true, 0);
        EXPECT_EQ(effm::pMainmband->xh[0] != nullptr, c.limiterHandles);
        // The whole state to both limiters: eleven integer settings and 31
        // float parameters each.
        EXPECT_EQ(VortaStandin::calls({"mbandlim_parami"}).size(), c.limiterUpdate ? 22u : 0u);
        EXPECT_EQ(VortaStandin::calls({"mbandlim_paramf"}).size(), c.limiterUpdate ? 62u : 0u);
        EXPECT_EQ(VortaStandin::calls({"conv_initRamMode"}).size(), c.ramMode ? 1u : 0u);
        EXPECT_TRUE(amo::audioStartupOK);
        // The keys are released before the shut-down, so they affect the start alone.
        Keyboard::SetInjectedModifiers(nullptr);
        amo::Shutdown();
    }
}

// The start connects each sampler bank right after its side chain reached
// the new main system, banks 0 to 9 in order.
TEST_F(SoundSystemStart, EachSamplerBankConnectsAfterItsSideChain)
{
    struct Recording final : SamplerConnections {
        void connect(std::int64_t bank) override
        {
            banks.push_back(bank);
            // Counts the side chains sent so far: 1 when bank 0 connects, 10 when bank 9 does.
            // Sending them all ahead of the banks would record ten times 10.
            sideChainsSent.push_back(VortaStandin::calls({"SoundSystem_SetSamplerSideChain"}).size());
        }
        std::vector<std::int64_t> banks;
        std::vector<std::size_t> sideChainsSent;
    } recording;
    SamplerConnections* const before = setSamplerConnections(&recording);
    choose("Built-in", "Built-in");
    amo::Startup(true, 0);
    // Put back before the shut-down, as `recording` is a local that must not stay registered after
    // the test.
    setSamplerConnections(before);
    amo::Shutdown();
    const std::vector<std::int64_t> banks{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<std::size_t> sent{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(recording.banks, banks);
    EXPECT_EQ(recording.sideChainsSent, sent);
}

TEST_F(SoundSystemStart, DevicesAreFoundAgainByNameAndOccurrence)
{
    // Two devices named alike and a stored choice of the second one.
    VortaStandin::clear();
    // Indices 0 to 2 are outputs and 3 is an input only, so the engine's index of an input differs
    // from its place in the input list.
    VortaStandin::result("System_GetNumDevices", 4);
    const char* names[] = {"Twin", "Solo", "Twin", "In"};
    for (int i = 0; i < 3; ++i) {
        VortaStandin::text("System_GetOutputDeviceName", i, names[i]);
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", i, 2);
    }
    VortaStandin::text("System_GetInputDeviceName", 3, "In");
    // GetOutputs and GetInputs are called directly below, so the dictionaries are replaced here by
    // hand.
    Devices::DeviceDict = platform::New<platform::Dictionary>();
    Devices::InputDeviceDict = platform::New<platform::Dictionary>();
    // The name differs in case and the stored hardware index 7 is stale. Occurrence 1 decides:
    // Twin at 0 is occurrence 0 and Twin at 2 is occurrence 1, so device 2 is found.
    amo::CurrentOutput = platform::New<Device>(QStringLiteral("twin"), 1, 7, 0);
    amo::CurrentCueOutput = platform::New<Device>(QStringLiteral("Gone"), 0, 5, 0);
    amo::CurrentInput = platform::New<Device>(QStringLiteral("Gone"), 0, 5, 0);
    amo::GetOutputs();
    amo::GetInputs();
    ASSERT_EQ(amo::OutputDevice.size(), 3);
    EXPECT_EQ(amo::OutputDevice[2]->Index, 1);
    EXPECT_EQ(amo::CurrentOutputIndexInternal, 2);
    EXPECT_EQ(amo::CurrentOutputIndex, 2);
    EXPECT_EQ(amo::CurrentOutput->HardwareIndex, 2) << "the choice takes the current engine index";
    // A headphone device that has gone: the first output takes its place.
    EXPECT_EQ(amo::CurrentCueOutput->Name, QStringLiteral("Twin"));
    EXPECT_EQ(amo::CurrentCueOutputIndexInternal, 0);
    // An input that has gone: the first input opens, the choice stays.
    EXPECT_EQ(amo::CurrentInputIndexInternal, 3);
    EXPECT_EQ(amo::CurrentInput->Name, QStringLiteral("Gone"));

    // Without devices the input index is -1 and the outputs stay chosen.
    VortaStandin::result("System_GetNumDevices", 0);
    // An empty listing resets the input index but leaves the output index at 2 from the listing
    // before.
    amo::GetOutputs();
    amo::GetInputs();
    EXPECT_EQ(amo::CurrentInputIndexInternal, -1);
    EXPECT_EQ(amo::CurrentOutputIndexInternal, 2);
}

} // namespace
