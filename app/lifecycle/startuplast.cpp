// The last steps of the start-up chain: the main window is built hidden, the
// audio set-up of a first start answered, then the window is made ready and
// shown, the launch guard disarmed and the start declared finished.
#include "app/appobject.h"

#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "app/settings/loggingmodule.h"
#include "app/settings/prefmo.h"
#include "app/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/effects/effengine.h"
#include "model/effects/effpresetlist.h"
#include "ui/dialogs/audiosetupwin.h"
#include "ui/kit/dialogs/launchbk.h"
#include "ui/kit/skinmanager/mainreskin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/uiclasses.h"
#include "ui/library/itunesfiles.h"
#include "ui/library/libfunctions.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/main/mawra.h"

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
    imageModul::giffClear(1);

    imageModul::lockedm1 = 1;
    Globals::mainWindow = platform::New<maw>();
    Globals::mainWindow->Construct();
    for (const auto& [list, view] :
         {std::pair{&mawra::sublist, PlaylistViews::MasterPlaylistView},
          std::pair{&mawra::requestsbox, PlaylistViews::RequestsPlaylistView},
          std::pair{&mawra::drawerlist, Globals::DrawerListTempView}}) {
        if (!*list)
            *list = platform::New<songListsc>();
        (*list)->LoadPlaylist(view, -1);
    }
    opening = false;
    LoggingModule::ClearOldPlaylogSongs();
    imageModul::lockedm1 = 0;

    if (Globals::AudioSetupDone) {
        AfterAudioSetupWin(false);
        return;
    }
    // A first start asks for the audio devices; the chain goes on from the
    // window's Done, answered with the devices the engine chose.
    AudioSetupWin::Construct(false);
    QTimer::singleShot(0, [this] { AfterAudioSetupWin(true); });
}

void App::AfterAudioSetupWin(bool restart)
{
    imageModul::lockedm1 = 1;
    if (restart)
        RestartSoundSystem();
    const platform::Ref<maw> main = Globals::mainWindow;
    main->Ready();
    Launched = true;
    if (Globals::uiclassesp)
        Globals::uiclassesp->update_maw();
    imageModul::Updatemaw();
    effm::LoadPrefPresets();

    main->DoneLoading();
    imageModul::lockedm1 = 0;
    main->ShowGrophics();
    launcheddone = true;
    if (!isFirstStart && LaunchBk::exists())
        LaunchBk::instance()->close();
    main->isdone = true;
    // Every six days, and silent unless a newer version is offered.
    AutomaticVersionCheck();

    imageModul::giffClear(0);
    prefmo::UpdateValues(0);
    LaunchFinished = true;
    launchModeFile(1);
    isFirstStart = false;
    effm::LimitedRTInitPrefs();
    Globals::Prefs->SetInt(QStringLiteral("wave scroll zero"), 0);
    amo::playSimpleSound(QStringLiteral("opened"), 0, false, false);
}
