// The families of fixed main-menu item texts that hold only some of their
// commands so far: the edit and settings windows, the mix options and the
// view. A text no family knows does nothing.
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
#include "ui/library/browsers/browsersettingswin.h"
#include "ui/main/editing/devplacementmod.h"
#include "ui/lists/columnsort/columnsortwin.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/mawra.h"
#include "ui/transitions/transitionrotationwin.h"

#include <QTimer>

#include <functional>
#include <utility>

namespace {

using mawmenus::MenuCommandEntry;
using mawmenus::runMenuCommand;

maw::MenuCommand ran(bool matched) { return matched ? maw::MenuCommand::Done : maw::MenuCommand::NoMatch; }

} // namespace

maw::MenuCommand maw::MainMenuEditSettingsCommand(const QString& item)
{
    static const MenuCommandEntry commands[] = {
        {"Browser Keys...", [] { BrowserSettingsWin::Open(); }},
        {"Column Sorting...", [] { columnsortwin::Open(); }},
        {"Transition Rotation...", [] { transitionrotationwin::Open(); }},
    };
    return ran(runMenuCommand(item, commands));
}

maw::MenuCommand maw::MainMenuMixOptionCommand(const QString&) { return MenuCommand::NoMatch; }

maw::MenuCommand maw::MainMenuViewCommand(const QString& item)
{
    static const MenuCommandEntry commands[] = {
        {"Notes...", [] { app().Notes(); }},
    };
    return ran(runMenuCommand(item, commands));
}
