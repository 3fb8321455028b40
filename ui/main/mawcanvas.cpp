/*
 * Passes the canvas's menu, key, mouse and effect events on to the main window. The window is held
 * weakly, so a forwarding handler first takes a strong reference, which keeps the window alive
 * until its call returns. Once the window is gone, events without a result are dropped and the
 * others answer false or 0. The mouse-down event is different: it stamps the time and leaves the
 * press to the base canvas.
 */
#include "ui/main/mawcanvas.h"

#include "base/globals/globalsettings.h"
#include "platform/clock.h"

#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"

using platform::Ref;

// The strong reference is stored as a weak one, so the canvas does not keep its window alive.
mawcanvas::mawcanvas(const Ref<maw>& window) : owner(window) {}

bool mawcanvas::Event_DMouseDown(std::int64_t x, std::int64_t y)
{
    // Stamped before the base class handles the press, so code run by the press already reads its
    // time. With HandleMouseManually set the stamp stays as it is, since a queued press got its
    // time when it was recorded.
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
    if (const Ref<maw> window = owner.Get())
        window->interf_MenuSelection(menu, submenu);
}

void mawcanvas::keydown(const QString& key)
{
    if (const Ref<maw> window = owner.Get())
        window->Event_keyDown(key);
}

bool mawcanvas::KeybOpenMenuBar(const QString& name, std::int64_t direction)
{
    const Ref<maw> window = owner.Get();
    // False covers both a window that is gone and one whose menu bar is not built. True means only
    // that the request reached the bar, not that a menu opened.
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

bool mawcanvas::mousedownfalse(std::int64_t x, std::int64_t y)
{
    const Ref<maw> window = owner.Get();
    return window && window->interf_mousedownfalse(x, y);
}

bool mawcanvas::MouseDown(std::int64_t x, std::int64_t y)
{
    const Ref<maw> window = owner.Get();
    return window && window->interf_mousedown(x, y);
}

void mawcanvas::MouseMove(std::int64_t x, std::int64_t y)
{
    if (const Ref<maw> window = owner.Get())
        window->interf_mousemove(x, y);
}

void mawcanvas::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (const Ref<maw> window = owner.Get())
        window->interf_mousedrag(x, y);
}

std::int64_t mawcanvas::AddEffectsEvent(std::int64_t position, std::int64_t left, std::int64_t top,
                                        std::int64_t chainSlot, std::int64_t chainIndex)
{
    const Ref<maw> window = owner.Get();
    return window ? window->interf_AddEffectsEvent(position, left, top, chainSlot, chainIndex) : 0;
}

std::int64_t mawcanvas::AddEffectUnitEvent(const Ref<effe>& first, std::int64_t left, std::int64_t top,
                                           const Ref<effe>& second)
{
    const Ref<maw> window = owner.Get();
    return window ? window->interf_AddEffectUnitEvent(first, left, top, second) : 0;
}

void mawcanvas::Event_open()
{
    if (const Ref<maw> window = owner.Get())
        window->interf_Open();
}

bool mawcanvas::adders()
{
    // Outside device registration the answer is false and interf_adders is not called.
    const Ref<maw> window = owner.Get();
    return window && window->registeringDevices && window->interf_adders();
}
