// The main window's in-window menu bar: the drawn menu bar whose requests
// go to the window's handlers, which pass them to the menu catalogue and
// to the platform menu bar.
#pragma once

#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"

class mawMenuBarc : public DMenuBar {
public:
    explicit mawMenuBarc(const platform::Ref<maw>& window) : owner(window) {}

    platform::Ref<DMenu> GetMenu(const QString& title, const platform::Ref<DMenu>& menu, std::int64_t forShortcuts,
                                 std::int64_t forSystemMenuBar) override
    {
        const platform::Ref<maw> window = owner.Get();
        return window ? window->mawMenuBar_GetMenu(title, menu, forShortcuts, forSystemMenuBar) : nullptr;
    }
    void UpdateMacOSXEvent(const QString& title, const platform::Ref<DMenu>& menu) override
    {
        if (const platform::Ref<maw> window = owner.Get())
            window->mawMenuBar_UpdateMacOSXEvent(title, menu);
    }
    void winhide() override
    {
        if (const platform::Ref<maw> window = owner.Get())
            window->mawMenuBar_winhide();
    }
    void winexit() override
    {
        if (const platform::Ref<maw> window = owner.Get())
            window->mawMenuBar_winexit();
    }

private:
    // The window holds its bar; the bar does not keep the window alive.
    platform::WeakRef<maw> owner;
};
