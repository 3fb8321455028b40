// The "Help" menu's items and the settings items beside them: the web site,
// the guides, what is new, the licence agreement, the update and version
// checks, saving the settings and showing their folder, and the about
// window of the application menu.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "base/common/helppage.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/mawpreferences.h"
#include "ui/dialogs/lagwin.h"
#include "ui/dialogs/revisionwin.h"
#include "ui/kit/dialogs/aboutwin.h"

namespace {

// The window's saved state first, then the database and playlists (whether
// they were written or not), then the further files.
void saveSettings()
{
    Globals::mainWindow->mawPrefs->Write();
    app().SaveFiles(1);
    app().Savefiles_additional();
}

const mawmenus::MenuCommandEntry helpCommands[] = {
    {"Zembrio Website", [] { Module1::ShowHomePage(); }},
    {"Guides", [] { Globals::showDocumentation(); }},
    {"About Zembrio",
     [] {
         AboutWin::instance()->Construct();
         AboutWin::instance()->ShowModeless();
     }},
    {"What's New?",
     [] {
         revisionwin::Construct();
         revisionwin::Show();
     }},
    {"License Agreement", [] { lagwin::ShowForReading(); }},
    {"Check for Update...", [] { app().CheckVersion(0); }},
    {"Version Status... (Online)", [] { app().CheckVersion(1); }},
    {"Save Settings (Before Closing)", saveSettings},
    {"Show Settings Folder", [] { Globals::Reveal(prefmo::GetSettingsFolder(0), false); }},
};

} // namespace

bool maw::HelpMenuAction(const QString& action) { return mawmenus::runMenuCommand(action, helpCommands); }
