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
#include "tools/overlay/overlaymod.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/dialogs/audiosetupwin.h"
#include "ui/dialogs/edittextwin.h"
#include "ui/kit/dialogs/launchbk.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/uiclasses.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "model/library/folderstructure.h"
#include "ui/library/itunesfiles.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTimer>

namespace {

// The next overlay after the current one, from the first again after the
// last; no overlay stays none.
std::int64_t nextOverlay(std::int64_t index, qsizetype count)
{
    if (index < 0)
        return index;
    ++index;
    return count > 0 && index >= count ? 0 : index;
}

} // namespace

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
    imageModul::giffClear(1);

    imageModul::lockedm1 = 1;
    // The first use of the main window makes it, with its named controls.
    maw::Instance()->Construct();
    // The panels that own these lists make them when they exist; until then
    // the lists are made here, constructed, with no host.
    const auto made = [](platform::Ref<songListsc> list) {
        list->Construct();
        return list;
    };
    if (!mawra::sublist) {
        mawra::sublist = made(platform::New<sublistsc>());
        mawra::sublist->ThisIsSublist = true;
    }
    if (!mawra::requestsbox)
        mawra::requestsbox = made(platform::New<requestsboxsc>());
    if (!mawra::drawerlist)
        mawra::drawerlist = made(platform::New<drawerlistsc>());
    for (const auto& [list, view] :
         {std::pair{&mawra::sublist, PlaylistViews::MasterPlaylistView},
          std::pair{&mawra::requestsbox, PlaylistViews::RequestsPlaylistView},
          std::pair{&mawra::drawerlist, Globals::DrawerListTempView}})
        (*list)->LoadPlaylist(view, -1);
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
    if (ArtworkModule::zembrioartworksfileneedsrewrite == 1)
        main->ScanArtwork(true, false);
    mainadjustmodule::updatePlayers(0);
    // Setting the default again loads its transition sample into the engine
    // now running, or clears the engine's.
    MoreGlobals::DefaultFade(MoreGlobals::DefaultFade());
    main->Ready();
    Launched = true;
    if (Globals::uiclassesp)
        Globals::uiclassesp->update_maw();
    imageModul::Updatemaw();
    effm::LoadPrefPresets();

    overlayMod::ind(nextOverlay(overlayMod::ind(), overlayMod::ov.size()));
    overlayMod::upd();

    main->DoneLoading();
    main->Show();
    imageModul::lockedm1 = 0;
    main->ShowGrophics();
    pMidiModule::SendToIndex = 1;
    launcheddone = true;
    // A first start showed no backdrop.
    if (!isFirstStart && LaunchBk::exists())
        LaunchBk::instance()->close();
    main->isdone = true;
    main->Startprocessthread();
    main->resumetimer()->SetMode(platform::TimerMode::Multiple);
    main->mainTimer()->SetMode(platform::TimerMode::Multiple);
    Globals::startTicks = platform::Ticks();
    // Every six days, and silent unless a newer version is offered.
    AutomaticVersionCheck();

    imageModul::giffClear(0);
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
    FileBrowserModule::historyp = platform::New<filebrowserhistorylist>();
    FileBrowserModule::historyp->open();
    if (!notesp) {
        notesp = platform::New<edittextwin>();
        notesp->cont = notescontp;
        notesp->Construct();
    }
    Globals::Prefs->SetInt(QStringLiteral("wave scroll zero"), 0);
    amo::playSimpleSound(QStringLiteral("opened"), 0, false, false);
}
