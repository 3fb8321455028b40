// The main window's menu dispatch: a choice in the drawn menu bar, in the
// platform menu bar or through a shortcut names its command by the item's
// text, compared whole and ignoring letter case. Only the commands that exist
// so far are listed; any other text does nothing.
#include "ui/main/maw.h"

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
#include "ui/transitions/transitionrotationwin.h"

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

void quit()
{
    QTimer::singleShot(0, [] { app().RequestQuit(); });
}

const std::pair<const char*, void (*)()> commands[] = {
    {"Quit", quit},
    {"No Sound?", amo::testNoSound},
    {"3-Band Wave Display",
     [] { switchTripleWave(prefmo::triplewavesetting, prefmo::triplewavesetting); }},
    {"3-Band Wave Display (Prelisten)",
     [] { switchTripleWave(prefmo::triplewavesubsetting, prefmo::triplewavesubsetting); }},
    {"3-Band Wave Display (Entire)",
     [] { switchTripleWave(prefmo::triplewaveentiresetting, prefmo::triplewaveentiresetting); }},
    {"Backup Settings...", backupSettings},
    {"Refresh iPods", refreshiPods},
    {"Notes...", [] { app().Notes(); }},
    {"Preferences...", [] { app().OpenPreferences(app().LastPreferencesTab); }},
    {"Erase App Data and Close...", eraseAppDataAndClose},
    {"Transition Rotation...", [] { transitionrotationwin::Open(); }},
    {"Edit Placement", [] { devplacementmod::devplacementmode_set(!imageModul::devPlacementMode); }},
};

} // namespace

void maw::MainMenuSelection(const platform::Ref<DMenu>& menu, const QString& text)
{
    QString item = text;
    if (menu) {
        const platform::Ref<DMenuitem> chosen = menu->SelectedDMenuitem();
        if (!chosen || chosen->Disabled)
            return;
        // The wording the menu was built with, whatever the interface's text
        // replacement shows.
        item = chosen->origText.isEmpty() ? chosen->text : chosen->origText;
    }
    for (const auto& [name, command] : commands) {
        if (platform::TextEquals(item, QLatin1String(name))) {
            command();
            return;
        }
    }
    HelpMenuAction(item);
}
