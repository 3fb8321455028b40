// The families of fixed main-menu item texts that hold only some of their
// commands so far: the main list and application menu, playlists and tabs,
// play logs, the interface and tools. A text no family knows does nothing.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "app/dialogs/messageboxes.h"
#include "app/library/import/ipod/ipodparser.h"
#include "app/settings/prefmo.h"
#include "app/settings/prefs.h"
#include "model/bridge/amo.h"
#include "platform/text.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/main/editing/devplacementmod.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/mawra.h"

#include <QTimer>

#include <functional>
#include <utility>

namespace {

// Switches one of the three-band wave options; switched on, the loaded songs
// are decoded again once the user agrees, so that their waves get the bands.
void switchTripleWave(bool (*get)(), void (*set)(bool))
{
    const bool before = get();
    set(!before);
    if (!before)
        amo::refreshloadedsongs_ask();
    maw::UpdUI(true, 0, 0);
}

// The song database, then the settings, then the copy of the settings folder.
void backupSettings()
{
    app().SaveDB(0);
    if (Globals::Prefs)
        Globals::Prefs->Write();
    app().BackupSettings();
}

// Asks twice; only "Yes" both times marks the quit as one that deletes every
// version's user data at its end, then asks the application to close.
void eraseAppDataAndClose()
{
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("Hide erase exit menu"), 0) != 0)
        return;
    const QString question = QStringLiteral("Erase all user data for this application (all versions) and close?");
    for (int asked = 0; asked < 2; ++asked)
        if (Globals::messAsker(question, QString(), QString(), QString(), 0) != 1)
            return;
    prefmo::quitmode = 1;
    // After the menu's own handling has ended: quitting tears the canvas down.
    QTimer::singleShot(0, [] { app().RequestQuit(); });
}

// Reads the mounted iPods again, then shows the source list and the library
// and main playlist lists anew.
void refreshiPods()
{
    if (app().ipodSync)
        app().ipodSync->ParseiPods();
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    for (const platform::Ref<songListsc>& list : {mawra::tlist, mawra::sublist})
        if (list)
            list->Load(-1);
}

// The platform's quit: the application's close request, after the menu's
// own handling has ended, since quitting tears the canvas down.
void quit()
{
    QTimer::singleShot(0, [] { app().RequestQuit(); });
}

using mawmenus::MenuCommandEntry;
using mawmenus::runMenuCommand;

maw::MenuCommand ran(bool matched) { return matched ? maw::MenuCommand::Done : maw::MenuCommand::NoMatch; }

} // namespace

maw::MenuCommand maw::MainMenuListAndAppCommand(const QString& item)
{
    static const MenuCommandEntry commands[] = {
        {"Quit", quit},
        {"Exit", quit},
        {"Refresh iPods", refreshiPods},
        {"Preferences...", [] { app().OpenPreferences(app().LastPreferencesTab); }},
        {"Edit Info...", [] { maw::EditTags(false); }},
    };
    return ran(runMenuCommand(item, commands));
}

maw::MenuCommand maw::MainMenuPlaylistTabCommand(const QString& item)
{
    if (platform::TextEquals(item, QStringLiteral("New Playlist"))) {
        NewPlaylist(0, 0);
        return MenuCommand::Done;
    }
    if (platform::TextEquals(item, QStringLiteral("New Playlist From Selection"))) {
        NewPlaylistFromSelection(nullptr);
        return MenuCommand::Done;
    }
    if (platform::TextEquals(item, QStringLiteral("Delete Playlist"))) {
        DeletePlaylist(nullptr);
        return MenuCommand::Done;
    }
    return MenuCommand::NoMatch;
}

void maw::MainMenuEditorItem(const QString&) {}

maw::MenuCommand maw::MainMenuPlayLogCommand(const QString& item)
{
    if (platform::TextEquals(item, QStringLiteral("Clear Play Log"))) {
        ClearPlayLog();
        return MenuCommand::Done;
    }
    return MenuCommand::NoMatch;
}

maw::MenuCommand maw::MainMenuInterfaceToolCommand(const QString& item)
{
    static const MenuCommandEntry commands[] = {
        {"3-Band Wave Display",
         [] { switchTripleWave(prefmo::triplewavesetting, prefmo::triplewavesetting); }},
        {"3-Band Wave Display (Prelisten)",
         [] { switchTripleWave(prefmo::triplewavesubsetting, prefmo::triplewavesubsetting); }},
        {"3-Band Wave Display (Entire)",
         [] { switchTripleWave(prefmo::triplewaveentiresetting, prefmo::triplewaveentiresetting); }},
        {"Backup Settings...", backupSettings},
        {"Erase App Data and Close...", eraseAppDataAndClose},
        {"Edit Placement", [] { devplacementmod::devplacementmode_set(!imageModul::devPlacementMode); }},
    };
    return ran(runMenuCommand(item, commands));
}
