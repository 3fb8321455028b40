// The last steps of the start-up chain: the iTunes library and the iPods are
// read, the main window is built hidden, the audio set-up of a first start
// answered; then the window is made ready and shown, its timers and threads
// started, the launch guard disarmed and the start declared finished, and
// what waits for a running interface done.
#include "app/appobject.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/ipod/ipodparser.h"
#include "app/library/import/itunesbaselibrary.h"
#include "app/library/playlistbackups.h"
#include "app/library/playlistfiles.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/pmidimodule.h"
#include "model/effects/effengine.h"
#include "model/effects/effpresetlist.h"
#include "model/lists/plitli.h"
#include "model/transitions/fadtemlist.h"
#include "pictures/artworkmodule.h"
#include "platform/clock.h"
#include "model/decks/mainadjustmodule.h"
#include "model/library/folderstructure.h"
#include "model/library/itunesfiles.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"

#include <QTimer>

void App::AfterFileImportThread()
{
    // Up to three routes lead here; only the first one goes on.
    if (afterfileimportentered)
        return;
    afterfileimportentered = true;
    LibFunctions::AfterImport();

    if (!Globals::itunesxml)
        Globals::itunesxml = Globals::GetDefaultXML();
    if (!iTunesSync)
        iTunesSync = platform::New<iTunesBaseLibrary>();
    iTunesSync->LibraryFile = Globals::itunesxml;
    if (Globals::useituneslibrary) {
        // A first start reads the library whatever its date.
        const double read = isFirstStart ? 0 : prefmo::lastXMLdate_totalseconds;
        if (read != 0)
            iTunesSync->LastXMLDate = platform::Date(read);
        iTunesSync->ParseLibraryFile(true, true, true);
    }
    LibFunctions::UpdateFolderStructureViewPlaylist(nullptr);
    for (platform::Ref<platform::Dictionary>& dict : Module2::iPodDict)
        dict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    ipodSync = platform::New<iPodParser>();
    ipodSync->ParseiPods();
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.clearskincache, 1);

    lifecycle::run(steps.holdskin, true);
    lifecycle::run(steps.buildmainwindow);
    opening = false;
    LoggingModule::ClearOldPlaylogSongs();
    lifecycle::run(steps.holdskin, false);

    if (Globals::AudioSetupDone) {
        AfterAudioSetupWin(false);
        return;
    }
    // A first start asks for the audio devices; the chain goes on from the
    // window's Done.
    lifecycle::run(steps.askaudiosetup);
    if (lifecycle::answerStartupWindows)
        QTimer::singleShot(0, [this] { AfterAudioSetupWin(true); });
}

void App::AfterAudioSetupWin(bool restart)
{
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.holdskin, true);
    if (restart)
        RestartSoundSystem();
    if (ArtworkModule::zembrioartworksfileneedsrewrite == 1)
        lifecycle::run(steps.scanartwork);
    mainadjustmodule::updatePlayers(0);
    // Setting the default again loads its transition sample into the engine
    // now running, or clears the engine's.
    MoreGlobals::DefaultFade(MoreGlobals::DefaultFade());
    lifecycle::run(steps.readymainwindow);
    Launched = true;
    lifecycle::run(steps.updatemainwindow);
    effm::LoadPrefPresets();

    lifecycle::run(steps.nextoverlay);

    lifecycle::run(steps.showmainwindow);
    lifecycle::run(steps.holdskin, false);
    lifecycle::run(steps.drawmainwindow);
    pMidiModule::SendToIndex = 1;
    launcheddone = true;
    // A first start showed no backdrop.
    lifecycle::run(steps.startmainwindow, !isFirstStart);
    Globals::startTicks = platform::Ticks();
    // Every six days, and silent unless a newer version is offered.
    AutomaticVersionCheck();

    lifecycle::run(steps.clearskincache, 0);
    prefmo::UpdateValues(0);
    LaunchFinished = true;
    launchModeFile(1);
    if (!isFirstStart)
        if (const platform::Ref<plitli>& library = tabmodule::libraryPlaylist())
            library->filesadded = 0;
    isFirstStart = false;
    Globals::Prefs->kregclean();
    backups::playlistBackupsCheck();
    effm::LimitedRTInitPrefs();
    lifecycle::run(steps.openhistory);
    if (!notesp)
        lifecycle::run(steps.makenoteswindow);
    Globals::Prefs->SetInt(QStringLiteral("wave scroll zero"), 0);
    amo::playSimpleSound(QStringLiteral("opened"), 0, false, false);
}
