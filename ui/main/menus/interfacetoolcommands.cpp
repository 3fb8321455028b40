// The interface and tool items: interface options that take a new layout
// pass, panel placement editing, the tool windows, the settings backup, the
// playlist import and export, the transition editor options of the
// "Devices" menu and the three-band wave options of the "Decks" menu.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "base/dialogs/messageboxes.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "ui/dialogs/shortcuts/keyshortcutprinter.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "platform/text.h"
#include "tools/developer/developerwin.h"
#include "tools/overlay/blackscreen.h"
#include "ui/dialogs/commandwin.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/library/export/exportplaylistswin.h"
#include "ui/main/canvas/screenshot.h"
#include "ui/main/editing/devplacementmod.h"
#include "ui/main/window/mainthreadtimer.h"


namespace {

void interfaceLayoutPass() { maw::UpdUI(false, 0, 0); }

// A 0/1 setting becomes 1 minus its value (missing counts as 0), then the
// window is laid out again.
void switchSetting(const char* key)
{
    Globals::Prefs->intrev(QString::fromLatin1(key), 0);
    interfaceLayoutPass();
}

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
    app().RequestQuitSoon();
}

void switchMenubarInWindow()
{
    Globals::hideOSB = !Globals::hideOSB;
    Globals::mainWindow->SetFullscreen();
    interfaceLayoutPass();
}

// Asks for the name of the placement to restore on the container clicked
// last in placement editing; before any click, nothing.
void restorePlacement()
{
    const platform::Ref<scContainer> container = imageModul::devPLacementLastMouseDownSCContainer;
    if (!container)
        return;
    Globals::AskForName(QStringLiteral("restore"), container, QString(), nullptr);
}

void placementHelp()
{
    Globals::MessDWait(QStringLiteral("r-click: set W H\nshift-r-click: last W H\nshift: last Left\nalt: last top"));
}

void importPlaylists() { Globals::mainWindow->MainThreadTimer1->addAction(QStringLiteral("import playlists...")); }

const mawmenus::MenuCommandEntry interfaceToolCommands[] = {
    {"Black Screen", [] { picmod::initblackscreen(); }},
    {"Developer", [] { developerwin::instance(); }},
    {"Screenshot", [] { Module1::takeScreenshot(); }},
    {"Menubar in Window", switchMenubarInWindow},
    {"Interface Position", [] { switchSetting("interface positioning"); }},
    {"Hide Tab Select", [] { switchSetting("hide tab select"); }},
    {"Wider Waves",
     [] {
         Globals::widerwaves = !Globals::widerwaves;
         interfaceLayoutPass();
     }},
    {"Misc Functions...",
     [] {
         const platform::Ref<commandwin> window = commandwin::instance();
         window->Construct();
         window->Show();
     }},
    {"Backup Settings...", backupSettings},
    {"Erase App Data and Close...", eraseAppDataAndClose},
    {"Import Playlists...", importPlaylists},
    {"Export Playlists...", [] { ExportPlaylistsWin::Open(); }},
    {"Edit Placement", [] { devplacementmod::devplacementmode_set(!imageModul::devPlacementMode); }},
    {"Edit Placement Restore...", restorePlacement},
    {"Edit Placement???", placementHelp},
    {"Transition Editor Playlist Navigate",
     [] { Globals::SetIsTransitionNavigator(false, !Globals::IsTransitionNavigator()); }},
    {"Transition Editor Effects", [] { Globals::SetIsTransitionEffects(false, !Globals::IsTransitionEffects()); }},
    {"Transition Editor Sample", [] { switchSetting("transition sample"); }},
    {"3-Band Wave Display", [] { switchTripleWave(prefmo::triplewavesetting, prefmo::triplewavesetting); }},
    {"3-Band Wave Display (Prelisten)",
     [] { switchTripleWave(prefmo::triplewavesubsetting, prefmo::triplewavesubsetting); }},
    {"3-Band Wave Display (Entire)",
     [] { switchTripleWave(prefmo::triplewaveentiresetting, prefmo::triplewaveentiresetting); }},
};

} // namespace

maw::MenuCommand maw::MainMenuInterfaceToolCommand(const QString& item)
{
    // Printing returns at once: no shortcut group test follows.
    if (platform::TextEquals(item, QStringLiteral("Print Keyboard Controls..."))) {
        platform::New<KeyShortcutPrinter>()->Print();
        return MenuCommand::EndCall;
    }
    return mawmenus::runMenuCommand(item, interfaceToolCommands) ? MenuCommand::Done : MenuCommand::NoMatch;
}
