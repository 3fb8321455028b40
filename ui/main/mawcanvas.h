// The main window's host canvas: the drawn menu bar's events go to the
// window's menu bar, a menu choice to the application's commands, a choice
// in a canvas menu without a receiver to its handler by the menu's name.
#pragma once

#include "platform/ref.h"
#include "ui/kit/host/pgui.h"

class maw;

class mawcanvas : public pgui {
public:
    explicit mawcanvas(const platform::Ref<maw>& window);

    void FlashMenu(const QString& title) override;
    // Handed to the window's menu dispatch.
    void MainMenuSelection(const platform::Ref<DMenu>& menu, const QString& text) override;
    // A canvas menu without a receiver goes to its handler by name.
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu) override;
    bool KeybOpenMenuBar(const QString& name, std::int64_t direction) override;
    // Every key the canvas takes, first to the window's key-down event.
    void keydown(const QString& key) override;
    void MainMenuClosed() override;
    // A press taken straight from the canvas stamps the time of the last
    // mouse-down, as the queued path does when the press is recorded.
    bool Event_DMouseDown(std::int64_t x, std::int64_t y) override;

    // The window's grips, its note window and its effect panels.
    bool mousedownfalse(std::int64_t x, std::int64_t y) override;
    bool MouseDown(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    std::int64_t AddEffectsEvent(std::int64_t position, std::int64_t left, std::int64_t top, std::int64_t chainSlot,
                                 std::int64_t chainIndex) override;
    std::int64_t AddEffectUnitEvent(const platform::Ref<effe>& first, std::int64_t left, std::int64_t top,
                                    const platform::Ref<effe>& second) override;
    void Event_open() override;
    // The window registers its devices while its construction builds the
    // canvas.
    bool adders() override;

private:
    platform::WeakRef<maw> owner;
};
