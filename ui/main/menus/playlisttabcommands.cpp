// The menu commands on the composition editor's document, tabs, list tabs,
// playlists and folders, and the library, most of them items of the "File"
// menu. Most hand over to one operation; "New Tab..." builds a tab from three
// answers and "Detect BPM for Selected" chooses the list it works on.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "base/dialogs/messageboxes.h"
#include "app/prefmo/recordwindowopener.h"
#include "base/settings/prefmo.h"
#include "composition/complayermenu.h"
#include "composition/complayermod.h"
#include "model/lists/plit.h"
#include "pictures/artworkmodule.h"
#include "platform/text.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "ui/library/filebrowserwin.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "model/library/folderstructure.h"
#include "model/library/libfunctions.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/missingfileschecker.h"
#include "ui/library/ptabviesc.h"
#include "model/library/tabmodule.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "model/library/watchedfolders.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;
using platform::TextEquals;

namespace {

// A user tab named after the track selected in the library list, else after
// the track on the first deck, else "New Tab"; its sources, library and main
// playlist panels as the three answers say. Added last, made current and laid
// out whatever the answers.
void newTab(maw& window)
{
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->Name = QStringLiteral("New Tab");
    if (const Ref<plit> selected = mawra::tlist->plitn(0))
        tab->Name = selected->Title(0);
    else if (!mawra::pla.isEmpty() && mawra::pla[0] && mawra::pla[0]->TheItem)
        tab->Name = mawra::pla[0]->TheItem->Title(0);

    void (TabClass::*const parts[])(bool) = {&TabClass::ShowSources, &TabClass::ShowLibrary, &TabClass::ShowPlaylist};
    const char* const questions[] = {"with Sources?", "with Library?", "with Main Playlist?"};
    for (std::size_t q = 0; q < 3; ++q)
        if (Globals::messAsker(QString::fromLatin1(questions[q]), QString(), QString(), QString(), 0) == 1)
            ((*tab).*parts[q])(true);

    Globals::MainTabs.append(tab);
    window.MainTabPanel->Load(Globals::MainTabs, -1);
    Globals::SetCurrentTab(Globals::MainTabs.size() - 1);
    maw::UpdUI(false, 0, 0);
}

// The library list while it has the keyboard focus, else the main playlist
// list while that has it, else the library list.
Ref<songListsc> bpmList()
{
    if (mawra::tlist->HasFocus)
        return mawra::tlist;
    if (mawra::sublist->HasFocus)
        return mawra::sublist;
    return mawra::tlist;
}

// Runs the whole check before returning; a check cleared meanwhile (the user
// stopped it) ends the loop.
void checkMissingFiles()
{
    MissingFilesChecker::missfile = New<MissingFilesChecker>();
    MissingFilesChecker::missfile->StartCheck(tabmodule::libraryPlaylist(), 0);
    while (MissingFilesChecker::missfile && MissingFilesChecker::missfile->DoCheck(0)) {
    }
}

void openWatchedFolders()
{
    CheckForNewFilesWin::instance()->Construct();
    CheckForNewFilesWin::instance()->Show();
}

// Without watched folders there is nothing to check: their window opens.
void checkForNewFiles(maw& window)
{
    if (tabmodule::CheckForNewFilesArray().isEmpty()) {
        openWatchedFolders();
        return;
    }
    MoreGlobals::lastimportplaylistClear();
    window.CheckForNewFiles();
}

ptabviesc& listTabs() { return *mawra::libraryarea->LibraryTabs; }

void closeLargeArtwork()
{
    if (!ArtworkModule::largeartworkwin_open)
        return;
    if (largeartworkwin* open = largeartworkwin::existing())
        open->close();
}

void rebuildFolders()
{
    LibFunctions::RebuildFolderStructure();
    mawra::playlistmenuc->LoadList(-1, false);
    mawra::tlist->Load(-1);
}

// Items that need no window state: the canvas of the menu is the main
// window's.
const mawmenus::MenuCommandEntry playlistTabCommands[] = {
    {"New List Tab", [] { listTabs().AddTab(0, nullptr); }},
    {"Close List Tab", [] { listTabs().DeleteTab(listTabs().Currenttab, 0); }},
    {"Close Other List Tabs", [] { listTabs().RemoveOthers(); }},
    {"New Playlist from Main Playlist", [] { Globals::saveAutoList(); }},
    {"New Playlist From Selection", [] { maw::NewPlaylistFromSelection(nullptr); }},
    {"Delete Playlist", [] { maw::DeletePlaylist(nullptr); }},
    {"Close", closeLargeArtwork},
    {"Record Mic/Line-In to New File...", [] { prefmo::micrecwininit(QString()); }},
    {"Multiple Folder DSP Processing...", [] { prefmo::multiplefolderDSPprocessing(); }},
    {"Add to Library...",
     [] {
         FileBrowserWin::instance()->Construct(false);
         FileBrowserWin::instance()->ShowModeless();
     }},
    {"Detect BPM for Selected", [] { maw::CalculateSelectionBPM(false, bpmList()); }},
    {"Edit Info...", [] { maw::EditTags(false); }},
    {"Check for Missing Files...", checkMissingFiles},
    {"Add from Playlists to Library If Not There", [] { LibFunctions::fromPlayliststoLibrary(); }},
    {"Check for New Files...", openWatchedFolders},
    {"Rebuild Folders Playlist", rebuildFolders},
};

} // namespace

void maw::MainMenuEditorItem(const QString& item)
{
    const Ref<compLayer> document = complayermod::compLayerGetVisible(false);
    if (!document)
        return;
    if (TextEquals(item, QStringLiteral("Editor New")))
        complayermenu::menunew(document);
    else if (TextEquals(item, QStringLiteral("Editor Open...")))
        complayermenu::menuopen(document);
    else if (TextEquals(item, QStringLiteral("Editor Save")))
        complayermenu::menusave(document, 0);
    else if (TextEquals(item, QStringLiteral("Editor Save As...")))
        complayermenu::menusave(document, 1);
    else if (TextEquals(item, QStringLiteral("Editor Render...")))
        complayermenu::menurender(document, 0);
    else if (TextEquals(item, QStringLiteral("Editor Render Part to New Part")))
        complayermenu::menurender(document, 1);
}

maw::MenuCommand maw::MainMenuPlaylistTabCommand(const QString& item)
{
    if (mawmenus::runMenuCommand(item, playlistTabCommands))
        return MenuCommand::Done;
    // The items that work on this window or its canvas.
    const struct {
        const char* text;
        void (*run)(maw&);
    } own[] = {
        {"New Tab...", newTab},
        {"New Playlist", [](maw& w) { w.NewPlaylist(0, 0); }},
        {"New Folder", [](maw& w) { w.NewFolder(0, 0); }},
        {"Create Current Playlist to iTunes", [](maw& w) { w.interf->CallFileSaveSelectedPlaylistToItunes(0); }},
        {"Current Playlist/Folder Copy Files as Aliases...",
         [](maw& w) { w.interf->CallFileSaveSelectedPlaylistToItunes(1); }},
        {"Current Playlist/Folder Copy Files...", [](maw& w) { w.interf->CallFileSaveSelectedPlaylistToItunes(2); }},
        {"Check for New Files", checkForNewFiles},
        {"Read Artworks...", [](maw& w) { w.ScanArtwork(false, false); }},
        {"Re-read Artworks (Clear)...", [](maw& w) { w.ScanArtwork(true, false); }},
    };
    for (const auto& entry : own) {
        if (TextEquals(item, QLatin1String(entry.text))) {
            entry.run(*this);
            return MenuCommand::Done;
        }
    }
    return MenuCommand::NoMatch;
}
