// Preparing the engine's device layer, starting the sound systems with the
// choice of channels and the check that audio flows, their orderly stop, and
// the release of the device layer at quit.
#include "model/bridge/amo.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "model/bridge/audiomodule.h"
#include "base/system/devices.h"
#include "model/bridge/filemod.h"
#include "model/bridge/newfeaturesvocoder.h"
#include "model/effects/effengine.h"
#include "model/effects/mbandlimobj.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "platform/doevents.h"
#include "platform/softlib.h"
#include "model/bridge/audiosetupwin.h"
#include "model/bridge/recsettings.h"
#include "model/bridge/samplerconnections.h"
#include "vorta.h"

#include <algorithm>

namespace amo {

namespace {

constexpr std::int64_t checkTicks = 420; // the budget of the check that audio flows
constexpr std::int64_t pauseTicks = 20;  // after closing, before the wait
constexpr std::int64_t closeTicks = 600; // the wait until the systems stop

// A system that SoundSystem_Close has been called on; it is not closed again
// when a later shut-down finds it still there.
std::array<bool, 2> closed{};

void newDeviceDictionaries()
{
    Devices::DeviceDict = platform::New<platform::Dictionary>();
    Devices::InputDeviceDict = platform::New<platform::Dictionary>();
}

// Ends the systems that no longer ask for output: the headphone system
// first, and the main system only once no headphone system borrows its
// locks. Whether none is left.
bool endStopped()
{
    SC*& headphones = syshap[1];
    if (headphones != nullptr && VORTA(SC_notAskingForOutput)(headphones) == 1) {
        headphones = SoundSystemPACloseEnd(headphones);
        closed[1] = false;
    }
    SC*& main = syshap[0];
    if (main != nullptr && headphones == nullptr && VORTA(SC_notAskingForOutput)(main) == 1) {
        main = SoundSystemPACloseEnd(main);
        closed[0] = false;
    }
    return syshap[0] == nullptr && syshap[1] == nullptr;
}

// Closes both systems (the headphone system first), waits until they no
// longer ask for output and ends them. A system that has not stopped when
// the wait runs out is reported and kept.
void closeSystems()
{
    for (std::size_t i : {std::size_t(1), std::size_t(0)}) {
        if (syshap[i] != nullptr && !closed[i]) {
            SoundSystemPAClose(syshap[i]);
            closed[i] = true;
            platform::DoEvents();
        }
    }
    const std::int64_t pauseStart = platform::Ticks();
    while (platform::Ticks() - pauseStart < pauseTicks)
        platform::DoEvents();
    const std::int64_t waitStart = platform::Ticks();
    const auto stopped = [](SC* system) {
        return system == nullptr || VORTA(SC_notAskingForOutput)(system) == 1;
    };
    while (!(stopped(syshap[0]) && stopped(syshap[1]))) {
        if (platform::Ticks() - waitStart > closeTicks) {
            Globals::MessD(QStringLiteral("Issue with closing audio output"), 0);
            break;
        }
        platform::DoEvents();
    }
    endStopped();
}

// Step 16: every running system reports within one budget of 420 ticks that
// its output callback has run; Shift held counts as no.
bool audioFlows()
{
    const std::int64_t start = platform::Ticks();
    bool allWork = true;
    for (SC* system : syshap) {
        if (system == nullptr)
            continue;
        for (;;) {
            if (VORTA(SoundSystem_GetWorks)(system) && !Keyboard::AsyncShiftKey())
                break;
            if (platform::Ticks() - start > checkTicks) {
                allWork = false;
                break;
            }
            platform::DoEvents();
        }
    }
    return allWork;
}

// Steps 17 to 30: the engine takes the application's current state.
void restoreState()
{
    AudioModule::SystemLevel(AudioModule::SystemLevel());
    AudioModule::HeadphoneLevel(AudioModule::HeadphoneLevel());
    AudioModule::Crossfader(0, AudioModule::crossfaderval[0], true);
    AudioModule::Crossfader(1, AudioModule::crossfaderval[1], true);
    AudioModule::MicLevel(AudioModule::MicLevel());
    Globals::SetLimiter(true, Globals::Limiter());

    UpdateSystemEQPreferences();
    UpdateSystemComp();
    UpdateSystemEq(false);

    effm::RecreateHandles();
    effm::setChainsToSys(1);

    SetSoundSystemNowPlaying();
    initUseExternalMixer = UseExternalMixer;

    for (std::int64_t bank = 0; bank < 10; ++bank) {
        SetSamplerSideChain(bank, samplersidechainval[std::size_t(bank)]);
        samplerConnections().connect(bank);
    }

    SetMonoMic(monomicval);
    if (MoreGlobals::DefaultFade())
        MoreGlobals::DefaultFade(MoreGlobals::DefaultFade());

    VORTA(SC_SetConvThread)(syshap[0], filemod::convlisthandle);
    AudioModule::setMode(Globals::MixModeValue);

    if (!precsetting)
        precsetting = platform::New<recSettings>();

    filemod::setsys(1);
    playerBuffering();
    RestartInput();
    SCReduced();

    const bool control = Keyboard::AsyncControlKey();
    if (!control && effm::pMainmband) {
        effm::pMainmband->setptr(0, pmbandhandle(0));
        if (void* second = pmbandhandle(1))
            effm::pMainmband->setptr(1, second);
        if (!Keyboard::AsyncOptionKey())
            effm::pMainmband->update();
    }
    newfeatures::cdvoc_tosoundcard();
    audioStartupOK = true;
    if (!control)
        filemod::initRamMode();
}

} // namespace

void SystemPAInit() { VORTA(System_Init)(); }

void SystemPAClose() { VORTA(System_Close)(); }

SC* SoundSystemPAInit(std::int64_t output, std::int64_t input, std::int64_t channels, std::int64_t masterOffset,
                      std::int64_t headphoneOffset, bool split, bool externalMixer, std::int64_t frames,
                      std::int64_t rate, SC* mainSystem, bool conversionThreads)
{
    return VORTA(SoundSystem_Create)(int(output), int(input), int(channels), int(masterOffset), int(headphoneOffset),
                                     split, externalMixer, int(frames), int(rate), conversionThreads ? 1 : 0,
                                     sysMonoMixb(), mainSystem);
}

void SoundSystemPADriverStart(SC* system) { VORTA(SoundSystem_DriverStart)(system); }

void SoundSystemPAClose(SC* system) { VORTA(SoundSystem_Close)(system); }

SC* SoundSystemPACloseEnd(SC* system)
{
    VORTA(SoundSystem_CloseEnd)(system);
    return nullptr;
}

void soundsystemPASetOtherSystemPtr(SC* system, SC* other) { VORTA(SoundSystem_SetOtherSysPtr)(system, other); }

void PreparePA()
{
    newDeviceDictionaries();
    SystemPAInit();
    GetOutputs();
    GetInputs();
}

bool StillRunning() { return syshap[0] != nullptr || syshap[1] != nullptr; }

void Startup(bool noWait, std::int64_t attempt)
{
    // Systems an earlier shut-down could not stop: ended now if they have
    // stopped since; otherwise their device is still in use.
    if (StillRunning() && !endStopped()) {
        audioStartupOK = false;
        Globals::MessD(QStringLiteral("The audio output cannot start: the previous audio output has not stopped "
                                      "and still holds the device"),
                       0);
        return;
    }

    AudioModule::cp_global_austretch_init();
    newDeviceDictionaries();
    GetOutputs();
    GetInputs();

    if (CurrentCueOutputIndexInternal != CurrentOutputIndexInternal) {
        MainChannelAssignment = 0;
        CueChannelAssignment = 0;
    }
    const bool oneSystem = CurrentCueOutputIndexInternal == CurrentOutputIndexInternal || Globals::IsSplit;
    if (CurrentOutput && CurrentOutput->channelcount <= 2) {
        MainChannelAssignment = 0;
        CueChannelAssignment = 0;
    }
    if (ChannelCount() < 4 && UseExternalMixer)
        UseExternalMixer = false;

    std::int64_t masterOffset = 2 * MainChannelAssignment;
    std::int64_t headphoneOffset = 2 * CueChannelAssignment;
    if (ChannelCount() == 2) {
        masterOffset = 0;
        headphoneOffset = oneSystem ? 0 : -1;
    }
    CueSystemAvailable = !oneSystem && !UseExternalMixer;
    UpdateBandEQPreferences();
    const std::int64_t frames = std::max<std::int64_t>(0, Globals::BufferSize[0] - 1) * 512;

    syshap[0] = SoundSystemPAInit(CurrentOutputIndexInternal, CurrentInputIndexInternal, ChannelCount(),
                                  masterOffset, headphoneOffset, Globals::IsSplit,
                                  UseExternalMixer && ChannelCount() == 4, frames, -1, nullptr, true);
    closed[0] = false;
    if (syshap[0] != nullptr) {
        if (VORTA(SoundSystem_GetOutputChannels)(syshap[0]) == 2) {
            MainChannelAssignment = 0;
            CueChannelAssignment = 0;
        }
        OutputSampleRate = VORTA(SC_getOrate)(syshap[0]);
    }
    if (!oneSystem) {
        syshap[1] = SoundSystemPAInit(CurrentCueOutputIndexInternal, -1, ChannelCount(), -1, 0, false, false, frames,
                                      OutputSampleRate, syshap[0], false);
        closed[1] = false;
        CueSystemAvailable = syshap[1] != nullptr;
    }

    prefmo::UpdateValuesaudiostartup(0);

    SoundSystemPADriverStart(syshap[0]);
    if (syshap[1] != nullptr) {
        soundsystemPASetOtherSystemPtr(syshap[1], syshap[0]);
        SoundSystemPADriverStart(syshap[1]);
    }

    if (!noWait && !audioFlows()) {
        if (attempt < 2) {
            // The failed attempt's systems are still open: they are closed
            // and ended first, so that nothing leaks and the device is free.
            closeSystems();
            AudioSetupWin::Construct(true);
            AudioSetupWin::ShowModal();
            Startup(noWait, attempt + 1);
            return;
        }
        audioStartupOK = false;
        return;
    }
    restoreState();
}

void Shutdown()
{
    RecStop(false, false, 0, 0);
    MicStop();
    filemod::setsys(0);
    closeSystems();
    effm::releasehan();
    Devices::DeviceDict = nullptr;
    if (Devices::InputDeviceDict)
        Devices::InputDeviceDict->Clear();
}

void Unprepare()
{
    if (StillRunning())
        return;
    SystemPAClose();
}

} // namespace amo
