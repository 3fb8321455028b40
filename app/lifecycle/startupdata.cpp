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
#include "base/records/records.h"
#include "base/settings/prefs.h"
#include "input/midi/mappingindex.h"
#include "input/midi/midisetupwriter.h"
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

void App::readControllerSetup()
{
    // The controller set-up named in the settings, before the engine starts.
    try {
        platform::New<MidiSetupWriter>()->Read(Globals::SelectedControllerName);
    } catch (const DamagedRecordException& error) {
        // One damaged set-up must not stop every start: the program starts
        // with every action unmapped and the default options, and the file
        // stays as it is for the user to replace.
        WriteLog(QStringLiteral("The controller set-up \"%1\" could not be read (%2); every MIDI action is unmapped.")
                     .arg(Globals::SelectedControllerName, QString::fromUtf8(error.what())));
        const QString selected = Globals::SelectedControllerName;
        platform::New<MidiSetupWriter>()->Read(QString());
        Globals::SelectedControllerName = selected;
    }
    midiMod::removeunsetuser();
}

void App::AfterLicenseAgreement()
{
    lifecycle::run(lifecycle::interfacesteps().closelicence);
    AfterAgreementDone();
}

void App::AfterAgreementDone()
{
    ainterfClock = platform::Date::Now();
    readControllerSetup();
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
