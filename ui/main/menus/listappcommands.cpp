// The "Main List" menu's document commands, which act on the main
// playlist's document state, and the application menu's commands (hide,
// iPods, preferences, quit; "About Zembrio" is among the help items).
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "app/library/import/ipod/ipodparser.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/documents/defaultplaylistrestorewin.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"


namespace {

// The document state of the main playlist; missing, the missing-object
// failure ends the command.
playlistSaveOpts& document() { return *playbackOptions::saveOpts; }

// The saved document keeps copies of its audio files beside it, or not; the
// default main list is no saved document.
void switchCopyAudioFiles()
{
    playlistSaveOpts& d = document();
    if (d.mainMode)
        return;
    d.CopyAudioFilesMode = 1 - d.CopyAudioFilesMode;
}

// Reads the mounted iPods again, then shows the source list and the library
// and main playlist lists anew, whether an iPod was found or not.
void refreshiPods()
{
    app().ipodSync->ParseiPods();
    mawra::playlistmenuc->LoadList(-1, false);
    mawra::tlist->Load(-1);
    mawra::sublist->Load(-1);
}

// The platform's quit: the application's close request, after the menu's
// own handling has ended, since quitting tears the canvas down.
void quit()
{
    app().RequestQuitSoon();
}

void hideApplication()
{
    if (Globals::mainWindow && Globals::mainWindow->window)
        mbsrep::hideMeMBSv(Globals::mainWindow->window.get());
}

const mawmenus::MenuCommandEntry listAndAppCommands[] = {
    {"Default", [] { document().mainPlaylist(); }},
    {"New", [] { document().menuNew(); }},
    {"Open...", [] { document().menuOpen(); }},
    {"Save", [] { document().menuSave(0); }},
    {"Save As...", [] { document().menuSave(1); }},
    {"Restore Default Playlist Past...",
     [] {
         const platform::Ref<defaultplaylistrestorewin> window = defaultplaylistrestorewin::instance();
         window->Construct(0);
         if (!window->IsClosed())
             window->Show();
     }},
    {"Copy Audio Files Next To Saved", switchCopyAudioFiles},
    {"Hide Zembrio", hideApplication},
    {"Refresh iPods", refreshiPods},
    {"Preferences...", [] { app().OpenPreferences(app().LastPreferencesTab); }},
    {"Quit", quit},
    {"Exit", quit},
};

} // namespace

maw::MenuCommand maw::MainMenuListAndAppCommand(const QString& item)
{
    return mawmenus::runMenuCommand(item, listAndAppCommands) ? MenuCommand::Done : MenuCommand::NoMatch;
}
