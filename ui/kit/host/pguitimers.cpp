// The host canvas's periodic work: the redraws held back by the refresh-rate
// limit, the caret pass, and the open menu's scrolling.
#include "ui/kit/host/pgui.h"

#include "platform/clock.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/platform/pguitimer.h"

using platform::Ref;

void pgui::refreshrateItemAdd(const Ref<sc>& control)
{
    const Ref<scContainer> container = control->parentcontainer();
    const std::int64_t ind = container ? container->parentIndex : control->parentIndex;
    const std::int64_t sind = container ? control->parentIndex : -1;
    for (const Ref<refreshrateitem>& item : refreshRateItems)
        if (item->ind == ind && item->sind == sind)
            return;
    refreshRateItems.prepend(platform::New<refreshrateitem>(ind, sind));
}

void pgui::RefreshRatetimer()
{
    // Backwards: the entry registered first is served first, and removing
    // the current entry leaves the walk intact.
    for (qsizetype i = refreshRateItems.size() - 1; i >= 0; --i) {
        const Ref<refreshrateitem> item = refreshRateItems[i];
        if (item->ind >= std::int64_t(Controls.size()))
            continue;
        Ref<sc> control = Controls[std::size_t(item->ind)];
        if (item->sind != -1) {
            auto* container = dynamic_cast<scContainer*>(control.get());
            if (!container || item->sind >= std::int64_t(container->Controls.size()))
                continue;
            control = container->Controls[std::size_t(item->sind)];
        }
        control->refreshRateTimer();
        if (control->refreshratewait == 0)
            refreshRateItems.removeAt(i);
    }
}

void pgui::Timer(std::int64_t kind, std::int64_t amount)
{
    RefreshRatetimer();
    // The caret pass: the edit fields blink from here once the program has them.
    if (platform::Ticks() - upd1 > 20)
        upd1 = platform::Ticks();
    const Ref<DMenu> menu = CurrentMenu;
    if (!menu)
        return;
    if (kind == 1)
        menu->setScroll(-2, amount);
    else if (!menu->keybscroll)
        menu->setScroll(-1, 0);
    if (!menu->scrollset && !(menu->submenu && menu->submenu->scrollset))
        return;
    const bool selected = menu->SelectedSubMenu();
    if (selected || selected != lastwassubmenu) {
        lastwassubmenu = selected;
        SwapOverPocture(menu->Build(nullptr, height() - menu->top - 10, height(), 0));
    } else {
        lastwassubmenu = false;
        OverPocture = menu->Build(OverPocture, 0, height(), 0);
    }
    OverDraw(menu->left, menu->top, false, false, false);
}

void pgui::fieldTimer() {}
