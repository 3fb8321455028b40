// The main window's one handler of main-menu choices. The drawn menu bar,
// the platform menu bar (a one-item menu) and the shortcuts bound to menu
// items (the bare item text) all end here; the command is named by the item's
// text as the menu was built, so the interface wording shown never changes
// what runs. Texts built from data (deck letters, tabs, devices, developer
// commands, shortcut groups) are tested around the families of fixed texts.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/common/texthelpers.h"
#include "base/globals/globalobjects.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/text.h"
#include "tools/developer/terminals.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/devicecatalogue.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

using platform::Ref;
using platform::TextEquals;

namespace {

// "Keyb Select Deck A" ... "G" choose the deck that the "Deck Selected" keys
// address. Value 2 means "the selected deck" itself and is never stored, so
// the letters from C on skip it: C is the list prelisten player (3), E deck C
// (5).
void selectKeyDeck(const QString& text)
{
    for (std::int64_t p = 0; p <= 6; ++p)
        if (TextEquals(text, QStringLiteral("Keyb Select Deck ") + keybmod::alphaindex(p)))
            mawra::SwitchDeckKeys(0, p < 2 ? p : p + 1);
}

// A device chosen by name in the "Decks" or "Devices" menu is shown or
// hidden on the current tab.
void switchDevice(const QString& item)
{
    const std::int64_t count = tabmodule::NumAvailableDevices();
    for (std::int64_t i = 0; i < count; ++i)
        if (TextEquals(item, tabmodule::AvailableDeviceString(i)))
            Globals::ctab->setShowHide(tabmodule::AvailableDeviceString(i), 2);
}

// The "Keyboard Group: " items make a shortcut group current. Group 0 has
// no item; with one group there is nothing to choose.
void selectShortcutGroup(const QString& item)
{
    const qsizetype last = keybmod::ksdi.size() - 1;
    if (last < 1)
        return;
    for (qsizetype g = 1; g <= last; ++g)
        if (TextEquals(item, QStringLiteral("Keyboard Group: ") + keybmod::ksdi[g]->na))
            keybmod::curShGroupSet(g);
}

} // namespace

void maw::interf_MainMenuSelection(const Ref<DMenu>& menu, const QString& text)
{
    QString item = text;
    if (menu) {
        const Ref<DMenuitem> chosen = menu->Items.at(std::size_t(menu->SelectedItem()));
        // The wording the menu was built with, whatever the interface's
        // text replacement shows.
        item = chosen->origText.isEmpty() ? chosen->text : chosen->origText;
        if (chosen->Disabled)
            return;
    }
    lastMainMenuItem = item;
    ++mainMenuItems;

    // The deck letters are tested on the displayed text of a "Decks" menu.
    if (!menu)
        selectKeyDeck(text);
    else if (TextEquals(menu->name, QStringLiteral("Decks")))
        selectKeyDeck(menu->text());

    // A tab's name may equal a command's text: from the "tabs" menu it only
    // switches tabs.
    if (menu && TextEquals(menu->name, QStringLiteral("tabs"))) {
        for (qsizetype k = 0; k < Globals::MainTabs.size(); ++k)
            if (TextEquals(item, Globals::MainTabs[k]->Name))
                MainTabPanel->SimulateChangeTab(k);
        return;
    }

    if (MoreGlobals::leftIs(item, QStringLiteral("Editor ")))
        MainMenuEditorItem(item);
    switchDevice(item);
    if (app().terminalsp)
        app().terminalsp->menutext(item);

    // At most one family knows the text.
    MenuCommand done = MenuCommand::NoMatch;
    for (MenuCommand (maw::*family)(const QString&) :
         {&maw::MainMenuListAndAppCommand, &maw::MainMenuPlaylistTabCommand, &maw::MainMenuPlayLogCommand,
          &maw::MainMenuInterfaceToolCommand, &maw::MainMenuEditSettingsCommand, &maw::MainMenuOutputCommand,
          &maw::MainMenuMixOptionCommand, &maw::MainMenuViewCommand}) {
        done = (this->*family)(item);
        if (done != MenuCommand::NoMatch)
            break;
    }
    if (done == MenuCommand::NoMatch)
        HelpMenuAction(item);
    if (done == MenuCommand::EndCall)
        return;

    selectShortcutGroup(item);
}
