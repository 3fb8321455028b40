#include "ui/main/mawcanvas.h"

#include "app/globals/globalsettings.h"
#include "platform/clock.h"

#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"
#include "ui/main/mawpopupchoice.h"

using platform::Ref;

mawcanvas::mawcanvas(const Ref<maw>& window) : owner(window) {}

bool mawcanvas::Event_DMouseDown(std::int64_t x, std::int64_t y)
{
    if (!HandleMouseManually)
        Globals::lastmousedowntime = platform::Microseconds();
    return pgui::Event_DMouseDown(x, y);
}

void mawcanvas::FlashMenu(const QString& title)
{
    if (const Ref<maw> window = owner.Get())
        window->interf_FlashMenu(title);
}

void mawcanvas::MainMenuSelection(const Ref<DMenu>& menu, const QString& text)
{
    if (const Ref<maw> window = owner.Get())
        window->MainMenuSelection(menu, text);
}

void mawcanvas::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>& submenu)
{
    mawmenus::interf_MenuSelection(menu, submenu);
}

bool mawcanvas::KeybOpenMenuBar(const QString& name, std::int64_t direction)
{
    const Ref<maw> window = owner.Get();
    if (!window || !window->mawMenuBar)
        return false;
    window->mawMenuBar->KeybOpen(name, direction);
    return true;
}

void mawcanvas::MainMenuClosed()
{
    if (const Ref<maw> window = owner.Get())
        window->interf_MainMenuClosed();
}
