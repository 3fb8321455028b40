// Helpers of the engine bridge's tests: the bridge's module state as at
// program start, a clock that moves one tick at each read (so that the
// bounded waits run out at once), the scripted message and question windows,
// and fake devices for the recording stand-in engine.
#pragma once

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "base/settings/prefs.h"
#include "base/system/device.h"
#include "effectstest.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "base/system/devices.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pmidimodule.h"
#include "model/effects/effgrid.h"
#include "model/songs/dcst.h"
#include "platform/clock.h"
#include "model/effects/mbandlimobj.h"
#include "model/library/tabmodule.h"
#include "model/decks/mawradecks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Every read of the clock is one tick later than the one before.
class RunningClock : public platform::ClockSource {
public:
    double microseconds() const override { return now_ += 1e6 / 60; }

private:
    mutable double now_ = 0;
};

// The bridge's module state as at program start, with a settings object and
// the effect grid made; no sound system runs.
inline void freshBridge()
{
    freshEffectsModel();
    effm::Init(0);
    amo::syshap = {};
    amo::CurrentOutput = amo::CurrentCueOutput = amo::CurrentInput = nullptr;
    amo::MainChannelAssignment = amo::CueChannelAssignment = 0;
    amo::UseExternalMixer = amo::initUseExternalMixer = false;
    amo::CurrentOutputIndexInternal = amo::CurrentCueOutputIndexInternal = amo::CurrentInputIndexInternal = 0;
    amo::CurrentOutputIndex = amo::CurrentCueOutputIndex = amo::CurrentInputIndex = 0;
    amo::OutputDevice.clear();
    amo::InputDevice.clear();
    amo::CueSystemAvailable = false;
    amo::OutputSampleRate = 44100;
    amo::audioStartupOK = false;
    amo::precsetting = nullptr;
    amo::IsRecording = amo::IsRecordingEditor = false;
    amo::preventRec = 0;
    amo::recdonewin1 = nullptr;
    amo::IsMic = amo::ismicnosound = amo::MicToFileStarted = amo::monomicval = false;
    amo::samplersidechainval = {};
    amo::SystemCompEnabled = false;
    amo::SystemCompValue = {};
    amo::TransitionSampleData = nullptr;
    amo::systemlowvalue = amo::systemmidvalue = amo::systemhighvalue = 0;
    amo::systemmidhivalue = 0.5;
    amo::seteqprefs_counter = 0;
    Devices::DeviceDict = Devices::InputDeviceDict = nullptr;
    AudioModule::crossfaderval = {};
    AudioModule::SystemLevelValue = AudioModule::HeadphoneLevelValue = 0;
    AudioModule::HeadphoneMixValue = AudioModule::MicLevelValue = 0;
    AudioModule::isTalkoverValue = false;
    AudioModule::global_austretch_init_done = false;
    Globals::IsSplit = false;
    Globals::BufferSize = {1, 1, 2};
    Globals::MixModeValue = 0;
    Globals::NowPlaying = 0;
    Globals::reducedmode = false;
    prefmo::masterlevelamp = 2;
    prefmo::convlist_processupto_asnumitems = 10;
    prefmo::convlist_keepupto_asnumitems = 25;
    prefmo::openfailedwin.clear();
    filemod::ramModeInited = 0;
    filemod::FailCount = 0;
    filemod::failedFiles.clear();
    filemod::modeflag = filemod::returnv = 0;
    filemod::convlistdict.emplace();
    filemod::convlistmb.clear();
    filemod::convlisthandle = nullptr;
    effm::pMainmband = nullptr;
    mawra::pla.clear();
}

// Songs of WAV files come from the current library, as the decoder module
// needs them for real files.
inline void songsOfWaveFiles()
{
    dcst::Init();
    tabmodule::libraries() = {platform::New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::PlaylistTrackDict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    Globals::itunesiddict = platform::New<platform::Dictionary>();
    filemod::fileExtensionsmac = {QStringLiteral("WAV")};
}

// The JACK server's device is among the listed outputs.
inline bool jackListed()
{
    for (const platform::Ref<Device>& device : amo::OutputDevice) {
        if (device->Name == QStringLiteral("system"))
            return true;
    }
    return false;
}

// The engine started on the JACK server's device ("system") as the start-up
// brings it up, under the application name given; the listing is retried
// for up to 10 s while the server settles, which a loaded machine may need.
// Fatal failures when it does not come up.
inline void startEngineOnJack(const char* appName)
{
    VORTA(setappname)(appName);
    filemod::init();
    filemod::setsys(0);
    amo::CurrentOutput = platform::New<Device>(QStringLiteral("system"), 0, 0, 0);
    amo::CurrentCueOutput = amo::CurrentOutput->Duplicate();
    amo::PreparePA();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!jackListed() && std::chrono::steady_clock::now() < until) {
        amo::Unprepare();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        amo::PreparePA();
    }
    ASSERT_TRUE(jackListed());
    amo::Startup(true, 0);
    ASSERT_TRUE(amo::audioStartupOK);
    filemod::setsys(1);
}

// The engine stopped and the decoders let go, in the quit's order.
inline void stopEngine()
{
    amo::Shutdown();
    filemod::UpdateConverterList(true, 0);
    filemod::ClearOld(0);
    filemod::dispose();
    filemod::freeRamMode();
    amo::Unprepare();
    filemod::uninit();
}

// A test with the bridge fresh, the scripted windows in force and the
// running clock.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshBridge();
        previousWindows = SetWindows(&windows);
    }
    void TearDown() override
    {
        SetWindows(previousWindows);
        amo::syshap = {};
    }

    // The texts of the message windows shown.
    QStringList messages() const
    {
        QStringList texts;
        for (const platform::Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    RunningClock clock;
    platform::ScopedClockSource useClock{clock};
};
