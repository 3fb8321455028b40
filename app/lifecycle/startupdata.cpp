// The start-up after the settings are read: the launch backdrop, the song
// database and the playlists, the rest of the settings, the licence
// agreement; then the sound system, the skin and the file browsers' default
// folders.
#include "app/appobject.h"

#include "app/library/changedsaves.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/common/module1.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/newfeatures.h"
#include "model/bridge/amo.h"
#include "model/library/filebrowserstate.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistkinds.h"
#include "pictures/artwork/artworkindex.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "platform/folderitem.h"
#include "model/library/logmodule.h"

void App::AfterRestoreDone()
{
    // The backdrop stands in for the main window while the data loads; a
    // first start has no window frame to show it at.
    if (!isFirstStart)
        lifecycle::run(lifecycle::interfacesteps().showbackdrop);
    prefmo::UpdateValues(0);
    LoadDB();
    // The songs' artwork ids point into the artworks file.
    if (Module1::zembrioartworksp)
        Module1::zembrioartworksp->afteropen();
    ArtworkModule::ReadPocturesFromSettingsFolder();
    Globals::MasterPlaylist = Module2::NewLivePlaylist();
    ReadPlaylists();
    tabmodule::curlib = 0;
    changedsaves::noteLoaded();
    ReadSettingsRest();
    // With the stored sessions, the library and the played list read, the
    // past sessions are rebuilt and this run's session begins.
    LogModule::UpdateLogs();
    FileBrowserModule::filebrowserImportMode = int(Globals::Prefs->Int(QStringLiteral("filebrowser modepop"), 0));
    if (Globals::LicenseAgreementShown()) {
        AfterLicenseAgreement();
        return;
    }
    // The chain waits for the agreement.
    lifecycle::run(lifecycle::interfacesteps().asklicence, [this] { AfterLicenseAgreement(); });
}

void App::AfterLicenseAgreement()
{
    lifecycle::run(lifecycle::interfacesteps().closelicence);
    AfterAgreementDone();
}

void App::AfterAgreementDone()
{
    ainterfClock = platform::Date::Now();
    // The start does not wait for the sound systems to report that audio
    // flows; the audio set-up of a first start restarts them.
    amo::PreparePA();
    amo::Startup(true, 0);
    newfeatures::init();
    lifecycle::run(lifecycle::interfacesteps().loadskin);
    using namespace FileBrowserModule;
    for (QList<platform::Ref<platform::FolderItem>>* list : {&Locations, &mawLocations, &SingleLocations}) {
        if (!list->isEmpty())
            continue;
        // The empty entry stands for the top level, "Computer".
        list->append(nullptr);
        list->append(platform::SpecialFolder::Desktop());
        list->append(Module1::SpecialFolder_Documents());
        list->append(platform::SpecialFolder::Music());
    }
    AfterFileImportThread();
}
