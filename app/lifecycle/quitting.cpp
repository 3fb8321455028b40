// Quitting: the close request's decision, the shut-down sequence, the save
// of every settings file, and the quit while the start-up still runs.
#include "app/appobject.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/folders.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistbackups.h"
#include "app/lifecycle/folderdeletion.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "base/system/macfullscreen.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pmidimodule.h"
#include "model/songs/bpmratingdict.h"
#include "model/transitions/playbackoptions.h"
#include "pictures/artwork/artworkindex.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "model/library/itunesrelocatemod.h"
#include "model/lists/playlistsaveopts.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

// The settings folder's "temp": its first 20 items at most go, the last of
// them first, then the folder itself where nothing is left in it.
void cleanTemporaryFolder()
{
    const Ref<FolderItem> temp = Globals::GetSettingsFolderTemporary();
    if (!temp)
        return;
    const int count = std::min(temp->Count(), 20);
    for (int index = count; index >= 1; --index) {
        if (const Ref<FolderItem> item = temp->Item(index))
            lifecycle::deleteItem(item);
    }
    if (temp->Exists())
        temp->Delete();
}

} // namespace

bool App::Event_CancelClose()
{
    // The main window closed by the shut-down itself.
    if (quitAppRunning)
        return false;
    // A failure before start-up finished was logged: nothing more is done.
    if (prefmo::quitmode == 2)
        return false;
    // Written on every request that gets this far, also one then cancelled.
    BPMRatingDict::WriteDict();
    if (Globals::ConfirmQuit && !quitconfirmed) {
        // A question already shown is brought to the front, not built again.
        lifecycle::run(lifecycle::interfacesteps().askquit);
        return true;
    }
    if (amo::IsRecordingEditor)
        return true;
    amo::preventRec = 1;
    if (amo::IsRecording) {
        amo::RecStop(true, false, 0, 0);
        // The review window opened: the user deals with the recording first.
        if (amo::IsRecordingEditor)
            return true;
    }
    lifecycle::run(lifecycle::interfacesteps().quitting);
    if (!Launched)
        return false;
    for (std::int64_t editor = 0; editor < std::int64_t(playbackOptions::complview.size()); ++editor) {
        compLayer* const document = compositionPanels().shownDocument(editor);
        if (document && !document->ConfirmClose(1))
            return true;
    }
    if (playbackOptions::saveOpts && !playbackOptions::saveOpts->ConfirmClose())
        return true;
    QuitApp();
    return false;
}

void App::QuitApp()
{
    quitAppRunning = true;
    pMidiModule::Close();
    pMidiModule::SendToIndex = 0;
    Quitting = true;
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.prepareclose);
    writePrefsAtQuit();
    SaveFiles(1);
    amo::Shutdown();
    lifecycle::run(steps.closemainwindow);
    CleanNiceCastInfo();
    filemod::UpdateConverterList(true, 0);
    filemod::ClearOld(0);
    filemod::dispose();
    filemod::freeRamMode();
    amo::Unprepare();
    filemod::uninit();
    lifecycle::run(steps.closesamplers);
    backups::playlistBackupsDelete();
    cleanTemporaryFolder();
    // Every artwork record is whole once added; only the index's name stream
    // is closed.
    if (ArtworkModule::ArtworkStream)
        ArtworkModule::ArtworkStream->Close();
    if (prefmo::quitmode == 1) {
        const Ref<FolderItem> root = prefmo::GetSettingsFolder(2);
        // Only a settings root where one belongs is erased, never a home
        // folder or a link's target.
        if (root && root->Exists() && prefmo::isDeletableSettingsRoot(root->NativePath()))
            DeleteFolder(root, 1, QString());
    }
    quitAppRunning = false;
}

void App::writePrefsAtQuit()
{
    // The old version of a file that could not be written stays; the user
    // learns which ones kept their old settings.
    if (!Globals::Prefs->Write())
        Globals::MessDWait(QStringLiteral("Unable to write file") + QLatin1Char('\n')
                           + sectionfiles::failures().join(QLatin1Char('\n')));
}

void App::SaveFiles(std::int64_t mode)
{
    if (!Launched)
        return;
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.saveskin);
    itunesrelocatemod::write();
    WritePlaylists(0);
    SaveDB(mode);
    Globals::Prefs->Write();
    macfullscreenmodule::writetodisk();
    ArtworkModule::SavePocturesToSettingsFolder();
    lifecycle::run(steps.closedeveloperlog);
    lifecycle::run(steps.savesamplers);
}

void App::Savefiles_additional() { BPMRatingDict::WriteDict(); }

void App::PreQuit()
{
    launchModeFile(1);
    Quitting = true;
    RequestQuit();
}
