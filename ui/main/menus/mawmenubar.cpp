// The main window's side of its drawn menu bar: the bar's menus come from the
// menu catalogue; eight of them are mirrored into the platform menu bar,
// whose choices come back here as one-entry menus and run through the same
// main-menu handler as the drawn ones; the bar's window buttons minimize the
// window and quit.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "ui/settings/menucatalogue.h"
#include "app/system/sleeptest.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/sourcelistbox.h"

using platform::Ref;

void maw::mawMenuBar_UpdateMacOSXEvent(const QString& title, const Ref<DMenu>& menu)
{
    menubarmirror::Copy(*MacMenu::instance(), title, menu);
}

Ref<DMenu> maw::mawMenuBar_GetMenu(const QString& title, const Ref<DMenu>& menu, std::int64_t forShortcuts,
                                   std::int64_t forSystemMenuBar)
{
    return prefmo::getMenu(title, menu, forShortcuts, forSystemMenuBar);
}

void maw::mawMenuBar_winhide()
{
    if (window)
        window->showMinimized();
}

void maw::mawMenuBar_winexit() { app().RequestQuitSoon(); }

void maw::Osxmenu(const Ref<DMenu>& menu)
{
    // A choice in the platform menu bar is use, as a key or a click is.
    Globals::sleepTest(2);
    if (interf)
        interf->CallMainMenuSelection(menu);
}

void maw::Updatemenubar()
{
    if (!mawMenuBar)
        return;
    mawMenuBar->UpdateMacOSX();
    MacMenu::instance()->UpdateView();
}

void maw::UpdatePlaylistMenu()
{
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}

void maw::interf_FlashMenu(const QString& title)
{
    if (mawMenuBar)
        mawMenuBar->FlashMenu(title);
}

void maw::interf_MainMenuClosed()
{
    if (mawMenuBar)
        mawMenuBar->Reset();
}
