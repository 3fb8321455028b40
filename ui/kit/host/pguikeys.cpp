// Who gets a typed key: the window's own events first (Return, Escape, every
// key), then an open menu, Tab, the control that hears every key, and the
// focused control; with none focused the window again.
#include "ui/kit/host/pgui.h"

#include "platform/clock.h"
#include "ui/kit/dmenu.h"
#include "ui/kit/keybmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

using platform::Ref;

namespace {

int code(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Up = 30;
constexpr int Down = 31;

bool mainWindowInFront()
{
    const Ref<maw> main = Globals::mainWindow;
    platform::Window* front = Globals::fwindow(0);
    return main && main->window && front == main->window.get();
}

} // namespace

bool pgui::Event_KeyDown(const QString& key)
{
    if (!Constructed)
        return false;
    const int c = code(key);
    if (c == Return && !mainWindowInFront())
        keybmod::delayuntilnextmawkeydown = platform::Ticks();
    if (c == Return)
        returnPressed();
    if (c == Escape)
        escPressed();
    keydown(key);
    if (CurrentMenu) {
        // The drawn menus add their submenus and the menu bar's neighbours.
        if (c == Escape || c == Return) {
            StopMenu();
            return true;
        }
        if (c == Down || c == Up) {
            menuaccess(0, 0, c == Down ? 1 : -1, 0);
            return true;
        }
    }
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

void pgui::Event_enablemenuitems() {}
