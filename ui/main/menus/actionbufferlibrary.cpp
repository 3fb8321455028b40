// The action buffer's commands of the file choosers, the library, the skin
// and the lists.
#include "ui/main/menus/actionbuffersteps.h"

#include "base/globals/globalsettings.h"
#include "ui/main/library/import/disableituneslibrary.h"
#include "model/songs/songfromfile.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "platform/thread.h"
#include "ui/decks/fadetypecanvassc.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/fileops/fileoperations.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/main/menus/canvasmenurows.h"
#include "ui/main/window/mainthreadtimer.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

namespace actionbuffer {

void copyTo(maw&, const ActionContainer&) { FileBrowserModule::movecopyto(1, FileBrowserModule::SingleLocation); }

void moveTo(maw&, const ActionContainer&) { FileBrowserModule::movecopyto(0, FileBrowserModule::SingleLocation); }

void colorApply(maw& window, const ActionContainer&)
{
    // The canvas draws nothing while every picture is recoloured.
    if (window.interf)
        window.interf->LockDrawingSecond = true;
    imageModul::giffeClear();
    imageModul::giffClear(1);
    imageModul::UpdateSkin();
    imageModul::Updatemaw();
    if (window.interf) {
        window.interf->RemoveEffects(1);
        window.interf->DirtAll();
        window.interf->LockDrawingSecond = false;
    }
    window.UpdUI(true, 0, 0);
    imageModul::giffClear(0);
}

void redrawLists(maw&, const ActionContainer&)
{
    for (const Ref<songListsc>& list : {mawra::tlist, mawra::sublist, mawra::drawerlist, mawra::requestsbox})
        if (list)
            list->Refresh(false);
}

void refreshSourceList(maw&, const ActionContainer& action)
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    if (!sources)
        return;
    sources->LoadList(-1, false);
    sources->Setlistn(action.Value[0].ObjectValue<plitlivie>(), 0);
}

void exportList(maw& window, const ActionContainer&)
{
    // The export asks where to save once the export window has closed.
    if (window.MainThreadTimer1)
        window.MainThreadTimer1->addAction(QStringLiteral("export playlists..."));
}

void addToLibrary(maw& window, const ActionContainer&)
{
    const std::vector<Ref<platform::FolderItem>> items(FileBrowserModule::AddList.begin(),
                                                       FileBrowserModule::AddList.end());
    FileBrowserModule::AddList.clear();
    // Through the hook the browser installs, so that the buffer does not
    // pull in the browser window.
    if (items.empty() && filemod::fileBrowserVisible && faddwin::closeFileBrowser)
        faddwin::closeFileBrowser();
    // The add empties "Last Added", shows the progress window and starts
    // the worker, or waits behind an add that runs; with nothing to add it
    // only empties "Last Added".
    window.AddToLibrary(tabmodule::libraryPlaylist(), 0, items);
}

void redrawFadeSelector(maw&, const ActionContainer&)
{
    if (const Ref<fadetypecanvassc> selector = canvasmenus::mainControlsSelector())
        selector->DrawM();
}

void prefsSave(maw& window, const ActionContainer&)
{
    window.UpdatePlaylistMenu();
    if (window.interf)
        window.interf->RefreshAll();
    window.UpdUI(true, 0, 0);
}

void shortcutsEdited(maw& window, const ActionContainer&)
{
    // The kept File, Edit, Mix, Devices and View menus of the platform menu
    // bar are built anew, with the new shortcut texts.
    if (window.mawMenuBar)
        for (std::size_t i = 0; i < 5; ++i)
            window.mawMenuBar->temp[i] = nullptr;
    window.Event_EnableMenuItems();
}

void removeLibrary(maw&, const ActionContainer& action)
{
    const Ref<songListsc>& library = mawra::tlist;
    if (!action.Value[0].BooleanValue() || !library)
        return;
    library->libraryconfirmed = true;
    library->RemoveSelected(0);
    library->libraryconfirmed = false;
}

void loadToSamples(maw&, const ActionContainer&)
{
    const Ref<platform::FolderItem>& chosen = FileBrowserModule::SingleLocation;
    if (!chosen || !mawra::samplereditor || !mawra::samplereditor->samplersource)
        return;
    mawra::samplereditor->samplersource->LoadFile(Globals::FileToplit(QString(), chosen, false, nullptr), 0, 0,
                                                  nullptr);
}

void loadToTransitionSampler(maw& window, const ActionContainer& action)
{
    const Ref<platform::FolderItem>& chosen = FileBrowserModule::SingleLocation;
    if (chosen && FadeWin::exists()) {
        const Ref<FadeWin> editor = FadeWin::instance();
        editor->samplersource->LoadFile(Globals::FileToplit(QString(), chosen, false, nullptr), 0, 0, nullptr);
        while (editor->samplersource->LoadFileContinue())
            platform::YieldToNextThread();
    }
    showFadeEditor(window, action);
}

void showFadeEditor(maw&, const ActionContainer&)
{
    if (FadeWin::exists())
        FadeWin::instance()->Show();
}

void checkForNewFilesFolder(maw&, const ActionContainer& action) { CheckForNewFilesWin::ChooserAction(action.Action); }

void fadeEditDone(maw& window, const ActionContainer& action)
{
    if (mawra::sublist)
        mawra::sublist->UpdateAll();
    // Loads the default template's transition sample into the engine again.
    MoreGlobals::DefaultFade(MoreGlobals::DefaultFade());
    redrawFadeSelector(window, action);
}

void refreshLibrary(maw& window, const ActionContainer&) { window.RefreshLibrary(); }

// Reloads the library list with the tab's new browser keys; without the
// list the dialog that asked learns that nothing was applied.
void browserSettingsApply(maw&, const ActionContainer&) { platform::need(mawra::tlist, "the library list").Load(-1); }

void disableItunesLibrary(maw&, const ActionContainer&) { Globals::DisableiTunesLibrary(); }

void songSamplerDone(maw&, const ActionContainer&)
{
    if (mawra::sublist && mawra::sublist->transiResetList)
        mawra::sublist->transiResetList->update(2, nullptr);
}

} // namespace actionbuffer
