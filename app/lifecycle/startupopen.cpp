// The first steps of the start-up chain: the open event gives the engine its
// global settings, chooses the user data folder name, reads the start-up
// files and checks the launch guard; AfterOpen, AfterActivate and
// AfterRestore make the shared objects and read the settings.
#include "app/appobject.h"

#include "base/common/messagetable.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effectdefaultstore.h"
#include "input/keys/timedhooks.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/filetypes1.h"
#include "base/globals/skincolors.h"
#include "app/library/playlistbackups.h"
#include "app/lifecycle/interfacesteps.h"
#include "model/songs/smallservices.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/macfullscreen.h"
#include "base/system/systemqueries.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/effects/effengine.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "model/songs/bpmratingdict.h"
#include "model/tempomodes/tempomodefactorypresets.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "model/decks/mainadjustmodule.h"
#include "platform/gui/keystate.h"
#include "platform/softlib.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "model/effects/effparamdefine.h"
#include "model/library/itunesrelocatemod.h"
#include "vorta.h"

#include <QGuiApplication>

void App::Event_Open()
{
    // The file types, before any window opens.
    FileTypes1::_Initialize();
    wlogm11::capskey1s = wlogm11::wCapskey();
    // The first engine call: without the engine the start ends here, before
    // a settings folder or a launch guard exists.
    amo::cp_bandsplit_init_global();
    amo::cp_setEQPrefs(1);
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.makeinterfacequeues);
    prefmo::tempomodefactorypresetsp = platform::New<tempomodefactorypresets>();
    // The master tempo state before the settings may restore it.
    mainadjustmodule::init();
    // The first automatic backup comes more than a minute after the launch.
    backups::playlistBackupsMakeTimerval[2] = platform::Ticks() / 60;
    lifecycle::run(steps.makeuiclasses);
    Globals::macOsVersionSet();
    // Play-in and play-out fades of the decks, the pause gain ramp, no faded
    // pause.
    VORTA(setBCGlobalSetting)(0, 0.02f);
    VORTA(setBCGlobalSetting)(1, 0.04f);
    VORTA(tempoModeGlobalSetting)(0, 0.25f);
    VORTA(tempoModeGlobalSetting)(1, 0.0f);
    Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
    // The parameter definitions ("dict.txt"), before the first effect.
    ReadSetupDicts();
    lifecycle::run(steps.readplacements);

    Appnamecustom();
    prefmo::SettingsMove();
    filemod::readFilePrefs();
    lifecycle::run(steps.readskinsettings);
    if (launchModeFile(0) == 1)
        FailedLaunchQuestion();

    Globals::MessInit();
    prefmo::pDateNowUpdate();
    filemod::init();
    filemod::setsys(0);
    itunesrelocatemod::read();
    BPMRatingDict::ReadDict();
    ClearAnyOldAudioData();
    unfinishedaudio_askSave();
    macfullscreenmodule::readfromdisk();
    lifecycle::run(steps.makemodifierkeys);
    Globals::RandomGenerator = platform::New<platform::Random>();
    Module1::zembrioartworksp = platform::New<zembrioartworksfile>();
    effm::cp_setGlobalEffectPreference(0, 0, 0, 0, 0.0);
    effm::cp_EWB_init();
    wlogm11::capskey1s = wlogm11::wCapskey();
    AfterOpen();
}

void App::AfterOpen() { AfterActivate(false); }

void App::AfterActivate(bool)
{
    effm::Init(0);
    AfterActivate();
    AppStartTicks = platform::Ticks();
    AppStartDate = platform::Date::Now();
    // The program ends only through its close request.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    NoFocus = false;
    opening = true;
    bool clear = false;
    if (platform::KeyState::Control())
        clear = Globals::messAsker(QStringLiteral("Clear user data and launch with default settings?"),
                                   QStringLiteral("Cancel"), QStringLiteral("Clear"), QString(), 0)
                == 1;
    AfterRestore(clear);
}

void App::AfterRestore(bool clear)
{
    // A clear start throws the user data of every version away first, so
    // the settings read next are the factory ones.
    if (clear)
        RestoreAllDefaults();
    AfterRestore();
    prefmo::tempomodefactorypresetsp->readAll();
    AfterRestoreDone();
}
