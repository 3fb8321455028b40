#include "ui/main/maw.h"

#include "app/prefmo/menucatalogue.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/platform/cocoamodule.h"
#include "ui/kit/windows/macmenu.h"

using platform::Ref;

void maw::mawMenuBar_UpdateMacOSXEvent(const QString& title, const Ref<DMenu>& menu)
{
    menubarmirror::Copy(*MacMenu::instance(), title, menu);
    if (title == QLatin1String("Edit"))
        cocoamodule::takeEditItems(MacMenu::instance());
}

Ref<DMenu> maw::mawMenuBar_GetMenu(const QString& title, const Ref<DMenu>& menu, std::int64_t forShortcuts,
                                   std::int64_t forSystemMenuBar)
{
    return prefmo::getMenu(title, menu, forShortcuts, forSystemMenuBar);
}

void maw::Osxmenu(const Ref<DMenu>& menu)
{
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
