// Who gets a typed key: the window's own events first (Return, Escape, every
// key), then an open menu, Tab, the control that hears every key, and the
// focused control; with none focused the window again.
#include "ui/kit/host/pgui.h"

#include "platform/clock.h"
#include "platform/gui/keys.h"
#include "ui/kit/menus/dmenu.h"
#include "input/keys/keybmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"

using platform::Ref;
using platform::keys::DownArrow;
using platform::keys::LeftArrow;
using platform::keys::RightArrow;
using platform::keys::UpArrow;

namespace {

int code(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;

} // namespace

bool pgui::Event_KeyDown(const QString& key)
{
    if (!Constructed)
        return false;
    const int c = code(key);
    if (c == Return && !Globals::mainWindowInFront())
        keybmod::delayuntilnextmawkeydown = platform::Ticks();
    if (c == Return)
        returnPressed();
    if (c == Escape)
        escPressed();
    keydown(key);
    if (CurrentMenu && menuKey(c))
        return true;
    if (c == Tab && HandleTab(false))
        return true;
    if (const Ref<sc> all = ConstantKeyInput)
        all->KeyDownAction(key);
    if (const Ref<sc> focused = focusedcontrol()) {
        if (focused->s_disabledget)
            return false;
        focused->KeyDownAction(key);
        return true;
    }
    keydownp(key);
    return false;
}

bool pgui::menuKey(int c)
{
    const Ref<DMenu> menu = CurrentMenu;
    switch (c) {
    case Escape:
        menu->SelectedItem(-1);
        StopMenu(false, false);
        return true;
    case Return:
        if (menu->submenu && !menu->submenukeyenterv) {
            menu->submenukeyenter();
            menuaccessdisp();
        } else {
            StopMenu(false, false);
        }
        return true;
    case DownArrow:
    case UpArrow:
        menuaccess(0, 0, c == DownArrow ? 1 : -1, 0);
        return true;
    case LeftArrow:
    case RightArrow:
        break;
    default:
        return false;
    }
    // Right and left enter and leave a submenu on their side (the two swap
    // when the submenu is drawn on the left); without one to enter or leave
    // a main menu hands over to its neighbour in the menu bar.
    const bool towardsSubmenu = (c == RightArrow) != menu->menuOnLeft;
    if (const Ref<DMenu> sub = menu->submenu) {
        if (towardsSubmenu && !menu->submenukeyenterv) {
            menu->submenukeyenter();
            menuaccessdisp();
            return true;
        }
        if (!towardsSubmenu && menu->submenukeyenterv) {
            menu->submenukeyenterv = false;
            sub->SelectedItem(-1);
            menuaccessdisp();
            return true;
        }
    }
    if (menu->largeb())
        return KeybOpenMenuBar(menu->name, c == RightArrow ? 1 : -1);
    return false;
}

void pgui::Event_enablemenuitems() {}
