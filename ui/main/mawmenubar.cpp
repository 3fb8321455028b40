/*
 * Copies the drawn menu bar's menus to the Mac menu and sends choices made there back through the
 * canvas.
 */
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/windows/macmenu.h"

using platform::Ref;

void maw::mawMenuBar_UpdateMacOSXEvent(const QString& title, const Ref<DMenu>& menu)
{
    // The callback outlives this call, so it holds the canvas weakly and a late choice finds
    // nothing to call.
    const platform::WeakRef<pgui> canvas = interf;
    menubarmirror::Copy(*MacMenu::instance(), title, menu, [canvas](const Ref<DMenu>& drawn, std::int64_t index) {
        // The row is set first because the canvas is handed only the menu, not the index.
        drawn->SelectedItem(index);
        if (const Ref<pgui> host = canvas.Get())
            host->CallMainMenuSelection(drawn);
    });
}

void maw::Updatemenubar()
{
    if (!mawMenuBar)
        return;
    // The menus are brought up to date before the native view is refreshed from them.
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
